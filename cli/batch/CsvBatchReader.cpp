/*
 * Turns a CSV batch into rows. The constructor picks the delimiter from the first line, takes the
 * first non-blank record as the header and gives each column a kind. It then has the CsvReader
 * treat a record of another field count as bad. next skips blank records and turns a bad record
 * into a row holding only its place, layout and problem. It spreads a whole record over the row by
 * column kind, and readRows hands those rows to the sink until the sink returns false or the
 * records end.
 */
#include "cli/batch/CsvBatchReader.h"

#include "cli/cases/EchoedText.h"
#include "cli/cases/RowProblems.h"

#include <algorithm>

namespace natcomp {

namespace {

// An empty line, or a row of empty cells that a spreadsheet left.
bool isBlank(const CsvReader::Record& record)
{
    const auto empty = [](const std::string& field) { return field.empty(); };
    // A bad record comes back with no fields, so the non-empty test keeps it from being skipped as
    // blank. An empty line reads as one empty field.
    return !record.fields.empty() && std::all_of(record.fields.begin(), record.fields.end(), empty);
}

// The delimiter of the file, told by its first line.
char delimiterOf(InputBytes& input)
{
    // readMore(0) drops nothing, so the held bytes grow until they hold a line break or the input
    // ends, a failure included. The delimiter is then judged on the whole first line.
    while (input.held().find_first_of("\r\n") == std::string_view::npos && !input.complete())
        input.readMore(0);
    return CsvReader::detectDelimiter(input.held());
}

}  // namespace

CsvBatchReader::CsvBatchReader(InputBytes& input, std::string& error)
    : input_(input), reader_(input, delimiterOf(input))
{
    CsvReader::Record header;
    bool found = false;
    while ((found = reader_.next(header)) && isBlank(header)) {
    }
    // A read that failed, or bytes that are not UTF-8, also end the records, so the input's own
    // reason goes out before the empty-file message.
    if (!input_.error().empty()) {
        error = input_.error();
        return;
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
    std::vector<std::string> names;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        // Duplicates are found on the trimmed names, while a carried column keeps its name as
        // written.
        const std::string name = trimmed(header.fields[i]);
        const std::string column = "表头第 " + std::to_string(i + 1) + " 列";
        if (name.empty()) {
            error = column + "没有名称";
            return;
        }
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            error = column + "重复了 " + echoed(name);
            return;
        }
        names.push_back(name);
        Column c;
        // A name that would match more than one kind takes the first one tried, in the order
        // layout, input field, stress column, route column.
        if (name == "layout") {
            hasLayout = true;
            layoutColumn_ = i;
            c.kind = Column::Kind::Layout;
        } else if (const std::optional<Field> field = fieldNamed(name)) {
            c.kind = Column::Kind::Input;
            c.field = *field;
        } else if (const std::optional<StressColumn> stress = stressColumnNamed(name)) {
            c.kind = Column::Kind::Stress;
            c.stress = *stress;
        } else if (const std::optional<RouteColumn> route = routeColumnNamed(name)) {
            c.kind = Column::Kind::Route;
            c.route = *route;
        } else {
            carriedNames_.push_back(header.fields[i]);
        }
        columns_.push_back(c);
    }
    if (!hasLayout)
        error = "CSV 表头没有 layout 列";
    reader_.expectFields(columns_.size());
}

bool CsvBatchReader::readRows(const RowSink& sink)
{
    BatchRow row;
    while (next(row))
        if (!sink(row))
            return true;
    if (input_.error().empty())
        return true;
    setError(input_.error());
    return false;
}

bool CsvBatchReader::next(BatchRow& row)
{
    do {
        if (!reader_.next(record_))
            return false;
    } while (isBlank(record_));
    if (record_.problem != CsvReader::Problem::None) {
        row = BatchRow{};
        row.place = {RowPlace::Kind::CsvLine, record_.line, record_.number};
        // A field-count record on one line keeps its fields. With a three-column header whose
        // layout is column 2, the record "a,b" still gives the layout "b".
        if (layoutColumn_ < record_.fields.size())
            row.layout = trimmed(record_.fields[layoutColumn_]);
        row.problem = row.place.text() + (record_.problem == CsvReader::Problem::UnbalancedQuotes
                                              ? std::string("引号不成对或位置有误")
                                              : "字段数与表头的 " + std::to_string(columns_.size()) + " 个不符");
        return true;
    }
    // A whole record sets the texts of the same columns as every whole
    // record before it: the row is not made anew (it is, after a row with a
    // problem, above).
    row.place = {RowPlace::Kind::CsvLine, record_.line, record_.number};
    // expectFields makes a whole record hold one field per column, so these indexes stay in range.
    // Carried cells are appended, so they must be cleared first; the other texts are overwritten.
    row.layout = trimmed(record_.fields[layoutColumn_]);
    row.carried.clear();
    row.problem.clear();
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        switch (columns_[i].kind) {
        case Column::Kind::Layout:
            break;
        case Column::Kind::Input:
            row.texts[indexOf(columns_[i].field)] = std::move(record_.fields[i]);
            break;
        case Column::Kind::Stress:
            stressText(row.stress, columns_[i].stress) = std::move(record_.fields[i]);
            break;
        case Column::Kind::Route:
            routeText(row.route, columns_[i].route) = std::move(record_.fields[i]);
            break;
        case Column::Kind::Carried:
            row.carried.push_back(std::move(record_.fields[i]));
            break;
        }
    }
    return true;
}

}  // namespace natcomp
