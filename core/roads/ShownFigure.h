#pragma once

#include "core/runtime/NumberText.h"

namespace natcomp {

// Where a figure stops being meaningful. The procedures hold lengths and
// temperatures (the Z-bend also the line's moments) in single precision, so
// a figure beyond the range that single precision holds carries no meaning,
// however many digits a label would print for it: the roads report such a
// figure, like one that is not finite, as "数值超出范围".
inline bool showable(double figure) { return toSingle(figure).has_value(); }

}  // namespace natcomp
