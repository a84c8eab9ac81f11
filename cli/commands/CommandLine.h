#pragma once

namespace natcomp {

// Whether the program runs on the command line instead of opening its
// windows: its first argument is a word that is not an option (a
// subcommand, or a mistyped one), or one of its arguments is an option of
// the command line (--help, --version, --tm …). Qt's own options, such as
// -platform, still go to the windows.
bool isCommandLine(int argc, char* argv[]);

// Runs the command line, without a window and without a display; returns
// the exit status.
int runCommandLine(int argc, char* argv[]);

}  // namespace natcomp
