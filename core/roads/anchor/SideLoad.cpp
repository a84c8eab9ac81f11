/*
 * Computes one side's friction, compensation and pressure forces and their sum, and reads the
 * sum's sign as the side's sense.
 */
#include "core/roads/anchor/SideLoad.h"

#include "core/roads/anchor/AnchorUnits.h"

namespace natcomp {

// Only an axial run without a typed movement needs the elongation; an elastic or plain run never
// does.
bool needsElongation(const SideRun& run) { return run.compensation == Compensation::Axial && !run.movement; }

SideLoad sideLoad(const SideRun& run, const SideConditions& conditions)
{
    SideLoad load;
    load.run = run;
    load.friction = run.mu * conditions.weight * run.length;
    switch (run.compensation) {
    case Compensation::Elastic:
        load.compensation = run.elastic;
        load.lateral = run.lateral;
        break;
    case Compensation::Axial:
        load.movementFromElongation = !run.movement;
        // e in cm/m times 10 gives mm per metre, times L gives the movement; e.g. e = 0.12 and L =
        // 50 give x = 60 mm.
        load.movement =
            run.movement ? *run.movement : conditions.unitElongation * kMillimetresPerCentimetre * run.length;
        load.compensation = run.stiffness * load.movement;
        break;
    case Compensation::None:
        break;
    }
    if (run.pressureEnd) {
        // The compensator's effective area is typed in cm² and brought to mm² so that P times it
        // gives newtons; an unbalanced end without a compensator uses the bore. Dividing by
        // kNewtonsPerKgf then turns newtons into kgf.
        const double area = run.compensation == Compensation::Axial ? run.area * kSquareMillimetresPerSquareCentimetre
                                                                    : conditions.boreArea;
        load.pressureArea = area / kSquareMillimetresPerSquareCentimetre;
        load.pressureForce = conditions.pressure * area / kNewtonsPerKgf;  // MPa is N/mm²
    }
    load.total = load.friction + load.compensation + load.pressureForce;
    return load;
}

SideSense senseOf(const SideLoad& load)
{
    if (load.total > 0)
        return SideSense::Pushes;
    if (load.total < 0)
        return SideSense::Pulls;
    return SideSense::None;
}

}  // namespace natcomp
