#pragma once

#include "core/modules/xpengzhang.h"

#include <optional>
#include <string>
#include <vector>

namespace natcomp {

// The elastic modulus at the installed (ambient) temperature, which the
// piping codes take for the displacement stress range, from the same
// material lookup as the thrust. The tables start at 20 °C: below it the
// 20 °C value is used, and the caller says so.
struct InstalledModulus {
    double modulus = 0;             // E (10^6 kgf/cm²)
    double temperature = 0;         // the temperature it was read at (°C)
    bool belowTable = false;        // t_a < 20 °C: the 20 °C value stands in
    std::vector<MaterialRow> rows;  // of the table, that E was taken from
};

// Nothing for a material the lookup does not know, or an ambient
// temperature above the material's table.
std::optional<InstalledModulus> installedModulus(double tAmbient, const std::string& material);

}  // namespace natcomp
