#pragma once

#include "core/analysis/frame/RouteInput.h"
#include "core/analysis/frame/RouteResult.h"
#include "sheet/LayoutPicture.h"

#include <QString>

#include <memory>

namespace natcomp {

class SheetWriter;

// The route analysis (3-D beam model) on a sheet: the inputs it was formed
// from, its basis in words, the loads on the supports (kgf, kgf·m and kN,
// kN·m), the movements of the nodes, the moments and stresses along the line
// and the stress check against σA. A route that gave a message has only
// its inputs and the message. The long tables make their rows only when a
// page shows them, so they hold on to the result.
void writeRouteAnalysis(SheetWriter& writer, const RouteInput& input, std::shared_ptr<const RouteResult> result);

// The supports, the loads on the anchors and the point of the largest
// stress, marked in the isometric drawing of the route's nodes.
void markRoute(SpatialPicture& picture, const RouteResult& result);

}  // namespace natcomp
