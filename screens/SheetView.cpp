/*
 * Draws every sheet page scaled to the view's width and stacked vertically with 12-pixel gaps.
 * setContent builds new SheetPages, while replaceBlock edits the existing pages. Both call
 * fitHeight, so the minimum height matches the page count and a surrounding scroll area can scroll
 * through the pages.
 */
#include "screens/SheetView.h"

#include "sheet/SheetPages.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace natcomp {

namespace {

constexpr int kGap = 12;

}  // namespace

SheetView::SheetView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(grey);
}

SheetView::~SheetView() = default;

void SheetView::setContent(const SheetContent& content)
{
    pages_ = std::make_unique<SheetPages>(content);
    fitHeight();
    update();
}

int SheetView::pageCount() const { return pages_ ? pages_->count() : 0; }

void SheetView::replaceBlock(int index, const SheetBlock& block, const QString& footer)
{
    if (!pages_)
        return;
    pages_->replaceBlock(index, block, footer);
    fitHeight();
    update();
}

// The scale never drops below 0.2, so a very narrow view shows pages wider than itself rather than
// vanishing.
double SheetView::scale() const { return std::max(0.2, (width() - 2.0 * kGap) / SheetPages::pageSize().width()); }

void SheetView::fitHeight()
{
    const int count = pages_ ? pages_->count() : 0;
    const int pageHeight = static_cast<int>(SheetPages::pageSize().height() * scale());
    // Example: three pages at a scaled height of 400 give a minimum height of 12 + 3·412 = 1248.
    setMinimumHeight(kGap + count * (pageHeight + kGap));
}

void SheetView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitHeight();
}

void SheetView::paintEvent(QPaintEvent* event)
{
    if (!pages_)
        return;
    QPainter painter(this);
    const double s = scale();
    const QSizeF page = SheetPages::pageSize() * s;
    double top = kGap;
    for (int i = 0; i < pages_->count(); ++i) {
        const QRectF frame(kGap, top, page.width(), page.height());
        top += page.height() + kGap;
        // Pages outside the area being repainted are skipped, but top still advances so later
        // pages keep their places.
        if (!event->rect().intersects(frame.toAlignedRect()))
            continue;
        // The grey shadow is drawn first, offset 3 pixels; the page then covers all of it but the
        // offset edge.
        painter.fillRect(frame.translated(3, 3), QColor(80, 80, 80));
        // save and restore undo the translate and scale, so the next page starts from the view's
        // own coordinates.
        painter.save();
        painter.translate(frame.topLeft());
        painter.scale(s, s);
        pages_->paint(painter, i);
        painter.restore();
    }
}

}  // namespace natcomp
