#pragma once

#include "core/roads/Rgb.h"

#include <QColor>

namespace natcomp {

// A colour of the core (a verdict's, a remark's, the windows' palette) as Qt
// draws it.
inline QColor qColour(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

}  // namespace natcomp
