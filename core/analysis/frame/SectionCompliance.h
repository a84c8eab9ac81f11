#pragma once

#include "core/analysis/frame/BeamSection.h"

namespace natcomp {

// The compliances of a round section per unit length: 1/EA, 1/(κ·G·A)
// (0 without shear deformation), 1/(G·J) and 1/(E·I). The section is the
// same about every diameter, so no axes of its own are needed.
struct SectionCompliance {
    double axial = 0;
    double shear = 0;
    double torsion = 0;
    double bending = 0;
};

// Which deformations of the pipe the model takes: axial deformation by
// default, shear deformation when asked for.
struct Deformation {
    bool axial = true;
    bool shear = false;
};

// The compliances of a section for E = 1, G = 1 / (2·(1 + ν)). Without
// axial deformation the section is 10^6 times as stiff along its axis: what
// axial strain is left changes the forces by less than 10^-7 of themselves
// on the layouts of the screens, and the solve keeps its precision (a
// stiffer section would lose more to rounding than it gains).
SectionCompliance unitCompliance(const BeamSection& section, Deformation deformation);

}  // namespace natcomp
