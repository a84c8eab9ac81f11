// A plane L with one 90° bend of radius R, against the classical elastic
// centre of the line with the flexibility factor applied by hand: the bend's
// arc counts k times its length in every integral of the line. Both rest on
// bending alone, so they agree far closer than the 1 % asked of them.

#include "RouteTesting.h"

#include "core/analysis/frame/BendFactors.h"
#include "core/analysis/frame/RouteStress.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace natcomp;
using namespace natcomp::routetesting;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct BendCase {
    double l1;        // m, the first leg, down to the corner
    double l2;        // m, the second, away from it
    double diameter;  // mm
    double wall;      // mm
    double radius;    // mm
};

void PrintTo(const BendCase& c, std::ostream* os)
{
    *os << c.l1 << "/" << c.l2 << " m, " << c.diameter << "×" << c.wall << ", R " << c.radius;
}

// The elastic centre's thrust on the second anchor (per unit E·I and unit
// strain) and the moment at the first, of the line A = (0, L1) → corner
// (0, 0) → B = (L2, 0) with the corner rounded by a quarter circle of
// radius r centred at (r, r) and weighted k.
struct Classical {
    double fx = 0;
    double fy = 0;
    double momentA = 0;
};

Classical classical(double l1, double l2, double r, double k)
{
    const double arc = k * r * kPi / 2;
    const double ls = (l1 - r) + (l2 - r) + arc;
    const double sx = (l2 * l2 - r * r) / 2 + k * r * r * (kPi / 2 - 1);
    const double sy = (l1 * l1 - r * r) / 2 + k * r * r * (kPi / 2 - 1);
    const double sxx = (std::pow(l2, 3) - std::pow(r, 3)) / 3 + k * std::pow(r, 3) * (3 * kPi / 4 - 2);
    const double syy = (std::pow(l1, 3) - std::pow(r, 3)) / 3 + k * std::pow(r, 3) * (3 * kPi / 4 - 2);
    const double sxy = k * std::pow(r, 3) * (kPi / 2 - 1.5);
    const double xc = sx / ls;
    const double yc = sy / ls;
    const double ix = syy - ls * yc * yc;
    const double iy = sxx - ls * xc * xc;
    const double ixy = sxy - ls * xc * yc;
    const double dx = l2;
    const double dy = -l1;
    const double det = ix * iy - ixy * ixy;
    Classical c;
    c.fx = (iy * dx + ixy * dy) / det;
    c.fy = (ix * dy + ixy * dx) / det;
    c.momentA = c.fx * (l1 - yc) - c.fy * (0 - xc);
    return c;
}

class RouteBendTest : public ::testing::TestWithParam<BendCase> {};

}  // namespace

TEST_P(RouteBendTest, OneBendMatchesTheElasticCentreWithItsFlexibility)
{
    const BendCase& c = GetParam();
    const BendFactors bend = bendFactors(c.wall, c.radius, c.diameter);
    RouteSetup setup;
    setup.legs = {{0, -c.l1, 0}, {c.l2, 0, 0}};
    setup.bendRadius = c.radius / 1000;
    setup.corners = Corners::Bends;
    setup.flexibility = bend.flexibility;
    setup.section = tubeSection(c.diameter, c.wall);
    setup.axial = false;
    setup.strain = 1e-3;
    const SolvedRoute route = solveRoute(setup);
    ASSERT_EQ(route.message, "");

    const Classical expected = classical(c.l1, c.l2, c.radius / 1000, bend.flexibility);
    const double ei = setup.section.inertia;  // E = 1
    const Vector6 onB = loadOnSupport(route, 2);
    const double scale = std::hypot(expected.fx, expected.fy) * ei * setup.strain;
    EXPECT_NEAR(onB[0], expected.fx * ei * setup.strain, 1e-6 * scale);
    EXPECT_NEAR(onB[1], expected.fy * ei * setup.strain, 1e-6 * scale);

    const std::vector<RouteStressPoint> points =
        stressPoints(route.shape, route.model, route.solution, {bend, setup.section.modulus, 1});
    ASSERT_EQ(points.front().name, "A");
    const double moment = expected.momentA * ei * setup.strain;
    EXPECT_NEAR(-points.front().inPlane * kNewtonPerKgf, moment, 1e-6 * std::fabs(moment));
}

INSTANTIATE_TEST_SUITE_P(Bends, RouteBendTest,
                         ::testing::Values(BendCase{4, 6, 108, 4, 162},      // k ≈ 6.9
                                           BendCase{1.5, 3, 219, 6, 328.5},  // k ≈ 8.6
                                           BendCase{6, 2, 325, 10, 1000},    // k ≈ 2.7
                                           BendCase{3, 3, 57, 8, 300}));     // h = 4: k = 1, the arc alone

TEST(RouteBendTest, FlexibleBendsCarryLessThrustThanSharpCorners)
{
    RouteSetup setup;
    setup.legs = {{0, -4, 0}, {6, 0, 0}};
    setup.bendRadius = 0.162;
    setup.section = tubeSection(108, 4);
    setup.strain = 1e-3;
    const double sharp = loadOnSupport(solveRoute(setup), 2).head<3>().norm();
    setup.corners = Corners::Bends;
    setup.flexibility = bendFactors(4, 162, 108).flexibility;
    const double flexible = loadOnSupport(solveRoute(setup), 2).head<3>().norm();
    EXPECT_LT(flexible, 0.95 * sharp);
}
