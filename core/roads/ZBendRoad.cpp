#include "core/roads/ZBendRoad.h"

#include "core/modules/dianbujisuan.h"
#include "core/roads/BendChecks.h"
#include "core/roads/Failure.h"
#include "core/roads/MaterialLookup.h"
#include "core/roads/RoadOpening.h"
#include "core/roads/SecondMoment.h"
#include "core/roads/ShownFigure.h"

#include <cmath>

namespace natcomp {

double joiningArmLimit(double rise, float span, double alpha, double modulus, double outsideDiameter, float ratio)
{
    return std::pow(rise * 6 * span * alpha * 1e-3 * modulus * 1e6 * outsideDiameter / 1e7 / 700 / (ratio * 1.2 + 1),
                    0.5);
}

ZBendResult calculateZBend(const ZBendInput& in)
{
    const auto opening =
        openRoad<7>({in.l1, in.l2, in.l3, in.diameter, in.wall, in.medium, in.ambient}, in.medium, in.material);
    if (!opening.message.empty())
        return failure<ZBendResult>(opening.message);
    const auto [l1, l2, l3, d, s, tMedium, tAmbient] = opening.numbers;
    const MaterialProperties& material = opening.material;
    if (const char* message = checkBendInputs({l1, l2, l3}, d, s, tMedium, tAmbient))
        return failure<ZBendResult>(message);
    const auto l1Single = static_cast<float>(l1);
    const auto l2Single = static_cast<float>(l2);
    const auto l3Single = static_cast<float>(l3);
    // Single-precision sums and quotients of single values, each rounded once.
    const auto span = toSingle(static_cast<double>(l3Single) + l1Single);
    const float shorter = l3Single < l1Single ? l3Single : l1Single;
    const auto ratio = toSingle(static_cast<double>(shorter) / l2Single);
    if (!span || !ratio)
        return failure<ZBendResult>(messages::kNumberOutOfRange);

    const PipeConditions pipe = pipeConditions(material, d, s, tMedium, tAmbient);
    if (!secondMomentComputable(pipe.secondMoment))
        return failure<ZBendResult>(messages::kNumberOutOfRange);
    const Forces forces = ztuili(l1Single, l2Single, l3Single, *span, static_cast<float>(tMedium),
                                 static_cast<float>(tAmbient), material.modulus, pipe.secondMoment, material.alpha);
    const auto limit =
        toSingle(joiningArmLimit(tMedium - tAmbient, *span, material.alpha, material.modulus, d, *ratio));
    if (!showable(forces.fx) || !showable(forces.fy) || !limit)
        return failure<ZBendResult>(messages::kNumberOutOfRange);

    ZBendResult result;
    result.basis = {pipe, forces};
    result.l1 = l1Single;
    result.l2 = l2Single;
    result.l3 = l3Single;
    result.span = *span;
    result.ratio = *ratio;
    result.limitValue = *limit;
    result.fx = formatFixed2(forces.fx);
    result.fy = formatFixed2(forces.fy);
    result.limit = formatFixed2(*limit);
    result.verdict = l2Single >= *limit ? adequate() : inadequate();
    return result;
}

}  // namespace natcomp
