#!/usr/bin/env bash
# Runs one fuzzer on its seed corpus:
#   run-fuzzer.sh FUZZER SEED-FOLDER FINDINGS-FOLDER [libFuzzer options]
# The inputs it adds go to a temporary folder, never into the seeds; an
# input that finds a fault is kept in FINDINGS-FOLDER, named after the
# fuzzer, so that it can become a regression seed.
set -euo pipefail
fuzzer=$1 seeds=$2 findings=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$findings"
"$fuzzer" -artifact_prefix="$findings/$(basename "$fuzzer")-" "$@" "$work" "$seeds"
