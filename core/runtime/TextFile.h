#pragma once

#include <optional>
#include <string>
#include <vector>

namespace natcomp {

// Sequential text files. Paths and texts are UTF-8.

// Creates the file (and its missing folders) or empties it, then writes the
// text followed by CR LF. False when any step fails.
bool writeTextLine(const std::string& path, const std::string& text);

// The whole content of a file; nothing when it cannot be read.
std::optional<std::string> readText(const std::string& path);

// The fields of a text read back from a file, in order: separated by
// commas (also the full-width "，"), line breaks and blanks (space, tab);
// a run of separators counts as one, so no field is empty.
std::vector<std::string> splitFields(const std::string& text);

}  // namespace natcomp
