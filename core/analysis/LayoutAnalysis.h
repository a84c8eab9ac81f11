#pragma once

#include "core/analysis/PlaneAnalysis.h"
#include "core/roads/Calculation.h"

#include <optional>

namespace natcomp {

// The moments and the stress check of a screen's calculation, from the
// same inputs and the same thrust the screen showed.
PlaneAnalysis analyseLBend(const LBendResult& result, const StressInput& stress);
PlaneAnalysis analyseZBend(const ZBendResult& result, const StressInput& stress);
PlaneAnalysis analyseSquareLoop(const SquareLoopResult& result, const StressInput& stress);

// The stress of a square loop of any size under the pipe's conditions: its
// thrust by fxtuili, then the moments and the stress check.
PlaneAnalysis squareLoopStress(const LoopSize& size, const PipeConditions& pipe, const StressInput& stress);

// The analysis of a plane layout's calculation; nothing for the spatial
// run, which has no thrust.
std::optional<PlaneAnalysis> analysePlaneLayout(const Calculation& calculation, const StressInput& stress);

}  // namespace natcomp
