/*
 * Reads and writes numbers as text. splitNumber checks a text against a plain decimal grammar:
 * blanks, a sign, digits with at most one point and an optional exponent. It keeps views into the
 * text. parseNumber converts those parts with from_chars and maps a range error to infinity or
 * zero by the leading digit's exponent. formatFixed rounds the 15-significant-digit scientific
 * form by hand to a fixed number of decimals, halves away from zero. formatSignificant uses
 * to_chars' general form. Non-finite values are written as zero.
 */
#include "core/runtime/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace natcomp {

namespace {

// Digits of the decimal form that the fixed and general forms round.
constexpr int kSignificantDigits = 15;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The significant part of a numeric text, without blanks; empty if the text
// is not numeric.
struct NumberParts {
    bool valid = false;
    bool negative = false;
    // Views into the text given to splitNumber; they are valid only while that text lives.
    std::string_view mantissa;  // digits with an optional point, no sign
    std::string_view exponent;  // digits with an optional sign, or empty
};

NumberParts splitNumber(std::string_view text)
{
    NumberParts parts;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    // A lone sign with no digits ends with digits 0 and fails, while "+.5" is accepted.
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        parts.negative = text[i] == '-';
        ++i;
    }
    std::size_t digits = 0;
    bool point = false;
    const std::size_t mantissaStart = i;
    // A second point ends the mantissa, so "1.2.3" stops there and then fails the end check.
    while (i < n && (isDigit(text[i]) || (text[i] == '.' && !point))) {
        if (text[i] == '.')
            point = true;
        else
            ++digits;
        ++i;
    }
    parts.mantissa = text.substr(mantissaStart, i - mantissaStart);
    if (digits == 0)
        return parts;
    // An 'e' with no digits after it, as in "1e" or "1e+", makes the text invalid instead of
    // reading as 1.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const std::size_t exponentStart = i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++expDigits;
        }
        parts.exponent = text.substr(exponentStart, i - exponentStart);
        if (expDigits == 0)
            return parts;
    }
    while (i < n && isBlank(text[i]))
        ++i;
    // Only trailing blanks may follow, so any other character, such as a unit, makes the text
    // non-numeric.
    parts.valid = i == n;
    return parts;
}

// The decimal exponent of the leading significant digit, for telling an
// overflow from an underflow.
long long leadingExponent(const NumberParts& parts)
{
    // Digits stop accumulating near 10^9, which still fixes the exponent's sign and size class
    // without overflowing long long.
    long long exponent = 0;
    bool expNegative = false;
    for (char c : parts.exponent) {
        if (c == '-')
            expNegative = true;
        else if (isDigit(c) && exponent < 1000000000LL)
            exponent = exponent * 10 + (c - '0');
    }
    if (expNegative)
        exponent = -exponent;
    long long position = 0;  // decimal exponent of the current digit
    const auto pointAt = parts.mantissa.find('.');
    const long long intDigits =
        static_cast<long long>(pointAt == std::string_view::npos ? parts.mantissa.size() : pointAt);
    // Positions count down from intDigits - 1; e.g. "0.0012e5" has intDigits 1, its first nonzero
    // digit at position -3, giving -3 + 5 = 2.
    position = intDigits - 1;
    for (char c : parts.mantissa) {
        if (c == '.')
            continue;
        if (c != '0')
            return position + exponent;
        --position;
    }
    // A zero mantissa gets the lowest value, so it is never read as an overflow.
    return std::numeric_limits<long long>::min();  // the value is zero
}

}  // namespace

bool isNumericText(std::string_view text) { return splitNumber(text).valid; }

std::optional<double> parseNumber(const std::string& text)
{
    const NumberParts parts = splitNumber(text);
    if (!parts.valid)
        return std::nullopt;
    // The sign is applied afterwards because from_chars does not accept a leading '+'.
    std::string plain(parts.mantissa);
    if (!parts.exponent.empty())
        plain.append(1, 'e').append(parts.exponent);
    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    (void)end;
    // from_chars reports both too large and too small magnitudes as out of range, so the leading
    // exponent decides: "1e400" gives infinity and "1e-400" gives 0.
    if (error == std::errc::result_out_of_range)
        value = leadingExponent(parts) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc())
        return std::nullopt;
    return parts.negative ? -value : value;
}

bool isBlankText(const std::string& text) { return std::all_of(text.begin(), text.end(), isBlank); }

std::optional<float> toSingle(double value)
{
    // Non-finite values, and magnitudes beyond float's largest finite value, give nothing instead
    // of an infinite float.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value);
}

std::string formatFixed(double value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    if (!std::isfinite(value))
        return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    // The 15-significant-digit decimal form: "-d.ddddddddddddddde+XX".
    char sci[64];
    // Precision 14 after the point gives 15 significant digits; e.g. 1234.5678 becomes
    // "1.23456780000000e+03".
    const char* const end = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14).ptr;
    const bool negative = sci[0] == '-';
    const char* const ePos = std::find(static_cast<const char*>(sci), end, 'e');
    char digits[kSignificantDigits];
    int count = 0;
    for (const char* c = sci + (negative ? 1 : 0); c < ePos && count < kSignificantDigits; ++c)
        if (*c != '.')
            digits[count++] = *c;
    int exponent = 0;
    // Skips the 'e' and a '+' sign; a '-' is left for from_chars to read.
    std::from_chars(ePos + (ePos[1] == '+' ? 2 : 1), end, exponent);

    // Digit k stands at decimal position exponent - k. Kept are the
    // positions from the highest (at least 0) down to -decimals, with one
    // place in front for a carry; position -(decimals + 1) decides the
    // rounding, halves away from zero.
    const int top = std::max(exponent, 0);
    // Positions outside the 15 digits read as '0', which pads the whole part of large numbers and
    // any decimals beyond the 15th digit.
    const auto digitAt = [&](int position) {
        const int k = exponent - position;
        return k >= 0 && k < count ? digits[k] : '0';
    };
    std::string kept(static_cast<std::size_t>(top + decimals + 2), '0');
    for (int position = top; position >= -decimals; --position)
        kept[static_cast<std::size_t>(top - position + 1)] = digitAt(position);
    // E.g. 1234.5678 at 2 decimals: kept is "0123456" and the next digit '7' rounds it up to
    // "0123457", which is written as "1234.57".
    if (digitAt(-(decimals + 1)) >= '5') {
        std::size_t i = kept.size() - 1;
        // The carry runs left through 9s and at worst stops at the reserved leading place; e.g.
        // 9.996 at 2 decimals becomes "1000", written "10.00".
        while (kept[i] == '9')
            kept[i--] = '0';
        ++kept[i];
    }
    const std::size_t wholeEnd = kept.size() - static_cast<std::size_t>(decimals);
    std::size_t first = kept.find_first_not_of('0');
    const bool isZero = first == std::string::npos;
    // Leading zeros are cut, but one whole digit always stays. E.g. 0.004 at 2 decimals gives
    // "0.00", and for a negative value that rounds to zero the minus sign is dropped.
    first = std::min(isZero ? wholeEnd - 1 : first, wholeEnd - 1);

    std::string text;
    text.reserve(kept.size() + 2);
    if (negative && !isZero)
        text += '-';
    text.append(kept, first, wholeEnd - first);
    if (decimals > 0) {
        text += '.';
        text.append(kept, wholeEnd, std::string::npos);
    }
    return text;
}

std::string formatFixed2(double value) { return formatFixed(value, 2); }

std::string formatSignificant(double value, int digits)
{
    if (!std::isfinite(value))
        return "0";
    // Precision is held to 1..17; 17 significant digits are enough to write any double so that it
    // reads back exactly.
    digits = std::clamp(digits, 1, 17);
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    std::string text(buf, result.ptr);
    // The exponent letter is upper-cased, e.g. 1.5e-07 is written "1.5E-07".
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    // A negative zero would be written "-0"; it is shown as "0".
    return text == "-0" ? "0" : text;
}

std::string formatGeneral(double value) { return formatSignificant(value, 15); }

}  // namespace natcomp
