#include "core/roads/anchor/AnchorFields.h"
#include "core/roads/anchor/AnchorLoad.h"
#include "core/roads/anchor/PipeWeight.h"

#include <gtest/gtest.h>

#include <optional>

using namespace natcomp;

namespace {

struct WeightCase {
    const char* name;
    double d, s, density, insulation;
    double steel, medium, total;  // kgf/m, by hand
};

void PrintTo(const WeightCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class PipeWeightTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(PipeWeightTest, BuildsTheWeightPerMetrePartByPart)
{
    const WeightCase& c = GetParam();
    const PipeWeight w = pipeWeight(c.d, c.s, c.density, c.insulation);
    EXPECT_NEAR(w.steel, c.steel, 1e-4);
    EXPECT_NEAR(w.medium, c.medium, 1e-4);
    EXPECT_EQ(w.insulation, c.insulation);
    EXPECT_NEAR(w.total, c.total, 1e-4);
}

// Steel π/4·(D² − d²)·7850, medium π/4·d²·ρ, both with the areas in m².
INSTANTIATE_TEST_SUITE_P(Pipes, PipeWeightTest,
                         ::testing::Values(
                             // d = 207: steel π/4·(47961 − 42849)·7850e-6, water π/4·42849·1000e-6
                             WeightCase{"Dn200Water", 219, 6, 1000, 0, 31.5174, 33.6535, 65.1709},
                             WeightCase{"Dn200Steam", 219, 6, 0, 0, 31.5174, 0, 31.5174},
                             // d = 100: steel π/4·(11664 − 10000)·7850e-6, medium π/4·10000·800e-6, + 20
                             WeightCase{"TypedDensityAndInsulation", 108, 4, 800, 20, 10.2592, 6.2832, 36.5424},
                             // s = D/2: a solid bar, no bore
                             WeightCase{"SolidBar", 50, 25, 1000, 0, 15.4134, 0, 15.4134}),
                         [](const auto& info) { return info.param.name; });

namespace {

// A side that loads the anchor with this total (kgf; positive pushes it
// away from the side's run) and this lateral force.
std::optional<SideLoad> side(double total, double lateral = 0)
{
    SideLoad load;
    load.total = total;
    load.lateral = lateral;
    return load;
}

struct CombinationCase {
    const char* name;
    std::optional<SideLoad> left;
    std::optional<SideLoad> right;
    double factor;
    double net;
    LoadSense sense;
    std::optional<double> factorApplied;
};

void PrintTo(const CombinationCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class CombinationTest : public ::testing::TestWithParam<CombinationCase> {};

TEST_P(CombinationTest, CombinesTheTwoSides)
{
    const CombinationCase& c = GetParam();
    const AnchorLoad load = combineSides(c.left, c.right, c.factor);
    EXPECT_NEAR(load.net, c.net, 1e-9);
    EXPECT_EQ(load.sense, c.sense);
    EXPECT_EQ(load.factor, c.factorApplied);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, CombinationTest,
    ::testing::Values(
        // Both push: the left toward the right, the right toward the left.
        CombinationCase{"OpposedLeftLarger", side(1000), side(600), 0.7, 1000 - 0.7 * 600, LoadSense::TowardRight, 0.7},
        CombinationCase{"OpposedRightLarger", side(600), side(1000), 0.7, 1000 - 0.7 * 600, LoadSense::TowardLeft, 0.7},
        CombinationCase{"OpposedEqual", side(500), side(500), 0.7, 150, LoadSense::Either, 0.7},
        CombinationCase{"OpposedEqualFullyCancelled", side(500), side(500), 1, 0, LoadSense::None, 1.0},
        CombinationCase{"FactorZeroKeepsTheLarger", side(1000), side(600), 0, 1000, LoadSense::TowardRight, 0.0},
        // Both pull: the left toward the left, the right toward the right.
        CombinationCase{"BothPull", side(-300), side(-200), 0.7, 300 - 0.7 * 200, LoadSense::TowardLeft, 0.7},
        // The right side pulls the anchor toward the right, as the left pushes it: they add.
        CombinationCase{"SameSenseAdds", side(1000), side(-400), 0.7, 1400, LoadSense::TowardRight, std::nullopt},
        CombinationCase{"SameSenseTowardLeft", side(-250), side(700), 0.7, 950, LoadSense::TowardLeft, std::nullopt},
        CombinationCase{"EndAnchorLeft", side(1000), std::nullopt, 0.7, 1000, LoadSense::TowardRight, std::nullopt},
        CombinationCase{"EndAnchorRight", std::nullopt, side(1000), 0.7, 1000, LoadSense::TowardLeft, std::nullopt},
        CombinationCase{"EndAnchorPulled", side(-80), std::nullopt, 0.7, 80, LoadSense::TowardLeft, std::nullopt},
        CombinationCase{"OtherSideWithoutLoad", side(1000), side(0), 0.7, 1000, LoadSense::TowardRight, std::nullopt},
        CombinationCase{"NoLoad", side(0), side(0), 0.7, 0, LoadSense::None, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(CombinationTest, LateralForcesAddAsMagnitudes)
{
    EXPECT_DOUBLE_EQ(combineSides(side(100, 8.21), side(50, 5), 0.7).lateral, 13.21);
    EXPECT_DOUBLE_EQ(combineSides(side(100, 8.21), std::nullopt, 0.7).lateral, 8.21);
}

TEST(AnchorFieldsTest, CaptionsCarryTheUnitInBrackets)
{
    EXPECT_EQ(anchorCaption(AnchorField::Length), "滑动长度L(m)：");
    EXPECT_EQ(anchorCaption(AnchorField::Area), "补偿器有效面积A(cm²)：");
    EXPECT_EQ(anchorCaption(AnchorField::Material), "管道材质：");
    EXPECT_EQ(anchorFieldMessage(AnchorField::Length, AnchorSide::Right, "不能为负"), "右侧滑动长度L不能为负");
}
