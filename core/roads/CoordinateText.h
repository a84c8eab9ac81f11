#pragma once

#include <cstddef>
#include <string>

namespace natcomp {

// A coordinate text whose lines longer than longLine bytes are broken into
// lines of one node each: a line break follows the separators after every
// third field. Nothing else changes, so the fields and their order are the
// same as before. A box shows and edits many short lines quickly, one line
// of a megabyte slowly.
std::string oneNodePerLine(const std::string& text, std::size_t longLine);

}  // namespace natcomp
