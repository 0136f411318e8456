#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite, pass by pass:
#   linux    every Linux test in build/test; there the Debian package is built, checked, installed
#            into a fresh Debian tree and removed again
#   asan     the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer
#   windows  the Windows program and its MSI, built against a static Qt and tested under Wine
#   web      the page, built with emscripten: the logic's suites under Node.js, the page in Chromium
# Each pass is a CMake workflow preset of the same name (CMakePresets.json). Every pass runs even
# after one fails; the end of the log names each pass's time and result, and each failed pass's
# failing tests. Exits non-zero on any failure.
# Usage: ./test.sh [PASS...]   (default: every pass, in the order above)
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
passes=(linux asan windows web)
chosen=("$@")
((${#chosen[@]})) || chosen=("${passes[@]}")
for pass in "${chosen[@]}"; do
    [[ " ${passes[*]} " == *" $pass "* ]] || { echo "test.sh: no pass \"$pass\" (passes: ${passes[*]})" >&2; exit 2; }
done

tools/install-deps.sh run test package clean-install web || exit 1
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

pass_linux() { CTEST_PARALLEL_LEVEL=$(nproc) cmake --workflow --preset test; }

pass_asan() { CTEST_PARALLEL_LEVEL=$(nproc) cmake --workflow --preset asan; }

pass_windows() {
    # The first Windows build also builds the static Qt for Windows, once, into a cache outside the tree.
    tools/install-deps.sh windows || return
    TREMOLANDA_WINDOWS_QT=$(tools/windows/static-qt.sh) || return
    export TREMOLANDA_WINDOWS_QT
    local jobs=$(nproc)
    ((jobs > 6)) && jobs=6  # each test runs a Wine prefix and an X server of its own
    CTEST_PARALLEL_LEVEL=$jobs cmake --workflow --preset windows
}

pass_web() {
    # The first web build also builds the WebAssembly Qt, once, into the same cache. Its suite
    # builds the shipped page in build/web first, and tests it as shipped beside its own page.
    # tools/web/build.sh also starts the build afresh when the WebAssembly Qt has changed.
    tools/web/build.sh --tests || return
    local jobs=$(nproc)
    ((jobs > 8)) && jobs=8  # each browser test runs a Chromium of its own
    TREMOLANDA_WEB_QT=$(tools/web/static-qt.sh --cached) CTEST_PARALLEL_LEVEL=$jobs ctest --preset web-test
}

# The build folder whose test results name a pass's failed and skipped tests.
declare -A folder=([linux]=build/test [asan]=build/asan [windows]=build/windows [web]=build/web-test)
declare -A took result
failed=()
for pass in "${chosen[@]}"; do
    echo
    echo "=== pass $pass: started $(date -u '+%H:%M:%S'), load $(cut -d' ' -f1-3 /proc/loadavg)"
    start=$SECONDS
    rm -f "${folder[$pass]}/test-results.xml"
    # A failed pass must not stop the next: set -e is off here and in the passes' functions.
    "pass_$pass"
    status=$?
    took[$pass]=$((SECONDS - start))
    if ((status == 0)); then
        result[$pass]=passed
    else
        result[$pass]="FAILED (exit $status)"
        failed+=("$pass")
    fi
    echo "=== pass $pass: ${result[$pass]} in ${took[$pass]} s"
done

echo
echo "=== summary"
for pass in "${chosen[@]}"; do
    printf '%-8s %6d s  %s\n' "$pass" "${took[$pass]}" "${result[$pass]}"
done
# Every pass's failed tests, and its skipped ones with their reasons.
for pass in "${chosen[@]}"; do
    tools/test-summary.py "$pass" "${folder[$pass]}/test-results.xml"
done
((${#failed[@]} == 0))
