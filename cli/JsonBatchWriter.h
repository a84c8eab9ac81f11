#pragma once

#include "cli/BatchWriter.h"

#include <QJsonArray>

namespace natcomp {

// Writes the results of a batch as a JSON array of objects.
class JsonBatchWriter : public BatchWriter {
public:
    void add(const BatchRow& row, const CaseResult& result) override;
    QByteArray finish() override;

private:
    QJsonArray rows_;
};

}  // namespace natcomp
