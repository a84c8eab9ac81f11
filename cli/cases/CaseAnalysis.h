#pragma once

#include "cli/cases/CaseResult.h"
#include "core/analysis/StressCheck.h"

#include <string>

namespace natcomp {

// Why the stress check's options, as given for a pipe of this outside
// diameter (mm), cannot be used: one allowable without the other, or the
// message of the first field the check refuses. Empty when they can.
std::string stressOptionProblem(const StressInput& stress, double outsideDiameter);

// The stress check and the reactions of a computed case of a plane layout
// (nothing for another): a case whose stress options cannot be used ends in
// their message, as a case does; else it carries the analysis, which may
// hold a message of its own (a cold spring outside 0…1).
void analyseCase(CaseResult& result, const StressInput& stress);

}  // namespace natcomp
