/*
 * Runs the plane stress analysis on a computed case, after checking the stress options against the
 * pipe's outside diameter.
 */
#include "cli/cases/CaseAnalysis.h"

#include "core/analysis/LayoutAnalysis.h"
#include "core/roads/Messages.h"
#include "core/runtime/NumberText.h"

namespace natcomp {

std::string stressOptionProblem(const StressInput& stress, double outsideDiameter)
{
    // One allowable given without the other is a problem before the stress inputs are read.
    if (isBlankText(stress.allowCold) != isBlankText(stress.allowHot))
        return messages::kAllowablesUnpaired;
    return readStressInput(stress, outsideDiameter).message;
}

void analyseCase(CaseResult& result, const StressInput& stress)
{
    if (!result.calculation)
        return;
    const std::optional<PlaneLayout> layout = planeLayout(*result.calculation);
    if (!layout)
        return;
    if (std::string problem = stressOptionProblem(stress, layout->pipe.outsideDiameter); !problem.empty()) {
        // The message replaces the whole result, the calculation included.
        result = caseMessage(std::move(problem));
        return;
    }
    result.analysis = analysePlane(*layout, stress);
}

}  // namespace natcomp
