#include "core/roads/ThrustBasis.h"

#include "core/roads/SecondMoment.h"
#include "core/roads/UnitElongation.h"

namespace natcomp {

PipeConditions pipeConditions(const MaterialProperties& material, double outsideDiameter, double wallThickness,
                              double tMedium, double tAmbient, double k)
{
    return {.material = material,
            .outsideDiameter = outsideDiameter,
            .wallThickness = wallThickness,
            .secondMoment = secondMomentOfArea(outsideDiameter, wallThickness),
            .unitElongation = unitElongation(tMedium, tAmbient, material.alpha) * k,
            .tMedium = tMedium,
            .tAmbient = tAmbient};
}

}  // namespace natcomp
