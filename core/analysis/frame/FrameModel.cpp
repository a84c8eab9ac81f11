/*
 * Turns a route's nodes and legs into the nodes and elements of the beam model. With sharp corners
 * each leg becomes one straight element; otherwise each turn becomes two half-angle arc elements,
 * with straight pieces cut short by the bend tangents between them. FrameBuilder holds the model
 * as it grows: node appends a node and returns its index, straight and bend add elements between
 * nodes that already exist, and atRouteNode maps each route node to its model node. buildFrame
 * then marks the supports on the model node of each supported route node.
 */
#include "core/analysis/frame/FrameModel.h"

#include <cmath>
#include <utility>

namespace natcomp {

namespace {

// A straight piece shorter than this part of its leg is no piece: the two
// bends at its ends meet.
constexpr double kMeeting = 1e-9;

class FrameBuilder {
public:
    FrameBuilder(const RouteShape& shape, double flexibility) : shape_(shape), flexibility_(flexibility) {}

    std::size_t node(const Eigen::Vector3d& position, std::size_t routeNode, FramePlace place)
    {
        // A new node holds nothing; buildFrame sets the held directions and rotations afterwards.
        model_.nodes.push_back({position, routeNode, place, {}, false});
        return model_.nodes.size() - 1;
    }

    void straight(std::size_t from, std::size_t to, std::size_t routeNode)
    {
        const ElementPath path = ElementPath::straight(model_.nodes[from].position, model_.nodes[to].position);
        // A straight element has flexibility factor 1 and records the leg it lies on.
        model_.elements.push_back({from, to, path, 1, routeNode});
    }

    // The bend at a route node, from its near end (a model node already);
    // the model node of its far end.
    std::size_t bend(std::size_t nearEnd, std::size_t routeNode)
    {
        const RouteTurn& turn = shape_.turns[routeNode];
        const Eigen::Vector3d& in = shape_.directions[routeNode - 1];
        // Splitting the turn into two equal arcs puts a model node at the middle of the bend,
        // which stands for the route node.
        const double half = turn.angle / 2;
        const ElementPath first =
            ElementPath::bend(model_.nodes[nearEnd].position, in, turn.normal, shape_.bendRadius, half);
        const std::size_t middle = node(first.end, routeNode, FramePlace::BendMiddle);
        const ElementPath second =
            ElementPath::bend(first.end, first.tangentAt(1), turn.normal, shape_.bendRadius, half);
        // The far end is placed one bend tangent along the outgoing leg from the route node.
        const Eigen::Vector3d farEnd = shape_.nodes[routeNode] + turn.tangent * shape_.directions[routeNode];
        const std::size_t far = node(farEnd, routeNode, FramePlace::BendFar);
        model_.elements.push_back({nearEnd, middle, first, flexibility_, routeNode});
        model_.elements.push_back({middle, far, second, flexibility_, routeNode});
        model_.atRouteNode[routeNode] = middle;
        return far;
    }

    FrameModel& model() { return model_; }

private:
    const RouteShape& shape_;
    double flexibility_;
    FrameModel model_;
};

FrameModel sharpModel(const RouteShape& shape)
{
    // Here model node i is route node i, so straight(i − 1, i) joins neighbours along leg i − 1.
    FrameBuilder builder(shape, 1);
    builder.model().nodes.reserve(shape.nodes.size());
    builder.model().elements.reserve(shape.nodes.size());
    for (std::size_t i = 0; i < shape.nodes.size(); ++i) {
        builder.model().atRouteNode.push_back(builder.node(shape.nodes[i], i, FramePlace::Node));
        if (i > 0)
            builder.straight(i - 1, i, i - 1);
    }
    return std::move(builder.model());
}

FrameModel bendModel(const RouteShape& shape, double flexibility)
{
    FrameBuilder builder(shape, flexibility);
    // Each node can bring up to three model nodes, near, middle and far, so three times as much is
    // reserved.
    builder.model().nodes.reserve(3 * shape.nodes.size());
    builder.model().elements.reserve(3 * shape.nodes.size());
    builder.model().atRouteNode.assign(shape.nodes.size(), 0);
    std::size_t current = builder.node(shape.nodes[0], 0, FramePlace::Node);
    builder.model().atRouteNode[0] = current;
    for (std::size_t leg = 0; leg + 1 < shape.nodes.size(); ++leg) {
        const std::size_t next = leg + 1;
        const RouteTurn& turn = shape.turns[next];
        // The straight piece is the leg less the tangents taken at both of its ends; for example,
        // a 2 m leg with 0.3 m tangents leaves 1.4 m.
        const double piece = shape.lengths[leg] - shape.turns[leg].tangent - turn.tangent;
        // When the piece is too short to count, no element is added, and the previous bend's far
        // end serves as this bend's near end.
        if (piece > kMeeting * shape.lengths[leg]) {
            const Eigen::Vector3d end = shape.nodes[next] - turn.tangent * shape.directions[leg];
            // The piece's end node is a bend's near end when the next node turns, and a plain node
            // otherwise.
            const std::size_t to = builder.node(end, next, turn.turns ? FramePlace::BendNear : FramePlace::Node);
            builder.straight(current, to, leg);
            current = to;
        }
        if (turn.turns)
            current = builder.bend(current, next);
        else
            builder.model().atRouteNode[next] = current;
    }
    return std::move(builder.model());
}

}  // namespace

FrameModel buildFrame(const RouteShape& shape, const std::vector<NodeSupport>& supports,
                      const Eigen::Vector3d& vertical, Corners corners, double flexibility)
{
    FrameModel model = corners == Corners::Sharp ? sharpModel(shape) : bendModel(shape, flexibility);
    for (std::size_t i = 0; i < shape.nodes.size(); ++i) {
        const NodeSupport& support = supports[i];
        if (!support.any())
            continue;
        FrameNode& node = model.nodes[model.atRouteNode[i]];
        // A guide stands only where the line runs straight on, along the leg after the node.
        const Eigen::Vector3d& along = shape.directions[i < shape.directions.size() ? i : i - 1];
        node.held = heldDirections(support, along, vertical);
        // Only an anchor holds the rotations as well.
        node.rotationsHeld = support.anchor;
    }
    return model;
}

}  // namespace natcomp
