#!/usr/bin/env bash
# Builds the fuzzers with clang (the preset "fuzz", in build-fuzz) and runs each one (or the
# ones named) for the given number of seconds (default 300) on its seed
# corpus and on the corpus that earlier long runs grew (build-fuzz/corpus/,
# outside the repository). Prints the executions, executions per second and coverage
# of each; an input that finds a fault is kept in build-fuzz/fuzz-findings/
# and belongs, once the fault is mended, among the seeds in tests/fuzz/corpus/.
#   bash scripts/fuzz.sh [seconds [fuzzer...]]     e.g. bash scripts/fuzz.sh 900 fuzz_batch
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
shift || true
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for seeds in tests/fuzz/corpus/*/; do
    names+=("$(basename "$seeds")")
  done
fi
bash scripts/install-deps.sh
cmake --preset fuzz
cmake --build --preset fuzz

mkdir -p build-fuzz/fuzz-logs
status=0
report=()
for name in "${names[@]}"; do
  seeds=tests/fuzz/corpus/$name
  log=build-fuzz/fuzz-logs/$name.log
  echo "== $name: $seconds s"
  if NATCOMP_FUZZ_CORPUS=build-fuzz/corpus/$name \
     bash tests/fuzz/run-fuzzer.sh "build-fuzz/tests/fuzz/$name" "$seeds" build-fuzz/fuzz-findings \
       -dict=tests/fuzz/natcomp.dict -max_total_time="$seconds" -print_final_stats=1 >"$log" 2>&1; then
    outcome=ok
  else
    outcome="FINDING (see $log)"
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cov=$(sed -n 's/.* cov: \([0-9]*\) .*/\1/p' "$log" | tail -1)
  report+=("$(printf '%-20s %12s %10s %6s  %s' "$name" "${runs:-?}" "${speed:-?}" "${cov:-?}" "$outcome")")
done

printf '%-20s %12s %10s %6s\n' fuzzer executions "exec/s" cov
printf '%s\n' "${report[@]}"
exit $status
