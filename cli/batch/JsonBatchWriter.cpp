#include "cli/batch/JsonBatchWriter.h"

#include "cli/cases/AnalysisJson.h"
#include "cli/cases/CaseJson.h"
#include "cli/cases/EchoedText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace natcomp {

JsonBatchWriter::JsonBatchWriter(const std::vector<std::string>& carried) : carried_(carried), output_("[") {}

void JsonBatchWriter::add(const BatchRow& row, const CaseResult& result)
{
    row_[QLatin1String("line")] = row.place.line;
    row_[QLatin1String("record")] = row.place.record;
    row_[QLatin1String("layout")] =
        row.layout ? QJsonValue(QString::fromStdString(echoed(*row.layout))) : QJsonValue(QJsonValue::Null);
    row_.remove(QLatin1String("results"));
    row_.remove(QLatin1String("analysis"));
    row_.remove(QLatin1String("carried"));
    addOutcome(row_, result);
    if (result.analysis)
        row_[QLatin1String("analysis")] = analysisObject(*result.analysis);
    if (!carried_.empty()) {
        QJsonObject carried;
        for (std::size_t i = 0; i < carried_.size(); ++i)
            carried.insert(QString::fromStdString(carried_[i]),
                           QString::fromStdString(i < row.carried.size() ? row.carried[i] : std::string()));
        row_[QLatin1String("carried")] = carried;
    }
    output_.append(first_ ? "\n" : ",\n");
    output_.append(QJsonDocument(row_).toJson(QJsonDocument::Compact));
    first_ = false;
}

QByteArray JsonBatchWriter::finish()
{
    output_.append("\n]\n");
    return std::move(output_);
}

}  // namespace natcomp
