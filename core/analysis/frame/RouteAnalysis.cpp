#include "core/analysis/frame/RouteAnalysis.h"

#include "core/analysis/SpatialRun.h"
#include "core/analysis/frame/FrameModel.h"
#include "core/analysis/frame/FrameSolver.h"
#include "core/analysis/frame/RouteMessages.h"
#include "core/analysis/frame/RouteStress.h"
#include "core/analysis/frame/RouteShape.h"
#include "core/analysis/frame/Supports.h"
#include "core/roads/CoordinateText.h"
#include "core/roads/Failure.h"
#include "core/roads/RoadOpening.h"
#include "core/roads/ShownFigure.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace natcomp {

namespace {

constexpr double kGravity = 9.80665;        // N per kgf
constexpr double kPascalPerUnit = 9.80665e10;  // Pa per 10^6 kgf/cm²

RouteVector vectorOf(const Eigen::Vector3d& v) { return {v.x(), v.y(), v.z()}; }

bool shownVector(const RouteVector& v) { return showable(v.x) && showable(v.y) && showable(v.z); }

// The legs as typed: every complete three fields, or those of the node count.
std::optional<std::vector<SpatialLeg>> legsOf(const RouteInput& in)
{
    if (isBlankText(in.nodeCount))
        return readAllLegs(in.coordinates);
    return readLegs(in.coordinates, *parseNumber(in.nodeCount));
}

// Every figure of the result within the range the screens show.
bool allShowable(const RouteResult& r)
{
    bool shown = showable(r.strain) && showable(r.section.area) && showable(r.section.inertia) &&
                 showable(r.section.modulus) && showable(r.bends.characteristic) &&
                 showable(r.bends.flexibility) && showable(r.bends.inPlane) && showable(r.bends.outOfPlane) &&
                 showable(r.maxStress) && (!r.allowable || showable(*r.allowable)) &&
                 (!r.utilisation || showable(*r.utilisation));
    for (const RouteSupportLoad& load : r.supports)
        shown = shown && shownVector(load.force) && shownVector(load.moment);
    for (const RouteNodeResult& node : r.nodes)
        shown = shown && shownVector(node.movement) && showable(node.stress);
    for (const RouteStressPoint& point : r.points)
        shown = shown && showable(point.inPlane) && showable(point.outOfPlane) && showable(point.torsion) &&
                showable(point.stress);
    return shown;
}

}  // namespace

RouteResult analyseRoute(const RouteInput& in)
{
    const bool counted = !isBlankText(in.nodeCount);
    const auto opening = openRoad<5>(
        {in.diameter, in.wall, in.medium, in.ambient, counted ? in.nodeCount : std::string("0")}, in.medium,
        in.material);
    if (!opening.message.empty())
        return failure<RouteResult>(opening.message);
    const auto [d, s, tMedium, tAmbient, count] = opening.numbers;
    if (!pipeSizeValid(d, s))
        return failure<RouteResult>(messages::kPipeSizeWrong);
    const std::optional<InstalledModulus> cold = installedModulus(tAmbient, in.material);
    if (!cold)
        return failure<RouteResult>(messages::kNoTemperatureData);
    if (counted && count < 0)
        return failure<RouteResult>(messages::kNodeCountWrong);
    const auto legs = legsOf(in);
    if (!legs || legs->empty())
        return failure<RouteResult>(messages::kNodeCoordinatesWrong);
    const StressReading reading = readStressInput(in.stress, d);
    if (!reading.message.empty())
        return failure<RouteResult>(reading.message);
    const std::optional<Eigen::Vector3d> vertical = readVertical(in.vertical);
    if (!vertical)
        return failure<RouteResult>(routemessages::kVerticalWrong);

    std::vector<Eigen::Vector3d> places;
    std::vector<std::string> names;
    for (const SpatialNode& node : spatialNodes(*legs)) {
        places.emplace_back(node.x, node.y, node.z);
        names.push_back(node.name);
        if (!places.back().allFinite())
            return failure<RouteResult>(messages::kNumberOutOfRange);
    }
    const StressParameters& p = reading.parameters;
    const ShapeReading shaped = shapeRoute(std::move(places), std::move(names), p.bendRadius / 1000);
    if (!shaped.message.empty())
        return failure<RouteResult>(shaped.message);
    const RouteShape& shape = shaped.shape;
    const SupportReading supports = readSupports(in.supports, shape);
    if (!supports.message.empty())
        return failure<RouteResult>(supports.message);
    if (const auto run = heldStraightRun(shape, supports.nodes, *vertical))
        return failure<RouteResult>(*run);

    RouteResult r;
    r.outsideDiameter = d;
    r.wallThickness = s;
    r.tMedium = tMedium;
    r.tAmbient = tAmbient;
    r.alpha = opening.material.alpha;
    r.strain = r.alpha * 1e-6 * (tMedium - tAmbient);
    r.hotModulus = opening.material.modulus;
    r.coldModulus = *cold;
    r.section = tubeSection(d, s);
    r.parameters = p;
    r.bends = bendFactors(s, p.bendRadius, d);
    r.flexibleBends = in.flexibleBends;
    r.shear = in.shear;
    r.vertical = vectorOf(*vertical);

    const FrameModel model = buildFrame(shape, supports.nodes, *vertical,
                                        in.flexibleBends ? Corners::Bends : Corners::Sharp, r.bends.flexibility);
    const FrameSolution solution = solveFrame(model, unitCompliance(r.section, in.shear), r.strain);
    if (solution.outOfRange)
        return failure<RouteResult>(messages::kNumberOutOfRange);
    if (solution.mechanismAt)
        return failure<RouteResult>(routemessages::mechanism(shape.names[model.nodes[*solution.mechanismAt].routeNode]));

    const double hot = r.hotModulus * kPascalPerUnit;
    for (std::size_t i = 0; i < shape.nodes.size(); ++i) {
        if (!supports.nodes[i].any())
            continue;
        const Vector6 onSupport = -solution.support[model.atRouteNode[i]] * hot / kGravity;
        r.supports.push_back({shape.names[i], supports.nodes[i], vectorOf(onSupport.head<3>()), vectorOf(onSupport.tail<3>())});
    }

    r.points = stressPoints(shape, model, solution, {r.bends, r.section.modulus, r.coldModulus.modulus * kPascalPerUnit});
    for (std::size_t i = 0; i < shape.nodes.size(); ++i) {
        RouteNodeResult node;
        node.name = shape.names[i];
        node.position = vectorOf(shape.nodes[i]);
        node.movement = vectorOf(solution.movement[model.atRouteNode[i]].head<3>() * 1000);
        node.turns = shape.turns[i].turns;
        node.sif = node.turns ? r.bends.inPlane : 1.0;
        r.nodes.push_back(node);
    }
    for (const RouteStressPoint& point : r.points)
        r.nodes[point.node].stress = std::max(r.nodes[point.node].stress, point.stress);
    for (std::size_t i = 1; i < r.points.size(); ++i)
        if (r.points[i].stress > r.points[r.largestStress].stress)
            r.largestStress = i;
    r.maxStress = r.points[r.largestStress].stress;
    r.factor = rangeReduction(p.cycles);
    if (p.allowCold && p.allowHot) {
        r.allowable = allowableRange(r.factor, *p.allowCold, *p.allowHot);
        r.utilisation = r.maxStress / *r.allowable * 100;
    }
    r.verdict = stressVerdict(r.maxStress, r.allowable);
    if (!allShowable(r))
        return failure<RouteResult>(messages::kNumberOutOfRange);
    return r;
}

}  // namespace natcomp
