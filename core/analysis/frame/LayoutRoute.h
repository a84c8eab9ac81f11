#pragma once

#include "core/analysis/PlaneLayout.h"
#include "core/analysis/frame/RouteInput.h"

#include <string>
#include <vector>

namespace natcomp {

// The line of a plane layout (L-bend, Z-bend, square loop) as a route of the
// beam model, in the layout's own axes (those of its drawing) with z
// vertical: from anchor A through the corners to anchor B. A square loop
// inside a longer span runs from its anchors over the guided runs, guides at
// G1 and G2, the loop in the middle of the span. Points that coincide (a
// run of length 0) are one node.
struct LayoutRoute {
    RouteInput input;                // the pipe's texts as given, the coordinates and the guides
    std::vector<std::string> names;  // the layout's name of each node of the route: A, C1, …, G1, B
};

// The pipe's texts (D, s, material, temperatures, the stress check's
// fields and the switches) are taken from `pipe`.
LayoutRoute layoutRouteOf(const PlaneLayout& layout, const RouteInput& pipe);

}  // namespace natcomp
