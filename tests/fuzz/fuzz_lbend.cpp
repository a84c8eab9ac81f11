// The L-bend road with the fuzz data split into the screen's fields, in
// focus order: medium, ambient, L1, L2, outside diameter, wall, material.
#include "core/roads/LBendRoad.h"
#include "core/roads/MaterialLookup.h"
#include "core/roads/Messages.h"
#include "support/Check.h"
#include "support/Fields.h"
#include "support/Grammar.h"
#include "support/Labels.h"
#include "support/Oracle.h"
#include "support/Outcome.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace {

using namespace natcomp;
using namespace natcomp::fuzz;

// The message that the order of checks calls for; nothing where the figures
// follow (or "数值超出范围" for figures beyond the shown range).
std::optional<std::string> expectedMessage(const LBendInput& in)
{
    for (const std::string* text : {&in.medium, &in.ambient, &in.l1, &in.l2, &in.diameter, &in.wall})
        if (!grammarAccepts(*text))
            return messages::kDataWrong;
    if (!lookupHasData(in.medium, in.material))
        return messages::kNoTemperatureData;
    const double l1 = strtodReading(in.l1), l2 = strtodReading(in.l2);
    const double tMedium = strtodReading(in.medium), tAmbient = strtodReading(in.ambient);
    if (!(l1 > 0 && l2 > 0))
        return messages::kLengthWrong;
    if (!pipeBuildable(strtodReading(in.diameter), strtodReading(in.wall)))
        return messages::kPipeSizeWrong;
    if (tMedium < tAmbient)
        return messages::kMediumBelowAmbient;
    if (beyondSingle(l1) || beyondSingle(l2) || beyondSingle(tMedium) || beyondSingle(tAmbient))
        return messages::kNumberOutOfRange;
    return std::nullopt;
}

// The verdict and the minimum short arm against the rule, recomputed in long
// double: l_min = 1.1 × (10 × L_long × e × D / 300)^0.5 against the short arm.
void checkShortArm(const LBendInput& in, const LBendResult& r, const Inputs& inputs)
{
    const auto l1 = static_cast<float>(strtodReading(in.l1));
    const auto l2 = static_cast<float>(strtodReading(in.l2));
    const float longArm = l1 > l2 ? l1 : l2;
    const float shortArm = l1 > l2 ? l2 : l1;
    const MaterialProperties material = *lookUpMaterial(in.medium, in.material);
    const long double e = 1e-4L * material.alpha * (strtodReading(in.medium) - strtodReading(in.ambient));
    const long double minimum = 1.1L * std::sqrt(longArm * e * 10 * strtodReading(in.diameter) / 300);

    FUZZ_CHECK(near(labelValue(r.shortArm), minimum, 1e-6L, 0.005L), inputs);
    if (near(minimum, shortArm, 1e-6L, 1e-44L))
        return;  // too close to tell in single precision
    FUZZ_CHECK((r.verdict.text == "合格") == (minimum < shortArm), inputs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    LBendInput in;
    for (std::string* field : {&in.medium, &in.ambient, &in.l1, &in.l2, &in.diameter, &in.wall, &in.material})
        *field = nextField(provider);
    const Inputs inputs{{"txtjw1", in.medium},   {"txthw1", in.ambient}, {"txtl1", in.l1},       {"txtl2", in.l2},
                        {"cbowj1", in.diameter}, {"cbobh1", in.wall},    {"cbocz1", in.material}};

    const LBendResult r = calculateLBend(in);
    const std::optional<std::string> expected = expectedMessage(in);
    checkMessage(r.message, expected, inputs);
    if (!r.message.empty()) {
        FUZZ_CHECK(r.fx.empty() && r.fy.empty() && r.shortArm.empty() && r.verdict.text.empty(), inputs);
        return 0;
    }

    FUZZ_CHECK(isShownFixed2(r.fx) && isShownFixed2(r.fy) && isShownFixed2(r.shortArm), inputs);
    // With the medium at least as warm as the surroundings the bend pushes
    // along x and pulls along y.
    FUZZ_CHECK(r.fx[0] != '-' && (r.fy[0] == '-' || r.fy == "0.00"), inputs);
    FUZZ_CHECK(isBendVerdict(r.verdict), inputs);
    checkShortArm(in, r, inputs);
    return 0;
}
