#include "core/roads/anchor/AnchorLoad.h"

#include <algorithm>
#include <cmath>

namespace natcomp {

namespace {

// The load of a side along the line, positive toward the right.
double toRight(const std::optional<SideLoad>& side, double senseOfPush) { return side ? senseOfPush * side->total : 0; }

LoadSense senseOf(double towardRight)
{
    if (towardRight > 0)
        return LoadSense::TowardRight;
    if (towardRight < 0)
        return LoadSense::TowardLeft;
    return LoadSense::None;
}

}  // namespace

AnchorLoad combineSides(const std::optional<SideLoad>& left, const std::optional<SideLoad>& right, double factor)
{
    AnchorLoad load;
    const double fromLeft = toRight(left, 1);
    const double fromRight = toRight(right, -1);
    if ((fromLeft > 0 && fromRight < 0) || (fromLeft < 0 && fromRight > 0)) {
        load.factor = factor;
        const double leftSize = std::fabs(fromLeft);
        const double rightSize = std::fabs(fromRight);
        load.net = std::max(leftSize, rightSize) - factor * std::min(leftSize, rightSize);
        if (load.net == 0)
            load.sense = LoadSense::None;
        else if (leftSize == rightSize)
            load.sense = LoadSense::Either;
        else
            load.sense = senseOf(leftSize > rightSize ? fromLeft : fromRight);
    } else {
        load.net = std::fabs(fromLeft + fromRight);
        load.sense = senseOf(fromLeft + fromRight);
    }
    load.lateral = (left ? left->lateral : 0) + (right ? right->lateral : 0);
    return load;
}

}  // namespace natcomp
