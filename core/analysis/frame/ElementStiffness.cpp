#include "core/analysis/frame/ElementStiffness.h"

#include <Eigen/Cholesky>
#include <Eigen/Geometry>

#include <array>

namespace natcomp {

namespace {

Eigen::Matrix3d skew(const Eigen::Vector3d& v)
{
    Eigen::Matrix3d m;
    m << 0, -v.z(), v.y(), v.z(), 0, -v.x(), -v.y(), v.x(), 0;
    return m;
}

// Gauss–Legendre points and weights on [0, 1]: two are exact for a
// straight element, whose integrand is quadratic; six leave an error of
// 10^-13 on an arc of a right angle, the most an element of a bend spans.
struct GaussPoint {
    double u;
    double w;
};

constexpr std::array<GaussPoint, 2> kStraightPoints = {{
    {0.2113248654051871, 0.5},
    {0.7886751345948129, 0.5},
}};

constexpr std::array<GaussPoint, 6> kArcPoints = {{
    {0.0337652428984240, 0.0856622461895852},
    {0.1693953067668677, 0.1803807865240693},
    {0.3806904069584016, 0.2339569672863455},
    {0.6193095930415984, 0.2339569672863455},
    {0.8306046932331323, 0.1803807865240693},
    {0.9662347571015760, 0.0856622461895852},
}};

template <std::size_t N>
Matrix6 integrate(const std::array<GaussPoint, N>& points, const ElementPath& path, const SectionCompliance& section,
                  double k)
{
    const double length = path.length();
    const Eigen::Matrix3d identity = Eigen::Matrix3d::Identity();
    Matrix6 f = Matrix6::Zero();
    for (const GaussPoint& g : points) {
        const Eigen::Vector3d t = path.tangentAt(g.u);
        const Eigen::Matrix3d along = t * t.transpose();
        const Eigen::Matrix3d across = identity - along;
        // Compliance of the section to its force and to its moment.
        const Eigen::Matrix3d cf = section.axial * along + section.shear * across;
        const Eigen::Matrix3d cm = section.torsion * along + k * section.bending * across;
        // The section carries the end's force F and the moment M + d × F.
        const Eigen::Matrix3d d = skew(path.end - path.at(g.u));
        const double w = g.w * length;
        const Eigen::Matrix3d cmd = cm * d;
        f.block<3, 3>(0, 0) += w * (cf + d.transpose() * cmd);
        f.block<3, 3>(0, 3) += w * cmd.transpose();
        f.block<3, 3>(3, 0) += w * cmd;
        f.block<3, 3>(3, 3) += w * cm;
    }
    return f;
}

}  // namespace

Matrix6 rigidCarry(const Eigen::Vector3d& r)
{
    Matrix6 a = Matrix6::Identity();
    a.block<3, 3>(0, 3) = -skew(r);
    return a;
}

Matrix6 endFlexibility(const ElementPath& path, const SectionCompliance& section, double k)
{
    return path.arc ? integrate(kArcPoints, path, section, k) : integrate(kStraightPoints, path, section, k);
}

Matrix6 endStiffness(const ElementPath& path, const SectionCompliance& section, double k)
{
    // Scaled to a unit diagonal before it is inverted, so that a stiff
    // direction (an axially rigid element) leaves the others their precision.
    const Matrix6 f = endFlexibility(path, section, k);
    const Vector6 scale = f.diagonal().cwiseSqrt().cwiseInverse();
    const Matrix6 unit = scale.asDiagonal() * f * scale.asDiagonal();
    return scale.asDiagonal() * unit.ldlt().solve(Matrix6::Identity()) * scale.asDiagonal();
}

Matrix12 elementStiffness(const Matrix6& endStiffness, const Eigen::Vector3d& chord)
{
    const Matrix6 a = rigidCarry(chord);
    const Matrix6 ka = endStiffness * a;
    Matrix12 stiffness;
    stiffness.block<6, 6>(0, 0) = a.transpose() * ka;
    stiffness.block<6, 6>(0, 6) = -ka.transpose();
    stiffness.block<6, 6>(6, 0) = -ka;
    stiffness.block<6, 6>(6, 6) = endStiffness;
    return stiffness;
}

Vector6 endLoad(const Matrix6& endStiffness, const Eigen::Vector3d& chord, const Vector6& start, const Vector6& end)
{
    return endStiffness * (end - rigidCarry(chord) * start);
}

}  // namespace natcomp
