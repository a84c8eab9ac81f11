#pragma once

#include "cli/batch/BatchWriter.h"

#include <QJsonObject>

#include <string>
#include <vector>

namespace natcomp {

// Writes the results of a batch as a JSON array of objects, one object to
// a line, each as QJsonDocument writes it.
class JsonBatchWriter : public BatchWriter {
public:
    explicit JsonBatchWriter(const std::vector<std::string>& carried);

    void add(const BatchRow& row, const CaseResult& result) override;
    QByteArray finish() override;

private:
    std::vector<std::string> carried_;
    QJsonObject row_;  // reused from row to row
    QByteArray output_;
    bool first_ = true;
};

}  // namespace natcomp
