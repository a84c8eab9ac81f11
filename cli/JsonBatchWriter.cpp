#include "cli/JsonBatchWriter.h"

#include "cli/CaseJson.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace natcomp {

void JsonBatchWriter::add(const BatchRow& row, const CaseResult& result)
{
    QJsonObject object;
    object.insert(QLatin1String("line"), row.place.number);
    object.insert(QLatin1String("layout"),
                  row.layout ? QJsonValue(QString::fromStdString(*row.layout)) : QJsonValue(QJsonValue::Null));
    addOutcome(object, result);
    rows_.append(object);
}

QByteArray JsonBatchWriter::finish() { return QJsonDocument(rows_).toJson(QJsonDocument::Indented); }

}  // namespace natcomp
