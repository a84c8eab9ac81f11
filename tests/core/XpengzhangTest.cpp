/*
 * Tests the material table lookup `chaxishu` and `chaxishuRows`. `chaxishu` writes an expansion
 * coefficient and an elastic modulus for a material and temperature into two `Value` outputs, each
 * holding either a double or a text code. `chaxishuRows` returns the table rows behind that
 * answer. In the parameterised cases, a temperature halfway between two rows expects the mean of
 * their values. Below the coefficient table's first row the coefficient is the code "超界" while the
 * modulus can still be a number, as at 20 and 60 for Q235-A. Past the last row both outputs are
 * "未有数据". Further tests cover a temperature given as text, an unknown material, and which rows are
 * reported.
 */
#include "core/modules/xpengzhang.h"

#include <gtest/gtest.h>

using namespace natcomp;

namespace {

// An expected answer: a number or a text code.
struct Expected {
    // Chooses which of `number` or `text` is compared; the other is ignored.
    bool isText;
    double number;
    const char* text;
};
// A numeric answer carries an empty text that is never read.
Expected num(double v) { return {false, v, ""}; }
// A text answer carries a number of 0 that is never read.
Expected code(const char* t) { return {true, 0, t}; }
// Gives the expected value halfway between two rows. For example, 125 °C on Q235-A lies midway
// between the 100 and 150 rows, so the modulus is mean(1.999, 1.96).
double mean(double a, double b) { return (a + b) / 2; }

struct LookupCase {
    const char* material;
    double temperature;
    Expected coefficient;
    Expected modulus;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.material << " at " << c.temperature; }

// A failed `ASSERT_TRUE` here returns only from this helper, so the test still goes on to check
// the second output.
void expectAnswer(const Value& actual, const Expected& expected)
{
    if (expected.isText) {
        ASSERT_TRUE(std::holds_alternative<std::string>(actual));
        EXPECT_EQ(std::get<std::string>(actual), expected.text);
    } else {
        ASSERT_TRUE(std::holds_alternative<double>(actual));
        // Uses an absolute tolerance of 1e-12, which is enough for interpolated values whose
        // magnitudes lie between about 1 and 14.
        EXPECT_NEAR(std::get<double>(actual), expected.number, 1e-12);
    }
}

}  // namespace

class ChaxishuTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(ChaxishuTest, AnswersFromTheTable)
{
    const LookupCase& c = GetParam();
    Value coefficient;
    Value modulus;
    chaxishu(coefficient, modulus, c.temperature, c.material);
    expectAnswer(coefficient, c.coefficient);
    expectAnswer(modulus, c.modulus);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChaxishuTest,
                         ::testing::Values(LookupCase{"Q235-A", 100, num(12.2), num(1.999)},
                                           LookupCase{"Q235-A", 300, num(13.45), num(1.842)},
                                           LookupCase{"Q235-A", 125, num(12.4), num(mean(1.999, 1.96))},
                                           LookupCase{"Q235-A", 20, code("超界"), num(2.058)},
                                           LookupCase{"Q235-A", 60, code("超界"), num(mean(2.058, 1.999))},
                                           LookupCase{"Q235-A", 19.9, code("超界"), code("超界")},
                                           LookupCase{"Q235-A", 0, code("超界"), code("超界")},
                                           LookupCase{"Q235-A", -5, code("超界"), code("超界")},
                                           LookupCase{"Q235-A", 154, num(12.6), num(mean(1.96, 1.954))},
                                           LookupCase{"Q235-A", 179, num(12.8), num(mean(1.954, 1.921))},
                                           LookupCase{"Q235-A", 301, code("未有数据"), code("未有数据")},
                                           LookupCase{"20", 301, num(12.78 + 0.011), num(1.666 - 0.0009)},
                                           LookupCase{"10", 301, num(12.802), num(1.7135)},
                                           LookupCase{"20", 401, code("未有数据"), code("未有数据")},
                                           LookupCase{"10", 401, code("未有数据"), code("未有数据")},
                                           LookupCase{"20", 385, num(mean(13.62, 13.73)), num(mean(1.595, 1.587))},
                                           LookupCase{"20", 390, num(13.73), num(1.587)},
                                           LookupCase{"20", 395, num(mean(13.73, 13.83)), num(mean(1.587, 1.578))},
                                           LookupCase{"10", 285, num(mean(12.76, 12.78)), num(mean(1.735, 1.725))},
                                           LookupCase{"10", 295, num(mean(12.78, 12.8)), num(mean(1.725, 1.715))},
                                           LookupCase{"10", 325, num(mean(12.84, 12.86)), num(mean(1.686, 1.671))},
                                           LookupCase{"10", 400, num(13), num(1.568)},
                                           LookupCase{"20", 20, code("超界"), num(1.979)},
                                           LookupCase{"10", 20, code("超界"), num(1.979)}));

// `EXPECT_EQ` demands bit equality, so a row hit exactly must not be passed through interpolation
// arithmetic that could shift the last bit.
TEST(ChaxishuTest, TabulatedValuesAreReturnedExactly)
{
    Value coefficient;
    Value modulus;
    chaxishu(coefficient, modulus, 390.0, "20");
    EXPECT_EQ(std::get<double>(coefficient), 13.73);
    EXPECT_EQ(std::get<double>(modulus), 1.587);
}

// The same lookup with the temperature as a `std::string`; "150" must give exactly the Q235-A 150
// °C row.
TEST(ChaxishuTest, TemperatureTextReadsLikeTheNumber)
{
    Value coefficient;
    Value modulus;
    chaxishu(coefficient, modulus, std::string("150"), "Q235-A");
    EXPECT_EQ(std::get<double>(coefficient), 12.6);
    EXPECT_EQ(std::get<double>(modulus), 1.96);
}

// Material names are matched exactly: a lowercase name, a trailing space, an empty name and an
// unlisted grade are all refused. A refused lookup writes nothing, so a prior string or double
// survives and empty `Value`s stay empty.
TEST(ChaxishuTest, UnknownMaterialLeavesBothOutputsUntouched)
{
    for (const char* material : {"q235-a", "Q235-A ", "", "16Mn"}) {
        Value coefficient = std::string("kept");
        Value modulus = 7.5;
        chaxishu(coefficient, modulus, 150.0, material);
        EXPECT_EQ(std::get<std::string>(coefficient), "kept") << material;
        EXPECT_EQ(std::get<double>(modulus), 7.5) << material;
        Value empty1;
        Value empty2;
        chaxishu(empty1, empty2, 150.0, material);
        EXPECT_TRUE(isEmpty(empty1));
        EXPECT_TRUE(isEmpty(empty2));
    }
}

// Between rows two rows are returned, lower first. An exact hit returns one row. At 20 °C for "10"
// one row is returned, and its coefficient is absent. Out of range or an unknown material gives no
// rows.
TEST(ChaxishuRowsTest, GivesTheRowsTheAnswerCameFrom)
{
    const auto between = chaxishuRows(125.0, "Q235-A");
    ASSERT_EQ(between.size(), 2u);
    EXPECT_EQ(between[0].temperature, 100);
    EXPECT_EQ(between[0].coefficient, 12.2);
    EXPECT_EQ(between[1].temperature, 150);
    EXPECT_EQ(between[1].modulus, 1.96);

    const auto exact = chaxishuRows(std::string("390"), "20");
    ASSERT_EQ(exact.size(), 1u);
    EXPECT_EQ(exact[0].coefficient, 13.73);
    EXPECT_EQ(exact[0].modulus, 1.587);

    const auto first = chaxishuRows(20.0, "10");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FALSE(first[0].coefficient.has_value());

    EXPECT_TRUE(chaxishuRows(19.9, "Q235-A").empty());
    EXPECT_TRUE(chaxishuRows(301.0, "Q235-A").empty());
    EXPECT_TRUE(chaxishuRows(150.0, "q235-a").empty());
}
