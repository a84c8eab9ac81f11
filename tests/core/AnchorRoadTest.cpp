#include "core/roads/LBendRoad.h"
#include "core/roads/anchor/AnchorRoad.h"
#include "core/roads/anchor/AnchorUnits.h"

#include <gtest/gtest.h>

using namespace natcomp;

// The line of the worked example: D 219 × 6 mm of grade 20 at 130 °C, water,
// no insulation, 1.6 MPa. By hand, with d = 207 mm:
//   q  = π/4·(219² − 207²)·7850e-6 + π/4·207²·1000e-6 = 31.5174 + 33.6535 = 65.1709 kgf/m
//   A  = π/4·207² = 33653.53 mm² = 336.5353 cm²
//   Fp = 1.6 MPa × 33653.53 mm² / 9.80665 N/kgf = 5490.727 kgf
//   α(130 °C) = 11.16 + (11.64 − 11.16)·30/50 = 11.448e-6 /°C,
//   e = 1e-4·11.448·110 = 0.125928 cm/m
namespace {

constexpr double kQ = 65.17093;
constexpr double kBorePressureForce = 5490.727;

AnchorSideInput elasticSide(const char* length, const char* support, const char* elastic, const char* lateral)
{
    AnchorSideInput side;
    side.present = true;
    side.length = length;
    side.support = support;
    side.compensation = Compensation::Elastic;
    side.elastic = elastic;
    side.lateral = lateral;
    return side;
}

AnchorSideInput axialSide(const char* length, const char* stiffness, const char* movement, const char* area)
{
    AnchorSideInput side;
    side.present = true;
    side.length = length;
    side.support = "滑动支架(钢对钢)";
    side.compensation = Compensation::Axial;
    side.stiffness = stiffness;
    side.movement = movement;
    side.area = area;
    return side;
}

AnchorSideInput pressureEnd(AnchorSideInput side)
{
    side.pressureEnd = true;
    return side;
}

AnchorInput dn200(AnchorSideInput left, AnchorSideInput right = {})
{
    AnchorInput in{.diameter = "219",
                   .wall = "6",
                   .material = "20",
                   .medium = "130",
                   .ambient = "20",
                   .pressure = "1.6",
                   .fluid = "水",
                   .insulation = "0",
                   .factor = "0.7",
                   .left = std::move(left),
                   .right = std::move(right)};
    return in;
}

// The 50 m leg of the L-bend on steel supports, its elastic force along
// the leg.
AnchorSideInput lBendLeg() { return elasticSide("50", "滑动支架(钢对钢)", "118.15", "8.21"); }

}  // namespace

TEST(AnchorRoadTest, Dn200LBendEndAnchor)
{
    // The L-bend 10 m (L1) × 50 m (L2): at the anchor of the 50 m leg Fx
    // runs along the leg, Fy across it.
    const LBendResult bend = calculateLBend({"130", "20", "10", "50", "219", "6", "20"});
    ASSERT_EQ(bend.message, "");
    EXPECT_EQ(bend.fx, "118.15");
    EXPECT_EQ(bend.fy, "-8.21");

    const AnchorResult r = calculateAnchorLoad(dn200(pressureEnd(lBendLeg())));
    ASSERT_EQ(r.message, "");
    EXPECT_NEAR(r.weight.steel, 31.5174, 1e-4);
    EXPECT_NEAR(r.weight.medium, 33.6535, 1e-4);
    EXPECT_NEAR(r.weight.total, kQ, 1e-4);
    EXPECT_NEAR(r.pipe.boreArea, 336.5353, 1e-4);
    ASSERT_TRUE(r.left);
    EXPECT_FALSE(r.right);
    EXPECT_NEAR(r.left->friction, 977.564, 1e-3);  // 0.3 × 65.1709 × 50
    EXPECT_DOUBLE_EQ(r.left->compensation, 118.15);
    EXPECT_NEAR(r.left->pressureForce, kBorePressureForce, 1e-3);
    EXPECT_NEAR(r.left->total, 6586.441, 1e-3);  // 977.564 + 118.15 + 5490.727
    EXPECT_EQ(senseOf(*r.left), SideSense::Pushes);
    EXPECT_NEAR(r.load.net, 6586.441, 1e-3);
    EXPECT_NEAR(kilonewtons(r.load.net), 64.591, 1e-3);
    EXPECT_EQ(r.load.sense, LoadSense::TowardRight);
    EXPECT_FALSE(r.load.factor);
    EXPECT_DOUBLE_EQ(r.load.lateral, 8.21);
    EXPECT_FALSE(r.pipe.material);  // nothing needed the lookup
}

namespace {

struct ExpectedSide {
    double friction, compensation, pressureForce, total;
};

struct RoadCase {
    const char* name;
    AnchorInput input;
    std::optional<ExpectedSide> left;
    std::optional<ExpectedSide> right;
    double net;
    LoadSense sense;
    std::optional<double> factor;
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

void expectSide(const std::optional<SideLoad>& actual, const std::optional<ExpectedSide>& expected)
{
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (!expected)
        return;
    EXPECT_NEAR(actual->friction, expected->friction, 1e-3);
    EXPECT_NEAR(actual->compensation, expected->compensation, 1e-3);
    EXPECT_NEAR(actual->pressureForce, expected->pressureForce, 1e-3);
    EXPECT_NEAR(actual->total, expected->total, 1e-3);
}

// Friction of the 50 m leg on steel supports 0.3 × 65.17093 × 50; of 30 m
// on PTFE or rollers 0.1 × 65.17093 × 30; of 40 m on steel 0.3 × 65.17093 × 40.
constexpr double kLegFriction = 977.564;
constexpr double kFriction30 = 195.513;
constexpr double kFriction40 = 782.051;

AnchorInput with(AnchorInput in, std::string AnchorInput::*field, const char* text)
{
    in.*field = text;
    return in;
}

}  // namespace

class AnchorRoadCaseTest : public ::testing::TestWithParam<RoadCase> {};

TEST_P(AnchorRoadCaseTest, GivesEachForceAndTheirCombination)
{
    const RoadCase& c = GetParam();
    const AnchorResult r = calculateAnchorLoad(c.input);
    ASSERT_EQ(r.message, "");
    expectSide(r.left, c.left);
    expectSide(r.right, c.right);
    EXPECT_NEAR(r.load.net, c.net, 1e-3);
    EXPECT_EQ(r.load.sense, c.sense);
    EXPECT_EQ(r.load.factor, c.factor);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorRoadCaseTest,
    ::testing::Values(
        // A continuous line: no pressure force, and the pressure is not read.
        RoadCase{"ContinuousLine", with(dn200(lBendLeg()), &AnchorInput::pressure, "not read"),
                 ExpectedSide{kLegFriction, 118.15, 0, 1095.714}, std::nullopt, 1095.714, LoadSense::TowardRight,
                 std::nullopt},
        // An end anchor with its run on the right pushes the anchor toward the left.
        RoadCase{"EndAnchorOnTheRight", dn200({}, pressureEnd(lBendLeg())), std::nullopt,
                 ExpectedSide{kLegFriction, 118.15, kBorePressureForce, 6586.441}, 6586.441, LoadSense::TowardLeft,
                 std::nullopt},
        // Both push: 1095.714 − 0.7 × (195.513 + 50)
        RoadCase{"OpposedSides", dn200(lBendLeg(), elasticSide("30", "聚四氟乙烯滑板", "50", "5")),
                 ExpectedSide{kLegFriction, 118.15, 0, 1095.714}, ExpectedSide{kFriction30, 50, 0, 245.513}, 923.855,
                 LoadSense::TowardRight, 0.7},
        RoadCase{"OpposedSidesTypedFactor",
                 with(dn200(lBendLeg(), elasticSide("30", "聚四氟乙烯滑板", "50", "5")), &AnchorInput::factor, "0.5"),
                 ExpectedSide{kLegFriction, 118.15, 0, 1095.714}, ExpectedSide{kFriction30, 50, 0, 245.513},
                 1095.714 - 0.5 * 245.513, LoadSense::TowardRight, 0.5},
        // The compensator on the right is still stretched 20 mm when hot:
        // 50 kgf/mm × −20 mm pulls; its side pulls the anchor toward the
        // right, as the left side pushes it: 1095.714 + 804.487.
        RoadCase{"SameSense",
                 dn200(lBendLeg(),
                       [] {
                           AnchorSideInput s = axialSide("30", "50", "-20", "");
                           s.support = "滚动支架";
                           return s;
                       }()),
                 ExpectedSide{kLegFriction, 118.15, 0, 1095.714}, ExpectedSide{kFriction30, -1000, 0, -804.487},
                 1900.201, LoadSense::TowardRight, std::nullopt},
        // Axial compensators on both sides, both ends unbalanced, the
        // thrust on their effective areas. Left: the movement is the
        // elongation of its 40 m, 10 × 0.125928 × 40 = 50.3712 mm, × 30
        // kgf/mm; 1.6 MPa × 40000 mm² / 9.80665 = 6526.184. Right: 40 mm
        // typed; 1.6 × 35000 / 9.80665 = 5710.411. 8819.371 − 0.7 × 7692.462.
        RoadCase{"AxialCompensatorsBothSides",
                 dn200(pressureEnd(axialSide("40", "30", "", "400")), pressureEnd(axialSide("40", "30", "40", "350"))),
                 ExpectedSide{kFriction40, 1511.136, 6526.184, 8819.371},
                 ExpectedSide{kFriction40, 1200, 5710.411, 7692.462}, 3434.648, LoadSense::TowardRight, 0.7},
        // Hot water below the first tabulated coefficient: nothing needs
        // the lookup, so it calculates; a typed μ and density.
        RoadCase{"HotWaterTypedMuAndDensity",
                 with(with(dn200(elasticSide("50", "0.2", "100", "0")), &AnchorInput::medium, "95"),
                      &AnchorInput::fluid, "960"),
                 // q = 31.5174 + π/4·207²·960e-6 = 63.8248; 0.2 × 63.8248 × 50
                 ExpectedSide{638.248, 100, 0, 738.248}, std::nullopt, 738.248, LoadSense::TowardRight, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(AnchorRoadTest, DefaultMovementIsTheElongationOfTheRun)
{
    const AnchorResult r = calculateAnchorLoad(dn200(axialSide("40", "30", "", "")));
    ASSERT_EQ(r.message, "");
    ASSERT_TRUE(r.pipe.material);
    EXPECT_DOUBLE_EQ(r.pipe.material->alpha, 11.448);
    EXPECT_NEAR(r.pipe.unitElongation, 0.125928, 1e-12);
    EXPECT_TRUE(r.left->movementFromElongation);
    EXPECT_NEAR(r.left->movement, 50.3712, 1e-9);
    EXPECT_NEAR(r.left->pressureForce, 0, 0);  // a continuous line
}

namespace {

struct MessageCase {
    const char* name;
    AnchorInput input;
    const char* message;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

AnchorInput twoSides() { return dn200(pressureEnd(lBendLeg()), pressureEnd(axialSide("40", "30", "", "350"))); }

AnchorInput withLeft(std::string AnchorSideInput::*field, const char* text)
{
    AnchorInput in = twoSides();
    in.left.*field = text;
    return in;
}

AnchorInput withRight(std::string AnchorSideInput::*field, const char* text)
{
    AnchorInput in = twoSides();
    in.right.*field = text;
    return in;
}

}  // namespace

class AnchorMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(AnchorMessageTest, NamesTheBadField)
{
    const MessageCase& c = GetParam();
    const AnchorResult r = calculateAnchorLoad(c.input);
    EXPECT_EQ(r.message, c.message);
    if (*c.message) {
        EXPECT_FALSE(r.left || r.right);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, AnchorMessageTest,
    ::testing::Values(
        MessageCase{"NoSide", dn200({}), "左右两侧均无管段"},
        MessageCase{"DiameterLetters", with(twoSides(), &AnchorInput::diameter, "abc"), "管道外径D数据有误"},
        MessageCase{"DiameterZero", with(twoSides(), &AnchorInput::diameter, "0"), "管道外径D必须大于0"},
        MessageCase{"DiameterBeyondSingle", with(twoSides(), &AnchorInput::diameter, "1e39"), "管道外径D数值超出范围"},
        MessageCase{"WallEmpty", with(twoSides(), &AnchorInput::wall, ""), "管道壁厚s数据有误"},
        MessageCase{"WallNegative", with(twoSides(), &AnchorInput::wall, "-1"), "管道壁厚s必须大于0"},
        MessageCase{"WallOverHalf", with(twoSides(), &AnchorInput::wall, "110"), "管道尺寸有误"},
        MessageCase{"MediumEmpty", with(twoSides(), &AnchorInput::medium, ""), "介质温度数据有误"},
        MessageCase{"AmbientLetters", with(twoSides(), &AnchorInput::ambient, "x"), "环境温度数据有误"},
        MessageCase{"MediumBelowAmbient", with(twoSides(), &AnchorInput::medium, "10"), "介质温度低于环境温度"},
        MessageCase{"PressureEmpty", with(twoSides(), &AnchorInput::pressure, ""), "设计压力P数据有误"},
        MessageCase{"PressureNegative", with(twoSides(), &AnchorInput::pressure, "-0.1"), "设计压力P不能为负"},
        MessageCase{"FluidUnknown", with(twoSides(), &AnchorInput::fluid, "油"), "介质数据有误"},
        MessageCase{"FluidNegative", with(twoSides(), &AnchorInput::fluid, "-5"), "介质不能为负"},
        MessageCase{"InsulationEmpty", with(twoSides(), &AnchorInput::insulation, ""), "保温层重量数据有误"},
        MessageCase{"InsulationNegative", with(twoSides(), &AnchorInput::insulation, "-1"), "保温层重量不能为负"},
        MessageCase{"FactorEmpty", with(twoSides(), &AnchorInput::factor, ""), "抵消系数数据有误"},
        MessageCase{"FactorAboveOne", with(twoSides(), &AnchorInput::factor, "1.2"), "抵消系数应在0至1之间"},
        MessageCase{"FactorNegative", with(twoSides(), &AnchorInput::factor, "-0.1"), "抵消系数应在0至1之间"},
        MessageCase{"LengthNegative", withLeft(&AnchorSideInput::length, "-1"), "左侧滑动长度L不能为负"},
        MessageCase{"LengthEmpty", withRight(&AnchorSideInput::length, ""), "右侧滑动长度L数据有误"},
        MessageCase{"SupportUnknown", withLeft(&AnchorSideInput::support, "钢"), "左侧支架或摩擦系数μ数据有误"},
        MessageCase{"MuNegative", withRight(&AnchorSideInput::support, "-0.1"), "右侧支架或摩擦系数μ不能为负"},
        MessageCase{"ElasticSigned", withLeft(&AnchorSideInput::elastic, "-118.15"), "左侧弹性力Fe不能为负"},
        MessageCase{"LateralEmpty", withLeft(&AnchorSideInput::lateral, ""), "左侧横向力Fy数据有误"},
        MessageCase{"StiffnessNegative", withRight(&AnchorSideInput::stiffness, "-3"),
                    "右侧补偿器刚度K不能为负"},
        MessageCase{"MovementLetters", withRight(&AnchorSideInput::movement, "x"), "右侧补偿器位移x数据有误"},
        MessageCase{"AreaZero", withRight(&AnchorSideInput::area, "0"), "右侧补偿器有效面积A必须大于0"},
        // The bore would understate a compensator's thrust: its area is typed.
        MessageCase{"AreaEmpty", withRight(&AnchorSideInput::area, ""), "右侧补偿器有效面积A数据有误"},
        // The lookup, only when a movement defaults to the elongation.
        MessageCase{"NoCoefficientAt80", with(twoSides(), &AnchorInput::medium, "80"), "未有对应温度数据"},
        MessageCase{"UnknownMaterial", with(twoSides(), &AnchorInput::material, "Q345"), "未有对应温度数据"},
        MessageCase{"FrictionBeyondSingle", withLeft(&AnchorSideInput::length, "1e38"), "数值超出范围"},
        // Fields the chosen kinds do not use are not read.
        MessageCase{"UnusedFieldsNotReadEndAnchor",
                    [] {
                        AnchorInput in = dn200(lBendLeg());
                        in.factor = "x";          // one side: no combination
                        in.pressure = "x";        // no pressure end
                        in.left.stiffness = "x";  // not an axial compensator
                        in.left.area = "x";
                        in.right.length = "x";  // absent
                        return in;
                    }(),
                    ""},
        MessageCase{"UnusedFieldsNotReadTwoSides",
                    [] {
                        AnchorInput in = dn200(lBendLeg(), axialSide("40", "30", "", "x"));  // no pressure end
                        in.pressure = "x";
                        in.right.elastic = "x";  // not elastic
                        in.right.lateral = "x";
                        return in;
                    }(),
                    ""}),
    [](const auto& info) { return info.param.name; });
