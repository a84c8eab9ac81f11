/*
 * Builds one side of the anchor calculator as a checkable group box and moves data between its
 * widgets and the core types. The constructor lays out the run's fields, two separate radio groups
 * (compensation and run end) and a four-column result grid, then wires the compensation group so
 * only the fields an option reads are enabled. input() reads every widget into an AnchorSideInput.
 * takeOffer() fills the elastic and lateral fields from an offer and keeps it in offer_, and any
 * hand edit of those two fields drops it again through forgetOffer(). showLoad() writes a
 * calculated load, or dashes when there is none.
 */
#include "screens/AnchorSideBox.h"

#include "bridge/QtText.h"

#include "core/roads/anchor/AnchorLists.h"
#include "core/roads/anchor/AnchorTexts.h"
#include "shell/Fonts.h"
#include "shell/Widgets.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace natcomp {

namespace {

// Turns the core's caption for a field into a QString. It is used both as the label text and as
// the last argument of makeTextBox and makeList.
QString caption(AnchorField field) { return qText(anchorCaption(field)); }

// The spec's initial text is read as UTF-8. It seeds a text box, and for the support list it is
// the entry preselected at start.
QString initialText(AnchorField field) { return QString::fromUtf8(anchorFieldSpec(field).initialText); }

// Collects the text of each support entry in the order supportEntries() yields them, so the list's
// rows follow that order.
std::vector<std::string> supportTexts()
{
    std::vector<std::string> texts;
    for (const SupportEntry& entry : supportEntries())
        texts.emplace_back(entry.text);
    return texts;
}

// Before a calculation, and on a side without a run.
QString noFigure() { return QStringLiteral("—"); }

// The two unit forms used for every result figure. showLoad passes the same value through both, so
// each force shows in kgf and in kN.
QString kgf(double value) { return qText(kgfText(value)); }
QString kn(double value) { return qText(kilonewtonText(value)); }

}  // namespace

// The title is the side's name followed by "管段", so the two boxes in one window differ by their
// side name.
AnchorSideBox::AnchorSideBox(AnchorSide side, QWidget* parent)
    : QGroupBox(QString::fromUtf8(sideName(side)) + QStringLiteral("管段"), parent), side_(side)
{
    // A control's name carries its side: both sides stand in one window.
    const QString sideWord = side == AnchorSide::Left ? QStringLiteral("Left") : QStringLiteral("Right");
    // Builds object names that carry the side. For example, name("txt", "Length") on the right
    // side gives "txtRightLength", so the two boxes' controls never share a name.
    const auto name = [&sideWord](const char* kind, const char* what) {
        return QLatin1String(kind) + sideWord + QLatin1String(what);
    };
    setObjectName(QStringLiteral("fra") + sideWord);
    // Ticking is what input() reports as present. A checkable QGroupBox also disables its children
    // while unticked, so an end anchor's side cannot be edited.
    setCheckable(true);
    setChecked(true);
    setToolTip(QStringLiteral("勾选：固定支架这一侧有管段；不勾选：端部固定支架，这一侧无管段"));
    const QFont captionFont = kaiti(10.5);
    const QFont text = songti(10.5);
    const auto label = [&](AnchorField field, const char* what) {
        return makeLabel(this, name("lbl", what), caption(field), QRect(), captionFont);
    };
    const auto box = [&](AnchorField field, const char* what) {
        return makeTextBox(this, name("txt", what), initialText(field), QRect(), text, caption(field));
    };

    // The grid has three columns: captions in 0, fields in 1, which is the only column that
    // stretches (set below), and cmdTake in 2 on the elastic row. Other fields span columns 1 and
    // 2.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 8, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    int row = 0;
    grid->addWidget(label(AnchorField::Length, "LengthCaption"), row, 0);
    txtLength = box(AnchorField::Length, "Length");
    // Each field's row++ moves on after the widget is placed, so a caption and its field share a
    // row.
    grid->addWidget(txtLength, row++, 1, 1, 2);
    grid->addWidget(label(AnchorField::Support, "SupportCaption"), row, 0);
    cboSupport = makeList(this, name("cbo", "Support"), supportTexts(), initialText(AnchorField::Support), QRect(),
                          text, caption(AnchorField::Support));
    cboSupport->setToolTip(
        QStringLiteral("滑动支架(钢对钢) μ = 0.3；聚四氟乙烯滑板 μ = 0.1；滚动支架 μ = 0.1；或输入 μ"));
    grid->addWidget(cboSupport, row++, 1, 1, 2);

    // The compensation: one group of three options, each with the fields it reads.
    auto* compensation = new QButtonGroup(this);
    // Every option joins the same exclusive QButtonGroup, so exactly one compensation stays
    // checked once one has been set.
    const auto option = [&](Compensation c, const char* what) {
        QRadioButton* button =
            makeOption(this, name("opt", what), QString::fromUtf8(compensationCaption(c)), QRect(), text);
        compensation->addButton(button);
        return button;
    };
    optElastic = option(Compensation::Elastic, "Elastic");
    optAxial = option(Compensation::Axial, "Axial");
    optNone = option(Compensation::None, "None");
    // Elastic is the starting choice. Its fields are enabled by the enableCompensation() call at
    // the end, because this setChecked runs before the group is connected.
    optElastic->setChecked(true);

    auto* options = new QHBoxLayout;
    for (QRadioButton* button : {optElastic, optAxial, optNone})
        options->addWidget(button);
    options->addStretch(1);
    grid->addLayout(options, row++, 0, 1, 3);
    grid->addWidget(label(AnchorField::Elastic, "ElasticCaption"), row, 0);
    txtElastic = box(AnchorField::Elastic, "Elastic");
    grid->addWidget(txtElastic, row, 1);
    cmdTake = makeButton(this, name("cmd", "Take"), QStringLiteral("取自…"), QRect(), songti(9));
    // With autoDefault off, the button does not turn into the default button when it takes focus.
    cmdTake->setAutoDefault(false);
    cmdTake->setToolTip(QStringLiteral("取已打开的L型、Z型或方形补偿计算的最近一次结果作为本侧弹性力"));
    grid->addWidget(cmdTake, row++, 2);
    grid->addWidget(label(AnchorField::Lateral, "LateralCaption"), row, 0);
    txtLateral = box(AnchorField::Lateral, "Lateral");
    grid->addWidget(txtLateral, row++, 1, 1, 2);
    // Empty and hidden until takeOffer() shows where the elastic figures came from.
    lblSource = makeLabel(this, name("lbl", "Source"), QString(), QRect(), songti(9), kDarkBlue);
    lblSource->setWordWrap(true);
    lblSource->hide();  // shown while a taken force is held
    grid->addWidget(lblSource, row++, 0, 1, 3);

    grid->addWidget(label(AnchorField::Stiffness, "StiffnessCaption"), row, 0);
    txtStiffness = box(AnchorField::Stiffness, "Stiffness");
    grid->addWidget(txtStiffness, row++, 1, 1, 2);
    grid->addWidget(label(AnchorField::Movement, "MovementCaption"), row, 0);
    txtMovement = box(AnchorField::Movement, "Movement");
    // An empty movement field is still passed on as empty text. The placeholder tells the user
    // what a blank entry means.
    txtMovement->setPlaceholderText(QStringLiteral("空：取L的热伸长"));
    grid->addWidget(txtMovement, row++, 1, 1, 2);
    grid->addWidget(label(AnchorField::Area, "AreaCaption"), row, 0);
    txtArea = box(AnchorField::Area, "Area");
    // The area box is enabled only for an axial compensator (see enableCompensation()).
    txtArea->setPlaceholderText(QStringLiteral("不平衡端时必填"));
    grid->addWidget(txtArea, row++, 1, 1, 2);

    // How the run ends: a group of its own.
    auto* runEnd = new QButtonGroup(this);
    optContinuous = makeOption(this, name("opt", "Continuous"), QString::fromUtf8(runEndCaption(false)), QRect(), text);
    optPressureEnd =
        makeOption(this, name("opt", "PressureEnd"), QString::fromUtf8(runEndCaption(true)), QRect(), text);
    for (QRadioButton* button : {optContinuous, optPressureEnd}) {
        runEnd->addButton(button);
        grid->addWidget(button, row++, 0, 1, 3);
    }
    optContinuous->setChecked(true);

    // The side's forces: one column each, a row in kgf and one in kN.
    auto* results = new QGridLayout;
    results->setHorizontalSpacing(8);
    results->setVerticalSpacing(1);
    const QFont figures = songti(10.5);
    results->addWidget(makeLabel(this, name("lbl", "KgfUnit"), QStringLiteral("kgf"), QRect(), figures, kBlue), 1, 0);
    results->addWidget(makeLabel(this, name("lbl", "KnUnit"), QStringLiteral("kN"), QRect(), figures, kBlue), 2, 0);
    // Creates one force column at column `at` and hands its two result labels back through the
    // reference parameters. For example, force "Friction" on the left side gives
    // lblLeftFrictionHead, lblLeftFriction and lblLeftFrictionKn. They show "0.00" and "0.000"
    // until showLoad() runs.
    const auto resultColumn = [&](int at, const QString& what, const char* force, QLabel*& kgf, QLabel*& kn) {
        QLabel* head = makeLabel(this, name("lbl", force) + QLatin1String("Head"), what, QRect(), captionFont, kBlue);
        head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        results->addWidget(head, 0, at);
        kgf = makeResultLabel(this, name("lbl", force), QStringLiteral("0.00"), QRect(), figures, kMagenta,
                              what + QStringLiteral("(kgf)"));
        kn = makeResultLabel(this, name("lbl", force) + QLatin1String("Kn"), QStringLiteral("0.000"), QRect(), figures,
                             kMagenta, what + QStringLiteral("(kN)"));
        for (QLabel* l : {kgf, kn})
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        results->addWidget(kgf, 1, at);
        results->addWidget(kn, 2, at);
        results->setColumnStretch(at, 1);
    };
    // Columns 1 to 4 run friction, elastic, pressure and total, the same order showLoad() writes
    // its values in.
    resultColumn(1, QStringLiteral("摩擦力Ff"), "Friction", lblFriction, lblFrictionKn);
    resultColumn(2, QStringLiteral("补偿力Fe"), "Elastic", lblElastic, lblElasticKn);
    resultColumn(3, QStringLiteral("内压推力Fp"), "Pressure", lblPressure, lblPressureKn);
    resultColumn(4, QStringLiteral("合计"), "Total", lblTotal, lblTotalKn);
    lblSense =
        makeResultLabel(this, name("lbl", "Sense"), QString(), QRect(), captionFont, kDarkBlue, QStringLiteral("方向"));
    results->addWidget(lblSense, 3, 0, 1, 5);
    grid->addLayout(results, row, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    // buttonToggled fires for the button that goes off and again for the one that comes on.
    // enableCompensation() reads only the current check states, so both calls leave the same
    // result.
    connect(compensation, &QButtonGroup::buttonToggled, this, &AnchorSideBox::enableCompensation);
    connect(cmdTake, &QPushButton::clicked, this, &AnchorSideBox::offersWanted);
    // textEdited fires only for the user's own edits, not for setText. takeOffer() can therefore
    // fill these boxes without clearing the offer it has just stored.
    connect(txtElastic, &QLineEdit::textEdited, this, &AnchorSideBox::forgetOffer);
    connect(txtLateral, &QLineEdit::textEdited, this, &AnchorSideBox::forgetOffer);
    // Applies the enablement for the Elastic option checked above, since no toggle signal was
    // connected at that time.
    enableCompensation();
}

// Lists the controls row by row as laid out, including cmdTake. The box's own tick and the result
// labels are not in the list.
QList<QWidget*> AnchorSideBox::inputs() const
{
    return {txtLength,  cboSupport,   optElastic,  optAxial, optNone,       txtElastic,    cmdTake,
            txtLateral, txtStiffness, txtMovement, txtArea,  optContinuous, optPressureEnd};
}

// Reads every field whatever the chosen compensation or tick state, so disabled fields still pass
// their text on. The compensation falls to None when neither Elastic nor Axial is checked.
AnchorSideInput AnchorSideBox::input() const
{
    AnchorSideInput in;
    in.present = isChecked();
    in.length = textOf(txtLength);
    in.support = textOf(cboSupport);
    in.compensation = optElastic->isChecked() ? Compensation::Elastic
                      : optAxial->isChecked() ? Compensation::Axial
                                              : Compensation::None;
    in.elastic = textOf(txtElastic);
    in.lateral = textOf(txtLateral);
    in.stiffness = textOf(txtStiffness);
    in.movement = textOf(txtMovement);
    in.area = textOf(txtArea);
    in.pressureEnd = optPressureEnd->isChecked();
    return in;
}

bool AnchorSideBox::takesElasticForce() const { return isChecked() && optElastic->isChecked(); }

// The bottom-left corner of cmdTake, mapped to the screen, so a menu opened there drops just below
// the button.
QPoint AnchorSideBox::offersPlace() const { return cmdTake->mapToGlobal(QPoint(0, cmdTake->height())); }

// Elastic enables the elastic force, the lateral force and cmdTake. Axial enables stiffness,
// movement and area. None leaves all six disabled.
void AnchorSideBox::enableCompensation()
{
    const bool elastic = optElastic->isChecked();
    const bool axial = optAxial->isChecked();
    for (QWidget* w :
         {static_cast<QWidget*>(txtElastic), static_cast<QWidget*>(txtLateral), static_cast<QWidget*>(cmdTake)})
        w->setEnabled(elastic);
    for (QLineEdit* w : {txtStiffness, txtMovement, txtArea})
        w->setEnabled(axial);
}

// Ticks the box and selects Elastic before filling the fields, so the figures land in enabled
// fields that input() reports under the elastic compensation. The colour is reset because an
// earlier mismatch may have left the label red.
void AnchorSideBox::takeOffer(const ElasticOffer& offer)
{
    setChecked(true);
    optElastic->setChecked(true);
    txtElastic->setText(qText(offer.along));
    txtLateral->setText(qText(offer.across));
    offer_ = offer;
    lblSource->setText(QStringLiteral("取自：") + qText(offer.label));
    setTextColour(lblSource, kDarkBlue);
    lblSource->show();
}

// Does nothing while no offer is held. Empty differences restore the plain source line in dark
// blue, and any other text is added as a note shown in red.
void AnchorSideBox::showOfferDifferences(const std::string& differences)
{
    if (!offer_)
        return;
    QString text = QStringLiteral("取自：") + qText(offer_->label);
    if (!differences.empty())
        text += QStringLiteral("（该计算的") + qText(differences) + QStringLiteral("与本计算不同）");
    lblSource->setText(text);
    setTextColour(lblSource, differences.empty() ? kDarkBlue : kRed);
}

// Reached from a hand edit of the elastic or lateral field. Afterwards offer() is empty and the
// source line is gone, since the figures no longer match what was taken.
void AnchorSideBox::forgetOffer()
{
    offer_.reset();
    lblSource->clear();
    lblSource->hide();
}

// The label pairs are in the same order as the values array below: friction, compensation,
// pressure force, total.
void AnchorSideBox::showLoad(const std::optional<SideLoad>& load)
{
    const std::pair<QLabel*, QLabel*> labels[] = {
        {lblFriction, lblFrictionKn}, {lblElastic, lblElasticKn}, {lblPressure, lblPressureKn}, {lblTotal, lblTotalKn}};
    // A side without a load shows dashes in all eight figures and "无管段" in place of a direction.
    if (!load) {
        for (const auto& [kgf, kn] : labels) {
            kgf->setText(noFigure());
            kn->setText(noFigure());
        }
        lblSense->setText(QStringLiteral("无管段"));
        return;
    }
    const double values[] = {load->friction, load->compensation, load->pressureForce, load->total};
    for (int i = 0; i < 4; ++i) {
        labels[i].first->setText(kgf(values[i]));
        labels[i].second->setText(kn(values[i]));
    }
    // The direction comes from senseOf() applied to the whole load, not from any single force.
    lblSense->setText(QStringLiteral("方向：") + QString::fromUtf8(sideSenseText(senseOf(*load))));
}

}  // namespace natcomp
