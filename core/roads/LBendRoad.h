#pragma once

#include "core/roads/ThrustBasis.h"
#include "core/roads/Verdict.h"

#include <string>
#include <tuple>

namespace natcomp {

// The texts of the L-bend screen's inputs.
struct LBendInput {
    std::string medium;    // txtjw1
    std::string ambient;   // txthw1
    std::string l1;        // txtl1
    std::string l2;        // txtl2
    std::string diameter;  // cbowj1
    std::string wall;      // cbobh1
    std::string material;  // cbocz1
};

// Whether two sets of texts are the same, field by field.
inline bool operator==(const LBendInput& a, const LBendInput& b)
{
    return std::tie(a.medium, a.ambient, a.l1, a.l2, a.diameter, a.wall, a.material) ==
           std::tie(b.medium, b.ambient, b.l1, b.l2, b.diameter, b.wall, b.material);
}
inline bool operator!=(const LBendInput& a, const LBendInput& b) { return !(a == b); }

// Either a message to show (and nothing else changes) or the label texts.
struct LBendResult {
    std::string message;
    std::string fx;        // lbljgx
    std::string fy;        // lbljgy
    std::string shortArm;  // lbldb
    Verdict verdict;       // lbljg3

    // The numbers behind the labels, on success.
    ThrustBasis basis;
    float l1 = 0;  // m, as the procedure took them
    float l2 = 0;
    float shortArmNeeded = 0;  // the minimum short arm (m) behind lbldb
};

LBendResult calculateLBend(const LBendInput& input);

// Minimum short arm (m) for a long arm (m), unit elongation e (cm/m) and
// outside diameter (mm): 1.1 × (10 × L_long × e × D / 300)^0.5, in single
// precision.
double shortArmMinimum(float longArm, double unitElongation, double outsideDiameter);

}  // namespace natcomp
