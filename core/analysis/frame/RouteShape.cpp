/*
 * Builds the centre line of a route from its typed nodes: each leg's unit direction and length,
 * then at each inner node the turn angle, bend normal and tangent T = R·tan(θ/2). Checks run in a
 * fixed order: a leg of no length, two legs folding back, a line that never turns, and a leg too
 * short for its bends. The first fault found stops the work and sets the message, and the shape
 * filled so far comes back beside it.
 */
#include "core/analysis/frame/RouteShape.h"

#include "core/analysis/frame/RouteMessages.h"
#include "core/roads/Messages.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>

namespace natcomp {

namespace {

// A leg may be this much (relative) shorter than its bends' tangents: the
// rounding of two tangents that just meet.
constexpr double kFitTolerance = 1e-9;
// A leg shorter than this part of the longest one has no length: its two
// nodes are one place, typed with rounding.
constexpr double kNoLength = 1e-9;

// atan2 of |in×out| and in·out gives the angle between unit directions over all of 0…π, and stays
// accurate near both ends of that range. For example, in = x and out = y give θ = π/2 and T =
// R·tan(π/4) = R.
RouteTurn turnBetween(const Eigen::Vector3d& in, const Eigen::Vector3d& out, double radius)
{
    RouteTurn turn;
    const Eigen::Vector3d cross = in.cross(out);
    const double angle = std::atan2(cross.norm(), in.dot(out));
    // Below kStraightOn the default RouteTurn comes back, with turns false and a zero tangent, so
    // a node where the line runs straight on asks nothing of its legs.
    if (angle < kStraightOn)
        return turn;
    turn.turns = true;
    turn.angle = angle;
    turn.tangent = radius * std::tan(angle / 2);
    // The bend turns about in×out, so the normal follows the right-hand rule from the incoming leg
    // to the outgoing one.
    turn.normal = cross.normalized();
    return turn;
}

}  // namespace

ShapeReading shapeRoute(std::vector<Eigen::Vector3d> nodes, std::vector<std::string> names, double bendRadius)
{
    ShapeReading reading;
    RouteShape& s = reading.shape;
    s.nodes = std::move(nodes);
    s.names = std::move(names);
    s.bendRadius = bendRadius;
    // There is one leg fewer than there are nodes; at least two nodes are required, so there is at
    // least one leg.
    const std::size_t legs = s.nodes.size() - 1;
    double longest = 0;
    // The longest leg scales the zero-length test, so the test does not depend on the route's
    // size: with a longest leg of 100 m, a leg counts as zero below 10^-7 m.
    for (std::size_t i = 0; i < legs; ++i)
        longest = std::max(longest, (s.nodes[i + 1] - s.nodes[i]).norm());
    for (std::size_t i = 0; i < legs; ++i) {
        const Eigen::Vector3d chord = s.nodes[i + 1] - s.nodes[i];
        const double length = chord.norm();
        // When every leg is zero, longest is 0 and the first leg already fails, since 0 > 0 is
        // false.
        if (!(length > kNoLength * longest)) {
            reading.message = routemessages::zeroLengthLeg(s.names[i], s.names[i + 1]);
            return reading;
        }
        s.directions.push_back(chord / length);
        s.lengths.push_back(length);
    }

    // The ends keep the default turn, so in the fit check below an end leg needs only the tangent
    // of its inner node.
    s.turns.assign(s.nodes.size(), RouteTurn{});
    bool turnsAnywhere = false;
    for (std::size_t i = 1; i < legs; ++i) {
        const Eigen::Vector3d& in = s.directions[i - 1];
        const Eigen::Vector3d& out = s.directions[i];
        // Opposite directions have no bend plane and an angle of π, where tan(θ/2) is unbounded,
        // so this is reported as a fault rather than a turn.
        if (in.cross(out).norm() < kStraightOn && in.dot(out) < 0) {
            reading.message = routemessages::foldsBack(s.names[i]);
            return reading;
        }
        s.turns[i] = turnBetween(in, out, bendRadius);
        turnsAnywhere = turnsAnywhere || s.turns[i].turns;
    }
    // Reached when every inner node runs straight on, or when there are only two nodes and the
    // loop sets nothing.
    if (!turnsAnywhere) {
        reading.message = messages::kStraightLine;
        return reading;
    }

    // Each leg must hold the bends at both its ends. With R = 1 m and 90° turns at both ends it
    // needs 1 + 1 = 2 m, so a 1.9 m leg fails and a 2 m leg passes.
    for (std::size_t i = 0; i < legs; ++i) {
        const double needed = s.turns[i].tangent + s.turns[i + 1].tangent;
        if (s.lengths[i] < needed * (1 - kFitTolerance)) {
            reading.message = routemessages::legTooShort(s.names[i], s.names[i + 1], s.lengths[i], needed);
            return reading;
        }
    }
    return reading;
}

}  // namespace natcomp
