#!/usr/bin/env bash
# Includes run only downward: app → screens → shell → core; app → cli →
# sheet → core; screens → sheet. A folder may include itself, the folders
# below it and, outside core/, Qt; core/ includes only core/ and the
# standard library.
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"

declare -A allowed=(
  [core]="core"
  [shell]="core shell"
  [sheet]="core sheet"
  [screens]="core shell sheet screens"
  [cli]="core sheet cli"
  [app]="core shell sheet screens cli app"
)

status=0
for folder in "${!allowed[@]}"; do
  [ -d "$folder" ] || continue
  while IFS=: read -r file line include; do
    target=$(sed -E 's/^#include "([^/"]+)\/.*/\1/' <<<"$include")
    if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
      echo "$file:$line: $folder/ may not include $target/: $include"
      status=1
    fi
  done < <(grep -rnE '^#include "[^"]+/' "$folder" --include='*.h' --include='*.cpp' || true)
done

# The core sees no Qt header at all.
if grep -rnE '^#include <Q' core; then
  echo "core/ includes Qt"
  status=1
fi
exit $status
