#!/usr/bin/env bash
# Builds the spatial screen's benchmark (the preset "bench": Release, in
# build-bench) and runs it: paste, keystroke and calculation times for large
# coordinate lists. Arguments go to the benchmark, e.g.
#   bash scripts/bench-spatial.sh --sizes 131072,1048576 --shapes one-line --keystrokes 5
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench --target frmkb_bench >/dev/null
exec ./build-bench/bench/frmkb_bench "$@"
