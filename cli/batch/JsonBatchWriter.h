#pragma once

#include "cli/batch/BatchWriter.h"

#include <cstddef>
#include <string>
#include <vector>

namespace natcomp {

// Writes the results of a batch as a JSON array of objects, one object to
// a line, each object's keys in order (by their UTF-16 code units), with
// no blanks.
class JsonBatchWriter : public BatchWriter {
public:
    explicit JsonBatchWriter(const std::vector<std::string>& carried);

    void start(std::string& out) override;
    void add(const BatchRow& row, const CaseResult& result, std::string& out) override;
    void finish(std::string& out) override;

private:
    std::vector<std::string> carried_;
    std::vector<std::size_t> carriedOrder_;  // the carried columns in the order of their names
    bool first_ = true;
};

}  // namespace natcomp
