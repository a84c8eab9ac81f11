#!/usr/bin/env bash
# Installs what is missing, builds natcomp (Release, without tests, in a
# build folder of its own) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build-release -j"$(nproc)"
exec ./build-release/natcomp "$@"
