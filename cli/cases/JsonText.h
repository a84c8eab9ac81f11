#pragma once

#include <string>
#include <string_view>

namespace natcomp {

// Appends a text as a JSON string: in quotes, the quote and the backslash
// escaped, the control characters as \b, \f, \n, \r, \t or \u00xx; every
// other character as it stands (UTF-8).
void appendJsonString(std::string& out, std::string_view text);

}  // namespace natcomp
