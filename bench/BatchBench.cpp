// The batch: 100,000 L-bend cases, CSV in memory to results in memory.

#include "cli/batch/Batch.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace natcomp;

constexpr int kCases = 100000;

// Arms of 1 to 10 m and three materials, so that the rows differ.
const std::string& lBendCases()
{
    // The text is built once, on the first call, so both benchmarks share it and building it stays
    // outside the timed loop.
    static const std::string csv = [] {
        const char* materials[] = {"Q235-A", "20", "10"};
        std::string text = "layout,tm,ta,l1,l2,od,wall,material\r\n";
        // Row i has l1 = 1 + i % 10 and l2 = 1 + (i / 10) % 10: i = 23 gives l1 4, l2 3 and
        // material "10" (23 % 3 = 2). The rows repeat every 300.
        for (int i = 0; i < kCases; ++i)
            text += "lbend,150,20," + std::to_string(1 + i % 10) + "," + std::to_string(1 + (i / 10) % 10) + ",108,4," +
                    materials[i % 3] + "\r\n";
        return text;
    }();
    return csv;
}

void batch(benchmark::State& state, BatchFormat format)
{
    // The folder and the scratch file in it are removed when the function returns.
    const QTemporaryDir folder;
    BatchOptions options;
    options.format = format;
    options.scratch = QDir(folder.path()).filePath(QStringLiteral("cli.txt")).toStdString();
    const std::string& input = lBendCases();
    for (auto _ : state) {
        const BatchOutcome outcome = runBatch(input, options);
        // A failed case marks the run as an error but does not stop the loop.
        if (outcome.status != kExitComputed)
            state.SkipWithError("a case did not compute");
        benchmark::DoNotOptimize(outcome.output.data());
    }
    // The counts give throughput in cases and in input bytes per second.
    state.SetItemsProcessed(state.iterations() * kCases);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(input.size()));
}

void batchCsvToJson(benchmark::State& state) { batch(state, BatchFormat::Json); }
BENCHMARK(batchCsvToJson)->Unit(benchmark::kMillisecond);

void batchCsvToCsv(benchmark::State& state) { batch(state, BatchFormat::Csv); }
BENCHMARK(batchCsvToCsv)->Unit(benchmark::kMillisecond);

}  // namespace
