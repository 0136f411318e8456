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
session_in_bus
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
manager_pid=$!
pids+=("$manager_pid")
# A manager announces itself on the root window once it has taken over the screen, however long a
# loaded machine makes it take.
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$manager_pid" 2>/dev/null || session_unavailable "$manager did not start: $(cat "$scratch/manager.log")"
    sleep 0.05
done
# A manager announces itself before it frames windows, and a window mapped in between may never be
# framed (openbox, under load: a window stayed unframed for 90 s while openbox ran on). Windows of
# the wrapper's own are mapped, each given 2 s, until one is framed: the test's first window then
# meets a manager at work, as on a desktop that is up before the pupil starts the program.
framed=false
probes=0
until $framed; do
    probes=$((probes + 1))
    xev -name tremolanda-probe >/dev/null 2>&1 &
    probe=$!
    for _ in $(seq 40); do
        # Read whole before it is looked at: grep -q leaving early would break xprop's pipe.
        if [[ $(xprop -name tremolanda-probe 2>/dev/null || true) == *"window state: Normal"* ]]; then
            framed=true
            break
        fi
        kill -0 "$manager_pid" 2>/dev/null || session_unavailable "$manager ended before framing a window: $(cat "$scratch/manager.log")"
        kill -0 "$probe" 2>/dev/null || { echo "FAIL: no window opens on $DISPLAY" >&2 && exit 1; }
        sleep 0.05
    done
    kill "$probe"
    wait "$probe" 2>/dev/null || true
done
((probes == 1)) || echo "with-window-manager.sh: $manager framed the wrapper's window $probes only" >&2
# icewm's task bar comes up a moment later and only then takes its row off the work area: a window
# opened before would be centred on the whole screen, as on no desktop where the bar is up.
if [[ "$manager" == icewm ]]; then
    until [[ -n "${height:-}" && "$height" -lt "$screen_height" ]]; do
        kill -0 "$manager_pid" 2>/dev/null || session_unavailable "icewm ended before its task bar came up"
        sleep 0.05
        height=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/^[^=]*= //p' | cut -d, -f4 | tr -d ' ')
    done
fi

export QT_QPA_PLATFORM=xcb
export TREMOLANDA_WINDOW_MANAGER="$manager"
# The test holds the manager still a while, as a loaded machine does.
export TREMOLANDA_WINDOW_MANAGER_PID="$manager_pid"
"$@"
