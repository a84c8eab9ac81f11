/*
 * Places a drawing's text labels. Drawn lines are marked on a grid of 3-point cells, which makes
 * covering them costly, while kept-clear rectangles and earlier texts are hard obstacles. `write`
 * tries candidate places on growing rings around the point in 16 directions, starting with the
 * preferred one. It scores each place by covered cells, ring and direction order, and draws a
 * leader when the text lands far off. Every written text becomes both an obstacle and covered
 * cells, so lines and kept-clear areas should be registered before any writing.
 */
#include "sheet/DrawingLabels.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace natcomp {

namespace {

constexpr double kCell = 3;      // points
constexpr double kGap = 6;       // from a point to its text
// With 48 rings the furthest gap tried is 6 + 47·6 = 288 points from the point.
constexpr double kRingStep = 6;  // how much further each ring of places lies
constexpr int kRings = 48;
constexpr int kDirections = 16;
// A leader is drawn once the text's nearest edge is more than 13.2 points from its point.
constexpr double kLeaderFrom = 2.2 * kGap;
const QColor kLeader(140, 140, 140);

// The distance from a rectangle's centre to its edge along a direction.
double reach(const QSizeF& size, double dx, double dy)
{
    // For a unit direction this gives half the width along x and half the height along y, with a
    // weighted sum of both in between.
    return std::fabs(dx) * size.width() / 2 + std::fabs(dy) * size.height() / 2;
}

QPointF nearestOn(const QRectF& rect, const QPointF& p)
{
    // A point inside the rectangle is returned unchanged; one outside is clamped to the nearest
    // edge or corner.
    return {std::clamp(p.x(), rect.left(), rect.right()), std::clamp(p.y(), rect.top(), rect.bottom())};
}

}  // namespace

DrawingLabels::DrawingLabels(QPainter& painter, const QRectF& area) : painter_(painter), area_(area)
{
    // Rounded up so partial cells at the edges count. For example, a 100 × 50 area gives 34 × 17
    // cells, never fewer than 1 × 1.
    columns_ = std::max(1, static_cast<int>(std::ceil(area.width() / kCell)));
    rows_ = std::max(1, static_cast<int>(std::ceil(area.height() / kCell)));
    cells_.fill(false, columns_ * rows_);
}

void DrawingLabels::markCell(const QPointF& p)
{
    const int c = static_cast<int>(std::floor((p.x() - area_.left()) / kCell));
    const int r = static_cast<int>(std::floor((p.y() - area_.top()) / kCell));
    // Points outside the area are ignored rather than clamped.
    if (c >= 0 && c < columns_ && r >= 0 && r < rows_)
        cells_[r * columns_ + c] = true;
}

void DrawingLabels::avoidLine(const QPointF& from, const QPointF& to)
{
    const QPointF step = to - from;
    const double length = std::hypot(step.x(), step.y());
    if (!std::isfinite(length))
        return;
    // Samples every half cell so no cell the line crosses is skipped. The count is capped at
    // 100000, and a zero-length line still marks its point.
    const int count = std::min(100000, std::max(1, static_cast<int>(length / (kCell / 2))));
    for (int i = 0; i <= count; ++i)
        markCell(from + step * (static_cast<double>(i) / count));
}

void DrawingLabels::avoidRect(const QRectF& rect)
{
    for (double y = rect.top(); y <= rect.bottom(); y += kCell / 2)
        for (double x = rect.left(); x <= rect.right(); x += kCell / 2)
            markCell({x, y});
}

void DrawingLabels::keepClear(const QRectF& rect)
{
    hard_ << rect;
    marks_.keepClear << rect;
}

void DrawingLabels::keepClearLine(const QPointF& from, const QPointF& to)
{
    // Padded by 1 on every side, so a horizontal line becomes a rectangle 2 points tall.
    keepClear(QRectF(from, to).normalized().adjusted(-1, -1, 1, 1));
}

bool DrawingLabels::clashes(const QRectF& rect) const
{
    // Any place that leaves the area counts as a clash, which keeps labels inside it.
    if (!area_.contains(rect))
        return true;
    return std::any_of(hard_.begin(), hard_.end(), [&rect](const QRectF& taken) { return taken.intersects(rect); });
}

int DrawingLabels::cost(const QRectF& rect) const
{
    // The rectangle's cell range is clamped to the grid, so parts outside add nothing.
    const int c0 = std::max(0, static_cast<int>(std::floor((rect.left() - area_.left()) / kCell)));
    const int c1 = std::min(columns_ - 1, static_cast<int>(std::floor((rect.right() - area_.left()) / kCell)));
    const int r0 = std::max(0, static_cast<int>(std::floor((rect.top() - area_.top()) / kCell)));
    const int r1 = std::min(rows_ - 1, static_cast<int>(std::floor((rect.bottom() - area_.top()) / kCell)));
    int covered = 0;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            covered += cells_[r * columns_ + c] ? 1 : 0;
    return covered;
}

QRectF DrawingLabels::write(const QPointF& at, const QPointF& away, const QString& text)
{
    const QFontMetricsF metrics(painter_.font());
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, 1000, 1000), Qt::AlignLeft | Qt::AlignTop, text);
    // Two points are added to the measured width as padding.
    const QSizeF size(bounds.width() + 2, bounds.height());
    // The directions, the preferred one first, then those nearest to it.
    const double preferred = std::atan2(away.y(), away.x());
    QList<double> angles;
    for (int i = 0; i < kDirections; ++i)
        angles << preferred + 2 * M_PI * ((i + 1) / 2) / kDirections * (i % 2 ? 1 : -1);

    QRectF best;
    double bestScore = std::numeric_limits<double>::max();
    bool found = false;
    for (int ring = 0; ring < kRings; ++ring) {
        const double gap = kGap + ring * kRingStep;
        for (int i = 0; i < angles.size(); ++i) {
            const double dx = std::cos(angles[i]);
            const double dy = std::sin(angles[i]);
            // The centre is pushed out by the gap plus the reach, so the text's edge lies about
            // `gap` from the point.
            const QPointF centre = at + QPointF(dx, dy) * (gap + reach(size, dx, dy));
            const QRectF rect(centre - QPointF(size.width() / 2, size.height() / 2), size);
            if (clashes(rect))
                continue;
            // Each covered cell costs 4, each ring 6 and each direction step 0.5. For example,
            // ring 0, direction 3, covering 2 cells scores 8 + 0 + 1.5 = 9.5.
            const double score = cost(rect) * 4 + ring * 6 + i * 0.5;
            if (score < bestScore) {
                bestScore = score;
                best = rect;
                found = true;
            }
        }
        // Further rings only cost more once a place covers nothing.
        if (found && bestScore < (ring + 1) * 6)
            break;
    }
    if (!found)
        best = QRectF(at + QPointF(kGap, kGap), size);  // no room anywhere: beside the point

    const QPointF foot = nearestOn(best, at);
    if (std::hypot(foot.x() - at.x(), foot.y() - at.y()) > kLeaderFrom) {
        painter_.save();
        painter_.setPen(QPen(kLeader, 0.5));
        painter_.drawLine(at, foot);
        painter_.restore();
    }
    writeAt(best, text, Qt::AlignLeft | Qt::AlignTop);
    return best;
}

void DrawingLabels::writeAt(const QRectF& rect, const QString& text, int alignment)
{
    // The nearly opaque white fill hides the lines beneath. The text is then recorded as hard, as
    // covered cells, and in the marks.
    painter_.fillRect(rect, QColor(255, 255, 255, 220));
    painter_.drawText(rect, alignment, text);
    hard_ << rect;
    marks_.texts << rect;
    marks_.words << text;
    avoidRect(rect);
}

}  // namespace natcomp
