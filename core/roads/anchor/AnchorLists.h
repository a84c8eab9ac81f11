#pragma once

#include <optional>
#include <string>
#include <vector>

namespace natcomp {

// The two editable drop-down lists of the anchor calculator: each entry
// stands for a handbook value, and a number typed instead is that value.

// The supports a run slides on, with their friction coefficient μ.
struct SupportEntry {
    const char* text;     // as the list shows it
    const char* keyword;  // as the command line names it
    double mu;
};
const std::vector<SupportEntry>& supportEntries();
inline constexpr const char* kInitialSupport = "滑动支架(钢对钢)";

// The media that fill the bore, with their density (kg/m³).
struct FluidEntry {
    const char* text;
    const char* keyword;
    double density;
};
const std::vector<FluidEntry>& fluidEntries();
inline constexpr const char* kInitialFluid = "水";

// The value of an entry whose text is exactly this text; nothing for any
// other text.
std::optional<double> supportFriction(const std::string& text);
std::optional<double> fluidDensity(const std::string& text);

}  // namespace natcomp
