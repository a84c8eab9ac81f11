#pragma once

#include "core/roads/ThrustBasis.h"
#include "core/roads/Verdict.h"

#include <string>
#include <tuple>

namespace natcomp {

// The texts of the Z-bend screen's inputs.
struct ZBendInput {
    std::string l1;        // txtl1
    std::string l2;        // txtl2
    std::string l3;        // txtl3
    std::string diameter;  // cbowj2
    std::string wall;      // cbobh2
    std::string material;  // cbocz2
    std::string medium;    // txtjw
    std::string ambient;   // txthw
};

// Whether two sets of texts are the same, field by field.
inline bool operator==(const ZBendInput& a, const ZBendInput& b)
{
    return std::tie(a.l1, a.l2, a.l3, a.diameter, a.wall, a.material, a.medium, a.ambient) ==
           std::tie(b.l1, b.l2, b.l3, b.diameter, b.wall, b.material, b.medium, b.ambient);
}
inline bool operator!=(const ZBendInput& a, const ZBendInput& b) { return !(a == b); }

// Either a message to show (and nothing else changes) or the label texts.
struct ZBendResult {
    std::string message;
    std::string fx;     // lbljgx
    std::string fy;     // lbljgy
    std::string limit;  // lbljgduanbi
    Verdict verdict;    // lblhg

    // The numbers behind the labels, on success.
    ThrustBasis basis;
    float l1 = 0;  // m, as the procedure took them
    float l2 = 0;
    float l3 = 0;
    float span = 0;        // L1 + L3 (m)
    float ratio = 0;       // n: the shorter parallel arm / L2
    float limitValue = 0;  // l2max (m) behind lbljgduanbi
};

ZBendResult calculateZBend(const ZBendInput& input);

// Limit for the joining arm l2 (m): (6 × Δt × (L1 + L3) × α × 10^-3 × E ×
// 10^6 × D / 10^7 / 700 / (1 + 1.2 × n))^0.5, formed in that order, with the
// rise Δt (°C), the span L1 + L3 (m), α (10^-6 per °C), E (10^6 kgf/cm²), the
// outside diameter D (mm) and n = the shorter parallel arm / L2.
double joiningArmLimit(double rise, float span, double alpha, double modulus, double outsideDiameter, float ratio);

}  // namespace natcomp
