#!/usr/bin/env bash
# Builds the spatial screen's benchmark (Release, in a build folder of its
# own) and runs it: paste, keystroke and calculation times for large
# coordinate lists. Arguments go to the benchmark, e.g.
#   bash scripts/bench-spatial.sh --sizes 131072,1048576 --shapes one-line --keystrokes 5
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DNATCOMP_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" >/dev/null
exec ./build-bench/bench/frmkb_bench "$@"
