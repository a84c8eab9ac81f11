/*
 * Runs the fixed-anchor load screen. It has a pipe and conditions group, a box for each side, a
 * result group and buttons. calculate gathers every field as text through input(), hands it to
 * calculateAnchorLoad and fills in the results. It then records the elastic offers each side uses
 * and passes the whole calculation to offerSheet. showOffers builds a popup menu from other
 * calculators' results for one side. Every input, and each side box's toggle, is reported as an
 * edit, and showsInputsOf compares a stored calculation against the current fields.
 */
#include "screens/AnchorScreen.h"

#include "bridge/QtText.h"

#include "core/roads/LayoutDescription.h"
#include "core/roads/PipeCatalogue.h"
#include "core/roads/anchor/AnchorLists.h"
#include "core/roads/anchor/AnchorRoad.h"
#include "core/roads/anchor/AnchorTexts.h"
#include "core/runtime/NumberText.h"
#include "screens/AnchorSideBox.h"
#include "shell/DiagramView.h"
#include "shell/Fonts.h"
#include "shell/Widgets.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace natcomp {

namespace {

// Window size handed to CalculatorWindow.
constexpr int kWidth = 900;
constexpr int kHeight = 740;

// The caption of a field, taken from the core's anchor texts.
QString caption(AnchorField field) { return qText(anchorCaption(field)); }

QString initialText(AnchorField field) { return QString::fromUtf8(anchorFieldSpec(field).initialText); }

// The fluid choices in the order fluidEntries gives them, for cboFluid.
std::vector<std::string> fluidTexts()
{
    std::vector<std::string> texts;
    for (const FluidEntry& entry : fluidEntries())
        texts.emplace_back(entry.text);
    return texts;
}

// The same load is shown twice, in kgf and in kN, each formatted by the core.
QString kgf(double value) { return qText(kgfText(value)); }
QString kn(double value) { return qText(kilonewtonText(value)); }

QString senseText(LoadSense sense) { return QStringLiteral("方向：") + QString::fromUtf8(loadSenseText(sense)); }

// Chosen by case: a factor means the sides oppose and the smaller side was reduced, for example
// 0.7 shown as "0.7" through formatGeneral. Two sides without a factor means they were added.
// Otherwise only one side exists.
QString factorText(const AnchorResult& r)
{
    if (r.load.factor)
        return QStringLiteral("两侧反向：较小一侧乘抵消系数 %1 后相减（系数按设计规范确定）")
            .arg(qText(formatGeneral(*r.load.factor)));
    if (r.left && r.right)
        return QStringLiteral("两侧同向：相加，不用抵消系数");
    return QStringLiteral("端部固定支架：只有一侧管段");
}

QString calculatorName(ElasticLayout layout)
{
    switch (layout) {
    case ElasticLayout::LBend:
        return QStringLiteral("L型补偿");
    case ElasticLayout::ZBend:
        return QStringLiteral("Z型补偿");
    case ElasticLayout::SquareLoop:
        break;
    }
    // SquareLoop, and any layout the switch does not list, ends here.
    return QStringLiteral("方形补偿");
}

}  // namespace

AnchorScreen::AnchorScreen() : CalculatorWindow(qText(layoutSpec(Layout::Anchor).title), kWidth, kHeight)
{
    setObjectName(QStringLiteral("AnchorScreen"));
    const QFont captionFont = kaiti(10.5);
    const QFont text = songti(10.5);
    setFont(text);

    // Fixed height keeps the diagram from taking space from the inputs.
    Picture1 = named(new DiagramView(QStringLiteral(":/diagrams/anchor.svg"), this), "Picture1");
    Picture1->setFixedHeight(124);

    fraLine = named(new QGroupBox(QStringLiteral("管道与工况"), this), "fraLine");
    auto* line = new QGridLayout(fraLine);
    line->setContentsMargins(8, 4, 8, 6);
    line->setVerticalSpacing(3);
    // QRect() gives no geometry, because the grid places each widget.
    const auto list = [&](const char* name, AnchorField field, const std::vector<std::string>& entries) {
        return makeList(fraLine, name, entries, initialText(field), QRect(), text, caption(field));
    };
    const auto box = [&](const char* name, AnchorField field) {
        return makeTextBox(fraLine, name, initialText(field), QRect(), text, caption(field));
    };
    // Logical column c puts its caption in grid column 2c and its input in 2c+1. The three logical
    // columns thus fill grid columns 0 to 5.
    const auto place = [&](const char* captionName, AnchorField field, QWidget* input, int row, int column) {
        line->addWidget(makeLabel(fraLine, captionName, caption(field), QRect(), captionFont), row, column * 2);
        line->addWidget(input, row, column * 2 + 1);
    };
    cboDiameter = list("cboDiameter", AnchorField::Diameter, outsideDiameters());
    cboWall = list("cboWall", AnchorField::Wall, wallThicknesses());
    cboMaterial = list("cboMaterial", AnchorField::Material, bendMaterials());
    txtMedium = box("txtMedium", AnchorField::Medium);
    txtAmbient = box("txtAmbient", AnchorField::Ambient);
    txtPressure = box("txtPressure", AnchorField::Pressure);
    cboFluid = list("cboFluid", AnchorField::Fluid, fluidTexts());
    cboFluid->setToolTip(QStringLiteral("水 1000 kg/m³（充满管内）；蒸汽 0；或输入介质密度"));
    txtInsulation = box("txtInsulation", AnchorField::Insulation);
    txtFactor = box("txtFactor", AnchorField::Factor);
    txtFactor->setToolTip(QStringLiteral("两侧反向时较小一侧的抵消系数，按设计规范确定"));
    place("lblDiameterCaption", AnchorField::Diameter, cboDiameter, 0, 0);
    place("lblWallCaption", AnchorField::Wall, cboWall, 1, 0);
    place("lblMaterialCaption", AnchorField::Material, cboMaterial, 2, 0);
    place("lblMediumCaption", AnchorField::Medium, txtMedium, 0, 1);
    place("lblAmbientCaption", AnchorField::Ambient, txtAmbient, 1, 1);
    place("lblPressureCaption", AnchorField::Pressure, txtPressure, 2, 1);
    place("lblFluidCaption", AnchorField::Fluid, cboFluid, 0, 2);
    place("lblInsulationCaption", AnchorField::Insulation, txtInsulation, 1, 2);
    place("lblFactorCaption", AnchorField::Factor, txtFactor, 2, 2);
    // Only the input columns stretch, so captions keep their natural width.
    for (int column : {1, 3, 5})
        line->setColumnStretch(column, 1);

    fraLeft = new AnchorSideBox(AnchorSide::Left, this);
    fraRight = new AnchorSideBox(AnchorSide::Right, this);

    fraResult = named(new QGroupBox(QStringLiteral("固定支架推力"), this), "fraResult");
    auto* result = new QGridLayout(fraResult);
    result->setContentsMargins(8, 4, 8, 6);
    result->setVerticalSpacing(2);
    // Result figures are right-aligned with a minimum width, so the numbers line up. They read
    // "0.00" kgf and "0.000" kN until the first calculation.
    const auto figure = [&](const char* name, const QString& initial, const QString& description) {
        QLabel* label = makeResultLabel(fraResult, name, initial, QRect(), text, kMagenta, description);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(100);
        return label;
    };
    const auto fixed = [&](const char* name, const QString& caption, const QFont& font) {
        return makeLabel(fraResult, name, caption, QRect(), font, kBlue);
    };
    result->addWidget(fixed("lblNetCaption", QStringLiteral("净推力（轴向）："), captionFont), 0, 0);
    lblNet = figure("lblNet", QStringLiteral("0.00"), QStringLiteral("净推力(kgf)"));
    lblNetKn = figure("lblNetKn", QStringLiteral("0.000"), QStringLiteral("净推力(kN)"));
    result->addWidget(lblNet, 0, 1);
    result->addWidget(fixed("lblNetUnit", QStringLiteral("kgf"), text), 0, 2);
    result->addWidget(lblNetKn, 0, 3);
    result->addWidget(fixed("lblNetKnUnit", QStringLiteral("kN"), text), 0, 4);
    result->addWidget(fixed("lblLateralCaption", QStringLiteral("横向力："), captionFont), 1, 0);
    lblLateral = figure("lblLateral", QStringLiteral("0.00"), QStringLiteral("横向力(kgf)"));
    lblLateralKn = figure("lblLateralKn", QStringLiteral("0.000"), QStringLiteral("横向力(kN)"));
    result->addWidget(lblLateral, 1, 1);
    result->addWidget(fixed("lblLateralUnit", QStringLiteral("kgf"), text), 1, 2);
    result->addWidget(lblLateralKn, 1, 3);
    result->addWidget(fixed("lblLateralKnUnit", QStringLiteral("kN"), text), 1, 4);
    // Sense and combination texts stay empty until calculate fills them.
    lblNetSense =
        makeResultLabel(fraResult, "lblNetSense", QString(), QRect(), captionFont, kDarkBlue, QStringLiteral("方向"));
    lblFactor =
        makeResultLabel(fraResult, "lblFactor", QString(), QRect(), captionFont, kDarkBlue, QStringLiteral("两侧组合"));
    result->addWidget(lblNetSense, 0, 5);
    result->addWidget(lblFactor, 1, 5);
    result->setColumnStretch(5, 1);

    // The frame has no layout, so its buttons and sheet link use the fixed geometry given here,
    // inside a frame of fixed size.
    fraButtons = makeFrame(this, "fraButtons", QRect());
    fraButtons->setFixedSize(214, 80);
    Command1 = makeButton(fraButtons, "Command1", QStringLiteral("计算"), {12, 8, 88, 34}, songti(9));
    Command2 = makeButton(fraButtons, "Command2", QStringLiteral("返回"), {114, 8, 88, 34}, songti(9));
    // The default button lets Enter run calculate.
    Command1->setDefault(true);
    setBackButton(Command2);
    connect(Command1, &QPushButton::clicked, this, &AnchorScreen::calculate);
    placeSheetLink(fraButtons, {12, 50, 190, 22});

    auto* sides = new QHBoxLayout;
    sides->addWidget(fraLeft);
    sides->addWidget(fraRight);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fraResult, 1);
    bottom->addWidget(fraButtons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(Picture1);
    layout->addWidget(fraLine);
    // The side boxes take the extra vertical space.
    layout->addLayout(sides, 1);
    layout->addLayout(bottom);

    // Adds which side asked, so the receiver knows where the offers go.
    for (AnchorSideBox* side : {fraLeft, fraRight})
        connect(side, &AnchorSideBox::offersWanted, this, [this, side] { emit offersWanted(side->side()); });

    QList<QWidget*> watched{cboDiameter, cboWall,  cboMaterial,   txtMedium, txtAmbient,
                            txtPressure, cboFluid, txtInsulation, txtFactor};
    // Tab order runs from txtFactor through the left box's inputs, then the right box's, then
    // Command1 and Command2.
    QWidget* previous = txtFactor;
    for (AnchorSideBox* side : {fraLeft, fraRight}) {
        watched << side;
        for (QWidget* input : side->inputs()) {
            watched << input;
            setTabOrder(previous, input);
            previous = input;
        }
    }
    setTabOrder(previous, Command1);
    setTabOrder(Command1, Command2);
    watchInputs(watched);
    // Switching a side box on or off changes the input without touching an input widget, so it is
    // reported as an edit too.
    for (AnchorSideBox* side : {fraLeft, fraRight})
        connect(side, &QGroupBox::toggled, this, &CalculatorWindow::inputsEdited);
    cboDiameter->setFocus();
}

AnchorSideBox* AnchorScreen::box(AnchorSide side) const { return side == AnchorSide::Left ? fraLeft : fraRight; }

// Every field is read as its raw text; parsing and checking are left to calculateAnchorLoad.
AnchorInput AnchorScreen::input() const
{
    AnchorInput in;
    in.diameter = textOf(cboDiameter);
    in.wall = textOf(cboWall);
    in.material = textOf(cboMaterial);
    in.medium = textOf(txtMedium);
    in.ambient = textOf(txtAmbient);
    in.pressure = textOf(txtPressure);
    in.fluid = textOf(cboFluid);
    in.insulation = textOf(txtInsulation);
    in.factor = textOf(txtFactor);
    in.left = fraLeft->input();
    in.right = fraRight->input();
    return in;
}

// True only for an AnchorCalculation whose stored input equals the current fields, so any edit
// since then makes it false.
bool AnchorScreen::showsInputsOf(const Calculation& calculation) const
{
    const auto* c = std::get_if<AnchorCalculation>(&calculation);
    return c && c->input == input();
}

// The menu last built by showOffers, if it still exists.
QMenu* AnchorScreen::offerMenu() const { return offerMenu_.data(); }

QRect AnchorScreen::resultsArea() const { return fraResult->geometry(); }

void AnchorScreen::calculate()
{
    const AnchorInput input = this->input();
    const AnchorResult result = calculateAnchorLoad(input);
    // On failure it returns before any label changes, so the previous results stay on screen.
    if (reportFailure(result.message))
        return;
    fraLeft->showLoad(result.left);
    fraRight->showLoad(result.right);
    lblNet->setText(kgf(result.load.net));
    lblNetKn->setText(kn(result.load.net));
    lblLateral->setText(kgf(result.load.lateral));
    lblLateralKn->setText(kn(result.load.lateral));
    lblNetSense->setText(senseText(result.load.sense));
    lblFactor->setText(factorText(result));

    // Both offers start unset and are filled only for a side that uses one.
    AnchorCalculation calculation{input, result, std::nullopt, std::nullopt};
    for (AnchorSideBox* side : {fraLeft, fraRight}) {
        const std::optional<ElasticOffer>& offer = side->offer();
        // An offer counts only when the side holds one and takes the elastic force. Otherwise its
        // differences text is cleared with an empty string.
        const bool used = offer && side->takesElasticForce();
        if (used)
            (side == fraLeft ? calculation.leftOffer : calculation.rightOffer) = offer;
        side->showOfferDifferences(used ? offerDifferences(*offer, input) : std::string());
    }
    // Called last, once the offers are in the calculation.
    offerSheet(calculation);
}

void AnchorScreen::showOffers(AnchorSide side, const std::vector<ElasticSource>& sources)
{
    AnchorSideBox* target = box(side);
    // Removes the previous menu first, so only one offer menu exists at a time.
    delete offerMenu_;
    offerMenu_ = named(new QMenu(this), "mnuOffers");
    // The menu deletes itself once closed.
    offerMenu_->setAttribute(Qt::WA_DeleteOnClose);
    for (const ElasticSource& source : sources) {
        const QString name = calculatorName(source.layout);
        if (!source.offers.empty()) {
            for (const ElasticOffer& offer : source.offers) {
                QAction* action = offerMenu_->addAction(qText(offer.label));
                // The offer is captured by value, so the action still works after sources is gone.
                // Using target as the context drops the connection if that box is destroyed.
                connect(action, &QAction::triggered, target, [target, offer] { target->takeOffer(offer); });
            }
        } else if (source.open) {
            offerMenu_->addAction(name + QStringLiteral("：尚未计算"))->setEnabled(false);
        } else {
            QAction* action = offerMenu_->addAction(QStringLiteral("打开%1计算…").arg(name));
            // Copied out so the lambda does not hold a reference into sources.
            const ElasticLayout layout = source.layout;
            connect(action, &QAction::triggered, this, [this, layout] { emit calculatorWanted(layout); });
        }
    }
    // popup returns at once, without waiting for a choice.
    offerMenu_->popup(target->offersPlace());
}

}  // namespace natcomp
