/*
 * Builds the Chinese messages for case texts that make no case. RowPlace words where the texts
 * come from and how a field or the layout is named there. problemText and layoutProblemText join
 * those words with the wording of the problem, and repeat any outside text through echoed.
 */
#include "cli/cases/RowProblems.h"

#include "cli/cases/EchoedText.h"
#include "core/roads/LayoutDescription.h"

namespace natcomp {

namespace {

// Every byte of a multi-byte UTF-8 sequence is 0x80 or above, so a byte below 0x80 marks an ASCII
// character.
bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// A Latin word beside Chinese text is set off by a blank.
std::string spacedAfterHan(const std::string& text) { return isAscii(text.front()) ? " " + text : text; }
// "选项 --l3" ends in ASCII and gets a trailing blank before the Chinese wording that follows; "l3
// 列" ends in Han and stays as it is.
std::string spacedBeforeHan(const std::string& text) { return isAscii(text.back()) ? text + " " : text; }

}  // namespace

std::string RowPlace::text() const
{
    switch (kind) {
    case Kind::CsvLine:
        return "第 " + std::to_string(line) + " 行（第 " + std::to_string(record) + " 条记录）：";
    case Kind::JsonItem:
        return "第 " + std::to_string(record) + " 项：";
    case Kind::CommandLine:
        break;
    }
    // The command line has no place prefix, so its message starts with the problem itself.
    return {};
}

std::string RowPlace::fieldText(Field field) const
{
    switch (kind) {
    case Kind::CsvLine:
        return std::string(fieldName(field)) + " 列";
    case Kind::JsonItem:
        return std::string("键 ") + fieldName(field);
    case Kind::CommandLine:
        break;
    }
    return std::string("选项 --") + fieldName(field);
}

std::string RowPlace::layoutText() const
{
    switch (kind) {
    case Kind::CsvLine:
        return "layout 列";
    case Kind::JsonItem:
        return "键 layout";
    case Kind::CommandLine:
        break;
    }
    return "布置";
}

std::string problemText(const RowPlace& place, const CaseProblem& problem)
{
    switch (problem.kind) {
    case CaseProblem::Kind::MissingInput:
        // A CSV record missing l3 gives "第 19 行（第 14 条记录）：缺少 l3 列"; the blank is added because "l3
        // 列" starts with ASCII.
        return place.text() + "缺少" + spacedAfterHan(place.fieldText(problem.field));
    case CaseProblem::Kind::UnknownCheck:
        break;
    }
    // The UnknownCheck kind breaks out of the switch to reach this message.
    return place.text() + spacedBeforeHan(place.fieldText(problem.field)) + "应为 none、spatial 或 chart，不能是“" +
           echoed(problem.text) + "”";
}

std::string layoutProblemText(const RowPlace& place, const std::string& layout)
{
    // An empty layout text counts as missing rather than unknown.
    if (layout.empty())
        return place.text() + "缺少" + place.layoutText();
    return place.text() + "未知布置“" + echoed(layout) + "”，应为 " + layoutNames() + " 之一";
}

}  // namespace natcomp
