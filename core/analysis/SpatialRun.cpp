/*
 * Places the nodes of a spatial run by adding up its legs from the origin, names them in order,
 * and gives each leg's share of the developed length.
 */
#include "core/analysis/SpatialRun.h"

#include <cmath>

namespace natcomp {

namespace {

std::string nodeName(std::size_t index)
{
    if (index < 26)
        return std::string(1, static_cast<char>('A' + index));
    // Past the 26 letters the name counts from one, so index 26 is N27.
    return "N" + std::to_string(index + 1);
}

}  // namespace

std::vector<SpatialNode> spatialNodes(const std::vector<SpatialLeg>& legs)
{
    std::vector<SpatialNode> nodes;
    nodes.reserve(legs.size() + 1);
    SpatialNode node{nodeName(0), 0, 0, 0};
    nodes.push_back(node);
    for (const SpatialLeg& leg : legs) {
        // The size before the push is the new node's index, and its place is the previous node
        // moved by the leg.
        node = {nodeName(nodes.size()), node.x + leg.x, node.y + leg.y, node.z + leg.z};
        nodes.push_back(node);
    }
    return nodes;
}

double legLength(const SpatialLeg& leg) { return (std::fabs(leg.x) + std::fabs(leg.y)) + std::fabs(leg.z); }

}  // namespace natcomp
