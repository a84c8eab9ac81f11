#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace natcomp {

// The length of the field separator that starts at position i of the
// text: a comma (also the full-width "，"), a line break or a blank; 0 where
// a field character stands.
std::size_t separatorAt(const std::string& text, std::size_t i);

// The fields of a text (UTF-8), in order: separated by commas (also the
// full-width "，"), line breaks and blanks (space, tab); a run of
// separators counts as one, so no field is empty.
std::vector<std::string> splitFields(const std::string& text);

}  // namespace natcomp
