#include "RouteTesting.h"

#include "core/analysis/LayoutAnalysis.h"
#include "core/analysis/frame/RouteAnalysis.h"
#include "core/roads/LBendRoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace natcomp;

namespace {

// 108 × 4, Q235-A, 100 °C against 20 °C, as the worked examples.
RouteInput route(const char* coordinates)
{
    RouteInput in;
    in.coordinates = coordinates;
    in.diameter = "108";
    in.wall = "4";
    in.material = "Q235-A";
    in.medium = "100";
    in.ambient = "20";
    return in;
}

double norm(const RouteVector& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

struct MessageCase {
    const char* name;
    RouteInput input;
    const char* message;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

MessageCase with(const char* name, const char* coordinates, const char* message,
                 const std::function<void(RouteInput&)>& change = {})
{
    RouteInput in = route(coordinates);
    if (change)
        change(in);
    return {name, in, message};
}

class RouteMessageTest : public ::testing::TestWithParam<MessageCase> {};

}  // namespace

TEST_P(RouteMessageTest, NamesWhatIsWrong)
{
    const RouteResult r = analyseRoute(GetParam().input);
    EXPECT_EQ(r.message, GetParam().message);
    EXPECT_TRUE(r.points.empty());
}

INSTANTIATE_TEST_SUITE_P(
    BadRoutes, RouteMessageTest,
    ::testing::Values(
        with("zero-length leg", "5,0,0\n0,0,0\n0,3,0", "管段 B–C 长度为零"),
        with("a leading zero is a leg too", "0,0,0\n5,0,0\n0,3,0", "管段 A–B 长度为零"),
        with("folding back", "5,0,0\n-2,0,0\n0,3,0", "管道在节点 B 处折回（前后两段在一条直线上方向相反）"),
        with("straight line", "5,0,0\n3,0,0", "不能计算一条直线"),
        with("end leg shorter than its bend", "0.1,0,0\n0,5,0", "管段 A–B 长 0.100 m，短于两端弯管所需的 0.162 m"),
        with("leg between two bends shorter than 2R", "5,0,0\n0,0.3,0\n5,0,0",
             "管段 B–C 长 0.300 m，短于两端弯管所需的 0.324 m"),
        with("a 45° bend needs R·tan 22.5°", "5,0,0\n0.05,0.05,0\n0,4,0",
             "管段 B–C 长 0.071 m，短于两端弯管所需的 0.134 m"),
        with("guide where the line turns", "5,0,0\n0,3,0", "导向支架应设在直管上，节点 B 处管道转弯",
             [](RouteInput& in) { in.supports.guides = "B"; }),
        with("no such node", "5,0,0\n0,3,0", "支架节点有误：无节点 Q", [](RouteInput& in) { in.supports.rests = "Q"; }),
        with("support at an end", "5,0,0\n0,3,0", "节点 C 为管端固定点，不能另设支架",
             [](RouteInput& in) { in.supports.anchors = "c"; }),
        with("straight run between anchors", "3,0,0\n3,0,0\n0,4,0", "管段 A–B 为直管且两端沿管轴受约束，不能自然补偿",
             [](RouteInput& in) { in.supports.anchors = "B"; }),
        with("riser held by a rest", "0,0,4\n5,0,0", "管段 A–B 为直管且两端沿管轴受约束，不能自然补偿",
             [](RouteInput& in) { in.supports.rests = "B"; }),
        with("sloping run held by a guide and a rest", "3,0,3\n3,0,3\n0,4,0",
             "管段 A–B 为直管且两端沿管轴受约束，不能自然补偿",
             [](RouteInput& in) {
                 in.supports.guides = "B";
                 in.supports.rests = "B";
             }),
        with("vertical axis", "5,0,0\n0,3,0", "竖直方向数据有误（应为 x、y 或 z）",
             [](RouteInput& in) { in.vertical = "w"; }),
        with("a node short of a field", "5,0,0\n0,3", "节点坐标有误"),
        with("a field not a number", "5,0,0\n0,x,0", "节点坐标有误"), with("no coordinates", "", "节点坐标有误"),
        with("fewer nodes than counted", "5,0,0\n0,3,0", "节点坐标有误", [](RouteInput& in) { in.nodeCount = "3"; }),
        with("negative count", "5,0,0\n0,3,0", "节点个数有误", [](RouteInput& in) { in.nodeCount = "-1"; }),
        with("count not a number", "5,0,0\n0,3,0", "数据有误", [](RouteInput& in) { in.nodeCount = "two"; }),
        with("diameter not a number", "5,0,0\n0,3,0", "数据有误", [](RouteInput& in) { in.diameter = ""; }),
        with("unknown material", "5,0,0\n0,3,0", "未有对应温度数据", [](RouteInput& in) { in.material = "16Mn"; }),
        with("α below its table", "5,0,0\n0,3,0", "未有对应温度数据", [](RouteInput& in) { in.medium = "80"; }),
        with("E beyond its table at t_a", "5,0,0\n0,3,0", "未有对应温度数据",
             [](RouteInput& in) {
                 in.medium = "300";
                 in.ambient = "350";
             }),
        with("wall beyond half the diameter", "5,0,0\n0,3,0", "管道尺寸有误", [](RouteInput& in) { in.wall = "60"; }),
        with("bend radius", "5,0,0\n0,3,0", "弯管半径R必须大于0", [](RouteInput& in) { in.stress.bendRadius = "-5"; }),
        with("allowable", "5,0,0\n0,3,0", "许用应力[σ]c数据有误", [](RouteInput& in) { in.stress.allowCold = "x"; }),
        with("coordinates beyond doubles", "1e400,0,0\n0,3,0", "数值超出范围"),
        with("movements beyond the single range", "1e40,0,0\n0,1e40,0", "数值超出范围")));

TEST(RouteAnalysisTest, AnLBendCarriesTheClosedFormsThrustWithTheTrueSection)
{
    const RouteResult r = analyseRoute(route("0,-4,0\n6,0,0"));
    ASSERT_EQ(r.message, "");
    const LBendResult closed = calculateLBend({"100", "20", "4", "6", "108", "4", "Q235-A"});
    // The true section's I against the closed forms' 0.049·(D⁴ − d⁴); the
    // axial strain takes a few parts in 10^4 off.
    const double ratio = r.section.inertia * 1e8 / closed.basis.pipe.secondMoment;
    ASSERT_EQ(r.supports.size(), 2u);
    EXPECT_EQ(r.supports[1].name, "C");
    EXPECT_NEAR(r.supports[1].force.x, closed.basis.forces.fx * ratio, 1e-3 * closed.basis.forces.fx);
    EXPECT_NEAR(r.supports[1].force.y, closed.basis.forces.fy * ratio, 1e-3 * closed.basis.forces.fx);
    // The pipe pushes its anchors apart: A, above the corner, upwards.
    EXPECT_GT(r.supports[0].force.y, 0);
    EXPECT_DOUBLE_EQ(r.hotModulus, 1.999);

    // The stress range is formed with E at t_a, as the plane analysis forms
    // it; the stress does not depend on I.
    const PlaneAnalysis plane = analyseLBend(closed, {});
    EXPECT_DOUBLE_EQ(r.coldModulus.modulus, 2.058);
    EXPECT_NEAR(r.maxStress, plane.maxStress, 1e-3 * plane.maxStress);
    EXPECT_EQ(r.points[r.largestStress].place, StressPlace::Corner);
    EXPECT_EQ(r.verdict.text, "未校核应力");
}

TEST(RouteAnalysisTest, JudgesTheLargestStressAgainstTheAllowableRange)
{
    RouteInput in = route("0,-4,0\n6,0,0");
    in.stress.allowCold = "30";
    in.stress.allowHot = "20";
    const RouteResult low = analyseRoute(in);
    ASSERT_EQ(low.message, "");
    EXPECT_DOUBLE_EQ(*low.allowable, 1.25 * 30 + 0.25 * 20);
    EXPECT_EQ(low.verdict.text, low.maxStress <= 42.5 ? "应力合格" : "应力不合格");
    EXPECT_NEAR(*low.utilisation, low.maxStress / 42.5 * 100, 1e-9);
    in.stress.allowCold = "1";
    in.stress.allowHot = "1";
    EXPECT_EQ(analyseRoute(in).verdict.text, "应力不合格");
}

namespace {

struct RouteCase {
    const char* name;
    const char* coordinates;
    SupportTexts supports;
    bool flexible;
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class RouteSupportTest : public ::testing::TestWithParam<RouteCase> {};

}  // namespace

// The loads on the supports balance (no other load acts on the line), the
// supports hold their nodes as they should, and the anchors do not move.
TEST_P(RouteSupportTest, LoadsBalanceAndSupportsHold)
{
    const RouteCase& c = GetParam();
    RouteInput in = route(c.coordinates);
    in.supports = c.supports;
    in.flexibleBends = c.flexible;
    in.shear = c.flexible;
    const RouteResult r = analyseRoute(in);
    ASSERT_EQ(r.message, "");

    Eigen::Vector3d force = Eigen::Vector3d::Zero();
    Eigen::Vector3d moment = Eigen::Vector3d::Zero();
    double largestForce = 0;
    double largestMoment = 0;
    for (const RouteSupportLoad& load : r.supports) {
        const auto named = [&](const RouteNodeResult& n) { return n.name == load.name; };
        const RouteNodeResult& node = *std::find_if(r.nodes.begin(), r.nodes.end(), named);
        const Eigen::Vector3d f(load.force.x, load.force.y, load.force.z);
        const Eigen::Vector3d at(load.position.x, load.position.y, load.position.z);
        // At a bend the support acts at its middle.
        if (node.turns && c.flexible) {
            const auto middle = std::find_if(r.points.begin(), r.points.end(), [&](const RouteStressPoint& p) {
                return p.name == load.name && p.place == StressPlace::BendMiddle;
            });
            EXPECT_NEAR((at - Eigen::Vector3d(middle->position.x, middle->position.y, middle->position.z)).norm(), 0,
                        1e-12);
        } else {
            EXPECT_NEAR((at - Eigen::Vector3d(node.position.x, node.position.y, node.position.z)).norm(), 0, 1e-12);
        }
        force += f;
        moment += Eigen::Vector3d(load.moment.x, load.moment.y, load.moment.z) + at.cross(f);
        largestForce = std::max(largestForce, f.norm());
        largestMoment = std::max(largestMoment, std::max(norm(load.moment), at.cross(f).norm()));

        if (load.support.anchor) {
            EXPECT_NEAR(norm(node.movement), 0, 1e-12) << load.name;
        } else {
            EXPECT_GT(norm(node.movement), 1e-3) << load.name;
        }
        if (load.support.rest) {
            EXPECT_NEAR(node.movement.z, 0, 1e-12) << load.name;
            EXPECT_NEAR(load.force.x, 0, 1e-9 * largestForce);
            EXPECT_NEAR(load.force.y, 0, 1e-9 * largestForce);
        }
        if (!load.support.anchor) {
            EXPECT_EQ(norm(load.moment), 0);
        }
    }
    EXPECT_LT(force.norm(), 1e-9 * largestForce);
    EXPECT_LT(moment.norm(), 1e-9 * largestMoment);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, RouteSupportTest,
    ::testing::Values(
        RouteCase{"L, sharp", "0,-4,0\n6,0,0", {}, false},
        RouteCase{
            "3-D with a rest and an anchor, sharp", "5,0,0\n0,3,0\n0,0,2\n4,0,0\n0,-3,0\n6,0,0", {"", "B", "D"}, false},
        RouteCase{
            "3-D with a rest at a bend, flexible", "5,0,0\n0,3,0\n0,0,2\n4,0,0\n0,-3,0\n6,0,0", {"", "E", ""}, true},
        RouteCase{"guided runs, flexible", "3,0,0\n3,0,0\n0,4,0\n0,2,3\n2,0,0\n2,0,0", {"B F", "", ""}, true},
        RouteCase{"two bends that meet, flexible", "5,0,0\n0,0.324,0\n5,0,0\n0,0,3", {"", "", "C"}, true}));

TEST(RouteAnalysisTest, AGuideHoldsItsNodeAcrossThePipeOnly)
{
    RouteInput in = route("3,0,0\n3,0,0\n0,4,0\n4,0,0");
    in.supports.guides = "B";
    const RouteResult r = analyseRoute(in);
    ASSERT_EQ(r.message, "");
    EXPECT_GT(std::fabs(r.nodes[1].movement.x), 0.1);
    EXPECT_NEAR(r.nodes[1].movement.y, 0, 1e-12);
    EXPECT_NEAR(r.nodes[1].movement.z, 0, 1e-12);
    EXPECT_EQ(r.supports[1].name, "B");
    EXPECT_EQ(r.supports[1].force.x, 0);
}

TEST(RouteAnalysisTest, BendsGiveTheirThreePointsAndTheirIntensification)
{
    RouteInput in = route("5,0,0\n0,3,0\n0,0,2\n4,0,0");
    in.flexibleBends = true;
    const RouteResult r = analyseRoute(in);
    ASSERT_EQ(r.message, "");
    EXPECT_NEAR(r.bends.flexibility, 1.65 / r.bends.characteristic, 1e-12);
    ASSERT_GE(r.points.size(), 2 + 3 * 3u);
    EXPECT_EQ(r.points[1].place, StressPlace::BendNear);
    EXPECT_EQ(r.points[1].name, "B");
    EXPECT_DOUBLE_EQ(r.points[1].inPlaneSif, r.bends.inPlane);
    EXPECT_DOUBLE_EQ(r.points[1].outOfPlaneSif, r.bends.outOfPlane);
    EXPECT_DOUBLE_EQ(r.points.front().inPlaneSif, 1);
    for (const RouteStressPoint& p : r.points) {
        const double w = r.section.modulus;
        const double sb = std::hypot(p.inPlaneSif * p.inPlane, p.outOfPlaneSif * p.outOfPlane) * kNewtonPerKgf / w;
        const double st = p.torsion * kNewtonPerKgf / (2 * w);
        EXPECT_NEAR(p.stress, std::sqrt(sb * sb + 4 * st * st) / 1e6, 1e-9 * r.maxStress) << p.name;
    }
    // The bend's middle lies R·(1/cos(θ/2) − 1) inside the corner.
    const RouteStressPoint& middle = *std::find_if(r.points.begin(), r.points.end(), [](const RouteStressPoint& p) {
        return p.name == "B" && p.place == StressPlace::BendMiddle;
    });
    const double inside = 0.162 * (std::sqrt(2.0) - 1);
    EXPECT_NEAR(std::hypot(middle.position.x - 5, middle.position.y), inside, 1e-12);
    EXPECT_NEAR(middle.angle, 45, 1e-12);
    for (const RouteNodeResult& node : r.nodes)
        EXPECT_DOUBLE_EQ(node.sif, node.turns ? r.bends.inPlane : 1.0);
}

// The solve relies on it: every element joins two nodes next to each other.
TEST(RouteSolverTest, TheModelIsAChainAlongTheLine)
{
    for (const Corners corners : {Corners::Sharp, Corners::Bends}) {
        routetesting::RouteSetup setup;
        setup.legs = {{5, 0, 0}, {0, 0.324, 0}, {5, 0, 0}, {0, 0, 3}, {2, 2, 0}, {2, 2, 0}};
        setup.bendRadius = 0.162;
        setup.corners = corners;
        setup.section = tubeSection(108, 4);
        const routetesting::SolvedRoute route = routetesting::solveRoute(setup);
        ASSERT_EQ(route.message, "");
        ASSERT_EQ(route.model.elements.size() + 1, route.model.nodes.size());
        for (std::size_t j = 0; j < route.model.elements.size(); ++j) {
            EXPECT_EQ(route.model.elements[j].from, j);
            EXPECT_EQ(route.model.elements[j].to, j + 1);
        }
    }
}

TEST(RouteSolverTest, ALineHeldNowhereIsAMechanism)
{
    routetesting::RouteSetup setup;
    setup.legs = {{5, 0, 0}, {0, 3, 0}};
    setup.supports.assign(3, NodeSupport{});
    setup.section = tubeSection(108, 4);
    setup.strain = 1e-3;
    EXPECT_TRUE(routetesting::solveRoute(setup).solution.mechanismAt.has_value());
    setup.supports[1].rest = true;
    EXPECT_TRUE(routetesting::solveRoute(setup).solution.mechanismAt.has_value());
    setup.supports[0].anchor = true;
    EXPECT_FALSE(routetesting::solveRoute(setup).solution.mechanismAt.has_value());
}
