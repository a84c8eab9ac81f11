#include "cli/batch/CsvBatchWriter.h"

#include "cli/cases/EchoedText.h"
#include "cli/cases/Layout.h"
#include "core/runtime/NumberText.h"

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

// A spreadsheet takes a cell that begins with =, +, -, @ (or a tab or a CR
// it trims before one of them) for a formula; a number is a number there.
bool readsAsFormula(std::string_view text)
{
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos &&
           !isNumericText(std::string(text));
}

}  // namespace

CsvBatchWriter::CsvBatchWriter(bool byteOrderMark, const std::vector<std::string>& carried) : carried_(carried.size())
{
    if (byteOrderMark)
        output_.append("\xEF\xBB\xBF");
    for (const char* name : {"line", "record", "layout", "message"})
        appendField(name);
    for (const char* key : allResultKeys())
        appendField(key);
    for (const char* name : {"max_stress_mpa", "allowable_mpa", "stress_verdict"})
        appendField(name);
    for (const std::string& name : carried)
        appendField(name);
    endRow();
}

void CsvBatchWriter::appendField(std::string_view cell)
{
    if (rowStarted_)
        output_.append(',');
    rowStarted_ = true;
    // Every cell passes here: one that would read as a formula is marked
    // as text with a leading apostrophe, as a spreadsheet marks it.
    std::string guarded;
    if (readsAsFormula(cell))
        guarded = "'" + std::string(cell);
    const std::string_view text = guarded.empty() ? cell : std::string_view(guarded);
    if (!needsQuotes(text)) {
        output_.append(text.data(), static_cast<qsizetype>(text.size()));
        return;
    }
    output_.append('"');
    for (char c : text) {
        if (c == '"')
            output_.append('"');
        output_.append(c);
    }
    output_.append('"');
}

void CsvBatchWriter::endRow()
{
    output_.append("\r\n");
    rowStarted_ = false;
}

void CsvBatchWriter::add(const BatchRow& row, const CaseResult& result)
{
    appendField(std::to_string(row.place.line));
    appendField(std::to_string(row.place.record));
    appendField(row.layout ? echoed(*row.layout) : std::string());
    appendField(result.message);
    for (const char* key : allResultKeys()) {
        const std::string* text = result.result(key);
        appendField(text ? *text : std::string());
    }
    // The stress check in MPa as the sheet shows it; an analysis that could
    // not be made names why in the verdict's place.
    const std::optional<PlaneAnalysis>& a = result.analysis;
    const bool stressed = a && a->message.empty() && !a->legsTooShort;
    appendField(stressed ? formatFixed(a->maxStress, 2) : std::string());
    appendField(a && a->message.empty() && a->allowable ? formatFixed(*a->allowable, 2) : std::string());
    appendField(!a ? std::string() : a->message.empty() ? a->verdict.text : a->message);
    for (std::size_t i = 0; i < carried_; ++i)
        appendField(i < row.carried.size() ? row.carried[i] : std::string());
    endRow();
}

}  // namespace natcomp
