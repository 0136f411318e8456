#!/usr/bin/env bash
# What each step of trimming the web's Qt saves: builds the Qt and the program for each step, each
# in a cache and a build folder of its own under build/qt-trim, and prints the page's sizes, as
# built and gzip-compressed as a web server sends them. The steps add up: Qt's plain Release
# build, then -Os, then the Qt features the program does not use left out, then link-time
# optimisation. Takes a Qt build per step (about 4 minutes each on 8 cores).
# Usage: bench/web/qt_trim.sh [STEP...]   (release os features lto; all by default)
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$repo/tools/web/emscripten-env.sh"
steps=("$@")
((${#steps[@]})) || steps=(release os features lto)

# Left out on top of the shipped build's options, in the features step.
features=(-DFEATURE_gif=OFF -DFEATURE_jpeg=OFF -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
    -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_movie=OFF -DFEATURE_pdf=OFF -DFEATURE_sessionmanager=OFF -DFEATURE_cssparser=OFF
    -DFEATURE_style_stylesheet=OFF -DFEATURE_printer=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
    -DFEATURE_filedialog=OFF -DFEATURE_wizard=OFF -DFEATURE_mdiarea=OFF -DFEATURE_calendarwidget=OFF
    -DFEATURE_undocommand=OFF -DFEATURE_undogroup=OFF -DFEATURE_undostack=OFF -DFEATURE_undoview=OFF)
for step in "${steps[@]}"; do
    case $step in
    release) options=(-DCMAKE_BUILD_TYPE=Release) type=Release ;;
    os) options=() type=MinSizeRel ;;
    features) options=("${features[@]}") type=MinSizeRel ;;
    lto) options=("${features[@]}" -DFEATURE_ltcg=ON) type=MinSizeRel ;;
    *) echo "no step $step" >&2; exit 2 ;;
    esac
    cache=$repo/build/qt-trim/$step
    qt=$(TREMOLANDA_CACHE=$cache "$repo/tools/web/static-qt.sh" ${options[@]+"${options[@]}"})
    build=$repo/build/qt-trim/$step-program
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=$type -DBUILD_TESTING=OFF \
        -DTREMOLANDA_EMSDK="$qt/emsdk" -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$emscripten_toolchain" -DTREMOLANDA_WEB_PAGE_DIR="$build/page" >/dev/null
    cmake --build "$build" --parallel 8 >/dev/null
    for file in tremolanda.wasm tremolanda.js; do
        printf '%-9s %-16s %9d bytes %9d gzip -9\n' "$step" "$file" "$(stat -c %s "$build/page/$file")" \
            "$(gzip -9c "$build/page/$file" | wc -c)"
    done
done
