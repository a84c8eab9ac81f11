#pragma once

#include "core/analysis/StressCheck.h"
#include "core/analysis/frame/NodeSupport.h"
#include "core/roads/Calculation.h"
#include "sheet/SheetContent.h"
#include "sheet/SheetParts.h"

#include <cstddef>
#include <string>

namespace natcomp {

// What the designer types on the spatial sheet for the route analysis of
// its coordinates; the bend radius and the allowables are the stress
// check's fields. Without D and s there is no route analysis.
struct RouteSheetTexts {
    std::string diameter;  // D (mm)
    std::string wall;      // s (mm)
    bool flexibleBends = false;
    SupportTexts supports;
};

// The route analysis of a spatial run of more nodes than this is not made
// on its sheet (the sheet follows every keystroke); `natcomp route` makes it.
inline constexpr std::size_t kRouteSheetNodes = 5000;

// The sheet of the spatial check: the legs, the developed length, U and
// L − U, the criterion and the isometric drawing; then the route analysis
// of the same coordinates as a 3-D beam model, when D and s are typed.
SheetContent spatialSheet(const SpatialCalculation& calculation, const SheetHeader& header,
                          const StressInput& stress = {}, const RouteSheetTexts& route = {});

}  // namespace natcomp
