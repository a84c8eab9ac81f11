#include "app/DisplayCheck.h"
#include "app/Navigator.h"
#include "cli/cases/ExitStatus.h"
#include "cli/commands/CommandLine.h"
#include "cli/commands/SheetCommand.h"
#include "core/runtime/HomeFolder.h"
#include "core/runtime/StandardStreams.h"
#include "shell/Application.h"

#include <QApplication>

#include <cstdio>

namespace {

// The windows: the splash screen, then the menu.
int runWindows(int argc, char* argv[])
{
    if (!natcomp::displayAvailable(argc, argv)) {
        std::fprintf(stderr, "%s\n", natcomp::kNoDisplay);
        return natcomp::kExitUsage;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("natcomp"));
    // A desktop that matches windows to their desktop entry finds
    // natcomp.desktop (the splash gives the windows their icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("natcomp"));
    natcomp::prepareApplication();
    natcomp::Navigator navigator;
    navigator.start();
    return app.exec();
}

}  // namespace

// natcomp-window: the windows, which the command natcomp starts when it is
// given no subcommand; and the command line with the sheet, which it
// starts for "sheet". Run by itself, it serves the whole command line.
int main(int argc, char* argv[])
{
    natcomp::holdMissingStandardStreams();
    natcomp::settleHomeVariable();
    if (natcomp::isCommandLine(argc, argv))
        return natcomp::runCommandLine(argc, argv, &natcomp::kSheetSupport);
    return runWindows(argc, argv);
}
