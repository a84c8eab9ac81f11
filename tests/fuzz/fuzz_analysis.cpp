// The analysis of a calculation: moments at the anchors and corners and the
// thermal stress check, after the road of an L-bend, a Z-bend or a square
// loop. The fuzz data: the layout ("1", "2" or "3"), ten fields that the
// layout's screen takes in this order of meaning (medium, ambient, L1, L2
// or B, outside diameter, wall, material, L3 or L, H, cold-spring
// coefficient), then the stress check's bend radius R, cycles N and
// allowable stresses [σ]c and [σ]h.
#include "core/analysis/LayoutAnalysis.h"
#include "core/analysis/Units.h"
#include "core/roads/Messages.h"
#include "support/Check.h"
#include "support/Fields.h"
#include "support/Grammar.h"
#include "support/Labels.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

using namespace natcomp;
using namespace natcomp::fuzz;

bool isBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// One field of the stress check: left blank, a positive finite number, or
// the message that names it.
struct StressField {
    std::optional<double> value;
    std::optional<std::string> message;
};

StressField readField(const std::string& text, const char* wrong, const char* notPositive)
{
    if (isBlank(text))
        return {};
    if (!grammarAccepts(text) || !std::isfinite(strtodReading(text)))
        return {std::nullopt, wrong};
    if (!(strtodReading(text) > 0))
        return {std::nullopt, notPositive};
    return {strtodReading(text), std::nullopt};
}

// The stress check's inputs as numbers, or the message for the first bad
// field in the order R, N, [σ]c, [σ]h.
struct Reading {
    std::optional<std::string> message;
    double radius = 0;
    double cycles = 7000;
    std::optional<double> cold;
    std::optional<double> hot;
};

Reading refused(std::string message)
{
    Reading reading;
    reading.message = std::move(message);
    return reading;
}

Reading readStress(const StressInput& in, double outsideDiameter)
{
    Reading reading;
    const StressField radius = readField(in.bendRadius, "弯管半径R数据有误", "弯管半径R必须大于0");
    if (radius.message)
        return refused(*radius.message);
    reading.radius = radius.value.value_or(1.5 * outsideDiameter);
    if (reading.radius < outsideDiameter / 2)
        return refused("弯管半径R不能小于管道外径的一半");
    const StressField cycles = readField(in.cycles, "循环次数N数据有误", "循环次数N必须大于0");
    if (cycles.message)
        return refused(*cycles.message);
    reading.cycles = cycles.value.value_or(7000);
    const StressField cold = readField(in.allowCold, "许用应力[σ]c数据有误", "许用应力[σ]c必须大于0");
    if (cold.message)
        return refused(*cold.message);
    const StressField hot = readField(in.allowHot, "许用应力[σ]h数据有误", "许用应力[σ]h必须大于0");
    if (hot.message)
        return refused(*hot.message);
    reading.cold = cold.value;
    reading.hot = hot.value;
    return reading;
}

bool shown(long double figure) { return std::isfinite(figure) && std::fabs(figure) <= FLT_MAX; }

// The stresses, the factor, the allowable range and the verdict against
// the rules, the points named and the largest ones found.
void checkStress(const PlaneAnalysis& a, const Reading& reading, const Inputs& inputs)
{
    FUZZ_CHECK(shown(a.sectionModulus) && shown(a.characteristic) && shown(a.bendSif) && a.bendSif >= 1, inputs);
    const bool guided = a.points.front().point.name == "G1";
    FUZZ_CHECK(guided ? a.points.back().point.name == "G2"
                      : a.points.front().point.name == "A" && a.points.back().point.name == "B",
               inputs);
    if (a.legsTooShort) {
        FUZZ_CHECK(a.verdict.text == "未校核应力：臂长小于弯管所需长度" && a.maxStress == 0 && !a.utilisation, inputs);
        return;
    }
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        const PointAnalysis& p = a.points[i];
        FUZZ_CHECK(shown(p.moment) && shown(p.stress * kMpaPerKgfCm2) && p.stress >= 0, inputs);
        FUZZ_CHECK(p.sif == (p.point.corner ? a.bendSif : 1.0), inputs);
        FUZZ_CHECK(p.point.corner == (i > 0 && i + 1 < a.points.size()), inputs);
        FUZZ_CHECK(std::fabs(p.moment) <= std::fabs(a.points[a.largestMoment].moment), inputs);
        FUZZ_CHECK(p.stress <= a.points[a.largestStress].stress, inputs);
    }
    FUZZ_CHECK(near(a.maxStress, a.points[a.largestStress].stress * 0.0980665L, 1e-12L), inputs);

    const long double factor = std::fmin(1.0L, 6 * std::pow(static_cast<long double>(reading.cycles), -0.2L));
    FUZZ_CHECK(near(a.factor, factor, 1e-12L), inputs);
    FUZZ_CHECK(a.allowable.has_value() == (reading.cold && reading.hot), inputs);
    if (!a.allowable) {
        FUZZ_CHECK(a.verdict.text == "未校核应力" && !a.utilisation, inputs);
        return;
    }
    const long double allowable = factor * (1.25L * *reading.cold + 0.25L * *reading.hot);
    FUZZ_CHECK(shown(*a.allowable) && near(*a.allowable, allowable, 1e-12L), inputs);
    FUZZ_CHECK(a.utilisation && shown(*a.utilisation) && near(*a.utilisation, a.maxStress / allowable * 100, 1e-12L),
               inputs);
    if (near(a.maxStress, allowable, 1e-12L))
        return;  // too close to tell
    if (a.maxStress < allowable)
        FUZZ_CHECK(a.verdict.text == "应力合格" && a.verdict.colour == kDarkGreen, inputs);
    else
        FUZZ_CHECK(a.verdict.text == "应力不合格" && a.verdict.colour == kRed, inputs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const std::string layout = nextField(provider);
    std::array<std::string, 10> f;
    for (std::string& field : f)
        field = nextField(provider);
    StressInput stress;
    for (std::string* field : {&stress.bendRadius, &stress.cycles, &stress.allowCold, &stress.allowHot})
        *field = nextField(provider);
    Inputs inputs{{"layout", layout}};
    for (std::size_t i = 0; i < f.size(); ++i)
        inputs.emplace_back("field " + std::to_string(i), f[i]);
    inputs.insert(
        inputs.end(),
        {{"R", stress.bendRadius}, {"N", stress.cycles}, {"[σ]c", stress.allowCold}, {"[σ]h", stress.allowHot}});

    const int choice = layout.empty() ? 0 : (static_cast<unsigned char>(layout[0]) - '1' + 3) % 3;
    std::optional<PlaneAnalysis> analysis;
    std::size_t points = 0;
    if (choice == 0) {
        const LBendResult r = calculateLBend({f[0], f[1], f[2], f[3], f[4], f[5], f[6]});
        if (r.message.empty())
            analysis = analyseLBend(r, stress);
        points = 3;
    } else if (choice == 1) {
        const ZBendResult r = calculateZBend({f[2], f[3], f[7], f[4], f[5], f[6], f[0], f[1]});
        if (r.message.empty())
            analysis = analyseZBend(r, stress);
        points = 4;
    } else {
        const SquareLoopResult r =
            calculateSquareLoop({f[7], f[2], f[3], f[8], f[9], f[0], f[1], f[4], f[5], f[6], LoopOption::NotChecked});
        if (r.message.empty())
            analysis = analyseSquareLoop(r, stress);
        points = 6;
    }
    if (!analysis)
        return 0;  // the sheet is made of successful calculations only

    const PlaneAnalysis& a = *analysis;
    // No cold spring outside 0…1 and no modulus at an ambient beyond the
    // table (the loop's ambient may lie above its medium): nothing formed.
    if (a.message == messages::kColdSpringOutOfBounds || a.message == messages::kNoTemperatureData) {
        FUZZ_CHECK(a.points.empty() && a.reactions.empty(), inputs);
        FUZZ_CHECK(a.message == messages::kNoTemperatureData || points == 6, inputs);  // only the loop has a k
        return 0;
    }
    FUZZ_CHECK(a.points.size() == points, inputs);
    // The anchors' reactions balance, operating and at installation.
    for (const AnchorReaction::State state : {AnchorReaction::State::Operating, AnchorReaction::State::Installation}) {
        long double fx = 0, fy = 0, scale = 0;
        for (const AnchorReaction& r : a.reactions) {
            if (r.state != state)
                continue;
            fx += r.fx;
            fy += r.fy;
            scale = std::fmax(scale, std::fmax(std::fabs(r.fx), std::fabs(r.fy)));
        }
        FUZZ_CHECK(std::fabs(fx) <= 1e-9L * scale && std::fabs(fy) <= 1e-9L * scale, inputs);
    }
    const Reading reading = readStress(stress, strtodReading(f[4]));
    if (a.message == messages::kNumberOutOfRange) {
        // A moment beyond the shown range comes first; a bad field of the
        // stress check before its figures.
        bool momentsShown = true;
        for (const PointAnalysis& p : a.points)
            momentsShown = momentsShown && shown(p.moment);
        FUZZ_CHECK(!momentsShown || !reading.message, inputs);
        return 0;
    }
    FUZZ_CHECK(a.message == reading.message.value_or(""), inputs);
    if (!a.message.empty()) {
        FUZZ_CHECK(a.verdict.text.empty() && !a.allowable && a.maxStress == 0, inputs);
        for (const PointAnalysis& p : a.points)
            FUZZ_CHECK(shown(p.moment), inputs);
        return 0;
    }
    checkStress(a, reading, inputs);
    return 0;
}
