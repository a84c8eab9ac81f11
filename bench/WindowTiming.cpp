/*
 * Gives the window benchmarks a stopwatch that reads wall and process CPU time after a forced
 * repaint, a wall-clock median, and surroundings set up before the QApplication.
 */
#include "WindowTiming.h"

#include "shell/Application.h"

#include <QApplication>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <ctime>

namespace natcomp {

namespace {

double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

Stopwatch::Stopwatch() : processorStart_(processorSeconds()) { clock_.start(); }

// processEvents lets the queued key or click be handled first, then repaint paints at once, so
// both clocks include the whole response.
Seconds Stopwatch::seconds(QWidget* painted)
{
    QCoreApplication::processEvents();
    painted->repaint();
    return {static_cast<double>(clock_.nsecsElapsed()) / 1e9, processorSeconds() - processorStart_};
}

Seconds median(std::vector<Seconds> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end(), [](const Seconds& a, const Seconds& b) { return a.wall < b.wall; });
    // For an even count this is the lower middle: four values give index 1.
    return values[(values.size() - 1) / 2];
}

// Must run before QApplication exists, because the platform is read then; clearing the XDG
// variables makes data and settings follow the new HOME.
BenchEnvironment::BenchEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", home_.path().toLocal8Bit());
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
}

void prepareBenchApplication()
{
    QApplication::setApplicationName(QStringLiteral("natcomp-bench"));
    QStandardPaths::setTestModeEnabled(true);
    prepareApplication();
}

}  // namespace natcomp
