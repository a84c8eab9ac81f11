#pragma once

#include <Eigen/Core>

#include <string>
#include <vector>

namespace natcomp {

// What the line does at one of its nodes.
struct RouteTurn {
    bool turns = false;               // false at the ends and where the line runs straight on
    double angle = 0;                 // θ, the change of direction (rad), 0 < θ < π
    double tangent = 0;               // T = R·tan(θ/2): the bend's ends lie T before and after the node (m)
    Eigen::Vector3d normal{0, 0, 0};  // unit t_in × t_out: the bend turns about it
};

// The centre line of a route through its nodes (m), with a bend of radius
// R wherever it turns.
struct RouteShape {
    std::vector<Eigen::Vector3d> nodes;
    std::vector<std::string> names;
    std::vector<Eigen::Vector3d> directions;  // leg i, node i → i + 1, unit
    std::vector<double> lengths;              // leg i (m)
    std::vector<RouteTurn> turns;             // one per node
    double bendRadius = 0;                    // R (m)
};

// Either the message naming the first fault of the line (a leg of no
// length, below 10^-9 of the longest; two legs folding back on one line; a
// line that never turns; a leg shorter than the tangents of the bends at its
// ends) or its shape. At least two nodes, at finite places.
struct ShapeReading {
    std::string message;
    RouteShape shape;
};

ShapeReading shapeRoute(std::vector<Eigen::Vector3d> nodes, std::vector<std::string> names, double bendRadius);

// Below this change of direction (rad) the line runs straight on.
inline constexpr double kStraightOn = 1e-9;

}  // namespace natcomp
