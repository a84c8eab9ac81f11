/*
 * Gathers batch results into one JSON array in memory: it opens with "[", gets one compact object
 * per add, and is closed by finish.
 */
#include "cli/JsonBatchWriter.h"

#include "cli/CaseJson.h"
#include "cli/EchoedText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace natcomp {

JsonBatchWriter::JsonBatchWriter() : output_("[") {}

void JsonBatchWriter::add(const BatchRow& row, const CaseResult& result)
{
    row_[QLatin1String("line")] = row.place.line;
    row_[QLatin1String("record")] = row.place.record;
    row_[QLatin1String("layout")] =
        row.layout ? QJsonValue(QString::fromStdString(echoed(*row.layout))) : QJsonValue(QJsonValue::Null);
    // row_ keeps the previous row's keys, so results is dropped before addOutcome writes this
    // row's outcome.
    row_.remove(QLatin1String("results"));
    addOutcome(row_, result);
    // A comma goes before every object except the first, so the array never ends in a comma.
    output_.append(first_ ? "\n" : ",\n");
    output_.append(QJsonDocument(row_).toJson(QJsonDocument::Compact));
    first_ = false;
}

QByteArray JsonBatchWriter::finish()
{
    output_.append("\n]\n");
    // The buffer is moved out, so the bytes are handed over once.
    return std::move(output_);
}

}  // namespace natcomp
