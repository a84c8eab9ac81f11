#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <string>
#include <vector>

namespace natcomp::fuzz {

// A row the batch must return for a record of the file: the line it begins
// on, its record number (CSV: counting every record from the first line,
// blank ones and the header too; JSON: its position from 1) and the layout
// text it gives, as the reader trims it (nothing when it has none). A layout
// given as a JSON number has a text of the reader's choosing.
struct ExpectedRow {
    int line = 0;
    int record = 0;
    std::optional<std::string> layout;
    bool layoutKnown = true;
};

// A batch file written from the fuzz data, with the rows it must give.
struct BatchFile {
    std::string bytes;
    std::vector<ExpectedRow> rows;
};

// A CSV file: a UTF-8 byte order mark or not; comma or tab; CR LF, LF or CR
// line ends; a header of "layout" and distinct column names, padded with
// blanks; records whose fields are quoted where they must be (and now and
// then where they need not be), blank lines among them.
BatchFile csvBatchFile(FuzzedDataProvider& data);

// A JSON file: an array of objects with "layout" and distinct keys, values
// as strings or numbers, and now and then an item that is not an object.
BatchFile jsonBatchFile(FuzzedDataProvider& data);

}  // namespace natcomp::fuzz
