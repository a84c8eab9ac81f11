/*
 * Forms a tube's beam section in SI units from its outside diameter and wall given in mm.
 */
#include "core/analysis/frame/BeamSection.h"

#include "core/roads/anchor/PipeWeight.h"

#include <cmath>

namespace natcomp {

namespace {

constexpr double kPi = 3.14159265358979323846;

double cowperCoefficient(double ratio)
{
    const double nu = kSteelPoisson;
    const double m2 = ratio * ratio;
    const double p = (1 + m2) * (1 + m2);
    // For a thin wall, m → 1, so p = 4 and κ = 6·1.3·4 / (9.8·4 + 23.6) ≈ 0.50.
    return 6 * (1 + nu) * p / ((7 + 6 * nu) * p + (20 + 12 * nu) * m2);
}

}  // namespace

BeamSection tubeSection(double outsideDiameter, double wallThickness)
{
    const double bore = boreDiameter(outsideDiameter, wallThickness);
    const double d = outsideDiameter / 1000;
    const double inner = bore / 1000;
    BeamSection section;
    // The areas come in mm², and the factor 1e-6 turns them into m².
    section.area = (circleArea(outsideDiameter) - circleArea(bore)) * 1e-6;
    section.inertia = kPi / 64 * (std::pow(d, 4.0) - std::pow(inner, 4.0));
    // For a circular annulus the polar moment is twice the diametral one.
    section.polar = 2 * section.inertia;
    section.shearArea = cowperCoefficient(inner / d) * section.area;
    section.modulus = 2 * section.inertia / d;
    return section;
}

}  // namespace natcomp
