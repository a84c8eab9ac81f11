#pragma once

#include "cli/BatchWriter.h"

#include <QJsonObject>

namespace natcomp {

// Writes the results of a batch as a JSON array of objects, one object to
// a line, each as QJsonDocument writes it.
class JsonBatchWriter : public BatchWriter {
public:
    JsonBatchWriter();

    void add(const BatchRow& row, const CaseResult& result) override;
    QByteArray finish() override;

private:
    QJsonObject row_;  // reused from row to row
    QByteArray output_;
    bool first_ = true;
};

}  // namespace natcomp
