#!/usr/bin/env bash
# Includes run only downward. The tree is divided into rooms: the floors of
# the core (runtime ← modules ← roads ← analysis), the folders above it
# (app → screens → shell → core; app → cli → sheet → core; screens → sheet;
# every room above the core → bridge → core;
# inside cli: commands → batch → cases),
# bench/ on top of everything, and one room per kind of test. A room may
# include itself and the rooms its row names ("core" stands for every floor
# of the core); a test room only what it tests (and tests/common, whose
# helpers include nothing of the program, as "common/…"). The core sees no Qt header.
# Every source file must lie in a room, and an include may not climb out of
# its folder with "..".
#   check-includes.sh [SOURCE-FOLDER]     (default: this tree)
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"

declare -A allowed=(
  [core/runtime]=""
  [core/modules]="core/runtime"
  [core/roads]="core/runtime core/modules"
  [core/analysis]="core/runtime core/modules core/roads"
  [bridge]="core"
  [sheet]="core bridge"
  [cli/cases]="core bridge"
  [cli/batch]="core bridge cli/cases"
  [cli/commands]="core bridge sheet cli/batch cli/cases"
  [shell]="core bridge"
  [screens]="core bridge shell sheet"
  [app]="core bridge shell sheet screens cli"
  [bench]="core bridge sheet cli shell screens app"
  [tests/core]="core"
  [tests/calculix]="core"
  [tests/sheet]="core bridge sheet"
  [tests/cli]=""
  [tests/gui]="core bridge sheet shell screens app"
  [tests/fuzz]="core bridge sheet cli"
  [tests/common]=""
)
# The rooms that are compiled without Qt.
qt_free=" core/runtime core/modules core/roads core/analysis tests/core tests/calculix "
# The first folders of the rooms: an include that begins with one of them
# names a room.
roots=" core bridge sheet cli shell screens app bench tests "

# The room a path lies in (the longest room that holds it), or nothing,
# in $room_found.
room_of() {
  local key
  room_found=
  for key in "${!allowed[@]}"; do
    if [[ $1 == "$key"/* && ${#key} -gt ${#room_found} ]]; then
      room_found=$key
    fi
  done
}

# Whether room $1 may include the room $2 ("core" stands for any floor).
may_include() {
  local from=$1 to=$2 entry
  [ "$from" = "$to" ] && return 0
  for entry in ${allowed[$from]}; do
    if [ "$to" = "$entry" ] || [[ $to == "$entry"/* ]]; then
      return 0
    fi
  done
  return 1
}

status=0
fail() {
  echo "$1"
  status=1
}

mapfile -d '' files < <(find . \( -path ./.git -o -path './build*' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
declare -A room_of_file=()
for file in "${files[@]}"; do
  room_of "${file#./}"
  room_of_file[${file#./}]=$room_found
  [ -n "$room_found" ] || fail "${file#./}: lies in no room; give its folder a row in tests/layout/check-includes.sh"
done

declare -A room_cache=()
found_line='^([^:]+):([0-9]+):(.*)$'
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"]'
while IFS= read -r found; do
  [[ $found =~ $found_line ]] || continue
  file=${BASH_REMATCH[1]#./} line=${BASH_REMATCH[2]} text=${BASH_REMATCH[3]}
  room=${room_of_file[$file]}
  [ -n "$room" ] || continue
  if ! [[ $text =~ $include ]]; then
    fail "$file:$line: an include that cannot be checked: $text"
    continue
  fi
  path=${BASH_REMATCH[1]}
  if [[ /$path/ == */../* ]]; then
    fail "$file:$line: an include may not climb out of its folder: $text"
    continue
  fi
  if [[ $qt_free == *" $room "* && $path =~ ^Q ]]; then
    fail "$file:$line: $room/ includes Qt: $text"
    continue
  fi
  [[ $roots == *" ${path%%/*} "* && $path == */* ]] || continue
  if [ -z "${room_cache[$path]+set}" ]; then
    room_of "$path"
    room_cache[$path]=$room_found
  fi
  to=${room_cache[$path]}
  if [ -z "$to" ]; then
    fail "$file:$line: includes a file that lies in no room: $text"
  elif ! may_include "$room" "$to"; then
    fail "$file:$line: $room/ may not include $to/: $text"
  fi
done < <(grep -nHE '^[[:space:]]*#[[:space:]]*include' "${files[@]}" || true)

exit $status
