#pragma once

#include "core/roads/anchor/SideLoad.h"

#include <optional>

namespace natcomp {

// Where the anchor's net load points along the line: toward the left
// side's run or toward the right side's; either way when two opposed sides
// are equal.
enum class LoadSense { None, TowardLeft, TowardRight, Either };

// The load on the anchor from its two sides.
//
// A left side that pushes (SideLoad's sign) pushes the anchor toward the
// right, a right side that pushes toward the left. When the two sides load
// the anchor in opposite senses, the smaller load is multiplied by the
// reduction factor before it is subtracted from the larger (their frictions
// need not develop together); in the same sense the two add. The lateral
// forces of the two sides add as magnitudes: the directions of the two
// layouts' arms across the line are not known, and the sum is the largest
// load they can give.
struct AnchorLoad {
    std::optional<double> factor;  // the factor, when applied: the sides were opposed
    double net = 0;                // magnitude (kgf)
    LoadSense sense = LoadSense::None;
    double lateral = 0;  // kgf
};

AnchorLoad combineSides(const std::optional<SideLoad>& left, const std::optional<SideLoad>& right, double factor);

}  // namespace natcomp
