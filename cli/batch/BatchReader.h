#pragma once

#include "cli/cases/Field.h"
#include "cli/cases/RowProblems.h"
#include "core/analysis/StressCheck.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace natcomp {

// One row of a batch file: where it stands, the texts it gives, or why it
// cannot be run.
struct BatchRow {
    RowPlace place;
    std::optional<std::string> layout;  // the layout's text as given; nothing when the row has none
    FieldTexts texts;
    StressInput stress;                // the stress check's columns
    std::vector<std::string> carried;  // the columns natcomp does not know, in the file's order
    std::string problem;               // why the row cannot be run, naming its line; empty when it can
};

// The rows of a batch file, one after the other.
class BatchReader {
public:
    virtual ~BatchReader() = default;
    // The next row; false after the last one.
    virtual bool next(BatchRow& row) = 0;
    // How far the reading has come, from 0 to 1.
    virtual double progress() const = 0;
    // The names of the columns natcomp does not know, carried through into
    // the results in this order.
    virtual std::vector<std::string> carriedColumns() const { return {}; }
};

// Whether a batch file's bytes hold JSON: its first character, after a
// UTF-8 byte order mark and blanks, is "[" or "{".
bool isJsonBatch(std::string_view bytes);

// The reader of a batch file's bytes: a JSON array of objects or a CSV
// table. Nothing, with the reason in error, when the file as
// a whole cannot be read. The bytes must outlive the reader.
std::unique_ptr<BatchReader> openBatch(std::string_view bytes, std::string& error);

}  // namespace natcomp
