#include "core/analysis/frame/SectionCompliance.h"

namespace natcomp {

namespace {

constexpr double kAxiallyRigid = 1e6;

}  // namespace

SectionCompliance unitCompliance(const BeamSection& section, Deformation deformation)
{
    const double g = 1 / (2 * (1 + kSteelPoisson));
    SectionCompliance c;
    c.axial = 1 / (section.area * (deformation.axial ? 1 : kAxiallyRigid));
    c.shear = deformation.shear ? 1 / (g * section.shearArea) : 0.0;
    c.torsion = 1 / (g * section.polar);
    c.bending = 1 / section.inertia;
    return c;
}

}  // namespace natcomp
