#pragma once

#include "core/analysis/frame/ElementStiffness.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace natcomp {

// The stiffness equations K·x = b of a line whose every element joins two
// nodes next to each other in its numbering: K is block tridiagonal, a band
// of the six movements of a node, and is solved by block elimination along
// the line (each block by Eigen's LDLᵀ), in time and memory proportional to
// the number of nodes. A held movement keeps its row and column with a unit
// diagonal and nothing else, so that its x is 0; the caller puts what its
// given value does to the others into b.
class ChainSystem {
public:
    explicit ChainSystem(std::size_t nodes);

    Matrix6& diagonal(std::size_t node) { return diagonal_[node]; }  // K(i, i)
    Matrix6& below(std::size_t node) { return below_[node]; }        // K(i + 1, i)
    Vector6& rhs(std::size_t node) { return rhs_[node]; }

    // Takes movement k of a node out of the equations.
    void hold(std::size_t node, int k);

    struct Solution {
        std::vector<Vector6> x;
        // The node where the equations have no single solution: a pivot
        // below 10^-13 of the diagonal term it was formed from, or a residual
        // the solve cannot bring down. Non-finite terms count too.
        std::optional<std::size_t> failedAt;
    };
    Solution solve() const;

private:
    Vector6 times(std::size_t node, const std::vector<Vector6>& x) const;

    std::vector<Matrix6> diagonal_;
    std::vector<Matrix6> below_;
    std::vector<Vector6> rhs_;
};

}  // namespace natcomp
