#!/usr/bin/env bash
# Runs a command in a Wayland session of its own, as a pupil's GNOME or Plasma desktop runs the
# program: the desktop's compositor, headless on a 1280x1024 screen, with its Xwayland, and the
# session's variables (WAYLAND_DISPLAY, DISPLAY, XAUTHORITY, XDG_SESSION_TYPE=wayland) as the
# compositor hands them to the programs it starts. No QT_QPA_PLATFORM is set.
# Usage: with-wayland-compositor.sh mutter|kwin COMMAND...
# Exits 77 (skip) only when the compositor cannot start here.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/session.sh"

compositor=$1
shift
case "$compositor" in
mutter) binary=mutter package=mutter ;;
kwin) binary=kwin_wayland package=kwin-wayland ;;  # its X sockets made by with_xwayland_sockets.py
*) echo "unknown compositor: $compositor" >&2 && exit 2 ;;
esac
session_require "$binary" "$package"
session_require Xwayland xwayland
session_require xprop x11-utils
[[ $compositor != kwin ]] || session_require python3 python3

compositor_pid=
# The stand-in for the session's programs ends first: both compositors then end by themselves.
end_compositor() {
    if [[ -s "$session" ]]; then
        kill "$(sed -n 4p "$session")" 2>/dev/null || true
    fi
    if [[ -n "$compositor_pid" ]]; then
        for _ in $(seq 50); do
            kill -0 "$compositor_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$compositor_pid" 2>/dev/null || true
        wait "$compositor_pid" 2>/dev/null || true
    fi
}
session_cleanup=end_compositor
# The compositor and the session's programs talk over a session bus of their own.
session_begin
session="$scratch/session"
session_in_bus
export HOME="$scratch/home"
mkdir "$HOME"
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland

# The compositor starts this stand-in once its displays are up; it writes down the session's
# displays, as every program of the session gets them, and waits to be ended.
announce=(/bin/sh -c 'printf "%s\n" "${DISPLAY:-}" "${XAUTHORITY:-}" "${WAYLAND_DISPLAY:-}" "$$" >"$0.new" \
    && mv "$0.new" "$0" && exec sleep 100000' "$session")
case "$compositor" in
mutter)
    # Mutter ends when the program it started ends.
    mutter --headless --wayland --virtual-monitor 1280x1024 -- "${announce[@]}" >"$scratch/compositor.log" 2>&1 &
    ;;
kwin)
    # The installed binary carries a file capability (to raise its own limits), which a container
    # refuses with "Operation not permitted"; a plain copy runs.
    cp /usr/bin/kwin_wayland "$scratch/kwin_wayland"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/with_xwayland_sockets.py" "$scratch/kwin_wayland" --virtual --xwayland --width 1280 --height 1024 --no-lockscreen \
        --exit-with-session "${announce[*]@Q}" >"$scratch/compositor.log" 2>&1 &
    ;;
esac
compositor_pid=$!

# However long a loaded machine takes: the session comes, or the compositor ends.
until [[ -s "$session" ]]; do
    kill -0 "$compositor_pid" 2>/dev/null || session_unavailable "$binary did not start: $(tail -n 20 "$scratch/compositor.log")"
    sleep 0.1
done
{
    read -r DISPLAY
    read -r XAUTHORITY
    read -r WAYLAND_DISPLAY
} <"$session"
if [[ -z "$DISPLAY" || -z "$WAYLAND_DISPLAY" ]]; then
    echo "FAIL: $binary offers DISPLAY='$DISPLAY', WAYLAND_DISPLAY='$WAYLAND_DISPLAY'" >&2
    cat "$scratch/compositor.log" >&2
    exit 1
fi
export DISPLAY WAYLAND_DISPLAY
if [[ -n "$XAUTHORITY" ]]; then export XAUTHORITY; else unset XAUTHORITY; fi

# The compositor manages its Xwayland's windows once it announces itself on the root window.
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ! kill -0 "$compositor_pid" 2>/dev/null; then
        echo "FAIL: $binary ended before managing the windows of its Xwayland on $DISPLAY" >&2
        cat "$scratch/compositor.log" >&2
        exit 1
    fi
    sleep 0.05
done

export TREMOLANDA_WINDOW_MANAGER="$compositor"
# The test holds the compositor still a while, as a loaded machine does: KWin runs under its wrapper.
manager_pid=$compositor_pid
[[ $compositor != kwin ]] || manager_pid=$(pgrep -P "$compositor_pid" -x kwin_wayland)
export TREMOLANDA_WINDOW_MANAGER_PID="$manager_pid"
status=0
"$@" || status=$?
[[ $status -ne 0 ]] && sed 's/^/compositor: /' "$scratch/compositor.log" >&2
exit "$status"
