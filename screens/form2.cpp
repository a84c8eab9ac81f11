/*
 * Builds the square-loop calculator: fixed-position captions, text boxes, lists and three
 * exclusive options laid out below a diagram, with the result labels in a group box. calculate()
 * reads every field through input(), runs calculateSquareLoop and writes the thrust, verdict and
 * note. It may then emit a chart request, or ask for a nominal diameter and run a compensation
 * check, and finally hands the whole calculation to offerSheet. showsInputsOf and takeLoopSize let
 * other code compare a calculation with the current fields or fill in H and B.
 */
#include "screens/form2.h"

#include "bridge/QtText.h"

#include "core/roads/LayoutDescription.h"
#include "core/roads/Messages.h"
#include "core/roads/PipeCatalogue.h"
#include "core/roads/SquareLoopRoad.h"
#include "screens/StraightLine.h"
#include "shell/DiagramView.h"
#include "shell/Dialogs.h"
#include "shell/Fonts.h"
#include "shell/Widgets.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace natcomp {

form2::form2() : CalculatorWindow(qText(layoutSpec(Layout::Loop).title), 538, 550)
{
    const QFont caption = kaiti(12);
    const QFont small = kaiti(10.5);
    const QFont text = songti(12);
    const QFont figure = songti(10.5);
    const QFont button = songti(9);
    setFont(text);  // most controls use it

    // The diagram spans y 6 to 279; the input frames start just below it at y 286, the value
    // pictureBand reports.
    Picture1 = named(new DiagramView(QStringLiteral(":/diagrams/loop.svg"), this), "Picture1");
    Picture1->setGeometry(16, 6, 505, 273);
    // The leader to the left-hand guide, laid over the drawing.
    Label13 = makeLabel(this, "Label13", QStringLiteral("导向"), {58, 154, 40, 22}, small, kMagenta);
    // Created after the picture, so as later siblings the label and both segments are stacked
    // above it. The leader runs level under the label from x 58 to 98 at y 177, then slants down
    // to (114,214).
    Line1 = named(new StraightLine(this, {58, 177}, {98, 177}, kMagenta), "Line1");
    Line2 = named(new StraightLine(this, {98, 177}, {114, 214}, kMagenta), "Line2");

    Frame2 = makeFrame(this, "Frame2", {6, 286, 120, 170});
    Label1 = makeLabel(Frame2, "Label1", QStringLiteral("L(m)"), {8, 12, 50, 24}, text);
    txtl = makeTextBox(Frame2, "txtl", QString(), {58, 10, 54, 28}, text, Label1->text());
    Label2 = makeLabel(Frame2, "Label2", QStringLiteral("L1(m)"), {8, 52, 50, 24}, text);
    txtl1 = makeTextBox(Frame2, "txtl1", QString(), {58, 50, 54, 28}, text, Label2->text());
    Label3 = makeLabel(Frame2, "Label3", QStringLiteral("B(m)"), {8, 92, 50, 24}, text);
    txtb = makeTextBox(Frame2, "txtb", QString(), {58, 90, 54, 28}, text, Label3->text());
    Label4 = makeLabel(Frame2, "Label4", QStringLiteral("H(m)"), {8, 132, 50, 24}, text);
    txth = makeTextBox(Frame2, "txth", QString(), {58, 130, 54, 28}, text, Label4->text());
    Label5 = makeLabel(this, "Label5", QStringLiteral("冷紧系数"), {8, 468, 70, 24}, caption);
    // Only the cold-spring and ambient boxes and the material list start filled; the other fields
    // start empty.
    txtlj =
        makeTextBox(this, "txtlj", QString::fromLatin1(kInitialColdSpring), {78, 466, 48, 28}, text, Label5->text());

    Frame3 = makeFrame(this, "Frame3", {132, 286, 204, 84});
    Label6 = makeLabel(Frame3, "Label6", qText(kMediumTemperatureCaption), {8, 10, 72, 24}, caption);
    txtjw = makeTextBox(Frame3, "txtjw", QString(), {84, 8, 110, 28}, text, Label6->text());
    Label7 = makeLabel(Frame3, "Label7", qText(kAmbientTemperatureCaption), {8, 48, 72, 24}, caption);
    txthw = makeTextBox(Frame3, "txthw", QString::fromLatin1(kInitialAmbient), {84, 46, 110, 28}, text, Label7->text());

    Frame4 = named(new QGroupBox(QStringLiteral("结果"), this), "Frame4");
    Frame4->setGeometry(132, 376, 204, 168);
    applyFont(Frame4, forText(caption, Frame4->title()));
    setTextColour(Frame4, kRed);
    // The thrust shows all its digits: up to 21 characters.
    Label10 = makeLabel(Frame4, "Label10", qText(kForceXCaption), {6, 34, 26, 24}, figure, kBlue);
    lbljg = makeResultLabel(Frame4, "lbljg", QStringLiteral("0.00"), {32, 34, 150, 24}, figure, kPurple,
                            QStringLiteral("Fx"));
    Label12 = makeLabel(Frame4, "Label12", qText(kForceUnit), {182, 34, 22, 24}, figure, kBlue);
    lblew = makeResultLabel(Frame4, "lblew", QStringLiteral("自然补偿"), {8, 74, 188, 26}, caption, kBlue,
                            QStringLiteral("结论"));
    lblmy = makeResultLabel(Frame4, "lblmy", QString(), {8, 114, 188, 26}, caption, kRed, QStringLiteral("备注"));

    Frame1 = makeFrame(this, "Frame1", {342, 286, 190, 124});
    Label8 = makeLabel(Frame1, "Label8", qText(kOutsideDiameterCaption), {8, 12, 70, 24}, caption);
    cbowj = makeList(Frame1, "cbowj", outsideDiameters(), QString(), {80, 10, 100, 28}, text, Label8->text());
    Label9 = makeLabel(Frame1, "Label9", qText(kWallCaption), {8, 50, 70, 24}, caption);
    cbobh = makeList(Frame1, "cbobh", wallThicknesses(), QString(), {80, 48, 100, 28}, text, Label9->text());
    Label11 = makeLabel(Frame1, "Label11", qText(kMaterialCaption), {8, 88, 70, 24}, caption);
    cbocz = makeList(Frame1, "cbocz", loopMaterials(), QString::fromLatin1(kInitialMaterial), {80, 86, 100, 28}, text,
                     Label11->text());

    // One group: the three share this window as parent and nothing else here is an option button.
    Option1 = makeOption(this, "Option1", qText(loopOptionCaption(LoopOption::NotChecked)), {346, 418, 186, 24}, small);
    Option2 =
        makeOption(this, "Option2", qText(loopOptionCaption(LoopOption::SpatialCheck)), {346, 444, 186, 24}, small);
    Option3 = makeOption(this, "Option3", qText(loopOptionCaption(LoopOption::Chart)), {346, 470, 186, 24}, small);
    // Starting on NotChecked matches the fallback input() uses when neither of the other two
    // options is checked.
    Option1->setChecked(true);

    Command1 = makeButton(this, "Command1", QStringLiteral("计算"), {346, 504, 86, 34}, button);
    Command2 = makeButton(this, "Command2", QStringLiteral("返回"), {442, 504, 86, 34}, button);
    Command1->setDefault(true);
    setBackButton(Command2);
    connect(Command1, &QPushButton::clicked, this, &form2::calculate);

    // Each consecutive pair is linked, so Tab goes lists, lengths, temperatures, the two buttons,
    // then cold spring and the options. Cold spring comes after the buttons even though it sits at
    // the lower left.
    const QList<QWidget*> focusOrder = {cbowj, cbobh,    cbocz,    txtl,  txtl1,   txtb,    txth,   txtjw,
                                        txthw, Command1, Command2, txtlj, Option1, Option2, Option3};
    for (int i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    placeSheetLink(this, {8, 510, 118, 24});
    // Lists every control that input() reads, plus Option1.
    watchInputs({txtl, txtl1, txtb, txth, txtlj, txtjw, txthw, cbowj, cbobh, cbocz, Option1, Option2, Option3});
    cbowj->setFocus();
}

bool form2::showsInputsOf(const Calculation& calculation) const
{
    // get_if yields null when the calculation holds another calculator's type, so those always
    // answer false.
    const auto* c = std::get_if<SquareLoopCalculation>(&calculation);
    return c && c->input == input();
}

// In this window's coordinates, since Frame4's parent is the window.
QRect form2::resultsArea() const { return Frame4->geometry(); }

int form2::pictureBand() const { return Frame2->y(); }

// Only fills the fields and brings the window forward; nothing is recalculated until Calculate is
// pressed.
void form2::takeLoopSize(const QString& h, const QString& b)
{
    txth->setText(h);
    txtb->setText(b);
    raise();
    activateWindow();
}

SquareLoopInput form2::input() const
{
    // Option2 wins over Option3; with both unchecked the option is NotChecked.
    const LoopOption option = Option2->isChecked()   ? LoopOption::SpatialCheck
                              : Option3->isChecked() ? LoopOption::Chart
                                                     : LoopOption::NotChecked;
    // Every field is passed as raw text; parsing and range checks happen in calculateSquareLoop,
    // not here.
    return {.l = textOf(txtl),
            .l1 = textOf(txtl1),
            .b = textOf(txtb),
            .h = textOf(txth),
            .coldSpring = textOf(txtlj),
            .medium = textOf(txtjw),
            .ambient = textOf(txthw),
            .diameter = textOf(cbowj),
            .wall = textOf(cbobh),
            .material = textOf(cbocz),
            .option = option};
}

// A subset of input(): only medium, material, ambient and cold spring go to the chart.
ChartInput form2::chartInput() const
{
    return {.medium = textOf(txtjw), .material = textOf(cbocz), .ambient = textOf(txthw), .coldSpring = textOf(txtlj)};
}

void form2::calculate()
{
    SquareLoopCalculation calculation;
    calculation.input = input();
    calculation.result = calculateSquareLoop(calculation.input);
    const SquareLoopResult& result = calculation.result;
    // On a reported failure nothing below runs: the result labels keep their previous text and no
    // sheet is offered.
    if (reportFailure(result.message))
        return;
    lbljg->setText(qText(result.fx));
    lblew->setText(qText(result.verdict));
    // Without a note the remark label is not cleared and keeps whatever the last calculation
    // wrote.
    if (result.note)
        lblmy->setText(qText(*result.note));
    // The chart request goes out before any nominal-diameter prompt.
    if (result.showChart)
        emit chartRequested(chartInput());
    // The compensation check overwrites the verdict and note set above. The chosen diameter and
    // the check are stored in the calculation, so the sheet offered next carries them.
    if (result.askNominalDiameter) {
        calculation.nominalDiameter = askNominalDiameter(result.outsideDiameter);
        calculation.compensation = checkCompensation(result.check, *calculation.nominalDiameter);
        lblew->setText(qText(calculation.compensation->verdict));
        lblmy->setText(qText(calculation.compensation->note));
    }
    offerSheet(calculation);
}

double form2::askNominalDiameter(double outsideDiameter)
{
    QString prompt = QString::fromUtf8(messages::kNominalDiameterPrompt);
    // The loop ends only when judgeNominalDiameter accepts an answer. A cancelled dialog is passed
    // as nullopt and, if not accepted, the question is asked again with the prompt that came back.
    for (;;) {
        const std::optional<QString> entry =
            askText(this, prompt, QString::fromUtf8(kNominalDiameterTitle), QString::fromUtf8(kNominalDiameterDefault));
        const NominalDiameterAnswer answer =
            judgeNominalDiameter(entry ? std::optional(entry->toStdString()) : std::nullopt, outsideDiameter);
        if (answer.accepted)
            return *answer.accepted;
        prompt = qText(answer.prompt);
    }
}

}  // namespace natcomp
