#pragma once

#include "core/analysis/InstalledModulus.h"
#include "core/analysis/PlaneLayout.h"
#include "core/analysis/Reactions.h"
#include "core/analysis/Route.h"
#include "core/analysis/StressCheck.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace natcomp {

// The moment and the bending stress at one point of the line.
struct PointAnalysis {
    RoutePoint point;
    double moment = 0;  // M (kgf·m) of the stress range
    double sif = 1;     // i: 1 at an anchor or guide, the bend's factor at a corner
    double stress = 0;  // σ = i·|M|·100 / W (kgf/cm²)
};

// The stress range and the anchor reactions of a plane layout. The stress
// range is that of the whole thermal expansion (no credit for a cold
// spring), its moments formed with E at the installed (ambient)
// temperature; the reactions follow the cold spring (see anchorReactions).
// With a message (a cold spring outside 0…1, no modulus at the ambient
// temperature, a bad field of the stress check, or a figure beyond what can
// be shown, as the roads bound theirs) only what was formed before it is
// meaningful: the points' moments and the reactions unless the message is
// about the cold spring or the modulus.
struct PlaneAnalysis {
    std::string message;
    InstalledModulus installed;  // E at t_a, from which the moments are formed
    double coldSpring = 1;       // k
    Forces rangeForces;          // the full range's thrust with E at t_a
    double xc = 0;               // elastic centre (m)
    double yc = 0;
    std::vector<PointAnalysis> points;  // the ends, the corners in route order
    std::size_t largestMoment = 0;      // the point of the largest |M|
    std::size_t largestStress = 0;      // the point of the largest σ
    std::vector<AnchorReaction> reactions;
    double sectionModulus = 0;    // W (cm³)
    StressParameters parameters;  // R, N, [σ]c, [σ]h as used
    // A leg shorter than its bends need (an end leg shorter than R, a leg
    // between two bends shorter than 2·R): no stress is formed.
    bool legsTooShort = false;
    double characteristic = 0;          // h of the bends
    double bendSif = 1;                 // i of the bends
    double factor = 1;                  // f
    double maxStress = 0;               // largest σ (MPa)
    std::optional<double> allowable;    // σA (MPa), when both allowables are typed
    std::optional<double> utilisation;  // σ / σA (per cent)
    Verdict verdict;  // 未校核应力, 应力合格, 应力不合格 or 未校核应力：臂长小于弯管所需长度
};

// The analysis of a layout as its screen computed it.
PlaneAnalysis analysePlane(const PlaneLayout& layout, const StressInput& stress);

// Whether a leg of the route is shorter than its bends need with the bend
// radius R (mm): R for a leg that ends at an anchor or a guide, 2·R for
// one between two bends.
bool legsTooShortFor(const std::vector<RoutePoint>& route, double bendRadius);

}  // namespace natcomp
