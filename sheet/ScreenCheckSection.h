#pragma once

#include "core/roads/Calculation.h"

namespace natcomp {

class SheetWriter;

// 补偿校核: how the screen's own check was formed, with its numbers: the
// L-bend's shortest short arm, the Z-bend's l2max, the square loop's
// criterion R (also when it holds) or what its option did instead, the
// chart's elongation.
void writeScreenCheckSection(SheetWriter& writer, const Calculation& calculation);

}  // namespace natcomp
