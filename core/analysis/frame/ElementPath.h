#pragma once

#include <Eigen/Core>

namespace natcomp {

// The centre line of one element of the beam model: a straight piece from
// start to end, or a circular arc x(φ) = centre + R·(cos φ·e1 + sin φ·e2),
// φ from 0 to the arc's angle (e1, e2 unit and square to each other).
struct ElementPath {
    bool arc = false;
    Eigen::Vector3d start{0, 0, 0};
    Eigen::Vector3d end{0, 0, 0};
    Eigen::Vector3d centre{0, 0, 0};
    Eigen::Vector3d e1{0, 0, 0};
    Eigen::Vector3d e2{0, 0, 0};
    double radius = 0;
    double angle = 0;

    static ElementPath straight(const Eigen::Vector3d& start, const Eigen::Vector3d& end);
    // The arc that leaves start along the unit tangent, turning about the
    // unit normal by angle on a circle of the radius.
    static ElementPath bend(const Eigen::Vector3d& start, const Eigen::Vector3d& tangent, const Eigen::Vector3d& normal,
                            double radius, double angle);

    double length() const;
    // The place and the unit tangent (in the direction of the line) at the
    // fraction u of the length, 0 ≤ u ≤ 1.
    Eigen::Vector3d at(double u) const;
    Eigen::Vector3d tangentAt(double u) const;
};

}  // namespace natcomp
