/*
 * Forms the stress range and the anchor reactions of a plane layout. analysePlane builds the
 * thrust of the full expansion with E at the ambient temperature, the moment at each route point
 * and the reactions. It then reads the stress inputs, tests the legs against the bend radius with
 * legsTooShortFor, and applies the bend factor at corners to find the largest stress and its share
 * of σA. Each stage returns early with a message, leaving the later fields at their defaults.
 */
#include "core/analysis/PlaneAnalysis.h"

#include "core/analysis/Units.h"
#include "core/roads/Messages.h"
#include "core/roads/ShownFigure.h"

#include <cmath>

namespace natcomp {

namespace {

// Compares absolute values, so a ties keeps the earlier point. An empty list gives 0, which is
// valid only when there are points.
std::size_t indexOfLargest(const std::vector<PointAnalysis>& points, double PointAnalysis::*figure)
{
    std::size_t largest = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (std::fabs(points[i].*figure) > std::fabs(points[largest].*figure))
            largest = i;
    return largest;
}

bool reactionsShowable(const std::vector<AnchorReaction>& reactions)
{
    for (const AnchorReaction& r : reactions)
        if (!showable(r.fx) || !showable(r.fy) || !showable(r.m))
            return false;
    return true;
}

}  // namespace

bool legsTooShortFor(const std::vector<RoutePoint>& route, double bendRadius)
{
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const RoutePoint& from = route[i];
        const RoutePoint& to = route[i + 1];
        // A leg needs R for each end that is a bend: 0, R or 2·R.
        const double bends = (from.corner ? 1 : 0) + (to.corner ? 1 : 0);
        // In millimetres as the lengths were held, in single precision: a
        // leg typed as long as the bends need is long enough.
        const auto leg = static_cast<float>(std::hypot(to.x - from.x, to.y - from.y) * 1000);
        // Example: a 0.3 m leg between two corners with R = 200 mm gives 300 < 400, so it is too
        // short. A leg between two plain ends always passes.
        if (leg < static_cast<float>(bends * bendRadius))
            return true;
    }
    return false;
}

PlaneAnalysis analysePlane(const PlaneLayout& layout, const StressInput& stress)
{
    PlaneAnalysis analysis;
    const PipeConditions& pipe = layout.pipe;
    analysis.coldSpring = layout.coldSpring();
    // The negated test also rejects a NaN k.
    if (!(analysis.coldSpring >= 0 && analysis.coldSpring <= 1)) {
        analysis.message = messages::kColdSpringOutOfBounds;
        return analysis;
    }
    const std::optional<InstalledModulus> installed = installedModulus(pipe.tAmbient, pipe.material.name);
    if (!installed) {
        analysis.message = messages::kNoTemperatureData;
        return analysis;
    }
    analysis.installed = *installed;
    // The moments use E at t_a. The operating reactions below take the pipe's own modulus as the
    // medium-temperature thrust and this one as the ambient thrust, by anchorReactions' argument
    // order.
    analysis.rangeForces = fullRangeThrust(layout, installed->modulus);
    const Forces& forces = analysis.rangeForces;
    analysis.xc = forces.centre.xc;
    analysis.yc = forces.centre.yc;
    const std::vector<RoutePoint> route = layoutRoute(layout);
    for (const RoutePoint& point : route)
        analysis.points.push_back({point, momentAt(forces, point.x, point.y), 1, 0});
    analysis.largestMoment = indexOfLargest(analysis.points, &PointAnalysis::moment);
    analysis.reactions = anchorReactions(layout, fullRangeThrust(layout, pipe.material.modulus), forces);
    analysis.sectionModulus = sectionModulus(pipe.secondMoment, pipe.outsideDiameter);
    for (const PointAnalysis& p : analysis.points) {
        if (!showable(p.moment)) {
            analysis.message = messages::kNumberOutOfRange;
            return analysis;
        }
    }
    if (!reactionsShowable(analysis.reactions)) {
        analysis.message = messages::kNumberOutOfRange;
        return analysis;
    }

    // The stress inputs are read only after the moments and reactions, so a bad stress field still
    // leaves those meaningful.
    const StressReading reading = readStressInput(stress, pipe.outsideDiameter);
    analysis.parameters = reading.parameters;
    if (!reading.message.empty()) {
        analysis.message = reading.message;
        return analysis;
    }
    const StressParameters& p = reading.parameters;
    analysis.characteristic = bendCharacteristic(pipe.wallThickness, p.bendRadius, pipe.outsideDiameter);
    analysis.bendSif = bendIntensification(analysis.characteristic);
    analysis.factor = rangeReduction(p.cycles);
    // σA exists only when both allowables are typed; without it there is no utilisation, and the
    // verdict gets no limit.
    std::optional<double> allowable;
    if (p.allowCold && p.allowHot)
        allowable = allowableRange(analysis.factor, *p.allowCold, *p.allowHot);
    const bool figuresShown = showable(analysis.sectionModulus) && showable(analysis.characteristic) &&
                              showable(analysis.bendSif) && (!allowable || showable(*allowable));
    if (!figuresShown) {
        analysis.message = messages::kNumberOutOfRange;
        return analysis;
    }
    // This case keeps σA and the verdict but leaves maxStress at 0 and no point stressed.
    if (legsTooShortFor(route, p.bendRadius)) {
        analysis.legsTooShort = true;
        analysis.allowable = allowable;
        analysis.verdict = {kStressLegsTooShort, kBlue};
        return analysis;
    }

    // Works on a copy, so analysis.points is replaced only once maxStress and utilisation can be
    // shown.
    std::vector<PointAnalysis> points = analysis.points;
    for (PointAnalysis& point : points) {
        point.sif = point.point.corner ? analysis.bendSif : 1.0;
        // The factor 100 turns kgf·m into kgf·cm, so with W in cm³ the stress is in kgf/cm². For
        // example, M = 50 kgf·m, W = 100 cm³ and i = 1 give 50 kgf/cm².
        point.stress = point.sif * std::fabs(point.moment) * 100 / analysis.sectionModulus;
    }
    const std::size_t largest = indexOfLargest(points, &PointAnalysis::stress);
    // Converted to MPa; an empty route gives 0.
    const double maxStress = points.empty() ? 0 : points[largest].stress * kMpaPerKgfCm2;
    std::optional<double> utilisation;
    if (allowable)
        utilisation = maxStress / *allowable * 100;
    if (!showable(maxStress) || (utilisation && !showable(*utilisation))) {
        analysis.message = messages::kNumberOutOfRange;
        return analysis;
    }
    analysis.points = points;
    analysis.largestStress = largest;
    analysis.maxStress = maxStress;
    analysis.allowable = allowable;
    analysis.utilisation = utilisation;
    analysis.verdict = stressVerdict(analysis.maxStress, analysis.allowable);
    return analysis;
}

}  // namespace natcomp
