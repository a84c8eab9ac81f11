/*
 * Computes the spatial criterion figure R from diameter, elongation and slack.
 */
#include "core/roads/SpatialCriterion.h"

namespace natcomp {

double spatialFigure(double nominalDiameter, double elongation, double developedLength, double straightDistance)
{
    // Zero slack would divide by zero, so calculateSpatial rejects L equal to U first.
    const double slack = developedLength - straightDistance;
    return (elongation * nominalDiameter) / (slack * slack);
}

}  // namespace natcomp
