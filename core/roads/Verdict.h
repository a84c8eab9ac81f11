#pragma once

#include "core/roads/Rgb.h"

#include <string>

namespace natcomp {

// A verdict label: its text and its colour.
struct Verdict {
    std::string text;
    Rgb colour;
};

// The verdict of the spatial compensation criterion when it holds.
inline constexpr const char* kCompensationAdequate = "补偿合格";

inline Verdict adequate() { return {"合格", kDarkGreen}; }
inline Verdict inadequate() { return {"不合格", kRed}; }

}  // namespace natcomp
