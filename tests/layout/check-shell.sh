#!/usr/bin/env bash
# Runs shellcheck over the shell scripts: scripts/, .ci/ (known by their first line)
# and every *.sh under tests/.
#   check-shell.sh [SOURCE-FOLDER]     (default: this tree)
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"
if ! command -v shellcheck >/dev/null; then
  echo "shellcheck is not installed (bash scripts/install-deps.sh installs it)"
  exit 1
fi
scripts=()
while IFS= read -r -d '' file; do
  if [[ $file == *.sh ]] || head -n 1 "$file" | grep -qE '^#!.*\b(ba|da)?sh\b'; then
    scripts+=("$file")
  fi
done < <(find scripts .ci -type f -print0; find tests -type f -name '*.sh' -print0)
echo "${#scripts[@]} scripts"
shellcheck --external-sources "${scripts[@]}"
