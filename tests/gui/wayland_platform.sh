#!/usr/bin/env bash
# The real program on a Wayland desktop that offers Xwayland too, with Qt's Wayland plugin
# installed: by itself it runs on X11, where its windows are placed and pinned; on Wayland only
# where the user asks for it by hand, or where the X display cannot be opened.
# Run inside with-wayland-compositor.sh. Usage: wayland_platform.sh PROGRAM
set -uo pipefail
program=$1
scratch=$(mktemp -d)
pid=
cleanup() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
[[ -n "${WAYLAND_DISPLAY:-}" && -n "${DISPLAY:-}" ]] || {
    echo "FAIL: needs a Wayland session with Xwayland: run through with-wayland-compositor.sh"
    exit 1
}
if ! compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null; then
    echo "FAIL: Qt's Wayland plugin (package qt6-wayland) is missing, so the choice is not put to the test"
    exit 1
fi

# A display number with no server behind it.
absent=4242
while [[ -e /tmp/.X11-unix/X$absent ]]; do
    absent=$((absent + 1))
done

# The platform plugin the running program has loaded, once it has shown its first window:
# on X11 the window is among the manager's clients; on Wayland its surface gets its title.
plugin_of() {
    local platform=$1 shown=0
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        if [[ $platform == xcb ]]; then
            xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*' | while read -r window; do
                xprop -id "$window" _NET_WM_PID 2>/dev/null
            done | grep -qw "$pid" && shown=1
        else
            # libwayland writes an object as xdg_toplevel@25 up to 1.22 and as xdg_toplevel#25 from 1.23.
            grep -q 'xdg_toplevel[@#][0-9]*\.set_title' "$scratch/err" && shown=1
        fi
        [[ $shown -eq 1 ]] && break
        sleep 0.05
    done
    if [[ $shown -eq 1 ]] && kill -0 "$pid" 2>/dev/null; then
        grep -o 'libq\(xcb\|wayland-[a-z]*\)\.so' "/proc/$pid/maps" | sort -u | tr '\n' ' '
    else
        echo "no window shown"
    fi
}

failures=0
check() {
    local name=$1 platform=$2 expected=$3
    shift 3
    # Emptied here, before the program starts: its own redirection comes later, in its process,
    # and the last program's window must not be taken for this one's.
    : >"$scratch/err"
    env "$@" WAYLAND_DEBUG=client "$program" "${arguments[@]}" >"$scratch/out" 2>"$scratch/err" </dev/null &
    pid=$!
    local found
    found=$(plugin_of "$platform")
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
    if [[ "$found" != "$expected " ]]; then
        echo "FAIL: $name: expected $expected, found: $found"
        grep -v '^\[' "$scratch/err" | head -n 20 | sed 's/^/    /'
        failures=$((failures + 1))
    else
        echo "PASS: $name: $expected"
    fi
}

arguments=()
check "the session as it comes" xcb libqxcb.so
check "Wayland asked for by hand" wayland libqwayland-generic.so QT_QPA_PLATFORM=wayland
# The X11 plugin is tried first, and stays loaded.
check "an X display that cannot be opened" wayland "libqwayland-generic.so libqxcb.so" DISPLAY=":$absent"
check "no X display offered" wayland libqwayland-generic.so -u DISPLAY
arguments=(-platform wayland)
check "Qt's own -platform" wayland libqwayland-generic.so
[[ $failures -eq 0 ]]
