/*
 * Answers the Value tests by which alternative the variant holds. Numbers pass as they are, texts
 * go through the NumberText reader, and the empty value counts as zero.
 */
#include "core/runtime/Value.h"

#include "core/runtime/NumberText.h"

#include <limits>

namespace natcomp {

bool isEmpty(const Value& v) { return std::holds_alternative<std::monostate>(v); }

bool isNumeric(const Value& v)
{
    if (std::holds_alternative<double>(v))
        return true;
    if (const auto* text = std::get_if<std::string>(&v))
        return isNumericText(*text);
    return false;
}

double toDouble(const Value& v)
{
    if (const auto* number = std::get_if<double>(&v))
        return *number;
    if (const auto* text = std::get_if<std::string>(&v)) {
        if (const auto parsed = parseNumber(*text))
            return *parsed;
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Reached only by the empty value.
    return 0.0;
}

}  // namespace natcomp
