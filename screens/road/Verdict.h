#pragma once

#include "screens/road/Rgb.h"

#include <string>

namespace natcomp {

// A verdict label: its text and its colour.
struct Verdict {
    std::string text;
    Rgb colour;
};

inline Verdict adequate() { return {"合格", kDarkGreen}; }
inline Verdict inadequate() { return {"不合格", kRed}; }

}  // namespace natcomp
