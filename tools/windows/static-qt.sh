#!/usr/bin/env bash
# Prints the prefix of a static qtbase for 64-bit Windows, built from Debian's own source of the
# installed qt6-base-dev, so that the machine's moc, rcc and uic match it exactly. The build is
# cached outside the tree, keyed by that version and by the options below, and made when missing,
# once, under a lock (tools/qt-cache.sh).
# With --cached it only says whether the build is there: prints the prefix, or fails.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)

source "$repo/tools/qt-cache.sh"
prefix=$qt_cache/qtbase-$qt_version-mingw64-static

options=(
    "${qt_common_options[@]}"
    -DCMAKE_BUILD_TYPE=Release
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DFEATURE_static_runtime=ON
    # What the windows do not use on Windows: they paint with GDI.
    -DFEATURE_opengl=OFF
    -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF
    # The Debian source lacks 3rdparty/wintab, which tablet events need.
    -DFEATURE_tabletevent=OFF
    # Direct2D off takes DirectWrite 3 with it, or the font database fails to link; GDI's serves.
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
)
stamp="$qt_version ${options[*]} $(sha256sum "$repo/cmake/mingw-w64-x86_64.cmake" | cut -c1-16)"

if ! qt_cached "$prefix" "$stamp"; then
    [[ "${1:-}" == --cached ]] && exit 1
    # Qt remembers the toolchain's path: keep a copy beside the build that outlives this tree.
    keep_toolchain() { cp "$repo/cmake/mingw-w64-x86_64.cmake" "$1/mingw-w64-x86_64.cmake"; }
    qt_build Windows "$prefix" "$stamp" keep_toolchain \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" "${options[@]}"
fi
echo "$prefix"
