#pragma once

#include <string>
#include <tuple>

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
    std::string length{};   // sliding length L (m), anchor to compensation
    std::string support{};  // an entry of the support list, or μ typed
    Compensation compensation = Compensation::None;
    std::string elastic{};     // elastic force Fe (kgf) along the run
    std::string lateral{};     // lateral force Fy (kgf) across the run
    std::string stiffness{};   // axial compensator: K (kgf/mm)
    std::string movement{};    // axial compensator: x (mm); empty for the thermal elongation of L
    std::string area{};        // axial compensator with a pressure end: effective area (cm²)
    bool pressureEnd = false;  // its pressure thrust reaches the anchor unbalanced (see SideLoad)
};

// Whether two sides' texts and choices are the same, field by field.
inline bool operator==(const AnchorSideInput& a, const AnchorSideInput& b)
{
    return std::tie(a.present, a.length, a.support, a.compensation, a.elastic, a.lateral, a.stiffness, a.movement,
                    a.area, a.pressureEnd) == std::tie(b.present, b.length, b.support, b.compensation, b.elastic,
                                                       b.lateral, b.stiffness, b.movement, b.area, b.pressureEnd);
}
inline bool operator!=(const AnchorSideInput& a, const AnchorSideInput& b) { return !(a == b); }

// The texts of the anchor calculator's inputs.
struct AnchorInput {
    std::string diameter{};    // D (mm)
    std::string wall{};        // s (mm)
    std::string material{};    // a material of the lookup
    std::string medium{};      // medium temperature t_m (°C)
    std::string ambient{};     // ambient temperature t_a (°C)
    std::string pressure{};    // design pressure P (MPa); read when a side ends unbalanced
    std::string fluid{};       // an entry of the medium list, or a density typed (kg/m³)
    std::string insulation{};  // insulation weight (kgf/m)
    std::string factor{};      // reduction factor of the smaller of two opposed sides
    AnchorSideInput left{};
    AnchorSideInput right{};
};

inline bool operator==(const AnchorInput& a, const AnchorInput& b)
{
    return std::tie(a.diameter, a.wall, a.material, a.medium, a.ambient, a.pressure, a.fluid, a.insulation, a.factor,
                    a.left, a.right) == std::tie(b.diameter, b.wall, b.material, b.medium, b.ambient, b.pressure,
                                                 b.fluid, b.insulation, b.factor, b.left, b.right);
}
inline bool operator!=(const AnchorInput& a, const AnchorInput& b) { return !(a == b); }

}  // namespace natcomp
