/*
 * Gives a round section's compliances per unit length for E = 1 and G = 1/(2(1+ν)), with the shear
 * term left at zero when shear deformation is off.
 */
#include "core/analysis/frame/SectionCompliance.h"

namespace natcomp {

SectionCompliance unitCompliance(const BeamSection& section, bool shear)
{
    const double g = 1 / (2 * (1 + kSteelPoisson));
    SectionCompliance c;
    c.axial = 1 / section.area;
    c.shear = shear ? 1 / (g * section.shearArea) : 0.0;
    c.torsion = 1 / (g * section.polar);
    c.bending = 1 / section.inertia;
    return c;
}

}  // namespace natcomp
