#include "cli/batch/Batch.h"

#include "cli/batch/BatchReader.h"
#include "cli/cases/Case.h"
#include "cli/cases/CaseAnalysis.h"
#include "cli/cases/RowProblems.h"
#include "cli/cases/RunCase.h"

#include <variant>

namespace natcomp {

namespace {

// How often the progress is told, in rows.
constexpr int kProgressStep = 256;

CaseResult runRow(const BatchRow& row, const ScratchPlace& scratch)
{
    if (!row.problem.empty())
        return caseMessage(row.problem);
    const std::string layout = row.layout.value_or(std::string());
    const LayoutSpec* spec = layoutNamed(layout);
    if (!spec)
        return caseMessage(layoutProblemText(row.place, layout));
    const std::variant<Case, CaseProblem> made = makeCase(*spec, row.texts);
    if (const auto* problem = std::get_if<CaseProblem>(&made))
        return caseMessage(problemText(row.place, *problem));
    // A plane layout is analysed with the row's stress columns; the others
    // need not keep their calculation.
    const Layout kind = spec->layout;
    const bool plane = kind == Layout::LBend || kind == Layout::ZBend || kind == Layout::Loop;
    CaseResult result = runCase(std::get<Case>(made), scratch, plane ? KeepCalculation::Yes : KeepCalculation::No);
    analyseCase(result, row.stress);
    result.calculation.reset();
    return result;
}

}  // namespace

BatchOutcome runBatch(std::string_view bytes, const BatchOptions& options, const BatchProgress& progress)
{
    BatchOutcome outcome;
    std::unique_ptr<BatchReader> reader = openBatch(bytes, outcome.error);
    if (!reader) {
        outcome.status = kExitUsage;
        return outcome;
    }
    std::unique_ptr<BatchWriter> writer =
        makeBatchWriter(options.format, options.byteOrderMark, reader->carriedColumns());
    BatchRow row;
    int rows = 0;
    while (reader->next(row)) {
        const CaseResult result = runRow(row, options.scratch);
        if (!result.computed() || (result.analysis && !result.analysis->message.empty()))
            outcome.status = kExitMessage;
        writer->add(row, result);
        ++rows;
        if (progress && rows % kProgressStep == 0)
            progress(rows, reader->progress());
    }
    if (progress)
        progress(rows, 1.0);
    outcome.output = writer->finish();
    return outcome;
}

}  // namespace natcomp
