#pragma once

#include "cli/batch/BatchWriter.h"
#include "cli/cases/ExitStatus.h"
#include "cli/cases/ScratchPlace.h"

#include <QByteArray>

#include <functional>
#include <string>
#include <string_view>

namespace natcomp {

struct BatchOptions {
    BatchFormat format = BatchFormat::Csv;
    bool byteOrderMark = false;  // CSV output only
    ScratchPlace scratch;        // where spatial cases pass their coordinate text
};

struct BatchOutcome {
    QByteArray output;  // one result per row, in the order of the rows
    ExitStatus status = kExitComputed;
    std::string error;  // why the file as a whole could not be read
};

// Told now and then how many rows are done and how far the reading has come (0 to 1).
using BatchProgress = std::function<void(int rows, double fraction)>;

// Runs every row of a batch file's bytes (CSV or a JSON array) through its
// layout's calculation road. A row that cannot be run gives a result with
// its message; no row stops the batch.
BatchOutcome runBatch(std::string_view bytes, const BatchOptions& options, const BatchProgress& progress = {});

}  // namespace natcomp
