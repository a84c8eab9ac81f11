#pragma once

namespace natcomp {

inline constexpr double kSteelDensity = 7850;  // kg/m³

// The area of a circle (mm²) of a diameter (mm): π·d²/4.
double circleArea(double diameter);

// The bore d = D − 2·s (mm) of a pipe of outside diameter D and wall s (mm).
double boreDiameter(double outsideDiameter, double wallThickness);

// The weight of a metre of line (kgf/m), part by part: the steel ring of D
// and s, the medium filling the bore, the insulation as typed.
struct PipeWeight {
    double steel = 0;
    double medium = 0;
    double insulation = 0;
    double total = 0;
};

// From D and s (mm), the medium's density (kg/m³) and the insulation
// (kgf/m).
PipeWeight pipeWeight(double outsideDiameter, double wallThickness, double mediumDensity, double insulation);

}  // namespace natcomp
