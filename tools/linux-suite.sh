#!/usr/bin/env bash
# Installs what is missing, builds the program with its tests in BUILD/test and runs the whole
# suite there (the Debian package included), then builds it again with AddressSanitizer and
# UndefinedBehaviorSanitizer in BUILD/asan and runs the suite there too. Exits non-zero on any failure.
# Usage: tools/linux-suite.sh BUILD
set -euo pipefail
build=${1:?usage: linux-suite.sh BUILD}
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tools/install-deps.sh run test package clean-install
echo "== the Linux suite on Debian $(tools/debian-release.sh), in $build"
cmake -S . -B "$build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build "$build/test" --parallel "$(nproc)"
ctest --test-dir "$build/test" --output-on-failure --parallel "$(nproc)"

cmake -S . -B "$build/asan" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DTREMOLANDA_SANITIZE=ON
cmake --build "$build/asan" --parallel "$(nproc)"
ctest --test-dir "$build/asan" --output-on-failure --parallel "$(nproc)"
