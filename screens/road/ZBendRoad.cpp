/*
 * Computes a Z bend's thrust and the limit l2 must reach, returning formatted texts and a verdict
 * or a failure message. The checks run in the same order as the L bend's; span and ratio are then
 * rounded to single precision, the span feeding both ztuili and the limit, the ratio only the
 * limit.
 */
#include "screens/road/ZBendRoad.h"

#include "modules/dianbujisuan.h"
#include "screens/road/BendChecks.h"
#include "screens/road/Failure.h"
#include "screens/road/Messages.h"
#include "screens/road/PipeCatalogue.h"
#include "shell/runtime/NumberText.h"

#include <cmath>

namespace natcomp {

double joiningArmLimit(double rise, float span, double alpha, double modulus, double outsideDiameter, float ratio)
{
    // With rise 100, span 10, alpha 12, modulus 2, diameter 100 and ratio 0.5 the radicand is
    // 1.44e10 / 1e7 / 700 / 1.6 ≈ 1.29, giving about 1.13.
    return std::pow(rise * 6 * span * alpha * 1e-3 * modulus * 1e6 * outsideDiameter / 1e7 / 700 / (ratio * 1.2 + 1),
                    0.5);
}

ZBendResult calculateZBend(const ZBendInput& in)
{
    if (!allNumericTexts({in.ambient, in.l1, in.l2, in.l3, in.medium, in.diameter, in.wall}))
        return failure<ZBendResult>(messages::kDataWrong);
    const auto properties = lookUpMaterial(in.medium, in.material);
    if (!properties)
        return failure<ZBendResult>(messages::kNoTemperatureData);

    const double l1 = toDouble(in.l1);
    const double l2 = toDouble(in.l2);
    const double l3 = toDouble(in.l3);
    const double d = toDouble(in.diameter);
    const double s = toDouble(in.wall);
    const double tMedium = toDouble(in.medium);
    const double tAmbient = toDouble(in.ambient);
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
        return failure<ZBendResult>(messages::kOutOfRange);

    Value fx;
    Value fy;
    ztuili(fx, fy, l1Single, l2Single, l3Single, *span, static_cast<float>(tMedium), static_cast<float>(tAmbient),
           properties->modulus, pipeSection(d, s), properties->alpha);

    const auto limit = toSingle(joiningArmLimit(tMedium - tAmbient, *span, toDouble(properties->alpha),
                                                toDouble(properties->modulus), d, *ratio));
    if (!std::isfinite(toDouble(fx)) || !std::isfinite(toDouble(fy)) || !limit)
        return failure<ZBendResult>(messages::kOutOfRange);

    ZBendResult result;
    result.fx = formatFixed2(toDouble(fx));
    result.fy = formatFixed2(toDouble(fy));
    result.limit = formatFixed2(*limit);
    // l2 passes when it reaches the limit; equality counts as adequate.
    result.verdict = l2Single >= *limit ? adequate() : inadequate();
    return result;
}

}  // namespace natcomp
