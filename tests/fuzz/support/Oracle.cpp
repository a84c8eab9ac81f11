/*
 * States expected outcomes for the fuzz checks from the tables and rules: whether the property
 * lookup has data for a material and temperature, whether a value overflows single precision, and
 * whether a pipe section can be built.
 */
#include "support/Oracle.h"

#include "support/Grammar.h"

#include <cfloat>
#include <cmath>

namespace natcomp::fuzz {

bool lookupHasData(const std::string& temperature, const std::string& material)
{
    double top = 0;
    // Any material text other than the three exact names has no table, whatever the temperature.
    if (material == "Q235-A")
        top = 300;
    else if (material == "20" || material == "10")
        top = 400;
    else
        return false;
    // The grammar is checked first, so strtod only reads accepted texts. Both ends are inclusive:
    // "100" and "300" with Q235-A have data, "300.5" has none.
    if (!grammarAccepts(temperature))
        return false;
    const double t = strtodReading(temperature);
    return t >= 100 && t <= top;
}

// Strictly beyond FLT_MAX, so FLT_MAX itself fits; an infinity counts as beyond.
bool beyondSingle(double value) { return std::fabs(value) > FLT_MAX; }

// A NaN fails every comparison and so is never buildable; a wall of exactly half the diameter is
// accepted.
bool pipeBuildable(double outsideDiameter, double wallThickness)
{
    // Halved in long double, whose range holds every half of a double exactly.
    return outsideDiameter > 0 && wallThickness > 0 &&
           static_cast<long double>(wallThickness) <= static_cast<long double>(outsideDiameter) / 2;
}

}  // namespace natcomp::fuzz
