#!/usr/bin/env bash
# Runs a command in a Wayland session of its own, as a pupil's GNOME or Plasma desktop runs the
# program: the desktop's compositor, headless on a 1280x1024 screen, with its Xwayland, and the
# session's variables (WAYLAND_DISPLAY, DISPLAY, XAUTHORITY, XDG_SESSION_TYPE=wayland) as the
# compositor hands them to the programs it starts. No QT_QPA_PLATFORM is set.
# Usage: with-wayland-compositor.sh mutter|kwin COMMAND...
# Exits 77 (skip) only when the compositor cannot start here.
set -euo pipefail

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}

compositor=$1
shift
case "$compositor" in
mutter) binary=mutter package=mutter ;;
kwin) binary=kwin_wayland package=kwin-wayland ;;  # its X sockets made by with_xwayland_sockets.py
*) echo "unknown compositor: $compositor" >&2 && exit 2 ;;
esac
command -v "$binary" >/dev/null || skip "$binary (package $package) is missing"
command -v Xwayland >/dev/null || skip "Xwayland (package xwayland) is missing"
command -v xprop >/dev/null || skip "xprop (package x11-utils) is missing"
[[ $compositor != kwin ]] || command -v python3 >/dev/null || skip "python3 is missing"

# The compositor and the session's programs talk over a session bus of their own.
if [[ -z "${TREMOLANDA_WAYLAND_SESSION:-}" ]]; then
    command -v dbus-run-session >/dev/null || skip "dbus-run-session (package dbus) is missing"
    export TREMOLANDA_WAYLAND_SESSION=1
    status=0
    dbus-run-session -- "$0" "$compositor" "$@" || status=$?
    [[ $status -eq 127 ]] && skip "dbus-run-session could not start a session bus"
    exit "$status"
fi

scratch=$(mktemp -d)
compositor_pid=
session="$scratch/session"
cleanup() {
    # The stand-in for the session's programs ends first: both compositors then end by themselves.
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
    rm -rf "$scratch"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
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
    kill -0 "$compositor_pid" 2>/dev/null || skip "$binary did not start: $(tail -n 20 "$scratch/compositor.log")"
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
