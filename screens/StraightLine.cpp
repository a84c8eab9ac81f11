/*
 * Sizes a widget to the box spanned by two parent points and paints a one-pixel line between them.
 */
#include "screens/StraightLine.h"

#include "shell/Fonts.h"

#include <QPainter>
#include <QRect>

namespace natcomp {

StraightLine::StraightLine(QWidget* parent, const QPoint& from, const QPoint& to, const Rgb& colour)
    : QWidget(parent), colour_(colour)
{
    const QRect bounds = QRect(from, to).normalized();
    setGeometry(bounds);
    // Endpoints become local to that box: (98,177) to (114,214) gives origin (98,177), so (0,0) to
    // (16,37).
    from_ = from - bounds.topLeft();
    to_ = to - bounds.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StraightLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(qColour(colour_), 1));
    painter.drawLine(from_, to_);
}

}  // namespace natcomp
