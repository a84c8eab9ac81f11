#pragma once

#include <string>

namespace natcomp {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb& other) const
    {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

inline constexpr Rgb kDarkGreen{0, 64, 0};
inline constexpr Rgb kRed{255, 0, 0};

// A verdict label: its text and its colour.
struct Verdict {
    std::string text;
    Rgb colour;
};

inline Verdict adequate() { return {"合格", kDarkGreen}; }
inline Verdict inadequate() { return {"不合格", kRed}; }

}  // namespace natcomp
