#pragma once

#include "core/roads/LayoutField.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace natcomp {

// The subcommands of the command line.
enum class Subcommand { Calc, Batch, Sheet, Size, Anchor, Route };

// A set of subcommands.
using Subcommands = unsigned;

constexpr Subcommands bitOf(Subcommand subcommand) { return 1u << static_cast<unsigned>(subcommand); }
constexpr Subcommands operator|(Subcommand a, Subcommand b) { return bitOf(a) | bitOf(b); }
constexpr Subcommands operator|(Subcommands set, Subcommand b) { return set | bitOf(b); }
constexpr Subcommands kEverySubcommand = Subcommand::Calc | Subcommand::Batch | Subcommand::Sheet | Subcommand::Size |
                                         Subcommand::Anchor | Subcommand::Route;

// "calc", "batch", "sheet", "size", "anchor", "route".
QString subcommandName(Subcommand subcommand);

// The subcommand of a name; nothing for any other text.
std::optional<Subcommand> subcommandNamed(const QString& name);

// What kind of option a row is: an input of a case, an option of the stress
// check, one of the sheet's title block, an input of the anchor load only,
// or one of the command line itself.
enum class OptionKind { Input, Stress, SheetHeader, Anchor, Own };

// One option of the command line: its names, the value it takes, its line
// in --help, and the subcommands that use it. Given to another subcommand,
// it is a usage error; the row may say why for one subcommand.
struct OptionRow {
    QString name;       // without dashes; the name messages give
    QString shortName;  // "o" for --output; empty for the others
    QString valueName;  // empty for a switch
    QString description;
    OptionKind kind = OptionKind::Own;
    Subcommands usedBy = kEverySubcommand;
    std::optional<Field> field = {};
    std::optional<Subcommand> reasonFor = {};  // the subcommand the reason below is for
    QString reason = {};
};

// Every option, in the order --help lists them.
const std::vector<OptionRow>& optionTable();

// The usage error for a row given to a subcommand that does not use it:
// "选项 --format 只用于 batch", "batch 不用选项 --tm：算例的文本取自文件".
QString misplacedText(const OptionRow& row, Subcommand subcommand);

}  // namespace natcomp
