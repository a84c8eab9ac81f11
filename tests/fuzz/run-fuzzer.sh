#!/usr/bin/env bash
# Runs one fuzzer on its seed corpus:
#   run-fuzzer.sh FUZZER SEED-FOLDER FINDINGS-FOLDER [libFuzzer options]
# The inputs it adds go to the folder NATCOMP_FUZZ_CORPUS names (one that
# long runs keep), else to a temporary folder; never into the seeds. An
# input that finds a fault is kept in FINDINGS-FOLDER, named after the
# fuzzer, so that it can become a regression seed.
set -euo pipefail
fuzzer=$1 seeds=$2 findings=$3
shift 3
if [ -n "${NATCOMP_FUZZ_CORPUS:-}" ]; then
  corpus=$NATCOMP_FUZZ_CORPUS
  mkdir -p "$corpus"
else
  corpus=$(mktemp -d)
  trap 'rm -rf "$corpus"' EXIT
fi
mkdir -p "$findings"
"$fuzzer" -artifact_prefix="$findings/$(basename "$fuzzer")-" "$@" "$corpus" "$seeds"
