// The beam model with sharp rigid corners and neither axial nor shear
// deformation is the elastic-centre method's own basis: it must give the
// closed forms' thrust and moments for the L-bend, the Z-bend and the
// square loop, with their second moment of area 0.049·(D⁴ − d⁴).

#include "RouteTesting.h"

#include "core/analysis/Route.h"
#include "core/analysis/frame/RouteStress.h"
#include "core/modules/dianbujisuan.h"
#include "core/roads/SecondMoment.h"
#include "core/runtime/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

using namespace natcomp;
using namespace natcomp::routetesting;

namespace {

// The worked examples' pipe: 108 × 4, Q235-A at 100 °C against 20 °C.
constexpr double kModulus = 1.999;  // 10^6 kgf/cm²
constexpr double kAlpha = 12.2;     // 10^-6 per °C
constexpr float kMedium = 100;
constexpr float kAmbient = 20;

struct ClosedFormCase {
    std::string name;
    std::vector<Eigen::Vector3d> legs;
    std::function<Forces(double secondMoment)> closedForm;
    std::function<std::vector<RoutePoint>()> points;  // in the closed form's axes, A to B
    double tolerance;                                 // relative
};

void PrintTo(const ClosedFormCase& c, std::ostream* os) { *os << c.name; }

std::string lengths(std::initializer_list<float> values)
{
    std::string text;
    for (float v : values)
        text += (text.empty() ? "" : "/") + formatGeneral(v);
    return text;
}

ClosedFormCase lBend(float l1, float l2)
{
    return {"L-bend " + lengths({l1, l2}),
            {{0, -l1, 0}, {l2, 0, 0}},
            [=](double i) { return ltuili(l1, l2, kMedium, kAmbient, kModulus, i, kAlpha); },
            [=] { return lBendRoute(l1, l2); },
            1e-6};
}

// ztuili holds the line's centre and moments in single precision.
ClosedFormCase zBend(float l1, float l2, float l3)
{
    return {"Z-bend " + lengths({l1, l2, l3}),
            {{l1, 0, 0}, {0, l2, 0}, {l3, 0, 0}},
            [=](double i) { return ztuili(l1, l2, l3, l1 + l3, kMedium, kAmbient, kModulus, i, kAlpha); },
            [=] { return zBendRoute(l1, l2, l3); },
            2e-6};
}

// fxtuili takes 0.6667 for the legs' 2/3 in Ix = H²·(2H/3 + B) − Ls·yc²,
// which moves its thrust by a few parts in 10^5: the loop is held against
// the same closed form with 2/3 itself, formed here as fxtuili forms it.
ClosedFormCase loop(float l1, float h, float b)
{
    const auto exact = [=](double i) {
        Forces f;
        const double ls = 2.0 * l1 + 2.0 * h + b;
        f.centre.xc = l1 + b / 2.0;
        f.centre.yc = (h + b) * static_cast<double>(h) / ls;
        f.centre.ix = h * static_cast<double>(h) * (2.0 * h / 3 + b) - ls * f.centre.yc * f.centre.yc;
        f.centre.dx = kAlpha * 1e-4 * (kMedium - kAmbient) * (2.0 * l1 + b);
        f.fx = kModulus * f.centre.dx * 1e6 * i / f.centre.ix / 1e6;
        return f;
    };
    return {"square loop " + lengths({l1, h, b}),
            {{l1, 0, 0}, {0, h, 0}, {b, 0, 0}, {0, -h, 0}, {l1, 0, 0}},
            exact,
            [=] { return squareLoopRoute(l1, h, b); },
            1e-6};
}

class RouteClosedFormTest : public ::testing::TestWithParam<ClosedFormCase> {};

}  // namespace

TEST_P(RouteClosedFormTest, SharpCornersGiveTheClosedFormsThrustAndMoments)
{
    const ClosedFormCase& c = GetParam();
    const double secondMoment = secondMomentOfArea(108, 4);  // cm⁴
    const Forces closed = c.closedForm(secondMoment);

    RouteSetup setup;
    setup.legs = c.legs;
    setup.bendRadius = 0.162;
    setup.section = tubeSection(108, 4);
    setup.section.inertia = secondMoment * 1e-8;
    setup.section.polar = 2 * setup.section.inertia;
    setup.axial = false;
    setup.strain = kAlpha * 1e-6 * (kMedium - kAmbient);
    const SolvedRoute route = solveRoute(setup);
    ASSERT_EQ(route.message, "");
    ASSERT_FALSE(route.solution.mechanismAt);

    // The closed forms' force is the one the line exerts on its second anchor.
    const double e = kModulus * kPascalPerTableModulus;
    const Vector6 onB = loadOnSupport(route, c.legs.size()) * e / kNewtonPerKgf;
    const double scale = std::hypot(closed.fx, closed.fy);
    EXPECT_NEAR(onB[0], closed.fx, c.tolerance * scale);
    EXPECT_NEAR(onB[1], closed.fy, c.tolerance * scale);
    EXPECT_NEAR(onB[2], 0, 1e-9 * scale);

    // Moments at the anchors and corners, about the normal of the plane
    // (+z): the closed forms' M = Fx·(y − yc) − Fy·(x − xc) is that of the
    // part before a point on the part after it.
    const std::vector<RouteStressPoint> points =
        stressPoints(route.shape, route.model, route.solution, {BendFactors{}, setup.section.modulus, e});
    const std::vector<RoutePoint> expected = c.points();
    ASSERT_EQ(points.size(), expected.size());
    double largest = 0;
    for (const RoutePoint& p : expected)
        largest = std::max(largest, std::fabs(momentAt(closed, p.x, p.y)));
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(-points[i].inPlane, momentAt(closed, expected[i].x, expected[i].y), c.tolerance * largest)
            << points[i].name;
        EXPECT_NEAR(points[i].outOfPlane, 0, 1e-9 * largest);
        EXPECT_NEAR(points[i].torsion, 0, 1e-9 * largest);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, RouteClosedFormTest,
                         ::testing::Values(lBend(4, 6), lBend(6, 4), lBend(4, 4), lBend(0.5, 12), zBend(4, 3, 6),
                                           zBend(2, 5, 2), zBend(10, 1, 0.5), loop(5, 2, 3), loop(1, 3, 6),
                                           loop(0.25, 4, 1)));
