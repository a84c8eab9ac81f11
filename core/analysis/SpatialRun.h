#pragma once

#include "core/roads/SpatialRoad.h"

#include <string>
#include <vector>

namespace natcomp {

// A node of the spatial run at its place (m), the start of the line at the
// origin. Named A, B, C, … in the order of the line (N27, N28, … after Z).
struct SpatialNode {
    std::string name;
    double x = 0;
    double y = 0;
    double z = 0;
};

// The start of the line, then one node per leg.
std::vector<SpatialNode> spatialNodes(const std::vector<SpatialLeg>& legs);

// What a leg adds to the developed length: |Δx| + |Δy| + |Δz|, its length
// when it runs along one axis.
double legLength(const SpatialLeg& leg);

}  // namespace natcomp
