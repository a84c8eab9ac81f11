#pragma once

#include "cli/batch/BatchReader.h"
#include "cli/cases/CaseResult.h"

#include <QByteArray>

#include <memory>
#include <string>
#include <vector>

namespace natcomp {

// The results of a batch, one per row, in the order of the rows.
class BatchWriter {
public:
    virtual ~BatchWriter() = default;
    virtual void add(const BatchRow& row, const CaseResult& result) = 0;
    // The whole output.
    virtual QByteArray finish() = 0;
};

enum class BatchFormat { Csv, Json };

// CSV: the columns line, record, layout, message, every result key, the
// stress check's max_stress_mpa, allowable_mpa and stress_verdict, and the
// columns carried through, CR LF line ends, and in front a UTF-8 byte order
// mark when asked for (so that spreadsheets read it as UTF-8); a text cell
// that a spreadsheet would take for a formula begins with an apostrophe.
// JSON: an array of objects with line, record, layout, message and results,
// the analysis of a plane layout and the columns carried through. The line
// is where the record begins in the file, the record its number (see
// RowPlace).
std::unique_ptr<BatchWriter> makeBatchWriter(BatchFormat format, bool byteOrderMark,
                                             const std::vector<std::string>& carried = {});

}  // namespace natcomp
