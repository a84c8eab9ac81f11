/*
 * Turns a stress point's place on the line into its Chinese label. Only a point inside a bend adds
 * its angle from the bend's start, to one decimal.
 */
#include "core/analysis/frame/StressPlaceText.h"

#include "core/runtime/NumberText.h"

namespace natcomp {

std::string stressPlaceText(const RouteStressPoint& point)
{
    switch (point.place) {
    case StressPlace::Anchor:
        return "管端固定点";
    case StressPlace::Straight:
        return "直管";
    case StressPlace::Corner:
        return "弯头（尖角）";
    case StressPlace::BendNear:
        return "弯管起点";
    case StressPlace::BendMiddle:
        return "弯管中点";
    case StressPlace::BendFar:
        return "弯管终点";
    case StressPlace::BendPeak:
        return "弯管内 " + formatFixed(point.angle, 1) + "°";
    }
    // Reached only for a value outside the listed places; the label is then empty.
    return std::string();
}

}  // namespace natcomp
