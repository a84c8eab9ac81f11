#include "core/runtime/NumberText.h"
#include "core/runtime/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace natcomp;

struct FormatCase {
    double value;
    const char* text;
};

struct NumericCase {
    const char* text;
    bool numeric;
};

void PrintTo(const NumericCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value; }

class NumericTextTest : public ::testing::TestWithParam<NumericCase> {};

TEST_P(NumericTextTest, FollowsTheGrammar)
{
    EXPECT_EQ(isNumericText(GetParam().text), GetParam().numeric) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumericTextTest,
    ::testing::Values(NumericCase{"12", true}, NumericCase{"12.", true}, NumericCase{".5", true},
                      NumericCase{"12.5", true}, NumericCase{" -3.5 ", true}, NumericCase{"\t+7\t", true},
                      NumericCase{"1e3", true}, NumericCase{"1.5E-3", true}, NumericCase{"2e+10", true},
                      NumericCase{"", false}, NumericCase{" ", false}, NumericCase{".", false}, NumericCase{"-", false},
                      NumericCase{"1,5", false}, NumericCase{"1 000", false}, NumericCase{"0x10", false},
                      NumericCase{"inf", false}, NumericCase{"nan", false}, NumericCase{"1e", false},
                      NumericCase{"e5", false}, NumericCase{"1.2.3", false}, NumericCase{"abc", false},
                      NumericCase{"\xEF\xBC\x91\xEF\xBC\x92", false},  // full-width 12
                      NumericCase{"12\n", false}));

TEST(ValueTest, EmptyFailsTheTestAndCountsAsZero)
{
    EXPECT_FALSE(isNumeric(Value{}));
    EXPECT_TRUE(isNumeric(Value{3.5}));
    EXPECT_TRUE(isNumeric(Value{std::string(" 2 ")}));
    EXPECT_DOUBLE_EQ(toDouble(Value{}), 0.0);
    EXPECT_DOUBLE_EQ(toDouble(Value{std::string("150")}), 150.0);
    EXPECT_TRUE(std::isnan(toDouble(Value{std::string("abc")})));
}

TEST(ParseNumberTest, ReadsWithAPointWhateverTheLocaleAndSaturates)
{
    EXPECT_DOUBLE_EQ(*parseNumber(" -12.5 "), -12.5);
    EXPECT_DOUBLE_EQ(*parseNumber(".5"), 0.5);
    EXPECT_DOUBLE_EQ(*parseNumber("+1e3"), 1000.0);
    EXPECT_TRUE(std::isinf(*parseNumber("1e400")));
    EXPECT_LT(*parseNumber("-1e400"), 0.0);
    EXPECT_EQ(*parseNumber("1e-400"), 0.0);
    EXPECT_EQ(*parseNumber("0.000e999999999999999"), 0.0);
    EXPECT_FALSE(parseNumber("1,5").has_value());
}

TEST(ToSingleTest, RejectsValuesBeyondTheSingleRange)
{
    EXPECT_EQ(*toSingle(4.0), 4.0f);
    EXPECT_FALSE(toSingle(1e39).has_value());
    EXPECT_FALSE(toSingle(-1e39).has_value());
    EXPECT_FALSE(toSingle(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_TRUE(toSingle(3.4e38).has_value());
}

class FormatFixed2Test : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixed2Test, RoundsTheFifteenDigitFormHalfAwayFromZero)
{
    EXPECT_EQ(formatFixed2(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatFixed2Test,
                         ::testing::Values(FormatCase{2.675, "2.68"}, FormatCase{1.005, "1.01"},
                                           FormatCase{-13.115, "-13.12"}, FormatCase{-0.004, "0.00"},
                                           FormatCase{-0.0, "0.00"}, FormatCase{0.0, "0.00"},
                                           FormatCase{3402.1461, "3402.15"}, FormatCase{1234567.891, "1234567.89"},
                                           FormatCase{0.995, "1.00"}, FormatCase{-0.995, "-1.00"},
                                           FormatCase{99.999, "100.00"}, FormatCase{0.5, "0.50"},
                                           FormatCase{1e-10, "0.00"}, FormatCase{0.005, "0.01"},
                                           FormatCase{1e20, "100000000000000000000.00"}, FormatCase{26.4899, "26.49"}));

class FormatGeneralTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneralTest, KeepsFifteenSignificantDigits)
{
    EXPECT_EQ(formatGeneral(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatGeneralTest,
                         ::testing::Values(FormatCase{60.19049160722275, "60.1904916072227"},
                                           FormatCase{2.3400000000000003, "2.34"}, FormatCase{0.0, "0"},
                                           FormatCase{0.00001, "1E-05"}, FormatCase{-2.5, "-2.5"},
                                           FormatCase{100.0, "100"}, FormatCase{0.976, "0.976"},
                                           FormatCase{1e20, "1E+20"},
                                           FormatCase{123456789012345.0, "123456789012345"}));

struct DigitsCase {
    double value;
    int digits;
    const char* text;
};

void PrintTo(const DigitsCase& c, std::ostream* os) { *os << c.value << " to " << c.digits; }

class FormatFixedTest : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(FormatFixedTest, RoundsToTheGivenDecimalsLikeThePattern)
{
    EXPECT_EQ(formatFixed(GetParam().value, GetParam().digits), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatFixedTest,
                         ::testing::Values(DigitsCase{0.59987, 3, "0.600"}, DigitsCase{-0.0004, 3, "0.000"},
                                           DigitsCase{12.5, 0, "13"}, DigitsCase{-12.5, 0, "-13"},
                                           DigitsCase{-0.4, 0, "0"}, DigitsCase{61.1749, 1, "61.2"},
                                           DigitsCase{2.675, 2, "2.68"}, DigitsCase{9.9996, 3, "10.000"},
                                           DigitsCase{16.66666666, 1, "16.7"}));

class FormatSignificantTest : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(FormatSignificantTest, KeepsTheGivenSignificantDigits)
{
    EXPECT_EQ(formatSignificant(GetParam().value, GetParam().digits), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatSignificantTest,
                         ::testing::Values(DigitsCase{0.769230782985687, 7, "0.7692308"},
                                           DigitsCase{24.0576934814453, 7, "24.05769"},
                                           DigitsCase{384.00000000000006, 7, "384"}, DigitsCase{-14.4, 7, "-14.4"},
                                           DigitsCase{0.00001, 7, "1E-05"}));
