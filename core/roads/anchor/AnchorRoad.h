#pragma once

#include "core/roads/MaterialLookup.h"
#include "core/roads/anchor/AnchorInput.h"
#include "core/roads/anchor/AnchorLoad.h"
#include "core/roads/anchor/PipeWeight.h"
#include "core/roads/anchor/SideLoad.h"

#include <optional>
#include <string>

namespace natcomp {

// The pipe and its conditions as the anchor calculator read them.
struct AnchorPipe {
    double outsideDiameter = 0;  // D (mm)
    double wallThickness = 0;    // s (mm)
    double boreDiameter = 0;     // d = D − 2·s (mm)
    double boreArea = 0;         // π·d²/4 (cm²)
    double tMedium = 0;          // °C
    double tAmbient = 0;         // °C
    double pressure = 0;         // P (MPa); 0 when no side ends unbalanced
    double mediumDensity = 0;    // kg/m³
    // α and E at the medium temperature, and the elongation per metre
    // (cm/m), when an axial compensator's movement defaults to it.
    std::optional<MaterialProperties> material;
    double unitElongation = 0;
};

// Either a message to show (and nothing else changes) or the loads, in
// kgf (kilonewtons() converts).
struct AnchorResult {
    std::string message;
    AnchorPipe pipe;
    PipeWeight weight;  // q and its parts (kgf/m)
    std::optional<SideLoad> left;
    std::optional<SideLoad> right;
    AnchorLoad load;
};

// The whole load on an anchor: the inputs read (readAnchorInput), the
// material lookup at the medium temperature when an axial compensator's
// movement defaults to the thermal elongation ("未有对应温度数据"; only then
// is the material read: hot water below the tables' first coefficient
// needs no lookup), the
// weight per metre, each side's forces, their combination; a figure beyond
// the single range gives "数值超出范围".
AnchorResult calculateAnchorLoad(const AnchorInput& input);

}  // namespace natcomp
