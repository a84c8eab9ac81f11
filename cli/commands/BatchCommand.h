#pragma once

#include "cli/commands/CommandOptions.h"

namespace natcomp {

// natcomp batch <file> [-o results] [--format csv|json]: every case of a CSV
// or JSON file; the exit status.
int runBatchCommand(const CommandOptions& options);

}  // namespace natcomp
