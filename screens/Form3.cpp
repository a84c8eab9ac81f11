/*
 * Builds the L-bend calculator at fixed positions: a diagram, the medium and ambient temperatures,
 * two arm lengths, pipe diameter, wall and material, and a result frame. calculate() gathers the
 * fields into an LBendInput, runs calculateLBend, shows Fx, Fy, the short arm and a verdict in
 * Frame3, and hands the input and result to offerSheet. showsInputsOf() compares a stored
 * calculation with the current field texts.
 */
#include "screens/Form3.h"

#include "bridge/QtText.h"

#include "core/roads/LBendRoad.h"
#include "core/roads/LayoutDescription.h"
#include "core/roads/PipeCatalogue.h"
#include "shell/DiagramView.h"
#include "shell/Fonts.h"
#include "shell/Widgets.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace natcomp {

// The title comes from the L-bend layout spec, and the window size is 490×567.
Form3::Form3() : CalculatorWindow(qText(layoutSpec(Layout::LBend).title), 490, 567)
{
    const QFont caption = kaiti(12);
    const QFont small = kaiti(10.5);
    const QFont text = songti(12);
    const QFont button = songti(9);
    setFont(text);  // most controls use it

    // The diagram is loaded from a Qt resource path.
    Picture1 = named(new DiagramView(QStringLiteral(":/diagrams/lbend.svg"), this), "Picture1");
    Picture1->setGeometry(8, 6, 474, 272);

    Label1 =
        makeLabel(this, "Label1", qText(kMediumTemperatureCaption) + QStringLiteral(" ℃"), {12, 288, 110, 26}, caption);
    // The medium temperature starts empty. The label's text is passed as the box's last argument.
    txtjw1 = makeTextBox(this, "txtjw1", QString(), {124, 286, 110, 28}, text, Label1->text());
    Label2 = makeLabel(this, "Label2", qText(kAmbientTemperatureCaption) + QStringLiteral(" ℃"), {252, 288, 110, 26},
                       caption);
    // Only the ambient temperature has a starting value, kInitialAmbient.
    txthw1 =
        makeTextBox(this, "txthw1", QString::fromLatin1(kInitialAmbient), {364, 286, 110, 28}, text, Label2->text());

    Frame1 = makeFrame(this, "Frame1", {8, 324, 230, 96});
    Label3 = makeLabel(Frame1, "Label3", QStringLiteral("L1 (m)"), {12, 14, 72, 26}, text);
    txtl1 = makeTextBox(Frame1, "txtl1", QString(), {90, 12, 126, 28}, text, Label3->text());
    Label4 = makeLabel(Frame1, "Label4", QStringLiteral("L2 (m)"), {12, 56, 72, 26}, text);
    txtl2 = makeTextBox(Frame1, "txtl2", QString(), {90, 54, 126, 28}, text, Label4->text());

    Frame2 = makeFrame(this, "Frame2", {246, 324, 236, 130});
    lblwj = makeLabel(Frame2, "lblwj", qText(kOutsideDiameterCaption), {10, 12, 90, 26}, caption);
    // Diameter and wall lists start with no choice. Material starts at kInitialMaterial.
    cbowj1 = makeList(Frame2, "cbowj1", outsideDiameters(), QString(), {104, 10, 120, 28}, text, lblwj->text());
    Label5 = makeLabel(Frame2, "Label5", qText(kWallCaption), {10, 52, 90, 26}, caption);
    cbobh1 = makeList(Frame2, "cbobh1", wallThicknesses(), QString(), {104, 50, 120, 28}, text, Label5->text());
    Label6 = makeLabel(Frame2, "Label6", qText(kMaterialCaption), {10, 92, 90, 26}, caption);
    cbocz1 = makeList(Frame2, "cbocz1", bendMaterials(), QString::fromLatin1(kInitialMaterial), {104, 90, 120, 28},
                      text, Label6->text());

    Frame3 = makeFrame(this, "Frame3", {8, 428, 230, 131});
    Label7 = makeLabel(Frame3, "Label7", qText(kForceXCaption), {10, 10, 40, 24}, text, kBlue);
    lbljgx = makeResultLabel(Frame3, "lbljgx", QStringLiteral("0.00"), {52, 10, 120, 24}, text, kMagenta,
                             QStringLiteral("Fx"));
    Label11 = makeLabel(Frame3, "Label11", qText(kForceUnit), {176, 10, 44, 24}, text, kBlue);
    Label8 = makeLabel(Frame3, "Label8", qText(kForceYCaption), {10, 38, 40, 24}, text, kBlue);
    lbljgy = makeResultLabel(Frame3, "lbljgy", QStringLiteral("0.00"), {52, 38, 120, 24}, text, kMagenta,
                             QStringLiteral("Fy"));
    Label12 = makeLabel(Frame3, "Label12", qText(kForceUnit), {176, 38, 44, 24}, text, kBlue);
    Label9 = makeLabel(Frame3, "Label9", qText(kShortArmCaption), {10, 70, 104, 24}, small, kDarkBlue);
    lbldb = makeResultLabel(Frame3, "lbldb", QString(), {116, 70, 100, 24}, text, kMagenta, QStringLiteral("短臂长"));
    lbljg3 = makeResultLabel(Frame3, "lbljg3", QString(), {10, 98, 120, 24}, small, kDarkGreen, QStringLiteral("结论"));
    // Before any calculation, the verdict label shows the adequate() verdict.
    showVerdict(lbljg3, adequate());

    Frame4 = makeFrame(this, "Frame4", {246, 462, 236, 97});
    Command1 = makeButton(Frame4, "Command1", QStringLiteral("计算"), {22, 32, 88, 34}, button);
    Command2 = makeButton(Frame4, "Command2", QStringLiteral("返回"), {126, 32, 88, 34}, button);
    Command1->setDefault(true);
    // Command2 is handed to the window as its back button.
    setBackButton(Command2);
    connect(Command1, &QPushButton::clicked, this, &Form3::calculate);

    // Tab order follows the reading order: temperatures, lengths, pipe lists, then the two
    // buttons.
    setTabOrder(txtjw1, txthw1);
    setTabOrder(txthw1, txtl1);
    setTabOrder(txtl1, txtl2);
    setTabOrder(txtl2, cbowj1);
    setTabOrder(cbowj1, cbobh1);
    setTabOrder(cbobh1, cbocz1);
    setTabOrder(cbocz1, Command1);
    setTabOrder(Command1, Command2);
    placeSheetLink(Frame4, {22, 70, 192, 22});
    // Watches the same seven controls that input() reads.
    watchInputs({txtjw1, txthw1, txtl1, txtl2, cbowj1, cbobh1, cbocz1});
    txtjw1->setFocus();
}

// The designated initializers must follow LBendInput's member order, as C++ requires.
LBendInput Form3::input() const
{
    return {.medium = textOf(txtjw1),
            .ambient = textOf(txthw1),
            .l1 = textOf(txtl1),
            .l2 = textOf(txtl2),
            .diameter = textOf(cbowj1),
            .wall = textOf(cbobh1),
            .material = textOf(cbocz1)};
}

// True only when the calculation holds an LBendCalculation whose input equals the current field
// texts. Any other calculation type gives false.
bool Form3::showsInputsOf(const Calculation& calculation) const
{
    const auto* c = std::get_if<LBendCalculation>(&calculation);
    return c && c->input == input();
}

// Frame3's geometry is relative to its parent, which is this window.
QRect Form3::resultsArea() const { return Frame3->geometry(); }

// The input is read once, so the sheet gets exactly what was calculated. When reportFailure
// returns true, the labels keep their earlier figures and no sheet is offered.
void Form3::calculate()
{
    const LBendInput input = this->input();
    const LBendResult result = calculateLBend(input);
    if (reportFailure(result.message))
        return;
    lbljgx->setText(qText(result.fx));
    lbljgy->setText(qText(result.fy));
    lbldb->setText(qText(result.shortArm));
    showVerdict(lbljg3, result.verdict);
    offerSheet(LBendCalculation{input, result});
}

}  // namespace natcomp
