#pragma once

#include <string>

namespace natcomp::fuzz {

// The largest magnitude a label may show: the top of the single range as
// its 15-significant-digit form prints it.
inline constexpr double kLargestShown = 3.40282346638529e38;

// "-?digits.dd" without superfluous leading zeros, never "-0.00", and
// within the shown range.
bool isShownFixed2(const std::string& text);

// The general text form: at most 15 significant digits, no trailing zeros
// after a point, an exponent "E+dd" or "E-ddd" only after one leading digit,
// never "-0", and within the shown range.
bool isShownGeneral(const std::string& text);

// The number a label shows.
double labelValue(const std::string& text);

// a and b differ by at most the absolute tolerance plus the relative one
// of the larger.
bool near(long double a, long double b, long double relative, long double absolute = 0);

}  // namespace natcomp::fuzz
