/*
 * Checks the plane stress analysis and the spatial node placement against the worked examples of
 * 108 × 4 pipe. Each road's calculate function gives the screen's result. The analyse functions
 * take that result with a StressInput (bend radius, cycles, cold and hot allowable, as text, in
 * that order). They return a PlaneAnalysis of named points from anchor to anchor, each with
 * moment, intensification factor and stress, plus the largest of each, an optional allowable, the
 * utilisation and a verdict. A bad stress field sets a message and leaves the stress at zero,
 * while the moments are still computed.
 */
#include "core/analysis/LayoutAnalysis.h"
#include "core/analysis/SpatialRun.h"
#include "core/analysis/Units.h"
#include "core/roads/LBendRoad.h"
#include "core/roads/SquareLoopRoad.h"
#include "core/roads/ZBendRoad.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace natcomp;

namespace {

// The worked examples: 108 × 4, Q235-A, 100 °C against 20 °C.
LBendResult lBend(const char* l1 = "4", const char* l2 = "6")
{
    // Fields in order: medium and ambient temperature, the two legs, outside diameter, wall and
    // material.
    return calculateLBend({"100", "20", l1, l2, "108", "4", "Q235-A"});
}

// For the Z-bend the three legs come first and the temperatures last.
ZBendResult zBend() { return calculateZBend({"4", "3", "6", "108", "4", "Q235-A", "100", "20"}); }

SquareLoopResult squareLoop()
{
    return calculateSquareLoop({"20", "5", "3", "2", "1", "100", "20", "108", "4", "Q235-A", LoopOption::NotChecked});
}

// The bend factor of 108 × 4 with R = 1.5 × 108: h = 4 × 162 / 52².
const double kBendFactor = 0.9 / std::pow(4.0 * 162 / (52.0 * 52), 2.0 / 3.0);
// About 32.711, the section modulus checked to 32.71 below.
const double kSectionModulus = 176.6396 / 5.4;
// The stress range's moments are formed with E at the ambient 20 °C (2.058)
// instead of the medium's 100 °C (1.999) of the screens' thrust.
const double kInstalledRatio = 2.058 / 1.999;

}  // namespace

TEST(PlaneAnalysisTest, LBendExampleGivesTheMomentsOfTheStressRange)
{
    // An empty StressInput: default radius, no cycles and no allowables.
    const PlaneAnalysis a = analyseLBend(lBend(), {});
    ASSERT_EQ(a.message, "");
    ASSERT_EQ(a.points.size(), 3u);
    EXPECT_EQ(a.points[0].point.name, "A");
    EXPECT_EQ(a.points[1].point.name, "C1");
    EXPECT_EQ(a.points[2].point.name, "B");
    EXPECT_DOUBLE_EQ(a.points[0].point.y, 4);
    EXPECT_DOUBLE_EQ(a.points[2].point.x, 6);
    // The screen's thrust gives 61.17, −44.80 and 33.89 kgf·m.
    EXPECT_NEAR(a.points[0].moment, 61.17 * kInstalledRatio, 0.01);
    EXPECT_NEAR(a.points[1].moment, -44.80 * kInstalledRatio, 0.01);
    EXPECT_NEAR(a.points[2].moment, 33.89 * kInstalledRatio, 0.01);
    // A has the largest moment, yet the corner has the largest stress, because its factor of about
    // 2.333 lifts 44.80 to about 104.5, against A's 61.17.
    EXPECT_EQ(a.largestMoment, 0u);
    EXPECT_NEAR(a.xc, 1.8, 1e-12);
    // Both equal the centre of the legs weighted by length: x = 6 · 3 / 10 = 1.8 and y = 4 · 2 /
    // 10 = 0.8.
    EXPECT_NEAR(a.yc, 0.8, 1e-12);
    EXPECT_NEAR(a.sectionModulus, 32.71, 0.005);

    // Anchors carry no intensification; the corner carries the bend's.
    EXPECT_DOUBLE_EQ(a.parameters.bendRadius, 162);
    EXPECT_DOUBLE_EQ(a.points[0].sif, 1);
    EXPECT_NEAR(a.points[1].sif, kBendFactor, 1e-12);
    // h = 648 / 2704 ≈ 0.2396, h^(2/3) ≈ 0.386, and 0.9 / 0.386 ≈ 2.333.
    EXPECT_NEAR(a.points[1].sif, 2.333, 0.0005);
    EXPECT_NEAR(a.points[0].stress, 61.17 * kInstalledRatio * 100 / kSectionModulus, 0.03);
    EXPECT_NEAR(a.points[1].stress, kBendFactor * 44.80 * kInstalledRatio * 100 / kSectionModulus, 0.05);
    EXPECT_EQ(a.largestStress, 1u);
    // Point stresses are moment × 100 / section modulus in kgf/cm²; only the maximum is converted
    // to MPa.
    EXPECT_DOUBLE_EQ(a.maxStress, a.points[1].stress * kMpaPerKgfCm2);
    // No cycles are given, so the cycle factor stays 1.
    EXPECT_DOUBLE_EQ(a.factor, 1);

    // No allowable typed: the stress is not checked.
    EXPECT_FALSE(a.allowable.has_value());
    EXPECT_FALSE(a.utilisation.has_value());
    EXPECT_EQ(a.verdict.text, "未校核应力");
}

TEST(PlaneAnalysisTest, ZBendAndSquareLoopRunFromAnchorToAnchor)
{
    const PlaneAnalysis z = analyseZBend(zBend(), {});
    ASSERT_EQ(z.points.size(), 4u);
    const double zExpected[][2] = {{-4, 0}, {0, 0}, {0, 3}, {6, 3}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(z.points[i].point.x, zExpected[i][0]);
        EXPECT_DOUBLE_EQ(z.points[i].point.y, zExpected[i][1]);
    }
    EXPECT_FALSE(z.points[0].point.corner);
    EXPECT_TRUE(z.points[2].point.corner);
    // Also weighted by length: legs of 4, 3 and 6 give x = (−4 · 2 + 6 · 3) / 13 ≈ 0.769 and y =
    // (3 · 1.5 + 6 · 3) / 13 ≈ 1.731.
    EXPECT_NEAR(z.xc, 0.769231, 1e-6);
    EXPECT_NEAR(z.yc, 1.730769, 1e-6);
    // Fx 46.65, Fy 21.19 at the centre: M(A) = Fx·(0 − yc) − Fy·(−4 − xc).
    EXPECT_NEAR(z.points[0].moment, (-46.65 * 1.730769 + 21.19 * 4.769231) * kInstalledRatio, 0.05);

    // Inside its 20 m span the loop is held at its guides G1 and G2.
    const PlaneAnalysis loop = analyseSquareLoop(squareLoop(), {});
    ASSERT_EQ(loop.points.size(), 6u);
    EXPECT_EQ(loop.points[0].point.name, "G1");
    EXPECT_EQ(loop.points[5].point.name, "G2");
    EXPECT_DOUBLE_EQ(loop.points[5].point.x, 13);
    EXPECT_DOUBLE_EQ(loop.points[3].point.y, 2);
    EXPECT_DOUBLE_EQ(loop.xc, 6.5);
    // Fy = 0 and the loop is symmetric: equal moments at mirrored points.
    EXPECT_NEAR(loop.points[0].moment, -60.19049 * 0.588235 * kInstalledRatio, 1e-3);
    EXPECT_DOUBLE_EQ(loop.points[0].moment, loop.points[5].moment);
    EXPECT_DOUBLE_EQ(loop.points[2].moment, loop.points[3].moment);
    // Points 2 and 3 have exactly equal moments, so the tie goes to the first of them.
    EXPECT_EQ(loop.largestMoment, 2u);
}

TEST(PlaneAnalysisTest, SquareLoopStressOfAnySizeMatchesTheScreensLoop)
{
    const SquareLoopResult screen = squareLoop();
    // squareLoopStress needs only a size and a pipe. Given the screen's own, it must give the same
    // stress as the screen's loop.
    const PlaneAnalysis same = squareLoopStress(screen.size, screen.basis.pipe, {});
    const PlaneAnalysis byScreen = analyseSquareLoop(screen, {});
    EXPECT_DOUBLE_EQ(same.maxStress, byScreen.maxStress);

    LoopSize higher = screen.size;
    higher.h = 3;
    // A higher loop still bends G1 the same way but gives a different maximum.
    EXPECT_LT(squareLoopStress(higher, screen.basis.pipe, {}).points[0].moment, 0);
    EXPECT_NE(squareLoopStress(higher, screen.basis.pipe, {}).maxStress, byScreen.maxStress);
}

namespace {

// factor is the expected cycle factor. The cases fit 6 · N^−0.2 capped at 1: 7776 = 6⁵ gives
// exactly 1, 20000 gives about 0.828 and 100000 gives 0.6. Allowables of 20 give a range of 30,
// below the example's maximum, and a factor of 0.6 cuts that to 18. A cold allowable of a single
// blank counts as not typed.
struct StressCase {
    const char* name;
    StressInput input;
    double factor;
    double allowable;  // 0: none
    const char* verdict;
};

void PrintTo(const StressCase& c, std::ostream* os) { *os << c.name; }

struct BadFieldCase {
    StressInput input;
    const char* message;
};

// Names a bad-field case by its expected message.
void PrintTo(const BadFieldCase& c, std::ostream* os) { *os << c.message; }

}  // namespace

class StressCheckTest : public ::testing::TestWithParam<StressCase> {};

TEST_P(StressCheckTest, JudgesTheLargestStressAgainstTheRange)
{
    const StressCase& c = GetParam();
    const PlaneAnalysis a = analyseLBend(lBend(), c.input);
    ASSERT_EQ(a.message, "");
    EXPECT_NEAR(a.factor, c.factor, 1e-12);
    // The utilisation is the largest stress as a percentage of the range.
    if (c.allowable > 0) {
        ASSERT_TRUE(a.allowable.has_value());
        EXPECT_NEAR(*a.allowable, c.allowable, 1e-9);
        EXPECT_NEAR(*a.utilisation, a.maxStress / c.allowable * 100, 1e-9);
    } else {
        EXPECT_FALSE(a.allowable.has_value());
    }
    EXPECT_EQ(a.verdict.text, c.verdict);
}

// The largest stress of the example is about 31.3 MPa, at the corner.
INSTANTIATE_TEST_SUITE_P(
    Cases, StressCheckTest,
    ::testing::Values(StressCase{"BothAllowables", {.allowCold = "125", .allowHot = "125"}, 1, 187.5, "应力合格"},
                      StressCase{"OnlyCold", {"", "", "125", ""}, 1, 0, "未校核应力"},
                      StressCase{"OnlyHot", {"", "", " ", "125"}, 1, 0, "未校核应力"},
                      StressCase{"TooSmallARange", {"", "", "20", "20"}, 1, 30, "应力不合格"},
                      StressCase{"CyclesReduceTheRange", {"", "100000", "20", "20"}, 0.6, 18, "应力不合格"},
                      StressCase{"AtMostOne", {"", "1", "100", "100"}, 1, 150, "应力合格"},
                      StressCase{"ExactlyOne", {"", "7776", "100", "100"}, 1, 150, "应力合格"},
                      StressCase{"BelowOne",
                                 {"", "20000", "100", "100"},
                                 6 * std::pow(20000, -0.2),
                                 150 * 6 * std::pow(20000, -0.2),
                                 "应力合格"}));

TEST(StressCheckTest, TheLimitItselfIsAdequate)
{
    // A stress equal to the range still passes and any excess fails; with no allowable the verdict
    // is unchecked at any stress.
    EXPECT_EQ(stressVerdict(150, 150.0).text, "应力合格");
    EXPECT_EQ(stressVerdict(150, 150.0).colour, kDarkGreen);
    EXPECT_EQ(stressVerdict(150.0001, 150.0).text, "应力不合格");
    EXPECT_EQ(stressVerdict(150.0001, 150.0).colour, kRed);
    EXPECT_EQ(stressVerdict(1e9, std::nullopt).text, "未校核应力");
}

TEST(StressCheckTest, ATypedRadiusChangesOnlyTheCorners)
{
    // 54 mm is half the 108 mm outside diameter and the smallest radius accepted, since 53.9 is
    // refused; h = 4 · 54 / 2704 ≈ 0.080.
    const PlaneAnalysis tight = analyseLBend(lBend(), {"54", "", "", ""});
    const PlaneAnalysis wide = analyseLBend(lBend(), {"1000", "", "", ""});
    EXPECT_NEAR(tight.characteristic, 4.0 * 54 / (52.0 * 52), 1e-12);
    EXPECT_GT(tight.points[1].sif, wide.points[1].sif);
    EXPECT_DOUBLE_EQ(wide.points[1].sif, 1);  // h ≥ 0.9^1.5: no intensification
    // Anchors carry no bend factor, so the radius leaves their stress unchanged.
    EXPECT_DOUBLE_EQ(tight.points[0].stress, wide.points[0].stress);
    EXPECT_TRUE(tight.parameters.bendRadiusTyped);
}

class BadStressFieldTest : public ::testing::TestWithParam<BadFieldCase> {};

TEST_P(BadStressFieldTest, NamesTheFieldAndComputesNoStress)
{
    const PlaneAnalysis a = analyseLBend(lBend(), GetParam().input);
    EXPECT_EQ(a.message, GetParam().message);
    EXPECT_EQ(a.verdict.text, "");
    EXPECT_FALSE(a.allowable.has_value());
    // A refused field leaves the stress at zero and gives no verdict text.
    EXPECT_EQ(a.maxStress, 0);
    // The moments do not depend on the stress check's inputs.
    EXPECT_NEAR(a.points[0].moment, 61.17 * kInstalledRatio, 0.01);
}

// 1e400 overflows a double, and a full-width minus is not a number; both are data errors. An ASCII
// minus parses and then fails the sign check. With every field bad, the radius error is reported,
// so the radius is checked first. Values beyond float's range, above about 3.4e38 or below its
// smallest normal of about 1.18e-38, are out of range.
INSTANTIATE_TEST_SUITE_P(Fields, BadStressFieldTest,
                         ::testing::Values(BadFieldCase{{"abc", "", "", ""}, "弯管半径R数据有误"},
                                           BadFieldCase{{"1e400", "", "", ""}, "弯管半径R数据有误"},
                                           BadFieldCase{{"0", "", "", ""}, "弯管半径R必须大于0"},
                                           BadFieldCase{{"-162", "", "", ""}, "弯管半径R必须大于0"},
                                           BadFieldCase{{"53.9", "", "", ""}, "弯管半径R不能小于管道外径的一半"},
                                           BadFieldCase{{"", "1,000", "", ""}, "循环次数N数据有误"},
                                           BadFieldCase{{"", "0", "", ""}, "循环次数N必须大于0"},
                                           BadFieldCase{{"", "-7000", "", ""}, "循环次数N必须大于0"},
                                           BadFieldCase{{"", "", "x", "125"}, "许用应力[σ]c数据有误"},
                                           BadFieldCase{{"", "", "0", "125"}, "许用应力[σ]c必须大于0"},
                                           BadFieldCase{{"", "", "125", "－5"}, "许用应力[σ]h数据有误"},
                                           BadFieldCase{{"", "", "125", "-5"}, "许用应力[σ]h必须大于0"},
                                           BadFieldCase{{"", "", "", "0"}, "许用应力[σ]h必须大于0"},
                                           BadFieldCase{{"10", "abc", "x", "y"}, "弯管半径R不能小于管道外径的一半"},
                                           BadFieldCase{{"", "", "1.7e308", "1.7e308"}, "数值超出范围"},
                                           // Figures beyond the single range are refused like the roads' own.
                                           BadFieldCase{{"", "", "1e39", "1e39"}, "数值超出范围"},
                                           BadFieldCase{{"1e300", "", "", ""}, "数值超出范围"},
                                           BadFieldCase{{"", "", "1e-38", "1e-38"}, "数值超出范围"}));

TEST(StressCheckTest, FiguresUpToTheSingleRangeAreShown)
{
    // A radius of 1e37 and allowables of 1e38 stay within float's range and are accepted. The
    // range is 1.5 × 1e38, and h = 4e37 / 2704 ≈ 1.5e34.
    const PlaneAnalysis a = analyseLBend(lBend(), {"1e37", "", "1e38", "1e38"});
    EXPECT_EQ(a.message, "");
    EXPECT_DOUBLE_EQ(*a.allowable, 1.5e38);
    EXPECT_GT(a.characteristic, 1e33);
    // Legs of 4 and 6 m cannot hold bends of such a radius.
    EXPECT_EQ(a.verdict.text, "未校核应力：臂长小于弯管所需长度");
    const PlaneAnalysis b = analyseLBend(lBend(), {"", "", "1e38", "1e38"});
    // Without the huge radius, the same allowables pass.
    EXPECT_EQ(b.verdict.text, "应力合格");
}

TEST(SpatialRunTest, PlacesTheNodesAlongTheLegs)
{
    const std::vector<SpatialLeg> legs = {{5, 0, 0}, {0, 3, 0}, {0, 0, 2}, {4, 0, 0}, {0, -3, 0}, {6, 0, 0}};
    // Each leg is a displacement from the previous node, so the last node sums them: x = 5 + 4 + 6
    // = 15, y = 3 − 3 = 0, z = 2.
    const std::vector<SpatialNode> nodes = spatialNodes(legs);
    ASSERT_EQ(nodes.size(), 7u);
    EXPECT_EQ(nodes[0].name, "A");
    EXPECT_EQ(nodes[6].name, "G");
    EXPECT_DOUBLE_EQ(nodes[6].x, 15);
    EXPECT_DOUBLE_EQ(nodes[6].y, 0);
    EXPECT_DOUBLE_EQ(nodes[6].z, 2);
    EXPECT_DOUBLE_EQ(legLength({3, 4, 0}), 7);
    // 30 legs give 31 nodes, the last named N31, and no legs still give one node.
    EXPECT_EQ(spatialNodes(std::vector<SpatialLeg>(30)).back().name, "N31");
    EXPECT_EQ(spatialNodes({}).size(), 1u);
}
