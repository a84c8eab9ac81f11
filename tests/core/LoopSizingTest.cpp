#include "core/analysis/LayoutAnalysis.h"
#include "core/analysis/LoopSizing.h"
#include "core/analysis/StepSearch.h"
#include "core/runtime/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace natcomp;

namespace {

// A 108 × 4 "Q235-A" pipe from 20 to 100 °C over L 20 with L1 5, both
// allowables 125 MPa (σA 187.5 MPa), the shape ratio left at 0.5.
LoopSizingInput example()
{
    return {.l = "20",
            .l1 = "5",
            .coldSpring = "1",
            .medium = "100",
            .ambient = "20",
            .diameter = "108",
            .wall = "4",
            .material = "Q235-A",
            .stress = {.allowCold = "125", .allowHot = "125"},
            .ratio = "",
            .nominalDiameter = ""};
}

// A DN 200 line at 300 °C, its loop in the middle, of the ratio given.
LoopSizingInput hotLine(const char* ratio)
{
    return {.l = "100",
            .l1 = "",
            .coldSpring = "1",
            .medium = "300",
            .ambient = "20",
            .diameter = "219",
            .wall = "6",
            .material = "Q235-A",
            .stress = {.allowCold = "125", .allowHot = "110"},
            .ratio = ratio};
}

LoopSizingInput changed(const std::function<void(LoopSizingInput&)>& change)
{
    LoopSizingInput in = example();
    change(in);
    return in;
}

// The largest stress of a loop as the sheet of the square-loop screen forms
// it: the screen's road with these lengths typed, then its analysis.
PlaneAnalysis screenStress(const LoopSizingInput& in, double h, double b, double l1)
{
    const SquareLoopInput loop{.l = in.l,
                               .l1 = formatGeneral(l1),
                               .b = formatGeneral(b),
                               .h = formatGeneral(h),
                               .coldSpring = in.coldSpring,
                               .medium = in.medium,
                               .ambient = in.ambient,
                               .diameter = in.diameter,
                               .wall = in.wall,
                               .material = in.material,
                               .option = LoopOption::NotChecked};
    const SquareLoopResult result = calculateSquareLoop(loop);
    EXPECT_EQ(result.message, "") << "H " << h << " B " << b << " L1 " << l1;
    return analyseSquareLoop(result, in.stress);
}

struct SizingCase {
    const char* name;
    LoopSizingInput input;
    double ratio;
};

void PrintTo(const SizingCase& c, std::ostream* os) { *os << c.name; }

struct MessageCase {
    const char* name;
    LoopSizingInput input;
    const char* message;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class LoopSizingTest : public ::testing::TestWithParam<SizingCase> {};

TEST_P(LoopSizingTest, FoundHeightIsWithinTheRangeAndOneStepLowerIsNot)
{
    const LoopSizingInput& in = GetParam().input;
    const double ratio = GetParam().ratio;
    const LoopSizing s = sizeSquareLoop(in);
    ASSERT_EQ(s.message, "");
    ASSERT_TRUE(s.analysis.allowable.has_value());
    const double allowable = *s.analysis.allowable;

    EXPECT_NEAR(s.h * 100, std::round(s.h * 100), 1e-9);
    EXPECT_NEAR(s.b, ratio * s.h, 1e-12);
    const bool middle = isBlankText(in.l1);
    EXPECT_EQ(s.middle, middle);
    const double l = *parseNumber(in.l);
    const auto runOf = [&](double b) { return middle ? (l - b) / 2 : *parseNumber(in.l1); };
    EXPECT_NEAR(s.l1, runOf(s.b), 1e-12);

    // The screen, given these H, B and L1, shows the same thrust, and its
    // sheet the same stress.
    const PlaneAnalysis at = screenStress(in, s.h, s.b, s.l1);
    EXPECT_EQ(at.maxStress, s.analysis.maxStress);
    EXPECT_LE(at.maxStress, allowable);
    EXPECT_EQ(s.analysis.points[s.analysis.largestStress].point.name, "C2");
    EXPECT_DOUBLE_EQ(*s.analysis.utilisation, s.analysis.maxStress / allowable * 100);

    ASSERT_GT(s.h, 0.01);
    const double lowerH = s.h - 0.01;
    const double lowerB = *parseNumber(formatGeneral(ratio * lowerH));
    const PlaneAnalysis below = screenStress(in, lowerH, lowerB, runOf(lowerB));
    EXPECT_GT(below.maxStress, allowable);
    ASSERT_TRUE(s.lowerStress.has_value());
    EXPECT_DOUBLE_EQ(*s.lowerStress, below.maxStress);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoopSizingTest,
    ::testing::Values(SizingCase{"TypedL1", example(), 0.5},
                      SizingCase{"LoopInTheMiddle", changed([](LoopSizingInput& in) { in.l1 = ""; }), 0.5},
                      SizingCase{"BlankL1IsInTheMiddle", changed([](LoopSizingInput& in) { in.l1 = " \t"; }), 0.5},
                      SizingCase{"NarrowestRatio", hotLine("0.25"), 0.25}, SizingCase{"WidestRatio", hotLine("2"), 2},
                      SizingCase{
                          "ColdSpringRadiusAndCycles",
                          {.l = "60",
                           .l1 = "10",
                           .coldSpring = "0.5",
                           .medium = "200",
                           .ambient = "20",
                           .diameter = "219",
                           .wall = "6",
                           .material = "10",
                           .stress = {.bendRadius = "300", .cycles = "20000", .allowCold = "130", .allowHot = "120"},
                           .ratio = "0.8"},
                          0.8},
                      SizingCase{"ThirdOfTheHeight",
                                 {.l = "30",
                                  .l1 = "",
                                  .coldSpring = "1",
                                  .medium = "150",
                                  .ambient = "20",
                                  .diameter = "159",
                                  .wall = "4.5",
                                  .material = "20",
                                  .stress = {.allowCold = "130", .allowHot = "125"},
                                  .ratio = "0.3333"},
                                 0.3333}));

TEST(LoopSizingTest, ExampleAndItsCrossCheck)
{
    const LoopSizing s = sizeSquareLoop(example());
    ASSERT_EQ(s.message, "");
    EXPECT_EQ(formatGeneral(s.h), "1.56");
    EXPECT_EQ(formatGeneral(s.b), "0.78");
    EXPECT_EQ(formatGeneral(s.l1), "5");
    EXPECT_FALSE(s.ratio.typed);
    EXPECT_DOUBLE_EQ(s.ratio.value, 0.5);
    EXPECT_DOUBLE_EQ(*s.analysis.allowable, 187.5);
    EXPECT_NEAR(s.forces.centre.dx, 1.952, 1e-6);  // the worked example's ΔX for L 20

    // Lg = √(3·E·D·δ / σA): E at the ambient 20 °C, 2.058 × 10^6 kgf/cm² in
    // MPa, D 108 mm, δ = 19.52 mm / 2.
    const LegCrossCheck& c = s.crossCheck;
    EXPECT_NEAR(c.modulus, 2.058e6 * 0.0980665, 1e-6);
    EXPECT_DOUBLE_EQ(c.diameter, 108);
    EXPECT_NEAR(c.elongation, 19.52, 1e-5);
    EXPECT_DOUBLE_EQ(c.deflection, c.elongation / 2);
    EXPECT_NEAR(c.legLength, std::sqrt(3 * 2.058e6 * 0.0980665 * 108 * 9.76 / 187.5) / 1000, 1e-6);
    EXPECT_NEAR(c.legLength, 1.8449, 5e-5);
}

TEST(LoopSizingTest, TheSameSizeForTheSameTextsOfAScreensCalculation)
{
    const SquareLoopInput loop{.l = "20",
                               .l1 = "5",
                               .b = "3",
                               .h = "2",
                               .coldSpring = "1",
                               .medium = "100",
                               .ambient = "20",
                               .diameter = "108",
                               .wall = "4",
                               .material = "Q235-A",
                               .option = LoopOption::NotChecked};
    const LoopSizing bySheet = sizeSquareLoop(
        loopSizingInput({loop, calculateSquareLoop(loop), {}, {}}, {.allowCold = "125", .allowHot = "125"}, ""));
    const LoopSizing byExample = sizeSquareLoop(example());
    EXPECT_EQ(bySheet.h, byExample.h);
    EXPECT_EQ(bySheet.b, byExample.b);
    EXPECT_EQ(bySheet.forces.fx, byExample.forces.fx);
}

class LoopSizingMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(LoopSizingMessageTest, ReportsInsteadOfSizing)
{
    const LoopSizing s = sizeSquareLoop(GetParam().input);
    EXPECT_EQ(s.message, GetParam().message);
    EXPECT_EQ(s.h, 0);
    EXPECT_TRUE(s.analysis.points.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoopSizingMessageTest,
    ::testing::Values(
        // No allowable, or only one: σA is unknown.
        MessageCase{"NoAllowable", changed([](LoopSizingInput& in) { in.stress = {}; }), "未校核应力"},
        MessageCase{"OnlyCold", changed([](LoopSizingInput& in) { in.stress.allowHot = " "; }), "未校核应力"},
        // No loop within 50 m; none that fits the span, in the middle or beside a typed L1.
        MessageCase{"Beyond50m",
                    {"200", "", "1", "300", "20", "530", "9", "Q235-A", {"", "", "1", "1"}, "", ""},
                    "在 50 m 以内无满足许用应力的方形补偿器"},
        MessageCase{"TooShortASpanForTheMiddle",
                    {"8", "", "1", "300", "20", "530", "9", "Q235-A", {"", "", "30", "30"}, "", ""},
                    "在固定点间距 L 内放不下满足许用应力的方形补偿器"},
        MessageCase{"TypedL1LeavesTooLittleRoom", changed([](LoopSizingInput& in) { in.l1 = "9.7"; }),
                    "在固定点间距 L 内放不下满足许用应力的方形补偿器"},
        MessageCase{"TypedL1LeavesNoRoom", changed([](LoopSizingInput& in) { in.l1 = "10"; }),
                    "L1 过长：2·L1 + B 大于 L，放不下方形补偿器"},
        // The shape ratio, 0.25 to 2.
        MessageCase{"RatioBelow", changed([](LoopSizingInput& in) { in.ratio = "0.2499"; }),
                    "宽高比B/H应在0.25至2之间"},
        MessageCase{"RatioAbove", changed([](LoopSizingInput& in) { in.ratio = "2.0001"; }),
                    "宽高比B/H应在0.25至2之间"},
        MessageCase{"RatioNegative", changed([](LoopSizingInput& in) { in.ratio = "-0.5"; }),
                    "宽高比B/H应在0.25至2之间"},
        MessageCase{"RatioHuge", changed([](LoopSizingInput& in) { in.ratio = "1e400"; }), "宽高比B/H应在0.25至2之间"},
        MessageCase{"RatioNotANumber", changed([](LoopSizingInput& in) { in.ratio = "1/2"; }), "宽高比B/H数据有误"},
        // The stress check's fields.
        MessageCase{"RadiusNotANumber", changed([](LoopSizingInput& in) { in.stress.bendRadius = "R"; }),
                    "弯管半径R数据有误"},
        MessageCase{"RadiusBelowHalfD", changed([](LoopSizingInput& in) { in.stress.bendRadius = "53"; }),
                    "弯管半径R不能小于管道外径的一半"},
        MessageCase{"NoCycles", changed([](LoopSizingInput& in) { in.stress.cycles = "0"; }), "循环次数N必须大于0"},
        MessageCase{"CyclesNotANumber", changed([](LoopSizingInput& in) { in.stress.cycles = "七千"; }),
                    "循环次数N数据有误"},
        MessageCase{"AllowableNotPositive", changed([](LoopSizingInput& in) { in.stress.allowCold = "-1"; }),
                    "许用应力[σ]c必须大于0"},
        // The road's own: numeric test, lookup, lengths, pipe size, range.
        MessageCase{"SpanNotANumber", changed([](LoopSizingInput& in) { in.l = "20m"; }), "数据有误"},
        MessageCase{"TypedL1NotANumber", changed([](LoopSizingInput& in) { in.l1 = "5,0"; }), "数据有误"},
        MessageCase{"NumericTestBeforeLookup", changed([](LoopSizingInput& in) {
                        in.coldSpring = "";
                        in.material = "X";
                    }),
                    "数据有误"},
        MessageCase{"UnknownMaterial", changed([](LoopSizingInput& in) { in.material = "X"; }), "未有对应温度数据"},
        MessageCase{"NoSpan", changed([](LoopSizingInput& in) { in.l = "0"; }), "长度数据有误"},
        MessageCase{"NegativeL1", changed([](LoopSizingInput& in) { in.l1 = "-1"; }), "长度数据有误"},
        MessageCase{"WallTooThick", changed([](LoopSizingInput& in) { in.wall = "55"; }), "管道尺寸有误"},
        MessageCase{"SpanBeyondSingle", changed([](LoopSizingInput& in) { in.l = "1e39"; }), "数值超出范围"},
        MessageCase{"RoadBeforeRatio", changed([](LoopSizingInput& in) {
                        in.l = "0";
                        in.ratio = "9";
                    }),
                    "长度数据有误"}));

TEST(ShapeRatioTest, EmptyIsOneHalfAndTheBoundsAreIncluded)
{
    EXPECT_FALSE(readShapeRatio("").typed);
    EXPECT_DOUBLE_EQ(readShapeRatio(" ").value, 0.5);
    for (const char* text : {"0.25", "2", " 1 ", "2e0"}) {
        const ShapeRatio r = readShapeRatio(text);
        EXPECT_EQ(r.message, "") << text;
        EXPECT_TRUE(r.typed);
        EXPECT_DOUBLE_EQ(r.value, *parseNumber(text));
    }
}

namespace {

StepSearch search(int largest, double allowable, const std::function<double(int)>& stress, int* calls = nullptr)
{
    return searchSmallestSteps(largest, allowable, [&](int n) -> std::optional<double> {
        if (calls)
            ++*calls;
        return stress(n);
    });
}

}  // namespace

TEST(StepSearchTest, FindsTheSmallestStepWithinInFewTries)
{
    int calls = 0;
    const StepSearch s = search(
        5000, 1, [](int n) { return 1000.0 / n / n; }, &calls);
    EXPECT_EQ(s.outcome, StepSearch::Outcome::Found);
    EXPECT_EQ(s.steps, 32);  // 1000 / 31² > 1 ≥ 1000 / 32²
    EXPECT_DOUBLE_EQ(*s.lowerStress, 1000.0 / 31 / 31);
    EXPECT_LE(calls, 12);

    const StepSearch exact = search(5000, 10, [](int n) { return 100.0 / n; });
    EXPECT_EQ(exact.steps, 10);  // equal to the allowable is within it

    const StepSearch first = search(5000, 10, [](int) { return 0.0; });
    EXPECT_EQ(first.steps, 1);
    EXPECT_FALSE(first.lowerStress.has_value());

    const StepSearch last = search(40, 1, [](int n) { return 1600.0 / n / n; });
    EXPECT_EQ(last.steps, 40);  // the bracket ends at the largest n, not at the next doubling
}

TEST(StepSearchTest, ReportsNoneWithinARiseOrAStop)
{
    EXPECT_EQ(search(31, 1, [](int n) { return 1000.0 / n / n; }).outcome, StepSearch::Outcome::NoneWithin);
    EXPECT_EQ(search(0, 1, [](int) { return 0.0; }).outcome, StepSearch::Outcome::NoneWithin);

    // A stress that rises somewhere the search looks: no size is given.
    const StepSearch rise = search(5000, 1, [](int n) { return n == 16 ? 1e6 : 1000.0 / n / n; });
    EXPECT_EQ(rise.outcome, StepSearch::Outcome::NotFalling);
    EXPECT_EQ(rise.steps, 0);
    const StepSearch dip = search(5000, 1, [](int n) { return n == 24 ? 0.5 : 1000.0 / n / n; });
    EXPECT_EQ(dip.outcome, StepSearch::Outcome::NotFalling);

    int calls = 0;
    const StepSearch stop = searchSmallestSteps(5000, 1, [&calls](int n) -> std::optional<double> {
        ++calls;
        if (n == 4)
            return std::nullopt;
        return 1000.0 / n / n;
    });
    EXPECT_EQ(stop.outcome, StepSearch::Outcome::Stopped);
    EXPECT_EQ(calls, 3);
}

TEST(LoopSizingTest, WithANominalDiameterTheScreensCriterionHoldsToo)
{
    // DN 100: R = 100 × 1.952 / 4 / H² holds from H = 1.54 m, the stress from 1.56 m.
    const LoopSizing byStress = sizeSquareLoop(changed([](LoopSizingInput& in) { in.nominalDiameter = "100"; }));
    ASSERT_EQ(byStress.message, "");
    EXPECT_EQ(byStress.governs, LoopSizing::Governs::Stress);
    EXPECT_EQ(formatGeneral(byStress.h), "1.56");
    EXPECT_NEAR(*byStress.figure, 100 * 1.952 / 4 / (1.56 * 1.56), 1e-5);
    EXPECT_TRUE(byStress.lowerStress.has_value());

    // DN 108: from H = 1.60 m; the loop copied back passes the screen's own check.
    const LoopSizing byFigure = sizeSquareLoop(changed([](LoopSizingInput& in) { in.nominalDiameter = "108"; }));
    ASSERT_EQ(byFigure.message, "");
    EXPECT_EQ(byFigure.governs, LoopSizing::Governs::Criterion);
    EXPECT_EQ(formatGeneral(byFigure.h), "1.6");
    EXPECT_LE(*byFigure.figure, 20.8);
    ASSERT_TRUE(byFigure.lowerFigure.has_value());
    EXPECT_GT(*byFigure.lowerFigure, 20.8);
    EXPECT_FALSE(byFigure.lowerStress.has_value());
    for (const auto& [h, verdict] : {std::pair{byFigure.h, "补偿合格"}, std::pair{byFigure.h - 0.01, "补偿不合格"}}) {
        const SquareLoopInput loop{.l = "20",
                                   .l1 = "5",
                                   .b = formatGeneral(0.5 * h),
                                   .h = formatGeneral(h),
                                   .coldSpring = "1",
                                   .medium = "100",
                                   .ambient = "20",
                                   .diameter = "108",
                                   .wall = "4",
                                   .material = "Q235-A",
                                   .option = LoopOption::SpatialCheck};
        const SquareLoopResult screen = calculateSquareLoop(loop);
        EXPECT_EQ(checkCompensation(screen.check, 108).verdict, verdict) << h;
    }

    // The nominal diameter as the screen's input box judges it.
    EXPECT_EQ(sizeSquareLoop(changed([](LoopSizingInput& in) { in.nominalDiameter = "200"; })).message,
              "Dn 太大，重新输入");
    EXPECT_EQ(sizeSquareLoop(changed([](LoopSizingInput& in) { in.nominalDiameter = "x"; })).message,
              "数据有误，重新输入");
}
