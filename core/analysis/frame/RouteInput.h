#pragma once

#include "core/analysis/StressCheck.h"
#include "core/analysis/frame/NodeSupport.h"

#include <string>

namespace natcomp {

// A route between two anchors as typed: the texts of its fields and its
// two switches.
struct RouteInput {
    std::string coordinates;  // the spatial screen's text: x, y, z of each node relative to the one before (m)
    std::string nodeCount;    // how many nodes the text holds; left empty, every complete three fields
    std::string diameter;     // D (mm)
    std::string wall;         // s (mm)
    std::string material;
    std::string medium;          // t_m (°C)
    std::string ambient;         // t_a (°C), the installation
    StressInput stress;          // bend radius R (mm; empty: 1.5·D), N, [σ]c, [σ]h
    SupportTexts supports;       // the nodes of guides, rests and further anchors
    std::string vertical;        // the vertical axis, "x", "y" or "z"; empty: z
    bool flexibleBends = false;  // bends of radius R with k = 1.65/h; off: sharp rigid corners
    bool shear = false;          // shear deformation of the pipe
};

}  // namespace natcomp
