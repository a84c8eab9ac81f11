/*
 * Reads a batch run's output back into OutputRow values for the fuzz checks, from CSV or from
 * JSON. The CSV path drops a byte order mark, splits the text into records with csvRecords,
 * requires the header to open with line, record, layout, message, the result keys and the stress
 * keys in that order, and maps each later record onto those columns by position. The JSON path
 * takes an array of objects, each either computed (null message, an object of string results) or
 * refused (a non-empty message, no results). Either reader returns nothing at the first thing out
 * of form rather than a partial list.
 */
#include "support/BatchOutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdlib>

namespace natcomp::fuzz {

namespace {

// The records of a CSV text with CR LF after each, read field by field.
std::optional<std::vector<std::vector<std::string>>> csvRecords(const std::string& text)
{
    // Each record must end in CR LF: a lone CR or LF, a last record without its line end, or a
    // text ending in a comma all give nothing. An empty text gives an empty list, which the caller
    // refuses.
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::size_t at = 0;
    while (at < text.size()) {
        std::string field;
        // A quoted field runs to its closing quote, and a doubled quote inside stands for one, so
        // "a""b" reads as a"b. A text that ends before the closing quote gives nothing.
        if (text[at] == '"') {
            for (++at;; ++at) {
                if (at >= text.size())
                    return std::nullopt;
                if (text[at] == '"') {
                    // At the first quote of a pair, step over it so that the second is kept as
                    // text.
                    if (at + 1 < text.size() && text[at + 1] == '"')
                        ++at;
                    else
                        break;
                }
                field += text[at];
            }
            // Steps past the closing quote.
            ++at;
        } else {
            // A bare field also stops at a quote, so a quote inside an unquoted field then fails
            // the separator check below.
            const std::size_t end = text.find_first_of(",\r\n\"", at);
            field = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? text.size() : end;
        }
        record.push_back(field);
        // After a field only a comma (more fields) or CR LF (end of record) may follow; at the end
        // of the text the compare sees an empty text and fails.
        if (text.compare(at, 1, ",") == 0) {
            ++at;
        } else if (text.compare(at, 2, "\r\n") == 0) {
            at += 2;
            records.push_back(std::move(record));
            record.clear();
        } else {
            return std::nullopt;
        }
    }
    // Left over only when the text ends in a comma.
    if (!record.empty())
        return std::nullopt;
    return records;
}

// Accepts a positive decimal number that takes the whole text; strtol skips leading blanks and
// takes a sign, so " 7" and "+7" read as 7, while "7a", "0" and "" give nothing.
std::optional<int> lineNumber(const std::string& text)
{
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || number < 1)
        return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace

const std::vector<std::string>& stressKeys()
{
    // Built on the first call and shared after; these three columns close the fixed header.
    static const std::vector<std::string> keys = {"max_stress_mpa", "allowable_mpa", "stress_verdict"};
    return keys;
}

const std::vector<std::string>& resultKeys()
{
    // 36 keys in all: ten, then 13 for the anchor and 13 for the route. With the four leading
    // columns they put the stress columns at 40 to 42.
    static const std::vector<std::string> keys = {
        "fx", "fy", "short_arm", "verdict", "l2max", "note", "r", "sign", "remark", "elongation",
        // the anchor's columns
        "weight_kgf_per_m", "left_friction_kgf", "left_elastic_kgf", "left_pressure_kgf", "left_total_kgf",
        "right_friction_kgf", "right_elastic_kgf", "right_pressure_kgf", "right_total_kgf", "net_kgf", "net_kn",
        "factor", "lateral_kgf",
        // the route's columns
        "start_fx_kgf", "start_fy_kgf", "start_fz_kgf", "start_mx_kgfm", "start_my_kgfm", "start_mz_kgfm", "end_fx_kgf",
        "end_fy_kgf", "end_fz_kgf", "end_mx_kgfm", "end_my_kgfm", "end_mz_kgfm", "max_stress_at"};
    return keys;
}

std::optional<std::vector<OutputRow>> csvOutputRows(const QByteArray& output)
{
    std::string text = output.toStdString();
    // Dropped before splitting so that the first header name compares plainly.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    const auto records = csvRecords(text);
    // An output without even a header record is out of form.
    if (!records || records->empty())
        return std::nullopt;
    std::vector<std::string> header = {"line", "record", "layout", "message"};
    header.insert(header.end(), resultKeys().begin(), resultKeys().end());
    header.insert(header.end(), stressKeys().begin(), stressKeys().end());
    // The columns carried through follow.
    const std::vector<std::string>& names = (*records)[0];
    // The fixed columns must open the header in this order; names beyond them are the
    // carried-through columns, which are not read into the rows.
    if (names.size() < header.size() || !std::equal(header.begin(), header.end(), names.begin()))
        return std::nullopt;
    std::vector<OutputRow> rows;
    for (std::size_t r = 1; r < records->size(); ++r) {
        const std::vector<std::string>& fields = (*records)[r];
        // A record whose field count differs from the header's is refused before any field is
        // indexed.
        const bool complete = fields.size() == names.size();
        const std::optional<int> line = complete ? lineNumber(fields[0]) : std::nullopt;
        const std::optional<int> record = complete ? lineNumber(fields[1]) : std::nullopt;
        if (!line || !record)
            return std::nullopt;
        // Layout and message keep the raw field text, so an empty layout stays an empty string,
        // not nothing.
        OutputRow row{*line, *record, fields[2], fields[3], {}, {}};
        // Results start at column 4 and the stress columns follow at 4 + 36; the carried-through
        // columns are skipped.
        for (std::size_t k = 0; k < resultKeys().size(); ++k)
            row.results[resultKeys()[k]] = fields[4 + k];
        for (std::size_t k = 0; k < stressKeys().size(); ++k)
            row.stress[stressKeys()[k]] = fields[4 + resultKeys().size() + k];
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<std::vector<OutputRow>> jsonOutputRows(const QByteArray& output)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(output, &error);
    // A parse error or a top level that is not an array gives nothing.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    std::vector<OutputRow> rows;
    for (const QJsonValue& item : document.array()) {
        // A non-object item converts to an empty object, so these lookups still work; the item
        // check below refuses it.
        const QJsonObject object = item.toObject();
        const QJsonValue line = object.value(QLatin1String("line"));
        const QJsonValue record = object.value(QLatin1String("record"));
        const QJsonValue layout = object.value(QLatin1String("layout"));
        const QJsonValue message = object.value(QLatin1String("message"));
        const QJsonValue results = object.value(QLatin1String("results"));
        // Exactly one shape must hold: computed has a null message and a results object, refused
        // has a non-empty message and no results key at all.
        const bool computed = message.isNull() && results.isObject();
        const bool refused = message.isString() && !message.toString().isEmpty() && results.isUndefined();
        if (!item.isObject() || !line.isDouble() || line.toInt() < 1 || !record.isDouble() || record.toInt() < 1 ||
            !(layout.isString() || layout.isNull()) || !(computed || refused))
            return std::nullopt;
        // A null message converts to an empty string, which OutputRow reads as computed; the
        // stress map stays empty for JSON.
        OutputRow row{line.toInt(), record.toInt(), std::nullopt, message.toString().toStdString(), {}, {}};
        if (layout.isString())
            row.layout = layout.toString().toStdString();
        // For a refused row results is undefined and converts to an empty object, so nothing is
        // read; every value of a computed row must be a string.
        const QJsonObject shown = results.toObject();
        for (auto it = shown.begin(); it != shown.end(); ++it) {
            if (!it.value().isString())
                return std::nullopt;
            row.results[it.key().toStdString()] = it.value().toString().toStdString();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace natcomp::fuzz
