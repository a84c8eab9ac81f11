// natcomp anchor, driven as a user drives it: the whole load on an anchor
// as JSON and as lines, its usage errors and its calculation sheet.

#include "support/NatcompProcess.h"
#include "support/PdfText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The DN200 line: 219 × 6 of grade 20 at 130 °C, water, 1.6 MPa; the left
// run is the 50 m leg of an L-bend (118.15 kgf along it) on steel supports,
// ending unbalanced. By hand: q = 31.5174 + 33.6535 = 65.1709 kgf/m,
// Ff = 0.3 × 65.1709 × 50 = 977.564, Fp = 1.6 × π/4 × 207² / 9.80665 = 5490.727.
const QStringList kDn200 = {"--od",           "219",   "--wall",         "6",      "--material",         "20",
                            "--tm",           "130",   "--pressure",     "1.6",    "--left-length",      "50",
                            "--left-support", "steel", "--left-elastic", "118.15", "--left-pressure-end"};

class Anchor : public ::testing::Test {
protected:
    NatcompProcess natcomp;
};

TEST_F(Anchor, JsonOfTheDn200EndAnchor)
{
    int status = -1;
    const QJsonObject o = natcomp.runJson(QStringList{"anchor"} + kDn200 + QStringList{"--json"}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(o["weight_kgf_per_m"].toDouble(), 65.1709, 1e-4);
    const QJsonObject left = o["sides"]["left"].toObject();
    EXPECT_NEAR(left["friction_kgf"].toDouble(), 977.564, 1e-3);
    EXPECT_NEAR(left["elastic_kgf"].toDouble(), 118.15, 1e-9);
    EXPECT_NEAR(left["pressure_kgf"].toDouble(), 5490.727, 1e-3);
    EXPECT_NEAR(left["total_kgf"].toDouble(), 6586.441, 1e-3);
    EXPECT_TRUE(o["sides"]["right"].isNull());
    EXPECT_NEAR(o["net_kgf"].toDouble(), 6586.441, 1e-3);
    EXPECT_TRUE(o["factor"].isNull());  // one side: nothing to reduce
    EXPECT_EQ(o["lateral_kgf"].toDouble(), 0);
}

// A right run of 30 m to an axial compensator of 20 kgf/mm, its movement
// the run's elongation: e = 1e-4 × 11.448 × 110 = 0.125928 cm/m, so
// x = 37.7784 mm, Fe = 755.568, Ff = 0.3 × 65.1709 × 30 = 586.538 and
// F = 1342.106; opposed to the left: N = 6586.441 − 0.7 × 1342.106.
TEST_F(Anchor, OpposedSidesTakeTheFactorAndContinuousRunsNoPressure)
{
    int status = -1;
    const QJsonObject o = natcomp.runJson(
        QStringList{"anchor"} + kDn200 +
            QStringList{"--right-length", "30", "--right-bellows-stiffness", "20", "--factor", "0.7", "--json"},
        &status);
    EXPECT_EQ(status, 0);
    const QJsonObject right = o["sides"]["right"].toObject();
    EXPECT_NEAR(right["friction_kgf"].toDouble(), 586.538, 1e-3);
    EXPECT_NEAR(right["elastic_kgf"].toDouble(), 755.568, 1e-3);
    EXPECT_EQ(right["pressure_kgf"].toDouble(), 0);
    EXPECT_NEAR(right["total_kgf"].toDouble(), 1342.106, 1e-3);
    EXPECT_NEAR(o["net_kgf"].toDouble(), 6586.441 - 0.7 * 1342.106, 1e-3);
    EXPECT_EQ(o["factor"].toDouble(), 0.7);

    const Finished lines = natcomp.run(QStringList{"anchor"} + kDn200);
    EXPECT_EQ(lines.status, 0);
    EXPECT_TRUE(lines.out.contains(QStringLiteral("净推力= 6586.44 kgf（64.591 kN）"))) << lines.out.toStdString();
}

TEST_F(Anchor, MessagesAndUsageErrors)
{
    struct Case {
        QStringList arguments;
        int status;
        QString err;
    } cases[] = {
        {{"anchor", "--od", "219", "--wall", "6", "--tm", "130"}, 1, QStringLiteral("左右两侧均无管段")},
        {{"anchor", "--wall", "6", "--tm", "130"}, 2, QStringLiteral("--od")},
        {QStringList{"anchor"} + kDn200.mid(0, 10), 1, QStringLiteral("左右两侧均无管段")},
        {QStringList{"anchor", "--left-length", "-1", "--od", "219", "--wall", "6", "--tm", "130"}, 1,
         QStringLiteral("左侧滑动长度L不能为负")},
        {QStringList{"anchor", "--left-length", "5", "--left-mu", "x", "--od", "219", "--wall", "6", "--tm", "130"}, 1,
         QStringLiteral("左侧支架或摩擦系数μ数据有误")},
        {QStringList{"anchor"} + kDn200 + QStringList{"--left-mu", "0.1"}, 2,
         QStringLiteral("left-support 与 left-mu 只能给一个")},
        {QStringList{"anchor"} + kDn200 + QStringList{"--right-elastic", "5"}, 2,
         QStringLiteral("right-elastic 要与 right-length 一起给")},
        {QStringList{"anchor"} + kDn200 + QStringList{"--l1", "5"}, 2, QStringLiteral("--l1")},
        {{"calc", "lbend", "--tm", "100", "--l1", "4", "--l2", "6", "--od", "108", "--wall", "4", "--factor", "1"},
         2,
         QStringLiteral("--factor")},
    };
    for (const Case& c : cases) {
        const Finished f = natcomp.run(c.arguments);
        EXPECT_EQ(f.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(f.err.contains(c.err)) << f.err.toStdString();
    }
}

// A batch takes the same options as columns: an end anchor, two opposed
// sides, a bad length, and an empty cell that leaves a side out.
TEST_F(Anchor, BatchRowsGiveTheSameFigures)
{
    const QString cases =
        natcomp.writeFile("anchors.csv",
                          "layout,od,wall,material,tm,pressure,left-length,left-elastic,left-pressure-end,right-length,"
                          "right-bellows-stiffness\n"
                          "anchor,219,6,20,130,1.6,50,118.15,yes,,\n"
                          "anchor,219,6,20,130,1.6,50,118.15,1,30,20\n"
                          "anchor,219,6,20,130,1.6,-1,118.15,1,,\n"
                          "anchor,219,6,20,130,1.6,,,,,\n");
    const Finished f = natcomp.run({"batch", cases, "--format", "json"});
    EXPECT_EQ(f.status, 1);
    const QJsonArray rows = QJsonDocument::fromJson(f.out.toUtf8()).array();
    ASSERT_EQ(rows.size(), 4) << f.out.toStdString();
    const QJsonObject end = rows[0]["results"].toObject();
    EXPECT_EQ(end["weight_kgf_per_m"].toString(), QStringLiteral("65.1709"));
    EXPECT_EQ(end["left_friction_kgf"].toString(), QStringLiteral("977.56"));
    EXPECT_EQ(end["left_pressure_kgf"].toString(), QStringLiteral("5490.73"));
    EXPECT_EQ(end["net_kgf"].toString(), QStringLiteral("6586.44"));
    EXPECT_EQ(end["net_kn"].toString(), QStringLiteral("64.591"));
    EXPECT_FALSE(end.contains(QStringLiteral("right_total_kgf")));
    const QJsonObject opposed = rows[1]["results"].toObject();
    EXPECT_EQ(opposed["right_total_kgf"].toString(), QStringLiteral("1342.11"));
    EXPECT_EQ(opposed["net_kgf"].toString(), QStringLiteral("5646.97"));
    EXPECT_EQ(opposed["factor"].toString(), QStringLiteral("0.7"));
    EXPECT_EQ(rows[2]["message"].toString(), QStringLiteral("左侧滑动长度L不能为负"));
    EXPECT_EQ(rows[3]["message"].toString(), QStringLiteral("左右两侧均无管段"));
}

TEST_F(Anchor, SheetHoldsTheBuildUp)
{
    const QString path = natcomp.folder() + QStringLiteral("/anchor.pdf");
    const Finished f = natcomp.run(QStringList{"sheet", "anchor"} + kDn200 + QStringList{"-o", path});
    ASSERT_EQ(f.status, 0) << f.err.toStdString();
    const QString text = pdfText(path);
    for (const char* figure :
         {"31.5174", "33.6535", "65.1709", "0.3×65.1709×50", "977.56", "5490.73", "6586.44", "64.591", "设计规范"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(figure))) << figure;
}

}  // namespace
