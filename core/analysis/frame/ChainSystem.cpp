#include "core/analysis/frame/ChainSystem.h"

#include <Eigen/Cholesky>

#include <algorithm>
#include <cmath>

namespace natcomp {

namespace {

// A pivot this much smaller than the diagonal term it was formed from is a zero one.
constexpr double kZeroPivot = 1e-13;
// The largest relative residual of a solve that is to be believed.
constexpr double kResidual = 1e-6;

}  // namespace

ChainSystem::ChainSystem(std::size_t nodes)
    : diagonal_(nodes, Matrix6::Zero()), below_(nodes, Matrix6::Zero()), rhs_(nodes, Vector6::Zero())
{
}

void ChainSystem::hold(std::size_t node, int k)
{
    diagonal_[node].row(k).setZero();
    diagonal_[node].col(k).setZero();
    diagonal_[node](k, k) = 1;
    below_[node].col(k).setZero();
    if (node > 0)
        below_[node - 1].row(k).setZero();
    rhs_[node][k] = 0;
}

// (K·x) at a node.
Vector6 ChainSystem::times(std::size_t i, const std::vector<Vector6>& x) const
{
    Vector6 product = diagonal_[i] * x[i];
    if (i > 0)
        product += below_[i - 1] * x[i - 1];
    if (i + 1 < x.size())
        product += below_[i].transpose() * x[i + 1];
    return product;
}

ChainSystem::Solution ChainSystem::solve() const
{
    const std::size_t n = diagonal_.size();
    Solution solution;
    std::vector<Eigen::LDLT<Matrix6>> pivots(n);
    std::vector<Vector6> z(n);
    // Forward: S(i) = K(i, i) − K(i, i−1)·S(i−1)⁻¹·K(i−1, i), and z likewise.
    for (std::size_t i = 0; i < n; ++i) {
        Matrix6 s = diagonal_[i];
        z[i] = rhs_[i];
        if (i > 0) {
            s -= below_[i - 1] * pivots[i - 1].solve(below_[i - 1].transpose());
            z[i] -= below_[i - 1] * pivots[i - 1].solve(z[i - 1]);
        }
        if (!s.allFinite() || !z[i].allFinite()) {
            solution.failedAt = i;
            return solution;
        }
        pivots[i].compute(s);
        // Each pivot against the diagonal term it was formed from (LDLᵀ pivots symmetrically).
        const Vector6 terms = pivots[i].transpositionsP() * s.diagonal();
        if (pivots[i].info() != Eigen::Success || !(pivots[i].vectorD().array() > kZeroPivot * terms.array()).all()) {
            solution.failedAt = i;
            return solution;
        }
    }
    // Back: x(i) = S(i)⁻¹·(z(i) − K(i+1, i)ᵀ·x(i+1)).
    solution.x.resize(n);
    for (std::size_t k = n; k-- > 0;) {
        Vector6 y = z[k];
        if (k + 1 < n)
            y -= below_[k].transpose() * solution.x[k + 1];
        solution.x[k] = pivots[k].solve(y);
    }
    double largest = 0;
    for (const Vector6& b : rhs_)
        largest = std::max(largest, b.cwiseAbs().maxCoeff());
    for (std::size_t i = 0; i < n; ++i) {
        const double residual = (times(i, solution.x) - rhs_[i]).cwiseAbs().maxCoeff();
        if (!solution.x[i].allFinite() || !(residual <= kResidual * largest)) {
            solution.failedAt = i;
            return solution;
        }
    }
    return solution;
}

}  // namespace natcomp
