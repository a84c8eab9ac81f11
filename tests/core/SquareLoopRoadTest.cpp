/*
 * Tests the square-loop road. calculateSquareLoop reads L, L1, B, H, a cold-spring coefficient,
 * two temperatures, the pipe size and the material, and returns either a message or the thrust
 * text with labels that depend on the chosen LoopOption. With the spatial check chosen, it also
 * returns check data, which checkCompensation judges against a nominal diameter;
 * judgeNominalDiameter either accepts that diameter or asks for it again. chartElongationText
 * gives the elongation shown beside the loop chart, and loopchart::cellText reads that chart's
 * cells. Parameterised tables fix the texts, which error wins, and where values leave the
 * single-precision range.
 */
#include "core/roads/LoopChartRoad.h"
#include "core/roads/LoopChartTable.h"
#include "core/roads/SquareLoopRoad.h"

#include <gtest/gtest.h>

#include <optional>

using namespace natcomp;

namespace {

// The worked example: a 108 × 4 "Q235-A" pipe from 20 to 100 °C, L 20, L1 5, B 3, H 2, k 1.
SquareLoopInput loop(LoopOption option = LoopOption::NotChecked)
{
    // The fields are listed in the struct's declaration order, which FreshScreen relies on when it
    // builds an input positionally.
    return {.l = "20",
            .l1 = "5",
            .b = "3",
            .h = "2",
            .coldSpring = "1",
            .medium = "100",
            .ambient = "20",
            .diameter = "108",
            .wall = "4",
            .material = "Q235-A",
            .option = option};
}

SquareLoopInput with(SquareLoopInput in, std::string SquareLoopInput::*field, const char* text)
{
    in.*field = text;
    return in;
}

// Sets several members in one call, in list order, so a case can change two or three fields at
// once.
SquareLoopInput with(SquareLoopInput in,
                     std::initializer_list<std::pair<std::string SquareLoopInput::*, const char*>> texts)
{
    for (const auto& [field, text] : texts)
        in.*field = text;
    return in;
}

// The worked example's thrust, printed with 15 significant digits.
constexpr const char* kExampleThrust = "60.1904916072227";
// Marks a note that is not set, so that through value_or an empty note and no note can be told
// apart.
constexpr const char* kUnset = "<unset>";

struct LoopCase {
    const char* name;
    SquareLoopInput input;
    const char* message;
    // The defaults describe a case that ends in a message: empty labels, no note, no diameter
    // prompt and no chart.
    const char* fx = "";
    const char* verdict = "";
    const char* note = kUnset;
    bool asks = false;
    bool chart = false;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class SquareLoopRoadTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(SquareLoopRoadTest, ShowsTheLabelsOrTheMessage)
{
    const LoopCase& c = GetParam();
    const SquareLoopResult r = calculateSquareLoop(c.input);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.fx, c.fx);
    EXPECT_EQ(r.verdict, c.verdict);
    EXPECT_EQ(r.note.value_or(kUnset), c.note);
    EXPECT_EQ(r.askNominalDiameter, c.asks);
    EXPECT_EQ(r.showChart, c.chart);
}

using L = SquareLoopInput;

// NotChecked gives a warning verdict and a one-space note. SpatialCheck gives a one-space verdict,
// no note and a diameter prompt. Chart gives its own verdict and shows the chart. Errors win in
// this order: unreadable numbers; missing temperature data, where an unknown material is not
// tested as a number; H or L not positive, or L1 or B negative; pipe sizes, including a wall over
// half the diameter (54.01 > 108 / 2); then L below 2·L1 + B (12.9 < 2 × 5 + 3). Inputs beyond
// single precision are refused before that span check, and the span check comes before any thrust
// overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, SquareLoopRoadTest,
    ::testing::Values(
        LoopCase{"NotChecked", loop(), "", kExampleThrust, "未校核补偿！！", " "},
        LoopCase{"SpatialCheckAsksForTheDiameter", loop(LoopOption::SpatialCheck), "", kExampleThrust, " ", kUnset,
                 true},
        LoopCase{"ChartKeepsTheNote", loop(LoopOption::Chart), "", kExampleThrust, "参看表格", kUnset, false, true},
        LoopCase{"ZeroRiseGivesZero", with(loop(), {{&L::medium, "100"}, {&L::ambient, "100"}}), "", "0",
                 "未校核补偿！！", " "},
        LoopCase{"NoStraightRunsNorTop", with(loop(), {{&L::l1, "0"}, {&L::b, "0"}}), "", "516.838752580339",
                 "未校核补偿！！", " "},
        // Fresh screen: only the cold-spring coefficient and the ambient temperature are filled.
        LoopCase{"FreshScreen", {"", "", "", "", "1", "", "20", "", "", "Q235-A"}, "数据有误"},
        LoopCase{"ColdSpringNotNumeric", with(loop(), &L::coldSpring, "abc"), "数据有误"},
        LoopCase{"FullWidthDigits", with(loop(), &L::h, "２"), "数据有误"},
        LoopCase{"NoCoefficientAt80", with(loop(), &L::medium, "80"), "未有对应温度数据"},
        LoopCase{"BeyondTheTable", with(loop(), &L::medium, "301"), "未有对应温度数据"},
        LoopCase{"UnknownMaterialIsNotTestedAsNumber", with(loop(), &L::material, "abc"), "未有对应温度数据"},
        LoopCase{"NotNumericBeforeNoData", with(loop(), {{&L::medium, "80"}, {&L::wall, "x"}}), "数据有误"},
        LoopCase{"NoDataBeforeLengths", with(loop(), {{&L::medium, "80"}, {&L::h, "0"}}), "未有对应温度数据"},
        LoopCase{"NoDataBeforeSpan", with(loop(), {{&L::medium, "80"}, {&L::l, "12"}}), "未有对应温度数据"},
        LoopCase{"SpanOverL", with(loop(), &L::l, "12.9"), "L 数据有误"},
        LoopCase{"ZeroHeight", with(loop(), &L::h, "0"), "长度数据有误"},
        LoopCase{"NegativeHeight", with(loop(), &L::h, "-2"), "长度数据有误"},
        LoopCase{"ZeroL", with(loop(), {{&L::l, "0"}, {&L::l1, "0"}, {&L::b, "0"}}), "长度数据有误"},
        LoopCase{"NegativeL1", with(loop(), &L::l1, "-1"), "长度数据有误"},
        LoopCase{"NegativeB", with(loop(), &L::b, "-0.5"), "长度数据有误"},
        LoopCase{"LengthsBeforePipeSize", with(loop(), {{&L::h, "0"}, {&L::diameter, "0"}}), "长度数据有误"},
        LoopCase{"ZeroDiameter", with(loop(), &L::diameter, "0"), "管道尺寸有误"},
        LoopCase{"ZeroWall", with(loop(), &L::wall, "0"), "管道尺寸有误"},
        LoopCase{"WallOverHalf", with(loop(), &L::wall, "54.01"), "管道尺寸有误"},
        LoopCase{"PipeSizeBeforeSpan", with(loop(), {{&L::diameter, "-108"}, {&L::l, "12"}}), "管道尺寸有误"},
        LoopCase{"BeyondSingleBeforeSpan", with(loop(), &L::l1, "4e38"), "数值超出范围"},
        // Each within the single range, 2·L1 + B is not.
        LoopCase{"SpanSumBeyondSingle", with(loop(), {{&L::l, "3e38"}, {&L::l1, "3e38"}}), "数值超出范围"},
        LoopCase{"SectionCancelsToZero", with(loop(), {{&L::diameter, "1e17"}, {&L::wall, "4"}}), "数值超出范围"},
        LoopCase{"AmbientBeyondSingle", with(loop(), &L::ambient, "-1e39"), "数值超出范围"},
        LoopCase{"BeyondDouble", with(loop(), &L::l, "1e400"), "数值超出范围"},
        LoopCase{"ColdSpringOverflowsTheThrust", with(loop(), &L::coldSpring, "1e400"), "数值超出范围"},
        LoopCase{"VanishingHeight", with(loop(), &L::h, "1e-50"), "数值超出范围"},
        LoopCase{"SpanCheckBeforeTheThrust", with(loop(), {{&L::l, "12.9"}, {&L::h, "1e-50"}}), "L 数据有误"},
        // A solid pipe as thin as a hair pushes with a thrust within the
        // single range, while R for a nominal diameter up to D overflows it.
        LoopCase{"CriterionWouldOverflow",
                 with(loop(LoopOption::SpatialCheck), {{&L::h, "1e-25"}, {&L::diameter, "1e-5"}, {&L::wall, "5e-6"}}),
                 "数值超出范围"},
        LoopCase{"ItsThrustWithoutTheCheck",
                 with(loop(), {{&L::h, "1e-25"}, {&L::diameter, "1e-5"}, {&L::wall, "5e-6"}}), "",
                 "8.28534836497551E+24", "未校核补偿！！", " "},
        // Figures are shown up to the single range and refused beyond it.
        LoopCase{"ThrustJustWithinSingle", with(loop(), &L::h, "1e-18"), "", "2.98677629804418E+38", "未校核补偿！！",
                 " "},
        LoopCase{"ThrustBeyondSingle", with(loop(), &L::h, "9e-19"), "数值超出范围"},
        LoopCase{"ColdSpringBeyondTheShownRange", with(loop(), &L::coldSpring, "6e36"), "数值超出范围"},
        // The same pipe: R for DN = D just within the single range, and just beyond it.
        LoopCase{"CriterionWithinSingle",
                 with(loop(LoopOption::SpatialCheck), {{&L::h, "1.2e-22"}, {&L::diameter, "1e-5"}, {&L::wall, "5e-6"}}),
                 "", "5.75371366292492E+18", " ", kUnset, true},
        LoopCase{"CriterionBeyondSingle",
                 with(loop(LoopOption::SpatialCheck), {{&L::h, "1e-22"}, {&L::diameter, "1e-5"}, {&L::wall, "5e-6"}}),
                 "数值超出范围"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CheckCase {
    const char* name;
    SquareLoopInput input;
    double nominalDiameter;
    const char* verdict;
    const char* note;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CompensationCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CompensationCheckTest, JudgesR)
{
    const CheckCase& c = GetParam();
    SquareLoopInput input = c.input;
    // The option is forced to SpatialCheck because the check data comes from that road's result.
    input.option = LoopOption::SpatialCheck;
    const SquareLoopResult thrust = calculateSquareLoop(input);
    // This is an ASSERT, not an EXPECT, so a thrust that ended in a message is never passed on to
    // be judged.
    ASSERT_EQ(thrust.message, "");
    const CompensationVerdict v = checkCompensation(thrust.check, c.nominalDiameter);
    EXPECT_EQ(v.verdict, c.verdict);
    EXPECT_EQ(v.note, c.note);
}

// 219 × 6 "Q235-A" from 20 to 200 °C, L 20, L1 5, B 3, H 3: Y = 4.68 cm, and
// DN 160 gives R = 160 × 4.68 / 4 / 9, exactly the double 20.8.
SquareLoopInput exactLimit()
{
    return {.l = "20",
            .l1 = "5",
            .b = "3",
            .h = "3",
            .coldSpring = "1",
            .medium = "200",
            .ambient = "20",
            .diameter = "219",
            .wall = "6",
            .material = "Q235-A"};
}

// R is proportional to the cold-spring coefficient (48.80 at H 1 becomes 24.40 at 0.5) and to the
// nominal diameter. The note shows R to two places against 20.8, so 160.0001 prints 20.80 yet
// fails. When 2·L1 + B equals L, the note is a single space instead of the limit-support note, and
// that equality is judged in single precision.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompensationCheckTest,
    ::testing::Values(CheckCase{"AdequateWithLimitSupports", loop(), 100, "补偿合格", "(注意：有限位支架)"},
                      CheckCase{"Inadequate", with(loop(), &L::h, "1"), 100, "补偿不合格", "48.80>20.8"},
                      CheckCase{"RExactlyAtTheLimit", exactLimit(), 160, "补偿合格", "(注意：有限位支架)"},
                      CheckCase{"RJustOverTheLimit", exactLimit(), 160.0001, "补偿不合格", "20.80>20.8"},
                      CheckCase{"SpanEqualToL", with(loop(), &L::b, "10"), 100, "补偿合格", " "},
                      // 2 × 0.1 + 0.1 exceeds 0.3 in double precision but equals it in single.
                      CheckCase{"SpanEqualToLInSingle", with(loop(), {{&L::l, "0.3"}, {&L::l1, "0.1"}, {&L::b, "0.1"}}),
                                25, "补偿合格", " "},
                      // 2 × 0.3f + 0.7f, summed in double, exceeds 1.3f; rounded to single it equals it.
                      CheckCase{"SpanEqualToLRoundedToSingle",
                                with(loop(), {{&L::l, "1.3"}, {&L::l1, "0.3"}, {&L::b, "0.7"}}), 25, "补偿合格", " "},
                      CheckCase{"NegativeRiseIsAdequate", with(loop(), &L::ambient, "150"), 100, "补偿合格",
                                "(注意：有限位支架)"},
                      CheckCase{"ColdSpringScalesR", with(with(loop(), &L::h, "1"), &L::coldSpring, "0.5"), 100,
                                "补偿不合格", "24.40>20.8"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DiameterCase {
    const char* name;
    std::optional<std::string> entry;
    double outsideDiameter;
    std::optional<double> accepted;
    const char* prompt;
};

void PrintTo(const DiameterCase& c, std::ostream* os) { *os << c.name; }

class NominalDiameterTest : public ::testing::TestWithParam<DiameterCase> {};

TEST_P(NominalDiameterTest, AcceptsOrAsksAgain)
{
    const DiameterCase& c = GetParam();
    // An absent entry is how a cancelled prompt is passed in.
    const NominalDiameterAnswer a = judgeNominalDiameter(c.entry, c.outsideDiameter);
    EXPECT_EQ(a.accepted, c.accepted);
    EXPECT_EQ(a.prompt, c.prompt);
}

// Entries are trimmed of blanks. A value is accepted when it is positive and not above the outside
// diameter, with 219 of 219 accepted. Anything above, including 1e400, is asked again as too
// large. Cancelled, empty, lettered, zero, negative and vanishingly small entries are asked again
// as bad data.
INSTANTIATE_TEST_SUITE_P(
    Cases, NominalDiameterTest,
    ::testing::Values(DiameterCase{"Default", "20", 108, 20.0, ""}, DiameterCase{"SmallerThanD", "25", 219, 25.0, ""},
                      DiameterCase{"EqualToD", "219", 219, 219.0, ""},
                      DiameterCase{"GreaterThanD", "250", 219, std::nullopt, "Dn 太大，重新输入"},
                      DiameterCase{"JustOverD", "219.0001", 219, std::nullopt, "Dn 太大，重新输入"},
                      DiameterCase{"BeyondDouble", "1e400", 219, std::nullopt, "Dn 太大，重新输入"},
                      DiameterCase{"Blanks", " 100 ", 108, 100.0, ""},
                      DiameterCase{"Cancelled", std::nullopt, 108, std::nullopt, "数据有误，重新输入"},
                      DiameterCase{"Empty", "", 108, std::nullopt, "数据有误，重新输入"},
                      DiameterCase{"Letters", "DN100", 108, std::nullopt, "数据有误，重新输入"},
                      DiameterCase{"Zero", "0", 108, std::nullopt, "数据有误，重新输入"},
                      DiameterCase{"Negative", "-50", 108, std::nullopt, "数据有误，重新输入"},
                      DiameterCase{"VanishinglySmall", "1e-400", 108, std::nullopt, "数据有误，重新输入"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChartCase {
    const char* name;
    ChartInput input;
    const char* text;
};

void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.name; }

class ChartElongationTest : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ChartElongationTest, ShowsTheFigureOrTheNoDataText)
{
    EXPECT_EQ(chartElongationText(GetParam().input), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartElongationTest,
    ::testing::Values(ChartCase{"At200", {"200", "Q235-A", "20", "1"}, "2.34"},
                      ChartCase{"HalfColdSpring", {"200", "Q235-A", "20", "0.5"}, "1.17"},
                      ChartCase{"At100", {"100", "Q235-A", "20", "1"}, "0.976"},
                      ChartCase{"NoRise", {"200", "Q235-A", "200", "1"}, "0"},
                      ChartCase{"Grade20", {"150", "20", "20", "1"}, "1.5132"},
                      ChartCase{"NoCoefficient", {"80", "Q235-A", "20", "1"}, "无相关温度数据"},
                      ChartCase{"UnknownMaterial", {"200", "q235", "20", "1"}, "无相关温度数据"},
                      ChartCase{"Overflow", {"200", "Q235-A", "-1e30", "1e290"}, "数值超出范围"},
                      ChartCase{"JustWithinSingle", {"200", "Q235-A", "20", "1.4e38"}, "3.276E+38"},
                      ChartCase{"BeyondSingle", {"200", "Q235-A", "20", "1.5e38"}, "数值超出范围"}),
    [](const auto& info) { return std::string(info.param.name); });

using loopchart::Dimension;

struct CellCase {
    // These are indices into loopchart's ΔX, type and DN tables, not the values themselves.
    int compensation, type, diameter;
    Dimension dimension;
    const char* text;
};

void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << "ΔX " << loopchart::kCompensationsMm[c.compensation] << ", type " << loopchart::kTypeNames[c.type] << ", DN "
        << loopchart::kNominalDiameters[c.diameter] << (c.dimension == Dimension::B ? " B" : " H");
}

class LoopChartCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(LoopChartCellTest, HoldsTheKnownFiguresDashesAndBlanks)
{
    const CellCase& c = GetParam();
    // cellText returns a figure, the dash, or an empty string for a blank cell.
    EXPECT_EQ(loopchart::cellText(c.compensation, c.type, c.diameter, c.dimension), c.text);
}

// Indices: ΔX 25 is group 0, 50 is 1, 200 is 5, 250 is 6; DN 25 is 0, 50 is 3, 65 is 4, 200 is 9.
INSTANTIATE_TEST_SUITE_P(Cells, LoopChartCellTest,
                         ::testing::Values(CellCase{0, 0, 0, Dimension::B, "780"},
                                           CellCase{0, 2, 3, Dimension::H, "750"}, CellCase{0, 3, 3, Dimension::B, "–"},
                                           CellCase{0, 3, 3, Dimension::H, "840"}, CellCase{0, 0, 4, Dimension::B, "–"},
                                           CellCase{1, 1, 9, Dimension::H, "–"}, CellCase{1, 1, 8, Dimension::H, ""},
                                           CellCase{1, 3, 0, Dimension::B, "–"}, CellCase{3, 0, 5, Dimension::B, ""},
                                           CellCase{5, 2, 0, Dimension::H, "–"}, CellCase{5, 2, 1, Dimension::H, ""},
                                           CellCase{6, 0, 3, Dimension::H, "–"},
                                           CellCase{6, 0, 4, Dimension::B, "3500"},
                                           CellCase{6, 2, 9, Dimension::B, "3180"},
                                           CellCase{6, 3, 9, Dimension::H, "4700"}));

TEST(LoopChartTableTest, KeepsTheChartsRegularities)
{
    using namespace loopchart;
    // Counts the cells that hold a figure, meaning neither blank nor the dash.
    int figures = 0;
    for (int dx = 0; dx < kCompensations; ++dx)
        for (int dn = 0; dn < kDiameters; ++dn) {
            // Type index 3 never has a B figure, in any ΔX group or at any DN.
            EXPECT_EQ(cellText(dx, 3, dn, Dimension::B), kDash);
            const std::string b = cellText(dx, 1, dn, Dimension::B);
            // Type index 1 shows the same text for B and H.
            EXPECT_EQ(b, cellText(dx, 1, dn, Dimension::H));
            for (int type = 0; type < kTypes; ++type)
                for (Dimension d : {Dimension::B, Dimension::H}) {
                    const std::string text = cellText(dx, type, dn, d);
                    // The bool adds as 0 or 1.
                    figures += !text.empty() && text != kDash;
                }
        }
    EXPECT_EQ(figures, 4 * 7 + 6 * 7);  // two known blocks: per DN, B and H of three types and H of type IV
}
