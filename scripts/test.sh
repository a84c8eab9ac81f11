#!/usr/bin/env bash
# Builds natcomp and runs its tests, in stages; each build is a preset of
# CMakePresets.json with a folder of its own (build-<preset>):
#   deps      install what is missing (scripts/install-deps.sh)
#   plain     a Debug build with every test, the benchmarks built (not run)
#   sanitize  the tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   fuzz      the fuzzers, built with clang, each for a short fixed number
#             of executions on its seed corpus (scripts/fuzz.sh runs them long)
#   package   the Debian package, built and checked (scripts/check-package.sh)
# With no stage named, all of them in this order; else the ones named:
#   bash scripts/test.sh sanitize
# A run that finds no tests fails.
set -euo pipefail
cd "$(dirname "$0")/.."
all=(deps plain sanitize fuzz package)
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=("${all[@]}")
for stage in "${stages[@]}"; do
  [[ " ${all[*]} " == *" $stage "* ]] || { echo "unknown stage \"$stage\"; the stages: ${all[*]}"; exit 2; }
done

export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
for stage in "${stages[@]}"; do
  echo "== stage $stage"
  SECONDS=0
  case $stage in
    deps) bash scripts/install-deps.sh ;;
    package) bash scripts/check-package.sh ;;
    *) cmake --workflow --preset "$stage" ;;
  esac
  echo "== stage $stage passed in $((SECONDS / 60)) min $((SECONDS % 60)) s"
done
