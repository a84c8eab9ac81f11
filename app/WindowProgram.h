#pragma once

namespace natcomp {

// The file name of the program that opens the windows and draws the sheet
// (it runs the rest of the command line as well).
inline constexpr const char* kWindowProgram = "natcomp-window";

// Replaces the running program by the window program, with the same
// arguments: the one beside it (in a build folder), or in the library
// folder of an installation (bin/../libexec/natcomp/). Returns only where
// it cannot, having said why on standard error; the exit status then.
int execWindowProgram(char* argv[]);

}  // namespace natcomp
