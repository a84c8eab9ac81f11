#pragma once

#include "core/runtime/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace natcomp {

// Text codes of the lookup.
inline constexpr const char* kOutOfRange = "超界";
inline constexpr const char* kNoData = "未有数据";

// Material property lookup: the linear expansion coefficient (10^-6 per °C)
// and the elastic modulus (10^6 kgf/cm²) of "Q235-A", "20" or "10" at a
// temperature (°C), interpolated linearly between the tabulated rows. Where
// the table holds no value an output receives a text code. For any other
// material text neither output is written.
void chaxishu(Value& coefficient, Value& modulus, Value temperature, std::string material);

// The material texts the lookup knows, exactly as written: "Q235-A", "20",
// "10".
const std::vector<std::string>& tableMaterials();

// One row of a material's table: the coefficient and the modulus at exactly
// that temperature. The 20 °C row has no coefficient.
struct MaterialRow {
    double temperature;
    std::optional<double> coefficient;
    double modulus;
};

// The rows chaxishu answers from at a temperature: the one row at a
// tabulated temperature, the two rows around it between them, none outside
// the table or for another material.
std::vector<MaterialRow> chaxishuRows(const Value& temperature, const std::string& material);

}  // namespace natcomp
