// The start-up benchmark's probe (scripts/bench-startup.sh), built into the
// program of a build with -DNATCOMP_BENCHMARKS=ON and asked for through the
// environment variable NATCOMP_STARTUP_PROBE; without it nothing happens.
// Values:
//   first-frame  the program ends right after the splash's first frame is
//                painted;
//   open:N       when the menu shows, its option N (1 to 4) is chosen and
//                Enter pressed 250 ms later (about the quickest a person
//                reacts); the time from that key to the chosen
//                calculator's first painted frame is printed on standard
//                error as "open-us N", and the program ends.
#include "app/Form1.h"
#include "app/frmSplash.h"
#include "shell/CalculatorWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace natcomp {

namespace {

// About the quickest a person presses Enter after the menu appears.
constexpr int kReactionMs = 250;

// Watches the paint and show events of every window.
class BenchmarkProbe : public QObject {
public:
    BenchmarkProbe(QObject* parent, bool firstFrameOnly, int option)
        : QObject(parent), firstFrameOnly_(firstFrameOnly), option_(option)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || done_)
            return false;
        if (event->type() == QEvent::Paint && firstFrameOnly_ && qobject_cast<frmSplash*>(widget->window()))
            finishAfterThisFrame(QString());
        else if (event->type() == QEvent::Paint && opening_.isValid() &&
                 qobject_cast<CalculatorWindow*>(widget->window()))
            finishAfterThisFrame(QStringLiteral("open-us %1 %2"));
        else if (event->type() == QEvent::Paint && !firstFrameOnly_ && !menuSeen_)
            if (auto* menu = qobject_cast<Form1*>(widget->window())) {
                menuSeen_ = true;
                QTimer::singleShot(0, menu, [this, menu] { choose(menu); });
            }
        return false;
    }

private:
    void choose(Form1* menu)
    {
        const char* const options[] = {"Option1", "Option2", "Option3", "Option6"};
        const char* option = option_ >= 1 && option_ <= 4 ? options[option_ - 1] : options[0];
        menu->findChild<QRadioButton*>(QLatin1String(option))->setChecked(true);
        // A person presses the key some time after the menu appears; the
        // program may use that time.
        QTimer::singleShot(kReactionMs, menu, [this, menu] {
            opening_.start();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(menu->findChild<QPushButton*>(QStringLiteral("Command1")), &press);
        });
    }

    // The frame is on screen once this paint and its flush are done.
    void finishAfterThisFrame(const QString& report)
    {
        done_ = true;
        QTimer::singleShot(0, this, [this, report] {
            if (!report.isEmpty())
                std::fprintf(stderr, "%s\n", qPrintable(report.arg(option_).arg(opening_.nsecsElapsed() / 1000)));
            // At once: nothing that the program does after the frame
            // (readying the calculators) counts.
            std::fflush(stderr);
            std::_Exit(0);
        });
    }

    bool firstFrameOnly_;
    int option_;
    bool done_ = false;
    bool menuSeen_ = false;
    QElapsedTimer opening_;
};

// Runs as the application object is made, before any window exists.
void startProbeIfAsked()
{
    const QString asked = qEnvironmentVariable("NATCOMP_STARTUP_PROBE");
    if (asked.isEmpty())
        return;
    const bool firstFrame = asked == QLatin1String("first-frame");
    const int option = asked.startsWith(QLatin1String("open:")) ? asked.mid(5).toInt() : 0;
    if (!firstFrame && option == 0)
        return;
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new BenchmarkProbe(app, firstFrame, option));
}

Q_COREAPP_STARTUP_FUNCTION(startProbeIfAsked)

}  // namespace

}  // namespace natcomp
