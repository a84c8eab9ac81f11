#pragma once

#include "core/roads/Calculation.h"
#include "sheet/SheetContent.h"
#include "sheet/SheetParts.h"

namespace natcomp {

// The sheet of the spatial check: the legs, the developed length, U and
// L − U, the criterion and the isometric drawing; no thrust, no moments.
SheetContent spatialSheet(const SpatialCalculation& calculation, const SheetHeader& header);

}  // namespace natcomp
