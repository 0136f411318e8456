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
qt=$("$repo/tools/web/static-qt.sh")
source "$repo/tools/web/emscripten-env.sh"

if [[ $testing == ON ]]; then
    build=$repo/build/web-test
    page=$build/page
else
    build=$repo/build/web-cmake
    page=$repo/build/web
fi
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=$testing \
    -DTREMOLANDA_EMSDK="$qt/emsdk" \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$emscripten_toolchain" \
    -DTREMOLANDA_WEB_PAGE_DIR="$page" "$@" >/dev/null
cmake --build "$build" --parallel "${WEB_BUILD_JOBS:-$(nproc)}"
echo "Built $page and $(find "$page" -maxdepth 1 -name "*.zip")"
