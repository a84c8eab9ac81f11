#include "cli/batch/JsonBatchReader.h"

#include "cli/batch/StressColumns.h"
#include "cli/cases/EchoedText.h"
#include "cli/cases/RowProblems.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QVariant>

namespace natcomp {

namespace {

// The text of a value: a string as it stands, a number in its shortest
// form; nothing for any other kind of value.
std::optional<std::string> textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString().toStdString();
    if (value.isDouble())
        return value.toVariant().toString().toStdString();
    return std::nullopt;
}

}  // namespace

JsonBatchReader::JsonBatchReader(std::string_view bytes, std::string& error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = "JSON 有误（第 " + std::to_string(parseError.offset + 1) + " 个字节）：" +
                parseError.errorString().toStdString();
        return;
    }
    if (!document.isArray()) {
        error = "JSON 文件应为对象的数组";
        return;
    }
    items_ = document.array();
    places_ = scanJsonItems(bytes);
}

double JsonBatchReader::progress() const
{
    return items_.isEmpty() ? 1.0 : static_cast<double>(index_) / static_cast<double>(items_.size());
}

bool JsonBatchReader::next(BatchRow& row)
{
    if (index_ >= items_.size())
        return false;
    const JsonItemPlace found =
        static_cast<std::size_t>(index_) < places_.size() ? places_[static_cast<std::size_t>(index_)] : JsonItemPlace{};
    const QJsonValue item = items_.at(index_++);
    row = BatchRow{};
    row.place = {RowPlace::Kind::JsonItem, found.line, static_cast<int>(index_)};
    const RowPlace& place = row.place;
    if (!item.isObject()) {
        row.problem = place.text() + "不是对象";
        return true;
    }
    const QJsonObject object = item.toObject();
    const QString layoutKey = QStringLiteral("layout");
    if (const auto layout = object.find(layoutKey); layout != object.end())
        if (const std::optional<std::string> text = textOf(*layout))
            row.layout = trimmed(*text);
    // As a column named twice in a CSV header: which value is meant is unknown.
    if (!found.repeatedKey.empty()) {
        row.problem = place.text() + "重复了键 " + echoed(found.repeatedKey);
        return true;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string key = it.key().toStdString();
        const std::optional<std::string> text = textOf(it.value());
        if (!text) {
            row.problem = place.text() + "键 " + echoed(key) + " 的值应为文本或数字";
            return true;
        }
        if (it.key() == layoutKey)
            continue;
        if (const std::optional<StressColumn> stress = stressColumnNamed(key)) {
            stressText(row.stress, *stress) = *text;
            continue;
        }
        const std::optional<Field> field = fieldNamed(key);
        if (!field) {
            row.problem = place.text() + "未知的键“" + echoed(key) + "”";
            return true;
        }
        row.texts[indexOf(*field)] = *text;
    }
    return true;
}

}  // namespace natcomp
