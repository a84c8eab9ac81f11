#pragma once

#include "core/analysis/PlaneLayout.h"

#include <string>
#include <vector>

namespace natcomp {

// The loads at an anchor that a support designer reads: the force and the
// moment that the pipe exerts on the anchor, in the procedure's axes (the
// axes of the layout's drawing), the moment positive from +x towards +y.
struct AnchorReaction {
    enum class State { Operating, Installation };
    std::string name;  // A or B
    State state = State::Operating;
    double fx = 0;  // kgf
    double fy = 0;  // kgf
    double m = 0;   // kgf·m
};

// The share of a cold spring that the codes count as effective at
// operation: two thirds.
inline constexpr double kEffectiveColdSpring = 2.0 / 3.0;

// The reactions of the anchors under a thrust F at the elastic centre (the
// force on the second end's anchor): B takes F and the moment of F about B,
// A the opposite force and its moment about A, so that the two balance. The
// loop held at its guides delivers only the axial force to its anchors: the
// guided runs are straight, and the guides take the moments.
std::vector<AnchorReaction> anchorLoads(const PlaneLayout& layout, const Forces& thrust, AnchorReaction::State state,
                                        double factor);

// The reactions of a layout with the cold spring C = 1 − k (0 ≤ k ≤ 1):
// operating, the full range's thrust with E at the medium temperature times
// (1 − 2C/3); at installation, when C > 0, C times the full range's thrust
// with E at the ambient temperature, in the opposite sense.
std::vector<AnchorReaction> anchorReactions(const PlaneLayout& layout, const Forces& atMedium, const Forces& atAmbient);

}  // namespace natcomp
