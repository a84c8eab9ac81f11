#pragma once

#include "core/roads/Verdict.h"

#include <optional>
#include <string>

namespace natcomp {

// The inputs of the stress check as typed; an empty text (blanks only
// included) takes the default: R = 1.5 × D, N = 7000, an allowable not
// typed leaves the stress unchecked.
struct StressInput {
    std::string bendRadius{};  // R (mm)
    std::string cycles{};      // N, full thermal cycles
    std::string allowCold{};   // [σ]c (MPa), at the ambient temperature
    std::string allowHot{};    // [σ]h (MPa), at the medium temperature
    // The table or standard the allowables come from, as typed; printed
    // beside them and used in nothing.
    std::string allowSource{};
};

inline constexpr double kDefaultCycles = 7000;
inline constexpr double kDefaultRadiusFactor = 1.5;

// The stress check's inputs as numbers.
struct StressParameters {
    double bendRadius = 0;
    bool bendRadiusTyped = false;
    double cycles = kDefaultCycles;
    bool cyclesTyped = false;
    std::optional<double> allowCold;
    std::optional<double> allowHot;
};

// Either the message that names the first bad field (R, N, [σ]c, [σ]h in
// this order) or the parameters.
struct StressReading {
    std::string message;
    StressParameters parameters;
};

StressReading readStressInput(const StressInput& input, double outsideDiameter);

// Section modulus W = I / (D / 20) (cm³) from I (cm⁴) and D (mm).
double sectionModulus(double secondMoment, double outsideDiameter);

// Flexibility characteristic of a bend h = s·R / r², r = (D − s) / 2, all in mm.
double bendCharacteristic(double wallThickness, double bendRadius, double outsideDiameter);

// Stress intensification factor of a bend: i = max(1, 0.9 / h^(2/3)).
double bendIntensification(double characteristic);

// Stress range reduction factor f = min(1, 6.0 · N^−0.2).
double rangeReduction(double cycles);

// Allowable displacement stress range σA = f · (1.25·[σ]c + 0.25·[σ]h), MPa.
double allowableRange(double factor, double allowCold, double allowHot);

// The verdict texts of the stress check.
inline constexpr const char* kStressNotChecked = "未校核应力";
inline constexpr const char* kStressAdequate = "应力合格";
inline constexpr const char* kStressInadequate = "应力不合格";
// A leg too short for its bends: the beam model means nothing, no stress is formed.
inline constexpr const char* kStressLegsTooShort = "未校核应力：臂长小于弯管所需长度";

// The verdict of the largest stress σ against σA (MPa), σ = σA adequate;
// unchecked without σA.
Verdict stressVerdict(double largestStress, std::optional<double> allowable);

}  // namespace natcomp
