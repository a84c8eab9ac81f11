#include "screens/frmtb.h"

#include "screens/LoopChartPicture.h"
#include "core/roads/LoopChartRoad.h"
#include "shell/Fonts.h"
#include "shell/Widgets.h"

#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace natcomp {

namespace {

// A label that keeps its own light ground on the black picture.
QLabel* makeFigureLabel(QWidget* parent, const QString& text, const QRect& geometry, const Rgb& colour)
{
    QLabel* label = makeLabel(parent, text, geometry, kaiti(14), colour);
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

frmtb::frmtb(const ChartInput& input, const QWidget* beside) : QWidget(nullptr)
{
    setWindowTitle(QStringLiteral("方形补偿器补偿能力"));
    Picture1 = new LoopChartPicture(this);
    setFixedSize(Picture1->size());

    const int top = Picture1->figureTop();
    Label1 = makeFigureLabel(Picture1, QStringLiteral("单位管长热伸长量"), {6, top, 180, 30}, kDarkGreen);
    lbldwrs = makeFigureLabel(Picture1, QStringLiteral("0.00"), {192, top, 200, 30}, kBlue);
    lbldwrs->setAccessibleDescription(Label1->text());
    Label3 = makeFigureLabel(Picture1, QStringLiteral("mm/m"), {398, top, 70, 30}, kDarkGreen);

    lbldwrs->setText(QString::fromStdString(chartElongationText(input)));
    if (beside && beside->screen()) {
        // The chart's frame is taken to be as wide as the other window's.
        const QRect other = beside->frameGeometry();
        const QSize frame = other.size() - beside->size();
        move(besideWindow(other, size() + frame, beside->screen()->availableGeometry()));
    }
}

QPoint besideWindow(const QRect& other, const QSize& size, const QRect& area)
{
    int x = other.right() + 1;
    if (x + size.width() > area.right() + 1)
        x = other.left() - size.width() >= area.left() ? other.left() - size.width()
                                                       : std::max(area.left(), area.right() + 1 - size.width());
    const int y = std::max(area.top(), std::min(other.top(), area.bottom() + 1 - size.height()));
    return {x, y};
}

}  // namespace natcomp
