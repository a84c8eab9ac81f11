#!/usr/bin/env bash
# Formats the C++ sources (*.cpp, *.h of the source folders) with
# clang-format 14, Debian 12's, after .clang-format. With --check it
# changes nothing and fails, naming the places, when a file is not
# formatted (the test layout_format runs it so).
#   bash scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
if [ "${1:-}" = --check ]; then
  mode=(--dry-run --Werror)
fi

formatter=
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null; then
    formatter=$candidate
    break
  fi
done
if [ -z "$formatter" ]; then
  echo "clang-format is not installed (bash scripts/install-deps.sh installs it)"
  exit 1
fi
version=$("$formatter" --version | sed -nE 's/.*version ([0-9]+)\..*/\1/p')
if [ "$version" != 14 ]; then
  # Another version formats some constructs differently.
  echo "$formatter is version $version; the house style is that of clang-format 14: not checked"
  exit 77
fi

find core cli sheet shell screens app bench tests -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 32 -P "$(nproc)" "$formatter" --style=file "${mode[@]}" || {
  echo "Not formatted after .clang-format: bash scripts/format.sh formats the tree."
  exit 1
}
