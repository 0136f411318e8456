#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite (there the Debian
# package is built, checked, installed into a fresh Debian tree and removed again), then builds it
# again with AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole suite there too;
# then the same on the other supported Debian release, in a tree of it made once and cached; then
# builds the Windows program and its MSI and runs their suites under Wine, and builds the program
# for the browser and runs the logic's suites under Node.js and the page in headless Chromium.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
releases=(bookworm trixie)
release=$(tools/debian-release.sh)
tools/linux-suite.sh build

for other in "${releases[@]}"; do
    [[ $other == "$release" ]] || tools/debian-tree.sh "$other" tools/linux-suite.sh "build/$other"
done

# The Windows program, its MSI and the page, on Debian 12 whatever this machine runs.
tools/on-debian-12.sh tools/windows-web-suite.sh
