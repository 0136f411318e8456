#!/usr/bin/env bash
# A screen reader's session killed from outside, as a stray kill or a cancelled run kills it,
# leaves nothing of its own running: its session bus, the accessibility bus and the registry end
# with it. Left running, they held the test's output open, and its failure became ctest's timeout.
# Usage: session_killed.sh WITH_ATSPI_SH
set -uo pipefail
wrapper=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Inside: the registry is started as a screen reader starts it, the session's folder is written
# down, and the command ends once its session is gone.
"$wrapper" /bin/sh -c '
    bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d " ")
    dbus-send --bus="$bus" --print-reply --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry \
        org.freedesktop.DBus.Peer.Ping >/dev/null || exit 1
    printf "%s\n" "$XDG_RUNTIME_DIR" >"$0.new" && mv "$0.new" "$0"
    while [ -d "$XDG_RUNTIME_DIR" ]; do sleep 0.1; done' "$scratch/runtime" >"$scratch/out" 2>&1 &
session=$!
until [[ -s "$scratch/runtime" ]]; do
    if ! kill -0 "$session" 2>/dev/null; then
        wait "$session"
        status=$?
        cat "$scratch/out"
        [[ $status -eq 77 ]] && exit 77
        echo "FAIL: the session ended with $status before it was up"
        exit 1
    fi
    sleep 0.05
done
runtime=$(cat "$scratch/runtime")

# Every process of the session: each has the session's own XDG_RUNTIME_DIR.
of_session() {
    grep -lzx "XDG_RUNTIME_DIR=$runtime" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3
}
[[ -n "$(of_session)" ]] || { echo "FAIL: no process of the session is found by its XDG_RUNTIME_DIR"; exit 1; }

# The wrapper's own shells, as a kill by the wrapper's name finds them, and nothing else.
tree() {
    local pid
    echo "$1"
    for pid in $(pgrep -P "$1"); do tree "$pid"; done
}
for pid in $(tree "$session"); do
    grep -qzF "$wrapper" "/proc/$pid/cmdline" 2>/dev/null && kill -TERM "$pid" 2>/dev/null
done
wait "$session" 2>/dev/null

# The session's services end when its bus ends, each in its own time.
for _ in $(seq 600); do
    mapfile -t left < <(of_session)
    ((${#left[@]} == 0)) && break
    sleep 0.1
done
if ((${#left[@]} > 0)); then
    echo "FAIL: a minute after the session was killed, these of its processes still run:"
    ps -o pid=,args= -p "$(IFS=,; echo "${left[*]}")" | sed 's/^/    /'
    kill -TERM "${left[@]}" 2>/dev/null
    exit 1
fi
echo "PASS: nothing of the killed session runs on"
