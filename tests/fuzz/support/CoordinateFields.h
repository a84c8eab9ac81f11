#pragma once

#include <string>
#include <vector>

namespace natcomp::fuzz {

// The fields of a coordinate text read a second way: the full-width commas
// made plain, then the text cut at every run of commas, blanks and line
// breaks.
std::vector<std::string> fieldsOf(std::string text);

}  // namespace natcomp::fuzz
