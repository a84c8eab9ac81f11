/*
 * Shows the calculation sheet for the calculator window it follows, with fields for the title
 * block, stress check, pipe route and loop sizing. A calculator's calculated signal reaches
 * showCalculation. That call follows the source, fills the fields from kept settings when the pipe
 * is new, and then refresh rebuilds the content with makeSheet and hands it to SheetView.
 * Title-block edits only replace the first block. An edit in the calculator marks the sheet stale
 * at once, and checkStale, after a pause in typing, asks the source whether it still shows the
 * calculation. Export, print and copy stay disabled while the sheet is stale or has a problem, and
 * SheetSettings keeps the header, allowables, export folder and window size between runs.
 */
#include "screens/SheetWindow.h"

#include "core/roads/CalculationQuestions.h"

#include "core/analysis/LoopSizing.h"
#include "core/analysis/StressCheck.h"
#include "core/roads/PipeCatalogue.h"
#include "core/runtime/NumberText.h"
#include "screens/SheetView.h"
#include "screens/form2.h"
#include "sheet/CalculationSheet.h"
#include "sheet/SheetOutput.h"
#include "shell/CalculatorWindow.h"
#include "shell/Dialogs.h"
#include "shell/EditableList.h"
#include "shell/Widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace natcomp {

namespace {

constexpr int kStaleCheckDelay = 150;  // ms after the last edit of the calculator
const QSize kPreferredSize(820, 900);
constexpr int kLeastWidth = 480;  // the title block's three columns and the buttons
constexpr int kGap = 6;           // between the sheet and what it keeps in view

// Each logical column takes two grid columns, label then box: column 2 puts them in grid columns 4
// and 5. The buddy lets the label's mnemonic focus the box.
QLineEdit* addField(QGridLayout* grid, QAnyStringView name, int row, int column, const QString& caption)
{
    auto* label = new QLabel(caption);
    auto* box = named(new QLineEdit, name);
    box->setAccessibleName(caption);
    label->setBuddy(box);
    grid->addWidget(label, row, column * 2);
    grid->addWidget(box, row, column * 2 + 1);
    return box;
}

// Empty for a calculation without pipe inputs, which also hides the stress frame.
std::optional<SheetWindow::PipeTexts> pipeTexts(const Calculation& calculation)
{
    const std::optional<PipeInputTexts> pipe = pipeInputsOf(calculation);
    if (!pipe)
        return std::nullopt;
    return SheetWindow::PipeTexts{qText(pipe->material), qText(pipe->medium), qText(pipe->ambient)};
}

// An editable list of the pipe catalogue's entries, empty at first.
QComboBox* addList(QGridLayout* grid, QAnyStringView name, int row, int column, const QString& caption,
                   const std::vector<std::string>& entries)
{
    auto* label = new QLabel(caption);
    auto* list = named(new EditableList, name);
    for (const std::string& entry : entries)
        list->addItem(qText(entry));
    // With no current index and empty edit text, the list starts blank even though it holds
    // entries.
    list->setCurrentIndex(-1);
    list->setEditText(QString());
    list->setAccessibleName(caption);
    label->setBuddy(list);
    grid->addWidget(label, row, column * 2);
    grid->addWidget(list, row, column * 2 + 1);
    return list;
}

// A rectangle of a width at one side of a band (left or right of it) within the room.
QRect beside(const QRect& room, int left, int width)
{
    // The left edge is clamped to the room but the width is not cut. Example: room starting at 0
    // and left at -50 gives a rectangle starting at 0 that keeps its full width.
    return {std::max(room.left(), left), room.top(), width, room.height()};
}

}  // namespace

SheetWindow::SheetWindow() : QWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("计算书"));

    auto* header = new QGroupBox(QStringLiteral("表头"));
    auto* headerGrid = new QGridLayout(header);
    txtProject = addField(headerGrid, "txtProject", 0, 0, QStringLiteral("工程名称"));
    txtLine = addField(headerGrid, "txtLine", 0, 1, QStringLiteral("管线号"));
    txtRevision = addField(headerGrid, "txtRevision", 0, 2, QStringLiteral("版次"));
    txtAuthor = addField(headerGrid, "txtAuthor", 1, 0, QStringLiteral("计算"));
    txtChecker = addField(headerGrid, "txtChecker", 1, 1, QStringLiteral("校核"));
    txtApprover = addField(headerGrid, "txtApprover", 1, 2, QStringLiteral("审核"));
    txtDate = addField(headerGrid, "txtDate", 2, 0, QStringLiteral("日期"));
    // Only the project and the author come from settings; the date is always today's.
    const SheetHeader kept = settings_.header();
    txtProject->setText(kept.project);
    txtAuthor->setText(kept.author);
    txtDate->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));

    fraStress = named(new QGroupBox(QStringLiteral("应力校核")), "fraStress");
    auto* stressGrid = new QGridLayout(fraStress);
    txtRadius = addField(stressGrid, "txtRadius", 0, 0, QStringLiteral("弯管半径 R (mm)"));
    txtCycles = addField(stressGrid, "txtCycles", 0, 1, QStringLiteral("热循环次数 N"));
    txtAllowCold = addField(stressGrid, "txtAllowCold", 1, 0, QStringLiteral("[σ]c (MPa)"));
    txtAllowHot = addField(stressGrid, "txtAllowHot", 1, 1, QStringLiteral("[σ]h (MPa)"));
    auto* sourceLabel = new QLabel(QStringLiteral("许用应力取值依据"));
    txtAllowSource = named(new QLineEdit, "txtAllowSource");
    txtAllowSource->setAccessibleName(sourceLabel->text());
    txtAllowSource->setPlaceholderText(QStringLiteral("许用应力所依据的标准或表"));
    sourceLabel->setBuddy(txtAllowSource);
    stressGrid->addWidget(sourceLabel, 2, 0);
    stressGrid->addWidget(txtAllowSource, 2, 1, 1, 3);
    txtCycles->setPlaceholderText(QStringLiteral("默认 %1").arg(kDefaultCycles));
    lblProblem = named(new QLabel, "lblProblem");
    lblProblem->setStyleSheet(QStringLiteral("color: #ff0000;"));
    lblProblem->setAccessibleDescription(QStringLiteral("应力校核输入"));
    stressGrid->addWidget(lblProblem, 3, 0, 1, 4);

    fraRoute = named(new QGroupBox(QStringLiteral("管系应力分析（三维梁模型）")), "fraRoute");
    auto* routeGrid = new QGridLayout(fraRoute);
    cboDiameter = addList(routeGrid, "cboDiameter", 0, 0, QStringLiteral("管道外径 D (mm)"), outsideDiameters());
    cboWall = addList(routeGrid, "cboWall", 0, 1, QStringLiteral("管道壁厚 s (mm)"), wallThicknesses());
    chkFlexible = named(new QCheckBox(QStringLiteral("考虑弯管柔性")), "chkFlexible");
    chkFlexible->setToolTip(QStringLiteral("弯管按半径 R 的曲梁，柔性系数 k = 1.65/h；不选时弯头按刚性尖角"));
    routeGrid->addWidget(chkFlexible, 0, 4);
    txtGuides = addField(routeGrid, "txtGuides", 1, 0, QStringLiteral("导向"));
    txtRests = addField(routeGrid, "txtRests", 1, 1, QStringLiteral("滑动支架"));
    txtAnchors = addField(routeGrid, "txtAnchors", 1, 2, QStringLiteral("固定"));
    for (QLineEdit* box : {txtGuides, txtRests, txtAnchors})
        box->setPlaceholderText(QStringLiteral("节点名，如 C, E"));
    lblRoute = named(new QLabel, "lblRoute");
    lblRoute->setStyleSheet(QStringLiteral("color: #ff0000;"));
    lblRoute->setAccessibleDescription(QStringLiteral("管系应力分析"));
    lblRoute->setWordWrap(true);
    routeGrid->addWidget(lblRoute, 2, 0, 1, 6);

    fraSizing = named(new QGroupBox(QStringLiteral("按许用应力确定尺寸")), "fraSizing");
    auto* sizingGrid = new QGridLayout(fraSizing);
    txtRatio = addField(sizingGrid, "txtRatio", 0, 0, QStringLiteral("宽高比 B/H"));
    txtRatio->setPlaceholderText(QStringLiteral("默认 0.5（0.25～2）"));
    lblSizing = named(new QLabel, "lblSizing");
    lblSizing->setAccessibleDescription(QStringLiteral("按许用应力确定的尺寸"));
    lblSizing->setWordWrap(true);
    sizingGrid->addWidget(lblSizing, 0, 2);
    sizingGrid->setColumnStretch(2, 1);
    cmdCopyBack = named(new QPushButton(QStringLiteral("回填 H、B")), "cmdCopyBack");
    cmdCopyBack->setToolTip(
        QStringLiteral("把 H 与 B 填入算出本计算书的方形补偿器计算界面，再按“计算”得该界面的推力与结论"));
    sizingGrid->addWidget(cmdCopyBack, 0, 3);

    lblStale = named(new QLabel(QStringLiteral("计算已改变，请重新计算")), "lblStale");
    lblStale->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold;"));
    lblStale->setAccessibleDescription(QStringLiteral("计算书状态"));
    lblStale->hide();

    view = named(new SheetView, "view");
    auto* scroll = new QScrollArea;
    scroll->setWidget(view);
    // The view is resized to the viewport's width with no horizontal bar, so its width sets the
    // scale, and its minimum height from fitHeight drives the vertical scrolling.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    cmdPdf = named(new QPushButton(QStringLiteral("导出PDF")), "cmdPdf");
    cmdPdf->setToolTip(QStringLiteral("Ctrl+S"));
    cmdPrint = named(new QPushButton(QStringLiteral("打印")), "cmdPrint");
    cmdCopy = named(new QPushButton(QStringLiteral("复制")), "cmdCopy");
    lblStatus = named(new QLabel, "lblStatus");
    lblStatus->setAccessibleDescription(QStringLiteral("状态"));
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long path never widens the window: it is cut, and told whole in the tooltip.
    lblStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The message appears only when the settings file cannot be kept; the tooltip is copied either
    // way, empty or not.
    if (!settings_.keepable())
        lblStatus->setText(QStringLiteral("设置文件 %1 不是普通文件：表头、许用应力和窗口大小不会保存")
                               .arg(QDir::toNativeSeparators(settings_.path())));
    lblStatus->setToolTip(lblStatus->text());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblStatus, 1);
    for (QPushButton* button : {cmdPdf, cmdPrint, cmdCopy})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(fraStress);
    layout->addWidget(fraRoute);
    layout->addWidget(fraSizing);
    layout->addWidget(lblStale);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    exportAction = named(new QAction(QStringLiteral("导出PDF"), this), "exportAction");
    // QKeySequence::Save is Ctrl+S on most platforms. Adding the action to the window makes the
    // shortcut work without a menu.
    exportAction->setShortcut(QKeySequence::Save);
    addAction(exportAction);

    // Title-block fields only redo the title block and footer; every other field rebuilds the
    // whole sheet.
    for (QLineEdit* box : {txtProject, txtLine, txtAuthor, txtChecker, txtApprover, txtRevision, txtDate})
        connect(box, &QLineEdit::textChanged, this, &SheetWindow::refreshHeader);
    for (QLineEdit* box :
         {txtRadius, txtCycles, txtAllowCold, txtAllowHot, txtAllowSource, txtRatio, txtGuides, txtRests, txtAnchors})
        connect(box, &QLineEdit::textChanged, this, &SheetWindow::refresh);
    // editTextChanged, so both picked and typed values count.
    for (QComboBox* list : {cboDiameter, cboWall})
        connect(list, &QComboBox::editTextChanged, this, &SheetWindow::routePipeEdited);
    connect(chkFlexible, &QCheckBox::toggled, this, &SheetWindow::refresh);
    // textEdited fires only for the user's typing, so the setText calls in showCalculation do not
    // write back into the settings.
    connect(txtProject, &QLineEdit::textEdited, this, [this](const QString& text) { settings_.setProject(text); });
    connect(txtAuthor, &QLineEdit::textEdited, this, [this](const QString& text) { settings_.setAuthor(text); });
    // The cold allowable is kept under the ambient temperature, the hot one under the medium
    // temperature.
    connect(txtAllowCold, &QLineEdit::textEdited, this,
            [this](const QString& text) { settings_.setAllowable(pipe_.material, pipe_.ambient, text); });
    connect(txtAllowHot, &QLineEdit::textEdited, this,
            [this](const QString& text) { settings_.setAllowable(pipe_.material, pipe_.medium, text); });
    connect(txtAllowSource, &QLineEdit::textEdited, this,
            [this](const QString& text) { settings_.setAllowSource(pipe_.material, text); });
    connect(cmdPdf, &QPushButton::clicked, this, &SheetWindow::askPdf);
    connect(exportAction, &QAction::triggered, this, &SheetWindow::askPdf);
    connect(cmdPrint, &QPushButton::clicked, this, &SheetWindow::print);
    connect(cmdCopy, &QPushButton::clicked, this, &SheetWindow::copy);
    connect(cmdCopyBack, &QPushButton::clicked, this, &SheetWindow::copyBack);
    // Single-shot, and restarted by each edit, so checkStale runs once, 150 ms after the last
    // edit.
    staleCheck_.setSingleShot(true);
    staleCheck_.setInterval(kStaleCheckDelay);
    connect(&staleCheck_, &QTimer::timeout, this, &SheetWindow::checkStale);

    setMinimumWidth(kLeastWidth);
    const QSize keptSize = settings_.size();
    resize(keptSize.isValid() ? keptSize : kPreferredSize);
}

bool SheetWindow::follow(CalculatorWindow* source)
{
    // Following the same window again is a no-op and returns false, so placeBeside does not move
    // the window then.
    if (source_ == source)
        return false;
    // Every connection from the old source to this window is dropped, so its later signals are
    // ignored.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    // Cleared even when the source becomes null.
    txtLine->clear();  // a line number belongs to one sheet
    if (!source)
        return false;
    connect(source, &CalculatorWindow::calculated, this,
            [this](const Calculation& calculation) { showCalculation(calculation, source_); });
    connect(source, &CalculatorWindow::inputsEdited, this, &SheetWindow::sourceEdited);
    // Once gone, it takes no size: looked at after its destruction has ended.
    connect(source, &QObject::destroyed, this, &SheetWindow::refreshState, Qt::QueuedConnection);
    return true;
}

void SheetWindow::placeBeside(const CalculatorWindow* calculator)
{
    const QScreen* screen = calculator->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // The frame the window manager adds, as it added it to the calculator.
    const QRect calculatorFrame = calculator->frameGeometry();
    // The margins are the difference between the frame and client rectangles. Example: client left
    // 108 and frame left 100 give a left margin of 8.
    const QMargins frame(calculator->geometry().left() - calculatorFrame.left(),
                         calculator->geometry().top() - calculatorFrame.top(),
                         calculatorFrame.right() - calculator->geometry().right(),
                         calculatorFrame.bottom() - calculator->geometry().bottom());
    const int extraWidth = frame.left() + frame.right();
    const int extraHeight = frame.top() + frame.bottom();
    // Widths here are outer widths including the frame, since they are compared with screen space.
    const int least = std::max(minimumWidth(), minimumSizeHint().width()) + extraWidth;
    const int wanted = width() + extraWidth;

    QRect outer;
    const int roomRight = room.right() - calculatorFrame.right() - kGap;
    const int roomLeft = calculatorFrame.left() - room.left() - kGap;
    if (roomRight >= least || roomLeft >= least) {
        // Beside the calculator, on the side with more room when neither takes the whole sheet.
        const bool right = roomRight >= std::min(wanted, std::max(roomRight, roomLeft));
        const int w = std::min(wanted, right ? roomRight : roomLeft);
        outer = right ? beside(room, calculatorFrame.right() + 1 + kGap, w)
                      : beside(room, calculatorFrame.left() - kGap - w, w);
    } else {
        // Over the calculator, but beside its results.
        const QRect results(calculator->mapToGlobal(calculator->resultsArea().topLeft()),
                            calculator->resultsArea().size());
        const int rightOfResults = room.right() - results.right() - kGap;
        const int leftOfResults = results.left() - room.left() - kGap;
        const bool right = rightOfResults >= leftOfResults;
        const int aboveResults = results.top() - room.top() - kGap;
        const int belowResults = room.bottom() - results.bottom() - kGap;
        const int leastHeight = minimumSizeHint().height() + extraHeight;
        // Above or below is tried only when neither side of the results has the least width and a
        // vertical band has the least height.
        if (std::max(rightOfResults, leftOfResults) < least && std::max(aboveResults, belowResults) >= leastHeight) {
            // Too narrow a screen on both sides of the results: above or below them.
            const bool above = aboveResults >= belowResults;
            const int w = std::min(wanted, room.width());
            const int h = std::min(this->height() + extraHeight, above ? aboveResults : belowResults);
            // The left edge follows the calculator, clamped so the whole width stays on screen.
            const int left = std::clamp(calculatorFrame.left(), room.left(), room.right() + 1 - w);
            outer = QRect(left, above ? results.top() - kGap - h : results.bottom() + 1 + kGap, w, h);
            // marginsRemoved turns the outer frame rectangle into the client rectangle that
            // setGeometry takes.
            setGeometry(outer.marginsRemoved(frame));
            return;
        }
        // Never narrower than least, so on a narrow side the window can cover part of the results;
        // on the right it is pulled left to stay on screen.
        const int w = std::max(least, std::min(wanted, right ? rightOfResults : leftOfResults));
        outer = right ? beside(room, std::min(results.right() + 1 + kGap, room.right() + 1 - w), w)
                      : beside(room, results.left() - kGap - w, w);
    }
    const int height = std::min(this->height() + extraHeight, room.height());
    outer.setHeight(height);
    // The top lines up with the calculator's frame, clamped so the window stays within the room.
    outer.moveTop(std::clamp(calculatorFrame.top(), room.top(), room.bottom() + 1 - height));
    setGeometry(outer.marginsRemoved(frame));
}

void SheetWindow::showCalculation(const Calculation& calculation, CalculatorWindow* source)
{
    calculation_.reset();  // no refresh while the fields are filled in
    const bool newSource = follow(source);
    setWindowTitle(QStringLiteral("计算书 — ") + layoutName(calculation));
    // A calculation that follows one of the same pipe keeps what was typed
    // for it; another pipe takes what is kept for its material and temperatures.
    const std::optional<PipeTexts> pipe = pipeTexts(calculation);
    const double diameter = outsideDiameterOf(calculation).value_or(0);
    // A calculation without pipe texts is never the same pipe, and its diameter counts as 0.
    const bool samePipe = pipe && pipe_.material == pipe->material && pipe_.medium == pipe->medium &&
                          pipe_.ambient == pipe->ambient && diameter_ == diameter;
    pipe_ = pipe.value_or(PipeTexts{});
    diameter_ = diameter;
    fraStress->setVisible(pipe.has_value());
    fraSizing->setVisible(layoutOf(calculation) == Layout::Loop);
    fraRoute->setVisible(layoutOf(calculation) == Layout::Spatial);
    // Kept allowables and source replace what was typed only for a different pipe; the same pipe
    // keeps the typed values.
    if (pipe && !samePipe) {
        showRadiusDefault();
        txtAllowCold->setPlaceholderText(QStringLiteral("环境温度 %1 ℃ 下").arg(pipe->ambient.trimmed()));
        txtAllowHot->setPlaceholderText(QStringLiteral("介质温度 %1 ℃ 下").arg(pipe->medium.trimmed()));
        txtAllowCold->setText(settings_.allowable(pipe->material, pipe->ambient));
        txtAllowHot->setText(settings_.allowable(pipe->material, pipe->medium));
        txtAllowSource->setText(settings_.allowSource(pipe->material));
    }
    // Radius and cycles are cleared for any change of pipe, and also when there is no pipe.
    if (!samePipe) {
        txtRadius->clear();
        txtCycles->clear();
    }
    calculation_ = calculation;
    // A new calculation is current, and a pending check from earlier edits is stopped so it cannot
    // mark this one stale.
    stale_ = false;
    staleCheck_.stop();
    refresh();
    // Placed once the parts this calculation shows are in: they make the least size.
    if (newSource)
        placeBeside(source);
}

void SheetWindow::showRadiusDefault()
{
    // The spatial run's D is typed on the sheet.
    const std::optional<double> typed = parseNumber(cboDiameter->currentText().toStdString());
    // The calculation's diameter comes first; without one, the D typed in the route frame is used.
    // Example: diameter_ 0 and "219" typed give kDefaultRadiusFactor × 219 in the placeholder.
    const double diameter = diameter_ > 0 ? diameter_ : typed.value_or(0);
    txtRadius->setPlaceholderText(
        diameter > 0 ? QStringLiteral("默认 1.5·D = %1").arg(qText(formatGeneral(kDefaultRadiusFactor * diameter)))
                     : QStringLiteral("默认 1.5·D"));
}

void SheetWindow::routePipeEdited()
{
    // A new D changes the default radius shown, so the placeholder is updated before the sheet is
    // rebuilt.
    showRadiusDefault();
    refresh();
}

RouteSheetTexts SheetWindow::routeTexts() const
{
    RouteSheetTexts texts;
    texts.diameter = cboDiameter->currentText().toStdString();
    texts.wall = cboWall->currentText().toStdString();
    texts.flexibleBends = chkFlexible->isChecked();
    texts.supports = {txtGuides->text().toStdString(), txtRests->text().toStdString(),
                      txtAnchors->text().toStdString()};
    return texts;
}

SheetHeader SheetWindow::header() const
{
    return {.project = txtProject->text(),
            .line = txtLine->text(),
            .author = txtAuthor->text(),
            .date = txtDate->text(),
            .checker = txtChecker->text(),
            .approver = txtApprover->text(),
            .revision = txtRevision->text()};
}

StressInput SheetWindow::stressInput() const
{
    return {.bendRadius = txtRadius->text().toStdString(),
            .cycles = txtCycles->text().toStdString(),
            .allowCold = txtAllowCold->text().toStdString(),
            .allowHot = txtAllowHot->text().toStdString(),
            .allowSource = txtAllowSource->text().toStdString()};
}

void SheetWindow::refresh()
{
    // Returns while showCalculation fills the fields, so their textChanged signals do not build
    // sheets halfway.
    if (!calculation_)
        return;
    content_ = makeSheet(*calculation_, stressInput(), header(), txtRatio->text().toStdString(), routeTexts());
    view->setContent(content_);
    lblRoute->setText(content_.routeMessage);
    lblRoute->setVisible(!content_.routeMessage.isEmpty());
    // A bad ratio shows beside the ratio, in the sizing's own line.
    const bool badRatio = content_.sizing && !content_.sizing->ratio.message.empty();
    lblProblem->setText(badRatio ? QString() : content_.problem);
    // The label is hidden whenever it has nothing to say.
    lblProblem->setVisible(!lblProblem->text().isEmpty());
    refreshSizing();
    refreshState();
}

void SheetWindow::refreshHeader()
{
    // blocks[0] is the title block; before any sheet exists there is nothing to replace.
    if (!calculation_ || content_.blocks.isEmpty())
        return;
    // Only the title block and the footer change: the pages are not made again.
    const SheetHeader typed = header();
    content_.blocks[0] = titleBlock(typed);
    content_.footer = footerText(typed);
    view->replaceBlock(0, content_.blocks[0], content_.footer);
}

void SheetWindow::refreshSizing()
{
    // Cleared first, so copy-back only works with the sizing of the current content.
    sizedH_.clear();
    sizedB_.clear();
    if (const std::optional<LoopSizing>& s = content_.sizing) {
        if (s->message.empty()) {
            sizedH_ = qText(formatGeneral(s->h));
            sizedB_ = qText(formatGeneral(s->b));
            const PlaneAnalysis& a = s->analysis;
            QString text = QStringLiteral("H = %1 m，B = %2 m：σ = %3 MPa（%4），σ/σA = %5 %")
                               .arg(sizedH_, sizedB_, fixedText(a.maxStress, 2),
                                    qText(a.points[a.largestStress].point.name), fixedText(*a.utilisation, 1));
            if (s->figure)
                text += QStringLiteral("；R = %1").arg(fixedText(*s->figure, 2));
            lblSizing->setText(text);
            // An empty style sheet removes the red of an earlier error message.
            lblSizing->setStyleSheet(QString());
        } else {
            QString text = qText(s->message);
            // Only this message gets the hint that both allowables must be typed.
            if (s->message == kStressNotChecked)
                text += QStringLiteral("（须输入 [σ]c 与 [σ]h）");
            lblSizing->setText(text);
            lblSizing->setStyleSheet(QStringLiteral("color: #ff0000;"));
        }
    }
}

void SheetWindow::refreshState()
{
    lblStale->setVisible(stale_);
    // A sheet with a bad field of the stress check or a bad ratio, or one
    // of a calculation the calculator no longer shows, is not handed on.
    const bool complete = content_.problem.isEmpty() && !stale_;
    for (QPushButton* button : {cmdPdf, cmdPrint, cmdCopy})
        button->setEnabled(complete);
    exportAction->setEnabled(complete);
    // Copy-back needs a square-loop calculator as the source, a found size and a current sheet.
    cmdCopyBack->setEnabled(qobject_cast<form2*>(source_.data()) && !sizedH_.isEmpty() && !stale_);
}

void SheetWindow::sourceEdited()
{
    if (!calculation_)
        return;
    // Stale at once; compared once the typing pauses.
    stale_ = true;
    refreshState();
    staleCheck_.start();
}

void SheetWindow::checkStale()
{
    // A destroyed source leaves source_ null, which makes the sheet stale for good.
    stale_ = !(calculation_ && source_ && source_->showsInputsOf(*calculation_));
    refreshState();
}

void SheetWindow::copyBack()
{
    // qobject_cast gives null for any other kind of calculator, so nothing is copied.
    if (auto* loop = qobject_cast<form2*>(source_.data()); loop && !sizedH_.isEmpty())
        loop->takeLoopSize(sizedH_, sizedB_);
}

bool SheetWindow::exportTo(const QString& path)
{
    // The export folder is remembered only after a successful export.
    if (exportPdf(content_, path)) {
        settings_.setExportFolder(QFileInfo(path).absolutePath());
        lblStatus->setText(QStringLiteral("已导出：") + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        lblStatus->setToolTip(lblStatus->text());
        return true;
    }
    showMessage(this, QStringLiteral("无法写入文件：") + QDir::toNativeSeparators(path));
    return false;
}

void SheetWindow::askPdf()
{
    // Both the button and Ctrl+S lead here, so the button's state guards both.
    if (!cmdPdf->isEnabled())
        return;
    QString folder = settings_.exportFolder();
    // Falls back to Documents when no folder is kept or the kept one no longer exists as a folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString name = QStringLiteral("计算书-") + (calculation_ ? layoutName(*calculation_) : QString());
    if (!txtLine->text().trimmed().isEmpty())
        name += QLatin1Char('-') + txtLine->text().trimmed();
    // Characters that file names cannot hold on Windows become '_': a line "A/1" turns into "A_1".
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("导出PDF"),
                                                      QDir(folder).filePath(name + QStringLiteral(".pdf")),
                                                      QStringLiteral("PDF 文件 (*.pdf)"));
    // The dialog returns an empty path when cancelled.
    if (!path.isEmpty())
        exportTo(path);
}

void SheetWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    // The QPageLayout constructor takes the margins in millimetres by default, so this is 10 mm on
    // every side of a portrait A4 page.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)));
    printer.setDocName(QStringLiteral("计算书"));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("打印计算书"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!renderSheet(content_, printer))
        showMessage(this, QStringLiteral("无法打印计算书"));
}

void SheetWindow::copy() { QGuiApplication::clipboard()->setText(sheetText(content_)); }

void SheetWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape closes; with modifiers the key goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SheetWindow::closeEvent(QCloseEvent* event)
{
    // Saved on close, which is also the last chance, since WA_DeleteOnClose deletes the window
    // afterwards.
    settings_.setSize(size());
    QWidget::closeEvent(event);
}

}  // namespace natcomp
