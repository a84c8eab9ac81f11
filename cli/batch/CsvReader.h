#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace natcomp {

// The records of a CSV text: fields separated by the delimiter, records by
// LF, CR LF or CR. A field in double quotes may hold delimiters, line breaks
// and doubled quotes. A record that breaks these rules comes back with its
// problem and no fields, and reading goes on at the line after the one the
// record began on, so that a bad record costs only itself.
class CsvReader {
public:
    enum class Problem { None, UnbalancedQuotes, FieldCount };

    struct Record {
        int line = 0;    // the line the record begins on, from 1
        int number = 0;  // the record's number, from 1 (empty and bad records count)
        std::vector<std::string> fields;
        Problem problem = Problem::None;
    };

    CsvReader(std::string_view text, char delimiter);

    // From now on a record of another field count is a bad one (0: any).
    void expectFields(std::size_t count) { expected_ = count; }

    // The next record; false at the end of the text.
    bool next(Record& record);

    // How far the reading has come, from 0 to 1.
    double progress() const;

    // Comma, or tab when the first line holds more tabs than commas.
    static char detectDelimiter(std::string_view text);

private:
    bool readField(std::string& field);
    void skipLineBreak();
    void resumeAfterLine(std::size_t start, int line);

    std::string_view text_;
    char delimiter_;
    std::size_t expected_ = 0;
    std::size_t pos_ = 0;
    int line_ = 1;
    int records_ = 0;
};

}  // namespace natcomp
