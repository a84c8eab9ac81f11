/*
 * Computes a pipe's bore and its weight per metre from its dimensions, the medium's density and
 * the insulation. Areas in mm² are brought to m², so a density in kg/m³ gives kgf per metre.
 */
#include "core/roads/anchor/PipeWeight.h"

#include "core/roads/anchor/AnchorUnits.h"

namespace natcomp {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

double circleArea(double diameter) { return kPi / 4 * diameter * diameter; }

double boreDiameter(double outsideDiameter, double wallThickness) { return outsideDiameter - 2 * wallThickness; }

PipeWeight pipeWeight(double outsideDiameter, double wallThickness, double mediumDensity, double insulation)
{
    const double bore = circleArea(boreDiameter(outsideDiameter, wallThickness));
    // π/4·(D² − d²), written without the difference of two squares
    const double ring = kPi * wallThickness * (outsideDiameter - wallThickness);
    PipeWeight weight;
    weight.steel = kSteelDensity * ring * kSquareMetresPerSquareMillimetre;
    weight.medium = mediumDensity * bore * kSquareMetresPerSquareMillimetre;
    weight.insulation = insulation;
    weight.total = weight.steel + weight.medium + weight.insulation;
    return weight;
}

}  // namespace natcomp
