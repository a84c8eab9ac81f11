#pragma once

#include "core/roads/anchor/AnchorInput.h"
#include "core/roads/anchor/SideLoad.h"

#include <optional>
#include <string>

namespace natcomp {

// The anchor calculator's inputs as numbers.
struct AnchorData {
    double diameter = 0;           // D (mm)
    double wall = 0;               // s (mm)
    double medium = 0;             // t_m (°C)
    double ambient = 0;            // t_a (°C)
    double pressure = 0;           // P (MPa); 0 when no side ends unbalanced
    double density = 0;            // of the medium (kg/m³)
    double insulation = 0;         // kgf/m
    std::optional<double> factor;  // read when both sides are present
    std::optional<SideRun> left;
    std::optional<SideRun> right;
};

// Either the message that names the first bad field or the numbers.
struct AnchorReading {
    std::string message;
    AnchorData data;
};

// Reads the texts field by field, in the order of AnchorField, the left
// side before the right; a field that the chosen compensation or run end
// does not use is not read. Each field's text must be a number (or an
// entry of its list) within the single range and within the field's
// bounds: D, s and an effective area greater than 0; the temperatures and
// a typed movement any number; the factor from 0 to 1; every other
// field not negative. After s the pipe must be buildable (s ≤ D/2), after
// t_a the medium not colder than the surroundings (the friction is taken in
// the sense of the runs' elongation). Nothing is read when no side is
// present.
AnchorReading readAnchorInput(const AnchorInput& input);

}  // namespace natcomp
