#pragma once

#include "core/analysis/frame/ElementPath.h"
#include "core/analysis/frame/SectionCompliance.h"

#include <Eigen/Core>

namespace natcomp {

using Matrix6 = Eigen::Matrix<double, 6, 6>;
using Matrix12 = Eigen::Matrix<double, 12, 12>;
using Vector6 = Eigen::Matrix<double, 6, 1>;

// The flexibility of an element held at its start: the movement (three
// displacements, three rotations) of its end under a force and a moment
// there, in the axes of the route, from the complementary energy of the
// element, ∫ (N²/EA + V²/κGA + T²/GJ + k·Mb²/EI) ds. The bending
// compliance is k times the section's (k the flexibility factor of a bend,
// 1 on straight pipe).
Matrix6 endFlexibility(const ElementPath& path, const SectionCompliance& section, double k);

// The stiffness of the element's end with its start held: the inverse of
// the end flexibility.
Matrix6 endStiffness(const ElementPath& path, const SectionCompliance& section, double k);

// The stiffness of an element in the axes of the route, its start's six
// movements first: [[Aᵀ·K·A, −Aᵀ·K], [−K·A, K]] with K its end stiffness
// and A the rigid motion that carries the start's movement to the end, at
// chord = end − start.
Matrix12 elementStiffness(const Matrix6& endStiffness, const Eigen::Vector3d& chord);

// The force and moment on the element at its end, from the movements of
// its two ends: K·(end − A·start).
Vector6 endLoad(const Matrix6& endStiffness, const Eigen::Vector3d& chord, const Vector6& start, const Vector6& end);

// The rigid motion that carries the movement of a point to one at offset r
// from it: u + θ × r, θ.
Matrix6 rigidCarry(const Eigen::Vector3d& r);

}  // namespace natcomp
