#pragma once

#include <optional>
#include <string>

namespace natcomp {

// Replaces the content of the file with the text followed by CR LF and
// reads the whole file back, as one step for every other process that does
// the same: the file is locked from before it is written until it has been
// read. The file and its missing folders are created; anything at the path
// but a regular file is refused without waiting. Nothing when a step fails.
// Paths and texts are UTF-8.
std::optional<std::string> writeLineAndReadBack(const std::string& path, const std::string& text);

}  // namespace natcomp
