#!/usr/bin/env bash
# Installs what is missing, builds natcomp and runs all tests: once in a
# plain build, once under AddressSanitizer and UndefinedBehaviorSanitizer,
# and then the fuzzers, built with clang, each for a short fixed number of
# executions on its seed corpus (scripts/fuzz.sh runs them long). Each
# build has a folder and settings of its own; a run that finds no tests
# fails. The benchmarks are built too (not run), so that they keep
# compiling.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

build_and_test() {
  local folder=$1
  shift
  cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DNATCOMP_WERROR=ON -DNATCOMP_BENCH=ON "$@"
  cmake --build "$folder" -j"$jobs"
  (cd "$folder" && ctest --output-on-failure --no-tests=error -j"$jobs")
}

build_and_test build-test -DNATCOMP_SANITIZE=OFF
build_and_test build-sanitize -DNATCOMP_SANITIZE=ON
build_and_test build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNATCOMP_FUZZ=ON

# The Debian package: built, its files listed, its desktop entry and
# metainfo validated, its program started.
bash scripts/check-package.sh
