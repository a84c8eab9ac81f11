#pragma once

#include <initializer_list>

namespace natcomp {

// What the bend calculators check between the material lookup and their
// formulas, in this order: every arm longer than zero, a pipe section that
// can be built, a medium not colder than the surroundings (the limits take a
// square root of the rise), and arms and temperatures within the single
// range. The message to show, or nullptr when all pass.
const char* checkBendInputs(std::initializer_list<double> arms, double outsideDiameter, double wallThickness,
                            double tMedium, double tAmbient);

}  // namespace natcomp
