#include "core/runtime/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace natcomp {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The significant part of a numeric text, without blanks; empty if the text
// is not numeric.
struct NumberParts {
    bool valid = false;
    bool negative = false;
    std::string mantissa;  // digits with an optional point, no sign
    std::string exponent;  // digits with an optional sign, or empty
};

NumberParts splitNumber(const std::string& text)
{
    NumberParts parts;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        parts.negative = text[i] == '-';
        ++i;
    }
    std::size_t digits = 0;
    bool point = false;
    while (i < n && (isDigit(text[i]) || (text[i] == '.' && !point))) {
        if (text[i] == '.')
            point = true;
        else
            ++digits;
        parts.mantissa += text[i++];
    }
    if (digits == 0)
        return parts;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            parts.exponent += text[i++];
        std::size_t expDigits = 0;
        while (i < n && isDigit(text[i])) {
            parts.exponent += text[i++];
            ++expDigits;
        }
        if (expDigits == 0)
            return parts;
    }
    while (i < n && isBlank(text[i]))
        ++i;
    parts.valid = i == n;
    return parts;
}

// The decimal exponent of the leading significant digit, for telling an
// overflow from an underflow.
long long leadingExponent(const NumberParts& parts)
{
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
    const long long intDigits = static_cast<long long>(
        pointAt == std::string::npos ? parts.mantissa.size() : pointAt);
    position = intDigits - 1;
    for (char c : parts.mantissa) {
        if (c == '.')
            continue;
        if (c != '0')
            return position + exponent;
        --position;
    }
    return std::numeric_limits<long long>::min();  // the value is zero
}

}  // namespace

bool isNumericText(const std::string& text) { return splitNumber(text).valid; }

std::optional<double> parseNumber(const std::string& text)
{
    const NumberParts parts = splitNumber(text);
    if (!parts.valid)
        return std::nullopt;
    std::string plain = parts.mantissa;
    if (!parts.exponent.empty())
        plain += "e" + parts.exponent;
    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        value = leadingExponent(parts) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc())
        return std::nullopt;
    return parts.negative ? -value : value;
}

std::optional<float> toSingle(double value)
{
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
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string sci(buf, result.ptr);  // "-d.ddddddddddddddde+XX"
    const bool negative = sci[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = start; i < ePos; ++i)
        if (sci[i] != '.')
            digits += sci[i];
    const int exponent = std::stoi(sci.substr(ePos + 1));

    // Place the 15 digits at their decimal positions and keep one decimal
    // more than asked for. Digit k stands at decimal position exponent - k.
    std::string whole;     // digits at positions >= 0
    std::string fraction;  // positions -1 .. -(decimals + 1)
    for (int pos = std::max(exponent, 0); pos >= -(decimals + 1); --pos) {
        const int k = exponent - pos;
        const char d = (k >= 0 && k < static_cast<int>(digits.size())) ? digits[k] : '0';
        (pos >= 0 ? whole : fraction) += d;
    }
    const auto keptDecimals = static_cast<std::size_t>(decimals);
    std::string kept = whole + fraction.substr(0, keptDecimals);
    if (fraction[keptDecimals] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i >= 0)
            ++kept[i];
        else
            kept.insert(kept.begin(), '1');
    }
    std::string intPart = kept.substr(0, kept.size() - keptDecimals);
    const std::size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);
    const std::string text = decimals > 0 ? intPart + "." + kept.substr(kept.size() - keptDecimals) : intPart;
    const bool isZero = kept.find_first_not_of('0') == std::string::npos;
    return (negative && !isZero) ? "-" + text : text;
}

std::string formatFixed2(double value) { return formatFixed(value, 2); }

std::string formatSignificant(double value, int digits)
{
    if (!std::isfinite(value))
        return "0";
    digits = std::clamp(digits, 1, 17);
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    std::string text(buf, result.ptr);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text == "-0" ? "0" : text;
}

std::string formatGeneral(double value) { return formatSignificant(value, 15); }

}  // namespace natcomp
