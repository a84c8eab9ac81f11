#pragma once

namespace natcomp {

class SheetWriter;
struct PlaneAnalysis;
struct PlaneLayout;

// 计算依据 of a plane layout: the stress range's formulas with the units
// each is evaluated in, the codes whose form they take, the cold spring and
// the two moduli.
void writePlaneBasis(SheetWriter& writer, const PlaneLayout& layout, const PlaneAnalysis& analysis);
// 计算假定 of a plane layout: what the model leaves out, on the safe side.
void writePlaneAssumptions(SheetWriter& writer, const PlaneLayout& layout);

// 计算依据 and 计算假定 of the spatial check.
void writeSpatialBasis(SheetWriter& writer);
void writeSpatialAssumptions(SheetWriter& writer);

}  // namespace natcomp
