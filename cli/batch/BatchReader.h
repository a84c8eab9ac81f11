#pragma once

#include "cli/batch/InputBytes.h"
#include "cli/batch/RouteColumns.h"
#include "cli/cases/RowProblems.h"
#include "core/analysis/StressCheck.h"
#include "core/roads/LayoutField.h"

#include <functional>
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
    RouteTexts route;                  // the route's own columns
    std::vector<std::string> carried;  // the columns natcomp does not know, in the file's order
    std::string problem;               // why the row cannot be run, naming its line; empty when it can
};

// The rows of a batch file, one after the other, as its bytes come.
class BatchReader {
public:
    // Takes one row; false to stop the reading.
    using RowSink = std::function<bool(BatchRow& row)>;

    virtual ~BatchReader() = default;
    // Hands every row to the sink in the order of the file, until the last
    // one or until the sink stops; false, with the reason in error(), when
    // the file cannot be read on (its bytes fail, or it is no batch).
    virtual bool readRows(const RowSink& sink) = 0;
    // How far the reading has come, from 0 to 1.
    virtual double progress() const = 0;
    // The names of the columns natcomp does not know, carried through into
    // the results in this order.
    virtual std::vector<std::string> carriedColumns() const { return {}; }

    const std::string& error() const { return error_; }

protected:
    void setError(std::string error) { error_ = std::move(error); }

private:
    std::string error_;
};

// Whether a batch file's bytes hold JSON: its first character, after a
// UTF-8 byte order mark and blanks, is "[" or "{".
bool isJsonBatch(std::string_view bytes);

// Whether the input holds JSON, read as far as its first character that is
// not a blank.
bool holdsJson(InputBytes& input);

// The reader of a batch file: a JSON array of objects or a CSV table, told
// by the first bytes. Nothing, with the reason in error, when the file
// cannot be read from its start. The input must outlive the reader.
std::unique_ptr<BatchReader> openBatch(InputBytes& input, std::string& error);

}  // namespace natcomp
