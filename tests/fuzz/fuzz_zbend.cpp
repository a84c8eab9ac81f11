// The Z-bend road with the fuzz data split into the screen's fields, in
// focus order: L1, L2, L3, outside diameter, wall, material, medium, ambient.
#include "core/roads/MaterialLookup.h"
#include "core/roads/Messages.h"
#include "core/roads/ZBendRoad.h"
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
std::optional<std::string> expectedMessage(const ZBendInput& in)
{
    for (const std::string* text : {&in.ambient, &in.l1, &in.l2, &in.l3, &in.medium, &in.diameter, &in.wall})
        if (!grammarAccepts(*text))
            return messages::kDataWrong;
    if (!lookupHasData(in.medium, in.material))
        return messages::kNoTemperatureData;
    const double l1 = strtodReading(in.l1), l2 = strtodReading(in.l2), l3 = strtodReading(in.l3);
    const double tMedium = strtodReading(in.medium), tAmbient = strtodReading(in.ambient);
    if (!(l1 > 0 && l2 > 0 && l3 > 0))
        return messages::kLengthWrong;
    if (!pipeBuildable(strtodReading(in.diameter), strtodReading(in.wall)))
        return messages::kPipeSizeWrong;
    if (tMedium < tAmbient)
        return messages::kMediumBelowAmbient;
    if (beyondSingle(l1) || beyondSingle(l2) || beyondSingle(l3) || beyondSingle(tMedium) || beyondSingle(tAmbient))
        return messages::kNumberOutOfRange;
    return std::nullopt;
}

// The verdict and l2max against the rule, recomputed in long double:
// l2max = (6 Δt (L1 + L3) α 10^-3 E 10^6 D / 10^7 / 700 / (1 + 1.2 n))^0.5
// with n = the shorter parallel arm / L2, against L2.
void checkJoiningArm(const ZBendInput& in, const ZBendResult& r, const Inputs& inputs)
{
    const auto l1 = static_cast<float>(strtodReading(in.l1));
    const auto l2 = static_cast<float>(strtodReading(in.l2));
    const auto l3 = static_cast<float>(strtodReading(in.l3));
    const MaterialProperties material = *lookUpMaterial(in.medium, in.material);
    const long double rise = strtodReading(in.medium) - strtodReading(in.ambient);
    const long double n = static_cast<long double>(l1 < l3 ? l1 : l3) / l2;
    const long double limit =
        std::sqrt(6 * rise * (static_cast<long double>(l1) + l3) * material.alpha * 1e-3L * material.modulus * 1e6L *
                  strtodReading(in.diameter) / 1e7L / 700 / (1 + 1.2L * n));

    FUZZ_CHECK(near(labelValue(r.limit), limit, 1e-6L, 0.005L), inputs);
    if (near(limit, l2, 1e-6L, 1e-44L))
        return;  // too close to tell in single precision
    FUZZ_CHECK((r.verdict.text == "合格") == (l2 > limit), inputs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    ZBendInput in;
    for (std::string* field : {&in.l1, &in.l2, &in.l3, &in.diameter, &in.wall, &in.material, &in.medium, &in.ambient})
        *field = nextField(provider);
    const Inputs inputs{{"txtl1", in.l1},    {"txtl2", in.l2},        {"txtl3", in.l3},     {"cbowj2", in.diameter},
                        {"cbobh2", in.wall}, {"cbocz2", in.material}, {"txtjw", in.medium}, {"txthw", in.ambient}};

    const ZBendResult r = calculateZBend(in);
    const std::optional<std::string> expected = expectedMessage(in);
    checkMessage(r.message, expected, inputs);
    if (!r.message.empty()) {
        FUZZ_CHECK(r.fx.empty() && r.fy.empty() && r.limit.empty() && r.verdict.text.empty(), inputs);
        return 0;
    }

    FUZZ_CHECK(isShownFixed2(r.fx) && isShownFixed2(r.fy) && isShownFixed2(r.limit), inputs);
    FUZZ_CHECK(isBendVerdict(r.verdict), inputs);
    checkJoiningArm(in, r, inputs);
    return 0;
}
