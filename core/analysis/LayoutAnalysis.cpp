#include "core/analysis/LayoutAnalysis.h"

namespace natcomp {

namespace {

PlaneAnalysis analyseLoop(const LoopSize& size, const ThrustBasis& basis, const StressInput& stress)
{
    return analysePlane(squareLoopRoute(size.l1, size.h, size.b), basis.forces, basis.pipe, stress);
}

}  // namespace

PlaneAnalysis analyseLBend(const LBendResult& result, const StressInput& stress)
{
    return analysePlane(lBendRoute(result.l1, result.l2), result.basis.forces, result.basis.pipe, stress);
}

PlaneAnalysis analyseZBend(const ZBendResult& result, const StressInput& stress)
{
    return analysePlane(zBendRoute(result.l1, result.l2, result.l3), result.basis.forces, result.basis.pipe, stress);
}

PlaneAnalysis analyseSquareLoop(const SquareLoopResult& result, const StressInput& stress)
{
    return analyseLoop(result.size, result.basis, stress);
}

PlaneAnalysis squareLoopStress(const LoopSize& size, const PipeConditions& pipe, const StressInput& stress)
{
    return analyseLoop(size, {pipe, loopThrust(size, pipe)}, stress);
}

std::optional<PlaneAnalysis> analysePlaneLayout(const Calculation& calculation, const StressInput& stress)
{
    if (const auto* c = std::get_if<LBendCalculation>(&calculation))
        return analyseLBend(c->result, stress);
    if (const auto* c = std::get_if<ZBendCalculation>(&calculation))
        return analyseZBend(c->result, stress);
    if (const auto* c = std::get_if<SquareLoopCalculation>(&calculation))
        return analyseSquareLoop(c->result, stress);
    return std::nullopt;
}

}  // namespace natcomp
