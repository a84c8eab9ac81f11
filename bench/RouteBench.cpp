// The route analysis of a 1,000-node route in three dimensions, from its
// text to its stress table: sharp corners, and bends with their
// flexibility, each with a rest at every fifth node.

#include "core/analysis/SpatialRun.h"
#include "core/analysis/frame/RouteAnalysis.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace natcomp;

constexpr int kNodes = 1000;

// Legs along x, y, z, x, −y, −z in turn, of 1.5 to 3 m: every node turns.
RouteInput longRoute(bool flexible)
{
    const char* legs[] = {"3,0,0", "0,2,0", "0,0,1.5", "2,0,0", "0,-2,0", "0,0,-1.5"};
    RouteInput in;
    for (int i = 0; i < kNodes - 1; ++i)
        in.coordinates += std::string(legs[i % 6]) + "\n";
    const std::vector<SpatialNode> nodes = spatialNodes(std::vector<SpatialLeg>(kNodes - 1));
    for (int i = 5; i < kNodes - 1; i += 5)
        in.supports.rests += nodes[static_cast<std::size_t>(i)].name + " ";
    in.diameter = "108";
    in.wall = "4";
    in.material = "Q235-A";
    in.medium = "200";
    in.ambient = "20";
    in.flexibleBends = flexible;
    return in;
}

void routeSharpCorners(benchmark::State& state)
{
    const RouteInput input = longRoute(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(analyseRoute(input));
}
BENCHMARK(routeSharpCorners)->Unit(benchmark::kMillisecond);

void routeFlexibleBends(benchmark::State& state)
{
    const RouteInput input = longRoute(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(analyseRoute(input));
}
BENCHMARK(routeFlexibleBends)->Unit(benchmark::kMillisecond);

}  // namespace
