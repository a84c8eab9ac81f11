/*
 * Computes an L bend's thrust and the shortest arm that still compensates the longer one,
 * returning either formatted texts and a verdict or a failure message. Inputs are checked as
 * texts, then against the material table, then by checkBendInputs, before any force is computed.
 */
#include "screens/road/LBendRoad.h"

#include "modules/dianbujisuan.h"
#include "screens/road/BendChecks.h"
#include "screens/road/Failure.h"
#include "screens/road/Messages.h"
#include "screens/road/PipeCatalogue.h"
#include "shell/runtime/NumberText.h"

#include <cmath>

namespace natcomp {

double shortArmMinimum(float longArm, double unitElongation, double outsideDiameter)
{
    // For a long arm of 10, elongation 1.2 and diameter 100 the root is of 10 × 1.2 × 10 × 100 /
    // 300 = 40, giving 1.1 × 6.32 ≈ 6.96.
    return 1.1 * std::pow(longArm * unitElongation * 10 * outsideDiameter / 300, 0.5);
}

LBendResult calculateLBend(const LBendInput& in)
{
    if (!allNumericTexts({in.medium, in.ambient, in.l1, in.l2, in.diameter, in.wall}))
        return failure<LBendResult>(messages::kDataWrong);
    const auto properties = lookUpMaterial(in.medium, in.material);
    if (!properties)
        return failure<LBendResult>(messages::kNoTemperatureData);

    const double l1 = toDouble(in.l1);
    const double l2 = toDouble(in.l2);
    const double d = toDouble(in.diameter);
    const double s = toDouble(in.wall);
    const double tMedium = toDouble(in.medium);
    const double tAmbient = toDouble(in.ambient);
    if (const char* message = checkBendInputs({l1, l2}, d, s, tMedium, tAmbient))
        return failure<LBendResult>(message);
    const auto l1Single = static_cast<float>(l1);
    const auto l2Single = static_cast<float>(l2);

    const double section = pipeSection(d, s);
    const double e = unitElongation(tMedium, tAmbient, properties->alpha);

    Value fx;
    Value fy;
    ltuili(fx, fy, l1Single, l2Single, static_cast<float>(tMedium), static_cast<float>(tAmbient),
           properties->modulus, section, properties->alpha);

    // With equal arms l2 is taken as the long one; both then hold the same value.
    const bool l1Long = l1Single > l2Single;
    const float longArm = l1Long ? l1Single : l2Single;
    const float shortArm = l1Long ? l2Single : l1Single;
    const auto minimum = toSingle(shortArmMinimum(longArm, e, d));
    if (!std::isfinite(toDouble(fx)) || !std::isfinite(toDouble(fy)) || !minimum)
        return failure<LBendResult>(messages::kOutOfRange);

    LBendResult result;
    result.fx = formatFixed2(toDouble(fx));
    result.fy = formatFixed2(toDouble(fy));
    result.shortArm = formatFixed2(*minimum);
    // The short arm passes when it is at least the minimum; equality counts as adequate.
    result.verdict = *minimum <= shortArm ? adequate() : inadequate();
    return result;
}

}  // namespace natcomp
