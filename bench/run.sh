#!/usr/bin/env bash
# Builds in Release with the benchmarks and prints their figures as Markdown: start-up, memory
# and press costs against a bare Qt window, offscreen and under Xvfb, then the logic benchmark,
# and, once the static Qt for Windows is cached (tools/windows/build.sh makes it), the Windows
# build's start-up under Wine against a bare static Qt window.
# Usage: bench/run.sh [--section offscreen|xvfb|logic|wine]... [RUNS]
#   RUNS: runs of each program on each platform (default 21); --section, once or more: only those
#   sections (default all).
# BENCH_JOBS sets the build's parallel jobs (default: at most 4, for a machine others share);
# BENCH_EARLIER names an earlier build of the program to measure alternately with this one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
sections=()
while [[ ${1:-} == --section ]]; do
    [[ ${2:-} =~ ^(offscreen|xvfb|logic|wine)$ ]] || { echo "bench/run.sh: no section \"${2:-}\"" >&2; exit 2; }
    sections+=("$2")
    shift 2
done
((${#sections[@]})) || sections=(offscreen xvfb logic wine)
runs=${1:-21}
jobs=${BENCH_JOBS:-$(($(nproc) < 4 ? $(nproc) : 4))}
wanted() { [[ " ${sections[*]} " == *" $1 "* ]]; }

# The installer only when a package is missing: with everything there, no apt and no sudo.
tools/install-deps.sh --check run test || tools/install-deps.sh run test >&2
cmake --preset bench >&2
cmake --build --preset bench --parallel "$jobs" >&2

startup=build/bench/bench/startup
measure=("$startup/startup_runner" "$PWD/$startup/libpaint_probe.so" "$runs"
         build/bench/gui/tremolanda "$startup/bare_window" "$startup/bare_text_window")
[[ -n "${BENCH_EARLIER:-}" ]] && measure+=("$BENCH_EARLIER")
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

# One platform's section: its title, then the command that runs the side-by-side measurement.
section() {
    local title=$1
    shift
    echo
    echo "### $title"
    echo
    echo "load average $(cut -d' ' -f1-3 /proc/loadavg) at the start of this section."
    echo
    "$@"
}

echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs),"
# nproc counts only the CPUs this script may use, as under taskset.
cpus="$(nproc --all) cores"
(($(nproc) < $(nproc --all))) && cpus+=" (this run on $(nproc) of them: $(taskset -pc $$ | cut -d: -f2 | xargs))"
echo "$cpus, $(free -g | awk '/^Mem:/ {print $2}') GiB, $(uname -sr), Qt $(dpkg-query -W -f='${Version}' qt6-base-dev),"
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) at the start."
wanted offscreen && section "Offscreen (QT_QPA_PLATFORM=offscreen)" env QT_QPA_PLATFORM=offscreen "${measure[@]}"
wanted xvfb && section "Xvfb (xcb, no window manager)" \
    xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "${measure[@]}"
logic() {
    echo '```'
    build/bench/bench/logic_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>&1
    echo '```'
}
wanted logic && section "The whole run of the logic" logic
wanted wine || exit 0

# The Windows build under Wine, when the static Qt for Windows is already there.
if qt=$(tools/windows/static-qt.sh --cached); then
    WINDOWS_BUILD_DIR=$PWD/build/bench-windows WINDOWS_BUILD_JOBS=$jobs \
        tools/windows/build.sh -DTREMOLANDA_BENCH=ON >&2
    section "Wine (the Windows build, $(wine --version 2>/dev/null), Xvfb, no window manager)" \
        env WINE_RUN_KEEP_ENV=1 tools/windows/wine-run.sh /usr/bin/python3 bench/wine_startup.py "$runs" \
        build/bench-windows/TremoLanda.exe build/bench-windows/bare_window.exe
else
    echo
    echo "### Wine"
    echo
    echo "Not measured: no static Qt for Windows is cached yet (tools/windows/build.sh makes it, once)."
fi
