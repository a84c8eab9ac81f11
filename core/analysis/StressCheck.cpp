/*
 * Turns the typed stress-check fields into numbers, filling in their defaults, and gives the
 * section, bend and range formulas together with the verdict that weighs the largest stress
 * against the allowable range.
 */
#include "core/analysis/StressCheck.h"

#include "core/roads/Messages.h"
#include "core/runtime/NumberText.h"

#include <algorithm>
#include <cmath>

namespace natcomp {

namespace {

// A field of the check: nothing when left empty, else its number, or the
// message when it is not a finite number greater than zero.
struct Field {
    std::optional<double> value;
    const char* message = nullptr;
};

Field readField(const std::string& text, const char* wrong, const char* notPositive)
{
    // A blank field gives neither a value nor a message, so the caller takes its default.
    if (isBlankText(text))
        return {};
    const std::optional<double> number = parseNumber(text);
    if (!number || !std::isfinite(*number))
        return {std::nullopt, wrong};
    // This catches zero and negative numbers; non-finite ones were already turned away above.
    if (!(*number > 0))
        return {std::nullopt, notPositive};
    return {number, nullptr};
}

}  // namespace

StressReading readStressInput(const StressInput& input, double outsideDiameter)
{
    StressReading reading;
    StressParameters& p = reading.parameters;
    // The reading is returned as far as it was filled, with the message set.
    const auto fail = [&reading](const char* message) {
        reading.message = message;
        return reading;
    };

    const Field radius = readField(input.bendRadius, messages::kBendRadiusWrong, messages::kBendRadiusNotPositive);
    if (radius.message)
        return fail(radius.message);
    p.bendRadiusTyped = radius.value.has_value();
    // The default is 1.5·D, for example D = 108 gives R = 162; a radius below D / 2, whether typed
    // or defaulted, fails.
    p.bendRadius = radius.value.value_or(kDefaultRadiusFactor * outsideDiameter);
    if (p.bendRadius < outsideDiameter / 2)
        return fail(messages::kBendRadiusTooSmall);

    const Field cycles = readField(input.cycles, messages::kCyclesWrong, messages::kCyclesNotPositive);
    if (cycles.message)
        return fail(cycles.message);
    p.cyclesTyped = cycles.value.has_value();
    p.cycles = cycles.value.value_or(kDefaultCycles);

    // Both allowables are read before either is stored, and one left blank stays empty.
    const Field cold = readField(input.allowCold, messages::kAllowColdWrong, messages::kAllowColdNotPositive);
    if (cold.message)
        return fail(cold.message);
    const Field hot = readField(input.allowHot, messages::kAllowHotWrong, messages::kAllowHotNotPositive);
    if (hot.message)
        return fail(hot.message);
    p.allowCold = cold.value;
    p.allowHot = hot.value;
    return reading;
}

// D / 20 turns D in mm into the outside radius in cm; for example D = 100 gives 5 cm.
double sectionModulus(double secondMoment, double outsideDiameter) { return secondMoment / (outsideDiameter / 20); }

double bendCharacteristic(double wallThickness, double bendRadius, double outsideDiameter)
{
    // The mean radius of the wall, r = (D − s) / 2.
    const double meanRadius = (outsideDiameter - wallThickness) / 2;
    return wallThickness * bendRadius / (meanRadius * meanRadius);
}

// Example: h = 0.1 gives 0.1^(2/3) ≈ 0.215, so i ≈ 4.18; when h ≥ 0.9^1.5 ≈ 0.85, i is 1.
double bendIntensification(double characteristic) { return std::max(1.0, 0.9 / std::pow(characteristic, 2.0 / 3.0)); }

// The default N = 7000 gives 6 / 7000^0.2 ≈ 6 / 5.875 ≈ 1.02, so f is capped at 1.
double rangeReduction(double cycles) { return std::min(1.0, 6.0 * std::pow(cycles, -0.2)); }

double allowableRange(double factor, double allowCold, double allowHot)
{
    return factor * (1.25 * allowCold + 0.25 * allowHot);
}

Verdict stressVerdict(double largestStress, std::optional<double> allowable)
{
    // Without an allowable the stress is reported unchecked; a stress equal to the allowable
    // counts as adequate.
    if (!allowable)
        return {kStressNotChecked, kBlue};
    if (largestStress <= *allowable)
        return {kStressAdequate, kDarkGreen};
    return {kStressInadequate, kRed};
}

}  // namespace natcomp
