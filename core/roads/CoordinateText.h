#pragma once

#include "core/roads/SpatialRoad.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace natcomp {

// A coordinate text whose lines longer than longLine bytes are broken into
// lines of one node each: a line break follows the separators after every
// third field. Nothing else changes, so the fields and their order are the
// same as before. A box shows and edits many short lines quickly, one line
// of a megabyte slowly.
std::string oneNodePerLine(const std::string& text, std::size_t longLine);

// The legs of the whole part of count nodes, three fields each in the order
// x, y, z; the fields after them are ignored. Nothing when the text holds
// fewer fields or one of them is not a number. The count is held against
// the fields before the table is made, so any count is safe.
std::optional<std::vector<SpatialLeg>> readLegs(const std::string& text, double count);

// The legs of every field of the text, three to a node: nothing when a
// field is not a number or the last node lacks one of its three.
std::optional<std::vector<SpatialLeg>> readAllLegs(const std::string& text);

}  // namespace natcomp
