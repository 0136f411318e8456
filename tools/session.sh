# Sourced by every script that runs something in a session of its own: the window managers', the
# compositors' and the screen reader's test wrappers, Wine's runs and the clean install.
#   session_begin          a scratch folder of the run's own ($scratch, with XDG_RUNTIME_DIR in it),
#                          removed at exit with every process in $pids
#   session_in_bus         a private D-Bus session bus; exports DBUS_SESSION_BUS_ADDRESS
#   start_xvfb [ARGS]      an X server of the run's own on a display it picks; exports DISPLAY
#   session_unavailable    what cannot be had here: a skip (exit 77) for a test, an error (exit 1)
#                          where the script sets session_skips=false first
# A script may set session_cleanup to a function of its own, run at exit before the rest.
session_skips=${session_skips:-true}
session_name=$(basename "$0")

session_unavailable() {
    if $session_skips; then
        echo "SKIPPED: $*" >&2
        exit 77
    fi
    echo "$session_name: $*" >&2
    exit 1
}

# session_require COMMAND PACKAGE: the command is there, or the session cannot be had.
session_require() {
    command -v "$1" >/dev/null || session_unavailable "$1 (package $2) is missing"
}

session_end() {
    local pid
    [[ -n "${session_cleanup:-}" ]] && "$session_cleanup"
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$scratch"
    return 0
}

session_begin() {
    pids=()
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/tremolanda-session.XXXXXX")
    # Set before a session bus starts, so that the services it starts keep their sockets here
    # rather than in a folder shared with other runs.
    export XDG_RUNTIME_DIR="$scratch/runtime"
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
    trap session_end EXIT
}

# session_await FILE: true once the process started last has written FILE, false if it ends first.
# It waits as long as the process lives: a slow machine is no reason to give up.
session_await() {
    until [[ -s "$1" ]]; do
        kill -0 "${pids[-1]}" 2>/dev/null || break
        sleep 0.05
    done
    [[ -s "$1" ]]
}

# session_in_bus: the bus daemon is one of $pids, so that it ends with the run however the run
# ends, and the services it started (the accessibility bus, its registry) end with it. Under
# dbus-run-session, a run killed from outside left them running, holding the test's output open
# until ctest's timeout.
session_in_bus() {
    session_require dbus-daemon dbus
    dbus-daemon --session --nofork --print-address=3 3>"$scratch/bus" 2>"$scratch/bus.log" &
    pids+=($!)
    session_await "$scratch/bus" || session_unavailable "the session bus did not start: $(cat "$scratch/bus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$scratch/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# start_xvfb [XVFB_ARGS...]: the X server picks a free display itself and writes its number; the
# screen is ${screen_size:-1280x1024}. -noreset: by default the server resets each time its last
# client leaves, and drops any client still opening its connection then (a window manager started
# while the wrapper's xprop was leaving ended "Can't open display").
start_xvfb() {
    session_require Xvfb xvfb
    Xvfb -displayfd 3 -nolisten tcp -noreset "$@" -screen 0 "${screen_size:-1280x1024}x24" 3>"$scratch/display" \
        2>"$scratch/xvfb.log" &
    pids+=($!)
    session_await "$scratch/display" || session_unavailable "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    export DISPLAY=":$(head -n1 "$scratch/display")"
}
