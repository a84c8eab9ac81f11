/*
 * Computes a square expansion loop's thrust and prepares its compensation check.
 * calculateSquareLoop validates texts and lengths, fills fx and the CompensationCheck, and by
 * option marks the loop unchecked, asks for a nominal diameter or points to the chart. For the
 * spatial check the caller passes each typed entry to judgeNominalDiameter until one is accepted,
 * then hands that diameter with result.check to checkCompensation.
 */
#include "screens/road/SquareLoopRoad.h"

#include "modules/dianbujisuan.h"
#include "screens/road/Failure.h"
#include "screens/road/Messages.h"
#include "screens/road/PipeCatalogue.h"
#include "screens/road/SpatialCriterion.h"
#include "shell/runtime/NumberText.h"

#include <cmath>

namespace natcomp {

namespace {

constexpr const char* kSpanWrong = "L 数据有误";
constexpr const char* kNotChecked = "未校核补偿！！";
constexpr const char* kSeeTable = "参看表格";
constexpr const char* kAdequate = "补偿合格";
constexpr const char* kInadequate = "补偿不合格";
constexpr const char* kLimitSupports = "(注意：有限位支架)";
constexpr const char* kBlank = " ";
constexpr const char* kEnterAgain = "数据有误，重新输入";
constexpr const char* kTooLarge = "Dn 太大，重新输入";

// The limit of the spatial compensation criterion as the note shows it.
constexpr const char* kCriterionLimitText = "20.8";

// R = DN × Y / 4 / H², formed in that order.
double criterion(const CompensationCheck& check, double nominalDiameter)
{
    // For DN 100, elongation 20 and H 2: 100 × 20 / 4 / 4 = 125.
    return nominalDiameter * check.elongation / 4 / std::pow(check.h, 2.0);
}

}  // namespace

SquareLoopResult calculateSquareLoop(const SquareLoopInput& in)
{
    if (!allNumericTexts({in.l, in.l1, in.b, in.h, in.coldSpring, in.medium, in.ambient, in.diameter, in.wall}))
        return failure<SquareLoopResult>(messages::kDataWrong);
    const auto properties = lookUpMaterial(in.medium, in.material);
    if (!properties)
        return failure<SquareLoopResult>(messages::kNoTemperatureData);

    const double l = toDouble(in.l);
    const double l1 = toDouble(in.l1);
    const double b = toDouble(in.b);
    const double h = toDouble(in.h);
    const double d = toDouble(in.diameter);
    const double s = toDouble(in.wall);
    const double tMedium = toDouble(in.medium);
    const double tAmbient = toDouble(in.ambient);
    // H and L must be positive while L1 and B may be zero; the negated form also rejects NaN.
    if (!(h > 0) || !(l > 0) || !(l1 >= 0) || !(b >= 0))
        return failure<SquareLoopResult>(messages::kLengthWrong);
    if (!pipeSizeValid(d, s))
        return failure<SquareLoopResult>(messages::kPipeSizeWrong);
    const auto lSingle = toSingle(l);
    const auto l1Single = toSingle(l1);
    const auto bSingle = toSingle(b);
    const auto hSingle = toSingle(h);
    const auto tMediumSingle = toSingle(tMedium);
    const auto tAmbientSingle = toSingle(tAmbient);
    if (!lSingle || !l1Single || !bSingle || !hSingle || !tMediumSingle || !tAmbientSingle)
        return failure<SquareLoopResult>(messages::kOutOfRange);

    // In single precision, as the lengths are held.
    const float span = 2 * *l1Single + *bSingle;
    // A span equal to L is allowed: 2 × 10 + 5 = 25 against L 25 passes.
    if (span > *lSingle)
        return failure<SquareLoopResult>(kSpanWrong);

    // The elongation per unit length is scaled by the cold-spring factor before it is multiplied
    // by L below.
    const double e = unitElongation(tMedium, tAmbient, properties->alpha) * toDouble(in.coldSpring);
    const double section = pipeSection(d, s);
    Value fx;
    Value fy;
    fxtuili(fx, fy, *l1Single, *hSingle, *bSingle, *lSingle, *tMediumSingle, *tAmbientSingle, properties->modulus,
            section, properties->alpha, in.coldSpring);
    // Only fx is checked here, as it is the only force the result carries.
    if (!std::isfinite(toDouble(fx)))
        return failure<SquareLoopResult>(messages::kOutOfRange);

    SquareLoopResult result;
    result.fx = formatGeneral(toDouble(fx));
    result.outsideDiameter = d;
    // limitSupports holds only when the span is strictly shorter than L: with L 30, L1 10 and B 5
    // it is true, with L1 12.5 it is false.
    result.check = {e * *lSingle, *hSingle, span < *lSingle};
    switch (in.option) {
    case LoopOption::NotChecked:
        result.verdict = kNotChecked;
        result.note = kBlank;
        break;
    case LoopOption::SpatialCheck:
        // Every accepted nominal diameter lies in (0, D], and R grows with
        // it, so R is finite for all of them when it is finite for D.
        if (!std::isfinite(criterion(result.check, d)))
            return failure<SquareLoopResult>(messages::kOutOfRange);
        result.verdict = kBlank;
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
    const std::optional<double> number = entry ? parseNumber(*entry) : std::nullopt;
    // A missing entry, text that does not parse, zero or a negative number all ask for the entry
    // again.
    if (!number || !(*number > 0))
        return {std::nullopt, kEnterAgain};
    // A diameter equal to D is accepted; only larger ones are refused.
    if (*number > outsideDiameter)
        return {std::nullopt, kTooLarge};
    return {number, ""};
}

CompensationVerdict checkCompensation(const CompensationCheck& check, double nominalDiameter)
{
    const double r = criterion(check, nominalDiameter);
    // The note shows R to two decimals followed by '>' and the limit text.
    if (!spatiallyCompensated(r))
        return {kInadequate, formatFixed2(r) + ">" + kCriterionLimitText};
    // A passing check notes the limit supports only when the span was shorter than L.
    return {kAdequate, check.limitSupports ? kLimitSupports : kBlank};
}

}  // namespace natcomp
