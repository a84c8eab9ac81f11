#!/usr/bin/env bash
# Batch benchmark: natcomp's batch against the floor (bench/BatchFloor.cpp,
# plain C++ doing the same arithmetic per row and writing the same bytes),
# both from the preset "bench" (Release, in build-bench), on generated
# L-bend rows. Prints, for CSV -> CSV and CSV -> JSON, cases per second, CPU
# time (user + system), peak RSS and the CPU ratio to the floor, and checks
# that both wrote the same bytes; then the peak RSS of natcomp with JSON
# input; then a batch of spatial rows against as many L-bend rows; and the
# instructions of one "natcomp calc lbend" against a bare QCoreApplication
# that prints one line (callgrind, where valgrind is installed).
# Usage: bash scripts/bench-batch.sh [rows [big-rows]]
#   rows      rows of the timed runs (default 1000000)
#   big-rows  rows of the memory run (default 0: none; 10000000 for the
#             figure of the notes, which needs about 2 GB of disk)
# Needs: cmake, a C++ compiler, Qt 6, RapidJSON, /usr/bin/time; valgrind
# for the instruction counts.
set -euo pipefail
cd "$(dirname "$0")/.."
rows=${1:-1000000}
big=${2:-0}
out=build-bench

cmake --preset bench >/dev/null
cmake --build --preset bench --target natcomp natcomp-window batch-floor bare-core >/dev/null

natcomp=$out/natcomp
floor=$out/bench/batch-floor
bare=$out/bench/bare-core
work=$(mktemp -d "${TMPDIR:-/tmp}/bench-batch.XXXXXX")
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# L-bend rows that differ in their figures.
lbend_rows() {
  awk -v n="$1" 'BEGIN {
    print "layout,tm,ta,l1,l2,od,wall,material";
    for (i = 0; i < n; i++)
      printf "lbend,%d,20,%d.%d,%d.%d,108,4,Q235-A\n", 100 + i % 200, 2 + i % 7, i % 10, 3 + i % 11, (i * 7) % 10;
  }'
}

# The same rows as a JSON array, one object to a line.
lbend_json() {
  awk -v n="$1" 'BEGIN {
    print "[";
    for (i = 0; i < n; i++)
      printf "{\"layout\":\"lbend\",\"tm\":\"%d\",\"ta\":\"20\",\"l1\":\"%d.%d\",\"l2\":\"%d.%d\",\"od\":\"108\",\"wall\":\"4\",\"material\":\"Q235-A\"}%s\n",
        100 + i % 200, 2 + i % 7, i % 10, 3 + i % 11, (i * 7) % 10, (i + 1 < n ? "," : "");
    print "]";
  }'
}

# Runs a command under /usr/bin/time; prints "cpu-seconds peak-kib".
# Exit status 1 is a batch whose rows include messages; 2 and above fail.
measure() {
  local status=0
  /usr/bin/time -f '%U %S %M' -o "$work/time" "$@" || status=$?
  if [ "$status" -gt 1 ]; then
    echo "failed ($status): $*" >&2
    exit 1
  fi
  awk '{printf "%.3f %d\n", $1 + $2, $3}' "$work/time"
}

line() { printf '%-14s %12s %10s %12s %8s\n' "$@"; }
rate() { awk -v n="$1" -v s="$2" 'BEGIN {if (s > 0) printf "%.0f", n / s; else print "-"}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
mib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }

lbend_rows "$rows" >"$work/cases.csv"
echo "$rows L-bend rows"
line "" "cases/s" "CPU s" "peak MiB" "ratio"
for format in csv json; do
  read -r floor_cpu floor_rss < <(measure sh -c "$floor --bom $([ $format = json ] && echo --json) <'$work/cases.csv' >'$work/floor.$format'")
  read -r cpu rss < <(measure "$natcomp" batch "$work/cases.csv" -o "$work/natcomp.$format")
  if ! cmp -s "$work/floor.$format" "$work/natcomp.$format"; then
    echo "CSV -> ${format^^}: natcomp and the floor wrote different bytes" >&2
    cmp "$work/floor.$format" "$work/natcomp.$format" >&2 || true
    exit 1
  fi
  line "floor ${format}" "$(rate "$rows" "$floor_cpu")" "$floor_cpu" "$(mib "$floor_rss")" ""
  line "natcomp ${format}" "$(rate "$rows" "$cpu")" "$cpu" "$(mib "$rss")" "$(ratio "$cpu" "$floor_cpu")"
  rm -f "$work/floor.$format" "$work/natcomp.$format"
done
lbend_json "$rows" >"$work/cases.json"
read -r cpu rss < <(measure "$natcomp" batch "$work/cases.json" -o "$work/natcomp.json")
line "natcomp JSON in" "$(rate "$rows" "$cpu")" "$cpu" "$(mib "$rss")" ""
rm -f "$work/cases.json" "$work/natcomp.json"

if [ "$big" -gt 0 ]; then
  echo
  echo "$big rows: peak RSS (MiB)"
  lbend_rows "$big" >"$work/big.csv"
  for format in csv json; do
    read -r _ rss < <(measure "$natcomp" batch "$work/big.csv" -o "$work/big-out.$format")
    echo "  CSV -> ${format^^}: $(mib "$rss")"
    rm -f "$work/big-out.$format"
  done
  rm -f "$work/big.csv"
  lbend_json "$big" >"$work/big.json"
  read -r _ rss < <(measure "$natcomp" batch "$work/big.json" -o "$work/big-out.csv")
  echo "  JSON -> CSV: $(mib "$rss")"
  rm -f "$work/big.json" "$work/big-out.csv"
fi

echo
echo "2000 spatial rows against 2000 L-bend rows (wall clock, best of 5)"
{
  echo "layout,tm,dn,nodes,coords"
  for _ in $(seq 2000); do echo 'spatial,200,100,6,"5,0,0,0,3,0,0,0,2,4,0,0,0,-3,0,6,0,0"'; done
} >"$work/spatial.csv"
lbend_rows 2000 >"$work/lbend.csv"
best() {
  local best=
  for _ in 1 2 3 4 5; do
    local start end
    start=$(date +%s%N)
    "$natcomp" batch "$1" -o "$work/small-out.csv" >/dev/null || true
    end=$(date +%s%N)
    local ms=$(((end - start) / 1000000))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}
spatial_ms=$(best "$work/spatial.csv")
lbend_ms=$(best "$work/lbend.csv")
echo "  spatial ${spatial_ms} ms, L-bend ${lbend_ms} ms, ratio $(ratio "$spatial_ms" "$lbend_ms")"

if command -v valgrind >/dev/null; then
  echo
  echo "instructions of one command (callgrind)"
  count() {
    valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$@" >/dev/null 2>&1 || true
    awk '/^(summary|totals):/ {print $2; exit}' "$work/cg.out"
  }
  calc=$(count "$natcomp" calc lbend --tm 100 --l1 4 --l2 6 --od 108 --wall 4)
  bare_count=$(count "$bare")
  echo "  natcomp calc lbend $calc, bare QCoreApplication $bare_count, ratio $(ratio "$calc" "$bare_count")"
fi
