#pragma once

#include "cli/BatchReader.h"
#include "cli/CsvReader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace natcomp {

// The rows of a CSV batch: a header of option names without dashes and a
// "layout" column, then one case per record. Records whose cells are all
// empty are skipped.
class CsvBatchReader : public BatchReader {
public:
    // Reads the header; error tells why it cannot be used.
    CsvBatchReader(std::string_view text, std::string& error);

    bool next(BatchRow& row) override;
    double progress() const override { return reader_.progress(); }

private:
    CsvReader reader_;
    std::size_t layoutColumn_ = 0;
    std::vector<std::optional<Field>> columns_;  // nothing: the layout column
    CsvReader::Record record_;
};

}  // namespace natcomp
