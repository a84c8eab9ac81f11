/*
 * Builds the Z-bend calculator at fixed positions: a diagram, three lengths with the pipe lists in
 * a frame nested inside the lengths frame, the result frame, and the temperatures below.
 * calculate() gathers the fields into a ZBendInput, runs calculateZBend, shows Fx, Fy, the limit
 * and a verdict in Frame2, and hands the input and result to offerSheet. showsInputsOf() compares
 * a stored calculation with the current field texts.
 */
#include "screens/Form4.h"

#include "bridge/QtText.h"

#include "core/roads/LayoutDescription.h"
#include "core/roads/PipeCatalogue.h"
#include "core/roads/ZBendRoad.h"
#include "shell/DiagramView.h"
#include "shell/Fonts.h"
#include "shell/Widgets.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace natcomp {

// The title comes from the Z-bend layout spec, and the window size is 435×519.
Form4::Form4() : CalculatorWindow(qText(layoutSpec(Layout::ZBend).title), 435, 519)
{
    const QFont caption = kaiti(10.5);
    const QFont text = songti(10.5);
    const QFont button = songti(9);
    setFont(text);  // most controls use it

    Picture1 = named(new DiagramView(QStringLiteral(":/diagrams/zbend.svg"), this), "Picture1");
    Picture1->setGeometry(6, 6, 423, 262);

    Frame1 = makeFrame(this, "Frame1", {6, 274, 272, 128});
    Label1 = makeLabel(Frame1, "Label1", QStringLiteral("L1 (m)"), {8, 16, 46, 22}, text);
    txtl1 = makeTextBox(Frame1, "txtl1", QString(), {54, 14, 62, 26}, text, Label1->text());
    Label2 = makeLabel(Frame1, "Label2", QStringLiteral("L2 (m)"), {8, 54, 46, 22}, text);
    txtl2 = makeTextBox(Frame1, "txtl2", QString(), {54, 52, 62, 26}, text, Label2->text());
    Label3 = makeLabel(Frame1, "Label3", QStringLiteral("L3 (m)"), {8, 92, 46, 22}, text);
    txtl3 = makeTextBox(Frame1, "txtl3", QString(), {54, 90, 62, 26}, text, Label3->text());

    // Frame3 is a child of Frame1, so its rectangle is in Frame1's coordinates and the pipe lists
    // sit beside the lengths.
    Frame3 = makeFrame(Frame1, "Frame3", {122, 6, 144, 116});
    Label4 = makeLabel(Frame3, "Label4", qText(kOutsideDiameterCaption), {6, 12, 60, 22}, caption);
    // Diameter and wall lists start with no choice. Material starts at kInitialMaterial.
    cbowj2 = makeList(Frame3, "cbowj2", outsideDiameters(), QString(), {66, 10, 72, 26}, text, Label4->text());
    Label5 = makeLabel(Frame3, "Label5", qText(kWallCaption), {6, 46, 60, 22}, caption);
    cbobh2 = makeList(Frame3, "cbobh2", wallThicknesses(), QString(), {66, 44, 72, 26}, text, Label5->text());
    Label6 = makeLabel(Frame3, "Label6", qText(kMaterialCaption), {6, 80, 60, 22}, caption);
    cbocz2 = makeList(Frame3, "cbocz2", bendMaterials(), QString::fromLatin1(kInitialMaterial), {66, 78, 72, 26}, text,
                      Label6->text());

    Frame2 = makeFrame(this, "Frame2", {284, 274, 145, 162});
    Label9 = makeLabel(Frame2, "Label9", qText(kForceXCaption), {8, 16, 28, 22}, text, kBlue);
    lbljgx = makeResultLabel(Frame2, "lbljgx", QStringLiteral("0.00"), {36, 16, 78, 22}, text, kMagenta,
                             QStringLiteral("Fx"));
    Label11 = makeLabel(Frame2, "Label11", qText(kForceUnit), {114, 16, 28, 22}, text, kBlue);
    Label12 = makeLabel(Frame2, "Label12", qText(kForceYCaption), {8, 46, 28, 22}, text, kBlue);
    lbljgy = makeResultLabel(Frame2, "lbljgy", QStringLiteral("0.00"), {36, 46, 78, 22}, text, kMagenta,
                             QStringLiteral("Fy"));
    Label14 = makeLabel(Frame2, "Label14", qText(kForceUnit), {114, 46, 28, 22}, text, kBlue);
    Label15 = makeLabel(Frame2, "Label15", qText(kNaturalCompensationCaption), {8, 80, 110, 22}, caption, kBlue);
    Label15->setToolTip(QStringLiteral("有毛病不能用！！"));
    lblhg =
        makeResultLabel(Frame2, "lblhg", QString(), {24, 104, 100, 22}, caption, kDarkGreen, QStringLiteral("结论"));
    // Before any calculation, the verdict label shows the adequate() verdict.
    showVerdict(lblhg, adequate());
    Label17 = makeLabel(Frame2, "Label17", qText(kLimitCaption), {8, 132, 52, 22}, text, kBlue);
    // The limit figure starts at "0.00" and is replaced by result.limit.
    lbljgduanbi = makeResultLabel(Frame2, "lbljgduanbi", QStringLiteral("0.00"), {60, 132, 62, 22}, text, kMagenta,
                                  QStringLiteral("l2max"));
    Label19 = makeLabel(Frame2, "Label19", QStringLiteral("m"), {122, 132, 18, 22}, text, kBlue);

    Label7 = makeLabel(this, "Label7", QStringLiteral("介质温度℃"), {8, 411, 80, 22}, caption);
    txtjw = makeTextBox(this, "txtjw", QString(), {88, 409, 52, 26}, text, Label7->text());
    Label8 = makeLabel(this, "Label8", QStringLiteral("环境温度℃"), {146, 411, 80, 22}, caption);
    // Only the ambient temperature has a starting value, kInitialAmbient. The medium temperature
    // starts empty.
    txthw = makeTextBox(this, "txthw", QString::fromLatin1(kInitialAmbient), {226, 409, 52, 26}, text, Label8->text());

    Frame4 = makeFrame(this, "Frame4", {6, 444, 423, 69});
    Command1 = makeButton(Frame4, "Command1", QStringLiteral("计算"), {40, 17, 100, 34}, button);
    Command2 = makeButton(Frame4, "Command2", QStringLiteral("返回"), {283, 17, 100, 34}, button);
    Command1->setDefault(true);
    // Command2 is handed to the window as its back button.
    setBackButton(Command2);
    connect(Command1, &QPushButton::clicked, this, &Form4::calculate);

    // Tab order starts at the lengths and reaches the temperatures last, though they sit on screen
    // below the results.
    setTabOrder(txtl1, txtl2);
    setTabOrder(txtl2, txtl3);
    setTabOrder(txtl3, cbowj2);
    setTabOrder(cbowj2, cbobh2);
    setTabOrder(cbobh2, cbocz2);
    setTabOrder(cbocz2, txtjw);
    setTabOrder(txtjw, txthw);
    setTabOrder(txthw, Command1);
    setTabOrder(Command1, Command2);
    placeSheetLink(Frame4, {150, 23, 123, 22});
    // Watches the same eight controls that input() reads.
    watchInputs({txtl1, txtl2, txtl3, cbowj2, cbobh2, cbocz2, txtjw, txthw});
    // Focus starts on L1, the first stop in the tab order.
    txtl1->setFocus();
}

// The designated initializers follow ZBendInput's member order, in which the lengths come first
// and the temperatures last.
ZBendInput Form4::input() const
{
    return {.l1 = textOf(txtl1),
            .l2 = textOf(txtl2),
            .l3 = textOf(txtl3),
            .diameter = textOf(cbowj2),
            .wall = textOf(cbobh2),
            .material = textOf(cbocz2),
            .medium = textOf(txtjw),
            .ambient = textOf(txthw)};
}

// True only when the calculation holds a ZBendCalculation whose input equals the current field
// texts. Any other calculation type gives false.
bool Form4::showsInputsOf(const Calculation& calculation) const
{
    const auto* c = std::get_if<ZBendCalculation>(&calculation);
    return c && c->input == input();
}

// Frame2 is a direct child of the window, so its geometry is already in window coordinates.
QRect Form4::resultsArea() const { return Frame2->geometry(); }

// The input is read once, so the sheet gets exactly what was calculated. When reportFailure
// returns true, the labels keep their earlier figures and no sheet is offered.
void Form4::calculate()
{
    const ZBendInput input = this->input();
    const ZBendResult result = calculateZBend(input);
    if (reportFailure(result.message))
        return;
    lbljgx->setText(qText(result.fx));
    lbljgy->setText(qText(result.fy));
    lbljgduanbi->setText(qText(result.limit));
    showVerdict(lblhg, result.verdict);
    offerSheet(ZBendCalculation{input, result});
}

}  // namespace natcomp
