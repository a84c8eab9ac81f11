/*
 * Reads and checks the route's texts, builds its beam model with sharp corners or flexible bends,
 * and solves it once with E = 1 under the free thermal strain. The support loads are then scaled
 * by the hot modulus and turned into kgf, and each node's movement is given in mm. Stress points
 * are taken along the line, and the largest stress is judged against the allowable range. The
 * first failure ends the analysis with its message: a reading message, numbers out of range, or a
 * mechanism named at a node of the route.
 */
#include "core/analysis/frame/RouteAnalysis.h"

#include "core/analysis/frame/FrameModel.h"
#include "core/analysis/frame/FrameSolver.h"
#include "core/analysis/frame/FrameUnits.h"
#include "core/analysis/frame/RouteMessages.h"
#include "core/analysis/frame/RouteReading.h"
#include "core/analysis/frame/RouteStress.h"
#include "core/roads/Failure.h"
#include "core/roads/Messages.h"
#include "core/roads/ShownFigure.h"

#include <algorithm>

namespace natcomp {

namespace {

RouteVector vectorOf(const Eigen::Vector3d& v) { return {v.x(), v.y(), v.z()}; }

bool shownVector(const RouteVector& v) { return showable(v.x) && showable(v.y) && showable(v.z); }

// Every figure of the result within the range the screens show.
bool allShowable(const RouteResult& r)
{
    // The allowable range and the utilisation count only when present, since judge sets them only
    // when both [σ]c and [σ]h are given.
    bool shown = showable(r.strain) && showable(r.section.area) && showable(r.section.inertia) &&
                 showable(r.section.modulus) && showable(r.bends.characteristic) && showable(r.bends.flexibility) &&
                 showable(r.bends.inPlane) && showable(r.bends.outOfPlane) && showable(r.maxStress) &&
                 (!r.allowable || showable(*r.allowable)) && (!r.utilisation || showable(*r.utilisation));
    for (const RouteSupportLoad& load : r.supports)
        shown = shown && shownVector(load.force) && shownVector(load.moment);
    for (const RouteNodeResult& node : r.nodes)
        shown = shown && shownVector(node.movement) && showable(node.stress);
    for (const RouteStressPoint& point : r.points)
        shown = shown && showable(point.inPlane) && showable(point.outOfPlane) && showable(point.torsion) &&
                showable(point.stress);
    return shown;
}

// What the route was formed from.
RouteResult basisOf(const RouteReading& in, bool flexibleBends, bool shear)
{
    RouteResult r;
    r.outsideDiameter = in.outsideDiameter;
    r.wallThickness = in.wallThickness;
    r.tMedium = in.tMedium;
    r.tAmbient = in.tAmbient;
    r.alpha = in.material.alpha;
    // α is read in units of 10^-6 per °C: for example α = 12 with t_m − t_a = 100 gives a strain
    // of 1.2·10^-3.
    r.strain = r.alpha * 1e-6 * (in.tMedium - in.tAmbient);
    r.hotModulus = in.material.modulus;
    r.materialRows = in.material.rows;
    r.coldModulus = in.cold;
    r.section = tubeSection(in.outsideDiameter, in.wallThickness);
    r.parameters = in.parameters;
    r.bends = bendFactors(in.wallThickness, in.parameters.bendRadius, in.outsideDiameter);
    r.flexibleBends = flexibleBends;
    r.shear = shear;
    r.vertical = vectorOf(in.vertical);
    r.factor = rangeReduction(in.parameters.cycles);
    return r;
}

// The stress check of the largest σE.
void judge(RouteResult& r)
{
    // Reads r.points[r.largestStress], so this needs at least one stress point. The strict
    // comparison keeps the first of several equal stresses.
    for (std::size_t i = 1; i < r.points.size(); ++i)
        if (r.points[i].stress > r.points[r.largestStress].stress)
            r.largestStress = i;
    r.maxStress = r.points[r.largestStress].stress;
    const StressParameters& p = r.parameters;
    // Utilisation is a percentage: for example σE = 120 against σA = 150 gives 80.
    if (p.allowCold && p.allowHot) {
        r.allowable = allowableRange(r.factor, *p.allowCold, *p.allowHot);
        r.utilisation = r.maxStress / *r.allowable * 100;
    }
    // A verdict is formed even when there is no allowable range, because stressVerdict takes the
    // optional as it is.
    r.verdict = stressVerdict(r.maxStress, r.allowable);
}

}  // namespace

RouteResult analyseRoute(const RouteInput& input)
{
    const RouteReading in = readRoute(input);
    if (!in.message.empty())
        return failure<RouteResult>(in.message);
    const RouteShape& shape = in.shape;
    RouteResult r = basisOf(in, input.flexibleBends, input.shear);

    // One solve with E = 1: every force is proportional to E.
    const FrameModel model = buildFrame(shape, in.supports, in.vertical,
                                        input.flexibleBends ? Corners::Bends : Corners::Sharp, r.bends.flexibility);
    const FrameSolution solution = solveFrame(model, unitCompliance(r.section, input.shear), r.strain);
    if (solution.outOfRange)
        return failure<RouteResult>(messages::kNumberOutOfRange);
    if (solution.mechanismAt) {
        // mechanismAt is a model node, so it is mapped back to its route node. At a bend, that is
        // the bend's own node, so the message names a node the user typed.
        const std::size_t node = model.nodes[*solution.mechanismAt].routeNode;
        return failure<RouteResult>(routemessages::mechanism(shape.names[node]));
    }

    // The solve used E = 1 in Pa, so every force and moment scales by the hot modulus converted
    // from the table's 10^6 kgf/cm² to Pa.
    const double hot = r.hotModulus * kPascalPerTableModulus;
    for (std::size_t i = 0; i < shape.nodes.size(); ++i) {
        if (!in.supports[i].any())
            continue;
        // Where the line turns, atRouteNode gives the middle of the bend, so the load is reported
        // at that model node's position, not at the corner.
        const std::size_t at = model.atRouteNode[i];
        // solution.support is what the support exerts on the line; its negation is the load the
        // line puts on the support. Dividing by kgf gives kgf for forces and kgf·m for moments.
        const Vector6 onSupport = -solution.support[at] * hot / kNewtonPerKgf;
        r.supports.push_back({shape.names[i], in.supports[i], vectorOf(model.nodes[at].position),
                              vectorOf(onSupport.head<3>()), vectorOf(onSupport.tail<3>())});
    }
    // The stress range uses the installed (cold) modulus, while the support loads above use the
    // hot one.
    r.points = stressPoints(shape, model, solution,
                            {r.bends, r.section.modulus, r.coldModulus.modulus * kPascalPerTableModulus});
    for (std::size_t i = 0; i < shape.nodes.size(); ++i) {
        RouteNodeResult node;
        node.name = shape.names[i];
        node.position = vectorOf(shape.nodes[i]);
        // Only the translations are kept, converted from m to mm.
        node.movement = vectorOf(solution.movement[model.atRouteNode[i]].head<3>() * 1000);
        node.turns = shape.turns[i].turns;
        // The in-plane factor applies only at nodes where the route turns; straight nodes take 1.
        node.sif = node.turns ? r.bends.inPlane : 1.0;
        r.nodes.push_back(node);
    }
    for (const RouteStressPoint& point : r.points)
        r.nodes[point.node].stress = std::max(r.nodes[point.node].stress, point.stress);
    judge(r);
    // Checked last, after judge, so that maxStress, allowable and utilisation are included.
    if (!allShowable(r))
        return failure<RouteResult>(messages::kNumberOutOfRange);
    return r;
}

}  // namespace natcomp
