#!/usr/bin/env bash
# Builds the Windows program and its MSI on Debian 12 (in a tree of it on another release),
# installing what it needs: a static Qt for Windows from Debian's own source (once, cached), then
# TremoLanda.exe and the installer in build/windows. With --tests the build includes the test
# suites that run under Wine; further arguments go to CMake, and WINDOWS_BUILD_DIR names another
# build folder.
# Usage: tools/windows/build.sh [--tests] [CMAKE_ARGS...]
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# Built on Debian 12 from any machine, so that the result is the same (tools/on-debian-12.sh).
"$repo/tools/on-debian-12.sh" --here || exec "$repo/tools/on-debian-12.sh" tools/windows/build.sh "$@"
testing=OFF
if [[ "${1:-}" == --tests ]]; then
    testing=ON
    shift
fi

"$repo/tools/install-deps.sh" run windows
[[ $testing == ON ]] && "$repo/tools/install-deps.sh" test
TREMOLANDA_WINDOWS_QT=$("$repo/tools/windows/static-qt.sh")
export TREMOLANDA_WINDOWS_QT

build=${WINDOWS_BUILD_DIR:-$repo/build/windows}
cd "$repo"
cmake --preset windows -B "$build" -DBUILD_TESTING=$testing "$@" >/dev/null
cmake --build "$build" --parallel "${WINDOWS_BUILD_JOBS:-$(nproc)}"
echo "Built $build/TremoLanda.exe and $(find "$build" -maxdepth 1 -name "*.msi")"
