#!/usr/bin/env bash
# Runs a command on an X server of its own (with RandR, so the test can resize the screen)
# under the named window manager, as a pupil's desktop would run the program.
# Usage: with-window-manager.sh MANAGER COMMAND...
# Exits 77 (skip) only when the server or the manager cannot start here.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/session.sh"

manager=$1
shift
session_require xprop x11-utils
command -v "$manager" >/dev/null || session_unavailable "the window manager $manager is not installed"

session_begin
# A desktop session has its session bus, which Qt looks for; without one, Qt's attempt leaves
# 1032 bytes inside libdbus that the sanitizer build reports as a leak.
session_in_bus "$0" "$manager" "$@"
# The managers read and write their settings under the home folder: a fresh one, as on a new account.
export HOME="$scratch/home"
mkdir "$HOME"

# At a scale factor the screen grows with it, so that the windows have the same room in their own
# pixels as at 100 %.
scale=${QT_SCALE_FACTOR:-1}
screen_width=$(awk -v scale="$scale" 'BEGIN { printf "%d", 1280 * scale }')
screen_height=$(awk -v scale="$scale" 'BEGIN { printf "%d", 1024 * scale }')
screen_size="${screen_width}x${screen_height}"
start_xvfb +extension RANDR

"$manager" >"$scratch/manager.log" 2>&1 &
pids+=($!)
# A manager announces itself on the root window once it has taken over the screen.
for _ in $(seq 200); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        break
    fi
    kill -0 "${pids[1]}" 2>/dev/null || session_unavailable "$manager did not start: $(cat "$scratch/manager.log")"
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || session_unavailable "$manager did not take over the screen"
# icewm's task bar comes up a moment later and only then takes its row off the work area: a window
# opened before would be centred on the whole screen, as on no desktop where the bar is up.
if [[ "$manager" == icewm ]]; then
    for _ in $(seq 200); do
        height=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/^[^=]*= //p' | cut -d, -f4 | tr -d ' ')
        [[ -n "$height" && "$height" -lt "$screen_height" ]] && break
        sleep 0.05
    done
fi

export QT_QPA_PLATFORM=xcb
export TREMOLANDA_WINDOW_MANAGER="$manager"
"$@"
