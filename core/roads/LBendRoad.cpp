/*
 * Runs the L-bend calculation as a chain of stages, each of which stops with a message on failure.
 * openRoad parses the six texts and finds the material, checkBendInputs checks them,
 * pipeConditions forms the pipe's second moment and unit elongation, ltuili gives the thrust, and
 * shortArmMinimum decides the verdict. Arms and temperatures are narrowed to float before ltuili
 * and before the arm comparison.
 */
#include "core/roads/LBendRoad.h"

#include "core/modules/dianbujisuan.h"
#include "core/roads/BendChecks.h"
#include "core/roads/Failure.h"
#include "core/roads/MaterialLookup.h"
#include "core/roads/RoadOpening.h"
#include "core/roads/SecondMoment.h"
#include "core/roads/ShownFigure.h"

#include <cmath>

namespace natcomp {

double shortArmMinimum(float longArm, double unitElongation, double outsideDiameter)
{
    // For example, a long arm of 10, e = 0.3 and D = 108 give 10 × 0.3 × 10 × 108 / 300 = 10.8.
    // Its square root is 3.286, and 1.1 × 3.286 = 3.615 m. The single-precision rounding is done
    // by the caller's toSingle.
    return 1.1 * std::pow(longArm * unitElongation * 10 * outsideDiameter / 300, 0.5);
}

LBendResult calculateLBend(const LBendInput& in)
{
    const auto opening =
        openRoad<6>({in.l1, in.l2, in.diameter, in.wall, in.medium, in.ambient}, in.medium, in.material);
    if (!opening.message.empty())
        return failure<LBendResult>(opening.message);
    // The bindings follow the order of the six texts given to openRoad.
    const auto [l1, l2, d, s, tMedium, tAmbient] = opening.numbers;
    const MaterialProperties& material = opening.material;
    if (const char* message = checkBendInputs({l1, l2}, d, s, tMedium, tAmbient))
        return failure<LBendResult>(message);
    const auto l1Single = static_cast<float>(l1);
    const auto l2Single = static_cast<float>(l2);

    const PipeConditions pipe = pipeConditions(material, d, s, tMedium, tAmbient);
    // Stops before any forces are formed when secondMomentComputable refuses the pipe's I.
    if (!secondMomentComputable(pipe.secondMoment))
        return failure<LBendResult>(messages::kNumberOutOfRange);
    const Forces forces = ltuili(l1Single, l2Single, static_cast<float>(tMedium), static_cast<float>(tAmbient),
                                 material.modulus, pipe.secondMoment, material.alpha);

    // With equal arms l1Long is false, so l2 is treated as the long arm; both arms hold the same
    // value either way.
    const bool l1Long = l1Single > l2Single;
    const float longArm = l1Long ? l1Single : l2Single;
    const float shortArm = l1Long ? l2Single : l1Single;
    const auto minimum = toSingle(shortArmMinimum(longArm, pipe.unitElongation, d));
    // An empty minimum means the value fell outside the single range.
    if (!showable(forces.fx) || !showable(forces.fy) || !minimum)
        return failure<LBendResult>(messages::kNumberOutOfRange);

    LBendResult result;
    result.basis = {pipe, forces};
    result.l1 = l1Single;
    result.l2 = l2Single;
    result.shortArmNeeded = *minimum;
    result.fx = formatFixed2(forces.fx);
    result.fy = formatFixed2(forces.fy);
    result.shortArm = formatFixed2(*minimum);
    // The short arm is adequate when the required minimum does not exceed it, with both compared
    // as floats.
    result.verdict = *minimum <= shortArm ? adequate() : inadequate();
    return result;
}

}  // namespace natcomp
