#pragma once

namespace natcomp {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb& other) const { return red == other.red && green == other.green && blue == other.blue; }
};

// The colours a calculation's texts carry: a verdict that holds, one that
// fails (and a warning), what was not checked; the spatial remark's own.
// The windows' other colours are in shell/Palette.h.
inline constexpr Rgb kDarkGreen{0, 64, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kPurple{192, 0, 192};

}  // namespace natcomp
