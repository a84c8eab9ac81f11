#!/usr/bin/env bash
# The include check finds every kind of wrong include: each row of the
# table below plants one line into a file of a copy of the tree, and the
# check must then fail and name that file. The copy without plants must
# pass.
#   check-includes-planted.sh [SOURCE-FOLDER]     (default: this tree)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "${1:-$here/../..}"

# file | line planted at its end (\t is a tab)
cases='
core/runtime/NumberText.cpp     | #include "core/modules/xpengzhang.h"
core/modules/xpengzhang.cpp     | #include "core/roads/PipeCatalogue.h"
core/roads/LBendRoad.cpp        | #include "core/analysis/StressCheck.h"
core/analysis/StressCheck.cpp   | #include "sheet/CalculationSheet.h"
core/runtime/Value.cpp          | #include <QString>
core/roads/LBendRoad.h          | #include "app/Form1.h"
sheet/CalculationSheet.cpp      | #include "cli/cases/Case.h"
sheet/SheetPages.cpp            | #include "shell/Widgets.h"
cli/cases/Case.cpp              | #include "shell/Widgets.h"
cli/cases/RunCase.cpp           | #include "screens/Form3.h"
cli/cases/RunCase.cpp           | #include "cli/batch/Batch.h"
cli/cases/CaseJson.cpp          | #include "sheet/CalculationSheet.h"
cli/batch/Batch.cpp             | #include "cli/commands/CommandOptions.h"
shell/Widgets.cpp               | #include "sheet/CalculationSheet.h"
bridge/QtText.h                 | #include "sheet/SheetParts.h"
bridge/QtColour.h               | #include "shell/Fonts.h"
shell/Dialogs.cpp               | #include "screens/Form3.h"
screens/Form3.cpp               | #include "app/Form1.h"
screens/Form4.cpp               | #include "cli/cases/Case.h"
app/Form1.cpp                   | #include "bench/Probe.h"
app/Navigator.cpp               | #include "tests/gui/support/Windows.h"
bench/RoadBench.cpp             | #include "tests/core/Fixture.h"
tests/core/LBendRoadTest.cpp    | #include "sheet/CalculationSheet.h"
tests/core/ZBendRoadTest.cpp    | #include <QString>
tests/sheet/tst_sheet.cpp       | #include "cli/cases/Case.h"
tests/cli/CalcTest.cpp          | #include "core/roads/LBendRoad.h"
tests/gui/tst_form3.cpp         | #include "cli/cases/Case.h"
tests/gui/support/Windows.cpp   | #include "bench/Probe.h"
tests/fuzz/fuzz_lbend.cpp       | #include "screens/Form3.h"
shell/Widgets.cpp               |   #include "screens/Form3.h"
screens/Form3.cpp               | # include "app/Form1.h"
core/roads/ZBendRoad.cpp        | \t#\tinclude "core/analysis/Route.h"
shell/Fonts.cpp                 | #include <screens/Form3.h>
screens/frmtb.cpp               | #include "../app/Form1.h"
screens/Frmkb.cpp               | #include NATCOMP_HEADER
solver/Solver.cpp               | #include "core/roads/LBendRoad.h"
core/fem/Mesh.h                 | #pragma once
'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tree"
find . \( -path ./.git -o -path './build*' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
  tar --null -cf - -T - | tar -xf - -C "$work/tree"

status=0
if ! bash "$here/check-includes.sh" "$work/tree" >"$work/out"; then
  echo "the tree without plants fails the check:"
  cat "$work/out"
  exit 1
fi

count=0
while IFS='|' read -r file text; do
  file=$(echo "$file" | xargs)
  [ -n "$file" ] || continue
  text=$(printf '%b' "${text# }")
  count=$((count + 1))
  planted=$work/tree/$file
  if [ -e "$planted" ]; then
    cp "$planted" "$work/original"
  else
    mkdir -p "$(dirname "$planted")"
  fi
  printf '%s\n' "$text" >>"$planted"
  if bash "$here/check-includes.sh" "$work/tree" >"$work/out"; then
    echo "FAILED: $file with \"$text\" passes the check"
    status=1
  elif ! grep -qF "$file:" "$work/out"; then
    echo "FAILED: $file with \"$text\" fails, but not on that file:"
    cat "$work/out"
    status=1
  else
    echo "fails as it should: $(cat "$work/out")"
  fi
  if [ -e "$work/original" ]; then
    mv "$work/original" "$planted"
  else
    rm "$planted"
    find "$work/tree" -type d -empty -delete
  fi
done <<<"$cases"

echo "$count planted includes"
exit $status
