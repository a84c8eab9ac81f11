#pragma once

namespace natcomp {

// Conversions of the analysis' figures to SI units.
inline constexpr double kKnmPerKgfm = 0.00980665;   // kgf·m → kN·m
inline constexpr double kKnPerKgf = 0.00980665;     // kgf → kN
inline constexpr double kMpaPerKgfCm2 = 0.0980665;  // kgf/cm² → MPa

}  // namespace natcomp
