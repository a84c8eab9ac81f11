#pragma once

#include "core/analysis/Route.h"
#include "core/analysis/StressCheck.h"
#include "core/roads/ThrustBasis.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace natcomp {

// The moment and the bending stress at one point of the line.
struct PointAnalysis {
    RoutePoint point;
    double moment = 0;  // M (kgf·m)
    double sif = 1;     // i: 1 at an anchor, the bend's factor at a corner
    double stress = 0;  // σ = i·|M|·100 / W (kgf/cm²)
};

// Moments, stresses and the stress check of a plane layout under its thrust.
// With a message (a bad field of the stress check, or a figure beyond what
// can be shown, as the roads bound theirs) only the points' moments are
// meaningful.
struct PlaneAnalysis {
    std::string message;
    double xc = 0;  // elastic centre (m)
    double yc = 0;
    std::vector<PointAnalysis> points;  // A, the corners, B in route order
    std::size_t largestMoment = 0;      // the point of the largest |M|
    std::size_t largestStress = 0;      // the point of the largest σ
    double sectionModulus = 0;          // W (cm³)
    StressParameters parameters;        // R, N, [σ]c, [σ]h as used
    double characteristic = 0;          // h of the bends
    double bendSif = 1;                 // i of the bends
    double factor = 1;                  // f
    double maxStress = 0;               // largest σ (MPa)
    std::optional<double> allowable;    // σA (MPa), when both allowables are typed
    std::optional<double> utilisation;  // σ / σA (per cent)
    Verdict verdict;                    // 未校核应力, 应力合格 or 应力不合格
};

// The analysis of the line through the route's points under the given
// thrust, for the pipe of the thrust calculation.
PlaneAnalysis analysePlane(const std::vector<RoutePoint>& route, const Forces& forces, const PipeConditions& pipe,
                           const StressInput& stress);

}  // namespace natcomp
