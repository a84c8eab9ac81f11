// The loop chart's figure. The fuzz data is split into the square-loop
// screen's fields in focus order (outside diameter, wall, material, L, L1,
// B, H, medium, ambient, cold-spring coefficient). The chart reads four of
// them; the square-loop screen opens it only when its own calculation with
// "参看图表" passes, and the figure is checked both in that state and for
// any four texts.
#include "core/roads/LoopChartRoad.h"
#include "core/roads/MaterialLookup.h"
#include "core/roads/Messages.h"
#include "core/roads/SquareLoopRoad.h"
#include "support/Check.h"
#include "support/Fields.h"
#include "support/Grammar.h"
#include "support/Labels.h"
#include "support/Oracle.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace {

using namespace natcomp;
using namespace natcomp::fuzz;

// e = ((10^-3 × α) × (t_medium − t_ambient)) × k in long double; NaN when the
// ambient temperature or k is not a number.
long double elongationOf(const ChartInput& in)
{
    if (!grammarAccepts(in.ambient) || !grammarAccepts(in.coldSpring))
        return NAN;
    const MaterialProperties material = *lookUpMaterial(in.medium, in.material);
    return 1e-3L * material.alpha * (strtodReading(in.medium) - strtodReading(in.ambient)) *
           strtodReading(in.coldSpring);
}

void checkFigure(const ChartInput& in, const std::string& shown, const Inputs& inputs)
{
    if (!lookupHasData(in.medium, in.material)) {
        FUZZ_CHECK(shown == messages::kChartNoTemperatureData, inputs);
        return;
    }
    const long double e = elongationOf(in);
    // The road reads an ambient temperature or a k that is not a number as
    // NaN; only the screen's own checks keep such texts from the chart.
    if (std::isnan(e) || std::fabs(e) > FLT_MAX * (1 + 1e-12L)) {
        FUZZ_CHECK(shown == messages::kNumberOutOfRange, inputs);
        return;
    }
    if (std::fabs(e) >= FLT_MAX * (1 - 1e-12L))
        return;  // too close to the bound to tell
    FUZZ_CHECK(isShownGeneral(shown) && near(labelValue(shown), e, 1e-13L), inputs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    SquareLoopInput loop;
    for (std::string* field : {&loop.diameter, &loop.wall, &loop.material, &loop.l, &loop.l1, &loop.b, &loop.h,
                               &loop.medium, &loop.ambient, &loop.coldSpring})
        *field = nextField(provider);
    loop.option = LoopOption::Chart;
    const Inputs inputs{{"cbowj", loop.diameter},  {"cbobh", loop.wall},   {"cbocz", loop.material},
                        {"txtl", loop.l},          {"txtl1", loop.l1},     {"txtb", loop.b},
                        {"txth", loop.h},          {"txtjw", loop.medium}, {"txthw", loop.ambient},
                        {"txtlj", loop.coldSpring}};

    const ChartInput chart{
        .medium = loop.medium, .material = loop.material, .ambient = loop.ambient, .coldSpring = loop.coldSpring};
    const std::string shown = chartElongationText(chart);
    checkFigure(chart, shown, inputs);
    if (calculateSquareLoop(loop).showChart)
        FUZZ_CHECK(shown != messages::kChartNoTemperatureData &&
                       (shown == messages::kNumberOutOfRange || isShownGeneral(shown)),
                   inputs);
    return 0;
}
