/*
 * Gives the chart's elongation-per-metre text from the square-loop inputs, or a message when the
 * material table has no entry or the product is not finite.
 */
#include "screens/road/LoopChartRoad.h"

#include "screens/road/Messages.h"
#include "screens/road/PipeCatalogue.h"
#include "shell/runtime/NumberText.h"

#include <cmath>

namespace natcomp {

namespace {

// Its own text, which differs from messages::kNoTemperatureData.
constexpr const char* kNoTemperatureData = "无相关温度数据";

}  // namespace

std::string chartElongationText(const ChartInput& in)
{
    const auto properties = lookUpMaterial(in.medium, in.material);
    if (!properties)
        return kNoTemperatureData;
    const double e = 1e-3 * toDouble(properties->alpha) * (toDouble(in.medium) - toDouble(in.ambient)) *
                     toDouble(in.coldSpring);
    if (!std::isfinite(e))
        return messages::kOutOfRange;
    return formatGeneral(e);
}

}  // namespace natcomp
