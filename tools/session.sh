# Sourced by every script that runs something in a session of its own: the window managers', the
# compositors' and the screen reader's test wrappers, Wine's runs and the clean install.
#   session_begin          a scratch folder of the run's own ($scratch, with XDG_RUNTIME_DIR in it),
#                          removed at exit with every process in $pids
#   session_in_bus ARGS    runs ARGS (the script itself, again) in a private D-Bus session, once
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
    # Only the run that made the folder removes it: a run inside the D-Bus session shares it.
    [[ $session_owner == true ]] && rm -rf "$scratch"
    return 0
}

session_begin() {
    pids=()
    if [[ -n "${TREMOLANDA_SESSION_SCRATCH:-}" ]]; then
        scratch=$TREMOLANDA_SESSION_SCRATCH
        session_owner=false
    else
        scratch=$(mktemp -d "${TMPDIR:-/tmp}/tremolanda-session.XXXXXX")
        export TREMOLANDA_SESSION_SCRATCH=$scratch
        session_owner=true
    fi
    # Set before a session bus starts, so that the services it starts keep their sockets here
    # rather than in a folder shared with other runs.
    export XDG_RUNTIME_DIR="$scratch/runtime"
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
    trap session_end EXIT
}

# session_in_bus "$0" "$@": unless already inside it, runs the script again in a D-Bus session of
# its own and exits with its status; inside, it returns.
session_in_bus() {
    [[ -n "${TREMOLANDA_SESSION_BUS:-}" ]] && return 0
    session_require dbus-run-session dbus
    export TREMOLANDA_SESSION_BUS=1
    local status=0
    dbus-run-session -- "$@" || status=$?
    # 127 is dbus-run-session's own: it could not start the session bus.
    [[ $status -eq 127 ]] && session_unavailable "dbus-run-session could not start a session bus"
    exit "$status"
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
    # Waits for the number as long as the server lives: a slow machine is no reason to give up.
    until [[ -s "$scratch/display" ]]; do
        kill -0 "${pids[-1]}" 2>/dev/null || break
        sleep 0.05
    done
    [[ -s "$scratch/display" ]] || session_unavailable "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    export DISPLAY=":$(head -n1 "$scratch/display")"
}
