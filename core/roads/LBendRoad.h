#pragma once

#include "core/roads/ThrustBasis.h"
#include "core/roads/Verdict.h"

#include <string>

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
