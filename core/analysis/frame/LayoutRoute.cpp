#include "core/analysis/frame/LayoutRoute.h"

#include "core/analysis/Route.h"

#include <charconv>

namespace natcomp {

namespace {

// The shortest text that reads back as the same double.
std::string exactText(double value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// A node's name as the route names it: A, B, …, Z, N27, …
std::string routeName(std::size_t index)
{
    return index < 26 ? std::string(1, static_cast<char>('A' + index)) : "N" + std::to_string(index + 1);
}

}  // namespace

LayoutRoute layoutRouteOf(const PlaneLayout& layout, const RouteInput& pipe)
{
    std::vector<RoutePoint> points = layoutRoute(layout);
    if (layout.guided()) {
        // The anchors lie beyond the guides, the loop in the middle of the span.
        const double beyond = (static_cast<double>(layout.loop.l) - points.back().x) / 2;
        points.insert(points.begin(), RoutePoint{"A", points.front().x - beyond, 0, false});
        points.push_back(RoutePoint{"B", points.back().x + beyond, 0, false});
    }
    LayoutRoute route;
    route.input = pipe;
    route.input.nodeCount.clear();
    route.input.vertical = "z";
    route.input.supports = {};
    route.names.push_back(points.front().name);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double dx = points[i].x - points[i - 1].x;
        const double dy = points[i].y - points[i - 1].y;
        const bool last = i + 1 == points.size();
        if (dx == 0 && dy == 0) {
            // The anchor at the end keeps its name where a run of 0 joins it to a corner.
            if (last)
                route.names.back() = points[i].name;
            continue;
        }
        route.input.coordinates += exactText(dx) + "," + exactText(dy) + ",0\n";
        route.names.push_back(points[i].name);
    }
    for (std::size_t i = 0; i < route.names.size(); ++i)
        if (route.names[i] == "G1" || route.names[i] == "G2")
            route.input.supports.guides += routeName(i) + " ";
    return route;
}

}  // namespace natcomp
