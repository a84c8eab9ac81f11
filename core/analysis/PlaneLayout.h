#pragma once

#include "core/analysis/Route.h"
#include "core/roads/Calculation.h"

#include <optional>
#include <vector>

namespace natcomp {

// A plane layout as a pipe calculator computed it, for the analysis beyond
// the screen: its legs as the thrust procedure took them, the pipe and, for
// the square loop, the cold spring k.
struct PlaneLayout {
    enum class Shape { LBend, ZBend, SquareLoop };
    Shape shape = Shape::LBend;
    float l1 = 0;  // L-bend L1, L2; Z-bend L1, L2, L3 (m)
    float l2 = 0;
    float l3 = 0;
    LoopSize loop;        // the square loop, its k the cold spring
    PipeConditions pipe;  // E at the medium temperature, as the screen read it

    // The cold-spring coefficient k: the loop's, 1 for the bends.
    double coldSpring() const;
    // The square loop inside a longer span (2·L1 + B < L in single
    // precision, as the screen compares them): held at two guides, G1 and
    // G2, which the guided runs join to the anchors.
    bool guided() const;
};

PlaneLayout lBendLayout(const LBendResult& result);
PlaneLayout zBendLayout(const ZBendResult& result);
PlaneLayout squareLoopLayout(const LoopSize& size, const PipeConditions& pipe);

// The layout of a pipe calculator's calculation; nothing for the spatial run.
std::optional<PlaneLayout> planeLayout(const Calculation& calculation);

// The line from end to end through its corners, in the procedure's axes.
std::vector<RoutePoint> layoutRoute(const PlaneLayout& layout);

// The thrust of the layout's whole thermal expansion, no cold spring
// (k = 1), formed by the layout's own procedure with the modulus E given
// (10^6 kgf/cm²). With the E of the medium temperature it is the screens'
// thrust of the bends and of a loop without cold spring.
Forces fullRangeThrust(const PlaneLayout& layout, double modulus);

}  // namespace natcomp
