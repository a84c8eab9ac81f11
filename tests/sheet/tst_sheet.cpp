/*
 * Tests the calculation sheet end to end. Calculations of each layout (L-bend, Z-bend, square
 * loop, spatial run, anchor load) are built from fixed string inputs and turned into a
 * SheetContent by makeSheet. The results are then checked three ways: the plain text from
 * sheetText, the text pdftotext pulls out of a PDF written by exportPdf, and the text rectangles
 * that drawLayout reports through DrawingMarks. Page breaks are checked through the placements
 * SheetPages computes. The helpers in the anonymous namespace build the calculations and read PDFs
 * for every slot, and main runs the slots under a QGuiApplication.
 */
#include "core/analysis/frame/RouteAnalysis.h"
#include "sheet/CalculationSheet.h"
#include "sheet/LayoutDrawing.h"
#include "sheet/SheetOutput.h"
#include "sheet/SheetPages.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace natcomp;

namespace {

// The worked examples: 108 × 4, Q235-A, 100 °C against 20 °C.
Calculation lBend()
{
    // Every input is a string, as typed on the screen; the same pipe, material and temperatures
    // recur in every plane helper, so figures can be compared across tests.
    const LBendInput input{
        .medium = "100", .ambient = "20", .l1 = "4", .l2 = "6", .diameter = "108", .wall = "4", .material = "Q235-A"};
    // The Calculation keeps the input beside its result, so the sheet can print both the given
    // data and the computed figures.
    return LBendCalculation{input, calculateLBend(input)};
}

Calculation zBend()
{
    // The fields are listed in ZBendInput's own order, unlike LBendInput's, because C++ designated
    // initializers must follow declaration order.
    const ZBendInput input{.l1 = "4",
                           .l2 = "3",
                           .l3 = "6",
                           .diameter = "108",
                           .wall = "4",
                           .material = "Q235-A",
                           .medium = "100",
                           .ambient = "20"};
    return ZBendCalculation{input, calculateZBend(input)};
}

Calculation squareLoop()
{
    const SquareLoopInput input{.l = "20",
                                .l1 = "5",
                                .b = "3",
                                .h = "2",
                                .coldSpring = "1",
                                .medium = "100",
                                .ambient = "20",
                                .diameter = "108",
                                .wall = "4",
                                .material = "Q235-A",
                                .option = LoopOption::SpatialCheck};
    // The result is computed once because both the result and its check field are passed on below.
    const SquareLoopResult result = calculateSquareLoop(input);
    // The last two members get 100 and the verdict of checkCompensation on this result's check
    // against the same 100; loopOf leaves both empty.
    return SquareLoopCalculation{input, result, 100.0, checkCompensation(result.check, 100)};
}

// Same pipe and temperatures as squareLoop, with the loop's dimensions given and
// LoopOption::NotChecked, for the drawing tests that vary the loop's shape.
Calculation loopOf(const char* l, const char* l1, const char* b, const char* h)
{
    const SquareLoopInput input{.l = l,
                                .l1 = l1,
                                .b = b,
                                .h = h,
                                .coldSpring = "1",
                                .medium = "100",
                                .ambient = "20",
                                .diameter = "108",
                                .wall = "4",
                                .material = "Q235-A",
                                .option = LoopOption::NotChecked};
    return SquareLoopCalculation{input, calculateSquareLoop(input), {}, {}};
}

// An L-bend with the given leg lengths, for drawings whose proportions differ from the worked
// example.
Calculation lBendOf(const char* l1, const char* l2)
{
    const LBendInput input{
        .medium = "100", .ambient = "20", .l1 = l1, .l2 = l2, .diameter = "108", .wall = "4", .material = "Q235-A"};
    return LBendCalculation{input, calculateLBend(input)};
}

// A Z-bend with the given three legs; the 1/3/1 case gives a short, crowded drawing.
Calculation zBendOf(const char* l1, const char* l2, const char* l3)
{
    const ZBendInput input{.l1 = l1,
                           .l2 = l2,
                           .l3 = l3,
                           .diameter = "108",
                           .wall = "4",
                           .material = "Q235-A",
                           .medium = "100",
                           .ambient = "20"};
    return ZBendCalculation{input, calculateZBend(input)};
}

// Builds a spatial run from a node count and newline-separated coordinate triples. The scratch
// path is a file inside a QTemporaryDir owned by the caller, so anything written there goes away
// with the test.
Calculation spatialOf(const char* count, const char* coordinates, const QString& scratch)
{
    const SpatialInput input{.medium = "200",
                             .ambient = "20",
                             .diameter = "100",
                             .material = "Q235-A",
                             .nodeCount = count,
                             .coordinates = coordinates,
                             .scratchPath = scratch.toStdString()};
    return SpatialCalculation{input, calculateSpatial(input)};
}

// The DN200 line: 219 × 6 of grade 20 at 130 °C, water, 1.6 MPa. The left
// run is the 50 m leg of an L-bend on steel supports with an unbalanced
// end; the right run, when there is one, 30 m to an axial compensator of
// 20 kgf/mm whose movement is the run's elongation, continuous.
Calculation anchorOf(bool rightRun)
{
    // Only the left run is always filled in; when rightRun is false, input.right keeps its default
    // and the sheet treats that side as having no pipe.
    AnchorInput input{.diameter = "219",
                      .wall = "6",
                      .material = "20",
                      .medium = "130",
                      .ambient = "20",
                      .pressure = "1.6",
                      .fluid = "水",
                      .insulation = "0",
                      .factor = "0.7"};
    input.left = {.present = true,
                  .length = "50",
                  .support = "滑动支架(钢对钢)",
                  .compensation = Compensation::Elastic,
                  .elastic = "118.15",
                  .lateral = "8.21",
                  .pressureEnd = true};
    if (rightRun)
        input.right = {.present = true,
                       .length = "30",
                       .support = "滑动支架(钢对钢)",
                       .compensation = Compensation::Axial,
                       .stiffness = "20"};
    // The two trailing optional members stay empty, so the anchor sheet is built from the input
    // and calculateAnchorLoad alone.
    return AnchorCalculation{input, calculateAnchorLoad(input), std::nullopt, std::nullopt};
}

// One header for every sheet; the first PDF test looks for each of its four values in the
// extracted text.
const SheetHeader kHeader{.project = QStringLiteral("热力管网改造"),
                          .line = QStringLiteral("HW-101"),
                          .author = QStringLiteral("张工"),
                          .date = QStringLiteral("2026-03-01")};

// The text of a PDF as pdftotext extracts it, blanks and line breaks removed.
QString pdfText(const QString& path)
{
    // Without pdftotext on the PATH, the returned message takes the place of the text. Every
    // contains check then fails, and the failure output shows why.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QStringLiteral("pdftotext is missing (Debian package poppler-utils)");
    QProcess process;
    // "-enc UTF-8" keeps the Chinese text intact, and "-" sends the text to standard output
    // instead of a file.
    process.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // Waits up to 60 s for the tool to finish.
    if (!process.waitForFinished(60000))
        return QStringLiteral("pdftotext did not finish");
    // All whitespace is stripped, so figures expected in PDF text carry no spaces ("26.49Kgf"),
    // while sheetText checks keep them ("26.49 Kgf").
    return QString::fromUtf8(process.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
}

}  // namespace

class SheetTest : public QObject {
    Q_OBJECT

private slots:
    // The layout column selects 0 for lBend, 1 for zBend and 2 for squareLoop at the ternary
    // below.
    void exportedPdfHoldsTheFiguresAsText_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("figures");
        // The screen's labels, the moments, W, σA and the verdicts.
        QTest::newRow("L-bend") << 0 << QStringList{"26.49Kgf", "-13.12Kgf",    "1.60",    "合格",   "61.17",
                                                    "-46.12",   "33.89",        "32.71",   "187.50", "应力合格",
                                                    "工程名称", "热力管网改造", "HW-101",  "张工",   "2026-03-01",
                                                    "12.2",     "1.999",        "176.6396"};
        QTest::newRow("Z-bend") << 1 << QStringList{"46.65Kgf",  "21.19Kgf", "0.83m",   "自然补偿：",
                                                    "0.7692308", "713.9998", "应力合格"};
        QTest::newRow("square loop") << 2 << QStringList{"60.1904916072227Kgf",  "补偿合格", "(注意：有限位支架)",
                                                         "利用空间补偿校核补偿", "11.45",    "应力合格"};
    }

    void exportedPdfHoldsTheFiguresAsText()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, figures);
        const Calculation calculation = layout == 0 ? lBend() : layout == 1 ? zBend() : squareLoop();
        // Allowable stresses of 125 at both states let the stress check run, so the verdicts
        // appear among the figures.
        const SheetContent sheet = makeSheet(calculation, {.allowCold = "125", .allowHot = "125"}, kHeader);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The file name is non-ASCII, so the export runs with such a path.
        const QString path = folder.filePath(QStringLiteral("计算书.pdf"));
        QVERIFY(exportPdf(sheet, path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A written PDF starts with the five-byte header "%PDF-"; anything else means exportPdf
        // produced no PDF.
        QCOMPARE(file.read(5), QByteArray("%PDF-"));

        const QString text = pdfText(path);
        for (const QString& figure : figures)
            QVERIFY2(text.contains(figure), qPrintable(figure + QStringLiteral(" not in: ") + text.left(400)));
        // Every page is A4 portrait and numbered.
        QVERIFY(text.contains(QStringLiteral("第1页共%1页").arg(SheetPages(sheet).count())));
    }

    // The anchor's sheet builds its load up: the weight per metre, each
    // force with its figures, the combination with the factor used.
    void anchorPdfHoldsTheBuildUp_data()
    {
        QTest::addColumn<bool>("rightRun");
        QTest::addColumn<QStringList>("figures");
        // The figures trace the load build-up. Steel 7850×π×6×213×10⁻⁶ gives 31.5174, the water in
        // the bore gives 33.6535, and together they make 65.1709 per metre. Friction is
        // 0.3×65.1709×50 = 977.56, and pressure thrust is 1.6×33653.53/9.80665 = 5490.73. Adding
        // the elastic 118.15 gives 6586.44, and 6586.44×9.80665/1000 = 64.591.
        const QStringList common{"31.5174",
                                 "33.6535",
                                 "65.1709",
                                 "7850×π×6×(219−6)×10⁻⁶",
                                 "0.3×65.1709×50",
                                 "977.56",
                                 "1.6×33653.53/9.80665",
                                 "5490.73",
                                 "6586.44",
                                 "64.591",
                                 "设计规范",
                                 "计算依据",
                                 "Ff=μ·q·L",
                                 "工程名称"};
        // No right run: the whole left-side load stays on the anchor as an end anchor.
        QTest::newRow("end anchor") << false
                                    << common + QStringList{"右侧：无管段（端部固定支架）", "单侧管段（端部固定支架）"};
        // With the opposed right run, the compensator force is 20×37.7784 = 755.57 and the
        // friction 0.3×65.1709×30 = 586.54, summing to 1342.11. Factor 0.7 of that is taken off
        // 6586.44, and 5646.97 kgf converts to 55.378.
        QTest::newRow("opposed sides") << true
                                       << common + QStringList{"连续管道：内压推力由管壁平衡",
                                                               "x=10×0.125928×30=37.7784mm",
                                                               "755.57",
                                                               "586.54",
                                                               "1342.11",
                                                               "6586.44−0.7×1342.11=5646.97",
                                                               "55.378",
                                                               "在表中100℃与150℃两行之间线性插值"};
    }

    void anchorPdfHoldsTheBuildUp()
    {
        QFETCH(bool, rightRun);
        QFETCH(QStringList, figures);
        const Calculation calculation = anchorOf(rightRun);
        // std::get throws if the helper built another alternative. An empty message shows
        // calculateAnchorLoad accepted the input before any figure is looked for.
        QCOMPARE(std::get<AnchorCalculation>(calculation).result.message, std::string());
        // An empty StressInput, since the anchor sheet's figures do not depend on allowable
        // stresses.
        const SheetContent sheet = makeSheet(calculation, {}, kHeader);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("anchor.pdf"));
        QVERIFY(exportPdf(sheet, path));
        const QString text = pdfText(path);
        for (const QString& figure : figures)
            QVERIFY2(text.contains(figure), qPrintable(figure + QStringLiteral(" not in: ") + text));
        QCOMPARE(layoutName(calculation), QStringLiteral("固定支架推力"));
    }

    void textCopyCarriesTheSameFigures()
    {
        // No allowables are given, so the stress check is expected in its not-checked form while
        // the moments and node coordinates still print.
        const QString text = sheetText(makeSheet(lBend(), {}, kHeader));
        for (const char* figure : {"26.49 Kgf", "61.17", "-46.12", "33.89", "32.71", "未校核应力", "A (0, 4)"})
            QVERIFY2(text.contains(QString::fromUtf8(figure)), figure);
        // The sheet must state that bend flexibility was left out of the thrust.
        QVERIFY(text.contains(QStringLiteral("弯头柔性未计入推力")));
    }

    void aBadStressFieldIsNamedAndNoStressIsShown()
    {
        // Only the first StressInput field is filled, with 10. The expected text rejects the
        // stress check because the bend radius R is below half the outside diameter, 108 / 2 = 54.
        // No stress verdict may then appear.
        const QString text = sheetText(makeSheet(lBend(), {"10", "", "", ""}, kHeader));
        QVERIFY(text.contains(QStringLiteral("应力校核未进行：弯管半径R不能小于管道外径的一半")));
        QVERIFY(!text.contains(QStringLiteral("应力合格")));
        QVERIFY(text.contains(QStringLiteral("61.17")));  // the moments stand
    }

    void noTextOfADrawingCoversAnother_data()
    {
        // Each row's number indexes the calculations list in the test, and the row names record
        // those inputs.
        QTest::addColumn<int>("layout");
        QTest::newRow("L-bend 4/6") << 0;
        QTest::newRow("L-bend 20/20") << 1;
        QTest::newRow("L-bend 0.3/40") << 2;
        QTest::newRow("Z-bend 4/3/6") << 3;
        QTest::newRow("Z-bend 1/3/1") << 4;
        QTest::newRow("loop between guides") << 5;
        QTest::newRow("0.05 m loop between guides") << 6;
        QTest::newRow("0.05 m loop between anchors") << 7;
        QTest::newRow("wide flat loop") << 8;
        QTest::newRow("spatial run") << 9;
        QTest::newRow("long spatial run") << 10;
        QTest::newRow("spatial run with its route analysis") << 11;
    }

    // The texts' rectangles, as the drawing placed them, meet neither one
    // another nor the scale bar or a dimension line.
    void noTextOfADrawingCoversAnother()
    {
        QFETCH(int, layout);
        QTemporaryDir folder;
        // One scratch file in the temporary folder serves all three spatial runs.
        const QString scratch = folder.filePath(QStringLiteral("my.txt"));
        std::string longRun;
        // 60 legs alternating between (2, 0, 0.5) and (0, 1.5, 0) make a long zigzag that crowds
        // the labels.
        for (int i = 0; i < 60; ++i)
            longRun += i % 2 ? "0,1.5,0\n" : "2,0,0.5\n";
        const QList<Calculation> calculations{
            lBend(),
            lBendOf("20", "20"),
            lBendOf("0.3", "40"),
            zBend(),
            zBendOf("1", "3", "1"),
            squareLoop(),
            loopOf("20", "5", "0.05", "0.05"),
            loopOf("10.05", "5", "0.05", "0.05"),
            loopOf("40", "2", "30", "0.5"),
            spatialOf("6", "5,0,0\n0,3,0\n0,0,2\n4,0,0\n0,-3,0\n6,0,0", scratch),
            spatialOf("60", longRun.c_str(), scratch),
            spatialOf("7", "5,0,0\n0,3,0\n0,0,2\n2,0,0\n2,0,0\n0,-3,0\n6,0,0", scratch),
        };
        // The route texts are passed only for row 11, so only that drawing carries the route
        // analysis, with guides at E and rests at C.
        const RouteSheetTexts route{
            .diameter = "108", .wall = "4", .flexibleBends = true, .supports = {.guides = "E", .rests = "C"}};
        // The empty argument before the route texts leaves that parameter at its empty value.
        const SheetContent sheet = makeSheet(calculations[layout], {.allowCold = "125", .allowHot = "125"}, kHeader, {},
                                             layout == 11 ? route : RouteSheetTexts{});
        // Row 11 is only meaningful if the route analysis ran; otherwise its labels would be
        // missing and the overlap check would pass trivially.
        if (layout == 11)
            QVERIFY2(sheet.routeMessage.isEmpty(), qPrintable(sheet.routeMessage));
        // The image leaves a 10-pixel margin around the 540 × 320 drawing area passed to
        // drawLayout.
        QImage image(560, 340, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawingMarks marks;
        drawLayout(painter, QRectF(10, 10, 540, 320), sheet.picture, &marks);
        painter.end();
        // Setting NATCOMP_DRAWINGS to a folder saves each drawing there as drawing-<row>.png for
        // inspection.
        if (!qEnvironmentVariableIsEmpty("NATCOMP_DRAWINGS"))
            image.save(QStringLiteral("%1/drawing-%2.png").arg(qEnvironmentVariable("NATCOMP_DRAWINGS")).arg(layout));
        // At least four texts must be reported, so an empty or failed drawing cannot pass the
        // checks below.
        QVERIFY(marks.texts.size() >= 4);
        // Each pair of texts is compared once, since j starts after i, and each text is also kept
        // off every keepClear rectangle.
        for (int i = 0; i < marks.texts.size(); ++i) {
            for (int j = i + 1; j < marks.texts.size(); ++j)
                QVERIFY2(!marks.texts[i].intersects(marks.texts[j]),
                         qPrintable(QStringLiteral("texts %1 and %2").arg(i).arg(j)));
            for (const QRectF& clear : marks.keepClear)
                QVERIFY2(!marks.texts[i].intersects(clear), qPrintable(QStringLiteral("text %1").arg(i)));
        }
    }

    // Each drawing as its screen's picture has it: the L-bend's first leg
    // runs down from its corner to A; the spatial run's x to the right.
    void drawingsFaceAsTheirScreens()
    {
        QTemporaryDir folder;
        // The image is not filled here because only the marks the drawing reports are read, never
        // its pixels.
        const auto marksOf = [](const Calculation& calculation) {
            const SheetContent sheet = makeSheet(calculation, {}, kHeader);
            QImage image(560, 340, QImage::Format_ARGB32);
            QPainter painter(&image);
            DrawingMarks marks;
            drawLayout(painter, QRectF(10, 10, 540, 320), sheet.picture, &marks);
            return marks;
        };
        // marks.words and marks.texts run in parallel by index. A missing word gives (-1, -1),
        // which fails the position checks below.
        const auto centreOf = [](const DrawingMarks& marks, const QString& word) {
            const qsizetype at = marks.words.indexOf(word);
            return at < 0 ? QPointF(-1, -1) : marks.texts[at].center();
        };
        const DrawingMarks l = marksOf(lBend());
        // Qt's y grows downward, so A lying more than 50 pixels below corner C1 means the first
        // leg runs down.
        QVERIFY(centreOf(l, QStringLiteral("A")).y() > centreOf(l, QStringLiteral("C1")).y() + 50);
        QVERIFY(centreOf(l, QStringLiteral("B")).x() > centreOf(l, QStringLiteral("C1")).x() + 50);
        const DrawingMarks z = marksOf(zBend());
        // In the Z-bend, B must sit at least 30 pixels above A.
        QVERIFY(centreOf(z, QStringLiteral("B")).y() < centreOf(z, QStringLiteral("A")).y() - 30);
        const DrawingMarks s = marksOf(
            spatialOf("6", "5,0,0\n0,3,0\n0,0,2\n4,0,0\n0,-3,0\n6,0,0", folder.filePath(QStringLiteral("my.txt"))));
        // The first leg (5, 0, 0) runs along x from A to B, so B should lie to the right of A at
        // about the same height.
        const QPointF a = centreOf(s, QStringLiteral("A"));
        const QPointF b = centreOf(s, QStringLiteral("B"));
        QVERIFY(b.x() > a.x() + 50);
        QVERIFY(std::abs(b.y() - a.y()) < 20);  // x lies level, not towards the lower right
    }

    // A heading is never the last line of a page, and no page is left more
    // than half empty before a section that would have fitted on it.
    void pagesKeepHeadingsWithTheirSections()
    {
        QTemporaryDir folder;
        std::string longRun;
        // 300 zigzag legs make a spatial sheet long enough to span many pages and breaks.
        for (int i = 0; i < 300; ++i)
            longRun += i % 2 ? "0,1.5,0\n" : "2,0,0.5\n";
        // A cold spring of 0.5 and the Chart option add their own sections to the loop's sheet.
        const SquareLoopInput sprung{.l = "20",
                                     .l1 = "5",
                                     .b = "3",
                                     .h = "2",
                                     .coldSpring = "0.5",
                                     .medium = "100",
                                     .ambient = "20",
                                     .diameter = "108",
                                     .wall = "4",
                                     .material = "Q235-A",
                                     .option = LoopOption::Chart};
        const QList<Calculation> calculations{
            lBend(), zBend(), squareLoop(), SquareLoopCalculation{sprung, calculateSquareLoop(sprung), {}, {}},
            spatialOf("300", longRun.c_str(), folder.filePath(QStringLiteral("my.txt")))};
        for (const Calculation& calculation : calculations) {
            const SheetPages pages(makeSheet(calculation, {.allowCold = "125", .allowHot = "125"}, kHeader));
            const QList<SheetBlock>& blocks = pages.content().blocks;
            // Half the usable page height is the bound for a page left too empty.
            const double half = (SheetPages::contentBottom() - SheetPages::contentTop()) / 2;
            // The last page is skipped because no break follows it.
            for (int p = 0; p + 1 < pages.count(); ++p) {
                const SheetPages::Placement& last = pages.placements(p).last();
                // A heading as the last block on a page means it was split from its section.
                QVERIFY2(blocks[last.block].kind != SheetBlock::Kind::Heading, qPrintable(blocks[last.block].text));
                const SheetPages::Placement& next = pages.placements(p + 1).first();
                // The emptiness rule applies only where the next page opens with a heading.
                if (blocks[next.block].kind != SheetBlock::Kind::Heading)
                    continue;
                // The space left below the page's last block, from its top plus height down to the
                // content bottom.
                const double left = SheetPages::contentBottom() - (last.top + last.height);
                // The break is acceptable if less than half the page is free, or if the next
                // section is taller than the free space. With 700 units of content height, half is
                // 350; 400 free and a 300-unit section fails.
                QVERIFY2(left < half || pages.sectionHeight(next.block) > left, qPrintable(blocks[next.block].text));
            }
        }
    }

    // A cold spring: the stress range takes none of it, the reactions two
    // thirds at operation and the installation's pull, and the sheet says
    // why its force differs from the screen's.
    void aColdSprungLoopsSheetExplainsItsReactions()
    {
        // The same loop as squareLoop, but with cold spring 0.5 and no compensation check.
        const SquareLoopInput input{.l = "20",
                                    .l1 = "5",
                                    .b = "3",
                                    .h = "2",
                                    .coldSpring = "0.5",
                                    .medium = "100",
                                    .ambient = "20",
                                    .diameter = "108",
                                    .wall = "4",
                                    .material = "Q235-A",
                                    .option = LoopOption::NotChecked};
        // An empty StressInput and no compensation check give the verdict that neither check was
        // done. 30.10 kgf is half, and 40.13 kgf two thirds, of the 60.19 kgf the square-loop PDF
        // expects with cold spring 1.
        const QString text =
            sheetText(makeSheet(SquareLoopCalculation{input, calculateSquareLoop(input), {}, {}}, {}, kHeader));
        for (const char* expected :
             {"计算依据", "冷紧不减小位移应力范围", "G1\t导向点", "工作状态", "安装状态", "C = 1 − k = 0.5",
              "计算界面的 Fx = 30.10 Kgf 按冷紧全部生效", "为 40.13 kgf", "计算假定", "导向点 G1、G2", "结论",
              "总结论\t未校核（补偿校核、应力校核均未进行）"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }

    void aLegTooShortForItsBendsIsNotChecked()
    {
        // A first leg of 0.1 is too short for the bends it must hold, so the stress check cannot
        // be made even with allowables given.
        const LBendInput input{.medium = "100",
                               .ambient = "20",
                               .l1 = "0.1",
                               .l2 = "6",
                               .diameter = "108",
                               .wall = "4",
                               .material = "Q235-A"};
        const SheetContent sheet =
            makeSheet(LBendCalculation{input, calculateLBend(input)}, {.allowCold = "125", .allowHot = "125"}, kHeader);
        QVERIFY(sheet.problem.isEmpty());  // the sheet may be handed on
        const QString text = sheetText(sheet);
        // sheetText separates a row's label from its value with a tab; the maximum stress shows a
        // dash in place of a number.
        QVERIFY(text.contains(QStringLiteral("结论\t未校核应力：臂长小于弯管所需长度")));
        QVERIFY(text.contains(QStringLiteral("最大弯曲应力 σE\t—")));
        QVERIFY(text.contains(QStringLiteral("应力校核\t未校核应力：臂长小于弯管所需长度")));
    }

    // The spatial run's route analysis: the loads on every support in both
    // units, the movements, the stresses and the check, as the model gives them.
    void aSpatialSheetCarriesItsRouteAnalysis()
    {
        QTemporaryDir folder;
        // Two consecutive (2, 0, 0) legs put an extra node on the straight, so 7 legs give nodes A
        // through H.
        const char* legs = "5,0,0\n0,3,0\n0,0,2\n2,0,0\n2,0,0\n0,-3,0\n6,0,0";
        const Calculation calculation = spatialOf("7", legs, folder.filePath(QStringLiteral("my.txt")));
        const RouteSheetTexts route{.diameter = "108", .wall = "4", .supports = {.guides = "E", .rests = "C"}};
        const StressInput stress{.allowCold = "125", .allowHot = "125"};
        const SheetContent sheet = makeSheet(calculation, stress, kHeader, {}, route);
        QVERIFY2(sheet.routeMessage.isEmpty(), qPrintable(sheet.routeMessage));
        QVERIFY(sheet.problem.isEmpty());

        // The same route is analysed directly with analyseRoute and matching inputs. The expected
        // figures then come from the model itself and are not written in by hand.
        RouteInput input;
        input.coordinates = legs;
        input.nodeCount = "7";
        input.diameter = "108";
        input.wall = "4";
        input.material = "Q235-A";
        input.medium = "200";
        input.ambient = "20";
        input.stress = stress;
        input.supports = {"E", "C", ""};
        const RouteResult model = analyseRoute(input);
        QVERIFY(model.message.empty());
        // The first and last supports are the two end anchors. With 7 legs, the last node is H.
        const RouteSupportLoad& a = model.supports.front();
        const RouteSupportLoad& g = model.supports.back();
        QCOMPARE(qText(g.name), QStringLiteral("H"));

        const QString text = sheetText(sheet);
        // The sheet rows show forces in kgf to 2 decimals and moments converted by inKilonewtons
        // to 3 decimals. Each row carries the support name, its type and the unit.
        for (const QString& expected :
             {QStringLiteral("A\t固定\tF (kgf)\t%1\t%2\t%3")
                  .arg(fixedText(a.force.x, 2), fixedText(a.force.y, 2), fixedText(a.force.z, 2)),
              QStringLiteral("H\t固定\tM (kN·m)\t%1").arg(fixedText(inKilonewtons(g.moment).x, 3)),
              QStringLiteral("C\t滑动支架\tF (kgf)"), QStringLiteral("E\t导向\tF (kN)"),
              QStringLiteral("最大应力 σE\t%1\tMPa").arg(fixedText(model.maxStress, 2)),
              QStringLiteral("G = E / (2·(1 + ν))，ν = 0.3"), QStringLiteral("按管子实际截面"),
              QStringLiteral("节点位移（管系应力分析）"), QStringLiteral("弯矩与应力（管系应力分析）"),
              QStringLiteral("应力校核\t%1").arg(qText(model.verdict.text))})
            QVERIFY2(text.contains(expected), qPrintable(expected));

        const QString path = folder.filePath(QStringLiteral("spatial.pdf"));
        QVERIFY(exportPdf(sheet, path));
        const QString pdf = pdfText(path);
        // The PDF text has lost its whitespace, so the unit headings are matched without spaces.
        for (const QString& expected : {QStringLiteral("支架反力（管系应力分析）"), QStringLiteral("M(kgf·m)"),
                                        QStringLiteral("F(kN)"), fixedText(a.force.x, 2)})
            QVERIFY2(pdf.contains(expected), qPrintable(expected));
    }

    // Without D and s, and on a run too long for the sheet, the route
    // analysis says why it is not there; a bad route names its node.
    void aSpatialSheetSaysWhyItHasNoRouteAnalysis_data()
    {
        QTest::addColumn<int>("nodes");
        QTest::addColumn<QString>("coordinates");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("message");
        // An empty diameter also empties the wall at the test, so the route analysis has no
        // section to work with.
        QTest::newRow("no pipe") << 6 << "5,0,0\n0,3,0\n0,0,2\n4,0,0\n0,-3,0\n6,0,0"
                                 << ""
                                 << "未输入管道外径与壁厚";
        // The second leg runs back along the first's x axis, so the route folds back at node B.
        QTest::newRow("folds back") << 3 << "5,0,0\n-2,0,0\n0,3,0"
                                    << "108"
                                    << "管道在节点 B 处折回";
        QString longRun;
        for (std::size_t i = 0; i < kRouteSheetNodes; ++i)
            longRun += i % 2 ? QStringLiteral("0,1.5,0\n") : QStringLiteral("2,0,0.5\n");
        // The node count passed is kRouteSheetNodes itself, and the expected message names that
        // same limit.
        QTest::newRow("too many nodes") << static_cast<int>(kRouteSheetNodes) << longRun << "108"
                                        << QStringLiteral("节点多于 %1 个").arg(kRouteSheetNodes);
    }

    void aSpatialSheetSaysWhyItHasNoRouteAnalysis()
    {
        QFETCH(int, nodes);
        QFETCH(QString, coordinates);
        QFETCH(QString, diameter);
        QFETCH(QString, message);
        QTemporaryDir folder;
        // The temporaries behind constData and qPrintable live until the end of the full
        // expression, which covers the call.
        const Calculation calculation = spatialOf(QByteArray::number(nodes).constData(), qPrintable(coordinates),
                                                  folder.filePath(QStringLiteral("my.txt")));
        const std::string wall = diameter.isEmpty() ? "" : "4";
        // RouteSheetTexts is filled by position: diameter, wall, no flexible bends, empty
        // supports.
        const SheetContent sheet =
            makeSheet(calculation, {}, kHeader, {}, RouteSheetTexts{diameter.toStdString(), wall, false, {}});
        // startsWith allows the message to carry further detail after the expected reason.
        QVERIFY2(sheet.routeMessage.startsWith(message), qPrintable(sheet.routeMessage));
        const QString text = sheetText(sheet);
        QVERIFY(text.contains(QStringLiteral("未作管系应力分析：") + message));
        QVERIFY(text.contains(QStringLiteral("应力校核\t未作管系应力分析")));
        // A missing route analysis is reported on the sheet, not as a problem that stops it being
        // handed on.
        QVERIFY(sheet.problem.isEmpty());
    }

    // The plane layouts' line with flexible bends beside the closed form.
    void planeSheetsShowTheLineWithFlexibleBends()
    {
        // The three plane layouts are each expected to carry the flexible-bend comparison table.
        const QList<Calculation> calculations{lBend(), zBend(), squareLoop()};
        for (const Calculation& calculation : calculations) {
            const SheetContent sheet = makeSheet(calculation, {.allowCold = "125", .allowHot = "125"}, kHeader);
            const QString text = sheetText(sheet);
            QVERIFY(text.contains(QStringLiteral("考虑弯管柔性：同一管线按三维梁模型计算")));
            QVERIFY(text.contains(QStringLiteral("项目\t闭合解（刚性尖角）\t考虑弯管柔性")));
            QVERIFY(text.contains(QStringLiteral("最大应力 σE (MPa)")));
        }
        // The closed form's column is the screen's thrust on the anchor B.
        QVERIFY(sheetText(makeSheet(lBend(), {}, kHeader)).contains(QStringLiteral("B Fx (kgf)\t26.49\t")));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("l.pdf"));
        // The comparison section's heading must also survive into the exported PDF.
        QVERIFY(exportPdf(makeSheet(lBend(), {}, kHeader), path));
        QVERIFY(pdfText(path).contains(QStringLiteral("考虑弯管柔性")));
    }

    void aFileThatCannotBeWrittenIsReported()
    {
        QTemporaryDir folder;
        // A path under subfolders that do not exist cannot be written, and exportPdf must return
        // false.
        QVERIFY(!exportPdf(makeSheet(lBend(), {}, kHeader), folder.filePath(QStringLiteral("no/such/folder/a.pdf"))));
    }
};

int main(int argc, char* argv[])
{
    // The tests paint into QImage and write PDFs with fonts, so a QGuiApplication must exist
    // before any slot runs.
    QGuiApplication app(argc, argv);
    SheetTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sheet.moc"
