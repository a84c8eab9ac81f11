/*
 * Turns a thrust at the elastic centre into the loads at the two anchors. It combines an operating
 * set with an installation set when there is a cold spring.
 */
#include "core/analysis/Reactions.h"

namespace natcomp {

std::vector<AnchorReaction> anchorLoads(const PlaneLayout& layout, const Forces& thrust, AnchorReaction::State state,
                                        double factor)
{
    const Forces f{thrust.fx * factor, thrust.fy * factor, thrust.centre};
    // A guided loop's anchors get zero moment.
    if (layout.guided())
        return {{"A", state, -f.fx, -f.fy, 0}, {"B", state, f.fx, f.fy, 0}};
    const std::vector<RoutePoint> route = layoutRoute(layout);
    const RoutePoint& a = route.front();
    const RoutePoint& b = route.back();
    return {{"A", state, -f.fx, -f.fy, -momentAt(f, a.x, a.y)}, {"B", state, f.fx, f.fy, momentAt(f, b.x, b.y)}};
}

std::vector<AnchorReaction> anchorReactions(const PlaneLayout& layout, const Forces& atMedium, const Forces& atAmbient)
{
    // Example: k = 0.4 gives C = 0.6. The operating loads are scaled by 1 − 2/3·0.6 = 0.6 and the
    // installation loads by −0.6.
    const double coldSpring = 1 - layout.coldSpring();
    std::vector<AnchorReaction> reactions =
        anchorLoads(layout, atMedium, AnchorReaction::State::Operating, 1 - kEffectiveColdSpring * coldSpring);
    if (coldSpring > 0)
        for (const AnchorReaction& r : anchorLoads(layout, atAmbient, AnchorReaction::State::Installation, -coldSpring))
            reactions.push_back(r);
    return reactions;
}

}  // namespace natcomp
