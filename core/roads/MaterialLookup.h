#pragma once

#include "core/modules/xpengzhang.h"

#include <optional>
#include <string>
#include <vector>

namespace natcomp {

// The lookup's two answers, when both are numbers: α (10^-6 per °C) and
// E (10^6 kgf/cm²), the material they are of, as looked up, and the rows of
// its table they were taken from (one, or the two they lie between).
struct MaterialProperties {
    double alpha = 0;
    double modulus = 0;
    std::string name;
    std::vector<MaterialRow> rows;
};

// chaxishu at a temperature for a material; nothing when either answer is
// a text code or the material is not in the table.
std::optional<MaterialProperties> lookUpMaterial(const std::string& temperature, const std::string& material);

}  // namespace natcomp
