#!/usr/bin/env bash
# Runs a command on a desktop of its own: an X server, with keys that repeat after 200 ms
# every 40 ms, and the openbox window manager, so that windows are framed, placed and
# activated as on a pupil's screen. Exits 77 (skip) only when no such desktop can be started.
set -euo pipefail

skip() {
    echo "SKIPPED: no desktop can be started: $*" >&2
    exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb (package xvfb) is missing"
command -v openbox >/dev/null || skip "openbox (package openbox) is missing"

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export HOME="$scratch/home"
mkdir "$HOME"

# The X server picks a free display itself and writes its number.
Xvfb -displayfd 3 -nolisten tcp -ardelay 200 -arinterval 40 -screen 0 1280x1024x24 \
    3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [[ -s "$scratch/display" ]] && break
    sleep 0.05
done
[[ -s "$scratch/display" ]] || skip "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=":$(head -n1 "$scratch/display")"

# openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "touch $scratch/managing" >"$scratch/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    [[ -e "$scratch/managing" ]] && break
    sleep 0.05
done
[[ -e "$scratch/managing" ]] || skip "openbox did not start: $(cat "$scratch/openbox.log")"

export QT_QPA_PLATFORM=xcb
"$@"
