#pragma once

namespace natcomp {

// What a bend of radius R does to the beam model and to the stress: its
// characteristic h = s·R / r² (r the mean radius), the flexibility factor
// k = 1.65 / h and the stress intensification factors in its plane
// ii = 0.9 / h^(2/3) and out of it io = 0.75 / h^(2/3), none below 1.
struct BendFactors {
    double characteristic = 0;  // h
    double flexibility = 1;     // k
    double inPlane = 1;         // ii
    double outOfPlane = 1;      // io
};

// From the wall s, the bend radius R and the outside diameter D, all in mm.
BendFactors bendFactors(double wallThickness, double bendRadius, double outsideDiameter);

}  // namespace natcomp
