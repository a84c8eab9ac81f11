#pragma once

#include "core/analysis/frame/ElementPath.h"
#include "core/analysis/frame/RouteShape.h"
#include "core/analysis/frame/Supports.h"

#include <Eigen/Core>

#include <cstddef>
#include <vector>

namespace natcomp {

// How the model takes the route's turns: sharp corners that do not bend
// (the classical basis of the closed forms), or bends of radius R whose
// bending compliance is k times that of straight pipe.
enum class Corners { Sharp, Bends };

// Where on the route a node of the model lies.
enum class FramePlace { Node, BendNear, BendMiddle, BendFar };

struct FrameNode {
    Eigen::Vector3d position{0, 0, 0};
    std::size_t routeNode = 0;  // the route's node, or the node whose bend it is on
    FramePlace place = FramePlace::Node;
    std::vector<Eigen::Vector3d> held;  // the directions its support holds it in
    bool rotationsHeld = false;         // an anchor
};

struct FrameElement {
    std::size_t from = 0;  // model nodes, in the order of the route
    std::size_t to = 0;
    ElementPath path;
    double flexibility = 1;     // k: that of the bends on a bend, 1 on straight pipe
    std::size_t routeNode = 0;  // a bend: its node; straight pipe: the node the leg starts at
};

// The beam model of a route: at a sharp corner one node; at a bend its near
// end, its middle and its far end, two arcs between them, and the straight
// pipe between bends (none where two bends meet). A support at a node where
// the line turns acts at the middle of the bend. The nodes are numbered
// along the line, and element j joins nodes j and j + 1.
struct FrameModel {
    std::vector<FrameNode> nodes;
    std::vector<FrameElement> elements;
    std::vector<std::size_t> atRouteNode;  // per node of the route: its model node (at a bend, the middle)
};

FrameModel buildFrame(const RouteShape& shape, const std::vector<NodeSupport>& supports,
                      const Eigen::Vector3d& vertical, Corners corners, double flexibility);

}  // namespace natcomp
