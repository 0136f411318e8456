#!/usr/bin/env bash
# Runs a program built for the browser under Node.js: CTest's emulator for the web build's tests.
# Usage: tools/web/node-run.sh PROGRAM.js [ARGS...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/emscripten-env.sh"
exec node ${node_flags[@]+"${node_flags[@]}"} "$@"
