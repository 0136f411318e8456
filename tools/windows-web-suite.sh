#!/usr/bin/env bash
# Builds the Windows program and its MSI and runs their suites under Wine, then builds the program
# for the browser and runs the logic's suites under Node.js and the page in headless Chromium.
# Exits non-zero on any failure.
# Usage: tools/windows-web-suite.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The first Windows build also builds the static Qt for Windows, once, into a cache outside the tree.
tools/windows/build.sh --tests
wine_jobs=$(nproc)
((wine_jobs > 6)) && wine_jobs=6  # each test runs a Wine prefix and an X server of its own
# A program that fails under Wine can wait at a dialog nobody sees: a hung test fails in time.
ctest --test-dir build/windows --output-on-failure --parallel "$wine_jobs" --timeout 900

# The first web build also builds the WebAssembly Qt, once, into the same cache. The shipped page
# in build/web first: the test build's suite tests it as shipped, beside its own page with the probe.
tools/web/build.sh
tools/web/build.sh --tests
# Each browser test runs a Chromium of its own.
web_jobs=$(nproc)
((web_jobs > 8)) && web_jobs=8
ctest --test-dir build/web-test --output-on-failure --parallel "$web_jobs" --timeout 600
