#include "core/analysis/LoopSizing.h"

#include "core/analysis/LayoutAnalysis.h"
#include "core/analysis/StepSearch.h"
#include "core/analysis/Units.h"
#include "core/roads/Failure.h"
#include "core/roads/Messages.h"
#include "core/roads/RoadOpening.h"
#include "core/roads/SecondMoment.h"
#include "core/roads/SpatialCriterion.h"
#include "core/runtime/NumberText.h"

#include <cmath>
#include <limits>

namespace natcomp {

namespace {

// A length as the screen would read its general text form.
double asTyped(double metres) { return *parseNumber(formatGeneral(metres)); }

// A run of the loop in metres and as fxtuili takes it.
struct Run {
    double metres = 0;
    float single = 0;
};

// The loop in the middle of the span: L1 = (L − B) / 2, held shorter by the
// least amount where single precision would put 2·L1 + B beyond L. B ≤ L.
Run middleRun(double l, double b, float lSingle, float bSingle)
{
    const double metres = asTyped((l - b) / 2);
    float single = static_cast<float>(metres);
    if (!(2 * single + bSingle > lSingle))
        return {metres, single};
    single = (lSingle - bSingle) / 2;
    while (single > 0 && 2 * single + bSingle > lSingle)
        single = std::nextafter(single, 0.0f);
    return {asTyped(single), single};
}

// One loop height of the search, H = n × 0.01 m.
struct Candidate {
    bool fits = false;
    double h = 0;
    double b = 0;
    double l1 = 0;
    LoopSize size;
};

// The loops of one sizing: the span, the ratio and the pipe stay; H varies.
class Sizer {
public:
    Sizer(double l, std::optional<double> l1, double k, double ratio, const PipeConditions& pipe,
          const StressInput& stress)
        : l_(l), l1_(l1), k_(k), ratio_(ratio), pipe_(pipe), stress_(stress)
    {
    }

    Candidate candidate(int steps) const
    {
        Candidate c;
        c.h = asTyped(static_cast<double>(steps) / kHeightStepsPerMetre);
        c.b = asTyped(ratio_ * c.h);
        const float lSingle = static_cast<float>(l_);
        const float bSingle = static_cast<float>(c.b);
        Run run;
        if (l1_) {
            run = {*l1_, static_cast<float>(*l1_)};
            c.fits = !(2 * run.single + bSingle > lSingle);  // as the screen checks the span
        } else {
            c.fits = c.b <= l_;
            if (c.fits)
                run = middleRun(l_, c.b, lSingle, bSingle);
        }
        c.l1 = run.metres;
        c.size = {run.single, static_cast<float>(c.h), bSingle, lSingle, k_};
        return c;
    }

    PlaneAnalysis stressOf(const Candidate& c) const { return squareLoopStress(c.size, pipe_, stress_); }

    // R of the candidate as the square-loop screen forms it: its elongation
    // Y = e × L with the cold spring, its height as typed.
    double figureOf(const Candidate& c, double nominalDiameter) const
    {
        return compensationFigure({pipe_.unitElongation * c.size.l, c.size.h, false}, nominalDiameter);
    }

    // The most steps whose loop still fits the span (fitting falls off as
    // the loop widens), at most 50 m; 0 when none does.
    int largestFitting() const
    {
        if (candidate(kLargestHeightSteps).fits)
            return kLargestHeightSteps;
        int fits = 0;
        int doesNot = kLargestHeightSteps;
        while (doesNot - fits > 1) {
            const int mid = fits + (doesNot - fits) / 2;
            (candidate(mid).fits ? fits : doesNot) = mid;
        }
        return fits;
    }

    const PipeConditions& pipe() const { return pipe_; }

private:
    double l_;
    std::optional<double> l1_;
    double k_;
    double ratio_;
    PipeConditions pipe_;
    StressInput stress_;
};

LegCrossCheck crossCheckOf(const PipeConditions& pipe, const PlaneAnalysis& analysis, double allowable)
{
    LegCrossCheck check;
    check.modulus = analysis.installed.modulus * 1e6 * kMpaPerKgfCm2;
    check.diameter = pipe.outsideDiameter;
    check.elongation = std::fabs(analysis.rangeForces.centre.dx) * 10;
    check.deflection = check.elongation / 2;
    check.legLength = std::sqrt(3 * check.modulus * check.diameter * check.deflection / allowable) / 1000;
    return check;
}

}  // namespace

LoopSizingInput loopSizingInput(const SquareLoopCalculation& loop, const StressInput& stress, const std::string& ratio)
{
    const SquareLoopInput& in = loop.input;
    return {.l = in.l,
            .l1 = in.l1,
            .coldSpring = in.coldSpring,
            .medium = in.medium,
            .ambient = in.ambient,
            .diameter = in.diameter,
            .wall = in.wall,
            .material = in.material,
            .stress = stress,
            .ratio = ratio,
            .nominalDiameter = loop.nominalDiameter ? formatGeneral(*loop.nominalDiameter) : std::string()};
}

ShapeRatio readShapeRatio(const std::string& text)
{
    ShapeRatio ratio;
    if (isBlankText(text))
        return ratio;
    ratio.typed = true;
    const std::optional<double> value = parseNumber(text);
    if (!value)
        ratio.message = messages::kRatioWrong;
    else if (!(*value >= kSmallestShapeRatio && *value <= kLargestShapeRatio))
        ratio.message = messages::kRatioOutOfBounds;
    else
        ratio.value = *value;
    return ratio;
}

LoopSizing sizeSquareLoop(const LoopSizingInput& in)
{
    // An empty L1 puts the loop in the middle: only a typed one is tested.
    const bool middle = isBlankText(in.l1);
    const auto opening = openRoad<7>(
        {in.l, middle ? std::string("0") : in.l1, in.coldSpring, in.medium, in.ambient, in.diameter, in.wall},
        in.medium, in.material);
    if (!opening.message.empty())
        return failure<LoopSizing>(opening.message);
    const auto [l, l1, k, tMedium, tAmbient, d, s] = opening.numbers;
    if (!(l > 0) || !(l1 >= 0))
        return failure<LoopSizing>(messages::kLengthWrong);
    if (!pipeSizeValid(d, s))
        return failure<LoopSizing>(messages::kPipeSizeWrong);
    if (!toSingle(l) || !toSingle(l1) || !toSingle(tMedium) || !toSingle(tAmbient))
        return failure<LoopSizing>(messages::kNumberOutOfRange);

    LoopSizing sizing;
    sizing.middle = middle;
    sizing.ratio = readShapeRatio(in.ratio);
    // From here on a message keeps the ratio as read.
    const auto fail = [&sizing](const std::string& message) {
        sizing.message = message;
        return sizing;
    };
    if (!sizing.ratio.message.empty())
        return fail(sizing.ratio.message);
    const StressReading reading = readStressInput(in.stress, d);
    if (!reading.message.empty())
        return fail(reading.message);
    const StressParameters& p = reading.parameters;
    if (!p.allowCold || !p.allowHot)
        return fail(kStressNotChecked);
    const double allowable = allowableRange(rangeReduction(p.cycles), *p.allowCold, *p.allowHot);

    std::optional<double> nominalDiameter;
    if (!isBlankText(in.nominalDiameter)) {
        const NominalDiameterAnswer answer = judgeNominalDiameter(in.nominalDiameter, d);
        if (!answer.accepted)
            return fail(answer.prompt);
        nominalDiameter = answer.accepted;
    }

    const PipeConditions pipe = pipeConditions(opening.material, d, s, tMedium, tAmbient, k);
    if (!secondMomentComputable(pipe.secondMoment))
        return fail(messages::kNumberOutOfRange);
    const Sizer sizer(l, middle ? std::nullopt : std::optional(l1), k, sizing.ratio.value, pipe, in.stress);
    const int fitting = sizer.largestFitting();
    if (fitting == 0)
        return fail(middle ? messages::kSizingDoesNotFit : messages::kSizingNoRoom);

    // A loop whose legs are too short for its bends is not within σA: it
    // has no stress that could be.
    std::string problem;
    bool anyLongEnough = false;
    const StepSearch byStress =
        searchSmallestSteps(fitting, allowable, [&sizer, &problem, &anyLongEnough](int steps) -> std::optional<double> {
            const PlaneAnalysis a = sizer.stressOf(sizer.candidate(steps));
            if (!a.message.empty()) {
                problem = a.message;
                return std::nullopt;
            }
            anyLongEnough = anyLongEnough || !a.legsTooShort;
            return a.legsTooShort ? std::numeric_limits<double>::infinity() : a.maxStress;
        });
    const auto searchFailure = [&](const StepSearch& search, const char* doesNotFit, const char* beyondLimit) {
        switch (search.outcome) {
        case StepSearch::Outcome::Found:
            break;
        case StepSearch::Outcome::NoneWithin:
            if (!anyLongEnough)
                return std::string(kStressLegsTooShort);
            return std::string(fitting < kLargestHeightSteps ? doesNotFit : beyondLimit);
        case StepSearch::Outcome::NotFalling:
            return std::string(messages::kSizingNotFalling);
        case StepSearch::Outcome::Stopped:
            return problem;
        }
        return std::string();
    };
    if (const std::string why = searchFailure(byStress, messages::kSizingDoesNotFit, messages::kSizingBeyondLimit);
        !why.empty())
        return fail(why);
    StepSearch governing = byStress;
    if (nominalDiameter) {
        const StepSearch byFigure =
            searchSmallestSteps(fitting, kSpatialLimit, [&sizer, &nominalDiameter](int steps) -> std::optional<double> {
                const double figure = sizer.figureOf(sizer.candidate(steps), *nominalDiameter);
                return std::isfinite(figure) ? std::optional(figure) : std::nullopt;
            });
        problem = messages::kNumberOutOfRange;
        if (const std::string why =
                searchFailure(byFigure, messages::kSizingCriterionDoesNotFit, messages::kSizingCriterionBeyondLimit);
            !why.empty())
            return fail(why);
        if (byFigure.steps > byStress.steps) {
            governing = byFigure;
            sizing.governs = LoopSizing::Governs::Criterion;
        }
    }

    const Candidate found = sizer.candidate(governing.steps);
    const Forces forces = loopThrust(found.size, sizer.pipe());
    const PlaneAnalysis analysis = sizer.stressOf(found);
    // The loop the criterion asks for, larger than the stress's: in the
    // middle of the span its straight runs are shorter, and may no longer
    // hold their bends.
    if (!analysis.message.empty())
        return fail(analysis.message);
    if (analysis.legsTooShort)
        return fail(messages::kSizingCriterionDoesNotFit);
    if (!(analysis.maxStress <= allowable))
        return fail(messages::kSizingNotFalling);
    const LegCrossCheck crossCheck = crossCheckOf(sizer.pipe(), analysis, allowable);
    if (!std::isfinite(forces.fx) || !std::isfinite(crossCheck.legLength))
        return fail(messages::kNumberOutOfRange);
    sizing.h = found.h;
    sizing.b = found.b;
    sizing.l1 = found.l1;
    sizing.size = found.size;
    sizing.pipe = sizer.pipe();
    sizing.forces = forces;
    sizing.analysis = analysis;
    sizing.nominalDiameter = nominalDiameter;
    if (nominalDiameter)
        sizing.figure = sizer.figureOf(found, *nominalDiameter);
    if (sizing.governs == LoopSizing::Governs::Criterion) {
        sizing.lowerFigure = governing.lowerStress;
    } else if (governing.lowerStress && std::isinf(*governing.lowerStress)) {
        sizing.lowerLegsTooShort = true;
    } else {
        sizing.lowerStress = governing.lowerStress;
    }
    sizing.crossCheck = crossCheck;
    return sizing;
}

}  // namespace natcomp
