#pragma once

#include "cli/batch/BatchWriter.h"

#include <string_view>

namespace natcomp {

// Writes the results of a batch as CSV rows.
class CsvBatchWriter : public BatchWriter {
public:
    CsvBatchWriter(bool byteOrderMark, const std::vector<std::string>& carried);

    void add(const BatchRow& row, const CaseResult& result) override;
    QByteArray finish() override { return std::move(output_); }

private:
    void appendField(std::string_view text);
    void endRow();

    QByteArray output_;
    bool rowStarted_ = false;
    std::size_t carried_ = 0;
};

}  // namespace natcomp
