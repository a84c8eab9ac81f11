/*
 * Turns each screen's result into a plane layout and passes it, with the stress inputs, to
 * analysePlane. The square loop goes through squareLoopStress, which takes any loop size, not only
 * a screen's result.
 */
#include "core/analysis/LayoutAnalysis.h"

namespace natcomp {

PlaneAnalysis analyseLBend(const LBendResult& result, const StressInput& stress)
{
    return analysePlane(lBendLayout(result), stress);
}

PlaneAnalysis analyseZBend(const ZBendResult& result, const StressInput& stress)
{
    return analysePlane(zBendLayout(result), stress);
}

PlaneAnalysis analyseSquareLoop(const SquareLoopResult& result, const StressInput& stress)
{
    return squareLoopStress(result.size, result.basis.pipe, stress);
}

PlaneAnalysis squareLoopStress(const LoopSize& size, const PipeConditions& pipe, const StressInput& stress)
{
    return analysePlane(squareLoopLayout(size, pipe), stress);
}

}  // namespace natcomp
