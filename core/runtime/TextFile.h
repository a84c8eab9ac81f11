#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace natcomp {

// Text files. Paths and texts are UTF-8.

// Replaces the content of the file with the text followed by CR LF and
// reads the whole file back, as one step for every other process that does
// the same: the file is locked from before it is written until it has been
// read. The file and its missing folders are created; anything at the path
// but a regular file is refused without waiting. Nothing when a step fails.
std::optional<std::string> writeLineAndReadBack(const std::string& path, const std::string& text);

// The length of the field separator that starts at position i of the
// text: a comma (also the full-width "，"), a line break or a blank; 0 where
// a field character stands.
std::size_t separatorAt(const std::string& text, std::size_t i);

// The fields of a text read back from a file, in order: separated by
// commas (also the full-width "，"), line breaks and blanks (space, tab);
// a run of separators counts as one, so no field is empty.
std::vector<std::string> splitFields(const std::string& text);

}  // namespace natcomp
