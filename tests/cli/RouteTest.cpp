// natcomp route and sheet route, driven as a user drives them: the beam
// model's JSON for a 3-D route with a guide and for an L route against the
// closed form, a bad route's message naming its node, the plain lines, and
// the sheets that carry the route analysis.

#include "support/NatcompProcess.h"
#include "support/PdfText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Along x, up, along y in two legs through D (the guide), along x.
const QStringList kRoute3d = {
    "route",   "--coords", "4,0,0 0,0,3 0,2.5,0 0,2.5,0 5,0,0", "--od", "108", "--wall", "4", "--tm", "200",
    "--guide", "D"};

QJsonObject runJson(const QStringList& arguments, int* status)
{
    return NatcompProcess().runJson(arguments + QStringList{"--json"}, status);
}

double relative(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

TEST(Route, AThreeDimensionalRouteWithAGuideAsJson)
{
    int status = -1;
    const QJsonObject route = runJson(kRoute3d + QStringList{"--allow-cold", "125", "--allow-hot", "110"}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(route.keys(), (QStringList{"allowable_mpa", "anchors", "max_stress_mpa", "nodes", "stress_verdict"}));
    const QJsonArray anchors = route["anchors"].toArray();
    ASSERT_EQ(anchors.size(), 2);
    for (const QJsonValue& anchor : anchors)
        EXPECT_EQ(anchor.toObject().keys(),
                  (QStringList{"case", "fx_kgf", "fy_kgf", "fz_kgf", "mx_kgfm", "my_kgfm", "mz_kgfm", "name"}));
    EXPECT_EQ(anchors[0]["name"].toString(), QStringLiteral("A"));
    EXPECT_EQ(anchors[1]["name"].toString(), QStringLiteral("F"));
    EXPECT_EQ(anchors[0]["case"].toString(), QStringLiteral("operating"));

    const QJsonArray nodes = route["nodes"].toArray();
    ASSERT_EQ(nodes.size(), 6);
    EXPECT_EQ(nodes[0].toObject().keys(),
              (QStringList{"dx_mm", "dy_mm", "dz_mm", "name", "sif", "stress_mpa", "x", "y", "z"}));
    const QJsonObject e = nodes[3].toObject();
    EXPECT_EQ(e["name"].toString(), QStringLiteral("D"));
    EXPECT_DOUBLE_EQ(e["y"].toDouble(), 2.5);
    // The guide holds D across the pipe (x, z) and lets it move along y;
    // the anchors do not move.
    EXPECT_NEAR(e["dx_mm"].toDouble(), 0, 1e-9);
    EXPECT_NEAR(e["dz_mm"].toDouble(), 0, 1e-9);
    EXPECT_GT(std::fabs(e["dy_mm"].toDouble()), 0.1);
    for (int i : {0, 5})
        for (const char* key : {"dx_mm", "dy_mm", "dz_mm"})
            EXPECT_NEAR(nodes[i][key].toDouble(), 0, 1e-9);
    EXPECT_EQ(e["sif"].toDouble(), 1);  // straight on
    EXPECT_GT(nodes[1]["sif"].toDouble(), 1);

    // σA = f·(1.25·125 + 0.25·110) = 183.75 MPa, and the verdict follows the largest stress.
    EXPECT_DOUBLE_EQ(route["allowable_mpa"].toDouble(), 183.75);
    double largest = 0;
    for (const QJsonValue& node : nodes)
        largest = std::max(largest, node["stress_mpa"].toDouble());
    EXPECT_DOUBLE_EQ(route["max_stress_mpa"].toDouble(), largest);
    EXPECT_EQ(route["stress_verdict"].toString(),
              largest <= 183.75 ? QStringLiteral("应力合格") : QStringLiteral("应力不合格"));

    // Without allowables: null, and unchecked.
    const QJsonObject unchecked = runJson(kRoute3d, &status);
    EXPECT_TRUE(unchecked["allowable_mpa"].isNull());
    EXPECT_EQ(unchecked["stress_verdict"].toString(), QStringLiteral("未校核应力"));
}

// The L-bend of the screen's worked example (108 × 4, Q235-A, 100 °C, L1 4,
// L2 6): with sharp corners the model gives the closed form's thrust
// (26.49 and −13.12 Kgf on B), apart from the true section against
// 0.049·(D⁴ − d⁴) (0.18 %) and the axial deformation the closed form leaves out.
TEST(Route, AnLRouteGivesTheClosedFormsThrust)
{
    int status = -1;
    const QJsonObject route =
        runJson({"route", "--coords", "0,-4,0\n6,0,0", "--od", "108", "--wall", "4", "--tm", "100"}, &status);
    EXPECT_EQ(status, 0);
    const QJsonObject b = route["anchors"].toArray()[1].toObject();
    EXPECT_EQ(b["name"].toString(), QStringLiteral("C"));
    EXPECT_LT(relative(b["fx_kgf"].toDouble(), 26.4906), 0.005) << b["fx_kgf"].toDouble();
    EXPECT_LT(relative(b["fy_kgf"].toDouble(), -13.1185), 0.005) << b["fy_kgf"].toDouble();
    EXPECT_NEAR(b["fz_kgf"].toDouble(), 0, 1e-9);
    // The two anchors balance.
    const QJsonObject a = route["anchors"].toArray()[0].toObject();
    EXPECT_NEAR(a["fx_kgf"].toDouble() + b["fx_kgf"].toDouble(), 0, 1e-9);
    EXPECT_NEAR(a["fy_kgf"].toDouble() + b["fy_kgf"].toDouble(), 0, 1e-9);
}

TEST(Route, ABadRouteNamesItsNode)
{
    const QStringList folding = {"route", "--coords", "5,0,0 -2,0,0 0,3,0", "--od", "108", "--wall", "4",
                                 "--tm",  "200"};
    const Finished plain = NatcompProcess().run(folding);
    EXPECT_EQ(plain.status, 1);
    EXPECT_EQ(plain.out, QString());
    EXPECT_EQ(plain.err, QStringLiteral("管道在节点 B 处折回（前后两段在一条直线上方向相反）\n"));
    int status = -1;
    const QJsonObject json = runJson(folding, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(json, (QJsonObject{{"message", "管道在节点 B 处折回（前后两段在一条直线上方向相反）"}}));
    const Finished unknown = NatcompProcess().run(kRoute3d + QStringList{"--rest", "Q"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, QStringLiteral("支架节点有误：无节点 Q\n"));
}

TEST(Route, PlainLinesAndUsage)
{
    const Finished plain =
        NatcompProcess().run(kRoute3d + QStringList{"--flexible-bends", "--rest", "C", "--rest", "E"});
    EXPECT_EQ(plain.status, 0) << plain.err.toStdString();
    for (const char* line : {"固定点 A：Fx= ", "    Mx= ", "导向 D：Fx= ", "滑动支架 C：", "滑动支架 E：",
                             "节点 D：Δx= 0.00 mm", "最大应力 σE= ", "应力校核：未校核应力\n"})
        EXPECT_TRUE(plain.out.contains(QString::fromUtf8(line))) << line << "\n" << plain.out.toStdString();
    for (const QStringList& wrong : {QStringList{"route", "--coords", "1,0,0", "--od", "108", "--wall", "4"},
                                     kRoute3d + QStringList{"--l1", "4"}, kRoute3d + QStringList{"extra"}})
        EXPECT_EQ(NatcompProcess().run(wrong).status, 2) << wrong.join(' ').toStdString();
}

// The route's own sheet holds its reactions table; an L-bend's sheet the
// line with flexible bends.
TEST(Route, SheetsCarryTheRouteAnalysis)
{
    NatcompProcess natcomp;
    const QString route = natcomp.folder() + QStringLiteral("/route.pdf");
    QStringList arguments = kRoute3d;
    arguments[0] = QStringLiteral("route");
    arguments.prepend(QStringLiteral("sheet"));
    const Finished made = natcomp.run(arguments + QStringList{"-o", route});
    EXPECT_EQ(made.status, 0) << made.err.toStdString();
    const QString text = pdfText(route);
    for (const char* expected :
         {"支架反力（管系应力分析）", "F(kgf)", "M(kgf·m)", "F(kN)", "M(kN·m)", "节点位移", "G=E/(2·(1+ν))，ν=0.3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

    const QString lbend = natcomp.folder() + QStringLiteral("/lbend.pdf");
    EXPECT_EQ(
        natcomp
            .run({"sheet", "lbend", "--tm", "100", "--l1", "4", "--l2", "6", "--od", "108", "--wall", "4", "-o", lbend})
            .status,
        0);
    EXPECT_TRUE(pdfText(lbend).contains(QStringLiteral("考虑弯管柔性")));
    const Finished bad = natcomp.run(
        {"sheet", "route", "--coords", "5,0,0 -2,0,0 0,3,0", "--od", "108", "--wall", "4", "--tm", "200", "-o", route});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("节点 B")));
}

// A batch row of the layout route runs the same analysis as natcomp route:
// its JSON carries route's own object, its CSV the end anchors' loads and
// the stress check; its own columns are read (a guide at a turn is named),
// and a switch that is neither 0 nor 1 is refused.
TEST(Route, BatchRowsOfLayoutRoute)
{
    NatcompProcess natcomp;
    const QString cases = natcomp.writeFile("routes.csv",
                                            "layout,coords,od,wall,tm,guide,flexible-bends,allow-cold,allow-hot,tag\n"
                                            "route,\"4,0,0 0,0,3 0,2.5,0 0,2.5,0 5,0,0\",108,4,200,D,1,125,110,3d\n"
                                            "route,\"4,0,0 0,0,3\",108,4,200,B,,,,guide at a turn\n"
                                            "route,\"4,0,0 0,0,3\",108,4,200,,yes,,,switch\n");
    const QStringList alone = {"route",
                               "--coords",
                               "4,0,0 0,0,3 0,2.5,0 0,2.5,0 5,0,0",
                               "--od",
                               "108",
                               "--wall",
                               "4",
                               "--tm",
                               "200",
                               "--guide",
                               "D",
                               "--flexible-bends",
                               "--allow-cold",
                               "125",
                               "--allow-hot",
                               "110"};
    int status = -1;
    const QJsonObject expected = runJson(alone, &status);
    ASSERT_EQ(status, 0);

    const Finished json = natcomp.run({"batch", cases, "--format", "json"});
    EXPECT_EQ(json.status, 1);  // two rows end in messages
    const QJsonArray rows = QJsonDocument::fromJson(json.outBytes).array();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]["route"].toObject(), expected);
    const QJsonObject results = rows[0]["results"].toObject();
    const QJsonObject end = expected["anchors"].toArray()[1].toObject();
    EXPECT_EQ(results["end_fz_kgf"].toString(), QString::number(end["fz_kgf"].toDouble(), 'f', 2));
    EXPECT_EQ(results["end_my_kgfm"].toString(), QString::number(end["my_kgfm"].toDouble(), 'f', 2));
    EXPECT_EQ(results["max_stress_at"].toString(), QStringLiteral("E（弯管内 57.5°）"));  // as route says it
    EXPECT_EQ(rows[1]["message"].toString(), QStringLiteral("导向支架应设在直管上，节点 B 处管道转弯"));
    EXPECT_EQ(rows[2]["message"].toString(),
              QStringLiteral("第 4 行（第 4 条记录）：flexible-bends 列应为 0 或 1，不能是“yes”"));

    const Finished csv = natcomp.run({"batch", cases});
    const QStringList lines = csv.out.split(QStringLiteral("\r\n"));
    const QStringList header = lines[0].split(QLatin1Char(','));
    const QStringList first = lines[1].split(QLatin1Char(','));
    ASSERT_EQ(first.size(), header.size());
    const auto cell = [&](const char* column) { return first[header.indexOf(QString::fromLatin1(column))]; };
    EXPECT_EQ(cell("start_fx_kgf"), QString::number(expected["anchors"].toArray().at(0)["fx_kgf"].toDouble(), 'f', 2));
    EXPECT_EQ(cell("max_stress_mpa"), QString::number(expected["max_stress_mpa"].toDouble(), 'f', 2));
    EXPECT_EQ(cell("allowable_mpa"), QStringLiteral("183.75"));
    EXPECT_EQ(cell("stress_verdict"), expected["stress_verdict"].toString());
    EXPECT_EQ(cell("tag"), QStringLiteral("3d"));
}

}  // namespace
