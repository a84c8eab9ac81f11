#pragma once

#include <string>

namespace natcomp {

// What holds one node of a route. The two ends are anchors. Supports hold
// both ways (a rest does not let the line lift off it) and without
// friction or gap.
struct NodeSupport {
    bool anchor = false;  // 固定: all six movements
    bool guide = false;   // 导向: no movement across the pipe; along it and every rotation free
    bool rest = false;    // 滑动支架: no vertical movement; the rest free

    bool any() const { return anchor || guide || rest; }
};

// The nodes named for each kind of support, as typed: names (A, B, …, N27,
// …; small letters too) separated by commas, blanks or line breaks.
struct SupportTexts {
    std::string guides{};
    std::string rests{};
    std::string anchors{};
};

}  // namespace natcomp
