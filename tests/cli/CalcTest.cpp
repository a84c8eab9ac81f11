// natcomp calc, driven as a user drives it: the figures and texts the
// windows show for the same inputs, the messages, the usage errors.

#include "support/NatcompProcess.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The arguments with options set to other texts (added where missing).
QStringList with(QStringList arguments, const QStringList& changes)
{
    // Reads changes as pairs of option and value, and the i + 1 bound skips an odd last entry.
    // indexOf finds the first occurrence of the option and replaces the text after it; otherwise
    // the pair is appended. Example: with(kLoop, {"--h", "1", "--check", "spatial", "--dn",
    // "108"}) turns h 2 into 1 and appends --check spatial --dn 108.
    for (int i = 0; i + 1 < changes.size(); i += 2) {
        const qsizetype at = arguments.indexOf(changes[i]);
        if (at >= 0)
            arguments[at + 1] = changes[i + 1];
        else
            arguments << changes[i] << changes[i + 1];
    }
    return arguments;
}

// The legs of the spatial screen's diagram.
const QString kDiagramLegs = QStringLiteral("5,0,0\n0,3,0\n0,0,2\n4,0,0\n0,-3,0\n6,0,0");

// Each list starts with "calc" and the layout name, which JsonOutput reads back as arguments[1].
// kSpatial's coords are six legs of three numbers, matching --nodes 6.
const QStringList kLBend = {"calc", "lbend", "--tm", "100", "--l1", "4", "--l2", "6", "--od", "108", "--wall", "4"};
const QStringList kZBend = {"calc", "zbend", "--tm", "100",  "--l1", "4",      "--l2",
                            "3",    "--l3",  "6",    "--od", "108",  "--wall", "4"};
const QStringList kLoop = {"calc", "loop", "--tm", "100", "--l",  "20",  "--l1",   "5",
                           "--b",  "3",    "--h",  "2",   "--od", "108", "--wall", "4"};
const QStringList kSpatial = {"calc", "spatial", "--tm", "200",      "--dn",
                              "100",  "--nodes", "6",    "--coords", kDiagramLegs};
const QStringList kChart = {"calc", "chart", "--tm", "200"};

// gtest makes a new fixture for each test, so every test has its own NatcompProcess.
class Calc : public ::testing::Test {
protected:
    NatcompProcess natcomp;
};

// ---------------------------------------------------------------------------
// Plain output: the screen's result labels with their captions.

struct PlainCase {
    // Becomes the suffix of the gtest test name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    QStringList arguments;
    // The whole expected stdout: one label per line, each ending in a newline.
    const char* out;
};

class PlainOutput : public Calc, public ::testing::WithParamInterface<PlainCase> {};

TEST_P(PlainOutput, ShowsTheScreensLabels)
{
    // stderr is streamed on failure so that a wrong status shows the program's reason.
    const Finished finished = natcomp.run(GetParam().arguments);
    EXPECT_EQ(finished.status, 0) << finished.err.toStdString();
    EXPECT_EQ(finished.out.toStdString(), GetParam().out);
    EXPECT_EQ(finished.err, QString());
}

// The loop's verdict depends on --check: without one it gives the unchecked text, with spatial and
// dn the verdict and its note, and with chart the reference to the table.
INSTANTIATE_TEST_SUITE_P(
    EveryLayout, PlainOutput,
    ::testing::Values(PlainCase{"lbend", kLBend, "Fx= 26.49 Kgf\nFy= -13.12 Kgf\n短臂长(m)：1.60\n合格\n"},
                      PlainCase{"zbend", kZBend, "Fx= 46.65 Kgf\nFy= 21.19 Kgf\n自然补偿：合格\nl2max= 0.83 m\n"},
                      // The empty note (a blank) is left out.
                      PlainCase{"loop", kLoop, "Fx= 60.1904916072227 Kgf\n未校核补偿！！\n"},
                      PlainCase{"loopSpatialCheck", kLoop + QStringList{"--check", "spatial", "--dn", "100"},
                                "Fx= 60.1904916072227 Kgf\n补偿合格\n(注意：有限位支架)\n"},
                      PlainCase{"loopChart", kLoop + QStringList{"--check", "chart"},
                                "Fx= 60.1904916072227 Kgf\n参看表格\n"},
                      PlainCase{"spatial", kSpatial, "5.72 ≤ 20.8\n补偿合格\n推力未算\n"},
                      PlainCase{"chart", kChart, "单位管长热伸长量 2.34 mm/m\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// --json: the label texts by result key.

struct JsonCase {
    const char* name;
    QStringList arguments;
    // A std::map of strings, so comparing two maps checks every key and text, with no extra or
    // missing key.
    std::map<std::string, std::string> results;
};

class JsonOutput : public Calc, public ::testing::WithParamInterface<JsonCase> {};

TEST_P(JsonOutput, GivesTheLabelTextsByKey)
{
    int status = -1;
    // The --json output is one object holding the layout, a null message and the results.
    const QJsonObject object = natcomp.runJson(GetParam().arguments + QStringList{"--json"}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(object.value("layout").toString(), GetParam().arguments[1]);
    EXPECT_TRUE(object.value("message").isNull());
    std::map<std::string, std::string> results;
    const QJsonObject shown = object.value("results").toObject();
    // toString gives an empty text for a value that is not a string, so a result given as a JSON
    // number would fail the comparison.
    for (auto it = shown.begin(); it != shown.end(); ++it)
        results[it.key().toStdString()] = it.value().toString().toStdString();
    EXPECT_EQ(results, GetParam().results);
}

// The loop's blank note is kept in JSON though plain output drops it. With --check chart there is
// no note key at all.
INSTANTIATE_TEST_SUITE_P(
    WindowFigures, JsonOutput,
    ::testing::Values(
        JsonCase{"lbend", kLBend, {{"fx", "26.49"}, {"fy", "-13.12"}, {"short_arm", "1.60"}, {"verdict", "合格"}}},
        JsonCase{"lbendShortArmTooShort",
                 {"calc", "lbend", "--tm", "100", "--l1", "1", "--l2", "30", "--od", "108", "--wall", "4"},
                 {{"fx", "3402.15"}, {"fy", "-10.02"}, {"short_arm", "3.57"}, {"verdict", "不合格"}}},
        JsonCase{"zbend", kZBend, {{"fx", "46.65"}, {"fy", "21.19"}, {"l2max", "0.83"}, {"verdict", "合格"}}},
        JsonCase{"zbendJoiningArmTooShort",
                 {"calc", "zbend", "--tm", "100", "--l1", "2", "--l2", "1", "--l3", "20", "--od", "108", "--wall", "4"},
                 {{"fx", "510.05"}, {"fy", "12.47"}, {"l2max", "1.08"}, {"verdict", "不合格"}}},
        JsonCase{"loop", kLoop, {{"fx", "60.1904916072227"}, {"verdict", "未校核补偿！！"}, {"note", " "}}},
        JsonCase{"loopCheckedInadequate",
                 with(kLoop, {"--h", "1", "--check", "spatial", "--dn", "108"}),
                 {{"fx", "265.09513593524"}, {"verdict", "补偿不合格"}, {"note", "52.70>20.8"}}},
        JsonCase{"loopChartLeavesTheNote",
                 kLoop + QStringList{"--check", "chart"},
                 {{"fx", "60.1904916072227"}, {"verdict", "参看表格"}}},
        JsonCase{"spatialInadequate",
                 {"calc", "spatial", "--tm", "200", "--dn", "500", "--nodes", "6", "--coords", kDiagramLegs},
                 {{"r", "28.61"}, {"sign", ">"}, {"verdict", "自然补偿"}, {"remark", "不合格 "}}},
        JsonCase{"spatialInitialDiameter",
                 {"calc", "spatial", "--tm", "200", "--nodes", "6", "--coords", kDiagramLegs},
                 {{"r", "1.14"}, {"sign", "≤"}, {"verdict", "补偿合格"}, {"remark", "推力未算"}}},
        JsonCase{"chartColdSpring", kChart + QStringList{"--k", "0.5"}, {{"elongation", "1.17"}}},
        JsonCase{"chartAt100", {"calc", "chart", "--tm", "100"}, {{"elongation", "0.976"}}},
        JsonCase{"chartOtherMaterial",
                 {"calc", "chart", "--tm", "100", "--ta", "20", "--k", "0.5", "--material", "10"},
                 {{"elongation", "0.476"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// --json: the analysis of a plane layout.

TEST_F(Calc, JsonCarriesTheMomentsAndTheStressCheckOfTheLBendExample)
{
    // With the legs along the y axis (length 4, centre y 2) and the x axis (length 6, centre x 3),
    // the length-weighted centre is xc = 6 × 3 / 10 = 1.8 and yc = 4 × 2 / 10 = 0.8.
    const QJsonObject analysis = natcomp.runJson(kLBend + QStringList{"--json"}).value("analysis").toObject();
    EXPECT_NEAR(analysis.value("xc").toDouble(), 1.8, 1e-12);
    EXPECT_NEAR(analysis.value("yc").toDouble(), 0.8, 1e-12);
    EXPECT_NEAR(analysis.value("section_modulus_cm3").toDouble(), 32.711, 1e-3);
    // Without allowable options the allowable is null and the verdict says the stress was not
    // checked.
    EXPECT_TRUE(analysis.value("allowable_mpa").isNull());
    EXPECT_EQ(analysis.value("stress_verdict").toString(), QStringLiteral("未校核应力"));

    const QJsonArray points = analysis.value("points").toArray();
    ASSERT_EQ(points.size(), 3);
    // The stress range's moments: the screen's thrust gives 61.17, −44.80
    // and 33.89 kgf·m with E at 100 °C; the range takes E at 20 °C.
    const struct {
        const char* name;
        double x, y, moment;
    } expected[] = {{"A", 0, 4, 62.98}, {"C1", 0, 0, -46.12}, {"B", 6, 0, 34.89}};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject p = points[i].toObject();
        EXPECT_EQ(p.value("name").toString(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(p.value("x").toDouble(), expected[i].x);
        EXPECT_EQ(p.value("y").toDouble(), expected[i].y);
        // A tolerance of 0.005 is half the last shown digit.
        EXPECT_NEAR(p.value("moment_kgfm").toDouble(), expected[i].moment, 0.005);
    }
    // Unrounded numbers; the bend's factor at the corner only.
    EXPECT_NE(points[0].toObject().value("moment_kgfm").toDouble(), 62.98);
    EXPECT_EQ(points[0].toObject().value("sif").toDouble(), 1);
    EXPECT_NEAR(points[1].toObject().value("sif").toDouble(), 2.3327, 1e-4);
    // The largest stress is at C1 although A has the larger moment: 46.12 × 2.3327 ≈ 107.6 against
    // 62.98 × 1 at A, on the same section.
    EXPECT_EQ(analysis.value("max_stress_mpa").toDouble(), points[1].toObject().value("stress_mpa").toDouble());

    const QJsonObject checked =
        natcomp.runJson(kLBend + QStringList{"--json", "--allow-cold", "125", "--allow-hot", "125"})
            .value("analysis")
            .toObject();
    // 187.5 is 1.5 × 125.
    EXPECT_EQ(checked.value("allowable_mpa").toDouble(), 187.5);
    EXPECT_EQ(checked.value("stress_verdict").toString(), QStringLiteral("应力合格"));
    const QJsonObject failing =
        natcomp.runJson(kLBend + QStringList{"--json", "--allow-cold", "20", "--allow-hot", "20", "--cycles", "100000"})
            .value("analysis")
            .toObject();
    // 18 is 0.6 × 1.5 × 20; EXPECT_NEAR allows for the inexact product with 0.6.
    EXPECT_NEAR(failing.value("allowable_mpa").toDouble(), 18, 1e-9);  // f = 0.6
    EXPECT_EQ(failing.value("stress_verdict").toString(), QStringLiteral("应力不合格"));
}

TEST_F(Calc, JsonAnalysisRunsFromAToBForEveryPlaneLayoutOnly)
{
    // Collects the point names in order along the route of the analysis; a case without analysis
    // gives an empty list.
    const auto names = [this](const QStringList& arguments) {
        QStringList route;
        const QJsonObject object = natcomp.runJson(arguments + QStringList{"--json"});
        for (const QJsonValue& point : object.value("analysis").toObject().value("points").toArray())
            route << point.toObject().value("name").toString();
        return route;
    };
    EXPECT_EQ(names(kZBend), (QStringList{"A", "C1", "C2", "B"}));
    // Inside its 20 m span the loop is held at its guides G1 and G2.
    EXPECT_EQ(names(kLoop + QStringList{"--check", "spatial", "--dn", "100"}),
              (QStringList{"G1", "C1", "C2", "C3", "C4", "G2"}));
    // L 13 is accepted (12.9 is refused in Messages), and then the route ends at the anchors A and
    // B.
    EXPECT_EQ(names(with(kLoop, {"--l", "13"})), (QStringList{"A", "C1", "C2", "C3", "C4", "B"}));
    // Spatial and chart cases, and a case that ends in a message, have no "analysis" key.
    EXPECT_FALSE(natcomp.runJson(kSpatial + QStringList{"--json"}).contains("analysis"));
    EXPECT_FALSE(natcomp.runJson(kChart + QStringList{"--json"}).contains("analysis"));
    EXPECT_FALSE(natcomp.runJson(with(kLBend, {"--l1", "abc"}) + QStringList{"--json"}).contains("analysis"));
}

TEST_F(Calc, JsonCarriesTheInputsWithTheScreensInitialTexts)
{
    const QJsonObject inputs = natcomp.runJson(kLBend + QStringList{"--json"}).value("inputs").toObject();
    // Values are texts, and ta 20 and material Q235-A appear though they were not passed.
    EXPECT_EQ(inputs, (QJsonObject{{"tm", "100"},
                                   {"ta", "20"},
                                   {"l1", "4"},
                                   {"l2", "6"},
                                   {"od", "108"},
                                   {"wall", "4"},
                                   {"material", "Q235-A"}}));
}

// ---------------------------------------------------------------------------
// Messages: exit status 1 and the program's message.

struct MessageCase {
    const char* name;
    QStringList arguments;
    const char* message;
};

class Messages : public Calc, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(Messages, EndWithStatusOneAndTheMessage)
{
    // In plain mode stdout stays empty and stderr holds exactly the message and a newline, with no
    // "natcomp: " prefix, unlike usage errors.
    const Finished plain = natcomp.run(GetParam().arguments);
    EXPECT_EQ(plain.status, 1);
    EXPECT_EQ(plain.out, QString());
    EXPECT_EQ(plain.err.toStdString(), std::string(GetParam().message) + "\n");

    int status = -1;
    // With --json the message moves into the object on stdout, still with status 1 and no results.
    const QJsonObject object = natcomp.runJson(GetParam().arguments + QStringList{"--json"}, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(object.value("message").toString().toStdString(), GetParam().message);
    EXPECT_FALSE(object.contains("results"));
}

// In two cases an earlier text fails first: tm "x" is reported rather than the material, and k "x"
// rather than the span. So number texts are read before those checks. A dn of zero and a dn text
// share one message, and 108.5 exceeds od 108. Three nodes need nine coordinates, and six are
// given.
INSTANTIATE_TEST_SUITE_P(
    InTheScreensOrder, Messages,
    ::testing::Values(
        MessageCase{"notANumber", with(kLBend, {"--l1", "abc"}), "数据有误"},
        MessageCase{"emptyText", with(kZBend, {"--ta", ""}), "数据有误"},
        MessageCase{"noTemperatureData", with(kLBend, {"--tm", "80"}), "未有对应温度数据"},
        // The screens say "未有对应温度数据"; the command line names the material.
        MessageCase{"unknownMaterial", with(kLBend, {"--material", "q235-a"}),
                    "未知材质：q235-a（可用：Q235-A、20、10）"},
        MessageCase{"materialWithABlank", with(kLoop, {"--material", " 20"}), "未知材质： 20（可用：Q235-A、20、10）"},
        MessageCase{"unknownMaterialOfTheChart", with(kChart, {"--material", "Q235"}),
                    "未知材质：Q235（可用：Q235-A、20、10）"},
        MessageCase{"unknownMaterialAfterTheNumbers", with(kSpatial, {"--material", "Q235", "--tm", "x"}), "数据有误"},
        MessageCase{"zeroArm", with(kZBend, {"--l2", "0"}), "长度数据有误"},
        MessageCase{"wallTooThick", with(kLBend, {"--wall", "60"}), "管道尺寸有误"},
        MessageCase{"mediumBelowAmbient", with(kLBend, {"--ta", "150"}), "介质温度低于环境温度"},
        MessageCase{"spanLongerThanL", with(kLoop, {"--l", "12.9"}), "L 数据有误"},
        MessageCase{"numberFirstThenSpan", with(kLoop, {"--l", "12.9", "--k", "x"}), "数据有误"},
        MessageCase{"nominalDiameterZero", with(kLoop, {"--check", "spatial", "--dn", "0"}), "数据有误，重新输入"},
        MessageCase{"nominalDiameterText", with(kLoop, {"--check", "spatial", "--dn", "abc"}), "数据有误，重新输入"},
        MessageCase{"nominalDiameterTooLarge", with(kLoop, {"--check", "spatial", "--dn", "108.5"}),
                    "Dn 太大，重新输入"},
        MessageCase{"straightLine",
                    {"calc", "spatial", "--tm", "200", "--nodes", "2", "--coords", "5,0,0\n3,0,0"},
                    "不能计算一条直线"},
        MessageCase{"negativeNodeCount",
                    {"calc", "spatial", "--tm", "200", "--nodes", "-1", "--coords", "1,2,3"},
                    "节点个数有误"},
        MessageCase{"tooFewCoordinates",
                    {"calc", "spatial", "--tm", "200", "--nodes", "3", "--coords", "1,2,3,4,5,6"},
                    "节点坐标有误"},
        MessageCase{"spatialDiameterZero", with(kSpatial, {"--dn", "0"}), "数据有误"},
        MessageCase{"chartNoData", {"calc", "chart", "--tm", "80"}, "无相关温度数据"},
        MessageCase{"chartNotANumber", with(kChart, {"--ta", "abc"}), "数据有误"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Usage errors: exit status 2, a reason and where the usage is.

struct UsageCase {
    const char* name;
    QStringList arguments;
    const char* reason;
};

class UsageErrors : public Calc, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(UsageErrors, EndWithStatusTwoAndAReason)
{
    // Exactly two non-empty lines: the reason prefixed with "natcomp: ", then the pointer to
    // natcomp --help.
    const Finished finished = natcomp.run(GetParam().arguments);
    EXPECT_EQ(finished.status, 2);
    EXPECT_EQ(finished.out, QString());
    const QStringList lines = finished.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << finished.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith("natcomp: ")) << finished.err.toStdString();
    EXPECT_TRUE(lines[0].contains(QString::fromUtf8(GetParam().reason))) << finished.err.toStdString();
    EXPECT_TRUE(lines[1].contains("natcomp --help"));
}

// The reason names the offending text; for a missing layout it names the layouts, so it contains
// lbend. The stress options need --json and a plane layout, and --format belongs to batch.
INSTANTIATE_TEST_SUITE_P(
    Commands, UsageErrors,
    ::testing::Values(
        UsageCase{"noSubcommand", {"--tm", "100"}, "缺少子命令"},
        UsageCase{"unknownSubcommand", {"compute", "lbend"}, "compute"}, UsageCase{"noLayout", {"calc"}, "lbend"},
        UsageCase{"unknownLayout", {"calc", "triangle", "--tm", "100"}, "triangle"},
        UsageCase{"unknownOption", kLBend + QStringList{"--xyz", "1"}, "xyz"},
        UsageCase{"missingValue", kLBend + QStringList{"--tm"}, "--tm"},
        UsageCase{"missingOption", {"calc", "lbend", "--tm", "100", "--l2", "6", "--od", "108", "--wall", "4"}, "--l1"},
        UsageCase{"optionOfAnotherLayout", kLBend + QStringList{"--l3", "5"}, "--l3"},
        UsageCase{"spatialCheckWithoutDiameter", kLoop + QStringList{"--check", "spatial"}, "--dn"},
        UsageCase{"unknownCheck", kLoop + QStringList{"--check", "table"}, "table"},
        UsageCase{"optionTwice", kLBend + QStringList{"--tm", "120"}, "--tm"},
        UsageCase{"extraArgument", kLBend + QStringList{"more"}, "more"},
        UsageCase{"batchOptionOnCalc", kLBend + QStringList{"--format", "csv"}, "--format"},
        UsageCase{"stressOptionWithoutJson", kLBend + QStringList{"--allow-cold", "125"}, "--allow-cold"},
        UsageCase{"stressOptionOnSpatial", kSpatial + QStringList{"--json", "--radius", "300"}, "--radius"},
        UsageCase{"stressOptionOnChart", kChart + QStringList{"--json", "--cycles", "100"}, "--cycles"},
        UsageCase{"stressOptionWithoutValue", kLBend + QStringList{"--json", "--radius"}, "--radius"},
        UsageCase{"sheetOptionOnCalc", kLBend + QStringList{"--json", "--project", "x"}, "--project"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A stress option given but impossible ends the case in its message: exit
// status 1 and {"message"}, as any case that ends in a message.

struct StressOptionCase {
    const char* name;
    QStringList arguments;
    const char* message;
};

// gtest prints a parameter through this PrintTo, found by argument lookup in the same namespace,
// so a failure names the case instead of dumping the bytes of the struct.
void PrintTo(const StressOptionCase& c, std::ostream* os) { *os << c.name; }

class StressOptionMessages : public Calc, public ::testing::WithParamInterface<StressOptionCase> {};

TEST_P(StressOptionMessages, EndTheCaseInTheirMessage)
{
    int status = -1;
    const QJsonObject object = natcomp.runJson(GetParam().arguments + QStringList{"--json"}, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(object.value("message").toString(), QString::fromUtf8(GetParam().message));
    EXPECT_FALSE(object.contains("results"));
    // The message replaces the whole case, analysis included, unlike the out-of-range k below,
    // where only the analysis holds a message.
    EXPECT_FALSE(object.contains("analysis"));
}

// 53 is below 54, half of od 108. A lone allow-hot is refused as a message with status 1, whereas
// a lone allowable in batch becomes the row's message.
INSTANTIATE_TEST_SUITE_P(
    Cases, StressOptionMessages,
    ::testing::Values(
        StressOptionCase{"radiusBelowHalfTheDiameter", with(kLBend, {"--radius", "53"}),
                         "弯管半径R不能小于管道外径的一半"},
        StressOptionCase{"radiusZero", with(kLBend, {"--radius", "0"}), "弯管半径R必须大于0"},
        StressOptionCase{"cyclesNegative", with(kZBend, {"--cycles", "-1"}), "循环次数N必须大于0"},
        StressOptionCase{"allowableNegative", with(kLBend, {"--allow-cold", "-125", "--allow-hot", "125"}),
                         "许用应力[σ]c必须大于0"},
        StressOptionCase{"allowableNotANumber", with(kLoop, {"--allow-cold", "125", "--allow-hot", "x"}),
                         "许用应力[σ]h数据有误"},
        StressOptionCase{"oneAllowableAlone", with(kLoop, {"--allow-hot", "125"}), "许用应力[σ]c与[σ]h须同时给出"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Calc, JsonGivesTheAnchorsReactionsAndTheColdSpringsBounds)
{
    // The L-bend: the pipe pushes B along the screen's thrust, A the other
    // way; the moments are those of the thrust about each anchor.
    const QJsonArray anchors = natcomp.runJson(kLBend + QStringList{"--json"}).value("analysis")["anchors"].toArray();
    ASSERT_EQ(anchors.size(), 2);
    const QJsonObject a = anchors[0].toObject();
    const QJsonObject b = anchors[1].toObject();
    // QJsonObject::keys returns the keys sorted, so this checks that there are exactly these five
    // keys.
    EXPECT_EQ(a.keys(), (QStringList{"case", "fx_kgf", "fy_kgf", "m_kgfm", "name"}));
    EXPECT_EQ(a["name"].toString(), "A");
    EXPECT_EQ(a["case"].toString(), "operating");
    // B's forces equal the screen's Fx and Fy, and A's are their opposite. A's −61.17 and B's
    // 33.89 match the moments at 100 °C that the point test's comment gives for A and B.
    EXPECT_NEAR(b["fx_kgf"].toDouble(), 26.49, 0.005);
    EXPECT_NEAR(b["fy_kgf"].toDouble(), -13.12, 0.005);
    EXPECT_NEAR(b["m_kgfm"].toDouble(), 33.89, 0.005);
    EXPECT_NEAR(a["fx_kgf"].toDouble(), -26.49, 0.005);
    EXPECT_NEAR(a["m_kgfm"].toDouble(), -61.17, 0.005);

    // A cold spring of a half: two thirds of it at operation, half of the
    // range with E at 20 °C the other way at installation.
    const QJsonArray sprung =
        natcomp.runJson(with(kLoop, {"--k", "0.5"}) + QStringList{"--json"}).value("analysis")["anchors"].toArray();
    // Four anchors: the two for operation first, then from index 2 the two at installation.
    ASSERT_EQ(sprung.size(), 4);
    EXPECT_EQ(sprung[2]["case"].toString(), "installation");
    // At operation 1 − (2/3) × 0.5 = 2/3 of the thrust 60.19049 remains.
    EXPECT_NEAR(sprung[1]["fx_kgf"].toDouble(), 60.19049 * 2 / 3, 1e-3);
    // At installation −0.5 × 60.19049 × 2.058 / 1.999 ≈ −30.98.
    EXPECT_NEAR(sprung[3]["fx_kgf"].toDouble(), -60.19049 / 2 * 2.058 / 1.999, 1e-3);

    int status = -1;
    // k 1.5 lies outside 0 to 1, so the status is 1. The top-level message is still null, and the
    // analysis holds nothing but its own message.
    const QJsonObject beyond = natcomp.runJson(with(kLoop, {"--k", "1.5"}) + QStringList{"--json"}, &status);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(beyond.value("message").isNull());  // the screen's own thrust stands
    EXPECT_EQ(beyond.value("analysis").toObject(),
              (QJsonObject{{"message", QStringLiteral("冷紧系数应在 0 至 1 之间")}}));
}

TEST_F(Calc, OptionsTakeSignedValuesAndTheirTextAsTyped)
{
    // A value may begin with a minus sign, and "--name=value" works too.
    const Finished legs = natcomp.run({"calc", "spatial", "--tm=200", "--nodes", "2", "--coords", "-5,0,0,5,0,0"});
    EXPECT_EQ(legs.status, 0) << legs.err.toStdString();
    EXPECT_EQ(legs.out, QStringLiteral("0.00 ≤ 20.8\n补偿合格\n推力未算\n"));
}

TEST_F(Calc, SpatialCasesLeaveNoScratchFileBehind)
{
    EXPECT_EQ(natcomp.run(kSpatial).status, 0);
    // The help names the scratch file cli-<进程号>.txt; after the spatial case none remains.
    EXPECT_EQ(natcomp.scratchFiles(), QStringList());
}

TEST_F(Calc, VersionAndHelpNeedNoDisplay)
{
    const Finished version = natcomp.run({"--version"});
    EXPECT_EQ(version.status, 0);
    // The exact text, newline included.
    EXPECT_EQ(version.out, QStringLiteral("natcomp 1.1.0\n"));

    const Finished help = natcomp.run({"--help"});
    EXPECT_EQ(help.status, 0);
    // Each text only has to appear somewhere in the help output, in any order.
    for (const char* text : {"calc lbend", "calc zbend", "calc loop", "calc spatial", "calc chart", "batch",
                             "--tm <°C>", "--l1 <m>", "--od <mm>", "--wall <mm>", "--check <none|spatial|chart>",
                             "--json", "--format <csv|json>", "--version", "cli-<进程号>.txt"})
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(text))) << text;
}

}  // namespace
