#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace natcomp {

// True when the text reads entirely as a decimal number: optional blanks
// (space, tab), an optional sign, digits with an optional decimal point
// ("12", "12.", ".5"), an optional exponent, optional blanks.
bool isNumericText(std::string_view text);

// True when the text is empty or holds only blanks (space, tab): a field
// left empty.
bool isBlankText(const std::string& text);

// Reads a numeric text; the point is always ".". A magnitude beyond the
// double range reads as infinity, one below it as zero. Nothing for a text
// that fails isNumericText.
std::optional<double> parseNumber(const std::string& text);

// Converts to single precision; nothing when the magnitude is beyond the
// single range (or the value is not finite).
std::optional<float> toSingle(double value);

// The pattern "0.00": the value's 15-significant-digit decimal form rounded
// to two decimals, halves away from zero; never "-0.00".
std::string formatFixed2(double value);

// The same rounding to any number of decimals (0 gives no point).
std::string formatFixed(double value, int decimals);

// The general text form: at most 15 significant digits, no trailing zeros,
// no point when whole, an exponent ("1E-05") only where %.15G uses one.
std::string formatGeneral(double value);

// The general text form with at most the given number of significant digits.
std::string formatSignificant(double value, int digits);

}  // namespace natcomp
