#pragma once

// Builds and solves a route's beam model from numbers, for the tests that
// hold it against other models.

#include "core/analysis/frame/FrameModel.h"
#include "core/analysis/frame/FrameSolver.h"
#include "core/analysis/frame/FrameUnits.h"
#include "core/analysis/frame/RouteShape.h"
#include "core/analysis/frame/SectionCompliance.h"

#include <string>
#include <utility>
#include <vector>

namespace natcomp::routetesting {

struct SolvedRoute {
    std::string message;
    RouteShape shape;
    FrameModel model;
    FrameSolution solution;
};

// The nodes from A at the origin along the legs, named A, B, C, …
inline std::vector<Eigen::Vector3d> nodesAlong(const std::vector<Eigen::Vector3d>& legs)
{
    std::vector<Eigen::Vector3d> nodes{Eigen::Vector3d::Zero()};
    for (const Eigen::Vector3d& leg : legs)
        nodes.push_back(nodes.back() + leg);
    return nodes;
}

inline std::vector<std::string> namesOf(std::size_t count)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i)
        names.push_back(std::string(1, static_cast<char>('A' + i)));
    return names;
}

struct RouteSetup {
    std::vector<Eigen::Vector3d> legs;
    std::vector<NodeSupport> supports;  // empty: the two end anchors only
    double bendRadius = 0;              // m
    Corners corners = Corners::Sharp;
    double flexibility = 1;
    BeamSection section;
    bool axial = true;  // axial strain
    bool shear = false;
    double strain = 0;
    Eigen::Vector3d vertical = Eigen::Vector3d::UnitZ();
};

inline SolvedRoute solveRoute(const RouteSetup& setup)
{
    SolvedRoute solved;
    const std::vector<Eigen::Vector3d> nodes = nodesAlong(setup.legs);
    ShapeReading reading = shapeRoute(nodes, namesOf(nodes.size()), setup.bendRadius);
    solved.message = reading.message;
    if (!solved.message.empty())
        return solved;
    solved.shape = std::move(reading.shape);
    std::vector<NodeSupport> supports = setup.supports;
    if (supports.empty()) {
        supports.assign(nodes.size(), NodeSupport{});
        supports.front().anchor = supports.back().anchor = true;
    }
    solved.model = buildFrame(solved.shape, supports, setup.vertical, setup.corners, setup.flexibility);
    const SectionCompliance compliance = unitCompliance(setup.section, setup.shear);
    solved.solution = setup.axial ? solveFrame(solved.model, compliance, setup.strain)
                                  : solveFrameWithoutAxialStrain(solved.model, compliance, setup.strain);
    return solved;
}

// What the pipe exerts on the support at a route node, for E = 1.
inline Vector6 loadOnSupport(const SolvedRoute& route, std::size_t node)
{
    return -route.solution.support[route.model.atRouteNode[node]];
}

}  // namespace natcomp::routetesting
