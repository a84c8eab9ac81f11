#include "cli/RunCase.h"

#include "core/roads/LBendRoad.h"
#include "core/roads/LoopChartRoad.h"
#include "core/roads/Messages.h"
#include "core/roads/SpatialRoad.h"
#include "core/roads/SquareLoopRoad.h"
#include "core/roads/ZBendRoad.h"
#include "core/runtime/NumberText.h"

namespace natcomp {

namespace {

CaseResult failed(std::string message) { return {std::move(message), {}}; }

CaseResult runLBend(const Case& c)
{
    const LBendResult r = calculateLBend({c.text(Field::Tm), c.text(Field::Ta), c.text(Field::L1),
                                          c.text(Field::L2), c.text(Field::Od), c.text(Field::Wall),
                                          c.text(Field::Material)});
    if (!r.message.empty())
        return failed(r.message);
    return {{}, {{"fx", r.fx}, {"fy", r.fy}, {"short_arm", r.shortArm}, {"verdict", r.verdict.text}}};
}

CaseResult runZBend(const Case& c)
{
    const ZBendResult r = calculateZBend({c.text(Field::L1), c.text(Field::L2), c.text(Field::L3),
                                          c.text(Field::Od), c.text(Field::Wall), c.text(Field::Material),
                                          c.text(Field::Tm), c.text(Field::Ta)});
    if (!r.message.empty())
        return failed(r.message);
    return {{}, {{"fx", r.fx}, {"fy", r.fy}, {"l2max", r.limit}, {"verdict", r.verdict.text}}};
}

// The square loop as its screen runs it: the thrust, then the chosen
// option. Where the screen asks for the nominal diameter, the case's text
// is the one answer; an answer the box would ask again for ends the case in
// the box's prompt.
CaseResult runLoop(const Case& c)
{
    const SquareLoopInput input{c.text(Field::L),    c.text(Field::L1),   c.text(Field::B),
                                c.text(Field::H),    c.text(Field::K),    c.text(Field::Tm),
                                c.text(Field::Ta),   c.text(Field::Od),   c.text(Field::Wall),
                                c.text(Field::Material), *loopOptionNamed(c.text(Field::Check))};
    const SquareLoopResult r = calculateSquareLoop(input);
    if (!r.message.empty())
        return failed(r.message);
    std::string verdict = r.verdict;
    std::optional<std::string> note = r.note;
    if (r.askNominalDiameter) {
        const NominalDiameterAnswer answer = judgeNominalDiameter(c.text(Field::Dn), r.outsideDiameter);
        if (!answer.accepted)
            return failed(answer.prompt);
        CompensationVerdict checked = checkCompensation(r.check, *answer.accepted);
        verdict = std::move(checked.verdict);
        note = std::move(checked.note);
    }
    CaseResult result{{}, {{"fx", r.fx}, {"verdict", verdict}}};
    if (note)
        result.results.emplace_back("note", *note);
    return result;
}

CaseResult runSpatial(const Case& c, const std::string& scratchPath)
{
    const SpatialResult r = calculateSpatial({c.text(Field::Tm), c.text(Field::Ta), c.text(Field::Dn),
                                              c.text(Field::Material), c.text(Field::Nodes),
                                              c.text(Field::Coords), scratchPath});
    if (!r.message.empty())
        return failed(r.message);
    return {{}, {{"r", r.figure}, {"sign", r.sign}, {"verdict", r.verdict.text}, {"remark", r.remark}}};
}

// The chart opens from the square-loop screen, which has tested its texts
// as numbers first; the chart itself writes its own wording in place of a
// figure it has no data for, which a case reports as its message.
CaseResult runChart(const Case& c)
{
    for (Field field : {Field::Tm, Field::Ta, Field::K})
        if (!isNumericText(c.text(field)))
            return failed(messages::kDataWrong);
    std::string figure =
        chartElongationText({c.text(Field::Tm), c.text(Field::Material), c.text(Field::Ta), c.text(Field::K)});
    if (!isNumericText(figure))
        return failed(std::move(figure));
    return {{}, {{"elongation", std::move(figure)}}};
}

}  // namespace

CaseResult runCase(const Case& c, const std::string& scratchPath)
{
    switch (c.spec->layout) {
    case Layout::LBend:
        return runLBend(c);
    case Layout::ZBend:
        return runZBend(c);
    case Layout::Loop:
        return runLoop(c);
    case Layout::Spatial:
        return runSpatial(c, scratchPath);
    case Layout::Chart:
        return runChart(c);
    }
    return failed(messages::kDataWrong);
}

}  // namespace natcomp
