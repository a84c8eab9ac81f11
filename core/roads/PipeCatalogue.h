#pragma once

#include <string>
#include <vector>

namespace natcomp {

// Entries of the pipe calculators' drop-down lists, in list order.
const std::vector<std::string>& outsideDiameters();
const std::vector<std::string>& wallThicknesses();
// Material list of the L-bend and Z-bend screens.
const std::vector<std::string>& bendMaterials();
// Material list of the square-loop and spatial screens.
const std::vector<std::string>& loopMaterials();

inline constexpr const char* kInitialMaterial = "Q235-A";
inline constexpr const char* kInitialAmbient = "20";

}  // namespace natcomp
