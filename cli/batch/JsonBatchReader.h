#pragma once

#include "cli/batch/BatchReader.h"
#include "cli/batch/JsonItemScan.h"

#include <QJsonArray>

#include <string>
#include <string_view>

namespace natcomp {

// The rows of a JSON batch: an array of objects whose keys are the option
// names without dashes, the stress check's columns and "layout", each
// once, their values texts (or numbers, taken in their shortest text form).
class JsonBatchReader : public BatchReader {
public:
    // Parses the whole file; error tells why it cannot be used.
    JsonBatchReader(std::string_view bytes, std::string& error);

    bool next(BatchRow& row) override;
    double progress() const override;

private:
    QJsonArray items_;
    std::vector<JsonItemPlace> places_;
    qsizetype index_ = 0;
};

}  // namespace natcomp
