#include "core/analysis/PlaneAnalysis.h"

#include "core/analysis/Units.h"
#include "core/roads/Messages.h"
#include "core/roads/ShownFigure.h"

#include <cmath>

namespace natcomp {

namespace {

std::size_t indexOfLargest(const std::vector<PointAnalysis>& points, double PointAnalysis::*figure)
{
    std::size_t largest = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (std::fabs(points[i].*figure) > std::fabs(points[largest].*figure))
            largest = i;
    return largest;
}

}  // namespace

PlaneAnalysis analysePlane(const std::vector<RoutePoint>& route, const Forces& forces, const PipeConditions& pipe,
                           const StressInput& stress)
{
    PlaneAnalysis analysis;
    analysis.xc = forces.centre.xc;
    analysis.yc = forces.centre.yc;
    for (const RoutePoint& point : route)
        analysis.points.push_back({point, momentAt(forces, point.x, point.y), 1, 0});
    analysis.largestMoment = indexOfLargest(analysis.points, &PointAnalysis::moment);
    analysis.sectionModulus = sectionModulus(pipe.section, pipe.outsideDiameter);
    for (const PointAnalysis& p : analysis.points) {
        if (!showable(p.moment)) {
            analysis.message = messages::kNumberOutOfRange;
            return analysis;
        }
    }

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
    std::vector<PointAnalysis> points = analysis.points;
    for (PointAnalysis& point : points) {
        point.sif = point.point.corner ? analysis.bendSif : 1.0;
        point.stress = point.sif * std::fabs(point.moment) * 100 / analysis.sectionModulus;
    }
    const std::size_t largest = indexOfLargest(points, &PointAnalysis::stress);
    const double maxStress = points.empty() ? 0 : points[largest].stress * kMpaPerKgfCm2;
    std::optional<double> allowable;
    std::optional<double> utilisation;
    if (p.allowCold && p.allowHot) {
        allowable = allowableRange(analysis.factor, *p.allowCold, *p.allowHot);
        utilisation = maxStress / *allowable * 100;
    }
    const bool shown = showable(analysis.sectionModulus) && showable(analysis.characteristic) &&
                       showable(analysis.bendSif) && showable(maxStress) && (!allowable || showable(*allowable)) &&
                       (!utilisation || showable(*utilisation));
    if (!shown) {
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
