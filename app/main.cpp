#include "app/DisplayCheck.h"
#include "app/Navigator.h"
#include "cli/cases/ExitStatus.h"
#include "cli/commands/CommandLine.h"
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

int main(int argc, char* argv[])
{
    natcomp::holdMissingStandardStreams();
    natcomp::settleHomeVariable();
    if (natcomp::isCommandLine(argc, argv))
        return natcomp::runCommandLine(argc, argv);
    return runWindows(argc, argv);
}
