#pragma once

#include "core/roads/anchor/AnchorInput.h"

#include <optional>

namespace natcomp {

// One side's run as numbers.
struct SideRun {
    double length = 0;  // L (m)
    double mu = 0;      // μ of its supports
    Compensation compensation = Compensation::None;
    double elastic = 0;    // Elastic: Fe (kgf) along the run
    double lateral = 0;    // Elastic: Fy (kgf) across the run
    double stiffness = 0;  // Axial: K (kgf/mm)
    std::optional<double> movement;  // Axial: x (mm); nothing for the thermal elongation of L
    std::optional<double> area;      // Axial: effective area (cm²); nothing for the bore
    bool pressureEnd = false;
};

// What both sides share: the weight of the line, the design pressure, the
// bore, and the thermal elongation per metre (read only where a movement
// defaults to it).
struct SideConditions {
    double weight = 0;          // q (kgf/m)
    double pressure = 0;        // P (MPa)
    double boreArea = 0;        // mm²
    double unitElongation = 0;  // e (cm/m)
};

// The forces of one side along its run, in kgf.
//
// Sign: a force is positive when it pushes the anchor away from this side's
// run (toward the other side), negative when it pulls the anchor toward it.
// The calculation is of the operating state after heat-up: the run has slid
// away from the anchor over its supports, so the friction is fully developed
// and pushes; an L-bend, Z-bend or loop resists the run's elongation and
// pushes; the pressure thrust of an unbalanced end pushes the run back
// toward the anchor. Only an axial compensator can pull: when it is still
// stretched in operation its movement (measured from its free length,
// positive in compression) is negative. A compensator's cold pull is not
// modelled beyond that movement: the installed state is not calculated.
struct SideLoad {
    SideRun run;
    double friction = 0;              // Ff = μ·q·L
    double movement = 0;              // Axial: the x that K was multiplied by (mm)
    bool movementFromElongation = false;  // x = 10·e·L
    double compensation = 0;          // Fe: typed, or K·x
    double lateral = 0;               // Elastic: Fy; else 0
    double pressureArea = 0;          // cm²: the bore, or the effective area typed; 0 without a pressure end
    double pressureForce = 0;         // Fp = P·A
    double total = 0;                 // Ff + Fe + Fp
};

// Whether the side needs the thermal elongation of its run.
bool needsElongation(const SideRun& run);

SideLoad sideLoad(const SideRun& run, const SideConditions& conditions);

enum class SideSense { None, Pushes, Pulls };
SideSense senseOf(const SideLoad& load);

}  // namespace natcomp
