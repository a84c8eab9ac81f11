#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTemporaryDir>

#include <vector>

class QWidget;

namespace natcomp {

// What the windows' benchmarks share.

// Seconds on the clock on the wall and in processor time (the fairer figure
// on a busy machine).
struct Seconds {
    double wall = 0;
    double processor = 0;
};

// From its making until the events are handled and a widget is painted again.
class Stopwatch {
public:
    Stopwatch();
    Seconds seconds(QWidget* painted);

private:
    double processorStart_;
    QElapsedTimer clock_;
};

// The median by the wall clock.
Seconds median(std::vector<Seconds> values);

// A benchmark's surroundings, made before its application: the offscreen
// platform unless one is named, and a home folder of the run's own for the
// program's data and settings.
class BenchEnvironment {
public:
    BenchEnvironment();
    QString home() const { return home_.path(); }

private:
    QTemporaryDir home_;
};

// The application set up as the program sets it up, its files in test mode.
void prepareBenchApplication();

// A window's control by its name; the benchmark stops when there is none.
template <class Control>
Control* control(const QObject* window, const char* name)
{
    auto* found = window->findChild<Control*>(QLatin1String(name));
    if (!found)
        qFatal("%s has no %s named %s", window->metaObject()->className(), Control::staticMetaObject.className(), name);
    return found;
}

}  // namespace natcomp
