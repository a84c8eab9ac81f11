/*
 * Builds straight and circular-arc centre lines for beam elements and gives the place and the unit
 * tangent at any fraction of their length.
 */
#include "core/analysis/frame/ElementPath.h"

#include <Eigen/Geometry>

#include <cmath>

namespace natcomp {

ElementPath ElementPath::straight(const Eigen::Vector3d& start, const Eigen::Vector3d& end)
{
    ElementPath path;
    path.start = start;
    path.end = end;
    return path;
}

ElementPath ElementPath::bend(const Eigen::Vector3d& start, const Eigen::Vector3d& tangent,
                              const Eigen::Vector3d& normal, double radius, double angle)
{
    ElementPath path;
    path.arc = true;
    path.radius = radius;
    path.angle = angle;
    // The centre lies square to the tangent, on the side the arc turns to.
    const Eigen::Vector3d inward = normal.cross(tangent);
    path.centre = start + radius * inward;
    // With e1 = −inward, at(0) = centre − R·inward = start and tangentAt(0) = e2 = tangent, so the
    // arc leaves start along the given tangent.
    path.e1 = -inward;
    path.e2 = tangent;
    path.start = start;
    // The end is taken from the arc itself, so the next element can start exactly where this one
    // stops.
    path.end = path.at(1);
    return path;
}

// On an arc the length is R·angle, the angle in radians.
double ElementPath::length() const { return arc ? radius * angle : (end - start).norm(); }

Eigen::Vector3d ElementPath::at(double u) const
{
    if (!arc)
        return start + u * (end - start);
    const double phi = u * angle;
    return centre + radius * (std::cos(phi) * e1 + std::sin(phi) * e2);
}

Eigen::Vector3d ElementPath::tangentAt(double u) const
{
    if (!arc)
        return (end - start).normalized();
    const double phi = u * angle;
    // The derivative of the position over φ is divided by R, which makes it unit only when e1 and
    // e2 are unit and square, that is, when tangent and normal are.
    return -std::sin(phi) * e1 + std::cos(phi) * e2;
}

}  // namespace natcomp
