#pragma once

namespace natcomp {

// Poisson's ratio of the carbon steels of the material tables.
inline constexpr double kSteelPoisson = 0.3;

// The section of a pipe as the beam model takes it, in SI units. The
// route's own section is the true annulus; the closed forms' 0.049·(D⁴ − d⁴)
// stays theirs (a caller may give any section, as the comparisons with them
// do).
struct BeamSection {
    double area = 0;       // A (m²)
    double inertia = 0;    // I about any diameter (m⁴)
    double polar = 0;      // J (m⁴), the torsion constant: 2·I for a tube
    double shearArea = 0;  // κ·A (m²), κ Cowper's shear coefficient of a tube
    double modulus = 0;    // W = I / (D / 2) (m³)
};

// The true section of a tube of outside diameter D and wall s (mm):
// A = π/4·(D² − d²), I = π/64·(D⁴ − d⁴), J = 2·I, W = 2·I / D, and
// κ = 6·(1 + ν)·(1 + m²)² / ((7 + 6ν)·(1 + m²)² + (20 + 12ν)·m²), m = d / D.
BeamSection tubeSection(double outsideDiameter, double wallThickness);

}  // namespace natcomp
