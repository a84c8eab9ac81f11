/*
 * Reads the elastic modulus at the ambient temperature, clamped up to 20 °C. For example, 5 °C is
 * read at 20 with belowTable true. chaxishu is consulted, and a non-numeric modulus gives nothing;
 * otherwise the table rows for the same temperature are returned alongside.
 */
#include "core/analysis/InstalledModulus.h"

#include "core/modules/xpengzhang.h"

namespace natcomp {

namespace {

// The lowest temperature of every material table (°C).
constexpr double kTableStart = 20;

}  // namespace

std::optional<InstalledModulus> installedModulus(double tAmbient, const std::string& material)
{
    const bool belowTable = tAmbient < kTableStart;
    const double t = belowTable ? kTableStart : tAmbient;
    Value coefficient;
    Value modulus;
    chaxishu(coefficient, modulus, t, material);
    if (!isNumeric(modulus))
        return std::nullopt;
    return InstalledModulus{toDouble(modulus), t, belowTable, chaxishuRows(Value(t), material)};
}

}  // namespace natcomp
