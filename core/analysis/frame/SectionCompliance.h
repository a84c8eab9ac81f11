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
// axial deformation the section is 10^4 times as stiff along its axis: its
// axial strain then changes the forces by 10^-4·(i/L)² of themselves
// (i the radius of gyration, L a leg), and the solve stays well conditioned.
SectionCompliance unitCompliance(const BeamSection& section, Deformation deformation);

}  // namespace natcomp
