#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite (there the Debian
# package is built, checked, installed into a fresh Debian tree and removed again), then builds it
# again with AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole suite there too.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/install-deps.sh run test package clean-install
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build build/test --parallel "$(nproc)"
ctest --test-dir build/test --output-on-failure --parallel "$(nproc)"

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DTREMOLANDA_SANITIZE=ON
cmake --build build/asan --parallel "$(nproc)"
ctest --test-dir build/asan --output-on-failure --parallel "$(nproc)"
