/*
 * Runs a batch row by row. openBatch picks the reader, runRow turns each row into a result or a
 * message, and the writer appends it to part. part is handed to the output callback when it passes
 * kOutputPart bytes, before the input waits for more, and at the end. The status becomes
 * kExitMessage when a row computes nothing or its analysis has a message. It becomes kExitUsage
 * when reading or output fails.
 */
#include "cli/batch/Batch.h"

#include "cli/batch/BatchReader.h"
#include "cli/cases/Case.h"
#include "cli/cases/CaseAnalysis.h"
#include "cli/cases/RouteCase.h"
#include "cli/cases/RowProblems.h"
#include "cli/cases/RunCase.h"

#include <variant>

namespace natcomp {

namespace {

// How often the progress is told, in rows.
constexpr int kProgressStep = 256;
// How much output is gathered before it is handed on.
constexpr std::size_t kOutputPart = 1 << 16;

// A plane layout is analysed with the row's stress columns; the others
// need not keep their calculation.
CaseResult analysedCase(const Case& c, const StressInput& stress, const ScratchPlace& scratch)
{
    const Layout kind = c.spec->layout;
    const bool plane = kind == Layout::LBend || kind == Layout::ZBend || kind == Layout::Loop;
    // The calculation is kept only for analyseCase. It is dropped before the result is written, so
    // results do not hold it.
    CaseResult result = runCase(c, scratch, plane ? KeepCalculation::Yes : KeepCalculation::No);
    analyseCase(result, stress);
    result.calculation.reset();
    return result;
}

// The row's input texts go over into its case.
CaseResult runRow(BatchRow& row, const ScratchPlace& scratch)
{
    // A row the reader already flagged goes out as its message without being run.
    if (!row.problem.empty())
        return caseMessage(row.problem);
    // A row without a layout is looked up as an empty text and handed to layoutProblemText like an
    // unknown name.
    const std::string_view layout = row.layout ? std::string_view(*row.layout) : std::string_view();
    const LayoutSpec* spec = layoutNamed(layout);
    if (!spec)
        return caseMessage(layoutProblemText(row.place, std::string(layout)));
    const std::variant<Case, CaseProblem> made = makeCase(*spec, std::move(row.texts));
    if (const auto* problem = std::get_if<CaseProblem>(&made))
        return caseMessage(problemText(row.place, *problem));
    // Route rows use their own route and stress columns and bypass analysedCase and the scratch
    // place.
    if (spec->layout == Layout::Route) {
        std::variant<RouteChoices, std::string> choices = routeChoicesOf(row.route, row.place);
        if (auto* problem = std::get_if<std::string>(&choices))
            return caseMessage(std::move(*problem));
        return runRouteCase(std::get<Case>(made), row.stress, std::get<RouteChoices>(choices));
    }
    return analysedCase(std::get<Case>(made), row.stress, scratch);
}

}  // namespace

BatchRun runBatch(InputBytes& input, const BatchOptions& options, const BatchOutput& output,
                  const BatchProgress& progress)
{
    BatchRun run;
    std::unique_ptr<BatchReader> reader = openBatch(input, run.error);
    if (!reader) {
        run.status = kExitUsage;
        return run;
    }
    std::unique_ptr<BatchWriter> writer =
        makeBatchWriter(options.format, options.byteOrderMark, reader->carriedColumns());
    std::string part;
    // Twice the flush size is reserved, so a part that passes kOutputPart seldom reallocates
    // before it is handed on.
    part.reserve(kOutputPart * 2);
    writer->start(part);
    // What is done goes out before the program waits for more rows.
    const auto handOn = [&] {
        // Once output has failed it stays failed. Later parts are cleared without being written.
        run.outputFailed = run.outputFailed || !output(part);
        part.clear();
        return !run.outputFailed;
    };
    // Whatever is gathered is flushed when the input is about to block, so someone reading a pipe
    // sees results without waiting for kOutputPart bytes.
    input.setBeforeWaiting([&] {
        if (!part.empty())
            handOn();
    });
    int rows = 0;
    const bool read = reader->readRows([&](BatchRow& row) {
        const CaseResult result = runRow(row, options.scratch);
        if (!result.computed() || (result.analysis && !result.analysis->message.empty()))
            run.status = kExitMessage;
        writer->add(row, result, part);
        ++rows;
        if (progress && rows % kProgressStep == 0)
            progress(rows, reader->progress());
        // Returning false stops the reading. A small part only checks for an earlier failure; a
        // full part is handed on first.
        return part.size() < kOutputPart ? !run.outputFailed : handOn();
    });
    // The hook captures this call's locals, so it is cleared before they go out of scope.
    input.setBeforeWaiting({});
    // A reading error is checked before an output failure, so its reason is the one reported.
    if (!read) {
        run.error = reader->error();
        run.status = kExitUsage;
        return run;
    }
    if (run.outputFailed) {
        run.status = kExitUsage;
        return run;
    }
    if (progress)
        progress(rows, 1.0);
    // finish appends whatever the writer closes with, and handOn then sends everything still
    // gathered.
    writer->finish(part);
    if (!handOn())
        run.status = kExitUsage;
    return run;
}

BatchOutcome runBatch(std::string_view bytes, const BatchOptions& options, const BatchProgress& progress)
{
    InputBytes input(bytes);
    BatchOutcome outcome;
    const BatchRun run = runBatch(
        input, options,
        [&outcome](std::string_view part) {
            outcome.output.append(part.data(), static_cast<qsizetype>(part.size()));
            return true;
        },
        progress);
    outcome.status = run.status;
    outcome.error = run.error;
    // When the file could not be read as a whole, any output already gathered is dropped, leaving
    // only the error.
    if (!run.error.empty())
        outcome.output.clear();
    return outcome;
}

}  // namespace natcomp
