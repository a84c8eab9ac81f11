#include "cli/batch/CsvReader.h"

#include <algorithm>

namespace natcomp {

namespace {

bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

}  // namespace

CsvReader::CsvReader(InputBytes& input, char delimiter) : input_(input), delimiter_(delimiter) {}

char CsvReader::detectDelimiter(std::string_view text)
{
    const std::string_view firstLine = text.substr(0, text.find_first_of("\r\n"));
    const auto tabs = std::count(firstLine.begin(), firstLine.end(), '\t');
    const auto commas = std::count(firstLine.begin(), firstLine.end(), ',');
    return tabs > commas ? '\t' : ',';
}

double CsvReader::progress() const { return input_.progress(pos_); }

// Whether the bytes held end at the position while the input goes on.
bool CsvReader::endOfHeld()
{
    if (pos_ < text_.size() || input_.complete())
        return false;
    shortOfText_ = true;
    return true;
}

void CsvReader::skipLineBreak()
{
    if (pos_ < text_.size() && text_[pos_] == '\r') {
        ++pos_;
        endOfHeld();  // a LF may follow
    }
    if (pos_ < text_.size() && text_[pos_] == '\n')
        ++pos_;
    ++line_;
}

// Goes on at the line after the one that begins at start.
void CsvReader::resumeAfterLine(std::size_t start, int line)
{
    pos_ = text_.find_first_of("\r\n", start);
    line_ = line;
    if (pos_ == std::string_view::npos) {
        pos_ = text_.size();
        endOfHeld();
    } else
        skipLineBreak();
}

// Reads one field and what ends it; false when its quotes do not close or
// something other than a delimiter or a line end follows the closing quote.
bool CsvReader::readField(std::string& field)
{
    if (pos_ >= text_.size() || text_[pos_] != '"') {
        const char* const start = text_.data() + pos_;
        const char* const end = text_.data() + text_.size();
        const char* at = start;
        while (at != end && *at != delimiter_ && !isLineBreak(*at))
            ++at;
        field.assign(start, at);
        pos_ += static_cast<std::size_t>(at - start);
        endOfHeld();
        return true;
    }
    ++pos_;
    for (;;) {
        const std::size_t quote = text_.find('"', pos_);
        if (quote == std::string_view::npos) {
            pos_ = text_.size();
            endOfHeld();
            return false;
        }
        const std::string_view part = text_.substr(pos_, quote - pos_);
        field.append(part);
        line_ += static_cast<int>(std::count(part.begin(), part.end(), '\n'));
        pos_ = quote + 1;
        if (endOfHeld())
            return false;  // a quote may follow
        if (pos_ < text_.size() && text_[pos_] == '"') {
            field += '"';
            ++pos_;
            continue;
        }
        return pos_ >= text_.size() || text_[pos_] == delimiter_ || isLineBreak(text_[pos_]);
    }
}

// A record is read from the bytes held; one that runs into their end
// before the input does is read again once more bytes are held.
bool CsvReader::next(Record& record)
{
    for (;;) {
        text_ = input_.held();
        const std::size_t start = pos_;
        const int line = line_;
        const int records = records_;
        shortOfText_ = false;
        const bool found = readRecord(record);
        if (!input_.error().empty())
            return false;
        if (!shortOfText_)
            return found;
        line_ = line;
        records_ = records;
        input_.readMore(start);
        pos_ = 0;
    }
}

bool CsvReader::readRecord(Record& record)
{
    if (pos_ >= text_.size()) {
        endOfHeld();
        return false;
    }
    const std::size_t start = pos_;
    const int line = line_;
    record.line = line;
    record.number = ++records_;
    record.fields.clear();
    record.problem = Problem::None;
    for (;;) {
        std::string& field = record.fields.emplace_back();
        if (!readField(field)) {
            record.fields.clear();
            record.problem = Problem::UnbalancedQuotes;
            resumeAfterLine(start, line);
            return true;
        }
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
