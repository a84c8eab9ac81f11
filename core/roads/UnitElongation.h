#pragma once

namespace natcomp {

// Thermal elongation per metre of pipe (cm/m): 10^-4·α, times the rise.
double unitElongation(double tMedium, double tAmbient, double alpha);

}  // namespace natcomp
