#pragma once

#include "core/analysis/frame/BendFactors.h"
#include "core/analysis/frame/FrameModel.h"
#include "core/analysis/frame/FrameSolver.h"
#include "core/analysis/frame/RouteResult.h"
#include "core/analysis/frame/RouteShape.h"

#include <vector>

namespace natcomp {

// The stress table of a solved route, in route order: each end, each node
// where the line runs straight on, each sharp corner, and at each bend its
// start, middle and end (and the point inside it where the stress is
// largest, when that is larger still). Where two elements meet at a point
// both sides are formed and the larger stress kept: at a sharp corner the
// moment is resolved along either leg.
struct StressBasis {
    BendFactors bends;
    double sectionModulus = 0;  // W (m³)
    double modulus = 0;         // E (Pa) of the stress range, by which the unit solution's moments are scaled
};

std::vector<RouteStressPoint> stressPoints(const RouteShape& shape, const FrameModel& model,
                                           const FrameSolution& solution, const StressBasis& basis);

}  // namespace natcomp
