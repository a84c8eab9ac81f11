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

#include "WindowTiming.h"
#include "screens/Frmkb.h"

#include <QApplication>
#include <QClipboard>
#include <QCommandLineParser>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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

void run(qsizetype size, bool oneLine, int keystrokes)
{
    const CoordinateList list = coordinateList(size, oneLine);
    auto* screen = new Frmkb;
    screen->show();
    if (!QTest::qWaitForWindowExposed(screen))
        qFatal("the screen does not appear");
    auto* box = control<QPlainTextEdit>(screen, "txtxs");
    QGuiApplication::clipboard()->setText(list.text);
    box->setFocus();

    Stopwatch paste;
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    const Seconds pasted = paste.seconds(box->viewport());
    if (box->toPlainText().remove(QLatin1Char('\n')) != QString(list.text).remove(QLatin1Char('\n')))
        qFatal("the paste did not arrive whole");

    // Digits typed after the last field keep every field a number.
    std::vector<Seconds> keys;
    for (int i = 0; i < keystrokes; ++i) {
        Stopwatch key;
        QTest::keyClick(box, Qt::Key_7);
        keys.push_back(key.seconds(box->viewport()));
    }

    control<QLineEdit>(screen, "txtjw")->setText(QStringLiteral("200"));
    control<QLineEdit>(screen, "txtjs")->setText(QString::number(list.nodes));
    Stopwatch calculate;
    control<QPushButton>(screen, "Command1")->click();
    const Seconds calculated = calculate.seconds(box->viewport());

    const Seconds key = median(keys);
    std::printf("%-8s %9lld %8d %7.3f %7.3f %7.3f %7.3f %7.3f %7.3f  %s\n", oneLine ? "one-line" : "lines",
                static_cast<long long>(list.text.size()), list.nodes, pasted.wall, pasted.processor, key.wall,
                key.processor, calculated.wall, calculated.processor,
                qPrintable(control<QLabel>(screen, "lbljg1")->text()));
    std::fflush(stdout);
    delete screen;
}

}  // namespace

int main(int argc, char* argv[])
{
    const BenchEnvironment environment;
    QApplication app(argc, argv);
    prepareBenchApplication();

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
