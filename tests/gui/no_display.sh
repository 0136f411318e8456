#!/usr/bin/env bash
# Started where no display can be opened, the program says so in one plain line and exits
# with status 1: no toolkit advice, no abort.
# Usage: no_display.sh PROGRAM
set -uo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR="$scratch"
mkdir -p "$scratch/home"

# A display number with no server behind it.
absent=4242
while [[ -e /tmp/.X11-unix/X$absent ]]; do
    absent=$((absent + 1))
done

failures=0
check() {
    local name=$1
    shift
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE HOME="$scratch/home" "$@" \
        "$program" >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
    local lines
    lines=$(wc -l <"$scratch/err")
    if [[ $status -ne 1 || $lines -ne 1 || -s "$scratch/out" ]] \
        || ! grep -qx 'tremolanda: needs a graphical desktop, and no display could be opened' "$scratch/err"; then
        echo "FAIL: $name: exit status $status, $lines lines on stderr:"
        sed 's/^/    /' "$scratch/err"
        failures=$((failures + 1))
    else
        echo "PASS: $name"
    fi
}

check "no display at all"
check "a display with no server" DISPLAY=":$absent"
check "the X11 platform asked for, with no display" QT_QPA_PLATFORM=xcb
check "a platform that is not installed" QT_QPA_PLATFORM=nosuchplatform DISPLAY=":$absent"
[[ $failures -eq 0 ]]
