#pragma once

#include <string>

namespace natcomp {

// Appends a finite number as the batch's JSON writes it: a whole number up
// to 2^53 in plain digits (zero without a sign), any other number in the
// shortest digits that read back as the same double, laid out plainly or
// with an exponent ("1e-05", "1.5e+21"), whichever is shorter (plainly when
// both are as long). A number that is not finite is written as null.
void appendJsonNumber(std::string& out, double value);

}  // namespace natcomp
