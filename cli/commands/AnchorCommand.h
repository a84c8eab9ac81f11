#pragma once

#include "cli/commands/CommandOptions.h"

namespace natcomp {

// natcomp anchor: the whole load on an anchor from the options; --json
// gives one object, otherwise its figures line by line. The exit status.
int runAnchor(const CommandOptions& options);

}  // namespace natcomp
