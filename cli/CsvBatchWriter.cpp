/*
 * Builds the whole CSV output in memory. The constructor writes an optional byte order mark and
 * the header row. Each add then writes one row with the same columns: line, layout, message, then
 * every result key in allResultKeys order. appendField and endRow track where the commas go.
 */
#include "cli/CsvBatchWriter.h"

#include "cli/Layout.h"

#include <string>

namespace natcomp {

namespace {

// A field is quoted when it holds a comma, a quote or a line break, or
// begins or ends with a blank that a reader might trim.
bool needsQuotes(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") != std::string_view::npos)
        return true;
    return !text.empty() && (text.front() == ' ' || text.front() == '\t' || text.back() == ' ' || text.back() == '\t');
}

}  // namespace

CsvBatchWriter::CsvBatchWriter(bool byteOrderMark)
{
    // These three bytes are the UTF-8 byte order mark.
    if (byteOrderMark)
        output_.append("\xEF\xBB\xBF");
    for (const char* name : {"line", "layout", "message"})
        appendField(name);
    for (const char* key : allResultKeys())
        appendField(key);
    endRow();
}

void CsvBatchWriter::appendField(std::string_view text)
{
    // rowStarted_ puts a comma before every field except a row's first.
    if (rowStarted_)
        output_.append(',');
    rowStarted_ = true;
    if (!needsQuotes(text)) {
        output_.append(text.data(), static_cast<qsizetype>(text.size()));
        return;
    }
    output_.append('"');
    // Quotes inside a quoted field are doubled, so a"b is written as "a""b".
    for (char c : text) {
        if (c == '"')
            output_.append('"');
        output_.append(c);
    }
    output_.append('"');
}

void CsvBatchWriter::endRow()
{
    // Rows end in CRLF whatever the platform.
    output_.append("\r\n");
    rowStarted_ = false;
}

void CsvBatchWriter::add(const BatchRow& row, const CaseResult& result)
{
    appendField(std::to_string(row.place.number));
    appendField(row.layout ? *row.layout : std::string());
    appendField(result.message);
    for (const char* key : allResultKeys()) {
        // A key the result lacks gets an empty cell, so every row has as many cells as the header.
        const std::string* text = result.result(key);
        appendField(text ? *text : std::string());
    }
    endRow();
}

}  // namespace natcomp
