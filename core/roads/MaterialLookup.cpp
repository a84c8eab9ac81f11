/*
 * Wraps the chaxishu table lookup and returns α, E and the source rows only when both answers are
 * numbers.
 */
#include "core/roads/MaterialLookup.h"

#include "core/modules/xpengzhang.h"

namespace natcomp {

std::optional<MaterialProperties> lookUpMaterial(const std::string& temperature, const std::string& material)
{
    Value alpha;
    Value modulus;
    chaxishu(alpha, modulus, temperature, material);
    // A text code in either answer gives nothing, so callers never read a code as a number.
    if (!isNumeric(alpha) || !isNumeric(modulus))
        return std::nullopt;
    return MaterialProperties{toDouble(alpha), toDouble(modulus), material, chaxishuRows(Value(temperature), material)};
}

}  // namespace natcomp
