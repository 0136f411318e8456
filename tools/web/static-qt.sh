#!/usr/bin/env bash
# Prints the prefix of a static, single-threaded qtbase for WebAssembly, built with Debian's
# emscripten from Debian's own source of the installed qt6-base-dev, so that the machine's moc, rcc
# and uic match it exactly. The build is cached outside the tree beside the Windows one, keyed by
# that version, the options below and emscripten's version, and made when missing; a lock keeps
# two runs from building into the same place at once. Each set of options has a folder of its own,
# so that a tree with other options never rebuilds the Qt another tree is using.
# With --cached it only says whether the build is there: prints the prefix, or fails.
# Usage: tools/web/static-qt.sh [--cached] [CMAKE_OPTION...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
source "$here/emscripten-env.sh"

source "$repo/tools/qt-cache.sh"
emscripten=$(dpkg-query -W -f='${Version}' emscripten)

options=(
    "${qt_common_options[@]}"
    # Size first: the page's whole Qt is downloaded by every pupil.
    -DCMAKE_BUILD_TYPE=MinSizeRel
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DFEATURE_thread=OFF
    # The test library, which the program's page does not use.
    -DFEATURE_testlib=OFF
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
    # Widgets the windows never create (buttons, check boxes, labels, frames, the count's plain text
    # box and the dialog stay; so do the slider, on which the text box's scroll bar is built, and
    # menus, tool bars, the main window, the item views' base, group boxes, button groups, message
    # boxes, the file system model and the line edit, without which Qt 6.4's own build fails), the
    # Windows style (the page draws with Fusion), and what only those need.
    -DFEATURE_effects=OFF
    -DFEATURE_treewidget=OFF
    -DFEATURE_listwidget=OFF
    -DFEATURE_tablewidget=OFF
    -DFEATURE_listview=OFF
    -DFEATURE_tableview=OFF
    -DFEATURE_treeview=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_commandlinkbutton=OFF
    -DFEATURE_datetimeedit=OFF
    -DFEATURE_stackedwidget=OFF
    -DFEATURE_textbrowser=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_splitter=OFF
    -DFEATURE_formlayout=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_radiobutton=OFF
    -DFEATURE_spinbox=OFF
    -DFEATURE_tabbar=OFF
    -DFEATURE_tabwidget=OFF
    -DFEATURE_combobox=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_dockwidget=OFF
    -DFEATURE_statusbar=OFF
    -DFEATURE_progressbar=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_scroller=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_graphicseffect=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_rubberband=OFF
    -DFEATURE_tooltip=OFF
    -DFEATURE_statustip=OFF
    -DFEATURE_whatsthis=OFF
    -DFEATURE_sizegrip=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_progressdialog=OFF
    -DFEATURE_inputdialog=OFF
    -DFEATURE_errormessage=OFF
    -DFEATURE_completer=OFF
    -DFEATURE_fscompleter=OFF
    -DFEATURE_style_windows=OFF
    # The toolkit's parts that no window of the program uses: pictures, validators, standard item
    # models, tablets, gestures, system tray and desktop services, the MIME database (its types
    # stay, for the page's drag and drop), settings, translations, time zones, XML streams, the
    # command line parser, file watching.
    -DFEATURE_picture=OFF
    -DFEATURE_validator=OFF
    -DFEATURE_standarditemmodel=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_gestures=OFF
    -DFEATURE_systemtrayicon=OFF
    -DFEATURE_desktopservices=OFF
    -DFEATURE_image_heuristic_mask=OFF
    -DFEATURE_image_text=OFF
    -DFEATURE_imageio_text_loading=OFF
    -DFEATURE_mimetype_database=OFF
    -DFEATURE_settings=OFF
    -DFEATURE_translation=OFF
    -DFEATURE_timezone=OFF
    -DFEATURE_datetimeparser=OFF
    -DFEATURE_xmlstream=OFF
    -DFEATURE_xmlstreamreader=OFF
    -DFEATURE_xmlstreamwriter=OFF
    -DFEATURE_commandlineparser=OFF
    -DFEATURE_filesystemwatcher=OFF
)
cached_only=false
if [[ "${1:-}" == --cached ]]; then
    cached_only=true
    shift
fi
# Further options, after these, are the bench's: it builds variants, each in a cache of its own.
options+=("$@")
stamp="$qt_version ${options[*]} emscripten $emscripten"
prefix=$qt_cache/qtbase-$qt_version-wasm-static-$(sha256sum <<<"$stamp" | cut -c1-12)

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
