#pragma once

#include "cli/cases/Case.h"
#include "cli/commands/CommandOptions.h"

#include <QString>

#include <variant>

namespace natcomp {

// The case that the input options give for a layout, or the reason for a
// usage error: an unknown layout, an option the layout does not use, a
// required option left out, a check of no known name, an option of the
// stress check where it does not belong.
std::variant<Case, QString> caseFromOptions(const CommandOptions& options, const QString& layoutName);

// natcomp calc <layout> <options> [--json]: one case, its results as the
// screen shows them (or one JSON object, with the analysis of a plane
// layout); the exit status.
int runCalc(const CommandOptions& options);

}  // namespace natcomp
