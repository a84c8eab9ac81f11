#pragma once

#include "core/roads/Calculation.h"
#include "sheet/SheetParts.h"

namespace natcomp {

// The sheet of an anchor's load: the inputs, the weight per metre built up,
// each side's forces with their formulas and figures, the combination of
// the two sides with the factor used, the result, and the basis and
// assumptions in words.
SheetContent anchorSheet(const AnchorCalculation& calculation, const SheetHeader& header);

}  // namespace natcomp
