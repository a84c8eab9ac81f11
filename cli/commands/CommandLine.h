#pragma once

#include <QCoreApplication>

#include <memory>

namespace natcomp {

class CommandOptions;

// The sheet subcommand, in a program that can draw it: the application it
// draws in (a QGuiApplication) and the command itself.
struct SheetSupport {
    std::unique_ptr<QCoreApplication> (*application)(int& argc, char* argv[]);
    int (*run)(const CommandOptions& options);
};

// Whether the program runs on the command line instead of opening its
// windows: its first argument is a word that is not an option (a
// subcommand, or a mistyped one), or one of its arguments is an option of
// the command line (--help, --version, --tm …). Qt's own options, such as
// -platform, still go to the windows.
bool isCommandLine(int argc, char* argv[]);

// Whether the arguments ask for the sheet subcommand.
bool asksForSheet(int argc, char* argv[]);

// Runs the command line, without a window and without a display; returns
// the exit status. Without the sheet's support, the sheet subcommand is
// not there.
int runCommandLine(int argc, char* argv[], const SheetSupport* sheet = nullptr);

}  // namespace natcomp
