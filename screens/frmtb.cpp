#include "screens/frmtb.h"

#include "bridge/QtText.h"

#include "core/roads/LayoutDescription.h"
#include "core/roads/LoopChartRoad.h"
#include "screens/LoopChartPicture.h"
#include "shell/Fonts.h"
#include "shell/Widgets.h"

#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace natcomp {

namespace {

// A label that keeps its own light ground on the black picture.
QLabel* makeFigureLabel(QWidget* parent, QAnyStringView name, const QString& text, const QRect& geometry,
                        const Rgb& colour)
{
    QLabel* label = makeLabel(parent, name, text, geometry, kaiti(14), colour);
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

frmtb::frmtb(const ChartInput& input, QWidget* beside, int freeTop) : QWidget(nullptr)
{
    setWindowTitle(qText(layoutSpec(Layout::Chart).title));
    Picture1 = named(new LoopChartPicture(this), "Picture1");
    setFixedSize(Picture1->size());

    const int top = Picture1->figureTop();
    Label1 = makeFigureLabel(Picture1, "Label1", QStringLiteral("单位管长热伸长量"), {6, top, 180, 30}, kDarkGreen);
    lbldwrs = makeFigureLabel(Picture1, "lbldwrs", QStringLiteral("0.00"), {192, top, 200, 30}, kBlue);
    lbldwrs->setAccessibleDescription(Label1->text());
    Label3 = makeFigureLabel(Picture1, "Label3", QStringLiteral("mm/m"), {398, top, 70, 30}, kDarkGreen);

    lbldwrs->setText(qText(chartElongationText(input)));
    if (beside && beside->screen()) {
        // The chart's frame is taken to be as wide as the other window's.
        const QRect other = beside->frameGeometry();
        const QSize frame = other.size() - beside->size();
        const int freeBand = beside->geometry().top() - other.top() + freeTop;
        const WindowPair place = besideWindow(other, freeBand, size() + frame, beside->screen()->availableGeometry());
        // The other window's frame is known and moved as such; the chart's
        // is not known before it shows, so its inside goes where the frame
        // leaves it.
        if (place.other != other.topLeft())
            beside->windowHandle()->setFramePosition(place.other);
        winId();
        windowHandle()->setPosition(place.chart + (beside->geometry().topLeft() - other.topLeft()));
    }
}

WindowPair besideWindow(const QRect& other, int freeBand, const QSize& size, const QRect& area)
{
    const auto clampX = [&](int x, int width) { return std::max(area.left(), std::min(x, area.right() + 1 - width)); };
    const auto clampY = [&](int y, int height) {
        return std::max(area.top(), std::min(y, area.bottom() + 1 - height));
    };
    const int chartY = clampY(other.top(), size.height());

    if (other.right() + 1 + size.width() <= area.right() + 1)
        return {{other.right() + 1, chartY}, other.topLeft()};
    if (other.left() - size.width() >= area.left())
        return {{other.left() - size.width(), chartY}, other.topLeft()};
    if (other.width() + size.width() <= area.width()) {
        const int otherX = area.right() + 1 - size.width() - other.width();
        return {{otherX + other.width(), chartY}, {otherX, other.top()}};
    }
    // Too narrow for both: the chart above, over the other window's picture.
    const int otherY = std::max(other.top(), area.top() + size.height() - freeBand);
    if (otherY + other.height() <= area.bottom() + 1)
        return {{clampX(other.left(), size.width()), area.top()}, {other.left(), otherY}};
    // Too low as well: side by side from the left edge, the chart partly
    // beyond the area.
    const int otherY2 = clampY(other.top(), other.height());
    return {{area.left() + other.width(), otherY2}, {area.left(), otherY2}};
}

}  // namespace natcomp
