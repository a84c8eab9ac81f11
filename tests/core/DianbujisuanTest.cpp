#include "modules/dianbujisuan.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace natcomp;

namespace {

// Material "Q235-A" at 100 °C and a 108 × 4 pipe.
const Value kE = 1.999;
const Value kI = 176.6396;
const Value kAlpha = 12.2;

double round2(const Value& v) { return std::round(std::get<double>(v) * 100) / 100; }

}  // namespace

TEST(FxtuiliTest, WorkedExampleAndItsProperties)
{
    Value fx;
    Value fy = 5.0;
    fxtuili(fx, fy, 5, 2, 3, 20, 100, 20, kE, kI, kAlpha, std::string("1"));
    EXPECT_NEAR(std::get<double>(fx), 60.19049, 1e-5);
    EXPECT_EQ(std::get<double>(fy), 0.0);

    Value taller;
    fxtuili(taller, fy, 5, 3, 3, 20, 100, 20, kE, kI, kAlpha, 1.0);
    EXPECT_LT(std::get<double>(taller), std::get<double>(fx));

    fxtuili(fx, fy, 5, 2, 3, 20, 50, 50, kE, kI, kAlpha, 1.0);
    EXPECT_EQ(std::get<double>(fx), 0.0);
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
    Value fx;
    Value fy;
    ltuili(fx, fy, c.l1, c.l2, 100, 20, kE, kI, kAlpha);
    EXPECT_DOUBLE_EQ(round2(fx), c.fx);
    EXPECT_DOUBLE_EQ(round2(fy), c.fy);
}

INSTANTIATE_TEST_SUITE_P(Examples, LtuiliTest,
                         ::testing::Values(BendCase{4, 6, 26.49, -13.12}, BendCase{6, 4, 13.12, -26.49},
                                           BendCase{4, 4, 25.85, -25.85}, BendCase{1, 30, 3402.15, -10.02}));

TEST(LtuiliTest, EqualLegsGiveOppositeForcesAndNoRiseGivesNone)
{
    Value fx;
    Value fy;
    ltuili(fx, fy, 4, 4, 100, 20, kE, kI, kAlpha);
    EXPECT_NEAR(std::get<double>(fy), -std::get<double>(fx), 1e-9);
    ltuili(fx, fy, 4, 6, 20, 20, kE, kI, kAlpha);
    EXPECT_EQ(std::get<double>(fx), 0.0);
    EXPECT_EQ(std::get<double>(fy), 0.0);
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
    Value fx;
    Value fy;
    ztuili(fx, fy, c.l1, c.l2, c.l3, c.l1 + c.l3, 100, 20, kE, kI, kAlpha);
    EXPECT_DOUBLE_EQ(round2(fx), c.fx);
    EXPECT_DOUBLE_EQ(round2(fy), c.fy);
}

INSTANTIATE_TEST_SUITE_P(Examples, ZtuiliTest,
                         ::testing::Values(ZCase{4, 3, 6, 46.65, 21.19}, ZCase{6, 3, 4, 46.65, 21.19},
                                           ZCase{4, 3, 4, 49.46, 30.24}, ZCase{2, 1, 20, 510.05, 12.47}));

TEST(ZtuiliTest, NoRiseGivesNoForce)
{
    Value fx;
    Value fy;
    ztuili(fx, fy, 4, 3, 6, 10, 20, 20, kE, kI, kAlpha);
    EXPECT_EQ(std::get<double>(fx), 0.0);
    EXPECT_EQ(std::get<double>(fy), 0.0);
}
