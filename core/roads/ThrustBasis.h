#pragma once

#include "core/modules/dianbujisuan.h"
#include "core/roads/MaterialLookup.h"

namespace natcomp {

// The pipe and its conditions as a pipe calculator read them.
struct PipeConditions {
    MaterialProperties material;  // α and E at the medium temperature
    double outsideDiameter = 0;   // D (mm)
    double wallThickness = 0;     // s (mm)
    double secondMoment = 0;      // I (cm⁴), second moment of area
    double unitElongation = 0;    // e (cm/m); on the square loop the cold spring included
    double tMedium = 0;           // °C
    double tAmbient = 0;          // °C
};

// The pipe's conditions from what was read: I from D and s, the unit
// elongation e from α and the temperatures, times the cold-spring factor k
// where the road takes it into e (the square loop).
PipeConditions pipeConditions(const MaterialProperties& material, double outsideDiameter, double wallThickness,
                              double tMedium, double tAmbient, double k = 1);

// What a pipe calculator's thrust was computed from, and the thrust itself
// with the terms the procedure formed: the numbers behind the labels, for
// the calculation sheet and the analysis.
struct ThrustBasis {
    PipeConditions pipe;
    Forces forces;
};

}  // namespace natcomp
