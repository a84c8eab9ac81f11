#pragma once

#include "core/analysis/StressCheck.h"
#include "core/roads/Calculation.h"
#include "sheet/SheetContent.h"
#include "sheet/SheetParts.h"

namespace natcomp {

// The calculation sheet of a screen's calculation, with the stress check's
// inputs and the header as typed on the sheet.
SheetContent makeSheet(const Calculation& calculation, const StressInput& stress, const SheetHeader& header);

// The short name of the calculation's layout, for window titles and files.
QString layoutName(const Calculation& calculation);

}  // namespace natcomp
