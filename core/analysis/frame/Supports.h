#pragma once

#include "core/analysis/frame/NodeSupport.h"
#include "core/analysis/frame/RouteShape.h"

#include <Eigen/Core>

#include <optional>
#include <string>
#include <vector>

namespace natcomp {

// Either the message naming the first bad node (one the route does not
// have, an end, a guide where the line turns) or the support of every node.
struct SupportReading {
    std::string message;
    std::vector<NodeSupport> nodes;
};

SupportReading readSupports(const SupportTexts& texts, const RouteShape& shape);

// The vertical axis as typed, "x", "y" or "z" (capitals too); z when left
// empty. Nothing for any other text.
std::optional<Eigen::Vector3d> readVertical(const std::string& text);

// The unit directions in which a support holds its node in place, at right
// angles to one another: none, one, two or all three. along is the line's
// direction at the node, which a guide lets it move in.
std::vector<Eigen::Vector3d> heldDirections(const NodeSupport& support, const Eigen::Vector3d& along,
                                            const Eigen::Vector3d& vertical);

// The message naming the first straight run whose two ends are both held
// along it, when there is one.
std::optional<std::string> heldStraightRun(const RouteShape& shape, const std::vector<NodeSupport>& supports,
                                           const Eigen::Vector3d& vertical);

}  // namespace natcomp
