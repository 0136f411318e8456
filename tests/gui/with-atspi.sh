#!/usr/bin/env bash
# Runs a command as a screen reader's session would: a private D-Bus session, an X server
# of its own, and the AT-SPI accessibility bus, with Qt's bridge switched on.
# Exits 77 (skip) only when no accessibility bus can be started here.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/session.sh"

launcher=/usr/libexec/at-spi-bus-launcher
[[ -x "$launcher" ]] || session_unavailable "no AT-SPI bus: $launcher (package at-spi2-core) is missing"
command -v "$1" >/dev/null || { echo "no such command: $1" >&2; exit 2; }
session_begin
session_in_bus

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
[[ -n "$bus" ]] || session_unavailable "no AT-SPI bus: the bus launcher did not answer: $(cat "$scratch/launcher.log")"

# Qt reaches the bridge only through a real platform plugin, never offscreen.
export QT_QPA_PLATFORM=xcb
export QT_ACCESSIBILITY=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
