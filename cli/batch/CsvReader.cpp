#include "cli/batch/CsvReader.h"

#include <algorithm>

namespace natcomp {

namespace {

bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

}  // namespace

CsvReader::CsvReader(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

char CsvReader::detectDelimiter(std::string_view text)
{
    const std::string_view firstLine = text.substr(0, text.find_first_of("\r\n"));
    const auto tabs = std::count(firstLine.begin(), firstLine.end(), '\t');
    const auto commas = std::count(firstLine.begin(), firstLine.end(), ',');
    return tabs > commas ? '\t' : ',';
}

double CsvReader::progress() const
{
    return text_.empty() ? 1.0 : static_cast<double>(pos_) / static_cast<double>(text_.size());
}

void CsvReader::skipLineBreak()
{
    if (pos_ < text_.size() && text_[pos_] == '\r')
        ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n')
        ++pos_;
    ++line_;
}

// Goes on at the line after the one that begins at start.
void CsvReader::resumeAfterLine(std::size_t start, int line)
{
    pos_ = text_.find_first_of("\r\n", start);
    line_ = line;
    if (pos_ == std::string_view::npos)
        pos_ = text_.size();
    else
        skipLineBreak();
}

// Reads one field and what ends it; false when its quotes do not close or
// something other than a delimiter or a line end follows the closing quote.
bool CsvReader::readField(std::string& field)
{
    if (pos_ >= text_.size() || text_[pos_] != '"') {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != delimiter_ && !isLineBreak(text_[pos_]))
            ++pos_;
        field.assign(text_.data() + start, pos_ - start);
        return true;
    }
    ++pos_;
    for (;;) {
        const std::size_t quote = text_.find('"', pos_);
        if (quote == std::string_view::npos)
            return false;
        const std::string_view part = text_.substr(pos_, quote - pos_);
        field.append(part);
        line_ += static_cast<int>(std::count(part.begin(), part.end(), '\n'));
        pos_ = quote + 1;
        if (pos_ < text_.size() && text_[pos_] == '"') {
            field += '"';
            ++pos_;
            continue;
        }
        return pos_ >= text_.size() || text_[pos_] == delimiter_ || isLineBreak(text_[pos_]);
    }
}

bool CsvReader::next(Record& record)
{
    if (pos_ >= text_.size())
        return false;
    const std::size_t start = pos_;
    const int line = line_;
    record.line = line;
    record.number = ++records_;
    record.fields.clear();
    record.problem = Problem::None;
    for (;;) {
        std::string field;
        if (!readField(field)) {
            record.fields.clear();
            record.problem = Problem::UnbalancedQuotes;
            resumeAfterLine(start, line);
            return true;
        }
        record.fields.push_back(std::move(field));
        if (pos_ < text_.size() && text_[pos_] == delimiter_) {
            ++pos_;
            continue;
        }
        if (pos_ < text_.size())
            skipLineBreak();
        break;
    }
    if (expected_ != 0 && record.fields.size() != expected_) {
        record.problem = Problem::FieldCount;
        // A record over several lines that does not fit the header is more
        // likely a stray quote than a cell with line breaks.
        if (line_ > line + 1) {
            record.fields.clear();
            resumeAfterLine(start, line);
        }
    }
    return true;
}

}  // namespace natcomp
