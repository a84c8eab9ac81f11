// Each calculation road per call, with the inputs of the screens' worked
// examples.

#include "core/roads/LBendRoad.h"
#include "core/roads/LoopChartRoad.h"
#include "core/roads/SpatialRoad.h"
#include "core/roads/SquareLoopRoad.h"
#include "core/roads/ZBendRoad.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace natcomp;

// Times calculateLBend alone: the input is built once before the loop, and DoNotOptimize keeps
// each result alive so the call is not dropped as unused.
void lBend(benchmark::State& state)
{
    const LBendInput input{
        .medium = "100", .ambient = "20", .l1 = "4", .l2 = "6", .diameter = "108", .wall = "4", .material = "Q235-A"};
    for (auto _ : state)
        benchmark::DoNotOptimize(calculateLBend(input));
}
BENCHMARK(lBend);

// Same pattern as lBend for the three-leg bend; only the call inside the loop is timed.
void zBend(benchmark::State& state)
{
    const ZBendInput input{.l1 = "4",
                           .l2 = "3",
                           .l3 = "6",
                           .diameter = "108",
                           .wall = "4",
                           .material = "Q235-A",
                           .medium = "100",
                           .ambient = "20"};
    for (auto _ : state)
        benchmark::DoNotOptimize(calculateZBend(input));
}
BENCHMARK(zBend);

// The thrust, then the compensation check with a nominal diameter of 100.
void squareLoopChecked(benchmark::State& state)
{
    // Built once with LoopOption::SpatialCheck; the loop below times three chained calls per
    // iteration, not the loop calculation alone.
    const SquareLoopInput input{.l = "20",
                                .l1 = "5",
                                .b = "3",
                                .h = "2",
                                .coldSpring = "1",
                                .medium = "100",
                                .ambient = "20",
                                .diameter = "108",
                                .wall = "4",
                                .material = "Q235-A",
                                .option = LoopOption::SpatialCheck};
    for (auto _ : state) {
        const SquareLoopResult result = calculateSquareLoop(input);
        // The nominal diameter 100 is judged against the outside diameter that the loop
        // calculation returns, and its accepted value feeds the compensation check.
        const NominalDiameterAnswer answer = judgeNominalDiameter(std::string("100"), result.outsideDiameter);
        benchmark::DoNotOptimize(checkCompensation(result.check, *answer.accepted));
    }
}
BENCHMARK(squareLoopChecked);

void loopChart(benchmark::State& state)
{
    // The chart takes no pipe size or wall, only the medium, material, ambient and cold-spring
    // values given here.
    const ChartInput input{.medium = "200", .material = "Q235-A", .ambient = "20", .coldSpring = "1"};
    for (auto _ : state)
        benchmark::DoNotOptimize(chartElongationText(input));
}
BENCHMARK(loopChart);

// Writes its coordinate text to the scratch file and reads it back on
// every call, as the screen does.
void spatial(benchmark::State& state)
{
    // The temporary folder lasts for the whole benchmark and is removed when the function returns,
    // so every iteration reuses the same scratch path inside it.
    const QTemporaryDir folder;
    // toStdString converts the path to UTF-8, so the non-ASCII subfolder name reaches
    // calculateSpatial as multibyte text.
    const std::string scratch = QDir(folder.path()).filePath(QStringLiteral("空间补偿/my.txt")).toStdString();
    // nodeCount 6 matches the six coordinate lines, one leg per line.
    const SpatialInput input{.medium = "200",
                             .ambient = "20",
                             .diameter = "100",
                             .material = "Q235-A",
                             .nodeCount = "6",
                             .coordinates = "5,0,0\n0,3,0\n0,0,2\n4,0,0\n0,-3,0\n6,0,0",
                             .scratchPath = scratch};
    for (auto _ : state)
        benchmark::DoNotOptimize(calculateSpatial(input));
}
BENCHMARK(spatial);

}  // namespace
