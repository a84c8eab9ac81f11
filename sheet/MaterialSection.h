#pragma once

#include "core/analysis/InstalledModulus.h"
#include "core/roads/MaterialLookup.h"

#include <optional>
#include <string>

namespace natcomp {

class SheetWriter;

// The material values of a calculation: α and E at the medium temperature
// and the table rows they were taken or interpolated from; for the stress
// range also E at the ambient (installed) temperature and its rows, and
// what each modulus is used for.
void writeMaterialSection(SheetWriter& writer, const std::string& medium, const MaterialProperties& material,
                          bool modulusUsed, const std::optional<InstalledModulus>& installed = {});

}  // namespace natcomp
