#pragma once

#include "cli/Case.h"
#include "cli/Field.h"

#include <string>

namespace natcomp {

// Where the texts of a case come from, for the messages about them: a line
// of a CSV batch, an object of a JSON batch, or the options of one command.
struct RowPlace {
    enum class Kind { CsvLine, JsonItem, CommandLine };
    Kind kind = Kind::CommandLine;
    int number = 0;

    // "第 5 行：", "第 5 项：", or nothing for the command line.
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
