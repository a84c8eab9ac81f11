// How the spatial screen copes with a large coordinate list: the time to
// paste it into the coordinate box, to type a key after it, and to
// calculate it, for a list on one line (a spreadsheet row) and on one line
// per node.
//
//   frmkb_bench [--sizes 131072,1048576] [--shapes one-line,lines] [--keystrokes 5]
//
// Each time runs from the key press until the box has been laid out and
// painted again; the key time is the median of the keys typed. Runs on any platform (offscreen by default); the scratch
// file goes into a home folder of the run's own.

#include "screens/Frmkb.h"
#include "shell/Application.h"

#include <QApplication>
#include <QClipboard>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace natcomp;

namespace {

// The legs repeated by the list: a line that is not straight.
const char* const kLegs[] = {"12.5,0,0", "0,-3.75,0", "0,0,2.125", "-4.25,0,0", "0,1.5,0", "0,0,-0.875"};

struct CoordinateList {
    QString text;
    int nodes = 0;
};

// Whole nodes up to size bytes, separated by commas or by line breaks.
CoordinateList coordinateList(qsizetype size, bool oneLine)
{
    CoordinateList list;
    const QLatin1Char separator(oneLine ? ',' : '\n');
    for (;;) {
        const QLatin1String leg(kLegs[list.nodes % std::size(kLegs)]);
        const qsizetype next = list.text.size() + (list.nodes > 0 ? 1 : 0) + leg.size();
        if (next > size)
            return list;
        if (list.nodes > 0)
            list.text += separator;
        list.text += leg;
        ++list.nodes;
    }
}

// Seconds from now until the box has handled its events and been painted:
// on the clock on the wall and in processor time (the fairer figure on a
// busy machine).
struct Seconds {
    double wall = 0;
    double processor = 0;
};

double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

class Stopwatch {
public:
    explicit Stopwatch(QPlainTextEdit* box) : box_(box), processorStart_(processorSeconds()) { clock_.start(); }
    Seconds seconds()
    {
        QCoreApplication::processEvents();
        box_->viewport()->repaint();
        return {static_cast<double>(clock_.nsecsElapsed()) / 1e9, processorSeconds() - processorStart_};
    }

private:
    QPlainTextEdit* box_;
    double processorStart_;
    QElapsedTimer clock_;
};

Seconds median(std::vector<Seconds> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end(), [](const Seconds& a, const Seconds& b) { return a.wall < b.wall; });
    return values[(values.size() - 1) / 2];
}

void run(qsizetype size, bool oneLine, int keystrokes)
{
    const CoordinateList list = coordinateList(size, oneLine);
    auto* screen = new Frmkb;
    screen->show();
    if (!QTest::qWaitForWindowExposed(screen))
        qFatal("the screen does not appear");
    QPlainTextEdit* box = screen->txtxs;
    QGuiApplication::clipboard()->setText(list.text);
    box->setFocus();

    Stopwatch paste(box);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    const Seconds pasted = paste.seconds();
    if (box->toPlainText().remove(QLatin1Char('\n')) != QString(list.text).remove(QLatin1Char('\n')))
        qFatal("the paste did not arrive whole");

    // Digits typed after the last field keep every field a number.
    std::vector<Seconds> keys;
    for (int i = 0; i < keystrokes; ++i) {
        Stopwatch key(box);
        QTest::keyClick(box, Qt::Key_7);
        keys.push_back(key.seconds());
    }

    screen->txtjw->setText(QStringLiteral("200"));
    screen->txtjs->setText(QString::number(list.nodes));
    Stopwatch calculate(box);
    screen->Command1->click();
    const Seconds calculated = calculate.seconds();

    const Seconds key = median(keys);
    std::printf("%-8s %9lld %8d %7.3f %7.3f %7.3f %7.3f %7.3f %7.3f  %s\n", oneLine ? "one-line" : "lines",
                static_cast<long long>(list.text.size()), list.nodes, pasted.wall, pasted.processor, key.wall,
                key.processor, calculated.wall, calculated.processor, qPrintable(screen->lbljg1->text()));
    std::fflush(stdout);
    delete screen;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("natcomp-bench"));
    QStandardPaths::setTestModeEnabled(true);
    prepareApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Paste, keystroke and calculation times of the spatial screen"));
    parser.addHelpOption();
    const QCommandLineOption sizes(QStringLiteral("sizes"), QStringLiteral("List sizes in bytes, comma-separated."),
                                   QStringLiteral("bytes"), QStringLiteral("131072,1048576"));
    const QCommandLineOption shapes(QStringLiteral("shapes"), QStringLiteral("one-line and/or lines, comma-separated."),
                                    QStringLiteral("shapes"), QStringLiteral("one-line,lines"));
    const QCommandLineOption keystrokes(QStringLiteral("keystrokes"), QStringLiteral("Keys typed after each paste."),
                                        QStringLiteral("count"), QStringLiteral("5"));
    parser.addOptions({sizes, shapes, keystrokes});
    parser.process(app);

    std::printf("%-8s %9s %8s %15s %15s %15s\n", "", "", "", "paste", "key (median)", "calculate");
    std::printf("%-8s %9s %8s %7s %7s %7s %7s %7s %7s  %s\n", "shape", "bytes", "nodes", "wall s", "cpu s", "wall s",
                "cpu s", "wall s", "cpu s", "R");
    for (const QString& shape : parser.value(shapes).split(QLatin1Char(','))) {
        if (shape != QLatin1String("one-line") && shape != QLatin1String("lines"))
            qFatal("unknown shape %s", qPrintable(shape));
        for (const QString& bytes : parser.value(sizes).split(QLatin1Char(',')))
            run(bytes.toLongLong(), shape == QLatin1String("one-line"), parser.value(keystrokes).toInt());
    }
    return 0;
}
