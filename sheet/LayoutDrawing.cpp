/*
 * Turns a layout picture into a drawing on a QPainter: either a plane layout in its own axes, or a
 * spatial route as an oblique projection. Both paths gather every point in metres and build one
 * Fit that maps metres into a shrunk area. They then draw the pipe, supports and load arrows, and
 * write the texts last through a shared DrawingLabels, after every line and mark has been passed
 * to it as something to avoid. drawLayout is the only entry: it saves and clips the painter, picks
 * the branch from the variant, restores the painter and hands back where the texts went.
 */
#include "sheet/LayoutDrawing.h"

#include "sheet/DrawingLabels.h"
#include "sheet/SheetFonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace natcomp {

namespace {

// Colours shared by both branches: the pipe, the elastic centre (also the largest-stress ring and
// U), the thrust, the loads on supports, the axis triad, notes and dimension lines.
const QColor kPipe(0, 128, 0);
const QColor kCentre(255, 0, 0);
const QColor kThrust(0, 0, 255);
const QColor kLoads(150, 0, 120);
const QColor kAxis(255, 0, 0);
const QColor kNote(60, 60, 60);
const QColor kDimension(90, 90, 90);
constexpr double kArrow = 36;      // the thrust's arrows at the centre
constexpr double kLoadArrow = 26;  // the loads' arrows at an anchor

// Fits points given in metres into an area: one scale for both directions,
// the drawing centred; y upwards, or downwards where the layout's screen
// draws it so.
class Fit {
public:
    // Takes the bounding box of all points, then the smaller of the two area-to-span ratios, so
    // the drawing keeps its proportions. Example: spans of 10 m × 4 m into a 400 × 200 area give
    // sx = 40 and sy = 50, so the scale is 40 points per metre and 40 points are spare vertically.
    // A zero span, as for a straight run along one axis, leaves that ratio at max and the other
    // ratio decides; when both spans are zero the scale falls back to 1.
    Fit(const QList<QPointF>& points, const QRectF& area, bool yDown) : yDown_(yDown)
    {
        // Starting from the extremes lets the first point set both bounds; both callers return
        // early on an empty list before building a Fit.
        double minX = std::numeric_limits<double>::max(), minY = minX;
        double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
        for (const QPointF& p : points) {
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
        const double spanX = maxX - minX;
        const double spanY = maxY - minY;
        const double sx = spanX > 0 ? area.width() / spanX : std::numeric_limits<double>::max();
        const double sy = spanY > 0 ? area.height() / spanY : std::numeric_limits<double>::max();
        scale_ = std::min(sx, sy);
        // Written as a negated less-than so that a NaN scale also falls back to 1, since any
        // comparison with NaN is false.
        if (!(scale_ < std::numeric_limits<double>::max()))
            scale_ = 1;
        // The box's middle in metres is pinned to the area's centre, so slack on the looser axis
        // is shared equally on both sides.
        middle_ = QPointF(minX + spanX / 2, minY + spanY / 2);
        centre_ = area.center();
    }

    // Scales the offset from the box's middle and flips y unless yDown. With a scale of 40, a
    // point 1 m above the middle lands 40 points above the area's centre, because paper y grows
    // downwards.
    QPointF map(double x, double y) const
    {
        const double dy = (y - middle_.y()) * scale_;
        return {centre_.x() + (x - middle_.x()) * scale_, centre_.y() + (yDown_ ? dy : -dy)};
    }
    // A direction of the drawing's axes on paper.
    QPointF direction(double dx, double dy) const { return {dx, yDown_ ? dy : -dy}; }
    // Points per metre; drawScaleBar sizes its bar from it.
    double scale() const { return scale_; }

private:
    // Read by both map and direction, so arrow senses agree with the mapped positions when y is
    // drawn downwards.
    bool yDown_;
    double scale_ = 1;
    QPointF middle_;
    QPointF centre_;
};

// A zero vector gives +x rather than a division by zero, so arrow heads, walls and rails always
// get a defined direction.
QPointF unit(const QPointF& v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(1, 0);
}

// A filled triangle 7 points long and 6 wide with its point at tip, filled in the pen's colour.
// The brush is reset afterwards so that later ellipses and polygons are drawn as outlines.
void drawArrowHead(QPainter& painter, const QPointF& tip, const QPointF& direction)
{
    const QPointF d = unit(direction);
    const QPointF n(-d.y(), d.x());
    QPolygonF head;
    head << tip << tip - d * 7 + n * 3 << tip - d * 7 - n * 3;
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(head);
    painter.setBrush(Qt::NoBrush);
}

// The head takes the shaft's direction; when from equals to, unit turns that into +x.
void drawArrow(QPainter& painter, const QPointF& from, const QPointF& to)
{
    painter.drawLine(from, to);
    drawArrowHead(painter, to, to - from);
}

// A fixed point: a wall across the pipe with hatching on its far side;
// `into` points from the anchor into the pipe.
void drawAnchor(QPainter& painter, const QPointF& at, const QPointF& into)
{
    // n is d turned a quarter; the wall runs 9 points to each side of the pipe, across it.
    const QPointF d = unit(into);
    const QPointF n(-d.y(), d.x());
    painter.setPen(QPen(Qt::black, 1.6));
    painter.drawLine(at - n * 9, at + n * 9);
    painter.setPen(QPen(Qt::black, 0.7));
    // Five hatch strokes, 4 points apart along the wall, each leaning back along −d; this puts the
    // hatching on the side away from the pipe.
    for (int i = -2; i <= 2; ++i) {
        const QPointF base = at + n * (i * 4.0);
        painter.drawLine(base, base - d * 6 + n * 3);
    }
}

// A guide: short rails on both sides of the pipe along `along`.
void drawGuide(QPainter& painter, const QPointF& at, const QPointF& along)
{
    // Two rails, 5 points to either side of the pipe's axis, each 12 points long and centred on
    // the point.
    const QPointF d = unit(along);
    const QPointF n(-d.y(), d.x());
    painter.setPen(QPen(QColor(0, 150, 150), 1.6));
    for (double side : {-1.0, 1.0})
        painter.drawLine(at + n * (5 * side) - d * 6, at + n * (5 * side) + d * 6);
}

// A moment about a point: an arc with its head in the moment's sense,
// positive from +x towards +y of the drawing's axes.
void drawMomentArrow(QPainter& painter, const Fit& fit, const QPointF& at, double moment, DrawingLabels& labels)
{
    // The arc starts at 45° and sweeps 270°, leaving a quarter open. Its angles go through
    // fit.direction, so the sense follows the drawing's axes even when y is drawn downwards.
    constexpr double kRadius = 14;
    constexpr int kSteps = 24;
    const double start = M_PI / 4;
    const double sweep = 1.5 * M_PI;
    QPolygonF arc;
    for (int i = 0; i <= kSteps; ++i) {
        const double angle = start + sweep * i / kSteps;
        arc << at + fit.direction(std::cos(angle), std::sin(angle)) * kRadius;
    }
    painter.drawPolyline(arc);
    // Each of the 24 chords is registered so that texts keep off the arc.
    for (int i = 0; i + 1 < arc.size(); ++i)
        labels.avoidLine(arc[i], arc[i + 1]);
    // A positive moment puts the head at the arc's end, turning from +x towards +y. Otherwise the
    // head goes at its start, pointing back along the first chord.
    if (moment > 0)
        drawArrowHead(painter, arc.last(), arc.last() - arc[arc.size() - 2]);
    else
        drawArrowHead(painter, arc.first(), arc.first() - arc[1]);
}

// A bar of a round length (1, 2 or 5 × 10^k m) at most `room` long; what it
// takes is kept clear of texts.
void drawScaleBar(QPainter& painter, const QPointF& at, double pointsPerMetre, double room, DrawingLabels& labels)
{
    // Nothing is drawn for a scale that is not positive and finite.
    if (!(pointsPerMetre > 0) || !std::isfinite(pointsPerMetre))
        return;
    const double most = room / pointsPerMetre;
    // Takes the largest power of ten not above the room in metres, then multiplies it by 5, or
    // else by 2, if that still fits. Example: 90 points at 12 points per metre give most = 7.5 m
    // and a power of 1 m; 5 × 1 ≤ 7.5, so the bar is 5 m and 60 points wide. At most = 1.5 m
    // neither 5 nor 2 fits, so the bar stays at 1 m.
    double length = std::pow(10.0, std::floor(std::log10(most)));
    for (double step : {5.0, 2.0}) {
        if (length * step <= most) {
            length *= step;
            break;
        }
    }
    const double w = length * pointsPerMetre;
    painter.setPen(QPen(Qt::black, 0.8));
    painter.drawLine(at, at + QPointF(w, 0));
    painter.drawLine(at + QPointF(0, -3), at + QPointF(0, 3));
    painter.drawLine(at + QPointF(w, -3), at + QPointF(w, 3));
    // The bar and its end ticks are reserved before the figure is placed; the figure sits to the
    // right of the bar, vertically centred.
    labels.keepClear(QRectF(at + QPointF(-1, -4), QSizeF(w + 2, 8)));
    // Six significant digits in 'g' format print 5 as "5" and 0.2 as "0.2".
    const QString text = QStringLiteral("%1 m").arg(length, 0, 'g', 6);
    const QFontMetricsF metrics(painter.font());
    const QRectF rect(at + QPointF(w + 4, -metrics.height() / 2),
                      QSizeF(metrics.horizontalAdvance(text) + 2, metrics.height()));
    labels.writeAt(rect, text, Qt::AlignLeft | Qt::AlignVCenter);
}

// A dimension line between two points of the pipe's level, `offset` below
// it, with its extension lines and its text beside it.
void drawDimension(QPainter& painter, const QPointF& from, const QPointF& to, double offset, const QString& text,
                   DrawingLabels& labels)
{
    // A positive offset moves down on paper. The extension lines start 4 points below the pipe's
    // level so they do not touch the pipe.
    const QPointF down(0, offset);
    const QPointF a = from + down;
    const QPointF b = to + down;
    painter.setPen(QPen(kDimension, 0.6));
    painter.drawLine(from + QPointF(0, 4), a + QPointF(0, 4));
    painter.drawLine(to + QPointF(0, 4), b + QPointF(0, 4));
    painter.drawLine(a, b);
    drawArrowHead(painter, a, a - b);
    drawArrowHead(painter, b, b - a);
    // All three lines are kept clear before the text is written beneath their middle.
    labels.keepClearLine(from + QPointF(0, 4), a + QPointF(0, 4));
    labels.keepClearLine(to + QPointF(0, 4), b + QPointF(0, 4));
    labels.keepClearLine(a, b);
    painter.setPen(kNote);
    labels.write((a + b) / 2, QPointF(0, 1), text);
}

void drawPlane(QPainter& painter, const QRectF& area, const PlanePicture& picture, DrawingLabels& labels)
{
    // Without points there is nothing to fit; the later divisions by at.size() rely on this
    // return.
    if (picture.points.isEmpty())
        return;
    // Fit covers the route, the anchors (which stand beyond the route on guided layouts) and the
    // elastic centre, so each of them lands inside the area.
    QList<QPointF> metres;
    for (const PicturePoint& p : picture.points)
        metres << QPointF(p.x, p.y);
    for (const PictureAnchor& a : picture.anchors)
        metres << QPointF(a.x, a.y);
    metres << QPointF(picture.xc, picture.yc);
    // Side margins of 80 points and a top margin of 40 leave room for texts outside the pipe. The
    // bottom margin grows from 48 to 64 when a span dimension is drawn 30 points below the
    // anchors.
    const QRectF inner = area.adjusted(80, 40, -80, picture.spanLabel.isEmpty() ? -48 : -64);
    const Fit fit(metres, inner, picture.yDown);

    QList<QPointF> at;
    // The sums give the paper centroid of the route's points; text directions later point away
    // from it, so that names fall outside the shape.
    double sumX = 0, sumY = 0;
    for (const PicturePoint& p : picture.points) {
        at << fit.map(p.x, p.y);
        sumX += at.last().x();
        sumY += at.last().y();
    }
    const QPointF middle(sumX / at.size(), sumY / at.size());
    const QPointF centre = fit.map(picture.xc, picture.yc);

    painter.setFont(sheetFont(8));
    // The scale bar sits at the lower left of the area and is at most 90 points long.
    drawScaleBar(painter, QPointF(area.left() + 8, area.bottom() - 10), fit.scale(), 90, labels);

    // The axes through the elastic centre, named at their positive ends.
    painter.setPen(QPen(QColor(150, 150, 150), 0.6, Qt::DashLine));
    // xEnd and yEnd mark the axes' positive ends for their letters; with yDown the positive y end
    // is at the bottom.
    const QPointF xEnd(inner.right() + 24, centre.y());
    const QPointF yEnd(centre.x(), picture.yDown ? inner.bottom() + 18 : inner.top() - 18);
    painter.drawLine(QPointF(inner.left() - 24, centre.y()), xEnd);
    painter.drawLine(QPointF(centre.x(), inner.top() - 18), QPointF(centre.x(), inner.bottom() + 18));

    // The pipe from anchor to anchor: the guided runs, the line, its corners.
    QList<QPointF> line = at;
    QList<QPointF> anchorsAt;
    for (const PictureAnchor& a : picture.anchors)
        anchorsAt << fit.map(a.x, a.y);
    // On a guided layout the anchors are added to both ends of the drawn line, so the guided
    // straight runs appear from anchor to guide. The picture's own points stay in at, which keeps
    // at's indices aligned with picture.points.
    if (picture.guided && anchorsAt.size() == 2) {
        line.prepend(anchorsAt.first());
        line.append(anchorsAt.last());
    }
    painter.setPen(QPen(kPipe, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line.data(), static_cast<int>(line.size()));
    // Every segment is registered before any text is placed.
    for (int i = 0; i + 1 < line.size(); ++i)
        labels.avoidLine(line[i], line[i + 1]);
    // Ends flagged as anchor get rails only when guided, because the anchor symbol is drawn in the
    // next loop; corners get a small dot.
    for (int i = 0; i < at.size(); ++i) {
        if (picture.points[i].anchor) {
            if (picture.guided) {
                // The rails follow the adjacent leg: the first leg at the start, the previous leg
                // elsewhere.
                const QPointF along = i == 0 ? at[1] - at[0] : at[i] - at[i - 1];
                drawGuide(painter, at[i], along);
                labels.avoidRect(QRectF(at[i] - QPointF(8, 8), QSizeF(16, 16)));
            }
            continue;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(at[i], 2.4, 2.4);
        painter.setBrush(Qt::NoBrush);
    }
    // Each anchor with the loads on it: arrows in their sense.
    for (int i = 0; i < picture.anchors.size(); ++i) {
        const PictureAnchor& a = picture.anchors[i];
        const QPointF p = anchorsAt[i];
        // Gives the direction into the pipe. The first anchor looks at the line's second point and
        // the other at the point before the last; with guided ends these are the guides. A
        // one-point line falls back to +x.
        const QPointF next = line.size() > 1 ? (i == 0 ? line[1] : line[line.size() - 2]) : p + QPointF(1, 0);
        drawAnchor(painter, p, next - p);
        labels.avoidRect(QRectF(p - QPointF(11, 11), QSizeF(22, 22)));
        painter.setPen(QPen(kLoads, 1.1));
        // Arrows show only the sense of each load and are always kLoadArrow long; a zero component
        // draws no arrow.
        if (a.fx != 0) {
            const QPointF tip = p + fit.direction(a.fx > 0 ? 1 : -1, 0) * kLoadArrow;
            drawArrow(painter, p, tip);
            labels.avoidLine(p, tip);
        }
        if (a.fy != 0) {
            const QPointF tip = p + fit.direction(0, a.fy > 0 ? 1 : -1) * kLoadArrow;
            drawArrow(painter, p, tip);
            labels.avoidLine(p, tip);
        }
        if (a.m != 0)
            drawMomentArrow(painter, fit, p, a.m, labels);
    }
    // The span dimension runs at the lower anchor on paper (the larger y), horizontally between
    // the two anchors' x positions.
    if (!picture.spanLabel.isEmpty() && anchorsAt.size() == 2) {
        const double level = std::max(anchorsAt.first().y(), anchorsAt.last().y());
        painter.setFont(sheetFont(8));
        drawDimension(painter, QPointF(anchorsAt.first().x(), level), QPointF(anchorsAt.last().x(), level), 30,
                      picture.spanLabel, labels);
    }

    // The elastic centre and the thrust acting there.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCentre);
    painter.drawEllipse(centre, 3.4, 3.4);
    painter.setBrush(Qt::NoBrush);
    labels.avoidRect(QRectF(centre - QPointF(4, 4), QSizeF(8, 8)));
    // The tips are computed even for zero components because the thrust labels below are placed
    // from them; they are drawn and written only when their component is non-zero.
    const QPointF fxTip = centre + fit.direction(picture.fx > 0 ? 1 : -1, 0) * kArrow;
    const QPointF fyTip = centre + fit.direction(0, picture.fy > 0 ? 1 : -1) * kArrow;
    painter.setPen(QPen(kThrust, 1.2));
    if (picture.fx != 0) {
        drawArrow(painter, centre, fxTip);
        labels.avoidLine(centre, fxTip);
    }
    if (picture.fy != 0) {
        drawArrow(painter, centre, fyTip);
        labels.avoidLine(centre, fyTip);
    }

    // The texts, the most important first: the points' names, the loads on
    // the anchors, the thrust, the centre, the axes, the legs' lengths.
    for (int i = 0; i < at.size(); ++i) {
        const PicturePoint& p = picture.points[i];
        // Names are pushed away from the centroid. A point within 1 point of the centroid gets
        // up-right instead, because a zero direction has no sense.
        QPointF away = at[i] - middle;
        if (std::hypot(away.x(), away.y()) < 1)
            away = QPointF(1, -1);
        painter.setPen(Qt::black);
        // The point of largest |M| is written in a heavier font.
        painter.setFont(sheetFont(9, p.emphasised));
        labels.write(at[i], away, p.name);
    }
    painter.setFont(sheetFont(8));
    for (int i = 0; i < picture.anchors.size(); ++i) {
        const PictureAnchor& a = picture.anchors[i];
        painter.setPen(kLoads);
        // Anchor loads go outwards from the centroid. When the anchor is level with the centroid
        // they go upwards (−1 on paper) as well as sideways.
        QPointF away = anchorsAt[i] - middle;
        labels.write(anchorsAt[i], QPointF(away.x(), std::fabs(away.y()) < 1 ? -1 : away.y()),
                     picture.guided ? a.name + QLatin1Char('\n') + a.loads : a.loads);
    }
    painter.setPen(kThrust);
    // Thrust labels continue beyond the arrow tips, nudged up for Fx and right for Fy.
    if (picture.fx != 0)
        labels.write(fxTip, fxTip - centre + QPointF(0, -1), picture.fxLabel);
    if (picture.fy != 0)
        labels.write(fyTip, fyTip - centre + QPointF(1, 0), picture.fyLabel);
    painter.setPen(kCentre);
    labels.write(centre, QPointF(-1, 1), QStringLiteral("O"));
    painter.setPen(QColor(120, 120, 120));
    labels.write(xEnd, QPointF(1, 0), QStringLiteral("x"));
    // The y letter goes beyond its end, in the direction away from O.
    labels.write(yEnd, yEnd - centre, QStringLiteral("y"));
    painter.setPen(kNote);
    // One label per leg, limited by both the number of legs and the labels supplied; legs shorter
    // than one point on paper get no label.
    for (int i = 0; i + 1 < at.size() && i < picture.legLabels.size(); ++i) {
        const QPointF leg = at[i + 1] - at[i];
        if (std::hypot(leg.x(), leg.y()) < 1)
            continue;
        const QPointF mid = (at[i] + at[i + 1]) / 2;
        labels.write(mid, mid - middle, picture.legLabels[i]);
    }
}

// The oblique view of the spatial screen's picture: x to the right, y
// receding to the upper right at three quarters of the scale, z upwards;
// the result in metres with y upwards.
QPointF oblique(double x, double y, double z) { return {x + 0.6 * y, z + 0.45 * y}; }

// Three arrows, each 22 points long, start from the same corner and run along the oblique image of
// a unit axis. oblique returns y upwards, so y is negated for paper. The y arrow leans to the
// upper right: oblique(0, 1, 0) = (0.6, 0.45), of length 0.75.
void drawAxisTriad(QPainter& painter, const QPointF& at, DrawingLabels& labels)
{
    painter.setPen(QPen(kAxis, 1));
    painter.setFont(sheetFont(8));
    const struct {
        QPointF direction;
        const char* name;
    } axes[] = {{oblique(1, 0, 0), "x"}, {oblique(0, 1, 0), "y"}, {oblique(0, 0, 1), "z"}};
    for (const auto& axis : axes) {
        const QPointF d = unit(QPointF(axis.direction.x(), -axis.direction.y()));
        const QPointF tip = at + d * 22;
        drawArrow(painter, at, tip);
        labels.avoidLine(at, tip);
        labels.write(tip, d, QString::fromLatin1(axis.name));
    }
}

// The supports of a route analysis: intermediate anchors crossed as the
// ends are, guides as rails, rests as a triangle beneath; the arrows of the
// force on each anchor along x, y and z in their sense; the point of the
// largest stress ringed.
template <typename Place>
void drawSupports(QPainter& painter, const SpatialPicture& picture, const Place& place, DrawingLabels& labels)
{
    // Intermediate anchors use the same cross as the route's fixed ends in drawSpatial, guides a
    // square and rests a triangle below the point.
    for (const SpatialPictureSupport& s : picture.supports) {
        const QPointF p = place(s.x, s.y, s.z);
        switch (s.kind) {
        case SpatialPictureSupport::Kind::Anchor:
            painter.setPen(QPen(Qt::black, 1.6));
            painter.drawLine(p + QPointF(-5, -5), p + QPointF(5, 5));
            painter.drawLine(p + QPointF(-5, 5), p + QPointF(5, -5));
            break;
        case SpatialPictureSupport::Kind::Guide:
            painter.setPen(QPen(QColor(0, 150, 150), 1.6));
            painter.drawRect(QRectF(p - QPointF(4, 4), QSizeF(8, 8)));
            break;
        case SpatialPictureSupport::Kind::Rest:
            painter.setPen(QPen(QColor(0, 150, 150), 1.4));
            painter.drawPolygon(QPolygonF({p + QPointF(0, 2), p + QPointF(-5, 9), p + QPointF(5, 9)}));
            break;
        }
        // The reserved box reaches 10 points below the point so that it covers a rest's triangle.
        labels.avoidRect(QRectF(p - QPointF(6, 6), QSizeF(12, 16)));
        // Guides and rests carry no arrows.
        if (s.kind != SpatialPictureSupport::Kind::Anchor)
            continue;
        // Components are compared with the largest of the three; when all three are zero nothing
        // exceeds 0, so no arrow is drawn. Example: fx = 1000, fy = 0.5 and fz = −200 give a
        // threshold of 1, so x and z are drawn and y is not.
        const double largest = std::max({std::fabs(s.fx), std::fabs(s.fy), std::fabs(s.fz)});
        painter.setPen(QPen(kLoads, 1.1));
        const double components[] = {s.fx, s.fy, s.fz};
        const QPointF axes[] = {oblique(1, 0, 0), oblique(0, 1, 0), oblique(0, 0, 1)};
        for (int i = 0; i < 3; ++i) {
            // Components below a thousandth of the largest are left out of the picture.
            if (!(std::fabs(components[i]) > largest * 1e-3))
                continue;
            // Each arrow follows its oblique axis on paper, reversed for a negative component, and
            // has the same length whatever the component's size.
            const QPointF d = unit(QPointF(axes[i].x(), -axes[i].y())) * (components[i] > 0 ? 1 : -1);
            const QPointF tip = p + d * kLoadArrow;
            drawArrow(painter, p, tip);
            labels.avoidLine(p, tip);
        }
    }
    // Only the ring is drawn here; drawSpatial writes its text after the other texts.
    if (picture.largest) {
        const QPointF p = place(picture.largest->x, picture.largest->y, picture.largest->z);
        painter.setPen(QPen(kCentre, 1.6));
        painter.drawEllipse(p, 6, 6);
        labels.avoidRect(QRectF(p - QPointF(7, 7), QSizeF(14, 14)));
    }
}

// The figures of the loads on the anchors, and the names of the other supports.
template <typename Place>
void writeSupportLoads(QPainter& painter, const SpatialPicture& picture, const Place& place, DrawingLabels& labels)
{
    painter.setFont(sheetFont(8));
    // Anchors show their load figures and other supports their names; an empty text writes
    // nothing. Each text is offered down-right of its support.
    for (const SpatialPictureSupport& s : picture.supports) {
        const QPointF p = place(s.x, s.y, s.z);
        const bool anchor = s.kind == SpatialPictureSupport::Kind::Anchor;
        const QString text = anchor ? s.loads : s.name;
        if (text.isEmpty())
            continue;
        painter.setPen(anchor ? kLoads : QColor(0, 120, 120));
        labels.write(p, QPointF(1, 1), text);
    }
}

void drawSpatial(QPainter& painter, const QRectF& area, const SpatialPicture& picture, DrawingLabels& labels)
{
    // Without nodes nothing is drawn; at.first() and at.last() further on need at least one node.
    if (picture.nodes.isEmpty())
        return;
    QList<QPointF> metres;
    metres.reserve(picture.nodes.size());
    for (const SpatialPicturePoint& n : picture.nodes)
        metres << oblique(n.x, n.y, n.z);
    // Every node is projected before fitting, so the fit is of the oblique image. That image
    // already has y upwards, hence yDown is false.
    const QRectF inner = area.adjusted(40, 28, -40, -44);
    const Fit fit(metres, inner, false);
    QList<QPointF> at;
    at.reserve(metres.size());
    for (const QPointF& m : metres)
        at << fit.map(m.x(), m.y());

    painter.setFont(sheetFont(8));
    // The scale bar goes at the lower right and the axis triad at the lower left, both before the
    // pipe.
    drawScaleBar(painter, QPointF(area.right() - 140, area.bottom() - 10), fit.scale(), 90, labels);
    drawAxisTriad(painter, QPointF(area.left() + 16, area.bottom() - 16), labels);

    // A long run drawn through the points that lie apart on paper: those
    // within a tenth of a point of the last one drawn add nothing to see.
    QList<QPointF> line;
    line.reserve(at.size());
    // The first point is always kept, so line.last() exists when later points are tested. The last
    // point is always kept so that the line reaches the far end. Example: nodes 0.05 points apart
    // are drawn only every other one.
    for (int i = 0; i < at.size(); ++i) {
        const bool end = i == 0 || i + 1 == at.size();
        if (end || std::hypot(at[i].x() - line.last().x(), at[i].y() - line.last().y()) >= 0.1)
            line << at[i];
    }
    painter.setPen(QPen(kPipe, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line.data(), static_cast<int>(line.size()));
    for (int i = 0; i + 1 < line.size(); ++i)
        labels.avoidLine(line[i], line[i + 1]);

    // U: the straight distance between the fixed points.
    const QPointF first = at.first();
    const QPointF last = at.last();
    // U is drawn only when a label for it is given; its label is written after all other texts.
    if (!picture.straightLabel.isEmpty()) {
        painter.setPen(QPen(kCentre, 1.1, Qt::DashLine));
        painter.drawLine(first, last);
        labels.avoidLine(first, last);
    }
    // place maps metres through the same projection and fit as the nodes, so the supports and the
    // largest-stress point line up with the route.
    const auto place = [&fit](double x, double y, double z) {
        const QPointF m = oblique(x, y, z);
        return fit.map(m.x(), m.y());
    };
    drawSupports(painter, picture, place, labels);

    // The first and last nodes are drawn as fixed ends; the other nodes get a dot only when they
    // are named.
    for (int i = 0; i < at.size(); ++i) {
        const bool fixed = i == 0 || i == at.size() - 1;
        if (fixed) {
            painter.setPen(QPen(Qt::black, 1.6));
            painter.drawLine(at[i] + QPointF(-5, -5), at[i] + QPointF(5, 5));
            painter.drawLine(at[i] + QPointF(-5, 5), at[i] + QPointF(5, -5));
            labels.avoidRect(QRectF(at[i] - QPointF(6, 6), QSizeF(12, 12)));
        } else if (!picture.nodes[i].name.isEmpty()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            painter.drawEllipse(at[i], 2, 2);
            painter.setBrush(Qt::NoBrush);
        }
    }
    // Names are written after all shapes, the ends in bold, each offered up-left.
    for (int i = 0; i < at.size(); ++i) {
        if (picture.nodes[i].name.isEmpty())
            continue;
        const bool fixed = i == 0 || i == at.size() - 1;
        painter.setPen(Qt::black);
        painter.setFont(sheetFont(9, fixed));
        labels.write(at[i], QPointF(-1, -1), picture.nodes[i].name);
    }
    // Then come the support texts, the largest-stress text in bold beside its ring, and U's label
    // at the middle of the dashed line.
    writeSupportLoads(painter, picture, place, labels);
    if (picture.largest) {
        const QPointF p = place(picture.largest->x, picture.largest->y, picture.largest->z);
        painter.setPen(kCentre);
        painter.setFont(sheetFont(8, true));
        labels.write(p, QPointF(1, -1), picture.largest->name);
    }
    if (!picture.straightLabel.isEmpty()) {
        painter.setPen(kCentre);
        painter.setFont(sheetFont(9));
        labels.write((first + last) / 2, QPointF(1, 1), picture.straightLabel);
    }
}

}  // namespace

void drawLayout(QPainter& painter, const QRectF& area, const LayoutPicture& picture, DrawingMarks* marks)
{
    // save and restore keep the caller's pen, brush, font, hints and clip; the clip keeps anything
    // outside area off the page.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area);
    // Texts are placed within a 3-point inset of the area.
    DrawingLabels labels(painter, area.adjusted(3, 3, -3, -3));
    if (const auto* plane = std::get_if<PlanePicture>(&picture))
        drawPlane(painter, area, *plane, labels);
    else if (const auto* spatial = std::get_if<SpatialPicture>(&picture))
        drawSpatial(painter, area, *spatial, labels);
    painter.restore();
    // marks are filled after restore, and only when the caller asked for them.
    if (marks)
        *marks = labels.marks();
}

}  // namespace natcomp
