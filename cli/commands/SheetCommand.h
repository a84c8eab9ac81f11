#pragma once

#include "cli/commands/CommandOptions.h"

namespace natcomp {

// natcomp sheet <layout> <calc options> [--radius R] [--cycles N]
// [--allow-cold MPa] [--allow-hot MPa] [--ratio B/H, loop only] -o sheet.pdf:
// the calculation sheet of one case as an A4 PDF, the same as the sheet
// window exports; the exit status. Needs a QGuiApplication (the offscreen
// platform will do).
int runSheet(const CommandOptions& options);

}  // namespace natcomp
