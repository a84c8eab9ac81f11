#pragma once

#include <string>

namespace natcomp::fuzz {

// The numeric-text grammar read a second way, by a table-driven automaton:
// blanks, an optional sign, digits with an optional point (at least one
// digit), an optional exponent, blanks.
bool grammarAccepts(const std::string& text);

// What the C library's strtod reads from a text that the grammar accepts.
double strtodReading(const std::string& text);

}  // namespace natcomp::fuzz
