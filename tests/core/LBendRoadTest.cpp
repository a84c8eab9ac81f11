#include "core/roads/LBendRoad.h"
#include "core/roads/UnitElongation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using namespace natcomp;

namespace {

LBendInput lbend(const char* l1, const char* l2)
{
    return {.medium = "100", .ambient = "20", .l1 = l1, .l2 = l2, .diameter = "108", .wall = "4", .material = "Q235-A"};
}

struct LBendCase {
    const char* name;
    LBendInput input;
    const char* message;
    const char* fx;
    const char* fy;
    const char* shortArm;
    const char* verdict;
};

void PrintTo(const LBendCase& c, std::ostream* os) { *os << c.name; }

LBendInput with(LBendInput in, std::string LBendInput::*field, const char* text)
{
    in.*field = text;
    return in;
}

}  // namespace

class LBendRoadTest : public ::testing::TestWithParam<LBendCase> {};

TEST_P(LBendRoadTest, ShowsTheLabelsOrTheMessage)
{
    const LBendCase& c = GetParam();
    const LBendResult r = calculateLBend(c.input);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.fx, c.fx);
    EXPECT_EQ(r.fy, c.fy);
    EXPECT_EQ(r.shortArm, c.shortArm);
    if (*c.verdict) {
        EXPECT_EQ(r.verdict.text, c.verdict);
        EXPECT_EQ(r.verdict.colour, std::string(c.verdict) == "合格" ? kDarkGreen : kRed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LBendRoadTest,
    ::testing::Values(
        LBendCase{"Example", lbend("4", "6"), "", "26.49", "-13.12", "1.60", "合格"},
        LBendCase{"Swapped", lbend("6", "4"), "", "13.12", "-26.49", "1.60", "合格"},
        LBendCase{"ShortArmTooShort", lbend("1", "30"), "", "3402.15", "-10.02", "3.57", "不合格"},
        LBendCase{"EqualArms", lbend("4", "4"), "", "25.85", "-25.85", "1.30", "合格"},
        LBendCase{"HandTypedDiameter", with(lbend("4", "6"), &LBendInput::diameter, "114"), "", "31.34", "-15.52",
                  "1.64", "合格"},
        LBendCase{"NoRise", with(lbend("4", "6"), &LBendInput::medium, "20"), "未有对应温度数据", "", "", "", ""},
        LBendCase{"NoCoefficientAt80", with(lbend("4", "6"), &LBendInput::medium, "80"), "未有对应温度数据", "", "", "",
                  ""},
        LBendCase{"EmptyMedium", with(lbend("4", "6"), &LBendInput::medium, ""), "数据有误", "", "", "", ""},
        LBendCase{"LettersForALength", lbend("abc", "6"), "数据有误", "", "", "", ""},
        LBendCase{"EmptyWall", with(lbend("4", "6"), &LBendInput::wall, ""), "数据有误", "", "", "", ""},
        LBendCase{"NotNumericBeforeNoData", with(lbend("x", "6"), &LBendInput::medium, "80"), "数据有误", "", "", "",
                  ""},
        LBendCase{"UnknownMaterial", with(lbend("4", "6"), &LBendInput::material, "q235-a"), "未有对应温度数据", "", "",
                  "", ""},
        LBendCase{"ZeroArm", lbend("0", "6"), "长度数据有误", "", "", "", ""},
        LBendCase{"NegativeArm", lbend("4", "-6"), "长度数据有误", "", "", "", ""},
        LBendCase{"NoDataBeforeLength", with(lbend("0", "6"), &LBendInput::medium, "500"), "未有对应温度数据", "", "",
                  "", ""},
        LBendCase{"ZeroDiameter", with(lbend("4", "6"), &LBendInput::diameter, "0"), "管道尺寸有误", "", "", "", ""},
        LBendCase{"WallOverHalf", with(lbend("4", "6"), &LBendInput::wall, "54.5"), "管道尺寸有误", "", "", "", ""},
        LBendCase{"ZeroWall", with(lbend("4", "6"), &LBendInput::wall, "0"), "管道尺寸有误", "", "", "", ""},
        // Below the normal range D / 2 rounds up to the wall: 2 and 3 times the smallest double.
        LBendCase{"WallOverHalfOfATinyPipe",
                  with(with(lbend("4", "6"), &LBendInput::diameter, "1.5e-323"), &LBendInput::wall, "1e-323"),
                  "管道尺寸有误", "", "", "", ""},
        LBendCase{"AmbientAboveMedium", with(lbend("4", "6"), &LBendInput::ambient, "120"), "介质温度低于环境温度", "",
                  "", "", ""},
        LBendCase{"BeyondSingle", lbend("4", "1e39"), "数值超出范围", "", "", "", ""},
        LBendCase{"BeyondDouble", lbend("4", "1e400"), "数值超出范围", "", "", "", ""},
        LBendCase{"VanishingArm", lbend("1e-50", "6"), "数值超出范围", "", "", "", ""},
        // Figures are shown up to the single range and refused beyond it.
        LBendCase{"ThrustJustWithinSingle", lbend("1.3e-12", "6"), "", "282353431839227000000000000000000000000.00",
                  "-39764777319351.20", "1.60", "不合格"},
        LBendCase{"ThrustBeyondSingle", lbend("1.2e-12", "6"), "数值超出范围", "", "", "", ""},
        LBendCase{"SmallestSingleArm", lbend("1e-45", "6"), "数值超出范围", "", "", "", ""},
        LBendCase{"PipeBeyondTheShownRange",
                  with(with(lbend("4", "6"), &LBendInput::diameter, "2e11"), &LBendInput::wall, "2e10"), "数值超出范围",
                  "", "", "", ""},
        // D⁴ − d⁴ cancels to 0: the section has no second moment to push with.
        LBendCase{"SectionCancelsToZero",
                  with(with(lbend("4", "6"), &LBendInput::diameter, "1e17"), &LBendInput::wall, "4"), "数值超出范围",
                  "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LBendRoadTest, EqualityOfMinimumAndShortArmIsAdequate)
{
    const double e = unitElongation(100, 20, 12.2);
    const float minimum = static_cast<float>(shortArmMinimum(6.0f, e, 108));
    char exact[32];
    std::snprintf(exact, sizeof exact, "%.9g", minimum);
    EXPECT_EQ(calculateLBend(lbend(exact, "6")).verdict.text, "合格");
    std::snprintf(exact, sizeof exact, "%.9g", std::nextafter(minimum, 0.0f));
    EXPECT_EQ(calculateLBend(lbend(exact, "6")).verdict.text, "不合格");
}
