#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite, pass by pass:
#   linux    every Linux test in build/test; there the Debian package is built, checked, installed
#            into a fresh Debian tree and removed again
#   asan     the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer
#   other    the linux pass on the other Debian release (13 on a Debian 12 machine, 12 on 13), in a
#            minimal tree of it made once and cached (tools/debian-tree.sh), in build/<release>/test;
#            its sanitizer build is left to that release's own machines, to keep a two-core CI
#            within 90 minutes
#   windows  the Windows program and its MSI, built against a static Qt and tested under Wine
#   web      the page, built with emscripten: the logic's suites under Node.js, the page in Chromium
# The windows and web passes run on Debian 12 whatever the machine runs, in the cached tree of it
# elsewhere (tools/on-debian-12.sh), so that the exe, the MSI and the page are the same from every
# machine. Each pass but other is a CMake workflow preset of the same name (CMakePresets.json).
# Every pass runs even after one fails; the end of the log names each pass's time and result, each
# failed test and each skipped one with its reason. Exits non-zero on any failure.
# Usage: ./test.sh [PASS...]   (default: every pass, in the order above)
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
passes=(linux asan other windows web)
releases=(bookworm trixie)
chosen=("$@")
((${#chosen[@]})) || chosen=("${passes[@]}")
for pass in "${chosen[@]}"; do
    [[ " ${passes[*]} " == *" $pass "* ]] || { echo "test.sh: no pass \"$pass\" (passes: ${passes[*]})" >&2; exit 2; }
done

release=$(tools/debian-release.sh) || exit 1
others=()
for other in "${releases[@]}"; do
    [[ $other == "$release" ]] || others+=("$other")
done
sets=(run test package clean-install)
# The page is built and tested on Debian 12 only (in its tree elsewhere, which installs it there).
[[ $release == bookworm ]] && sets+=(web)
tools/install-deps.sh "${sets[@]}" || exit 1
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

pass_linux() { CTEST_PARALLEL_LEVEL=$(nproc) cmake --workflow --preset test; }

pass_asan() { CTEST_PARALLEL_LEVEL=$(nproc) cmake --workflow --preset asan; }

pass_other() {
    local other
    for other in "${others[@]}"; do
        tools/debian-tree.sh --build "build/$other" "$other" ./test.sh linux || return
    done
}

pass_windows() {
    tools/on-debian-12.sh --here || { tools/on-debian-12.sh ./test.sh windows; return; }
    # The first Windows build also builds the static Qt for Windows, once, into a cache outside the tree.
    tools/install-deps.sh windows || return
    TREMOLANDA_WINDOWS_QT=$(tools/windows/static-qt.sh) || return
    export TREMOLANDA_WINDOWS_QT
    local jobs=$(nproc)
    ((jobs > 6)) && jobs=6  # each test runs a Wine prefix and an X server of its own
    CTEST_PARALLEL_LEVEL=$jobs cmake --workflow --preset windows
}

pass_web() {
    tools/on-debian-12.sh --here || { tools/on-debian-12.sh ./test.sh web; return; }
    # The first web build also builds the WebAssembly Qt, once, into the same cache. Its suite
    # builds the shipped page in build/web first, and tests it as shipped beside its own page.
    # tools/web/build.sh also starts the build afresh when the WebAssembly Qt has changed.
    tools/web/build.sh --tests || return
    local jobs=$(nproc)
    ((jobs > 8)) && jobs=8  # each browser test runs a Chromium of its own
    TREMOLANDA_WEB_QT=$(tools/web/static-qt.sh --cached) CTEST_PARALLEL_LEVEL=$jobs ctest --preset web-test
}

# The build folders whose test results name a pass's failed and skipped tests.
declare -A folder=([linux]=build/test [asan]=build/asan [windows]=build/windows [web]=build/web-test)
folder[other]=""
for other in "${others[@]}"; do
    folder[other]+=" build/$other/test"
done
declare -A took result
failed=()
for pass in "${chosen[@]}"; do
    echo
    echo "=== pass $pass: started $(date -u '+%H:%M:%S'), load $(cut -d' ' -f1-3 /proc/loadavg)"
    start=$SECONDS
    for dir in ${folder[$pass]}; do
        rm -f "$dir/test-results.xml"
    done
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
    for dir in ${folder[$pass]}; do
        tools/test-summary.py "$pass" "$dir/test-results.xml"
    done
done
((${#failed[@]} == 0))
