/*
 * Maps the stress check's column names to StressColumn, and maps each column to the StressInput
 * text it fills.
 */
#include "cli/batch/StressColumns.h"

#include <array>
#include <utility>

namespace natcomp {

std::optional<StressColumn> stressColumnNamed(std::string_view name)
{
    static const std::array<std::pair<std::string_view, StressColumn>, 5> kColumns{{
        {"radius", StressColumn::Radius},
        {"cycles", StressColumn::Cycles},
        {"allow-cold", StressColumn::AllowCold},
        {"allow-hot", StressColumn::AllowHot},
        {"allow-source", StressColumn::AllowSource},
    }};
    // Names must match exactly, so "Radius" or " radius" gives no column.
    for (const auto& [columnName, column] : kColumns)
        if (name == columnName)
            return column;
    return std::nullopt;
}

std::string& stressText(StressInput& stress, StressColumn column)
{
    switch (column) {
    case StressColumn::Radius:
        return stress.bendRadius;
    case StressColumn::Cycles:
        return stress.cycles;
    case StressColumn::AllowCold:
        return stress.allowCold;
    case StressColumn::AllowHot:
        return stress.allowHot;
    case StressColumn::AllowSource:
        break;
    }
    // AllowSource leaves the switch to reach this return, so every path of the function returns a
    // field.
    return stress.allowSource;
}

}  // namespace natcomp
