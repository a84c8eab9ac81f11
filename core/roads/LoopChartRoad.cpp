/*
 * Forms the loop chart's figure, the elongation per metre, from the square-loop screen's texts and
 * the material's α at the medium temperature.
 */
#include "core/roads/LoopChartRoad.h"

#include "core/roads/MaterialLookup.h"
#include "core/roads/Messages.h"
#include "core/roads/ShownFigure.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/Value.h"

namespace natcomp {

std::string chartElongationText(const ChartInput& in)
{
    const auto properties = lookUpMaterial(in.medium, in.material);
    if (!properties)
        return messages::kChartNoTemperatureData;
    // Worked case: α 12, medium 100, ambient 20 and k 0.5 give 1e-3 × 12 × 80 × 0.5 = 0.48 mm/m.
    const double e = 1e-3 * properties->alpha * (toDouble(in.medium) - toDouble(in.ambient)) * toDouble(in.coldSpring);
    if (!showable(e))
        return messages::kNumberOutOfRange;
    return formatGeneral(e);
}

}  // namespace natcomp
