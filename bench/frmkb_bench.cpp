// How the spatial screen copes with a large coordinate list: the time to
// paste it into the coordinate box, to type a key after it, and to
// calculate it, for a list on one line (a spreadsheet row) and on one line
// per node.
//
//   frmkb_bench [--sizes 131072,1048576] [--shapes one-line,lines] [--keystrokes 5]
//
// Each time runs from the key press until the box has been laid out and
// painted again. Runs on any platform (offscreen by default); the scratch
// file goes into a home folder of the run's own.

#include "screens/Frmkb.h"
#include "shell/Fonts.h"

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

// Seconds from now until the box has handled its events and been painted.
class Stopwatch {
public:
    explicit Stopwatch(QPlainTextEdit* box) : box_(box) { clock_.start(); }
    double seconds()
    {
        QCoreApplication::processEvents();
        box_->viewport()->repaint();
        return static_cast<double>(clock_.nsecsElapsed()) / 1e9;
    }

private:
    QPlainTextEdit* box_;
    QElapsedTimer clock_;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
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
    const double pasteSeconds = paste.seconds();
    if (box->toPlainText().size() != list.text.size())
        qFatal("the paste did not arrive whole");

    // Digits typed after the last field keep every field a number.
    std::vector<double> keys;
    for (int i = 0; i < keystrokes; ++i) {
        Stopwatch key(box);
        QTest::keyClick(box, Qt::Key_7);
        keys.push_back(key.seconds());
    }

    screen->txtjw->setText(QStringLiteral("200"));
    screen->txtjs->setText(QString::number(list.nodes));
    Stopwatch calculate(box);
    screen->Command1->click();
    const double calculateSeconds = calculate.seconds();

    std::printf("%-8s %9lld %8d %11.3f %11.3f %11.3f %11.3f  %s\n", oneLine ? "one-line" : "lines",
                static_cast<long long>(list.text.size()), list.nodes, pasteSeconds, keys.empty() ? 0.0 : median(keys),
                keys.empty() ? 0.0 : *std::max_element(keys.begin(), keys.end()), calculateSeconds,
                qPrintable(screen->lbljg1->text()));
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
    installFontSubstitutions();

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

    std::printf("%-8s %9s %8s %11s %11s %11s %11s  %s\n", "shape", "bytes", "nodes", "paste s", "key s (med)",
                "key s (max)", "calc s", "R");
    for (const QString& shape : parser.value(shapes).split(QLatin1Char(','))) {
        if (shape != QLatin1String("one-line") && shape != QLatin1String("lines"))
            qFatal("unknown shape %s", qPrintable(shape));
        for (const QString& bytes : parser.value(sizes).split(QLatin1Char(',')))
            run(bytes.toLongLong(), shape == QLatin1String("one-line"), parser.value(keystrokes).toInt());
    }
    return 0;
}
