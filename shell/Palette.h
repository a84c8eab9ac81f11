#pragma once

#include "core/roads/Rgb.h"

namespace natcomp {

// The windows' own colours, beside those the results carry: the figures of
// the results and the captions that explain them.
inline constexpr Rgb kMagenta{255, 0, 255};
inline constexpr Rgb kDarkBlue{0, 0, 192};

}  // namespace natcomp
