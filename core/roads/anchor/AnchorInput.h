#pragma once

#include <string>

namespace natcomp {

// What takes up the movement of a side's run.
enum class Compensation {
    None,     // nothing: no compensation force on this side
    Elastic,  // an L-bend, Z-bend or square loop: its elastic force, typed or taken from that calculation
    Axial,    // an axial compensator: its stiffness times its movement
};

// One side of an anchor as typed: the run of pipe from the anchor to its
// compensation. Only the texts that the chosen compensation and run end use
// are read.
//
// An elastic force taken from a layout is the magnitude of its thrust
// component along this run, the lateral force that of the component across
// it (the signs there follow the layout's axes, not the anchor's sense): an
// L-bend's anchor at the end of L2 (along x) takes Fx along and Fy across,
// at the end of L1 the other way round; both anchors of a Z-bend lie on its
// parallel arms (Fx along, Fy across); a square loop gives Fx along and
// nothing across.
struct AnchorSideInput {
    bool present = false;
    std::string length;   // sliding length L (m), anchor to compensation
    std::string support;  // an entry of the support list, or μ typed
    Compensation compensation = Compensation::None;
    std::string elastic;       // elastic force Fe (kgf) along the run
    std::string lateral;       // lateral force Fy (kgf) across the run
    std::string stiffness;     // axial compensator: K (kgf/mm)
    std::string movement;      // axial compensator: x (mm); empty for the thermal elongation of L
    std::string area;          // axial compensator with a pressure end: effective area (cm²)
    bool pressureEnd = false;  // its pressure thrust reaches the anchor unbalanced (see SideLoad)
};

// The texts of the anchor calculator's inputs.
struct AnchorInput {
    std::string diameter;    // D (mm)
    std::string wall;        // s (mm)
    std::string material;    // a material of the lookup
    std::string medium;      // medium temperature t_m (°C)
    std::string ambient;     // ambient temperature t_a (°C)
    std::string pressure;    // design pressure P (MPa); read when a side ends unbalanced
    std::string fluid;       // an entry of the medium list, or a density typed (kg/m³)
    std::string insulation;  // insulation weight (kgf/m)
    std::string factor;      // reduction factor of the smaller of two opposed sides
    AnchorSideInput left;
    AnchorSideInput right;
};

}  // namespace natcomp
