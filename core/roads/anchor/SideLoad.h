#pragma once

#include "core/roads/anchor/AnchorInput.h"

#include <optional>

namespace natcomp {

// One side's run as numbers.
struct SideRun {
    double length = 0;  // L (m)
    double mu = 0;      // μ of its supports
    Compensation compensation = Compensation::None;
    double elastic = 0;              // Elastic: Fe (kgf) along the run
    double lateral = 0;              // Elastic: Fy (kgf) across the run
    double stiffness = 0;            // Axial: K (kgf/mm)
    std::optional<double> movement;  // Axial: x (mm); nothing for the thermal elongation of L
    double area = 0;                 // Axial with a pressure end: the effective area (cm²)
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
// The state calculated is the operating one after heat-up: the run has
// slid away from the anchor over its supports, so the friction is fully
// developed and pushes, and the compensation resists the run's elongation
// and pushes. Only an axial compensator can pull: one that is still
// stretched when hot (pre-stretched by more than the run's movement) has a
// negative movement, measured from its free length and positive in
// compression. Cold pull is not modelled beyond that typed movement, and the
// installed (cold) state is not calculated.
//
// The default movement is the elongation of this side's sliding length L. A
// compensator that also takes the elongation of the run beyond it (toward
// the next anchor) is compressed by both, and its movement must be typed.
//
// Pressure: a side with a pressure end is one whose pressure thrust the
// pipe wall does not carry back past the anchor, so that it acts on the
// anchor: the run ends in an axial compensator (the thrust on its
// effective area, typed from the compensator's data: the bore would
// understate it), or in another unbalanced end (the thrust on the bore),
// the line beyond the anchor being closed (blind flange, closed valve),
// ended, or itself an unbalanced side. The thrust pushes the run back onto
// the anchor: it pushes the anchor away from this run, like the friction.
struct SideLoad {
    SideRun run;
    double friction = 0;                  // Ff = μ·q·L
    double movement = 0;                  // Axial: the x that K was multiplied by (mm)
    bool movementFromElongation = false;  // x = 10·e·L
    double compensation = 0;              // Fe: typed, or K·x
    double lateral = 0;                   // Elastic: Fy; else 0
    double pressureArea = 0;              // cm²: the effective area or the bore; 0 without a pressure end
    double pressureForce = 0;             // Fp = P·A
    double total = 0;                     // Ff + Fe + Fp
};

// Whether the side needs the thermal elongation of its run.
bool needsElongation(const SideRun& run);

SideLoad sideLoad(const SideRun& run, const SideConditions& conditions);

enum class SideSense { None, Pushes, Pulls };
SideSense senseOf(const SideLoad& load);

}  // namespace natcomp
