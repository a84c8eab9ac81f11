#include "screens/SheetWindow.h"

#include "core/analysis/LoopSizing.h"
#include "core/analysis/StressCheck.h"
#include "core/runtime/NumberText.h"
#include "screens/SheetView.h"
#include "sheet/CalculationSheet.h"
#include "sheet/SheetOutput.h"
#include "shell/Dialogs.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace natcomp {

namespace {

QLineEdit* addField(QGridLayout* grid, int row, int column, const QString& caption)
{
    auto* label = new QLabel(caption);
    auto* box = new QLineEdit;
    box->setAccessibleName(caption);
    label->setBuddy(box);
    grid->addWidget(label, row, column * 2);
    grid->addWidget(box, row, column * 2 + 1);
    return box;
}

std::optional<SheetWindow::PipeTexts> pipeTexts(const Calculation& calculation)
{
    if (const auto* c = std::get_if<LBendCalculation>(&calculation))
        return SheetWindow::PipeTexts{qText(c->input.material), qText(c->input.medium), qText(c->input.ambient)};
    if (const auto* c = std::get_if<ZBendCalculation>(&calculation))
        return SheetWindow::PipeTexts{qText(c->input.material), qText(c->input.medium), qText(c->input.ambient)};
    if (const auto* c = std::get_if<SquareLoopCalculation>(&calculation))
        return SheetWindow::PipeTexts{qText(c->input.material), qText(c->input.medium), qText(c->input.ambient)};
    return std::nullopt;
}

double outsideDiameter(const Calculation& calculation)
{
    if (const auto* c = std::get_if<LBendCalculation>(&calculation))
        return c->result.basis.pipe.outsideDiameter;
    if (const auto* c = std::get_if<ZBendCalculation>(&calculation))
        return c->result.basis.pipe.outsideDiameter;
    if (const auto* c = std::get_if<SquareLoopCalculation>(&calculation))
        return c->result.basis.pipe.outsideDiameter;
    return 0;
}

}  // namespace

SheetWindow::SheetWindow() : QWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("计算书"));

    auto* header = new QGroupBox(QStringLiteral("表头"));
    auto* headerGrid = new QGridLayout(header);
    txtProject = addField(headerGrid, 0, 0, QStringLiteral("工程名称"));
    txtLine = addField(headerGrid, 0, 1, QStringLiteral("管线号"));
    txtAuthor = addField(headerGrid, 1, 0, QStringLiteral("计算人"));
    txtDate = addField(headerGrid, 1, 1, QStringLiteral("日期"));
    const SheetHeader kept = settings_.header();
    txtProject->setText(kept.project);
    txtLine->setText(kept.line);
    txtAuthor->setText(kept.author);
    txtDate->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));

    fraStress = new QGroupBox(QStringLiteral("应力校核"));
    auto* stressGrid = new QGridLayout(fraStress);
    txtRadius = addField(stressGrid, 0, 0, QStringLiteral("弯管半径 R (mm)"));
    txtCycles = addField(stressGrid, 0, 1, QStringLiteral("热循环次数 N"));
    txtAllowCold = addField(stressGrid, 1, 0, QStringLiteral("[σ]c (MPa)"));
    txtAllowHot = addField(stressGrid, 1, 1, QStringLiteral("[σ]h (MPa)"));
    txtCycles->setPlaceholderText(QStringLiteral("默认 %1").arg(kDefaultCycles));
    lblProblem = new QLabel;
    lblProblem->setStyleSheet(QStringLiteral("color: #ff0000;"));
    lblProblem->setAccessibleDescription(QStringLiteral("应力校核输入"));
    stressGrid->addWidget(lblProblem, 2, 0, 1, 4);

    fraSizing = new QGroupBox(QStringLiteral("按许用应力确定尺寸"));
    auto* sizingGrid = new QGridLayout(fraSizing);
    txtRatio = addField(sizingGrid, 0, 0, QStringLiteral("宽高比 B/H"));
    txtRatio->setPlaceholderText(QStringLiteral("默认 0.5（0.25～2）"));
    lblSizing = new QLabel;
    lblSizing->setAccessibleDescription(QStringLiteral("按许用应力确定的尺寸"));
    lblSizing->setWordWrap(true);
    sizingGrid->addWidget(lblSizing, 0, 2);
    sizingGrid->setColumnStretch(2, 1);
    cmdCopyBack = new QPushButton(QStringLiteral("回填 H、B"));
    cmdCopyBack->setToolTip(QStringLiteral("把 H 与 B 填入方形补偿器计算界面，再按“计算”得该界面的推力与结论"));
    sizingGrid->addWidget(cmdCopyBack, 0, 3);

    view = new SheetView;
    auto* scroll = new QScrollArea;
    scroll->setWidget(view);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    cmdPdf = new QPushButton(QStringLiteral("导出PDF"));
    cmdPrint = new QPushButton(QStringLiteral("打印"));
    cmdCopy = new QPushButton(QStringLiteral("复制"));
    lblStatus = new QLabel;
    lblStatus->setAccessibleDescription(QStringLiteral("状态"));
    lblStatus->setWordWrap(true);
    if (!settings_.keepable())
        lblStatus->setText(QStringLiteral("设置文件 %1 不是普通文件：表头、许用应力和窗口大小不会保存")
                               .arg(QDir::toNativeSeparators(settings_.path())));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblStatus, 1);
    for (QPushButton* button : {cmdPdf, cmdPrint, cmdCopy})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(fraStress);
    layout->addWidget(fraSizing);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    for (QLineEdit* box :
         {txtProject, txtLine, txtAuthor, txtDate, txtRadius, txtCycles, txtAllowCold, txtAllowHot, txtRatio})
        connect(box, &QLineEdit::textChanged, this, &SheetWindow::refresh);
    connect(txtProject, &QLineEdit::textEdited, this, [this](const QString& text) { settings_.setProject(text); });
    connect(txtLine, &QLineEdit::textEdited, this, [this](const QString& text) { settings_.setLine(text); });
    connect(txtAuthor, &QLineEdit::textEdited, this, [this](const QString& text) { settings_.setAuthor(text); });
    connect(txtAllowCold, &QLineEdit::textEdited, this,
            [this](const QString& text) { settings_.setAllowable(pipe_.material, pipe_.ambient, text); });
    connect(txtAllowHot, &QLineEdit::textEdited, this,
            [this](const QString& text) { settings_.setAllowable(pipe_.material, pipe_.medium, text); });
    connect(cmdPdf, &QPushButton::clicked, this, &SheetWindow::askPdf);
    connect(cmdPrint, &QPushButton::clicked, this, &SheetWindow::print);
    connect(cmdCopy, &QPushButton::clicked, this, &SheetWindow::copy);
    connect(cmdCopyBack, &QPushButton::clicked, this, [this] { emit loopSizeChosen(sizedH_, sizedB_); });

    resize(820, 900);
    restoreGeometry(settings_.geometry());
}

void SheetWindow::showCalculation(const Calculation& calculation)
{
    calculation_.reset();  // no refresh while the fields are filled in
    setWindowTitle(QStringLiteral("计算书 — ") + layoutName(calculation));
    const std::optional<PipeTexts> pipe = pipeTexts(calculation);
    pipe_ = pipe.value_or(PipeTexts{});
    fraStress->setVisible(pipe.has_value());
    fraSizing->setVisible(std::holds_alternative<SquareLoopCalculation>(calculation));
    txtRadius->clear();
    txtCycles->clear();
    if (pipe) {
        const double d = outsideDiameter(calculation);
        txtRadius->setPlaceholderText(
            QStringLiteral("默认 1.5·D = %1").arg(qText(formatGeneral(kDefaultRadiusFactor * d))));
        txtAllowCold->setPlaceholderText(QStringLiteral("环境温度 %1 ℃ 下").arg(pipe->ambient.trimmed()));
        txtAllowHot->setPlaceholderText(QStringLiteral("介质温度 %1 ℃ 下").arg(pipe->medium.trimmed()));
        txtAllowCold->setText(settings_.allowable(pipe->material, pipe->ambient));
        txtAllowHot->setText(settings_.allowable(pipe->material, pipe->medium));
    }
    calculation_ = calculation;
    refresh();
}

StressInput SheetWindow::stressInput() const
{
    return {txtRadius->text().toStdString(), txtCycles->text().toStdString(), txtAllowCold->text().toStdString(),
            txtAllowHot->text().toStdString()};
}

void SheetWindow::refresh()
{
    if (!calculation_)
        return;
    const SheetHeader header{txtProject->text(), txtLine->text(), txtAuthor->text(), txtDate->text()};
    content_ = makeSheet(*calculation_, stressInput(), header, txtRatio->text().toStdString());
    view->setContent(content_);
    // A bad ratio shows beside the ratio, in the sizing's own line.
    const bool badRatio = content_.sizing && !content_.sizing->ratio.message.empty();
    lblProblem->setText(badRatio ? QString() : content_.problem);
    lblProblem->setVisible(!lblProblem->text().isEmpty());
    // A sheet with a bad field of the stress check or a bad ratio is not handed on.
    const bool complete = content_.problem.isEmpty();
    for (QPushButton* button : {cmdPdf, cmdPrint, cmdCopy})
        button->setEnabled(complete);
    refreshSizing();
}

void SheetWindow::refreshSizing()
{
    sizedH_.clear();
    sizedB_.clear();
    if (const std::optional<LoopSizing>& s = content_.sizing) {
        if (s->message.empty()) {
            sizedH_ = qText(formatGeneral(s->h));
            sizedB_ = qText(formatGeneral(s->b));
            const PlaneAnalysis& a = s->analysis;
            lblSizing->setText(QStringLiteral("H = %1 m，B = %2 m：σ = %3 MPa（%4），σ/σA = %5 %")
                                   .arg(sizedH_, sizedB_, fixedText(a.maxStress, 2),
                                        qText(a.points[a.largestStress].point.name), fixedText(*a.utilisation, 1)));
            lblSizing->setStyleSheet(QString());
        } else {
            QString text = qText(s->message);
            if (s->message == kStressNotChecked)
                text += QStringLiteral("（须输入 [σ]c 与 [σ]h）");
            lblSizing->setText(text);
            lblSizing->setStyleSheet(QStringLiteral("color: #ff0000;"));
        }
    }
    cmdCopyBack->setEnabled(loopScreenOpen_ && !sizedH_.isEmpty());
}

void SheetWindow::setLoopScreenOpen(bool open)
{
    loopScreenOpen_ = open;
    cmdCopyBack->setEnabled(loopScreenOpen_ && !sizedH_.isEmpty());
}

bool SheetWindow::exportTo(const QString& path)
{
    if (exportPdf(content_, path))
        return true;
    showMessage(this, QStringLiteral("无法写入文件：") + QDir::toNativeSeparators(path));
    return false;
}

void SheetWindow::askPdf()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString name = QStringLiteral("计算书-") + (calculation_ ? layoutName(*calculation_) : QString());
    if (!txtLine->text().trimmed().isEmpty())
        name += QLatin1Char('-') + txtLine->text().trimmed();
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("导出PDF"),
                                                      QDir(folder).filePath(name + QStringLiteral(".pdf")),
                                                      QStringLiteral("PDF 文件 (*.pdf)"));
    if (!path.isEmpty())
        exportTo(path);
}

void SheetWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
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

void SheetWindow::closeEvent(QCloseEvent* event)
{
    settings_.setGeometry(saveGeometry());
    QWidget::closeEvent(event);
}

}  // namespace natcomp
