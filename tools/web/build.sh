#!/usr/bin/env bash
# Builds Tremolanda for the browser on Debian 12 (in a tree of it on another release), installing
# what it needs: a static WebAssembly Qt from Debian's own source (once, cached), then the program
# and its page in build/web: index.html, its loader and style, the icon, tremolanda.js and
# tremolanda.wasm, and tremolanda-web-<version>.zip of the same files. With --tests the build is
# the test suite's instead, in build/web-test, with the logic's suites and a page that carries the
# tests' probe; further arguments go to CMake.
# Usage: tools/web/build.sh [--tests] [CMAKE_ARGS...]
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# Built on Debian 12 from any machine, so that the result is the same (tools/on-debian-12.sh).
"$repo/tools/on-debian-12.sh" --here || exec "$repo/tools/on-debian-12.sh" tools/web/build.sh "$@"
testing=OFF
if [[ "${1:-}" == --tests ]]; then
    testing=ON
    shift
fi

"$repo/tools/install-deps.sh" run web
TREMOLANDA_WEB_QT=$("$repo/tools/web/static-qt.sh")
export TREMOLANDA_WEB_QT

preset=web
build=$repo/build/web-cmake
page=$repo/build/web
if [[ $testing == ON ]]; then
    preset=web-test
    build=$repo/build/web-test
    page=$build/page
fi
# A build made against another Qt starts afresh: CMake reads the toolchain file only once.
if [[ -f $build/CMakeCache.txt ]] && ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$TREMOLANDA_WEB_QT/lib/cmake/Qt6/qt.toolchain.cmake" "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cd "$repo"
cmake --preset $preset "$@" >/dev/null
cmake --build --preset $preset --parallel "${WEB_BUILD_JOBS:-$(nproc)}"
echo "Built $page and $(find "$page" -maxdepth 1 -name "*.zip")"
