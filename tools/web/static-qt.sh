#!/usr/bin/env bash
# Prints the prefix of a static, single-threaded qtbase for WebAssembly, built with Debian's
# emscripten from Debian's own source of the installed qt6-base-dev, so that the machine's moc, rcc
# and uic match it exactly. The build is cached outside the tree beside the Windows one, keyed by
# that version, the options below and emscripten's version, and made when missing; a lock keeps
# two runs from building into the same place at once.
# With --cached it only says whether the build is there: prints the prefix, or fails.
# Usage: tools/web/static-qt.sh [--cached] [CMAKE_OPTION...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
source "$here/emscripten-env.sh"

source "$repo/tools/qt-cache.sh"
emscripten=$(dpkg-query -W -f='${Version}' emscripten)
prefix=$qt_cache/qtbase-$qt_version-wasm-static

options=(
    # Size first: the page's whole Qt is downloaded by every pupil.
    -DCMAKE_BUILD_TYPE=MinSizeRel
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DBUILD_SHARED_LIBS=OFF
    -DFEATURE_thread=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    # Modules the program does not use.
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_testlib=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_androiddeployqt=OFF
    # Features the windows do not use: image formats but BMP, PNG and ICO, style sheets, dialogs,
    # rich-text writers, undo, sessions.
    -DFEATURE_gif=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_imageformat_ppm=OFF
    -DFEATURE_imageformat_xbm=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_movie=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_sessionmanager=OFF
    -DFEATURE_cssparser=OFF
    -DFEATURE_style_stylesheet=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_filedialog=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_undocommand=OFF
    -DFEATURE_undogroup=OFF
    -DFEATURE_undostack=OFF
    -DFEATURE_undoview=OFF
    # Qt's bundled copies, built for the browser.
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)
cached_only=false
if [[ "${1:-}" == --cached ]]; then
    cached_only=true
    shift
fi
# Further options, after these, are the bench's: it builds variants, each in a cache of its own.
options+=("$@")
stamp="$qt_version ${options[*]} emscripten $emscripten"

if ! qt_cached "$prefix" "$stamp"; then
    $cached_only && exit 1
    # Qt looks for an emsdk: a folder whose .emscripten names where in it emcc lives. Kept beside
    # the build, since Qt's CMake files remember it.
    make_emsdk() {
        mkdir -p "$1/emsdk/emscripten"
        ln -s /usr/bin/emcc "$1/emsdk/emscripten/emcc"
        echo "EMSCRIPTEN_ROOT = emsdk_path + '/emscripten'" >"$1/emsdk/.emscripten"
        export EMSDK=$1/emsdk
    }
    qt_build WebAssembly "$prefix" "$stamp" make_emsdk \
        -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" "${options[@]}"
fi
echo "$prefix"
