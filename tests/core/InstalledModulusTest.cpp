#include "core/analysis/InstalledModulus.h"

#include <gtest/gtest.h>

using namespace natcomp;

namespace {

struct ModulusCase {
    const char* material;
    double ambient;
    double modulus;  // 10^6 kgf/cm², from the material's table
    double readAt;
    bool belowTable;
};

void PrintTo(const ModulusCase& c, std::ostream* os) { *os << c.material << " at " << c.ambient; }

class InstalledModulusTest : public testing::TestWithParam<ModulusCase> {};

}  // namespace

TEST_P(InstalledModulusTest, ReadsTheTableAtTheAmbientTemperature)
{
    const ModulusCase& c = GetParam();
    const auto e = installedModulus(c.ambient, c.material);
    ASSERT_TRUE(e);
    EXPECT_DOUBLE_EQ(e->modulus, c.modulus);
    EXPECT_EQ(e->temperature, c.readAt);
    EXPECT_EQ(e->belowTable, c.belowTable);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, InstalledModulusTest,
    testing::Values(ModulusCase{"Q235-A", 20, 2.058, 20, false}, ModulusCase{"Q235-A", 0, 2.058, 20, true},
                    ModulusCase{"Q235-A", -40, 2.058, 20, true}, ModulusCase{"20", 20, 1.979, 20, false},
                    ModulusCase{"10", 60, (1.979 + 1.911) / 2, 60, false},
                    ModulusCase{"Q235-A", 100, 1.999, 100, false}, ModulusCase{"20", 400, 1.578, 400, false}));

TEST(InstalledModulusTest, NothingBeyondTheTableOrForAnUnknownMaterial)
{
    EXPECT_FALSE(installedModulus(301, "Q235-A"));
    EXPECT_FALSE(installedModulus(20, "Q235"));
    EXPECT_FALSE(installedModulus(20, ""));
}
