#pragma once

#include <optional>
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

// Second moment of area of a pipe section (cm⁴) from the outside diameter
// and the wall thickness (mm): 0.049 × (D⁴ − d⁴) × 10^-4.
double pipeSection(double outsideDiameter, double wallThickness);

// A pipe section that can be built: D > 0, 0 < s ≤ D / 2.
bool pipeSizeValid(double outsideDiameter, double wallThickness);

// Whether a section's second moment can carry the formulas: finite and
// greater than zero. Of an absurd pipe (D from about 1e17 mm with a wall of a
// few mm) D⁴ − d⁴ cancels to 0 in double precision; such a pipe is beyond
// the range of the numbers ("数值超出范围"), not a pipe that pushes with 0.
bool sectionComputable(double section);

// Thermal elongation per metre of pipe (cm/m): 10^-4·α, times the rise.
double unitElongation(double tMedium, double tAmbient, double alpha);

// The lookup's two answers, when both are numbers: α (10^-6 per °C) and
// E (10^6 kgf/cm²), and the material they are of, as looked up.
struct MaterialProperties {
    double alpha = 0;
    double modulus = 0;
    std::string name;
};
std::optional<MaterialProperties> lookUpMaterial(const std::string& temperature, const std::string& material);

}  // namespace natcomp
