#include "app/Navigator.h"
#include "cli/CommandLine.h"
#include "shell/Application.h"

#include <QApplication>

namespace {

// The windows: the splash screen, then the menu.
int runWindows(int argc, char* argv[])
{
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
    if (natcomp::isCommandLine(argc, argv))
        return natcomp::runCommandLine(argc, argv);
    return runWindows(argc, argv);
}
