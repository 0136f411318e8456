#!/usr/bin/env bash
# Runs one Windows program under Wine, in a Wine prefix and an X server of its own that are made
# for this run and removed after it, and exits with the program's status.
# Usage: tools/windows/wine-run.sh PROGRAM.exe [ARGS...]
# With WINE_RUN_KEEP_ENV=1 it only prepares the prefix and the display and runs the given Unix
# command there instead (for scripts that drive wine themselves).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Debian 12's Wine has no preloader to keep the loader's heap off the page Windows keeps its shared
# user data at (0x7ffe0000): placed at random within 1 GB above the loader, it covered that page in
# about one Wine process start in two thousand, which then failed ("failed to map the shared user
# data"). With no address randomisation, for this run and all it starts, the heap stays next to the
# loader. Where the kernel refuses that, the run goes on as before.
if [[ -z "${WINE_RUN_FIXED_LAYOUT:-}" ]] && setarch "$(uname -m)" -R true 2>/dev/null; then
    WINE_RUN_FIXED_LAYOUT=1 exec setarch "$(uname -m)" -R "$0" "$@"
fi

# Not a test of its own: a session that cannot be had is an error, not a skip.
session_skips=false
source "$here/../session.sh"
end_wine() { WINEPREFIX=$scratch/prefix wineserver -k 2>/dev/null || true; }
session_cleanup=end_wine
session_begin
# A step that fails ends the run; it says which, with its status (a signal shows as 128 and more)
# and what Wine said meanwhile, rather than leave a test failed with no word.
setup_log=$scratch/setup.log
: >"$setup_log"
failed() {
    echo "wine-run.sh: line $1 failed with status $2: $3" >&2
    sed 's/^/    /' "$setup_log" >&2
}
trap 'failed "$LINENO" "$?" "$BASH_COMMAND"' ERR

start_xvfb

export WINEPREFIX=$scratch/prefix
# Debian's wineserver keeps its socket in a folder of its own under TMPDIR, and leaves it behind.
export TMPDIR=$scratch
export WINEARCH=win64
# Wine's own errors only while the prefix is made, for the log above; none in the program's output.
export WINEDEBUG=err+all,fixme-all
# Qt writes its messages and test results to the console it has rather than to a debugger.
export QT_FORCE_STDERR_LOGGING=1
# Wine keeps QT_* variables for Unix programs and hands a Windows program WINEQT_* under the QT_ name.
while IFS='=' read -r name _; do
    [[ "$name" == QT_* ]] && export "WINE$name=${!name}"
done < <(env)
# No Mono or Gecko installer, and no desktop entries written into the user's own home.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wineboot -i >>"$setup_log" 2>&1
wineserver -w
"$here/wine-prefix-setup.sh" "$WINEPREFIX" >>"$setup_log" 2>&1
# WINE_RUN_FONT_REPLACEMENTS="Face=Other;..." makes Windows programs see Other under Face's name.
IFS=';' read -r -a replacements <<<"${WINE_RUN_FONT_REPLACEMENTS:-}"
for replacement in "${replacements[@]}"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${replacement%%=*}" /t REG_SZ \
        /d "${replacement#*=}" /f >>"$setup_log" 2>&1
done
wineserver -w

trap - ERR  # from here on the status is the program's own
export WINEDEBUG=-all
if [[ "${WINE_RUN_KEEP_ENV:-}" == 1 ]]; then
    "$@"
else
    wine "$@"
fi
