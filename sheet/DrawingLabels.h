#pragma once

#include "sheet/LayoutPicture.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVector>

class QPainter;

namespace natcomp {

// Writes a drawing's texts, each near its point where it covers no other
// text, nothing kept clear (the scale bar, dimension lines) and as little
// as it can of the drawn lines; a text that has to stand further off is
// joined to its point by a thin leader.
class DrawingLabels {
public:
    DrawingLabels(QPainter& painter, const QRectF& area);

    // What a text may cover only at a cost: a drawn line or mark.
    void avoidLine(const QPointF& from, const QPointF& to);
    void avoidRect(const QRectF& rect);
    // What no text may cover.
    void keepClear(const QRectF& rect);
    // A line no text may cross, as a thin rectangle along it.
    void keepClearLine(const QPointF& from, const QPointF& to);

    // Writes a text in the painter's font and pen near `at`; `away` gives
    // the side it prefers (its direction only). The rectangle it took.
    QRectF write(const QPointF& at, const QPointF& away, const QString& text);
    // A text at a place of its own: it is kept clear too.
    void writeAt(const QRectF& rect, const QString& text, int alignment);

    DrawingMarks marks() const { return marks_; }

private:
    bool clashes(const QRectF& rect) const;
    int cost(const QRectF& rect) const;
    void markCell(const QPointF& p);

    QPainter& painter_;
    QRectF area_;
    QList<QRectF> hard_;
    // The drawn lines on a grid of small cells.
    int columns_ = 0;
    int rows_ = 0;
    QVector<bool> cells_;
    DrawingMarks marks_;
};

}  // namespace natcomp
