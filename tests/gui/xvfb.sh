# Sourced by the test wrappers: start_xvfb [XVFB_ARGS...] starts an X server of the run's own,
# adds it to the wrapper's pids, and exports its DISPLAY; it calls the wrapper's skip() if the
# server cannot start. Its files go in the wrapper's $scratch; the wrapper may set screen_size.
start_xvfb() {
    # The X server picks a free display itself and writes its number.
    Xvfb -displayfd 3 -nolisten tcp "$@" -screen 0 "${screen_size:-1280x1024}x24" 3>"$scratch/display" \
        2>"$scratch/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do
        [[ -s "$scratch/display" ]] && break
        sleep 0.05
    done
    [[ -s "$scratch/display" ]] || skip "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    export DISPLAY=":$(head -n1 "$scratch/display")"
}
