#!/usr/bin/env bash
# Builds the sheet's benchmark (Release, in a build folder of its own) and
# runs it: the time to open the sheet of a long spatial run and to answer a
# key typed into its title block. Arguments go to the benchmark, e.g.
#   bash scripts/bench-sheet.sh --nodes 10000,100000 --keystrokes 9
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DNATCOMP_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target sheet_bench >/dev/null
exec ./build-bench/bench/sheet_bench "$@"
