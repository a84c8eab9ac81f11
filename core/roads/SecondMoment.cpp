#include "core/roads/SecondMoment.h"

#include <cmath>

namespace natcomp {

double secondMomentOfArea(double outsideDiameter, double wallThickness)
{
    const double inner = outsideDiameter - 2 * wallThickness;
    return (std::pow(outsideDiameter, 4.0) - std::pow(inner, 4.0)) * 0.049 * 1e-4;
}

bool pipeSizeValid(double outsideDiameter, double wallThickness)
{
    // 2·s is exact where D / 2 is not: below the normal range halving rounds.
    return outsideDiameter > 0 && wallThickness > 0 && 2 * wallThickness <= outsideDiameter;
}

bool secondMomentComputable(double secondMoment) { return secondMoment > 0 && std::isfinite(secondMoment); }

}  // namespace natcomp
