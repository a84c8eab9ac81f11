#include "core/analysis/frame/FrameSolver.h"

#include "core/analysis/frame/ChainSystem.h"

#include <Eigen/Geometry>

#include <array>
#include <cmath>

namespace natcomp {

namespace {

constexpr int kDofs = 6;

// Without axial strain: the section is made this much, and twice this much,
// stiffer along its axis, and the two solves extrapolated to an infinitely
// stiff one. What is left of the axial strain is then of the order of the
// square of its share at this stiffness (below 10^-8 on the screens'
// layouts), and the solves keep their precision, which a single solve with
// a far stiffer section would lose to rounding.
constexpr double kStiffAxis = 1e4;

// The six movements of a model node: translations along the node's own
// axes (the held directions first), then rotations along the route's. The
// held ones have the values that undo the free expansion there; the free
// ones are unknowns.
struct NodeMovements {
    Eigen::Matrix3d axes = Eigen::Matrix3d::Identity();
    bool turned = false;  // axes of its own
    bool held = false;    // any movement held
    std::array<bool, kDofs> isFree{};
    Vector6 given = Vector6::Zero();  // zero where free
};

Eigen::Matrix3d axesOf(const std::vector<Eigen::Vector3d>& held)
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

std::vector<NodeMovements> movementsOf(const FrameModel& model, double strain)
{
    std::vector<NodeMovements> all(model.nodes.size());
    const Eigen::Vector3d origin = model.nodes.front().position;
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const FrameNode& node = model.nodes[i];
        NodeMovements& m = all[i];
        m.axes = axesOf(node.held);
        m.turned = !m.axes.isIdentity(0);
        const Eigen::Vector3d free = strain * (node.position - origin);
        for (int k = 0; k < kDofs; ++k) {
            const bool held = k < 3 ? static_cast<std::size_t>(k) < node.held.size() : node.rotationsHeld;
            m.isFree[k] = !held;
            m.held = m.held || held;
            if (held && k < 3)
                m.given[k] = -m.axes.col(k).dot(free);
        }
    }
    return all;
}

// The element's stiffness in the axes of its nodes' movements.
Matrix12 inNodeAxes(const Matrix12& k, const NodeMovements& from, const NodeMovements& to)
{
    if (!from.turned && !to.turned)
        return k;
    Matrix12 t = Matrix12::Identity();
    t.block<3, 3>(0, 0) = from.axes;
    t.block<3, 3>(6, 6) = to.axes;
    return t.transpose() * k * t;
}

}  // namespace

FrameSolution solveFrame(const FrameModel& model, const SectionCompliance& section, double strain)
{
    const std::size_t nodes = model.nodes.size();
    const std::vector<NodeMovements> movements = movementsOf(model, strain);
    ChainSystem system(nodes);

    // Element j joins model nodes j and j + 1.
    std::vector<Matrix6> stiffness;
    stiffness.reserve(model.elements.size());
    for (const FrameElement& e : model.elements) {
        stiffness.push_back(endStiffness(e.path, section, e.flexibility));
        const NodeMovements& from = movements[e.from];
        const NodeMovements& to = movements[e.to];
        const Matrix12 k = inNodeAxes(elementStiffness(stiffness.back(), e.path.end - e.path.start), from, to);
        system.diagonal(e.from) += k.topLeftCorner<6, 6>();
        system.diagonal(e.to) += k.bottomRightCorner<6, 6>();
        system.below(e.from) += k.bottomLeftCorner<6, 6>();
        if (from.held || to.held) {
            Eigen::Matrix<double, 12, 1> given;
            given << from.given, to.given;
            const Eigen::Matrix<double, 12, 1> moved = k * given;
            system.rhs(e.from) -= moved.head<6>();
            system.rhs(e.to) -= moved.tail<6>();
        }
    }
    for (std::size_t i = 0; i < nodes; ++i)
        for (int k = 0; k < kDofs; ++k)
            if (!movements[i].isFree[k])
                system.hold(i, k);

    FrameSolution solution;
    for (std::size_t i = 0; i < nodes; ++i) {
        if (!system.diagonal(i).allFinite() || !system.below(i).allFinite() || !system.rhs(i).allFinite()) {
            solution.outOfRange = true;
            return solution;
        }
    }
    const ChainSystem::Solution solved = system.solve();
    if (solved.failedAt) {
        solution.mechanismAt = solved.failedAt;
        return solution;
    }

    // The elastic movement v = u − e·(x − x₀), in the route's axes.
    std::vector<Vector6> elastic(nodes);
    const Eigen::Vector3d origin = model.nodes.front().position;
    solution.movement.resize(nodes);
    for (std::size_t i = 0; i < nodes; ++i) {
        const NodeMovements& m = movements[i];
        const Vector6 local = m.given + solved.x[i];
        elastic[i].head<3>() = m.axes * local.head<3>();
        elastic[i].tail<3>() = local.tail<3>();
        solution.movement[i] = elastic[i];
        solution.movement[i].head<3>() += strain * (model.nodes[i].position - origin);
    }

    std::vector<Vector6> needed(nodes, Vector6::Zero());
    solution.endLoad.reserve(model.elements.size());
    for (std::size_t j = 0; j < model.elements.size(); ++j) {
        const FrameElement& e = model.elements[j];
        // The start's load balances the end's about the start.
        const Eigen::Vector3d chord = e.path.end - e.path.start;
        const Vector6 atEnd = endLoad(stiffness[j], chord, elastic[e.from], elastic[e.to]);
        solution.endLoad.push_back(atEnd);
        needed[e.to] += atEnd;
        needed[e.from] -= rigidCarry(chord).transpose() * atEnd;
    }
    // What the supports exert: what the elements need at the node, in the
    // held directions only (elsewhere the sum is zero to rounding).
    solution.support.assign(nodes, Vector6::Zero());
    for (std::size_t i = 0; i < nodes; ++i) {
        const FrameNode& node = model.nodes[i];
        for (const Eigen::Vector3d& d : node.held)
            solution.support[i].head<3>() += needed[i].head<3>().dot(d) * d;
        if (node.rotationsHeld)
            solution.support[i].tail<3>() = needed[i].tail<3>();
    }
    return solution;
}

FrameSolution solveFrameWithoutAxialStrain(const FrameModel& model, SectionCompliance section, double strain)
{
    section.axial /= kStiffAxis;
    const FrameSolution stiff = solveFrame(model, section, strain);
    section.axial /= 2;
    FrameSolution stiffer = solveFrame(model, section, strain);
    if (stiff.outOfRange || stiff.mechanismAt || stiffer.outOfRange || stiffer.mechanismAt)
        return stiffer;
    // Each figure f(c) = f(0) + a·c + O(c²) in the axial compliance c.
    const auto extrapolate = [](std::vector<Vector6>& to, const std::vector<Vector6>& from) {
        for (std::size_t i = 0; i < to.size(); ++i)
            to[i] = 2 * to[i] - from[i];
    };
    extrapolate(stiffer.movement, stiff.movement);
    extrapolate(stiffer.endLoad, stiff.endLoad);
    extrapolate(stiffer.support, stiff.support);
    return stiffer;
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
