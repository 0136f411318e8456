#!/usr/bin/env bash
# Started where a display opens, the program passes on at once what Qt wrote while it started,
# not only when the run ends: here Qt's warning about a scale-factor rounding policy it does not
# know, while the title window is open.
# Usage: start_messages.sh PROGRAM
set -uo pipefail
program=$1
scratch=$(mktemp -d)
pid=
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir -m 0700 "$scratch/runtime"

warning='Unknown scale factor rounding policy: Unheard'
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" QT_SCALE_FACTOR_ROUNDING_POLICY=Unheard \
    "$program" >/dev/null 2>"$scratch/err" </dev/null &
pid=$!
# Until the warning comes or the program ends, however long a loaded machine takes to start it.
until grep -q "^$warning" "$scratch/err"; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
if ! kill -0 "$pid" 2>/dev/null; then
    pid=
    echo "FAIL: the program ended at once:"
    sed 's/^/    /' "$scratch/err"
    exit 1
fi
if ! grep -q "^$warning" "$scratch/err"; then
    echo "FAIL: Qt's warning did not come out while the program ran; it wrote:"
    sed 's/^/    /' "$scratch/err"
    exit 1
fi
echo "PASS: Qt's start-up warning passed on while the title window is open"
