#!/usr/bin/env bash
# Makes a fresh Wine prefix look like a plain Windows desktop: the frame glyphs and the system
# face from Wine's own fonts (Debian's Wine does not read them where they are installed), and a
# desktop background that no window of the program uses.
# Usage: tools/windows/wine-prefix-setup.sh PREFIX
set -euo pipefail
prefix=$1
fonts=$prefix/drive_c/windows/Fonts
mkdir -p "$fonts"
for face in marlett tahoma tahomabd; do
    cp /usr/share/wine/fonts/$face.ttf "$fonts/"
done
WINEPREFIX=$prefix wine reg add 'HKCU\Control Panel\Colors' /v Background /t REG_SZ /d '32 32 32' /f >/dev/null 2>&1
WINEPREFIX=$prefix wineserver -w
