// The basis of the stress check and the anchor reactions: the full thermal
// expansion without credit for a cold spring, E at the installed (ambient)
// temperature for the stress range, the reactions against elastic-centre
// moments formed here by hand and against equilibrium.

#include "core/analysis/Conclusion.h"
#include "core/analysis/LayoutAnalysis.h"
#include "core/analysis/LoopSizing.h"
#include "core/roads/LBendRoad.h"
#include "core/roads/SquareLoopRoad.h"
#include "core/roads/ZBendRoad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace natcomp;

namespace {

// Q235-A: α at 100 °C and E at 100 °C (the medium) and at 20 °C (installed).
constexpr double kAlpha = 12.2;
constexpr double kModulusHot = 1.999;
constexpr double kModulusCold = 2.058;
constexpr double kSection = 176.6396;  // 108 × 4 (cm⁴)
// e = 10⁻⁴·α·Δt (cm/m) from 20 to 100 °C.
constexpr double kUnit = 1e-4 * kAlpha * 80;

LBendResult lBend(const char* l1, const char* l2, const char* ambient = "20")
{
    return calculateLBend({"100", ambient, l1, l2, "108", "4", "Q235-A"});
}

ZBendResult zBend(const char* l1, const char* l2, const char* l3)
{
    return calculateZBend({l1, l2, l3, "108", "4", "Q235-A", "100", "20"});
}

SquareLoopResult loop(const char* l, const char* l1, const char* b, const char* h, const char* k = "1")
{
    return calculateSquareLoop({l, l1, b, h, k, "100", "20", "108", "4", "Q235-A", LoopOption::NotChecked});
}

// The elastic centre of a line and its second moments about it, formed
// here from the closed forms of each layout, and the free displacement of
// its second end (cm).
struct Centre {
    double xc = 0;
    double yc = 0;
    double ix = 0;
    double iy = 0;
    double ixy = 0;
    double dx = 0;
    double dy = 0;
};

Centre lBendCentre(double l1, double l2)
{
    Centre c;
    const double ls = l1 + l2;
    c.xc = l2 * l2 / 2 / ls;
    c.yc = l1 * l1 / 2 / ls;
    c.ix = l1 * l1 * l1 / 3 - ls * c.yc * c.yc;
    c.iy = l2 * l2 * l2 / 3 - ls * c.xc * c.xc;
    c.ixy = -ls * c.xc * c.yc;
    c.dx = kUnit * l2;
    c.dy = -kUnit * l1;
    return c;
}

Centre zBendCentre(double l1, double l2, double l3)
{
    Centre c;
    const double ls = l1 + l2 + l3;
    c.xc = (l3 * l3 - l1 * l1) / 2 / ls;
    c.yc = (l2 * l2 / 2 + l2 * l3) / ls;
    c.ix = l2 * l2 * l2 / 3 + l2 * l2 * l3 - ls * c.yc * c.yc;
    c.iy = (l1 * l1 * l1 + l3 * l3 * l3) / 3 - ls * c.xc * c.xc;
    c.ixy = l3 * l3 * l2 / 2 - ls * c.xc * c.yc;
    c.dx = kUnit * (l1 + l3);
    c.dy = kUnit * l2;
    return c;
}

Centre loopCentre(double l, double l1, double b, double h)
{
    Centre c;
    const double ls = 2 * l1 + 2 * h + b;
    c.xc = l1 + b / 2;
    c.yc = (h + b) * h / ls;
    c.ix = h * h * (2 * h / 3 + b) - ls * c.yc * c.yc;
    c.dx = kUnit * l;
    return c;
}

// The thrust at the centre (kgf): E·I·(Iy·ΔX + Ixy·ΔY) / Det and E·I·(Ix·ΔY + Ixy·ΔX) / Det;
// the loop's E·I·ΔX / Ix.
struct Thrust {
    double fx = 0;
    double fy = 0;
};

Thrust thrustOf(const Centre& c, double modulus, bool loop)
{
    if (loop)
        return {modulus * kSection * c.dx / c.ix, 0};
    const double det = c.ix * c.iy - c.ixy * c.ixy;
    return {modulus * kSection * (c.iy * c.dx + c.ixy * c.dy) / det,
            modulus * kSection * (c.ix * c.dy + c.ixy * c.dx) / det};
}

// M(P) = Fx·(yP − yc) − Fy·(xP − xc): the moment of the thrust about P.
double momentAbout(const Thrust& t, const Centre& c, double x, double y)
{
    return t.fx * (y - c.yc) - t.fy * (x - c.xc);
}

void expectClose(double actual, double expected, const std::string& what)
{
    EXPECT_NEAR(actual, expected, 1e-4 * std::max(1.0, std::fabs(expected))) << what;
}

const AnchorReaction* reactionAt(const PlaneAnalysis& a, const char* name, AnchorReaction::State state)
{
    for (const AnchorReaction& r : a.reactions)
        if (r.name == name && r.state == state)
            return &r;
    return nullptr;
}

// A layout with its calculation and the same line formed by hand.
struct ReactionCase {
    const char* name;
    PlaneAnalysis analysis;
    Centre centre;
    bool loop;
    double k;
    // The anchors: A and B in the procedure's axes; a loop held at its
    // guides passes only the axial force to them.
    double ax, ay, bx, by;
    bool guided;
};

void PrintTo(const ReactionCase& c, std::ostream* os) { *os << c.name; }

std::vector<ReactionCase> reactionCases()
{
    return {
        {"LBend", analyseLBend(lBend("4", "6"), {}), lBendCentre(4, 6), false, 1, 0, 4, 6, 0, false},
        {"LBendSwapped", analyseLBend(lBend("6", "4"), {}), lBendCentre(6, 4), false, 1, 0, 6, 4, 0, false},
        {"ZBend", analyseZBend(zBend("4", "3", "6"), {}), zBendCentre(4, 3, 6), false, 1, -4, 0, 6, 3, false},
        {"ZBendShortJoint", analyseZBend(zBend("1", "3", "1"), {}), zBendCentre(1, 3, 1), false, 1, -1, 0, 1, 3, false},
        {"LoopBetweenAnchors", analyseSquareLoop(loop("13", "5", "3", "2"), {}), loopCentre(13, 5, 3, 2), true, 1, 0, 0,
         13, 0, false},
        {"LoopBetweenGuides", analyseSquareLoop(loop("20", "5", "3", "2"), {}), loopCentre(20, 5, 3, 2), true, 1, -3.5,
         0, 16.5, 0, true},
        {"LoopHalfColdSprung", analyseSquareLoop(loop("13", "5", "3", "2", "0.5"), {}), loopCentre(13, 5, 3, 2), true,
         0.5, 0, 0, 13, 0, false},
        {"GuidedLoopWholeColdSpring", analyseSquareLoop(loop("20", "5", "3", "2", "0"), {}), loopCentre(20, 5, 3, 2),
         true, 0, -3.5, 0, 16.5, 0, true},
    };
}

}  // namespace

class ReactionTest : public ::testing::TestWithParam<ReactionCase> {};

TEST_P(ReactionTest, AreTheElasticCentreThrustAndItsMomentsAtTheAnchors)
{
    const ReactionCase& c = GetParam();
    const PlaneAnalysis& a = c.analysis;
    ASSERT_EQ(a.message, "");
    const double coldSpring = 1 - c.k;
    struct Expected {
        AnchorReaction::State state;
        double modulus;
        double factor;
    };
    std::vector<Expected> states{{AnchorReaction::State::Operating, kModulusHot, 1 - 2 * coldSpring / 3}};
    if (coldSpring > 0)
        states.push_back({AnchorReaction::State::Installation, kModulusCold, -coldSpring});
    ASSERT_EQ(a.reactions.size(), 2 * states.size());
    for (const Expected& e : states) {
        Thrust t = thrustOf(c.centre, e.modulus, c.loop);
        t.fx *= e.factor;
        t.fy *= e.factor;
        const AnchorReaction* atA = reactionAt(a, "A", e.state);
        const AnchorReaction* atB = reactionAt(a, "B", e.state);
        ASSERT_TRUE(atA && atB);
        // The pipe pushes B along the thrust and A the opposite way.
        expectClose(atB->fx, t.fx, "B fx");
        expectClose(atB->fy, t.fy, "B fy");
        expectClose(atA->fx, -t.fx, "A fx");
        expectClose(atA->fy, -t.fy, "A fy");
        if (c.guided) {
            EXPECT_EQ(atA->m, 0);
            EXPECT_EQ(atB->m, 0);
        } else {
            expectClose(atB->m, momentAbout(t, c.centre, c.bx, c.by), "B m");
            expectClose(atA->m, -momentAbout(t, c.centre, c.ax, c.ay), "A m");
        }
        // The two anchors balance: no net force, no net moment about the origin.
        EXPECT_NEAR(atA->fx + atB->fx, 0, 1e-9);
        EXPECT_NEAR(atA->fy + atB->fy, 0, 1e-9);
        const double net = atA->m + c.ax * atA->fy - c.ay * atA->fx + atB->m + c.bx * atB->fy - c.by * atB->fx;
        EXPECT_NEAR(net, 0, 1e-9 * std::max(1.0, std::fabs(atA->m) + std::fabs(atB->m)));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ReactionTest, ::testing::ValuesIn(reactionCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReactionTest, OperatingWithoutColdSpringIsTheScreensThrust)
{
    const LBendResult l = lBend("4", "6");
    const PlaneAnalysis a = analyseLBend(l, {});
    EXPECT_EQ(reactionAt(a, "B", AnchorReaction::State::Operating)->fx, l.basis.forces.fx);
    EXPECT_EQ(reactionAt(a, "B", AnchorReaction::State::Operating)->fy, l.basis.forces.fy);
    const SquareLoopResult s = loop("20", "5", "3", "2");
    EXPECT_EQ(reactionAt(analyseSquareLoop(s, {}), "B", AnchorReaction::State::Operating)->fx, s.basis.forces.fx);
    // With a cold spring the screen's thrust takes the whole of it; the
    // operating reaction only two thirds.
    const SquareLoopResult half = loop("20", "5", "3", "2", "0.5");
    const double operating = reactionAt(analyseSquareLoop(half, {}), "B", AnchorReaction::State::Operating)->fx;
    EXPECT_NEAR(half.basis.forces.fx, s.basis.forces.fx / 2, 1e-9);
    EXPECT_NEAR(operating, s.basis.forces.fx * 2 / 3, 1e-9);
}

TEST(StressRangeTest, TakesNoCreditForColdSpring)
{
    const PlaneAnalysis full = analyseSquareLoop(loop("20", "5", "3", "2"), {.allowCold = "125", .allowHot = "125"});
    for (const char* k : {"0.5", "0"}) {
        const PlaneAnalysis sprung =
            analyseSquareLoop(loop("20", "5", "3", "2", k), {.allowCold = "125", .allowHot = "125"});
        ASSERT_EQ(sprung.message, "") << k;
        EXPECT_EQ(sprung.maxStress, full.maxStress) << k;
        EXPECT_EQ(sprung.points[2].moment, full.points[2].moment) << k;
        EXPECT_EQ(sprung.verdict.text, full.verdict.text) << k;
    }
    // The sizing alike: k = 0.5 and k = 0 size the loop as k = 1 does.
    const LoopSizingInput input{.l = "20",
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
    const LoopSizing byFull = sizeSquareLoop(input);
    ASSERT_EQ(byFull.message, "");
    for (const char* k : {"0.5", "0"}) {
        LoopSizingInput sprung = input;
        sprung.coldSpring = k;
        const LoopSizing s = sizeSquareLoop(sprung);
        ASSERT_EQ(s.message, "") << k;
        EXPECT_EQ(s.h, byFull.h) << k;
        EXPECT_EQ(s.analysis.maxStress, byFull.analysis.maxStress) << k;
    }
}

TEST(StressRangeTest, UsesTheModulusAtTheInstalledTemperature)
{
    const LBendResult at20 = lBend("4", "6");
    const PlaneAnalysis a20 = analyseLBend(at20, {});
    EXPECT_EQ(a20.installed.modulus, kModulusCold);
    EXPECT_EQ(a20.installed.temperature, 20);
    EXPECT_FALSE(a20.installed.belowTable);
    // The thrust with E at 20 °C instead of 100 °C: every moment in that ratio.
    const Thrust byHand = thrustOf(lBendCentre(4, 6), kModulusCold, false);
    expectClose(a20.rangeForces.fx, byHand.fx, "Fx");
    expectClose(a20.rangeForces.fy, byHand.fy, "Fy");
    const Forces& screen = at20.basis.forces;
    for (const PointAnalysis& p : a20.points) {
        const double screenMoment = momentAt(screen, p.point.x, p.point.y);
        EXPECT_NEAR(p.moment, screenMoment * kModulusCold / kModulusHot, 1e-12 * std::fabs(p.moment));
    }

    // Installed at 0 °C: the 20 °C value stands in, and the range is 100 instead of 80 degrees.
    const PlaneAnalysis a0 = analyseLBend(lBend("4", "6", "0"), {});
    EXPECT_EQ(a0.installed.modulus, kModulusCold);
    EXPECT_EQ(a0.installed.temperature, 20);
    EXPECT_TRUE(a0.installed.belowTable);
    for (std::size_t i = 0; i < a0.points.size(); ++i)
        EXPECT_NEAR(a0.points[i].moment, a20.points[i].moment * 100 / 80, 1e-12 * std::fabs(a0.points[i].moment));
}

namespace {

struct ShortLegCase {
    const char* name;
    PlaneAnalysis analysis;
    bool tooShort;
};

void PrintTo(const ShortLegCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class ShortLegTest : public ::testing::TestWithParam<ShortLegCase> {};

// R = 1.5 × 108 = 162 mm unless typed: an end leg needs R, a leg between two bends 2·R.
TEST_P(ShortLegTest, GivesNoStressButKeepsTheReactions)
{
    const ShortLegCase& c = GetParam();
    const PlaneAnalysis& a = c.analysis;
    ASSERT_EQ(a.message, "");
    EXPECT_EQ(a.legsTooShort, c.tooShort);
    EXPECT_EQ(a.reactions.empty(), false);
    if (c.tooShort) {
        EXPECT_EQ(a.verdict.text, "未校核应力：臂长小于弯管所需长度");
        EXPECT_EQ(a.maxStress, 0);
        EXPECT_FALSE(a.utilisation.has_value());
        EXPECT_EQ(stressOutcome(a).result, CheckOutcome::Result::NotChecked);
    } else {
        EXPECT_GT(a.maxStress, 0);
        EXPECT_NE(stressOutcome(a).result, CheckOutcome::Result::NotChecked);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ShortLegTest,
    ::testing::Values(
        ShortLegCase{"LBendEndLegBelowR", analyseLBend(lBend("0.161", "6"), {.allowCold = "125", .allowHot = "125"}),
                     true},
        ShortLegCase{"LBendEndLegOfR", analyseLBend(lBend("0.162", "6"), {.allowCold = "125", .allowHot = "125"}),
                     false},
        ShortLegCase{"LBendTypedRadius", analyseLBend(lBend("0.4", "6"), {"401", "", "125", "125"}), true},
        ShortLegCase{"LBendTypedRadiusFits", analyseLBend(lBend("0.4", "6"), {"400", "", "125", "125"}), false},
        ShortLegCase{"ZBendJointBelow2R",
                     analyseZBend(zBend("4", "0.323", "6"), {.allowCold = "125", .allowHot = "125"}), true},
        ShortLegCase{"ZBendJointOf2R", analyseZBend(zBend("4", "0.324", "6"), {.allowCold = "125", .allowHot = "125"}),
                     false},
        ShortLegCase{"LoopLegsBelow2R",
                     analyseSquareLoop(loop("20", "5", "3", "0.3"), {.allowCold = "125", .allowHot = "125"}), true},
        ShortLegCase{"LoopTopBelow2R",
                     analyseSquareLoop(loop("20", "5", "0.3", "2"), {.allowCold = "125", .allowHot = "125"}), true},
        ShortLegCase{"LoopNoStraightRun",
                     analyseSquareLoop(loop("20", "0", "3", "2"), {.allowCold = "125", .allowHot = "125"}), true},
        ShortLegCase{"LoopRunsOfR",
                     analyseSquareLoop(loop("20", "0.162", "3", "2"), {.allowCold = "125", .allowHot = "125"}), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GuideTest, TheLoopInsideALongerSpanIsHeldAtG1AndG2)
{
    const PlaneAnalysis guided = analyseSquareLoop(loop("20", "5", "3", "2"), {});
    EXPECT_EQ(guided.points.front().point.name, "G1");
    EXPECT_EQ(guided.points.back().point.name, "G2");
    EXPECT_EQ(guided.points[1].point.name, "C1");
    // 2·L1 + B = L: the guides are the anchors.
    const PlaneAnalysis anchored = analyseSquareLoop(loop("13", "5", "3", "2"), {});
    EXPECT_EQ(anchored.points.front().point.name, "A");
    EXPECT_EQ(anchored.points.back().point.name, "B");
    // The moments of the loop do not depend on the span beyond the guides but
    // through the elongation it delivers.
    EXPECT_NEAR(guided.points[2].moment, anchored.points[2].moment * 20 / 13, 1e-9);
}

TEST(ColdSpringTest, OutsideNoneToWholeGivesNoReactionsAndNoStress)
{
    for (const char* k : {"1.5", "-0.1", "1.0001"}) {
        const SquareLoopResult screen = loop("20", "5", "3", "2", k);
        ASSERT_EQ(screen.message, "") << k;  // the screen computes its thrust as ever
        const PlaneAnalysis a = analyseSquareLoop(screen, {.allowCold = "125", .allowHot = "125"});
        EXPECT_EQ(a.message, "冷紧系数应在 0 至 1 之间") << k;
        EXPECT_TRUE(a.reactions.empty());
        EXPECT_TRUE(a.points.empty());
    }
}

TEST(ConclusionTest, HoldsOnlyWhenEveryCheckThatRanHolds)
{
    using R = CheckOutcome::Result;
    const auto outcome = [](const char* name, R result) { return CheckOutcome{name, result, {}}; };
    const Conclusion both = conclude({outcome("补偿校核", R::Holds), outcome("应力校核", R::Holds)});
    EXPECT_EQ(both.overall.text, "合格");
    EXPECT_EQ(both.notChecked, "");
    const Conclusion one = conclude({outcome("补偿校核", R::Holds), outcome("应力校核", R::NotChecked)});
    EXPECT_EQ(one.overall.text, "合格");
    EXPECT_EQ(one.notChecked, "应力校核");
    const Conclusion fails = conclude({outcome("补偿校核", R::NotChecked), outcome("应力校核", R::Fails)});
    EXPECT_EQ(fails.overall.text, "不合格");
    const Conclusion none = conclude({outcome("补偿校核", R::NotChecked), outcome("应力校核", R::NotChecked)});
    EXPECT_EQ(none.overall.text, "未校核");
    EXPECT_EQ(none.notChecked, "补偿校核、应力校核");

    // The screens' own verdicts: the L-bend's short arm, the loop's option.
    EXPECT_EQ(compensationOutcome(LBendCalculation{{}, lBend("4", "6")}).result, R::Holds);
    EXPECT_EQ(compensationOutcome(LBendCalculation{{}, lBend("20", "0.5")}).result, R::Fails);
    const SquareLoopResult s = loop("20", "5", "3", "2");
    EXPECT_EQ(compensationOutcome(SquareLoopCalculation{{}, s, {}, {}}).result, R::NotChecked);
    EXPECT_EQ(compensationOutcome(SquareLoopCalculation{{}, s, 100.0, checkCompensation(s.check, 100)}).result,
              R::Holds);
}
