#pragma once

#include "core/analysis/StressCheck.h"

#include <optional>
#include <string>
#include <string_view>

namespace natcomp {

// The stress check's inputs as a batch file's columns (or a JSON row's
// keys): radius, cycles, allow-cold, allow-hot, allow-source.
enum class StressColumn { Radius, Cycles, AllowCold, AllowHot, AllowSource };

std::optional<StressColumn> stressColumnNamed(std::string_view name);

// The text of the stress check's input that a column holds.
std::string& stressText(StressInput& stress, StressColumn column);

}  // namespace natcomp
