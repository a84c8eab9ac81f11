/*
 * Reads a CSV batch through CsvReader, with the delimiter guessed from the text. The constructor
 * takes the first non-blank record as the header and maps each column to a Field or to the layout.
 * next then turns each later non-blank record into a BatchRow, putting each cell's text under the
 * Field its column maps to.
 */
#include "cli/CsvBatchReader.h"

#include "cli/EchoedText.h"
#include "cli/RowProblems.h"

#include <algorithm>

namespace natcomp {

namespace {

// An empty line, or a row of empty cells that a spreadsheet left.
bool isBlank(const CsvReader::Record& record)
{
    const auto empty = [](const std::string& field) { return field.empty(); };
    // A record with no fields at all does not count as blank here. Only records with at least one
    // field, all of them empty, are skipped.
    return !record.fields.empty() && std::all_of(record.fields.begin(), record.fields.end(), empty);
}

}  // namespace

CsvBatchReader::CsvBatchReader(std::string_view text, std::string& error)
    : reader_(text, CsvReader::detectDelimiter(text))
{
    CsvReader::Record header;
    bool found = false;
    // Blank records before the header are skipped. found ends false when the text runs out first.
    while ((found = reader_.next(header)) && isBlank(header)) {
    }
    if (!found) {
        error = "CSV 文件是空的";
        return;
    }
    if (header.problem != CsvReader::Problem::None) {
        error = "CSV 表头的引号不成对或位置有误";
        return;
    }
    bool hasLayout = false;
    // Each header cell must be a known option name or the single layout column. The first bad cell
    // sets error and returns, leaving columns_ filled only up to that cell.
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string name = trimmed(header.fields[i]);
        const std::string column = "表头第 " + std::to_string(i + 1) + " 列";
        if (name.empty()) {
            error = column + "没有名称";
            return;
        }
        std::optional<Field> field;
        if (name == "layout") {
            if (hasLayout) {
                error = column + "重复了 layout";
                return;
            }
            hasLayout = true;
            layoutColumn_ = i;
        } else if (!(field = fieldNamed(name))) {
            error = column + "“" + echoed(name) + "”不是选项名";
            return;
        } else if (std::find(columns_.begin(), columns_.end(), field) != columns_.end()) {
            error = column + "重复了 " + name;
            return;
        }
        // The layout column also gets a slot, holding nothing, so that the indexes of columns_
        // line up with the record's fields.
        columns_.push_back(field);
    }
    if (!hasLayout)
        error = "CSV 表头没有 layout 列";
    // This runs even after a missing layout is reported. From here on, a record whose field count
    // differs from the header's is flagged FieldCount. For example, with a 4-cell header, a 3-cell
    // record becomes a problem row.
    reader_.expectFields(columns_.size());
}

bool CsvBatchReader::next(BatchRow& row)
{
    do {
        if (!reader_.next(record_))
            return false;
    } while (isBlank(record_));
    // The row is reset on each call, so no texts from the previous row carry over.
    row = BatchRow{};
    row.place = {RowPlace::Kind::CsvLine, record_.line, record_.number};
    const RowPlace& place = row.place;
    // The layout is read before the problem checks, so a malformed row still carries its layout.
    // The bound check covers records shorter than the header.
    if (layoutColumn_ < record_.fields.size())
        row.layout = trimmed(record_.fields[layoutColumn_]);
    switch (record_.problem) {
    case CsvReader::Problem::UnbalancedQuotes:
        row.problem = place.text() + "引号不成对或位置有误";
        return true;
    case CsvReader::Problem::FieldCount:
        row.problem = place.text() + "字段数与表头的 " + std::to_string(columns_.size()) + " 个不符";
        return true;
    case CsvReader::Problem::None:
        break;
    }
    // Fields are moved out of record_, which the next read refills anyway.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i])
            row.texts[indexOf(*columns_[i])] = std::move(record_.fields[i]);
    return true;
}

}  // namespace natcomp
