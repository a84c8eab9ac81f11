#include "cli/cases/RunCase.h"

#include "cli/cases/AnchorCase.h"
#include "cli/cases/RouteCase.h"
#include "cli/cases/UnknownMaterial.h"
#include "core/roads/LBendRoad.h"
#include "core/roads/LoopChartRoad.h"
#include "core/roads/Messages.h"
#include "core/roads/SpatialRoad.h"
#include "core/roads/SquareLoopRoad.h"
#include "core/roads/ZBendRoad.h"
#include "core/roads/anchor/AnchorTexts.h"
#include "core/runtime/NumberText.h"

namespace natcomp {

namespace {

// The calculation of a case made in its result, where it stays (for the
// analysis and the sheet) or is dropped once the labels are taken. (A road
// that returns its one result, message or not, spares a batch the moves of
// every text.)
template <class Kept>
Kept& calculationIn(CaseResult& result)
{
    return std::get<Kept>(result.calculation.emplace(std::in_place_type<Kept>));
}

void keepIf(KeepCalculation keep, CaseResult& result)
{
    if (keep == KeepCalculation::No)
        result.calculation.reset();
}

CaseResult runLBend(const Case& c, KeepCalculation keep)
{
    CaseResult result;
    LBendCalculation& calculation = calculationIn<LBendCalculation>(result);
    calculation.input = {.medium = c.text(Field::Tm),
                         .ambient = c.text(Field::Ta),
                         .l1 = c.text(Field::L1),
                         .l2 = c.text(Field::L2),
                         .diameter = c.text(Field::Od),
                         .wall = c.text(Field::Wall),
                         .material = c.text(Field::Material)};
    calculation.result = calculateLBend(calculation.input);
    const LBendResult& r = calculation.result;
    if (!r.message.empty()) {
        result = caseMessage(r.message);
    } else {
        result.results = {{"fx", r.fx}, {"fy", r.fy}, {"short_arm", r.shortArm}, {"verdict", r.verdict.text}};
        keepIf(keep, result);
    }
    return result;
}

CaseResult runZBend(const Case& c, KeepCalculation keep)
{
    CaseResult result;
    ZBendCalculation& calculation = calculationIn<ZBendCalculation>(result);
    calculation.input = {.l1 = c.text(Field::L1),
                         .l2 = c.text(Field::L2),
                         .l3 = c.text(Field::L3),
                         .diameter = c.text(Field::Od),
                         .wall = c.text(Field::Wall),
                         .material = c.text(Field::Material),
                         .medium = c.text(Field::Tm),
                         .ambient = c.text(Field::Ta)};
    calculation.result = calculateZBend(calculation.input);
    const ZBendResult& r = calculation.result;
    if (!r.message.empty()) {
        result = caseMessage(r.message);
    } else {
        result.results = {{"fx", r.fx}, {"fy", r.fy}, {"l2max", r.limit}, {"verdict", r.verdict.text}};
        keepIf(keep, result);
    }
    return result;
}

// The square loop as its screen runs it: the thrust, then the chosen
// option. Where the screen asks for the nominal diameter, the case's text
// is the one answer; an answer the box would ask again for ends the case in
// the box's prompt.
CaseResult runLoop(const Case& c, KeepCalculation keep)
{
    CaseResult result;
    SquareLoopCalculation& calculation = calculationIn<SquareLoopCalculation>(result);
    calculation.input = {.l = c.text(Field::L),
                         .l1 = c.text(Field::L1),
                         .b = c.text(Field::B),
                         .h = c.text(Field::H),
                         .coldSpring = c.text(Field::K),
                         .medium = c.text(Field::Tm),
                         .ambient = c.text(Field::Ta),
                         .diameter = c.text(Field::Od),
                         .wall = c.text(Field::Wall),
                         .material = c.text(Field::Material),
                         .option = *loopOptionNamed(c.text(Field::Check))};
    calculation.result = calculateSquareLoop(calculation.input);
    const SquareLoopResult& r = calculation.result;
    if (!r.message.empty())
        return caseMessage(r.message);
    std::string verdict = r.verdict;
    std::optional<std::string> note = r.note;
    if (r.askNominalDiameter) {
        const NominalDiameterAnswer answer = judgeNominalDiameter(c.text(Field::Dn), r.outsideDiameter);
        if (!answer.accepted)
            return caseMessage(answer.prompt);
        calculation.nominalDiameter = answer.accepted;
        calculation.compensation = checkCompensation(r.check, *answer.accepted);
        verdict = calculation.compensation->verdict;
        note = calculation.compensation->note;
    }
    result.results = {{"fx", r.fx}, {"verdict", std::move(verdict)}};
    if (note)
        result.results.emplace_back("note", std::move(*note));
    keepIf(keep, result);
    return result;
}

CaseResult runSpatial(const Case& c, const ScratchPlace& scratch, KeepCalculation keep)
{
    CaseResult result;
    SpatialCalculation& calculation = calculationIn<SpatialCalculation>(result);
    calculation.input = {.medium = c.text(Field::Tm),
                         .ambient = c.text(Field::Ta),
                         .diameter = c.text(Field::Dn),
                         .material = c.text(Field::Material),
                         .nodeCount = c.text(Field::Nodes),
                         .coordinates = c.text(Field::Coords),
                         .scratchPath = scratch.path,
                         .scratchUsable = scratch.usable};
    calculation.result = calculateSpatial(calculation.input);
    const SpatialResult& r = calculation.result;
    if (!r.message.empty()) {
        result = caseMessage(r.message);
    } else {
        result.results = {{"r", r.figure}, {"sign", r.sign}, {"verdict", r.verdict.text}, {"remark", r.remark}};
        keepIf(keep, result);
    }
    return result;
}

// The chart opens from the square-loop screen, which has tested its texts
// as numbers first; the chart itself writes its own wording in place of a
// figure it has no data for, which a case reports as its message.
CaseResult runChart(const Case& c)
{
    for (Field field : {Field::Tm, Field::Ta, Field::K})
        if (!isNumericText(c.text(field)))
            return caseMessage(messages::kDataWrong);
    std::string figure = chartElongationText({.medium = c.text(Field::Tm),
                                              .material = c.text(Field::Material),
                                              .ambient = c.text(Field::Ta),
                                              .coldSpring = c.text(Field::K)});
    if (!isNumericText(figure))
        return caseMessage(std::move(figure));
    return {{}, {{"elongation", std::move(figure)}}, std::nullopt, std::nullopt};
}

// The keys of a side's results.
struct SideKeys {
    const char* friction;
    const char* elastic;
    const char* pressure;
    const char* total;
};

// The anchor load; a side without a run has no results. Its figures as
// the screen shows them.
CaseResult runAnchorLoad(const Case& c, KeepCalculation keep)
{
    std::variant<AnchorInput, std::string> made = anchorInputOf(c);
    if (auto* problem = std::get_if<std::string>(&made))
        return caseMessage(std::move(*problem));
    CaseResult result;
    AnchorCalculation& calculation = calculationIn<AnchorCalculation>(result);
    calculation.input = std::move(std::get<AnchorInput>(made));
    calculation.result = calculateAnchorLoad(calculation.input);
    const AnchorResult& r = calculation.result;
    if (!r.message.empty())
        return caseMessage(r.message);
    result.results.emplace_back("weight_kgf_per_m", formatFixed(r.weight.total, 4));
    const std::pair<const std::optional<SideLoad>*, SideKeys> sides[] = {
        {&r.left, {"left_friction_kgf", "left_elastic_kgf", "left_pressure_kgf", "left_total_kgf"}},
        {&r.right, {"right_friction_kgf", "right_elastic_kgf", "right_pressure_kgf", "right_total_kgf"}}};
    for (const auto& [side, keys] : sides) {
        if (!*side)
            continue;
        const SideLoad& l = **side;
        result.results.emplace_back(keys.friction, kgfText(l.friction));
        result.results.emplace_back(keys.elastic, kgfText(l.compensation));
        result.results.emplace_back(keys.pressure, kgfText(l.pressureForce));
        result.results.emplace_back(keys.total, kgfText(l.total));
    }
    result.results.emplace_back("net_kgf", kgfText(r.load.net));
    result.results.emplace_back("net_kn", kilonewtonText(r.load.net));
    if (r.load.factor)
        result.results.emplace_back("factor", formatGeneral(*r.load.factor));
    result.results.emplace_back("lateral_kgf", kgfText(r.load.lateral));
    keepIf(keep, result);
    return result;
}

// The case through its screen's road, the screen's own messages.
CaseResult runScreenRoad(const Case& c, const ScratchPlace& scratch, KeepCalculation keep)
{
    switch (c.spec->layout) {
    case Layout::LBend:
        return runLBend(c, keep);
    case Layout::ZBend:
        return runZBend(c, keep);
    case Layout::Loop:
        return runLoop(c, keep);
    case Layout::Spatial:
        return runSpatial(c, scratch, keep);
    case Layout::Chart:
        return runChart(c);
    case Layout::Anchor:
        return runAnchorLoad(c, keep);
    case Layout::Route:
        // Without supports between its anchors and without a stress check:
        // a batch row gives them from its own columns.
        return runRouteCase(c, StressInput{}, RouteChoices{});
    }
    return caseMessage(messages::kDataWrong);
}

}  // namespace

CaseResult runCase(const Case& c, const ScratchPlace& scratch, KeepCalculation keep)
{
    CaseResult result = runScreenRoad(c, scratch, keep);
    result.message = namingUnknownMaterial(std::move(result.message), c.text(Field::Material));
    return result;
}

}  // namespace natcomp
