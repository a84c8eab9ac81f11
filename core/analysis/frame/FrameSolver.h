#pragma once

#include "core/analysis/frame/ElementStiffness.h"
#include "core/analysis/frame/FrameModel.h"

#include <Eigen/Core>

#include <cstddef>
#include <optional>
#include <vector>

namespace natcomp {

// The beam model held by its supports and heated uniformly. Every vector
// is in the axes of the route: three forces then three moments, or three
// displacements then three rotations.
struct FrameSolution {
    bool outOfRange = false;                 // the model's figures are beyond what doubles hold
    std::optional<std::size_t> mechanismAt;  // the model node where the supports do not hold the line
    std::vector<Vector6> movement;           // per model node: from the installed place to the heated one (m, rad)
    std::vector<Vector6> endLoad;            // per element: the force and moment on it at its `to` end
    std::vector<Vector6> support;            // per model node: what its support exerts on the line (zero where none)
};

// The line under the free thermal strain e, which a uniform temperature
// change gives it (every length grows by e; the free expansion x ↦ e·x
// stresses nothing). The forces are proportional to the inverse of the
// compliances: give those of E = 1 and scale the forces by E.
FrameSolution solveFrame(const FrameModel& model, const SectionCompliance& section, double strain);

// The same line without axial strain, the classical basis of the closed
// forms: the limit of an ever stiffer axis, extrapolated from two solves.
FrameSolution solveFrameWithoutAxialStrain(const FrameModel& model, SectionCompliance section, double strain);

// The force and moment that the part of the line beyond a point of an
// element (towards its `to` end) exerts on the part before it, the moment
// about the point.
Vector6 resultantAt(const FrameModel& model, const FrameSolution& solution, std::size_t element,
                    const Eigen::Vector3d& point);

}  // namespace natcomp
