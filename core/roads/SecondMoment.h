#pragma once

namespace natcomp {

// Second moment of area of a pipe section (cm⁴) from the outside diameter
// and the wall thickness (mm): 0.049 × (D⁴ − d⁴) × 10^-4.
double secondMomentOfArea(double outsideDiameter, double wallThickness);

// A pipe that can be built: D > 0, 0 < s ≤ D / 2.
bool pipeSizeValid(double outsideDiameter, double wallThickness);

// Whether a second moment of area can carry the formulas: finite and
// greater than zero. Of an absurd pipe (D from about 1e17 mm with a wall of a
// few mm) D⁴ − d⁴ cancels to 0 in double precision; such a pipe is beyond
// the range of the numbers ("数值超出范围"), not a pipe that pushes with 0.
bool secondMomentComputable(double secondMoment);

}  // namespace natcomp
