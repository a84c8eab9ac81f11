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

// The element's stiffness in the axes of its nodes' movements.
Matrix12 inNodeAxes(const Matrix12& k, const Eigen::Matrix3d& from, const Eigen::Matrix3d& to)
{
    Matrix12 t = Matrix12::Identity();
    t.block<3, 3>(0, 0) = from;
    t.block<3, 3>(6, 6) = to;
    return t.transpose() * k * t;
}

std::size_t dofOf(const FrameElement& e, int local)
{
    return (local < kDofs ? e.from : e.to) * kDofs + static_cast<std::size_t>(local % kDofs);
}

// A failure at the model node of an unknown.
std::optional<std::size_t> nodeOfUnknown(const Numbering& numbering, std::size_t nodes, int unknown)
{
    for (std::size_t dof = 0; dof < nodes * kDofs; ++dof)
        if (numbering.index(dof) == unknown)
            return dof / kDofs;
    return 0;
}

}  // namespace

FrameSolution solveFrame(const FrameModel& model, const SectionCompliance& section, double strain)
{
    const std::size_t nodes = model.nodes.size();
    const Numbering numbering(model, strain);
    std::vector<Matrix12> stiffness;
    stiffness.reserve(model.elements.size());
    std::vector<Eigen::Triplet<double>> triplets;
    triplets.reserve(model.elements.size() * 144);
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(numbering.freeCount());
    for (const FrameElement& e : model.elements) {
        stiffness.push_back(elementStiffness(e.path, section, e.flexibility));
        const Matrix12 k = inNodeAxes(stiffness.back(), numbering.axes(e.from), numbering.axes(e.to));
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
    Eigen::VectorXd unknowns = Eigen::VectorXd::Zero(numbering.freeCount());
    if (numbering.freeCount() > 0) {
        Eigen::SparseMatrix<double> matrix(numbering.freeCount(), numbering.freeCount());
        matrix.setFromTriplets(triplets.begin(), triplets.end());
        Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> ldlt(matrix);
        if (ldlt.info() != Eigen::Success) {
            solution.mechanismAt = nodeOfUnknown(numbering, nodes, 0);
            return solution;
        }
        const Eigen::VectorXd& pivots = ldlt.vectorD();
        const auto& order = ldlt.permutationP().indices();
        for (int i = 0; i < numbering.freeCount(); ++i) {
            if (!(pivots[order[i]] > kZeroPivot * matrix.coeff(i, i))) {
                solution.mechanismAt = nodeOfUnknown(numbering, nodes, i);
                return solution;
            }
        }
        unknowns = ldlt.solve(rhs);
        const Eigen::VectorXd residual = matrix * unknowns - rhs;
        Eigen::Index worst = 0;
        const double largest = residual.cwiseAbs().maxCoeff(&worst);
        if (!unknowns.allFinite() || !(largest <= kResidual * rhs.cwiseAbs().maxCoeff())) {
            solution.mechanismAt = nodeOfUnknown(numbering, nodes, static_cast<int>(worst));
            return solution;
        }
    }

    // The elastic movement v = u − e·(x − x₀), in the route's axes.
    std::vector<Vector6> elastic(nodes);
    const Eigen::Vector3d origin = model.nodes.front().position;
    solution.movement.resize(nodes);
    for (std::size_t i = 0; i < nodes; ++i) {
        Vector6 local;
        for (int k = 0; k < kDofs; ++k) {
            const std::size_t dof = i * kDofs + static_cast<std::size_t>(k);
            const int unknown = numbering.index(dof);
            local[k] = unknown >= 0 ? unknowns[unknown] : numbering.given(dof);
        }
        elastic[i].head<3>() = numbering.axes(i) * local.head<3>();
        elastic[i].tail<3>() = local.tail<3>();
        solution.movement[i] = elastic[i];
        solution.movement[i].head<3>() += strain * (model.nodes[i].position - origin);
    }

    solution.support.assign(nodes, Vector6::Zero());
    solution.endLoad.reserve(model.elements.size());
    for (std::size_t j = 0; j < model.elements.size(); ++j) {
        const FrameElement& e = model.elements[j];
        Eigen::Matrix<double, 12, 1> v;
        v << elastic[e.from], elastic[e.to];
        const Eigen::Matrix<double, 12, 1> loads = stiffness[j] * v;
        solution.endLoad.push_back(loads.tail<6>());
        solution.support[e.from] += loads.head<6>();
        solution.support[e.to] += loads.tail<6>();
    }
    // What the supports exert: what the elements need at the node, in the
    // held directions only (elsewhere the sum is zero to rounding).
    for (std::size_t i = 0; i < nodes; ++i) {
        const FrameNode& node = model.nodes[i];
        Eigen::Vector3d force = Eigen::Vector3d::Zero();
        for (const Eigen::Vector3d& d : node.held)
            force += solution.support[i].head<3>().dot(d) * d;
        solution.support[i].head<3>() = force;
        if (!node.rotationsHeld)
            solution.support[i].tail<3>().setZero();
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
