/*
 * Lays out the anchor and corner points of the L-bend, Z-bend and square-loop lines, and gives the
 * bending moment at any point of a line from the thrust at the elastic centre.
 */
#include "core/analysis/Route.h"

namespace natcomp {

namespace {

// Names the points of a line given as its coordinates: its ends (A and B
// unless named otherwise), C1, C2, … between them.
std::vector<RoutePoint> namedRoute(const std::vector<std::pair<double, double>>& coordinates,
                                   const char* firstEnd = "A", const char* lastEnd = "B")
{
    std::vector<RoutePoint> route;
    for (std::size_t i = 0; i < coordinates.size(); ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == coordinates.size();
        // An interior point takes its own index, so the L-bend's points are A = (0, L1), C1 = (0,
        // 0), B = (L2, 0); a lone point is tested as first before last and so takes the first
        // end's name.
        const std::string name = first ? firstEnd : last ? lastEnd : "C" + std::to_string(i);
        // Only the interior points are marked as corners; the two ends are not.
        route.push_back({name, coordinates[i].first, coordinates[i].second, !first && !last});
    }
    return route;
}

}  // namespace

std::vector<RoutePoint> lBendRoute(double l1, double l2) { return namedRoute({{0, l1}, {0, 0}, {l2, 0}}); }

std::vector<RoutePoint> zBendRoute(double l1, double l2, double l3)
{
    return namedRoute({{-l1, 0}, {0, 0}, {0, l2}, {l3, l2}});
}

std::vector<RoutePoint> squareLoopRoute(double l1, double h, double b, bool guided)
{
    return namedRoute({{0, 0}, {l1, 0}, {l1, h}, {l1 + b, h}, {l1 + b, 0}, {2 * l1 + b, 0}}, guided ? "G1" : "A",
                      guided ? "G2" : "B");
}

double momentAt(const Forces& forces, double x, double y)
{
    // Example: Fx = 2 and Fy = 1 with the centre at (1, 1) give at (0, 0) M = 2·(0 − 1) − 1·(0 −
    // 1) = −1.
    return forces.fx * (y - forces.centre.yc) - forces.fy * (x - forces.centre.xc);
}

}  // namespace natcomp
