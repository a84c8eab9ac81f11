#pragma once

#include <string>
#include <variant>

namespace natcomp {

// A dynamically typed value: nothing (empty), a number or a text.
using Value = std::variant<std::monostate, double, std::string>;

bool isEmpty(const Value& v);

// The numeric-text test: a number passes; a text passes when it reads
// entirely as a decimal number; the empty value and every other text fail.
bool isNumeric(const Value& v);

// Reads a value as a double, the way arithmetic does: empty counts as 0,
// a numeric text is read (locale-independent). A text that is not numeric
// gives NaN, which every caller rejects as not finite.
double toDouble(const Value& v);

}  // namespace natcomp
