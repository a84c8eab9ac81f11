/*
 * Checks a square loop. openRoad tests the nine texts and looks up the material; the lengths and
 * the pipe size are then tested, and the lengths and temperatures are narrowed to single precision
 * before fxtuili gives the thrust. The chosen option decides what follows: nothing, a request for
 * the nominal diameter, or the chart. After the nominal diameter is asked for, the caller passes
 * the entry to judgeNominalDiameter and then to checkCompensation, using the CompensationCheck and
 * the outside diameter kept in the result. The thrust is therefore never recomputed.
 */
#include "core/roads/SquareLoopRoad.h"

#include "core/modules/dianbujisuan.h"
#include "core/roads/Failure.h"
#include "core/roads/MaterialLookup.h"
#include "core/roads/RoadOpening.h"
#include "core/roads/SecondMoment.h"
#include "core/roads/ShownFigure.h"
#include "core/roads/SpatialCriterion.h"
#include "core/roads/Verdict.h"

#include <cmath>

namespace natcomp {

namespace {

constexpr const char* kNotChecked = "未校核补偿！！";
constexpr const char* kSeeTable = "参看表格";
constexpr const char* kInadequate = "补偿不合格";
constexpr const char* kLimitSupports = "(注意：有限位支架)";
constexpr const char* kBlank = " ";

}  // namespace

Forces loopThrust(const LoopSize& size, const PipeConditions& pipe)
{
    // Temperatures go to fxtuili as float, matching how the lengths are held; modulus, second
    // moment, α and k go as given.
    return fxtuili(size.l1, size.h, size.b, size.l, static_cast<float>(pipe.tMedium), static_cast<float>(pipe.tAmbient),
                   pipe.material.modulus, pipe.secondMoment, pipe.material.alpha, size.k);
}

SquareLoopResult calculateSquareLoop(const SquareLoopInput& in)
{
    const auto opening = openRoad<9>(
        {in.l, in.l1, in.b, in.h, in.coldSpring, in.medium, in.ambient, in.diameter, in.wall}, in.medium, in.material);
    if (!opening.message.empty())
        return failure<SquareLoopResult>(opening.message);
    // The binding order follows the order of the texts passed to openRoad.
    const auto [l, l1, b, h, k, tMedium, tAmbient, d, s] = opening.numbers;
    const MaterialProperties& material = opening.material;
    // The negated tests also fail on values that compare false. H and L must be positive, while L1
    // and B may be zero.
    if (!(h > 0) || !(l > 0) || !(l1 >= 0) || !(b >= 0))
        return failure<SquareLoopResult>(messages::kLengthWrong);
    if (!pipeSizeValid(d, s))
        return failure<SquareLoopResult>(messages::kPipeSizeWrong);
    // Each value must fit single precision; any one that does not ends the road below.
    const auto lSingle = toSingle(l);
    const auto l1Single = toSingle(l1);
    const auto bSingle = toSingle(b);
    const auto hSingle = toSingle(h);
    const auto tMediumSingle = toSingle(tMedium);
    const auto tAmbientSingle = toSingle(tAmbient);
    if (!lSingle || !l1Single || !bSingle || !hSingle || !tMediumSingle || !tAmbientSingle)
        return failure<SquareLoopResult>(messages::kNumberOutOfRange);

    // In single precision, as the lengths are held; a sum beyond that range
    // is a number out of range, not a span too short.
    const float span = 2 * *l1Single + *bSingle;
    if (!std::isfinite(span))
        return failure<SquareLoopResult>(messages::kNumberOutOfRange);
    // Worked case: L1 2 and B 3 give a span of 7. L 6 is refused, and L 7 passes with
    // limitSupports false.
    if (span > *lSingle)
        return failure<SquareLoopResult>(messages::kSpanWrong);

    const PipeConditions pipe = pipeConditions(material, d, s, tMedium, tAmbient, k);
    // Tested before the thrust, which uses the second moment.
    if (!secondMomentComputable(pipe.secondMoment))
        return failure<SquareLoopResult>(messages::kNumberOutOfRange);
    const LoopSize size{*l1Single, *hSingle, *bSingle, *lSingle, k};
    const Forces forces = loopThrust(size, pipe);
    // Only fx is tested, because only fx is shown.
    if (!showable(forces.fx))
        return failure<SquareLoopResult>(messages::kNumberOutOfRange);

    SquareLoopResult result;
    result.fx = formatGeneral(forces.fx);
    result.basis = {pipe, forces};
    result.size = size;
    result.outsideDiameter = d;
    // The elongation is taken over the whole anchor spacing. Limit supports are noted only when
    // the span is strictly shorter than L.
    result.check = {pipe.unitElongation * *lSingle, *hSingle, span < *lSingle};
    switch (in.option) {
    case LoopOption::NotChecked:
        result.verdict = kNotChecked;
        result.note = kBlank;
        break;
    case LoopOption::SpatialCheck:
        // Every accepted nominal diameter lies in (0, D], and |R| grows with
        // it, so R can be shown for all of them when it can for D.
        if (!showable(compensationFigure(result.check, d)))
            return failure<SquareLoopResult>(messages::kNumberOutOfRange);
        result.verdict = kBlank;
        // The caller then prompts for the DN and passes the answer to judgeNominalDiameter.
        result.askNominalDiameter = true;
        break;
    case LoopOption::Chart:
        result.verdict = kSeeTable;
        result.showChart = true;
        break;
    }
    return result;
}

NominalDiameterAnswer judgeNominalDiameter(const std::optional<std::string>& entry, double outsideDiameter)
{
    // A cancelled box (no entry) and a non-number both lead to the same request to enter again.
    const std::optional<double> number = entry ? parseNumber(*entry) : std::nullopt;
    if (!number || !(*number > 0))
        return {std::nullopt, messages::kEnterAgain};
    // DN may equal the outside diameter: with OD 57, 57 is accepted and 60 is refused.
    if (*number > outsideDiameter)
        return {std::nullopt, messages::kNominalDiameterTooLarge};
    return {number, ""};
}

double compensationFigure(const CompensationCheck& check, double nominalDiameter)
{
    // Worked case: DN 50, elongation 10 and H 2 give 50 × 10 / 4 / 4 = 31.25.
    return nominalDiameter * check.elongation / 4 / std::pow(check.h, 2.0);
}

CompensationVerdict checkCompensation(const CompensationCheck& check, double nominalDiameter)
{
    const double r = compensationFigure(check, nominalDiameter);
    // The unrounded R is judged and then shown to two decimals, as "31.25>20.8".
    if (!spatiallyCompensated(r))
        return {kInadequate, formatFixed2(r) + ">" + kSpatialLimitText};
    // The limit-support note appears only on an adequate loop whose span is shorter than L.
    return {kCompensationAdequate, check.limitSupports ? kLimitSupports : kBlank};
}

}  // namespace natcomp
