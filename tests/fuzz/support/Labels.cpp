/*
 * Checks the label texts a screen shows against two printed forms, fixed with two decimals and a
 * general one, and reads their values with strtod for comparison within a tolerance.
 */
#include "support/Labels.h"

#include <cmath>
#include <cstdlib>
#include <regex>

namespace natcomp::fuzz {

namespace {

bool withinShownRange(const std::string& text) { return std::fabs(labelValue(text)) <= kLargestShown; }

// Counts digits from the first nonzero one, skipping the point: "0.00120" counts 3 and "12.5"
// counts 3; a text with no nonzero digit counts 1.
int significantDigits(const std::string& mantissa)
{
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return 1;
    int count = 0;
    for (std::size_t i = first; i < mantissa.size(); ++i)
        count += mantissa[i] >= '0' && mantissa[i] <= '9';
    return count;
}

}  // namespace

bool isShownFixed2(const std::string& text)
{
    static const std::regex pattern("-?(0|[1-9][0-9]*)\\.[0-9]{2}");
    // The pattern admits both signs of zero with two decimals; only the unsigned one is kept.
    return std::regex_match(text, pattern) && text != "-0.00" && withinShownRange(text);
}

bool isShownGeneral(const std::string& text)
{
    static const std::regex plain("-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?");
    static const std::regex exponent("-?[1-9](\\.[0-9]*[1-9])?E[+-][0-9]{2,3}");
    const bool hasExponent = text.find('E') != std::string::npos;
    // The exponent pattern is chosen by the presence of an E; "-0" is refused as in the fixed
    // form.
    if (!std::regex_match(text, hasExponent ? exponent : plain) || text == "-0")
        return false;
    const std::string mantissa = hasExponent ? text.substr(0, text.find('E')) : text;
    // Trailing zeros of a whole number are its magnitude, not its digits.
    std::string digits = mantissa;
    // For "1200" the digits become "12", two significant; for "0" every digit is erased and the
    // empty text counts 1.
    if (mantissa.find('.') == std::string::npos)
        digits.erase(digits.find_last_not_of('0') + 1);
    return significantDigits(digits) <= 15 && withinShownRange(text);
}

double labelValue(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

bool near(long double a, long double b, long double relative, long double absolute)
{
    // Symmetric in a and b: for 100 and 100.5 with a relative tolerance of 0.01 the bound is
    // 1.005, so they are near.
    return std::fabs(a - b) <= absolute + relative * std::fmax(std::fabs(a), std::fabs(b));
}

}  // namespace natcomp::fuzz
