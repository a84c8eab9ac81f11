#pragma once

namespace natcomp {

// The beam model works in N, m and Pa; the screens and the material tables
// in kgf, cm and 10^6 kgf/cm².
inline constexpr double kNewtonPerKgf = 9.80665;
inline constexpr double kPascalPerTableModulus = 9.80665e10;  // Pa per 10^6 kgf/cm²

}  // namespace natcomp
