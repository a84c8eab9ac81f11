#pragma once

#include "cli/batch/BatchWriter.h"
#include "cli/batch/InputBytes.h"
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

// Told now and then how many rows are done and how far the reading has come (0 to 1).
using BatchProgress = std::function<void(int rows, double fraction)>;

// Takes the next part of the output; false when it cannot be written.
using BatchOutput = std::function<bool(std::string_view part)>;

struct BatchRun {
    ExitStatus status = kExitComputed;
    std::string error;          // why the file could not be read to its end
    bool outputFailed = false;  // the output stopped taking parts
};

// Runs every row of a batch file (CSV or a JSON array) through its layout's
// calculation road as the rows come, and hands the results on in parts, in
// the order of the rows. A row that cannot be run gives a result with its
// message; no row stops the batch. Only the rows in flight are held.
BatchRun runBatch(InputBytes& input, const BatchOptions& options, const BatchOutput& output,
                  const BatchProgress& progress = {});

struct BatchOutcome {
    QByteArray output;  // one result per row, in the order of the rows
    ExitStatus status = kExitComputed;
    std::string error;  // why the file as a whole could not be read
};

// The same for a batch file's bytes in memory, the whole output gathered.
BatchOutcome runBatch(std::string_view bytes, const BatchOptions& options, const BatchProgress& progress = {});

}  // namespace natcomp
