// The square-loop road with the fuzz data split into the screen's fields,
// in focus order: outside diameter, wall, material, L, L1, B, H, medium,
// ambient, cold-spring coefficient, the option ("1" not checked, "2" the
// spatial check, "3" the chart); then the answers to the nominal-diameter
// box, one field each ("\x1b" alone for a cancelled box).
#include "core/roads/MaterialLookup.h"
#include "core/roads/Messages.h"
#include "core/roads/SquareLoopRoad.h"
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

constexpr int kMostAnswers = 16;
constexpr const char* kCancel = "\x1b";

LoopOption optionOf(const std::string& field)
{
    const int choice = field.empty() ? 0 : (static_cast<unsigned char>(field[0]) - '1' + 3) % 3;
    return choice == 1 ? LoopOption::SpatialCheck : choice == 2 ? LoopOption::Chart : LoopOption::NotChecked;
}

// 2 × L1 + B as the screen holds it, rounded to single precision.
float spanOf(const SquareLoopInput& in)
{
    return 2 * static_cast<float>(strtodReading(in.l1)) + static_cast<float>(strtodReading(in.b));
}

// The message that the order of checks calls for; nothing where the figures
// follow (or "数值超出范围" for figures beyond the shown range).
std::optional<std::string> expectedMessage(const SquareLoopInput& in)
{
    for (const std::string* text :
         {&in.l, &in.l1, &in.b, &in.h, &in.coldSpring, &in.medium, &in.ambient, &in.diameter, &in.wall})
        if (!grammarAccepts(*text))
            return messages::kDataWrong;
    if (!lookupHasData(in.medium, in.material))
        return messages::kNoTemperatureData;
    const double l = strtodReading(in.l), l1 = strtodReading(in.l1), b = strtodReading(in.b);
    const double h = strtodReading(in.h);
    if (!(h > 0 && l > 0 && l1 >= 0 && b >= 0))
        return messages::kLengthWrong;
    if (!pipeBuildable(strtodReading(in.diameter), strtodReading(in.wall)))
        return messages::kPipeSizeWrong;
    for (const std::string* text : {&in.l, &in.l1, &in.b, &in.h, &in.medium, &in.ambient})
        if (beyondSingle(strtodReading(*text)))
            return messages::kNumberOutOfRange;
    if (!std::isfinite(spanOf(in)))
        return messages::kNumberOutOfRange;
    if (spanOf(in) > static_cast<float>(l))
        return messages::kSpanWrong;
    return std::nullopt;
}

// R = DN × Y / 4 / H², Y = e × L, e = 10^-4 α Δt k, in long double.
long double criterionOf(const SquareLoopInput& in, double nominalDiameter)
{
    const MaterialProperties material = *lookUpMaterial(in.medium, in.material);
    const long double e =
        1e-4L * material.alpha * (strtodReading(in.medium) - strtodReading(in.ambient)) * strtodReading(in.coldSpring);
    const long double h = static_cast<float>(strtodReading(in.h));
    return nominalDiameter * (e * static_cast<float>(strtodReading(in.l))) / 4 / (h * h);
}

// The nominal-diameter box, answer by answer, until one is accepted; then
// the verdict and the note against R.
void checkDialogue(FuzzedDataProvider& provider, const SquareLoopInput& in, const SquareLoopResult& r, Inputs& inputs)
{
    const double outsideDiameter = strtodReading(in.diameter);
    FUZZ_CHECK(r.outsideDiameter == outsideDiameter, inputs);
    for (int asked = 0; asked < kMostAnswers && provider.remaining_bytes() > 0; ++asked) {
        const std::string text = nextField(provider);
        inputs.emplace_back("answer", text);
        const std::optional<std::string> entry = text == kCancel ? std::nullopt : std::optional(text);
        const NominalDiameterAnswer answer = judgeNominalDiameter(entry, outsideDiameter);
        if (!entry || !grammarAccepts(text) || !(strtodReading(text) > 0)) {
            FUZZ_CHECK(!answer.accepted && answer.prompt == messages::kEnterAgain, inputs);
            continue;
        }
        if (strtodReading(text) > outsideDiameter) {
            FUZZ_CHECK(!answer.accepted && answer.prompt == messages::kNominalDiameterTooLarge, inputs);
            continue;
        }
        FUZZ_CHECK(answer.accepted == strtodReading(text), inputs);

        const CompensationVerdict verdict = checkCompensation(r.check, *answer.accepted);
        const long double figure = criterionOf(in, *answer.accepted);
        if (verdict.verdict == "补偿不合格") {
            const std::string limit = ">20.8";
            FUZZ_CHECK(verdict.note.size() > limit.size() &&
                           verdict.note.compare(verdict.note.size() - limit.size(), limit.size(), limit) == 0,
                       inputs);
            const std::string shown = verdict.note.substr(0, verdict.note.size() - limit.size());
            FUZZ_CHECK(isShownFixed2(shown) && near(labelValue(shown), figure, 1e-12L, 0.005L), inputs);
        } else {
            FUZZ_CHECK(verdict.verdict == "补偿合格", inputs);
            const bool limitSupports = spanOf(in) < static_cast<float>(strtodReading(in.l));
            FUZZ_CHECK(verdict.note == (limitSupports ? "(注意：有限位支架)" : " "), inputs);
        }
        if (!near(figure, 20.8L, 1e-12L))
            FUZZ_CHECK((verdict.verdict == "补偿合格") == (figure < 20.8L), inputs);
        return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    SquareLoopInput in;
    for (std::string* field :
         {&in.diameter, &in.wall, &in.material, &in.l, &in.l1, &in.b, &in.h, &in.medium, &in.ambient, &in.coldSpring})
        *field = nextField(provider);
    const std::string optionField = nextField(provider);
    in.option = optionOf(optionField);
    Inputs inputs{{"cbowj", in.diameter}, {"cbobh", in.wall},       {"cbocz", in.material}, {"txtl", in.l},
                  {"txtl1", in.l1},       {"txtb", in.b},           {"txth", in.h},         {"txtjw", in.medium},
                  {"txthw", in.ambient},  {"txtlj", in.coldSpring}, {"option", optionField}};

    const SquareLoopResult r = calculateSquareLoop(in);
    const std::optional<std::string> expected = expectedMessage(in);
    checkMessage(r.message, expected, inputs);
    if (!r.message.empty()) {
        FUZZ_CHECK(r.fx.empty() && r.verdict.empty() && !r.note && !r.askNominalDiameter && !r.showChart, inputs);
        return 0;
    }

    FUZZ_CHECK(isShownGeneral(r.fx), inputs);
    switch (in.option) {
    case LoopOption::NotChecked:
        FUZZ_CHECK(r.verdict == "未校核补偿！！" && r.note == " " && !r.askNominalDiameter && !r.showChart, inputs);
        break;
    case LoopOption::Chart:
        FUZZ_CHECK(r.verdict == "参看表格" && !r.note && !r.askNominalDiameter && r.showChart, inputs);
        break;
    case LoopOption::SpatialCheck:
        FUZZ_CHECK(r.verdict == " " && !r.note && r.askNominalDiameter && !r.showChart, inputs);
        // R for the largest diameter the box accepts can be shown.
        FUZZ_CHECK(std::fabs(criterionOf(in, r.outsideDiameter)) <= kLargestShown * (1 + 1e-12L), inputs);
        checkDialogue(provider, in, r, inputs);
        break;
    }
    return 0;
}
