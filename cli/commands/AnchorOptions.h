#pragma once

#include "cli/commands/CommandOptions.h"
#include "core/roads/anchor/AnchorInput.h"

#include <QString>

#include <variant>

namespace natcomp {

// The anchor calculator's texts from the options of the command line, as
// the screen would hold them: --medium water|steam and --left-support
// steel|ptfe|rolling stand for the entries of their lists (any other text is
// taken as typed, a density or a μ), a side is present when its length is
// given, its compensation is the elastic force or the axial compensator
// given, and the options left out take the screen's initial texts. A usage
// error names an option that contradicts another or belongs to a side
// without its length.
std::variant<AnchorInput, QString> anchorInputFromOptions(const CommandOptions& options);

// The options of the anchor load only, the first given, with its dashes;
// empty when there is none (they are no input of the other layouts).
QString firstAnchorOption(const CommandOptions& options);

}  // namespace natcomp
