#pragma once

#include "cli/batch/BatchWriter.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    // The result columns by key, and a row's cells in them.
    std::unordered_map<std::string_view, std::size_t> columnOf_;
    std::vector<std::string_view> cells_;
};

}  // namespace natcomp
