# Sourced by the test wrappers: start_xvfb [XVFB_ARGS...] starts an X server of the run's own,
# adds it to the wrapper's pids, and exports its DISPLAY; it calls the wrapper's skip() if the
# server cannot start. Its files go in the wrapper's $scratch; the wrapper may set screen_size.
start_xvfb() {
    # The X server picks a free display itself and writes its number.
    Xvfb -displayfd 3 -nolisten tcp "$@" -screen 0 "${screen_size:-1280x1024}x24" 3>"$scratch/display" \
        2>"$scratch/xvfb.log" &
    local server=$!
    pids+=("$server")
    # However long a loaded machine takes: the number comes once the server listens, or it ends.
    until [[ -s "$scratch/display" ]]; do
        kill -0 "$server" 2>/dev/null || skip "Xvfb did not start: $(cat "$scratch/xvfb.log")"
        sleep 0.05
    done
    export DISPLAY=":$(head -n1 "$scratch/display")"
}
