#pragma once

#include "core/analysis/StressCheck.h"
#include "core/roads/Calculation.h"
#include "sheet/SheetContent.h"
#include "sheet/SheetParts.h"
#include "sheet/SpatialSheet.h"

#include <string>

namespace natcomp {

// The calculation sheet of a screen's calculation, with the stress check's
// inputs, the header and, for the square loop, the shape ratio B/H of its
// sizing by the allowable stress range, for the spatial run the pipe and
// supports of its route analysis, as typed on the sheet.
SheetContent makeSheet(const Calculation& calculation, const StressInput& stress, const SheetHeader& header,
                       const std::string& shapeRatio = {}, const RouteSheetTexts& route = {});

// The short name of the calculation's layout, for window titles and files.
QString layoutName(const Calculation& calculation);

}  // namespace natcomp
