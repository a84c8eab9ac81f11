/*
 * Builds the plane layout of an L-bend, a Z-bend or a square loop from a screen's result. It
 * dispatches on the shape to the route and to the thrust procedure the screen used: ltuili, ztuili
 * or fxtuili. The layout carries the pipe conditions. The cold spring and the guided state come
 * only from the loop, so the bends get k = 1 and are never guided.
 */
#include "core/analysis/PlaneLayout.h"

namespace natcomp {

double PlaneLayout::coldSpring() const { return shape == Shape::SquareLoop ? loop.k : 1.0; }

// Compared in single precision, as the loop's lengths are floats. Example: L = 20, B = 4, L1 = 8
// gives 20, which is not below 20, so the loop fills the span and is not guided.
bool PlaneLayout::guided() const { return shape == Shape::SquareLoop && 2 * loop.l1 + loop.b < loop.l; }

PlaneLayout lBendLayout(const LBendResult& result)
{
    PlaneLayout layout;
    layout.shape = PlaneLayout::Shape::LBend;
    layout.l1 = result.l1;
    layout.l2 = result.l2;
    layout.pipe = result.basis.pipe;
    return layout;
}

PlaneLayout zBendLayout(const ZBendResult& result)
{
    PlaneLayout layout;
    layout.shape = PlaneLayout::Shape::ZBend;
    layout.l1 = result.l1;
    layout.l2 = result.l2;
    layout.l3 = result.l3;
    layout.pipe = result.basis.pipe;
    return layout;
}

PlaneLayout squareLoopLayout(const LoopSize& size, const PipeConditions& pipe)
{
    PlaneLayout layout;
    layout.shape = PlaneLayout::Shape::SquareLoop;
    layout.loop = size;
    layout.pipe = pipe;
    return layout;
}

// Only the three plane calculations map to a layout; any other alternative of the variant gives
// nothing.
std::optional<PlaneLayout> planeLayout(const Calculation& calculation)
{
    if (const auto* c = std::get_if<LBendCalculation>(&calculation))
        return lBendLayout(c->result);
    if (const auto* c = std::get_if<ZBendCalculation>(&calculation))
        return zBendLayout(c->result);
    if (const auto* c = std::get_if<SquareLoopCalculation>(&calculation))
        return squareLoopLayout(c->result.size, c->result.basis.pipe);
    return std::nullopt;
}

std::vector<RoutePoint> layoutRoute(const PlaneLayout& layout)
{
    switch (layout.shape) {
    case PlaneLayout::Shape::LBend:
        return lBendRoute(layout.l1, layout.l2);
    case PlaneLayout::Shape::ZBend:
        return zBendRoute(layout.l1, layout.l2, layout.l3);
    case PlaneLayout::Shape::SquareLoop:
        break;
    }
    // The square loop falls through the switch, so every shape returns a route.
    return squareLoopRoute(layout.loop.l1, layout.loop.h, layout.loop.b, layout.guided());
}

Forces fullRangeThrust(const PlaneLayout& layout, double modulus)
{
    const PipeConditions& pipe = layout.pipe;
    // The temperatures are narrowed to float, as the procedures take them.
    const auto tMedium = static_cast<float>(pipe.tMedium);
    const auto tAmbient = static_cast<float>(pipe.tAmbient);
    const double alpha = pipe.material.alpha;
    switch (layout.shape) {
    case PlaneLayout::Shape::LBend:
        return ltuili(layout.l1, layout.l2, tMedium, tAmbient, modulus, pipe.secondMoment, alpha);
    case PlaneLayout::Shape::ZBend:
        // The span along the parallel legs, as the screen forms it.
        return ztuili(layout.l1, layout.l2, layout.l3, static_cast<float>(static_cast<double>(layout.l3) + layout.l1),
                      tMedium, tAmbient, modulus, pipe.secondMoment, alpha);
    case PlaneLayout::Shape::SquareLoop:
        break;
    }
    const LoopSize& s = layout.loop;
    // The loop's own k is not passed here; the cold spring enters only through anchorReactions.
    return fxtuili(s.l1, s.h, s.b, s.l, tMedium, tAmbient, modulus, pipe.secondMoment, alpha, 1.0);
}

}  // namespace natcomp
