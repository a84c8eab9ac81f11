#pragma once

// Runs CalculiX (ccx) on a deck in a temporary folder of its own and reads
// what the comparison needs back.

#include <Eigen/Core>

#include <map>
#include <optional>
#include <string>

namespace natcomp::calculix {

// The six section forces of a beam node as CalculiX writes them with
// SECTION FORCES: along the section's first axis n1, its second n2 = t × n1
// and the element's axis t, the force that the part towards the element's
// last node exerts on the part before it; then the moment about t, n1, n2.
using SectionForces = Eigen::Matrix<double, 6, 1>;

struct CalculixResult {
    std::string failure;                           // empty when ccx ran and its results were read
    std::map<int, SectionForces> sectionForces;    // by node
    std::map<int, Eigen::Vector3d> displacements;  // by node
};

// Whether ccx is on the path.
bool calculixInstalled();

CalculixResult runCalculix(const std::string& deck);

}  // namespace natcomp::calculix
