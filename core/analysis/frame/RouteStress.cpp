#include "core/analysis/frame/RouteStress.h"

#include "core/analysis/frame/FrameUnits.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace natcomp {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Points looked at inside each half of a bend for its largest stress; the
// best of them is then refined by golden sections to within 2·10^-4 of the
// half's angle.
constexpr int kBendSamples = 8;
constexpr int kRefinements = 14;
// How much larger (relative) the stress inside a bend must be to be shown
// beside that of its three points.
constexpr double kPeakMargin = 1e-9;
constexpr double kLevel = 1e-12;

// The normal of a bend's plane, pointing up along z, else along y, else along x.
Eigen::Vector3d upwards(const Eigen::Vector3d& n)
{
    const bool flip = std::fabs(n.z()) > kLevel ? n.z() < 0 : std::fabs(n.y()) > kLevel ? n.y() < 0 : n.x() < 0;
    return flip ? Eigen::Vector3d(-n) : n;
}

// The normal of the plane the moments of each node are resolved about: its
// own bend's, else that of the nearest node where the line turns (the later
// one of two as near).
std::vector<Eigen::Vector3d> planeNormals(const RouteShape& shape)
{
    const std::size_t n = shape.nodes.size();
    std::vector<Eigen::Vector3d> normals(n, Eigen::Vector3d::UnitZ());
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t distance = 0; distance < n; ++distance) {
            if (i + distance < n && shape.turns[i + distance].turns) {
                normals[i] = upwards(shape.turns[i + distance].normal);
                break;
            }
            if (distance <= i && shape.turns[i - distance].turns) {
                normals[i] = upwards(shape.turns[i - distance].normal);
                break;
            }
        }
    }
    return normals;
}

// One side of a point: an element and the fraction of its length.
struct Side {
    std::size_t element = 0;
    double u = 0;
};

class PointMaker {
public:
    PointMaker(const RouteShape& shape, const FrameModel& model, const FrameSolution& solution,
               const StressBasis& basis)
        : shape_(shape), model_(model), solution_(solution), basis_(basis), normals_(planeNormals(shape))
    {
    }

    // The point of the larger stress of its sides.
    RouteStressPoint make(std::size_t node, StressPlace place, std::initializer_list<Side> sides, bool bend) const
    {
        RouteStressPoint best;
        bool first = true;
        for (const Side& side : sides) {
            RouteStressPoint p = atSide(node, place, side, bend);
            if (first || p.stress > best.stress)
                best = p;
            first = false;
        }
        return best;
    }

    RouteStressPoint atSide(std::size_t node, StressPlace place, const Side& side, bool bend) const
    {
        const ElementPath& path = model_.elements[side.element].path;
        const Eigen::Vector3d where = side.u == 0 ? path.start : side.u == 1 ? path.end : path.at(side.u);
        const Eigen::Vector3d t = path.tangentAt(side.u);
        Eigen::Vector3d n = normals_[node] - normals_[node].dot(t) * t;
        n.normalize();
        const Eigen::Vector3d moment = resultantAt(model_, solution_, side.element, where).tail<3>() * basis_.modulus;
        RouteStressPoint p;
        p.name = shape_.names[node];
        p.node = node;
        p.place = place;
        p.position = {where.x(), where.y(), where.z()};
        p.inPlane = moment.dot(n) / kNewtonPerKgf;
        p.outOfPlane = moment.dot(t.cross(n)) / kNewtonPerKgf;
        p.torsion = moment.dot(t) / kNewtonPerKgf;
        p.inPlaneSif = bend ? basis_.bends.inPlane : 1.0;
        p.outOfPlaneSif = bend ? basis_.bends.outOfPlane : 1.0;
        // σE = √(Sb² + 4·St²), Sb = √((ii·Mi)² + (io·Mo)²) / W, St = Mt / (2·W).
        const double w = basis_.sectionModulus;
        const double mi = p.inPlaneSif * moment.dot(n);
        const double mo = p.outOfPlaneSif * moment.dot(t.cross(n));
        const double mt = moment.dot(t);
        const double sb = std::sqrt(mi * mi + mo * mo) / w;
        const double st = mt / (2 * w);
        p.stress = std::sqrt(sb * sb + 4 * st * st) / 1e6;
        return p;
    }

private:
    const RouteShape& shape_;
    const FrameModel& model_;
    const FrameSolution& solution_;
    const StressBasis& basis_;
    std::vector<Eigen::Vector3d> normals_;
};

// The point inside a bend of the largest stress, when it is larger than
// that of the bend's three points.
std::optional<RouteStressPoint> peakOf(const PointMaker& maker, std::size_t node, std::size_t first, double halfAngle,
                                       double shown)
{
    const auto at = [&](double position) {
        const int half = position < 1 ? 0 : 1;
        RouteStressPoint p = maker.atSide(node, StressPlace::BendPeak, {first + half, position - half}, true);
        p.angle = position * halfAngle * 180 / kPi;
        return p;
    };
    // Positions 0 … 2 along the bend, a half each.
    double best = 0;
    double bestStress = -1;
    for (int k = 1; k < 2 * kBendSamples; ++k) {
        const double position = static_cast<double>(k) / kBendSamples;
        const double stress = at(position).stress;
        if (stress > bestStress) {
            best = position;
            bestStress = stress;
        }
    }
    const double golden = (std::sqrt(5.0) - 1) / 2;
    double a = best - 1.0 / kBendSamples;
    double b = best + 1.0 / kBendSamples;
    double c = b - golden * (b - a);
    double d = a + golden * (b - a);
    double stressC = at(c).stress;
    double stressD = at(d).stress;
    for (int i = 0; i < kRefinements; ++i) {
        if (stressC > stressD) {
            b = d;
            d = c;
            stressD = stressC;
            c = b - golden * (b - a);
            stressC = at(c).stress;
        } else {
            a = c;
            c = d;
            stressC = stressD;
            d = a + golden * (b - a);
            stressD = at(d).stress;
        }
    }
    RouteStressPoint peak = at((a + b) / 2);
    if (peak.stress < bestStress)
        peak = at(best);
    if (!(peak.stress > shown * (1 + kPeakMargin)))
        return std::nullopt;
    return peak;
}

}  // namespace

std::vector<RouteStressPoint> stressPoints(const RouteShape& shape, const FrameModel& model,
                                           const FrameSolution& solution, const StressBasis& basis)
{
    const std::size_t count = model.nodes.size();
    std::vector<std::optional<std::size_t>> into(count);
    std::vector<std::optional<std::size_t>> outOf(count);
    std::vector<std::optional<std::size_t>> firstArc(shape.nodes.size());
    for (std::size_t j = 0; j < model.elements.size(); ++j) {
        const FrameElement& e = model.elements[j];
        into[e.to] = j;
        outOf[e.from] = j;
        if (e.path.arc && !firstArc[e.routeNode])
            firstArc[e.routeNode] = j;
    }

    const PointMaker maker(shape, model, solution, basis);
    std::vector<RouteStressPoint> points;
    const std::size_t last = shape.nodes.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const std::size_t m = model.atRouteNode[i];
        if (i == 0) {
            points.push_back(maker.make(i, StressPlace::Anchor, {{*outOf[m], 0}}, false));
        } else if (i == last) {
            points.push_back(maker.make(i, StressPlace::Anchor, {{*into[m], 1}}, false));
        } else if (!shape.turns[i].turns) {
            points.push_back(maker.make(i, StressPlace::Straight, {{*into[m], 1}, {*outOf[m], 0}}, false));
        } else if (!firstArc[i]) {
            points.push_back(maker.make(i, StressPlace::Corner, {{*into[m], 1}, {*outOf[m], 0}}, true));
        } else {
            const std::size_t a = *firstArc[i];
            const RouteStressPoint nearEnd = maker.make(i, StressPlace::BendNear, {{a, 0}}, true);
            RouteStressPoint middle = maker.make(i, StressPlace::BendMiddle, {{a, 1}, {a + 1, 0}}, true);
            RouteStressPoint farEnd = maker.make(i, StressPlace::BendFar, {{a + 1, 1}}, true);
            const double half = shape.turns[i].angle / 2;
            middle.angle = half * 180 / kPi;
            farEnd.angle = 2 * middle.angle;
            const double shown = std::max({nearEnd.stress, middle.stress, farEnd.stress});
            const std::optional<RouteStressPoint> peak = peakOf(maker, i, a, half, shown);
            points.push_back(nearEnd);
            if (peak && peak->angle < middle.angle)
                points.push_back(*peak);
            points.push_back(middle);
            if (peak && peak->angle >= middle.angle)
                points.push_back(*peak);
            points.push_back(farEnd);
        }
    }
    return points;
}

}  // namespace natcomp
