#pragma once

#include "cli/commands/CommandOptions.h"

namespace natcomp {

// natcomp size loop --tm … --l … --od … --wall … --allow-cold … --allow-hot …
// [--ta] [--l1] [--material] [--k] [--ratio] [--radius] [--cycles] [--json]:
// the smallest square loop whose thermal stress stays within the allowable
// range, by the same sizing as the loop's calculation sheet; one figure a
// line, or one JSON object; the exit status.
int runSize(const CommandOptions& options);

}  // namespace natcomp
