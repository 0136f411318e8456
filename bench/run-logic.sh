#!/usr/bin/env bash
# Builds the logic benchmark in Release and runs it; extra arguments go to the benchmark.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTREMOLANDA_BENCH=ON >/dev/null
cmake --build "$build" --target logic_bench --parallel "$(nproc)"
"$build/bench/logic_bench" "$@"
