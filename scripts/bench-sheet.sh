#!/usr/bin/env bash
# Builds the sheet's benchmark (the preset "bench": Release, in build-bench)
# and runs it: the time to open the sheet of a long spatial run and to answer
# a key typed into its title block. Arguments go to the benchmark, e.g.
#   bash scripts/bench-sheet.sh --nodes 10000,100000 --keystrokes 9
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench --target sheet_bench >/dev/null
exec ./build-bench/bench/sheet_bench "$@"
