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

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
emscripten=$(dpkg-query -W -f='${Version}' emscripten)
if [[ $(id -u) -eq 0 ]]; then
    default_cache=/var/cache/tremolanda
else
    default_cache=${XDG_CACHE_HOME:-$HOME/.cache}/tremolanda
fi
cache=${TREMOLANDA_CACHE:-$default_cache}
prefix=$cache/qtbase-$version-wasm-static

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
stamp="$version ${options[*]} emscripten $emscripten"

complete() { [[ -f "$prefix/.complete" && $(cat "$prefix/.complete") == "$stamp" ]]; }
if complete; then
    echo "$prefix"
    exit 0
fi
$cached_only && exit 1

mkdir -p "$cache"
exec 9>"$prefix.lock"
flock 9
# Another run may have built it while this one waited.
if complete; then
    echo "$prefix"
    exit 0
fi

jobs=$(nproc)
((jobs > 8)) && jobs=8
work=$cache/qtbase-$version-wasm-work
rm -rf "$prefix" "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
{
    echo "Building static Qt $version for WebAssembly into $prefix (once; $jobs jobs)"
    "$repo/tools/windows/apt-source.sh" "qt6-base=$version" "$work"
    # Qt looks for an emsdk: a folder whose .emscripten names where in it emcc lives. Kept beside
    # the build, since Qt's CMake files remember it.
    mkdir -p "$prefix/emsdk/emscripten"
    ln -s /usr/bin/emcc "$prefix/emsdk/emscripten/emcc"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/emscripten'" >"$prefix/emsdk/.emscripten"
    EMSDK=$prefix/emsdk cmake -S "$work/source" -B "$work/build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >"$work/configure.log" ||
        { tail -50 "$work/configure.log"; exit 1; }
    cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" ||
        { grep -B5 -A20 -m3 'FAILED\|error:' "$work/build.log" | head -80; exit 1; }
    cmake --install "$work/build" >/dev/null
    cp "$work/configure.log" "$prefix/configure.log"
    echo "$stamp" >"$prefix/.complete"
} >&2
echo "$prefix"
