/*
 * Draws a label's text in the largest fitting size of its font. The font shrinks in kSizeStep
 * steps down to kSmallestPointSize, and what still overflows is elided. The shownFont and
 * shownText methods recompute this from the current text and contents width on each paint and
 * tooltip request.
 */
#include "shell/ResultLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace natcomp {

namespace {

constexpr double kSizeStep = 0.5;

}  // namespace

ResultLabel::ResultLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

bool ResultLabel::fits(const QFont& font) const
{
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(text()) <= contentsRect().width();
}

QFont ResultLabel::shownFont() const
{
    QFont font = this->font();
    // From 9 pt the loop tries 8.5, 8 and 7.5, and stops there even if 7.5 is still too wide,
    // since 7.0 is below kSmallestPointSize.
    for (double size = font.pointSizeF(); !fits(font) && size - kSizeStep >= kSmallestPointSize;) {
        size -= kSizeStep;
        font.setPointSizeF(size);
    }
    return font;
}

QString ResultLabel::shownText() const
{
    const QFont font = shownFont();
    if (fits(font))
        return text();
    return QFontMetrics(font).elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ResultLabel::paintEvent(QPaintEvent* event)
{
    const QFont font = shownFont();
    // When nothing is shrunk or cut, QLabel's own painting runs unchanged.
    if (font == this->font() && fits(font)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(font);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&painter, contentsRect(), int(align), palette(), isEnabled(), shownText(), foregroundRole());
}

bool ResultLabel::event(QEvent* event)
{
    // Only a cut text gets the whole-text tooltip; any other tooltip request goes to QLabel.
    if (event->type() == QEvent::ToolTip && shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

}  // namespace natcomp
