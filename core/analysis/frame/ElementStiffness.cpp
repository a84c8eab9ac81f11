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

// Gauss–Legendre points and weights on [0, 1]: exact for the straight
// element's quadratic integrand, and to rounding for an arc of up to a
// right angle.
struct GaussPoint {
    double u;
    double w;
};

constexpr std::array<GaussPoint, 8> kGauss = {{
    {0.0198550717512319, 0.0506142681451881},
    {0.1016667612931866, 0.1111905172266872},
    {0.2372337950418355, 0.1568533229389436},
    {0.4082826787521751, 0.1813418916891810},
    {0.5917173212478249, 0.1813418916891810},
    {0.7627662049581645, 0.1568533229389436},
    {0.8983332387068134, 0.1111905172266872},
    {0.9801449282487681, 0.0506142681451881},
}};

}  // namespace

Matrix6 rigidCarry(const Eigen::Vector3d& r)
{
    Matrix6 a = Matrix6::Identity();
    a.block<3, 3>(0, 3) = -skew(r);
    return a;
}

Matrix6 endFlexibility(const ElementPath& path, const SectionCompliance& section, double k)
{
    const double length = path.length();
    const Eigen::Matrix3d identity = Eigen::Matrix3d::Identity();
    Matrix6 f = Matrix6::Zero();
    for (const GaussPoint& g : kGauss) {
        const Eigen::Vector3d t = path.tangentAt(g.u);
        const Eigen::Matrix3d along = t * t.transpose();
        const Eigen::Matrix3d across = identity - along;
        // Compliance of the section to its force and to its moment.
        const Eigen::Matrix3d cf = section.axial * along + section.shear * across;
        const Eigen::Matrix3d cm = section.torsion * along + k * section.bending * across;
        // The section carries the end's force F and the moment M + d × F.
        const Eigen::Matrix3d d = skew(path.end - path.at(g.u));
        const double w = g.w * length;
        f.block<3, 3>(0, 0) += w * (cf + d.transpose() * cm * d);
        f.block<3, 3>(0, 3) += w * (d.transpose() * cm);
        f.block<3, 3>(3, 0) += w * (cm * d);
        f.block<3, 3>(3, 3) += w * cm;
    }
    return f;
}

Matrix12 elementStiffness(const ElementPath& path, const SectionCompliance& section, double k)
{
    // Scaled to a unit diagonal before it is inverted, so that a stiff
    // direction (an axially rigid element) leaves the others their precision.
    const Matrix6 f = endFlexibility(path, section, k);
    const Vector6 scale = f.diagonal().cwiseSqrt().cwiseInverse();
    const Matrix6 unit = scale.asDiagonal() * f * scale.asDiagonal();
    const Matrix6 kEnd = scale.asDiagonal() * unit.ldlt().solve(Matrix6::Identity()) * scale.asDiagonal();
    const Matrix6 a = rigidCarry(path.end - path.start);
    Matrix12 stiffness;
    stiffness.block<6, 6>(0, 0) = a.transpose() * kEnd * a;
    stiffness.block<6, 6>(0, 6) = -a.transpose() * kEnd;
    stiffness.block<6, 6>(6, 0) = -kEnd * a;
    stiffness.block<6, 6>(6, 6) = kEnd;
    return stiffness;
}

}  // namespace natcomp
