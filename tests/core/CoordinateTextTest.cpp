/*
 * Checks that oneNodePerLine inserts newlines only into lines longer than the given limit,
 * breaking after every third field separator, and that splitFields reads the same fields before
 * and after. The cases show that a run of separators, including spaces and full-width commas,
 * counts as one separator, and that a "\r\n" ending is kept.
 */
#include "core/roads/CoordinateText.h"
#include "core/runtime/FieldSplitting.h"

#include <gtest/gtest.h>

using namespace natcomp;

namespace {

struct BreakCase {
    const char* name;
    const char* text;
    std::size_t longLine;
    const char* broken;
};

void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class CoordinateTextTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(CoordinateTextTest, BreaksOnlyLongLinesAfterEveryThirdField)
{
    const BreakCase& c = GetParam();
    const std::string broken = oneNodePerLine(c.text, c.longLine);
    EXPECT_EQ(broken, c.broken);
    // The inserted newlines must only split fields that were already split, never add empty fields
    // or join neighbours.
    EXPECT_EQ(splitFields(broken), splitFields(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoordinateTextTest,
    ::testing::Values(BreakCase{"ShortLinesStayAsTyped", "5,0,0,0,3,0\n1,2", 20, "5,0,0,0,3,0\n1,2"},
                      BreakCase{"CommaRow", "5,0,0,0,3,0,0,0,2", 10, "5,0,0,\n0,3,0,\n0,0,2"},
                      BreakCase{"TabRowFromASpreadsheet", "5\t0\t0\t0\t3\t0\r\n", 5, "5\t0\t0\t\n0\t3\t0\r\n"},
                      BreakCase{"RunsAndFullWidthCommasKept", "1 ,2，3,, 4,5,6 ", 5, "1 ,2，3,, \n4,5,6 "},
                      BreakCase{"OnlyTheLongLine", "1,2\n1,2,3,4,5,6,7\n8", 8, "1,2\n1,2,3,\n4,5,6,\n7\n8"},
                      BreakCase{"NoSeparatorsNoBreak", "123456789", 3, "123456789"}, BreakCase{"Empty", "", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Each group "N.5,-M,0," holds three fields and is at most 11 characters, so the first break must
// land after the first group, well within 32 characters, even in a row of about a megabyte.
TEST(CoordinateTextTest, AMegabyteRowKeepsItsFields)
{
    std::string row;
    for (int i = 0; row.size() < (1u << 20); ++i)
        row += std::to_string(i % 1000) + ".5,-" + std::to_string(i % 7) + ",0,";
    const std::string broken = oneNodePerLine(row, 4096);
    EXPECT_EQ(splitFields(broken), splitFields(row));
    EXPECT_LT(broken.find('\n'), 32u);
}
