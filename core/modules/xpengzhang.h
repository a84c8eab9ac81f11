#pragma once

#include "core/runtime/Value.h"

#include <string>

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

}  // namespace natcomp
