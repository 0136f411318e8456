#!/usr/bin/env bash
# What each step of trimming the web's Qt saves: builds the Qt and the program for each step, each
# in a cache and a build folder of its own under build/qt-trim, and prints the page's sizes, as
# built and gzip-compressed as a web server sends them. The steps add up: Qt's plain Release
# build with every feature, then -Os, then the features the program does not use left out, then
# the widgets it never creates and the toolkit's parts no window uses (the shipped build).
# Link-time optimisation is no step: Qt's configure finds none in Debian's emscripten 3.1.6.
# Takes a Qt build per step (about 4 minutes each on 8 cores).
# Usage: bench/web/qt_trim.sh [STEP...]   (release os features widgets; all by default)
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$repo/tools/web/emscripten-env.sh"
steps=("$@")
((${#steps[@]})) || steps=(release os features widgets)

# The shipped build's options between two of its comments, turned back on for the steps before.
turned_on() {
    sed -n "/^    # $1/,/^    # $2/p" "$repo/tools/web/static-qt.sh" | grep -o -- '-DFEATURE_[a-z_0-9]*=OFF' |
        sed 's/=OFF$/=ON/'
}
mapfile -t features < <(turned_on 'Features the windows do not use' 'Widgets the windows never create')
mapfile -t widgets < <(turned_on 'Widgets the windows never create' 'Qt.s bundled copies')
for step in "${steps[@]}"; do
    case $step in
    release) options=(-DCMAKE_BUILD_TYPE=Release "${features[@]}" "${widgets[@]}") type=Release ;;
    os) options=("${features[@]}" "${widgets[@]}") type=MinSizeRel ;;
    features) options=("${widgets[@]}") type=MinSizeRel ;;
    widgets) options=() type=MinSizeRel ;;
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
