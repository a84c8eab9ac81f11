/*
 * Tests `calculateZBend` end to end on text input, comparing the thrust labels `fx` and `fy`, the
 * joining-arm `limit` shown to two decimals, the verdict and its colour, or else the refusal
 * message with every label empty. `zbend` fills a fixed pipe and temperature, and `with` overrides
 * one string field through a pointer to member. The refusal cases also fix which check wins when
 * two fields are bad: a non-numeric field beats a missing temperature row, a missing row beats a
 * bad length, and a bad length beats a bad pipe size. The last test pins the verdict at the exact
 * boundary where the limit equals L2 in single precision.
 */
#include "core/roads/ZBendRoad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

using namespace natcomp;

namespace {

// Outside diameter 108, wall 4, "Q235-A", medium 100, ambient 20.
ZBendInput zbend(const char* l1, const char* l2, const char* l3)
{
    return {.l1 = l1,
            .l2 = l2,
            .l3 = l3,
            .diameter = "108",
            .wall = "4",
            .material = "Q235-A",
            .medium = "100",
            .ambient = "20"};
}

// Takes the input by value and returns the copy, so nesting `with(with(...))` sets two fields
// without touching the caller's input.
ZBendInput with(ZBendInput in, std::string ZBendInput::*field, const char* text)
{
    in.*field = text;
    return in;
}

struct ZBendCase {
    const char* name;
    ZBendInput input;
    const char* message;
    const char* fx;
    const char* fy;
    const char* limit;
    const char* verdict;
};

void PrintTo(const ZBendCase& c, std::ostream* os) { *os << c.name; }

// Leaves the verdict empty, so the test skips the verdict and colour checks for refusals.
ZBendCase refused(const char* name, ZBendInput input, const char* message)
{
    return {name, std::move(input), message, "", "", "", ""};
}

}  // namespace

class ZBendRoadTest : public ::testing::TestWithParam<ZBendCase> {};

TEST_P(ZBendRoadTest, ShowsTheLabelsOrTheMessage)
{
    const ZBendCase& c = GetParam();
    const ZBendResult r = calculateZBend(c.input);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.fx, c.fx);
    EXPECT_EQ(r.fy, c.fy);
    EXPECT_EQ(r.limit, c.limit);
    // An empty verdict text ends at its first character, so only the computed cases reach these
    // checks.
    if (*c.verdict) {
        EXPECT_EQ(r.verdict.text, c.verdict);
        // Only "合格" is dark green; every other verdict is expected in red.
        EXPECT_EQ(r.verdict.colour, std::string(c.verdict) == "合格" ? kDarkGreen : kRed);
    }
}

// Swapping L1 and L3 leaves every label unchanged. An ambient equal to the medium gives zero rise,
// so the thrust and limit are zero and the layout holds. The cases near single precision show
// figures up to `FLT_MAX` and refuse them beyond it, as with an L2 of 1.5e-18 against 1.2e-18.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZBendRoadTest,
    ::testing::Values(
        ZBendCase{"Example", zbend("4", "3", "6"), "", "46.65", "21.19", "0.83", "合格"},
        ZBendCase{"ParallelArmsSwapped", zbend("6", "3", "4"), "", "46.65", "21.19", "0.83", "合格"},
        ZBendCase{"EqualParallelArms", zbend("4", "3", "4"), "", "49.46", "30.24", "0.75", "合格"},
        ZBendCase{"JoiningArmTooShort", zbend("2", "1", "20"), "", "510.05", "12.47", "1.08", "不合格"},
        ZBendCase{"NoRise", with(zbend("4", "3", "6"), &ZBendInput::ambient, "100"), "", "0.00", "0.00", "0.00",
                  "合格"},
        refused("NoCoefficientAt80", with(zbend("4", "3", "6"), &ZBendInput::medium, "80"), "未有对应温度数据"),
        refused("UnknownMaterial", with(zbend("4", "3", "6"), &ZBendInput::material, "Q235"), "未有对应温度数据"),
        refused("EmptyL3", zbend("4", "3", ""), "数据有误"),
        refused("EmptyAmbient", with(zbend("4", "3", "6"), &ZBendInput::ambient, ""), "数据有误"),
        refused("LettersForTheWall", with(zbend("4", "3", "6"), &ZBendInput::wall, "4mm"), "数据有误"),
        refused("NotNumericBeforeNoData", with(zbend("4", "x", "6"), &ZBendInput::medium, "80"), "数据有误"),
        refused("ZeroJoiningArm", zbend("4", "0", "6"), "长度数据有误"),
        refused("NegativeL1", zbend("-4", "3", "6"), "长度数据有误"),
        refused("ZeroL3", zbend("4", "3", "0"), "长度数据有误"),
        refused("NoDataBeforeLength", with(zbend("4", "0", "6"), &ZBendInput::medium, "500"), "未有对应温度数据"),
        refused("LengthBeforePipeSize", with(zbend("0", "3", "6"), &ZBendInput::diameter, "0"), "长度数据有误"),
        refused("ZeroDiameter", with(zbend("4", "3", "6"), &ZBendInput::diameter, "0"), "管道尺寸有误"),
        refused("WallOverHalf", with(zbend("4", "3", "6"), &ZBendInput::wall, "54.5"), "管道尺寸有误"),
        refused("AmbientAboveMedium", with(zbend("4", "3", "6"), &ZBendInput::ambient, "120"), "介质温度低于环境温度"),
        refused("LengthBeyondSingle", zbend("4", "3", "1e39"), "数值超出范围"),
        refused("SpanBeyondSingle", zbend("3e38", "3", "3e38"), "数值超出范围"),
        refused("RatioBeyondSingle", zbend("1", "1e-40", "1"), "数值超出范围"),
        refused("VanishingJoiningArm", zbend("4", "1e-50", "6"), "数值超出范围"),
        refused("MomentBeyondSingle", zbend("4", "1e20", "6"), "数值超出范围"),
        refused("HugeDiameter", with(zbend("4", "3", "6"), &ZBendInput::diameter, "1e300"), "数值超出范围"),
        // Figures are shown up to the single range and refused beyond it.
        ZBendCase{"ThrustJustWithinSingle", zbend("4", "1.5e-18", "6"), "",
                  "227928674255271000000000000000000000000.00", "49232594957821000000.00", "0.00", "不合格"},
        refused("ThrustBeyondSingle", zbend("4", "1.2e-18", "6"), "数值超出范围"),
        refused("PipeBeyondTheShownRange",
                with(with(zbend("4", "3", "6"), &ZBendInput::diameter, "1e12"), &ZBendInput::wall, "1e11"),
                "数值超出范围"),
        refused("SectionCancelsToZero",
                with(with(zbend("4", "3", "6"), &ZBendInput::diameter, "1e17"), &ZBendInput::wall, "4"),
                "数值超出范围")),
    [](const auto& info) { return std::string(info.param.name); });

// With L1 4 and L3 6 the limit depends on L2 through n = 4 / L2; at this L2
// it equals L2 exactly in single precision, and one step below it exceeds L2.
TEST(ZBendRoadTest, JoiningArmEqualToItsLimitIsAdequate)
{
    // The float L2 at which `joiningArmLimit` rounds to exactly L2.
    const float l2 = 0.350652754f;
    // Steps to the next smaller float, the first length whose limit exceeds it.
    const float below = std::nextafter(l2, 0.0f);
    // The arguments are an 80-degree rise (100 − 20), L1 + L3 = 10, α = 12.2 and E = 1.999 for
    // Q235-A at 100 °C, the 108 outside diameter and n = L1 / L2.
    ASSERT_EQ(static_cast<float>(joiningArmLimit(80, 10, 12.2, 1.999, 108, 4 / l2)), l2);
    ASSERT_GT(static_cast<float>(joiningArmLimit(80, 10, 12.2, 1.999, 108, 4 / below)), below);

    // "%.9g" prints enough digits for the text to read back as the same float, so the road sees
    // exactly `l2` or `below`.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", l2);
    const ZBendResult equal = calculateZBend(zbend("4", text, "6"));
    // The limit shows as "0.35", but the verdict compares unrounded values: equal holds, and one
    // float shorter fails.
    EXPECT_EQ(equal.limit, "0.35");
    EXPECT_EQ(equal.verdict.text, "合格");
    std::snprintf(text, sizeof text, "%.9g", below);
    EXPECT_EQ(calculateZBend(zbend("4", text, "6")).verdict.text, "不合格");
}
