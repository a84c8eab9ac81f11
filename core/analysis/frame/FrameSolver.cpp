#include "core/analysis/frame/FrameSolver.h"

#include <Eigen/Geometry>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <cmath>

namespace natcomp {

namespace {

constexpr int kDofs = 6;

// A pivot this much smaller than its diagonal term is a zero one.
constexpr double kZeroPivot = 1e-13;
// The largest relative residual of a solve that is to be believed.
constexpr double kResidual = 1e-6;

// The six movements of every model node, numbered: translations along the
// node's own axes (the held directions first), then rotations along the
// route's. A held movement has a value given by the supports, a free one a
// number among the unknowns.
class Numbering {
public:
    Numbering(const FrameModel& model, double strain)
    {
        const std::size_t n = model.nodes.size();
        axes_.resize(n);
        index_.assign(n * kDofs, -1);
        given_.assign(n * kDofs, 0.0);
        free_ = 0;
        const Eigen::Vector3d origin = model.nodes.front().position;
        for (std::size_t i = 0; i < n; ++i) {
            const FrameNode& node = model.nodes[i];
            axes_[i] = axesOf(node.held);
            // The held movement is the one that undoes the free expansion there.
            const Eigen::Vector3d free = strain * (node.position - origin);
            for (int k = 0; k < kDofs; ++k) {
                const std::size_t dof = i * kDofs + static_cast<std::size_t>(k);
                const bool held = k < 3 ? static_cast<std::size_t>(k) < node.held.size() : node.rotationsHeld;
                if (held)
                    given_[dof] = k < 3 ? -axes_[i].col(k).dot(free) : 0.0;
                else
                    index_[dof] = free_++;
            }
        }
    }

    const Eigen::Matrix3d& axes(std::size_t node) const { return axes_[node]; }
    int index(std::size_t dof) const { return index_[dof]; }
    double given(std::size_t dof) const { return given_[dof]; }
    int freeCount() const { return free_; }

private:
    static Eigen::Matrix3d axesOf(const std::vector<Eigen::Vector3d>& held)
    {
        Eigen::Matrix3d axes = Eigen::Matrix3d::Identity();
        if (held.empty() || held.size() == 3)
            return axes;
        axes.col(0) = held[0];
        if (held.size() == 2) {
            axes.col(1) = held[1];
        } else {
            Eigen::Index least = 0;
            held[0].cwiseAbs().minCoeff(&least);
            axes.col(1) = held[0].cross(Eigen::Vector3d::Unit(least)).normalized();
        }
        axes.col(2) = axes.col(0).cross(axes.col(1));
        return axes;
    }

    std::vector<Eigen::Matrix3d> axes_;
    std::vector<int> index_;
    std::vector<double> given_;
    int free_ = 0;
};

// The solve runs in extended precision: an axially rigid model (the
// classical basis) puts stiffnesses 10^10 apart into one matrix, and the
// axial forces come from the small differences of large movements.
using Real = long double;
using RealVector = Eigen::Matrix<Real, Eigen::Dynamic, 1>;
using RealMatrix12 = Eigen::Matrix<Real, 12, 12>;
using RealVector12 = Eigen::Matrix<Real, 12, 1>;

// The element's stiffness in the axes of its nodes' movements.
RealMatrix12 inNodeAxes(const Matrix12& k, const Eigen::Matrix3d& from, const Eigen::Matrix3d& to)
{
    const RealMatrix12 stiffness = k.cast<Real>();
    if (from.isIdentity(0) && to.isIdentity(0))
        return stiffness;
    RealMatrix12 t = RealMatrix12::Identity();
    t.block<3, 3>(0, 0) = from.cast<Real>();
    t.block<3, 3>(6, 6) = to.cast<Real>();
    return t.transpose() * stiffness * t;
}

std::size_t dofOf(const FrameElement& e, int local)
{
    return (local < kDofs ? e.from : e.to) * kDofs + static_cast<std::size_t>(local % kDofs);
}

// The model node of an unknown.
std::size_t nodeOfUnknown(const Numbering& numbering, std::size_t nodes, int unknown)
{
    for (std::size_t dof = 0; dof < nodes * kDofs; ++dof)
        if (numbering.index(dof) == unknown)
            return dof / kDofs;
    return 0;
}

// The free movements K·x = b, or the unknown where the supports do not
// hold the line: a zero pivot, or a residual that the solve cannot bring down.
struct Unknowns {
    RealVector values;
    std::optional<int> failedAt;
};

Unknowns solveHeld(const Eigen::SparseMatrix<Real>& matrix, const RealVector& rhs)
{
    Unknowns result;
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<Real>> ldlt(matrix);
    if (ldlt.info() != Eigen::Success) {
        result.failedAt = 0;
        return result;
    }
    const RealVector& pivots = ldlt.vectorD();
    const auto& order = ldlt.permutationP().indices();
    for (Eigen::Index i = 0; i < matrix.rows(); ++i) {
        if (!(pivots[order[i]] > kZeroPivot * matrix.coeff(i, i))) {
            result.failedAt = static_cast<int>(i);
            return result;
        }
    }
    result.values = ldlt.solve(rhs);
    const RealVector residual = matrix * result.values - rhs;
    Eigen::Index worst = 0;
    const Real largest = residual.cwiseAbs().maxCoeff(&worst);
    if (!result.values.allFinite() || !(largest <= kResidual * rhs.cwiseAbs().maxCoeff()))
        result.failedAt = static_cast<int>(worst);
    return result;
}

}  // namespace

FrameSolution solveFrame(const FrameModel& model, const SectionCompliance& section, double strain)
{
    const std::size_t nodes = model.nodes.size();
    const Numbering numbering(model, strain);
    std::vector<Matrix12> stiffness;
    stiffness.reserve(model.elements.size());
    std::vector<Eigen::Triplet<Real>> triplets;
    triplets.reserve(model.elements.size() * 144);
    RealVector rhs = RealVector::Zero(numbering.freeCount());
    for (const FrameElement& e : model.elements) {
        stiffness.push_back(elementStiffness(e.path, section, e.flexibility));
        const RealMatrix12 k = inNodeAxes(stiffness.back(), numbering.axes(e.from), numbering.axes(e.to));
        for (int a = 0; a < 2 * kDofs; ++a) {
            const int row = numbering.index(dofOf(e, a));
            if (row < 0)
                continue;
            for (int b = 0; b < 2 * kDofs; ++b) {
                const std::size_t dof = dofOf(e, b);
                const int column = numbering.index(dof);
                if (column >= 0)
                    triplets.emplace_back(row, column, k(a, b));
                else
                    rhs[row] -= k(a, b) * numbering.given(dof);
            }
        }
    }

    FrameSolution solution;
    RealVector unknowns = RealVector::Zero(numbering.freeCount());
    if (numbering.freeCount() > 0) {
        Eigen::SparseMatrix<Real> matrix(numbering.freeCount(), numbering.freeCount());
        matrix.setFromTriplets(triplets.begin(), triplets.end());
        if (!rhs.allFinite() || !Eigen::Map<const RealVector>(matrix.valuePtr(), matrix.nonZeros()).allFinite()) {
            solution.outOfRange = true;
            return solution;
        }
        Unknowns solved = solveHeld(matrix, rhs);
        if (solved.failedAt) {
            solution.mechanismAt = nodeOfUnknown(numbering, nodes, *solved.failedAt);
            return solution;
        }
        unknowns = std::move(solved.values);
    }

    // The elastic movement v = u − e·(x − x₀), in the route's axes.
    using RealVector6 = Eigen::Matrix<Real, 6, 1>;
    std::vector<RealVector6> elastic(nodes);
    const Eigen::Vector3d origin = model.nodes.front().position;
    solution.movement.resize(nodes);
    for (std::size_t i = 0; i < nodes; ++i) {
        RealVector6 local;
        for (int k = 0; k < kDofs; ++k) {
            const std::size_t dof = i * kDofs + static_cast<std::size_t>(k);
            const int unknown = numbering.index(dof);
            local[k] = unknown >= 0 ? unknowns[unknown] : Real(numbering.given(dof));
        }
        elastic[i].head<3>() = numbering.axes(i).cast<Real>() * local.head<3>();
        elastic[i].tail<3>() = local.tail<3>();
        solution.movement[i] = elastic[i].cast<double>();
        solution.movement[i].head<3>() += strain * (model.nodes[i].position - origin);
    }

    std::vector<RealVector6> needed(nodes, RealVector6::Zero());
    solution.endLoad.reserve(model.elements.size());
    for (std::size_t j = 0; j < model.elements.size(); ++j) {
        const FrameElement& e = model.elements[j];
        RealVector12 v;
        v << elastic[e.from], elastic[e.to];
        const RealVector12 loads = stiffness[j].cast<Real>() * v;
        solution.endLoad.push_back(loads.tail<6>().cast<double>());
        needed[e.from] += loads.head<6>();
        needed[e.to] += loads.tail<6>();
    }
    // What the supports exert: what the elements need at the node, in the
    // held directions only (elsewhere the sum is zero to rounding).
    solution.support.assign(nodes, Vector6::Zero());
    for (std::size_t i = 0; i < nodes; ++i) {
        const FrameNode& node = model.nodes[i];
        const Vector6 sum = needed[i].cast<double>();
        for (const Eigen::Vector3d& d : node.held)
            solution.support[i].head<3>() += sum.head<3>().dot(d) * d;
        if (node.rotationsHeld)
            solution.support[i].tail<3>() = sum.tail<3>();
    }
    return solution;
}

Vector6 resultantAt(const FrameModel& model, const FrameSolution& solution, std::size_t element,
                    const Eigen::Vector3d& point)
{
    const Vector6& end = solution.endLoad[element];
    const Eigen::Vector3d arm = model.elements[element].path.end - point;
    Vector6 r;
    r.head<3>() = end.head<3>();
    r.tail<3>() = end.tail<3>() + arm.cross(end.head<3>());
    return r;
}

}  // namespace natcomp
