// The square loop sized by the allowable stress range. The fuzz data: the
// loop screen's texts but H and B (L, L1, cold-spring coefficient, medium,
// ambient, outside diameter, wall, material), the stress check's bend
// radius R, cycles N and allowable stresses [σ]c and [σ]h, the shape ratio
// B/H, then the nominal diameter of the spatial criterion. A size found is
// checked against the screen's own road and its sheet's analysis at that
// size and one step lower.
#include "core/analysis/LayoutAnalysis.h"
#include "core/analysis/LoopSizing.h"
#include "core/roads/Messages.h"
#include "core/runtime/NumberText.h"
#include "support/Check.h"
#include "support/Fields.h"
#include "support/Grammar.h"
#include "support/Labels.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <string>

namespace {

using namespace natcomp;
using namespace natcomp::fuzz;

bool isBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// A positive finite number as the stress check reads its fields.
bool positive(const std::string& text)
{
    return grammarAccepts(text) && std::isfinite(strtodReading(text)) && strtodReading(text) > 0;
}

// Every message the sizing may end with: the road's, the stress check's,
// the ratio's and its own.
const std::set<std::string>& knownMessages()
{
    static const std::set<std::string> known{messages::kDataWrong,
                                             messages::kNoTemperatureData,
                                             messages::kLengthWrong,
                                             messages::kPipeSizeWrong,
                                             messages::kNumberOutOfRange,
                                             messages::kRatioWrong,
                                             messages::kRatioOutOfBounds,
                                             "弯管半径R数据有误",
                                             "弯管半径R必须大于0",
                                             "弯管半径R不能小于管道外径的一半",
                                             "循环次数N数据有误",
                                             "循环次数N必须大于0",
                                             "许用应力[σ]c数据有误",
                                             "许用应力[σ]c必须大于0",
                                             "许用应力[σ]h数据有误",
                                             "许用应力[σ]h必须大于0",
                                             "未校核应力",
                                             messages::kSizingNoRoom,
                                             messages::kSizingDoesNotFit,
                                             messages::kSizingBeyondLimit,
                                             messages::kSizingNotFalling,
                                             messages::kColdSpringOutOfBounds,
                                             "未校核应力：臂长小于弯管所需长度",
                                             messages::kSizingCriterionDoesNotFit,
                                             messages::kSizingCriterionBeyondLimit,
                                             messages::kEnterAgain,
                                             messages::kNominalDiameterTooLarge};
    return known;
}

// The largest stress of the screen's own calculation with these lengths
// typed, by its sheet's analysis; nothing when the screen refuses them.
std::optional<PlaneAnalysis> screenStress(const LoopSizingInput& in, double h, double b, double l1)
{
    const SquareLoopResult r =
        calculateSquareLoop({in.l, formatGeneral(l1), formatGeneral(b), formatGeneral(h), in.coldSpring, in.medium,
                             in.ambient, in.diameter, in.wall, in.material, LoopOption::NotChecked});
    if (!r.message.empty())
        return std::nullopt;
    return analyseSquareLoop(r, in.stress);
}

void checkSize(const LoopSizingInput& in, const LoopSizing& s, const Inputs& inputs)
{
    // Only a full set of good inputs is sized.
    const double ratio = isBlank(in.ratio) ? 0.5 : strtodReading(in.ratio);
    FUZZ_CHECK(isBlank(in.ratio) || grammarAccepts(in.ratio), inputs);
    FUZZ_CHECK(ratio >= 0.25 && ratio <= 2 && s.ratio.value == ratio, inputs);
    FUZZ_CHECK(positive(in.stress.allowCold) && positive(in.stress.allowHot), inputs);

    // H a whole number of centimetres up to 50 m, B = ratio · H.
    FUZZ_CHECK(s.h > 0 && s.h <= 50 && near(s.h * 100, std::round(s.h * 100), 0, 1e-9L), inputs);
    FUZZ_CHECK(near(s.b, ratio * s.h, 1e-12L), inputs);
    const double l = strtodReading(in.l);
    if (isBlank(in.l1))
        FUZZ_CHECK(s.middle && s.l1 >= 0 && near(s.l1, (l - s.b) / 2, 1e-6L, 1e-6L), inputs);
    else
        FUZZ_CHECK(!s.middle && s.l1 == strtodReading(in.l1), inputs);

    // The screen takes these H, B and L1 and shows the same thrust; its
    // sheet the same stress, within σA.
    const std::optional<PlaneAnalysis> at = screenStress(in, s.h, s.b, s.l1);
    FUZZ_CHECK(at && at->message.empty() && at->allowable, inputs);
    FUZZ_CHECK(at->maxStress == s.analysis.maxStress && s.analysis.maxStress <= *at->allowable, inputs);
    FUZZ_CHECK(s.analysis.points.size() == 6 && s.analysis.largestStress < 6, inputs);
    FUZZ_CHECK(std::isfinite(s.forces.fx) && std::isfinite(s.crossCheck.legLength) && s.crossCheck.legLength >= 0,
               inputs);

    // With a nominal diameter the screen's own check holds at this size.
    FUZZ_CHECK(s.figure.has_value() == !isBlank(in.nominalDiameter), inputs);
    if (s.figure) {
        FUZZ_CHECK(*s.figure <= 20.8, inputs);
        const SquareLoopResult r =
            calculateSquareLoop({in.l, formatGeneral(s.l1), formatGeneral(s.b), formatGeneral(s.h), in.coldSpring,
                                 in.medium, in.ambient, in.diameter, in.wall, in.material, LoopOption::SpatialCheck});
        FUZZ_CHECK(r.message.empty() && checkCompensation(r.check, *s.nominalDiameter).verdict == "补偿合格", inputs);
        if (s.governs == LoopSizing::Governs::Criterion) {
            FUZZ_CHECK(!s.lowerStress && (s.h <= 0.015 || (s.lowerFigure && *s.lowerFigure > 20.8)), inputs);
            return;
        }
    }

    // One step lower is beyond σA, or its legs are too short for its
    // bends; beside a typed L1 the screen shows it.
    FUZZ_CHECK(s.lowerStress.has_value() == (s.h > 0.015 && !s.lowerLegsTooShort), inputs);
    if (!s.lowerStress)
        return;
    FUZZ_CHECK(*s.lowerStress > *at->allowable, inputs);
    if (!s.middle) {
        const double lowerH = s.h - 0.01;
        const double lowerB = *parseNumber(formatGeneral(ratio * lowerH));
        const std::optional<PlaneAnalysis> below = screenStress(in, lowerH, lowerB, s.l1);
        FUZZ_CHECK(below && below->message.empty() && below->maxStress == *s.lowerStress, inputs);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    LoopSizingInput in;
    for (std::string* field : {&in.l, &in.l1, &in.coldSpring, &in.medium, &in.ambient, &in.diameter, &in.wall,
                               &in.material, &in.stress.bendRadius, &in.stress.cycles, &in.stress.allowCold,
                               &in.stress.allowHot, &in.ratio, &in.nominalDiameter})
        *field = nextField(provider);
    const Inputs inputs{{"L", in.l},
                        {"L1", in.l1},
                        {"k", in.coldSpring},
                        {"medium", in.medium},
                        {"ambient", in.ambient},
                        {"D", in.diameter},
                        {"s", in.wall},
                        {"material", in.material},
                        {"R", in.stress.bendRadius},
                        {"N", in.stress.cycles},
                        {"[σ]c", in.stress.allowCold},
                        {"[σ]h", in.stress.allowHot},
                        {"B/H", in.ratio},
                        {"DN", in.nominalDiameter}};

    const LoopSizing s = sizeSquareLoop(in);
    if (s.message.empty()) {
        checkSize(in, s, inputs);
        return 0;
    }
    FUZZ_CHECK(knownMessages().count(s.message) == 1 && s.h == 0 && s.analysis.points.empty(), inputs);
    if (s.message == "未校核应力")
        FUZZ_CHECK(isBlank(in.stress.allowCold) || isBlank(in.stress.allowHot), inputs);
    // The sizing's own messages come only after every input was read.
    if (s.message == messages::kSizingNoRoom || s.message == messages::kSizingDoesNotFit ||
        s.message == messages::kSizingBeyondLimit || s.message == messages::kSizingNotFalling)
        FUZZ_CHECK(positive(in.stress.allowCold) && positive(in.stress.allowHot) && s.ratio.message.empty(), inputs);
    if (s.message == messages::kSizingNoRoom)
        FUZZ_CHECK(!isBlank(in.l1), inputs);
    return 0;
}
