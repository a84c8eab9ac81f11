#pragma once

namespace natcomp {

// The conversions of the anchor calculator's figures.

// A kilogram-force is the weight of a kilogram under standard gravity, so a
// mass of m kg per metre weighs m kgf per metre.
inline constexpr double kNewtonsPerKgf = 9.80665;

inline double kilonewtons(double kgf) { return kgf * kNewtonsPerKgf / 1000; }

inline constexpr double kMillimetresPerCentimetre = 10;
inline constexpr double kSquareMillimetresPerSquareCentimetre = 100;
inline constexpr double kSquareMetresPerSquareMillimetre = 1e-6;

}  // namespace natcomp
