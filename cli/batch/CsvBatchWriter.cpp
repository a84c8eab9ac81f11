#include "cli/batch/CsvBatchWriter.h"

#include "cli/cases/EchoedText.h"
#include "core/roads/LayoutDescription.h"
#include "core/runtime/NumberText.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace natcomp {

namespace {

// A field is quoted when it holds a comma, a quote or a line break, or
// begins or ends with a blank that a reader might trim.
bool needsQuotes(std::string_view text)
{
    const auto special = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
    if (std::any_of(text.begin(), text.end(), special))
        return true;
    return !text.empty() && (text.front() == ' ' || text.front() == '\t' || text.back() == ' ' || text.back() == '\t');
}

// A spreadsheet takes a cell that begins with =, +, -, @ (or a tab or a CR
// it trims before one of them) for a formula; a number is a number there.
bool readsAsFormula(std::string_view text)
{
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos &&
           !isNumericText(text);
}

// Appends a cell, after a comma unless it is the first of its row. Every
// cell passes here: one that would read as a formula is marked as text
// with a leading apostrophe, as a spreadsheet marks it.
void appendField(std::string& out, std::string_view cell, bool first = false)
{
    if (!first)
        out += ',';
    if (cell.empty())
        return;
    const bool formula = readsAsFormula(cell);
    if (!formula && !needsQuotes(cell)) {
        out.append(cell);
        return;
    }
    std::string guarded;
    if (formula)
        guarded.append(1, '\'').append(cell);
    const std::string_view text = formula ? std::string_view(guarded) : cell;
    if (!needsQuotes(text)) {
        out.append(text);
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void appendNumber(std::string& out, int number, bool first = false)
{
    if (!first)
        out += ',';
    char digits[16];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

}  // namespace

CsvBatchWriter::CsvBatchWriter(bool byteOrderMark, const std::vector<std::string>& carried)
    : byteOrderMark_(byteOrderMark), carried_(carried), cells_(allResultKeys().size())
{
    for (std::size_t i = 0; i < allResultKeys().size(); ++i)
        columnOf_.emplace(allResultKeys()[i], i);
}

void CsvBatchWriter::start(std::string& out)
{
    if (byteOrderMark_)
        out += "\xEF\xBB\xBF";
    out += "line";
    for (const char* name : {"record", "layout", "message"})
        appendField(out, name);
    for (const char* key : allResultKeys())
        appendField(out, key);
    for (const char* name : {"max_stress_mpa", "allowable_mpa", "stress_verdict"})
        appendField(out, name);
    for (const std::string& name : carried_)
        appendField(out, name);
    out += "\r\n";
}

void CsvBatchWriter::add(const BatchRow& row, const CaseResult& result, std::string& out)
{
    appendNumber(out, row.place.line, true);
    appendNumber(out, row.place.record);
    appendField(out, row.layout ? echoed(*row.layout) : std::string());
    appendField(out, result.message);
    // Each result in its column, the others empty.
    std::fill(cells_.begin(), cells_.end(), std::string_view());
    for (const auto& [key, text] : result.results)
        if (const auto column = columnOf_.find(key); column != columnOf_.end())
            cells_[column->second] = text;
    // Most of them are empty: their commas go out together.
    std::size_t commas = 0;
    for (std::string_view cell : cells_) {
        ++commas;
        if (cell.empty())
            continue;
        out.append(commas - 1, ',');
        appendField(out, cell);
        commas = 0;
    }
    out.append(commas, ',');
    // The stress check in MPa as the sheet shows it; an analysis that could
    // not be made names why in the verdict's place.
    const std::optional<PlaneAnalysis>& a = result.analysis;
    if (const RouteResult* route = result.route.get()) {
        appendField(out, formatFixed(route->maxStress, 2));
        appendField(out, route->allowable ? formatFixed(*route->allowable, 2) : std::string());
        appendField(out, route->verdict.text);
    } else {
        const bool stressed = a && a->message.empty() && !a->legsTooShort;
        appendField(out, stressed ? formatFixed(a->maxStress, 2) : std::string());
        appendField(out, a && a->message.empty() && a->allowable ? formatFixed(*a->allowable, 2) : std::string());
        appendField(out, !a ? std::string_view() : a->message.empty() ? std::string_view(a->verdict.text) : a->message);
    }
    for (std::size_t i = 0; i < carried_.size(); ++i)
        appendField(out, i < row.carried.size() ? std::string_view(row.carried[i]) : std::string_view());
    out += "\r\n";
}

}  // namespace natcomp
