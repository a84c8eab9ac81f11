/*
 * Reads which route nodes carry guides, rests and anchors from typed lists of names, and reads the
 * vertical axis. readSupports makes both ends anchors, then marks the three lists. heldDirections
 * turns a node's support into the right-angled directions it holds. heldStraightRun uses those
 * directions to find a straight run held along its own line at two of its nodes.
 */
#include "core/analysis/frame/Supports.h"

#include "core/analysis/frame/RouteMessages.h"
#include "core/runtime/FieldSplitting.h"
#include "core/runtime/NumberText.h"

#include <Eigen/Geometry>

#include <unordered_map>
#include <utility>

namespace natcomp {

namespace {

// Two directions closer than this to parallel count as one.
constexpr double kParallel = 1e-12;

// Only a to z change; every other byte, those of multibyte characters included, stays as it is.
std::string upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The node of each name.
using NodeIndex = std::unordered_map<std::string, std::size_t>;

// Marks the nodes named in a text; the message of the first bad name.
std::string mark(const std::string& text, const RouteShape& shape, const NodeIndex& byName, bool NodeSupport::*kind,
                 std::vector<NodeSupport>& nodes)
{
    // Each field is looked up upper-cased. A name given twice only marks its node again, which
    // changes nothing.
    for (const std::string& field : splitFields(text)) {
        const auto found = byName.find(upper(field));
        if (found == byName.end())
            return routemessages::unknownNode(field);
        const std::size_t index = found->second;
        // Both ends are already anchors, so any support named at an end is refused, an anchor
        // included.
        if (index == 0 || index + 1 == shape.names.size())
            return routemessages::supportAtEnd(shape.names[index]);
        // A guide lets its node move along the line, and where the line turns there is no single
        // such direction; rests and anchors may stand there.
        if (kind == &NodeSupport::guide && shape.turns[index].turns)
            return routemessages::guideAtTurn(shape.names[index]);
        // kind points to one member of NodeSupport, so one function marks guides, rests or
        // anchors, and a node can end up with more than one of them.
        nodes[index].*kind = true;
    }
    return {};
}

// Whether the support holds its node along the line's direction there:
// the directions it holds span that one.
bool holdsAlong(const NodeSupport& support, const Eigen::Vector3d& direction, const Eigen::Vector3d& vertical)
{
    // Adds up the squared projections of the line's direction on the held directions, which are at
    // right angles; the sum nears 1 only when they span it. A rest with vertical z gives 1 on a
    // vertical leg and 0 on a horizontal one.
    double share = 0;
    for (const Eigen::Vector3d& held : heldDirections(support, direction, vertical))
        share += held.dot(direction) * held.dot(direction);
    return share > 1 - kParallel;
}

}  // namespace

SupportReading readSupports(const SupportTexts& texts, const RouteShape& shape)
{
    SupportReading reading;
    reading.nodes.assign(shape.nodes.size(), NodeSupport{});
    reading.nodes.front().anchor = true;
    reading.nodes.back().anchor = true;
    NodeIndex byName;
    for (std::size_t i = 0; i < shape.names.size(); ++i)
        byName.emplace(shape.names[i], i);
    // The lists are read guides, then rests, then anchors, and the first bad name in that order
    // decides the message.
    for (const auto& [text, kind] :
         {std::pair{&texts.guides, &NodeSupport::guide}, std::pair{&texts.rests, &NodeSupport::rest},
          std::pair{&texts.anchors, &NodeSupport::anchor}}) {
        reading.message = mark(*text, shape, byName, kind, reading.nodes);
        if (!reading.message.empty())
            return reading;
    }
    return reading;
}

std::optional<Eigen::Vector3d> readVertical(const std::string& text)
{
    if (isBlankText(text))
        return Eigen::Vector3d::UnitZ();
    std::string axis;
    // Spaces and tabs anywhere are dropped, so " y " reads as y.
    for (char c : text)
        if (c != ' ' && c != '\t')
            axis += c;
    axis = upper(axis);
    if (axis == "X")
        return Eigen::Vector3d::UnitX();
    if (axis == "Y")
        return Eigen::Vector3d::UnitY();
    if (axis == "Z")
        return Eigen::Vector3d::UnitZ();
    return std::nullopt;
}

std::vector<Eigen::Vector3d> heldDirections(const NodeSupport& support, const Eigen::Vector3d& along,
                                            const Eigen::Vector3d& vertical)
{
    // An anchor holds all three axes, whatever else the node carries.
    if (support.anchor)
        return {Eigen::Vector3d::UnitX(), Eigen::Vector3d::UnitY(), Eigen::Vector3d::UnitZ()};
    std::vector<Eigen::Vector3d> candidates;
    if (support.guide) {
        // Two directions across the line: the axis least in line with it, made square to it.
        Eigen::Index least = 0;
        // Taking the axis least in line with along keeps the cross product well away from zero.
        // For along = x the least axis is y, the first of the two zeros, giving first = x×y = z
        // and second = x×z = −y.
        along.cwiseAbs().minCoeff(&least);
        const Eigen::Vector3d first = along.cross(Eigen::Vector3d::Unit(least)).normalized();
        candidates.push_back(first);
        candidates.push_back(along.cross(first).normalized());
    }
    if (support.rest)
        candidates.push_back(vertical);
    // Gram–Schmidt, dropping what the others already hold.
    std::vector<Eigen::Vector3d> held;
    // c is a copy, so removing what is already held leaves the candidates as they were. For
    // example, a guide on a horizontal leg already spans the vertical, so a rest there adds no
    // direction.
    for (Eigen::Vector3d c : candidates) {
        for (const Eigen::Vector3d& h : held)
            c -= c.dot(h) * h;
        if (c.norm() > kParallel)
            held.push_back(c.normalized());
    }
    return held;
}

std::optional<std::string> heldStraightRun(const RouteShape& shape, const std::vector<NodeSupport>& supports,
                                           const Eigen::Vector3d& vertical)
{
    const std::size_t last = shape.nodes.size() - 1;
    std::size_t start = 0;
    // A run goes from the start or a turning node to the next turning node or the last node. Each
    // run starts where the one before ended, so a turning node is checked in both of its runs.
    while (start < last) {
        std::size_t end = start + 1;
        while (end < last && !shape.turns[end].turns)
            ++end;
        // Inner nodes of a run go straight on, so its legs share one direction and the first leg's
        // direction serves for all.
        const Eigen::Vector3d& direction = shape.directions[start];
        std::optional<std::size_t> held;
        for (std::size_t i = start; i <= end; ++i) {
            // An anchor holds every direction, so two anchors in one run, its end nodes counted,
            // are reported.
            if (!holdsAlong(supports[i], direction, vertical))
                continue;
            if (held)
                return routemessages::straightRun(shape.names[*held], shape.names[i]);
            held = i;
        }
        start = end;
    }
    return std::nullopt;
}

}  // namespace natcomp
