#pragma once

#include "cli/cases/Case.h"
#include "core/roads/LayoutField.h"

#include <string>

namespace natcomp {

// Where the texts of a case come from, for the messages about them: a
// record of a CSV batch, an object of a JSON batch, or the options of one
// command.
struct RowPlace {
    enum class Kind { CsvLine, JsonItem, CommandLine };
    Kind kind = Kind::CommandLine;
    int line = 0;  // the line of the file where the record or object begins
    // CSV: the record's number, the header's the first, as a spreadsheet
    // numbers its rows (after a cell over several lines it differs from the
    // line); JSON: the object's position in the array, from 1.
    int record = 0;

    // "第 19 行（第 14 条记录）：", "第 5 项：", or nothing for the command line.
    std::string text() const;
    // How a field is named there: "l3 列", "键 l3", "选项 --l3".
    std::string fieldText(Field field) const;
    // How the layout is named there.
    std::string layoutText() const;
};

// The message for texts that make no case.
std::string problemText(const RowPlace& place, const CaseProblem& problem);

// The message for a layout that is missing (empty) or has none of the names.
std::string layoutProblemText(const RowPlace& place, const std::string& layout);

}  // namespace natcomp
