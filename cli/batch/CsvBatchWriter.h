#pragma once

#include "cli/batch/BatchWriter.h"

#include <string_view>

namespace natcomp {

// Writes the results of a batch as CSV rows.
class CsvBatchWriter : public BatchWriter {
public:
    CsvBatchWriter(bool byteOrderMark, const std::vector<std::string>& carried);

    void start(std::string& out) override;
    void add(const BatchRow& row, const CaseResult& result, std::string& out) override;
    void finish(std::string&) override {}

private:
    bool byteOrderMark_;
    std::vector<std::string> carried_;
};

}  // namespace natcomp
