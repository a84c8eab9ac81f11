#include "app/Navigator.h"
#include "app/StartupBenchmark.h"
#include "cli/CommandLine.h"
#include "shell/Application.h"

#include <QApplication>
#include <QIcon>

namespace {

// The windows: the splash screen, then the menu.
int runWindows(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("natcomp"));
    // The taskbar shows the program's own icon, and a desktop that matches
    // windows to their desktop entry finds natcomp.desktop.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/natcomp.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("natcomp"));
    natcomp::prepareApplication();
    natcomp::startBenchmarkIfAsked();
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
