#pragma once

#include "core/analysis/PlaneAnalysis.h"
#include "core/roads/Calculation.h"

namespace natcomp {

// The stress range and the reactions of a screen's calculation, from the
// same inputs the screen read.
PlaneAnalysis analyseLBend(const LBendResult& result, const StressInput& stress);
PlaneAnalysis analyseZBend(const ZBendResult& result, const StressInput& stress);
PlaneAnalysis analyseSquareLoop(const SquareLoopResult& result, const StressInput& stress);

// The analysis of a square loop of any size under the pipe's conditions.
PlaneAnalysis squareLoopStress(const LoopSize& size, const PipeConditions& pipe, const StressInput& stress);

}  // namespace natcomp
