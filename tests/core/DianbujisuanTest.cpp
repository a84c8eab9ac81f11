/*
 * Runs the Loop, L-bend and Z-bend force procedures (fxtuili, ltuili, ztuili) on worked examples
 * that share one set of material and section constants. Each procedure returns Forces, whose fx
 * and fy are compared after rounding to two decimals and whose elastic-centre terms are compared
 * one by one. Further tests check two properties: a medium temperature equal to the ambient gives
 * zero force, and swapping the legs of a bend swaps its forces.
 */
#include "core/modules/dianbujisuan.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace natcomp;

namespace {

// Material "Q235-A" at 100 °C and a 108 × 4 pipe.
const double kE = 1.999;
const double kI = 176.6396;
const double kAlpha = 12.2;

// std::round rounds halves away from zero, so tabulated two-decimal values can be matched exactly
// with EXPECT_DOUBLE_EQ.
double round2(double v) { return std::round(v * 100) / 100; }

}  // namespace

// The expected dx, 1.952, equals 12.2 × (100 − 20) × 20 × 1e-4. Raising the second argument from 2
// to 3 must lower fx, and equal temperatures of 50 and 50 must give exactly zero.
TEST(FxtuiliTest, WorkedExampleAndItsProperties)
{
    const Forces loop = fxtuili(5, 2, 3, 20, 100, 20, kE, kI, kAlpha, 1.0);
    EXPECT_NEAR(loop.fx, 60.19049, 1e-5);
    EXPECT_EQ(loop.fy, 0.0);
    EXPECT_EQ(loop.centre.ls, 17);
    EXPECT_NEAR(loop.centre.yc, 0.588235, 1e-6);
    EXPECT_NEAR(loop.centre.ix, 11.45125, 1e-5);
    EXPECT_NEAR(loop.centre.dx, 1.952, 1e-12);

    const Forces taller = fxtuili(5, 3, 3, 20, 100, 20, kE, kI, kAlpha, 1.0);
    EXPECT_LT(taller.fx, loop.fx);

    EXPECT_EQ(fxtuili(5, 2, 3, 20, 50, 50, kE, kI, kAlpha, 1.0).fx, 0.0);
}

struct BendCase {
    float l1, l2;
    double fx, fy;
};

void PrintTo(const BendCase& c, std::ostream* os) { *os << c.l1 << ", " << c.l2; }

class LtuiliTest : public ::testing::TestWithParam<BendCase> {};

TEST_P(LtuiliTest, GivesTheTabulatedForces)
{
    const BendCase& c = GetParam();
    const Forces forces = ltuili(c.l1, c.l2, 100, 20, kE, kI, kAlpha);
    EXPECT_DOUBLE_EQ(round2(forces.fx), c.fx);
    EXPECT_DOUBLE_EQ(round2(forces.fy), c.fy);
}

// Swapping the legs, (4, 6) against (6, 4), swaps the magnitudes of fx and fy while fy stays
// negative.
INSTANTIATE_TEST_SUITE_P(Examples, LtuiliTest,
                         ::testing::Values(BendCase{4, 6, 26.49, -13.12}, BendCase{6, 4, 13.12, -26.49},
                                           BendCase{4, 4, 25.85, -25.85}, BendCase{1, 30, 3402.15, -10.02}));

TEST(LtuiliTest, EqualLegsGiveOppositeForcesAndNoRiseGivesNone)
{
    const Forces equal = ltuili(4, 4, 100, 20, kE, kI, kAlpha);
    EXPECT_NEAR(equal.fy, -equal.fx, 1e-9);
    const Forces none = ltuili(4, 6, 20, 20, kE, kI, kAlpha);
    EXPECT_EQ(none.fx, 0.0);
    EXPECT_EQ(none.fy, 0.0);
}

struct ZCase {
    float l1, l2, l3;
    double fx, fy;
};

void PrintTo(const ZCase& c, std::ostream* os) { *os << c.l1 << ", " << c.l2 << ", " << c.l3; }

class ZtuiliTest : public ::testing::TestWithParam<ZCase> {};

TEST_P(ZtuiliTest, GivesTheTabulatedForces)
{
    const ZCase& c = GetParam();
    // The fourth argument is always l1 + l3 here, matching the Z-bend worked example (10 for legs
    // 4 and 6). This is why (4, 3, 6) and (6, 3, 4) expect the same forces.
    const Forces forces = ztuili(c.l1, c.l2, c.l3, c.l1 + c.l3, 100, 20, kE, kI, kAlpha);
    EXPECT_DOUBLE_EQ(round2(forces.fx), c.fx);
    EXPECT_DOUBLE_EQ(round2(forces.fy), c.fy);
}

INSTANTIATE_TEST_SUITE_P(Examples, ZtuiliTest,
                         ::testing::Values(ZCase{4, 3, 6, 46.65, 21.19}, ZCase{6, 3, 4, 46.65, 21.19},
                                           ZCase{4, 3, 4, 49.46, 30.24}, ZCase{2, 1, 20, 510.05, 12.47}));

TEST(ZtuiliTest, NoRiseGivesNoForce)
{
    const Forces none = ztuili(4, 3, 6, 10, 20, 20, kE, kI, kAlpha);
    EXPECT_EQ(none.fx, 0.0);
    EXPECT_EQ(none.fy, 0.0);
}

// The intermediate values of the worked examples, as the procedures hold them.
struct CentreCase {
    const char* name;
    Forces forces;
    ElasticCentre expected;
};

void PrintTo(const CentreCase& c, std::ostream* os) { *os << c.name; }

class ElasticCentreTest : public ::testing::TestWithParam<CentreCase> {};

TEST_P(ElasticCentreTest, HoldsTheWorkedExamplesTerms)
{
    const ElasticCentre& got = GetParam().forces.centre;
    const ElasticCentre& want = GetParam().expected;
    EXPECT_NEAR(got.ls, want.ls, 1e-5);
    EXPECT_NEAR(got.xc, want.xc, 1e-5);
    EXPECT_NEAR(got.yc, want.yc, 1e-5);
    EXPECT_NEAR(got.ix, want.ix, 1e-4);
    EXPECT_NEAR(got.iy, want.iy, 1e-4);
    EXPECT_NEAR(got.ixy, want.ixy, 1e-4);
    // det equals ix·iy − ixy², for example 14.93333 × 39.6 − 14.4² = 384. The tolerance is wide
    // because the expected terms are themselves rounded.
    EXPECT_NEAR(got.det, want.det, 0.05);
    EXPECT_NEAR(got.dx, want.dx, 1e-9);
    EXPECT_NEAR(got.dy, want.dy, 1e-9);
}

// The expected displacements follow 12.2 × 80 × length × 1e-4. For the L-bend, dx uses the 6 m leg
// (0.5856) and dy uses −4 m (−0.3904). For the Z-bend, dx uses 10 (0.976) and dy uses 3 (0.2928).
INSTANTIATE_TEST_SUITE_P(WorkedExamples, ElasticCentreTest,
                         ::testing::Values(CentreCase{"LBend",
                                                      ltuili(4, 6, 100, 20, kE, kI, kAlpha),
                                                      {10, 1.8, 0.8, 14.93333, 39.6, -14.4, 384, 0.5856, -0.3904}},
                                           CentreCase{"ZBend",
                                                      ztuili(4, 3, 6, 10, 100, 20, kE, kI, kAlpha),
                                                      {13, 0.769231, 1.730769, 24.05769, 85.64102, 36.69231, 714.0,
                                                       0.976, 0.2928}},
                                           CentreCase{"Loop",
                                                      fxtuili(5, 2, 3, 20, 100, 20, kE, kI, kAlpha, 1.0),
                                                      {17, 6.5, 0.588235, 11.45125, 0, 0, 0, 1.952, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });
