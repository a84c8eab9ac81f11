/*
 * Gathers a bend's characteristic, its flexibility factor and its two stress intensification
 * factors, each factor kept at 1 or above.
 */
#include "core/analysis/frame/BendFactors.h"

#include "core/analysis/StressCheck.h"

#include <algorithm>
#include <cmath>

namespace natcomp {

BendFactors bendFactors(double wallThickness, double bendRadius, double outsideDiameter)
{
    BendFactors f;
    f.characteristic = bendCharacteristic(wallThickness, bendRadius, outsideDiameter);
    // Example: h = 0.5 gives k = 3.3; any h ≥ 1.65 gives k = 1.
    f.flexibility = std::max(1.0, 1.65 / f.characteristic);
    f.inPlane = bendIntensification(f.characteristic);
    f.outOfPlane = std::max(1.0, 0.75 / std::pow(f.characteristic, 2.0 / 3.0));
    return f;
}

}  // namespace natcomp
