/*
 * Builds the spatial compensation window and runs its calculation. The constructor lays out the
 * temperatures, diameter and material, a node count and a multi-line box of relative node
 * coordinates, then the buttons and four result labels. input() gathers those texts, a scratch
 * file path and whether the data folder is known into one SpatialInput. calculate passes it to
 * calculateSpatial, stops on a failure message, and otherwise fills the result labels and offers
 * the calculation for a sheet. showsInputsOf tests a calculation against the current input, and
 * resultsArea gives the results frame's place in the window.
 */
#include "screens/Frmkb.h"

#include "bridge/QtText.h"

#include "core/roads/LayoutDescription.h"
#include "core/roads/PipeCatalogue.h"
#include "core/roads/SpatialCriterion.h"
#include "core/roads/SpatialRoad.h"
#include "core/runtime/HomeFolder.h"
#include "screens/CoordinateBox.h"
#include "shell/DiagramView.h"
#include "shell/Fonts.h"
#include "shell/LongLines.h"
#include "shell/Widgets.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace natcomp {

namespace {

// The file the coordinate text passes through: in the program's own data
// folder, which is created when missing (where there is no home folder to
// hold it, the check says so with this path).
std::string scratchPath()
{
    // AppLocalDataLocation is Qt's writable per-application folder; the subfolder and file name
    // are appended and the separators turned native for the platform.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return QDir::toNativeSeparators(folder + QStringLiteral("/空间补偿/my.txt")).toStdString();
}

}  // namespace

Frmkb::Frmkb() : CalculatorWindow(qText(layoutSpec(Layout::Spatial).title), 560, 620)
{
    const QFont caption = kaiti(12);
    const QFont small = kaiti(10.5);
    const QFont text = songti(12);
    const QFont result = songti(15);
    const QFont button = songti(9);
    setFont(text);  // most controls use it

    Picture1 = named(new DiagramView(QStringLiteral(":/diagrams/spatial.svg"), this), "Picture1");
    Picture1->setGeometry(8, 6, 544, 200);
    Picture1->setToolTip(QStringLiteral("注意方向性！！！！"));

    Frame1 = makeFrame(this, "Frame1", {8, 214, 262, 170});
    Label1 = makeLabel(Frame1, "Label1", qText(kMediumTemperatureCaption), {10, 13, 80, 26}, caption);
    // Each input takes its caption's text as its last argument, so the box and the label beside it
    // carry the same wording.
    txtjw = makeTextBox(Frame1, "txtjw", QString(), {92, 11, 120, 28}, text, Label1->text());
    Label2 = makeLabel(Frame1, "Label2", QStringLiteral("℃"), {218, 13, 30, 26}, caption);
    Label3 = makeLabel(Frame1, "Label3", qText(kAmbientTemperatureCaption), {10, 53, 80, 26}, caption);
    // The ambient temperature starts filled with kInitialAmbient, while the medium temperature
    // starts empty.
    txthw = makeTextBox(Frame1, "txthw", QString::fromLatin1(kInitialAmbient), {92, 51, 120, 28}, text, Label3->text());
    Label4 = makeLabel(Frame1, "Label4", QStringLiteral("℃"), {218, 53, 30, 26}, caption);
    Label5 = makeLabel(Frame1, "Label5", QStringLiteral("公称直径"), {10, 93, 80, 26}, caption);
    cbodn = makeList(Frame1, "cbodn", nominalDiameters(), QString::fromLatin1(kInitialNominalDiameter),
                     {92, 91, 120, 28}, text, Label5->text());
    Label10 = makeLabel(Frame1, "Label10", qText(kMaterialCaption), {10, 133, 80, 26}, caption);
    cbocz = makeList(Frame1, "cbocz", loopMaterials(), QString::fromLatin1(kInitialMaterial), {92, 131, 120, 28}, text,
                     Label10->text());

    Frame2 = makeFrame(this, "Frame2", {278, 214, 274, 170});
    Label6 = makeLabel(Frame2, "Label6", QStringLiteral("节点个数"), {8, 11, 80, 26}, caption);
    txtjs = makeTextBox(Frame2, "txtjs", QString(), {88, 9, 60, 28}, text, Label6->text());
    Frame3 = makeFrame(Frame2, "Frame3", {6, 44, 144, 120});
    Label7 = makeLabel(Frame3, "Label7", QStringLiteral("1.节点如图中A,B...."), {6, 4, 134, 22}, small);
    Label8 = makeLabel(Frame3, "Label8", QStringLiteral("2.输入节点坐标（相对于前一点，认为前一点坐标为0，0，0）"),
                       {6, 28, 134, 88}, small);
    Label8->setWordWrap(true);
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtxs = named(new CoordinateBox(Frame2), "txtxs");
    txtxs->setGeometry(156, 9, 110, 155);
    applyFont(txtxs, text);
    // The vertical bar is always shown, so the box keeps the same text width whether or not its
    // lines overflow.
    txtxs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lines scroll sideways, since wrapping a long line again on every key
    // would cost the square of its length; a long pasted row arrives as one
    // node per line (CoordinateBox).
    txtxs->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtxs->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    keepLongLinesShaped(txtxs);
    // Tab leaves the box instead of typing a tab character, so the tab order set below can reach
    // the Calculate button.
    txtxs->setTabChangesFocus(true);
    txtxs->setToolTip(QStringLiteral("节点相对坐标"));
    txtxs->setAccessibleName(QStringLiteral("节点相对坐标"));

    Frame4 = named(new QGroupBox(QStringLiteral("使用条件"), this), "Frame4");
    Frame4->setGeometry(8, 390, 544, 78);
    applyFont(Frame4, forText(caption, Frame4->title()));
    Label9 = makeLabel(Frame4, "Label9",
                       QStringLiteral("(1)一根管道，管径管材一致(2)两端是固定点(3)无限位支吊点(4)无分支管"),
                       {12, 24, 520, 48}, small);
    Label9->setWordWrap(true);
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Frame6 = makeFrame(this, "Frame6", {8, 476, 236, 136});
    Command1 = makeButton(Frame6, "Command1", QStringLiteral("计算"), {22, 50, 88, 36}, button);
    Command2 = makeButton(Frame6, "Command2", QStringLiteral("返回"), {126, 50, 88, 36}, button);
    // Enter does not calculate here: neither button becomes the default one.
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);
    setBackButton(Command2);
    connect(Command1, &QPushButton::clicked, this, &Frmkb::calculate);

    Frame5 = makeFrame(this, "Frame5", {252, 476, 300, 136});
    Frame5->setToolTip(QStringLiteral("未进行推力计算！！！"));
    lbljg1 = makeResultLabel(Frame5, "lbljg1", QStringLiteral("结 果"), {14, 20, 130, 36}, result, kBlue,
                             QStringLiteral("R"));
    lbljg1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblfh =
        makeResultLabel(Frame5, "lblfh", QStringLiteral(">"), {150, 20, 36, 36}, result, kBlue, QStringLiteral("比较"));
    Label12 = makeLabel(Frame5, "Label12", QString::fromLatin1(kSpatialLimitText), {192, 20, 90, 36}, result);
    lbljg2 = makeResultLabel(Frame5, "lbljg2", QString(), {14, 80, 130, 36}, result, kRed, QStringLiteral("结论"));
    // Before any calculation the conclusion label already shows the inadequate verdict.
    showVerdict(lbljg2, inadequate());
    lblxs = makeResultLabel(Frame5, "lblxs", QString(), {150, 80, 140, 36}, result, kPurple, QStringLiteral("备注"));

    // Focus moves in reading order: the two temperatures, diameter, material, node count,
    // coordinates, then the two buttons.
    setTabOrder(txtjw, txthw);
    setTabOrder(txthw, cbodn);
    setTabOrder(cbodn, cbocz);
    setTabOrder(cbocz, txtjs);
    setTabOrder(txtjs, txtxs);
    setTabOrder(txtxs, Command1);
    setTabOrder(Command1, Command2);
    placeSheetLink(Frame6, {22, 98, 192, 24});
    // These are the same six controls that input() reads, so each field that changes the input is
    // watched.
    watchInputs({txtjw, txthw, cbodn, cbocz, txtjs, txtxs});
    txtjw->setFocus();
}

SpatialInput Frmkb::input() const
{
    // The coordinates are taken whole as plain text, one string for every line. The scratch path
    // and usability flag are part of the input, so equality in showsInputsOf compares them too.
    return {.medium = textOf(txtjw),
            .ambient = textOf(txthw),
            .diameter = textOf(cbodn),
            .material = textOf(cbocz),
            .nodeCount = textOf(txtjs),
            .coordinates = txtxs->toPlainText().toStdString(),
            .scratchPath = scratchPath(),
            .scratchUsable = dataFolderKnown()};
}

bool Frmkb::showsInputsOf(const Calculation& calculation) const
{
    // get_if yields null for a calculation of any other layout, so a calculation from another
    // screen never counts as shown here.
    const auto* c = std::get_if<SpatialCalculation>(&calculation);
    return c && c->input == input();
}

QRect Frmkb::resultsArea() const { return Frame5->geometry(); }

void Frmkb::calculate()
{
    // Kept in a local so the same input that produced the result can be moved into the offered
    // calculation.
    SpatialInput input = this->input();
    SpatialResult result = calculateSpatial(input);
    // When reportFailure takes a message, the labels keep whatever the last successful calculation
    // wrote.
    if (reportFailure(result.message))
        return;
    lbljg1->setText(qText(result.figure));
    lblfh->setText(qText(result.sign));
    showVerdict(lbljg2, result.verdict);
    lblxs->setText(qText(result.remark));
    // Without a remark colour the remark label keeps the colour it already had.
    if (result.remarkColour)
        setTextColour(lblxs, *result.remarkColour);
    offerSheet(SpatialCalculation{std::move(input), std::move(result)});
}

}  // namespace natcomp
