#pragma once

#include "core/modules/dianbujisuan.h"

#include <string>
#include <vector>

namespace natcomp {

// A point of a plane layout where the bending moment may be largest: an
// anchor (A first, B last) or a corner (C1, C2, …), in the procedure's axes (m).
struct RoutePoint {
    std::string name;
    double x = 0;
    double y = 0;
    bool corner = false;
};

// The layouts' lines from the first anchor A to the second anchor B.
// L-bend: A = (0, L1) → (0, 0) → B = (L2, 0).
std::vector<RoutePoint> lBendRoute(double l1, double l2);
// Z-bend: A = (−L1, 0) → (0, 0) → (0, L2) → B = (L3, L2).
std::vector<RoutePoint> zBendRoute(double l1, double l2, double l3);
// Square loop: A = (0, 0) → (L1, 0) → (L1, H) → (L1 + B, H) → (L1 + B, 0) → B = (2·L1 + B, 0).
// Held at two guides inside a longer span, its ends are the guide points G1
// and G2 instead of the anchors A and B.
std::vector<RoutePoint> squareLoopRoute(double l1, double h, double b, bool guided = false);

// The bending moment (kgf·m) at a point of the line under the thrust at the
// elastic centre: M = Fx·(y − yc) − Fy·(x − xc).
double momentAt(const Forces& forces, double x, double y);

}  // namespace natcomp
