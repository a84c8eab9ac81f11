/*
 * Writes doubles for the batch JSON. A whole number up to 2^53 goes out in fixed digits. Any other
 * number is taken from the shortest scientific digits of to_chars, then rearranged into the plain
 * or the exponent form, whichever is shorter.
 */
#include "cli/cases/JsonNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace natcomp {

namespace {

// Above 2^53 not every whole number is representable, so larger values go through the digit path.
constexpr double kLargestWhole = 9007199254740992.0;  // 2^53

void appendExponent(std::string& out, int exponent)
{
    out += 'e';
    out += exponent < 0 ? '-' : '+';
    exponent = std::abs(exponent);
    // The exponent is padded to at least two digits: 5 gives "e-05".
    if (exponent < 10)
        out += '0';
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, exponent).ptr;
    out.append(digits, end);
}

}  // namespace

void appendJsonNumber(std::string& out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[64];
    const double magnitude = std::fabs(value);
    if (magnitude == std::floor(magnitude) && magnitude <= kLargestWhole) {
        // This also catches -0.0, so zero is written without a sign.
        if (magnitude == 0) {
            out += '0';
            return;
        }
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
        out.append(buffer, end);
        return;
    }
    // The shortest digits, d.ddde±x, taken apart.
    const char* const end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const char* p = buffer;
    if (*p == '-') {
        out += '-';
        ++p;
    }
    char digits[32];
    int count = 0;
    // Collects the significant digits without the point: "1.5e+21" gives digits "15", count 2, and
    // exponent 21.
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits[count++] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    const int point = exponent + 1;  // digits before the decimal point
    // The plain form's length: "0." plus zeros when point ≤ 0, the digits plus trailing zeros when
    // point ≥ count, otherwise the digits plus a point.
    const int plainLength = point <= 0 ? 2 - point + count : point >= count ? point : count + 1;
    // For 1e-05, count is 1 and point is -4, so plain "0.00001" is 7 and the exponent form is
    // 1+0+2+2 = 5. For 1.5e+21, plain is 22 and the exponent form is 2+1+2+2 = 7.
    const int exponentLength = count + (count > 1 ? 1 : 0) + 2 + (std::abs(exponent) < 100 ? 2 : 3);
    // The test is strict, so when both forms are equally long the plain form is written.
    if (exponentLength < plainLength) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits + 1, static_cast<std::size_t>(count - 1));
        }
        appendExponent(out, exponent);
    } else if (point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out.append(digits, static_cast<std::size_t>(count));
    } else if (point >= count) {
        out.append(digits, static_cast<std::size_t>(count));
        out.append(static_cast<std::size_t>(point - count), '0');
    } else {
        out.append(digits, static_cast<std::size_t>(point));
        out += '.';
        out.append(digits + point, static_cast<std::size_t>(count - point));
    }
}

}  // namespace natcomp
