#!/usr/bin/env bash
# Installs what is missing, builds Tremolanda in Release and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/install-deps.sh run
cmake --preset release
cmake --build --preset release --parallel "$(nproc)"
exec build/release/gui/tremolanda
