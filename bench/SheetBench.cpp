// How the calculation sheet copes with a long spatial run: the time to open
// its window with the sheet of a run of n nodes, and to answer a key typed
// into a field of its title block.
//
//   sheet_bench [--nodes 10000,100000] [--keystrokes 9]
//
// The opening runs from the window's creation until its pages have been
// laid out and painted; a key from the key press until the sheet has taken
// it and been painted again (the median of the keys typed). Runs on any
// platform (offscreen by default); the scratch file and the settings go
// into a home folder of the run's own.

#include "WindowTiming.h"
#include "core/roads/SpatialRoad.h"
#include "screens/SheetView.h"
#include "screens/SheetWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <string>
#include <vector>

using namespace natcomp;

namespace {

// The legs repeated along the run: a line that is not straight.
const char* const kLegs[] = {"12.5,0,0", "0,-3.75,0", "0,0,2.125", "-4.25,0,0", "0,1.5,0", "0,0,-0.875"};

SpatialCalculation spatialRun(int nodes, const QString& scratch)
{
    SpatialInput input{.medium = "200",
                       .ambient = "20",
                       .diameter = "100",
                       .material = "Q235-A",
                       .nodeCount = std::to_string(nodes),
                       .coordinates = {},
                       .scratchPath = scratch.toStdString()};
    for (int i = 0; i < nodes; ++i)
        input.coordinates += std::string(kLegs[i % std::size(kLegs)]) + "\n";
    SpatialResult result = calculateSpatial(input);
    if (!result.message.empty())
        qFatal("the run does not compute: %s", result.message.c_str());
    return {std::move(input), std::move(result)};
}

void run(int nodes, int keystrokes, const QString& scratch)
{
    const SpatialCalculation calculation = spatialRun(nodes, scratch);

    Stopwatch opening;
    auto* sheet = new SheetWindow;
    sheet->showCalculation(calculation, nullptr);
    sheet->show();
    if (!QTest::qWaitForWindowExposed(sheet))
        qFatal("the sheet does not appear");
    auto* view = control<SheetView>(sheet, "view");
    const Seconds opened = opening.seconds(view);

    auto* project = control<QLineEdit>(sheet, "txtProject");
    project->setFocus();
    std::vector<Seconds> keys;
    for (int i = 0; i < keystrokes; ++i) {
        Stopwatch key;
        QTest::keyClick(project, static_cast<char>('a' + i % 26));
        keys.push_back(key.seconds(view));
    }
    const Seconds key = median(keys);
    std::printf("%8d %6d %8.3f %8.3f %8.4f %8.4f\n", nodes, view->pageCount(), opened.wall, opened.processor, key.wall,
                key.processor);
    std::fflush(stdout);
    delete sheet;
}

}  // namespace

int main(int argc, char* argv[])
{
    const BenchEnvironment environment;
    QApplication app(argc, argv);
    prepareBenchApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opening and keystroke times of the sheet of a long spatial run"));
    parser.addHelpOption();
    const QCommandLineOption nodes(QStringLiteral("nodes"), QStringLiteral("Node counts, comma-separated."),
                                   QStringLiteral("counts"), QStringLiteral("10000,100000"));
    const QCommandLineOption keystrokes(QStringLiteral("keystrokes"),
                                        QStringLiteral("Keys typed into the title block."), QStringLiteral("count"),
                                        QStringLiteral("9"));
    parser.addOptions({nodes, keystrokes});
    parser.process(app);

    const QString scratch = environment.home() + QStringLiteral("/run.txt");
    std::printf("%8s %6s %17s %17s\n", "", "", "open", "key (median)");
    std::printf("%8s %6s %8s %8s %8s %8s\n", "nodes", "pages", "wall s", "cpu s", "wall s", "cpu s");
    for (const QString& count : parser.value(nodes).split(QLatin1Char(',')))
        run(count.toInt(), parser.value(keystrokes).toInt(), scratch);
    return 0;
}
