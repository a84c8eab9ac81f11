#pragma once

#include "shell/runtime/Value.h"

namespace natcomp {

// Elastic-centre thrust procedures. Results first (kgf, written as numbers),
// then the inputs: lengths in m and temperatures in °C as single-precision
// numbers, E (10^6 kgf/cm²), I (cm⁴) and α (10^-6 per °C) as values.

// Square expansion loop; fy is always 0. k is the cold-spring coefficient.
void fxtuili(Value& fx, Value& fy, float l1, float h, float b, float l, float tMedium, float tAmbient,
             Value e, Value i, Value alpha, Value k);

// L-shaped bend: l1 along y, l2 along x.
void ltuili(Value& fx, Value& fy, float l1, float l2, float tMedium, float tAmbient, Value e, Value i, Value alpha);

// Z-shaped bend: parallel arms l1 and l3 joined by l2; sx is the span l1 + l3.
void ztuili(Value& fx, Value& fy, float l1, float l2, float l3, float sx, float tMedium, float tAmbient, Value e,
            Value i, Value alpha);

}  // namespace natcomp
