/*
 * Reads a route's texts into numbers, returning at the first failure with only its message set.
 * The numeric fields and the material go through openRoad first. Then come the installed modulus,
 * the pipe size, the node count and legs, the stress fields and the vertical axis. The node
 * positions are then shaped into legs and bends with the bend radius, the supports are read
 * against that shape, and a straight run held at both ends along its axis is rejected last.
 */
#include "core/analysis/frame/RouteReading.h"

#include "core/analysis/SpatialRun.h"
#include "core/analysis/frame/RouteMessages.h"
#include "core/analysis/frame/Supports.h"
#include "core/roads/CoordinateText.h"
#include "core/roads/Failure.h"
#include "core/roads/RoadOpening.h"
#include "core/roads/SecondMoment.h"

#include <optional>
#include <utility>

namespace natcomp {

namespace {

// The legs as typed: every complete three fields, or those of the node count.
std::optional<std::vector<SpatialLeg>> legsOf(const RouteInput& in)
{
    if (isBlankText(in.nodeCount))
        return readAllLegs(in.coordinates);
    // The count is dereferenced unchecked; this relies on openRoad having accepted it as a number,
    // so legsOf must run only after that check.
    return readLegs(in.coordinates, *parseNumber(in.nodeCount));
}

}  // namespace

RouteReading readRoute(const RouteInput& in)
{
    const bool counted = !isBlankText(in.nodeCount);
    const auto opening =
        openRoad<5>({in.diameter, in.wall, in.medium, in.ambient, counted ? in.nodeCount : std::string("0")}, in.medium,
                    in.material);
    if (!opening.message.empty())
        return failure<RouteReading>(opening.message);
    RouteReading r;
    const auto [d, s, tMedium, tAmbient, count] = opening.numbers;
    r.outsideDiameter = d;
    r.wallThickness = s;
    r.tMedium = tMedium;
    r.tAmbient = tAmbient;
    r.material = opening.material;
    const std::optional<InstalledModulus> cold = installedModulus(r.tAmbient, in.material);
    if (!cold)
        return failure<RouteReading>(messages::kNoTemperatureData);
    r.cold = *cold;
    if (!pipeSizeValid(r.outsideDiameter, r.wallThickness))
        return failure<RouteReading>(messages::kPipeSizeWrong);
    // A negative count is rejected only when one was typed.
    if (counted && count < 0)
        return failure<RouteReading>(messages::kNodeCountWrong);
    const auto legs = legsOf(in);
    // A text that gives no complete leg fails the same way as unreadable coordinates.
    if (!legs || legs->empty())
        return failure<RouteReading>(messages::kNodeCoordinatesWrong);
    const StressReading stress = readStressInput(in.stress, r.outsideDiameter);
    if (!stress.message.empty())
        return failure<RouteReading>(stress.message);
    r.parameters = stress.parameters;
    const std::optional<Eigen::Vector3d> vertical = readVertical(in.vertical);
    if (!vertical)
        return failure<RouteReading>(routemessages::kVerticalWrong);
    r.vertical = *vertical;

    std::vector<Eigen::Vector3d> places;
    std::vector<std::string> names;
    for (const SpatialNode& node : spatialNodes(*legs)) {
        places.emplace_back(node.x, node.y, node.z);
        names.push_back(node.name);
        // A position beyond the range of doubles is reported as out of range before any shaping.
        if (!places.back().allFinite())
            return failure<RouteReading>(messages::kNumberOutOfRange);
    }
    // The bend radius is read in mm and converted here to m, the units of the coordinates.
    ShapeReading shaped = shapeRoute(std::move(places), std::move(names), r.parameters.bendRadius / 1000);
    if (!shaped.message.empty())
        return failure<RouteReading>(shaped.message);
    r.shape = std::move(shaped.shape);
    // The supports are read against the shaped route, because their names must match its nodes and
    // its ends.
    SupportReading supports = readSupports(in.supports, r.shape);
    if (!supports.message.empty())
        return failure<RouteReading>(supports.message);
    r.supports = std::move(supports.nodes);
    // Needs the vertical axis because a rest holds only the vertical movement.
    if (const auto run = heldStraightRun(r.shape, r.supports, r.vertical))
        return failure<RouteReading>(*run);
    return r;
}

}  // namespace natcomp
