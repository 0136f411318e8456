#!/usr/bin/env bash
# Runs a command as a screen reader's session would: a private D-Bus session, an X server
# of its own, and the AT-SPI accessibility bus, with Qt's bridge switched on.
# Exits 77 (skip) only when no accessibility bus can be started here.
set -euo pipefail

skip() {
    echo "SKIPPED: no AT-SPI bus can be started: $*" >&2
    exit 77
}

launcher=/usr/libexec/at-spi-bus-launcher

if [[ -z "${TREMOLANDA_ATSPI_SESSION:-}" ]]; then
    command -v dbus-run-session >/dev/null || skip "dbus-run-session (package dbus) is missing"
    [[ -x "$launcher" ]] || skip "$launcher (package at-spi2-core) is missing"
    command -v Xvfb >/dev/null || skip "Xvfb (package xvfb) is missing"
    command -v "$1" >/dev/null || { echo "no such command: $1" >&2; exit 2; }
    # Set before the session bus starts, so that the services it starts, the accessibility
    # bus among them, keep their sockets here rather than in a folder shared with other runs.
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    export XDG_RUNTIME_DIR="$scratch/runtime"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    export TREMOLANDA_ATSPI_SESSION="$scratch"
    status=0
    dbus-run-session -- "$0" "$@" || status=$?
    # 127 is dbus-run-session's own: it could not start the session bus.
    [[ $status -eq 127 ]] && skip "dbus-run-session could not start a session bus"
    exit "$status"
fi

scratch=$TREMOLANDA_ATSPI_SESSION
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb

# Asking for the address starts the launcher through D-Bus activation, and with it the bus.
bus=""
for _ in $(seq 100); do
    if bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>"$scratch/launcher.log") && [[ -n "${bus// /}" ]]; then
        break
    fi
    bus=""
    sleep 0.05
done
[[ -n "$bus" ]] || skip "the bus launcher did not answer: $(cat "$scratch/launcher.log")"

# Qt reaches the bridge only through a real platform plugin, never offscreen.
export QT_QPA_PLATFORM=xcb
export QT_ACCESSIBILITY=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
