#pragma once

#include "cli/batch/BatchReader.h"
#include "cli/batch/CsvReader.h"
#include "cli/batch/StressColumns.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace natcomp {

// The rows of a CSV batch: a header of option names without dashes, the
// stress check's columns and a "layout" column, then one case per record.
// A column of another name is carried through. Records whose cells are all
// empty are skipped.
class CsvBatchReader : public BatchReader {
public:
    // Reads the header; error tells why it cannot be used. The input must
    // outlive the reader.
    CsvBatchReader(InputBytes& input, std::string& error);

    bool readRows(const RowSink& sink) override;
    double progress() const override { return reader_.progress(); }
    std::vector<std::string> carriedColumns() const override { return carriedNames_; }

private:
    bool next(BatchRow& row);

    struct Column {
        enum class Kind { Layout, Input, Stress, Route, Carried };
        Kind kind = Kind::Carried;
        Field field = Field::Tm;
        StressColumn stress = StressColumn::Radius;
        RouteColumn route = RouteColumn::Guide;
    };

    InputBytes& input_;
    CsvReader reader_;
    std::size_t layoutColumn_ = 0;
    std::vector<Column> columns_;
    std::vector<std::string> carriedNames_;
    CsvReader::Record record_;
};

}  // namespace natcomp
