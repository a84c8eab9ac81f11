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

// The compliances of a section for E = 1, G = 1 / (2·(1 + ν)), with or
// without shear deformation.
SectionCompliance unitCompliance(const BeamSection& section, bool shear);

}  // namespace natcomp
