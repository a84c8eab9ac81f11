#pragma once

#include "core/analysis/frame/RouteInput.h"
#include "sheet/SheetContent.h"
#include "sheet/SheetParts.h"

namespace natcomp {

// The sheet of a route analysis alone (natcomp sheet route): the inputs,
// the material values, the isometric drawing with the supports, the loads
// on the anchors and the largest stress, the analysis and the conclusion.
// A route that gives a message has no sheet: the message is the problem.
SheetContent routeSheet(const RouteInput& input, const SheetHeader& header);

}  // namespace natcomp
