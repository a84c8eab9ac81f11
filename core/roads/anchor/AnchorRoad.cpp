/*
 * Runs the anchor calculation in a fixed order. It reads the texts into numbers and fills in the
 * pipe's figures. It looks up the material only when an axial side needs the thermal elongation.
 * It then builds the weight per metre, each side's load and their combination. Both sides take
 * their shared conditions from the pipe and weight steps, so those steps must come before either
 * side is loaded. Any failure returns at once with only a message, and one figure that showable()
 * rejects turns the whole result into the out-of-range message.
 */
#include "core/roads/anchor/AnchorRoad.h"

#include "core/roads/Failure.h"
#include "core/roads/MaterialLookup.h"
#include "core/roads/Messages.h"
#include "core/roads/ShownFigure.h"
#include "core/roads/UnitElongation.h"
#include "core/roads/anchor/AnchorReading.h"
#include "core/roads/anchor/AnchorUnits.h"

#include <initializer_list>

namespace natcomp {

namespace {

// An absent side never needs the elongation; a present one is decided by the SideRun overload.
bool needsElongation(const std::optional<SideRun>& run) { return run && needsElongation(*run); }

std::optional<SideLoad> loadOf(const std::optional<SideRun>& run, const SideConditions& conditions)
{
    if (!run)
        return std::nullopt;
    return sideLoad(*run, conditions);
}

// An empty list counts as showable; the loop stops at the first figure showable() rejects.
bool allShowable(std::initializer_list<double> figures)
{
    for (double figure : figures)
        if (!showable(figure))
            return false;
    return true;
}

// An absent side has nothing to show and passes.
bool sideShowable(const std::optional<SideLoad>& side)
{
    return !side || allShowable({side->friction, side->movement, side->compensation, side->pressureArea,
                                 side->pressureForce, side->total});
}

}  // namespace

AnchorResult calculateAnchorLoad(const AnchorInput& input)
{
    const AnchorReading reading = readAnchorInput(input);
    if (!reading.message.empty())
        return failure<AnchorResult>(reading.message);
    const AnchorData& data = reading.data;

    AnchorResult result;
    AnchorPipe& pipe = result.pipe;
    pipe.outsideDiameter = data.diameter;
    pipe.wallThickness = data.wall;
    pipe.boreDiameter = boreDiameter(data.diameter, data.wall);
    pipe.tMedium = data.medium;
    pipe.tAmbient = data.ambient;
    pipe.pressure = data.pressure;
    pipe.mediumDensity = data.density;
    // Without this lookup unitElongation stays 0. sideLoad reads it only for an axial run with no
    // typed movement, which is exactly the case tested here.
    if (needsElongation(data.left) || needsElongation(data.right)) {
        pipe.material = lookUpMaterial(input.medium, input.material);
        if (!pipe.material)
            return failure<AnchorResult>(messages::kNoTemperatureData);
        pipe.unitElongation = unitElongation(data.medium, data.ambient, pipe.material->alpha);
    }

    // The bore stays in mm² for the pressure thrust in SideConditions; only the shown figure is
    // converted, e.g. d = 100 mm gives 7853.98 mm², shown as 78.54 cm².
    const double bore = circleArea(pipe.boreDiameter);
    pipe.boreArea = bore / kSquareMillimetresPerSquareCentimetre;
    result.weight = pipeWeight(data.diameter, data.wall, data.density, data.insulation);
    const SideConditions conditions{result.weight.total, data.pressure, bore, pipe.unitElongation};
    result.left = loadOf(data.left, conditions);
    result.right = loadOf(data.right, conditions);
    result.load = combineSides(result.left, result.right, data.factor.value_or(0));  // read when two sides can oppose

    const PipeWeight& q = result.weight;
    // The check runs after everything is built, so one out-of-range figure anywhere discards the
    // whole result instead of showing part of it.
    if (!allShowable(
            {pipe.boreArea, pipe.unitElongation, q.steel, q.medium, q.total, result.load.net, result.load.lateral}) ||
        !sideShowable(result.left) || !sideShowable(result.right))
        return failure<AnchorResult>(messages::kNumberOutOfRange);
    return result;
}

}  // namespace natcomp
