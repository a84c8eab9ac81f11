#!/usr/bin/env bash
# Installs what is missing, builds natcomp (the preset "release": Release,
# without tests, in build-release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
exec ./build-release/natcomp "$@"
