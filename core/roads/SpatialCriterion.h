#pragma once

namespace natcomp {

// The spatial compensation criterion: a pipe run between two fixed points
// takes up its thermal elongation by its shape when R ≤ 20.8.
inline constexpr double kSpatialLimit = 20.8;
// The limit as the screens write it.
inline constexpr const char* kSpatialLimitText = "20.8";

// R = D × ΔL / (L − U)², formed as (ΔL × D) / (L − U)²: nominal diameter D
// (mm), elongation ΔL between the fixed points (cm), developed length L and
// straight distance U between the fixed points (m).
double spatialFigure(double nominalDiameter, double elongation, double developedLength, double straightDistance);

// The unrounded R against the limit, the limit itself adequate.
inline bool spatiallyCompensated(double figure) { return figure <= kSpatialLimit; }

}  // namespace natcomp
