#include "sheet/LayoutDrawing.h"

#include "sheet/SheetFonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace natcomp {

namespace {

const QColor kPipe(0, 128, 0);
const QColor kCentre(255, 0, 0);
const QColor kThrust(0, 0, 255);
const QColor kAxis(255, 0, 0);
const QColor kNote(60, 60, 60);
constexpr double kLabelGap = 8;
constexpr int kNamedNodes = 40;

// Fits points given in metres into an area: one scale for both directions,
// the drawing centred. The screen's y runs downwards, the drawing's upwards.
class Fit {
public:
    Fit(const QList<QPointF>& points, const QRectF& area) : area_(area)
    {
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
        if (!(scale_ < std::numeric_limits<double>::max()))
            scale_ = 1;
        origin_ =
            QPointF(area.center().x() - (minX + spanX / 2) * scale_, area.center().y() + (minY + spanY / 2) * scale_);
    }

    QPointF map(double x, double y) const { return {origin_.x() + x * scale_, origin_.y() - y * scale_}; }
    double scale() const { return scale_; }

private:
    QRectF area_;
    double scale_ = 1;
    QPointF origin_;
};

QPointF unit(const QPointF& v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(1, 0);
}

void drawArrow(QPainter& painter, const QPointF& from, const QPointF& to)
{
    painter.drawLine(from, to);
    const QPointF d = unit(to - from);
    const QPointF n(-d.y(), d.x());
    QPolygonF head;
    head << to << to - d * 7 + n * 3 << to - d * 7 - n * 3;
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(head);
    painter.setBrush(Qt::NoBrush);
}

// A fixed point: a wall across the pipe with hatching on its far side;
// `into` points from the anchor into the pipe.
void drawAnchor(QPainter& painter, const QPointF& at, const QPointF& into)
{
    const QPointF d = unit(into);
    const QPointF n(-d.y(), d.x());
    painter.setPen(QPen(Qt::black, 1.6));
    painter.drawLine(at - n * 9, at + n * 9);
    painter.setPen(QPen(Qt::black, 0.7));
    for (int i = -2; i <= 2; ++i) {
        const QPointF base = at + n * (i * 4.0);
        painter.drawLine(base, base - d * 6 + n * 3);
    }
}

// Writes the drawing's texts beside their points, each where it covers
// least of what is already there: the pipe, the marks and the texts
// written before it.
class Labels {
public:
    Labels(QPainter& painter, const QRectF& area) : painter_(painter), area_(area) {}

    void avoid(const QRectF& rect) { taken_ << rect; }

    // A line, as a row of small squares along it.
    void avoidLine(const QPointF& from, const QPointF& to)
    {
        const QPointF step = to - from;
        const int count = std::max(1, static_cast<int>(std::hypot(step.x(), step.y()) / 4));
        for (int i = 0; i <= count; ++i) {
            const QPointF p = from + step * (static_cast<double>(i) / count);
            taken_ << QRectF(p.x() - 2, p.y() - 2, 4, 4);
        }
    }

    // `away` gives the side the text prefers (its signs only).
    void write(const QPointF& at, const QPointF& away, const QString& text)
    {
        const QFontMetricsF metrics(painter_.font());
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, 400, 400), Qt::AlignLeft | Qt::AlignTop, text);
        const QSizeF size(bounds.width() + 2, bounds.height());
        const int sx = away.x() >= 0 ? 1 : -1;
        const int sy = away.y() >= 0 ? 1 : -1;
        const int sides[][2] = {{sx, sy}, {sx, -sy}, {-sx, sy}, {-sx, -sy}, {0, sy}, {0, -sy}, {sx, 0}, {-sx, 0}};
        QRectF best;
        int bestSide = 0;
        double bestCover = std::numeric_limits<double>::max();
        for (double gap : {kLabelGap, 2 * kLabelGap}) {
            for (const auto& side : sides) {
                const QRectF rect = placed(at, side[0], side[1], gap, size);
                const double cover = covered(rect);
                if (cover < bestCover) {
                    bestCover = cover;
                    best = rect;
                    bestSide = side[0];
                }
            }
        }
        painter_.fillRect(best.adjusted(-1, 0, 1, 0), QColor(255, 255, 255, 210));
        const Qt::Alignment align = bestSide > 0 ? Qt::AlignLeft : bestSide < 0 ? Qt::AlignRight : Qt::AlignHCenter;
        painter_.drawText(best, align | Qt::AlignTop, text);
        taken_ << best;
    }

private:
    QRectF placed(const QPointF& at, int sx, int sy, double gap, const QSizeF& size) const
    {
        double left = sx > 0 ? at.x() + gap : sx < 0 ? at.x() - gap - size.width() : at.x() - size.width() / 2;
        double top = sy > 0 ? at.y() + gap : sy < 0 ? at.y() - gap - size.height() : at.y() - size.height() / 2;
        left = std::clamp(left, area_.left(), std::max(area_.left(), area_.right() - size.width()));
        top = std::clamp(top, area_.top(), std::max(area_.top(), area_.bottom() - size.height()));
        return {QPointF(left, top), size};
    }

    double covered(const QRectF& rect) const
    {
        double cover = 0;
        for (const QRectF& t : taken_) {
            const QRectF overlap = rect.intersected(t);
            if (!overlap.isEmpty())
                cover += overlap.width() * overlap.height();
        }
        return cover;
    }

    QPainter& painter_;
    QRectF area_;
    QList<QRectF> taken_;
};

// A bar of a round length (1, 2 or 5 × 10^k m) at most `room` long.
void drawScaleBar(QPainter& painter, const QPointF& at, double pointsPerMetre, double room)
{
    if (!(pointsPerMetre > 0) || !std::isfinite(pointsPerMetre))
        return;
    const double most = room / pointsPerMetre;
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
    painter.drawText(at + QPointF(w + 4, 3), QStringLiteral("%1 m").arg(length, 0, 'g', 6));
}

void drawPlane(QPainter& painter, const QRectF& area, const PlanePicture& picture)
{
    QList<QPointF> metres;
    for (const PicturePoint& p : picture.points)
        metres << QPointF(p.x, p.y);
    metres << QPointF(picture.xc, picture.yc);
    const QRectF inner = area.adjusted(95, 30, -95, -40);
    const Fit fit(metres, inner);

    QList<QPointF> at;
    double sumX = 0, sumY = 0;
    for (const PicturePoint& p : picture.points) {
        at << fit.map(p.x, p.y);
        sumX += at.last().x();
        sumY += at.last().y();
    }
    if (at.isEmpty())
        return;
    const QPointF middle(sumX / at.size(), sumY / at.size());
    const QPointF centre = fit.map(picture.xc, picture.yc);
    Labels labels(painter, area.adjusted(3, 3, -3, -3));

    // The axes through the elastic centre.
    painter.setFont(sheetFont(8));
    painter.setPen(QPen(QColor(150, 150, 150), 0.6, Qt::DashLine));
    painter.drawLine(QPointF(inner.left() - 20, centre.y()), QPointF(inner.right() + 20, centre.y()));
    painter.drawLine(QPointF(centre.x(), inner.top() - 15), QPointF(centre.x(), inner.bottom() + 15));
    painter.setPen(QColor(120, 120, 120));
    painter.drawText(QPointF(inner.right() + 22, centre.y() + 3), QStringLiteral("x"));
    painter.drawText(QPointF(centre.x() + 3, inner.top() - 17), QStringLiteral("y"));

    // The pipe, its anchors at both ends and its corners.
    painter.setPen(QPen(kPipe, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(at.data(), static_cast<int>(at.size()));
    for (int i = 0; i + 1 < at.size(); ++i)
        labels.avoidLine(at[i], at[i + 1]);
    for (int i = 0; i < at.size(); ++i) {
        const PicturePoint& p = picture.points[i];
        if (p.anchor) {
            const int step = i == 0 ? 1 : -1;
            QPointF into(1, 0);
            for (int j = i + step; j >= 0 && j < at.size(); j += step) {
                if (std::hypot(at[j].x() - at[i].x(), at[j].y() - at[i].y()) >= 1) {
                    into = at[j] - at[i];
                    break;
                }
            }
            drawAnchor(painter, at[i], into);
            labels.avoid(QRectF(at[i] - QPointF(11, 11), QSizeF(22, 22)));
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            painter.drawEllipse(at[i], 2.4, 2.4);
            painter.setBrush(Qt::NoBrush);
        }
    }

    // The elastic centre and the thrust acting there.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCentre);
    painter.drawEllipse(centre, 3.4, 3.4);
    painter.setBrush(Qt::NoBrush);
    labels.avoid(QRectF(centre - QPointF(4, 4), QSizeF(8, 8)));
    constexpr double kArrow = 38;
    const QPointF fxTip = centre + QPointF(picture.fx > 0 ? kArrow : -kArrow, 0);
    const QPointF fyTip = centre + QPointF(0, picture.fy > 0 ? -kArrow : kArrow);
    painter.setPen(QPen(kThrust, 1.2));
    if (picture.fx != 0) {
        drawArrow(painter, centre, fxTip);
        labels.avoidLine(centre, fxTip);
    }
    if (picture.fy != 0) {
        drawArrow(painter, centre, fyTip);
        labels.avoidLine(centre, fyTip);
    }

    // The texts, the most important first: the points with their moments,
    // the thrust, the centre, the legs' lengths.
    for (int i = 0; i < at.size(); ++i) {
        const PicturePoint& p = picture.points[i];
        QPointF away = at[i] - middle;
        if (std::hypot(away.x(), away.y()) < 1)
            away = QPointF(1, -1);
        painter.setPen(Qt::black);
        painter.setFont(sheetFont(9, p.emphasised));
        labels.write(at[i], away, p.name + QLatin1Char('\n') + p.note);
    }
    painter.setFont(sheetFont(8));
    painter.setPen(kThrust);
    if (picture.fx != 0)
        labels.write(fxTip, QPointF(picture.fx > 0 ? 1 : -1, -1), picture.fxLabel);
    if (picture.fy != 0)
        labels.write(fyTip, QPointF(-1, picture.fy > 0 ? -1 : 1), picture.fyLabel);
    painter.setPen(kCentre);
    labels.write(centre, QPointF(-1, 1), QStringLiteral("O"));
    painter.setPen(kNote);
    for (int i = 0; i + 1 < at.size() && i < picture.legLabels.size(); ++i) {
        const QPointF leg = at[i + 1] - at[i];
        if (std::hypot(leg.x(), leg.y()) < 1)
            continue;
        const QPointF mid = (at[i] + at[i + 1]) / 2;
        labels.write(mid, mid - middle, picture.legLabels[i]);
    }

    painter.setFont(sheetFont(8));
    drawScaleBar(painter, QPointF(area.left() + 8, area.bottom() - 10), fit.scale(), 90);
}

// Isometric projection: x runs to the lower right, y to the upper right,
// z upwards; the result is in metres with y upwards.
QPointF isometric(double x, double y, double z)
{
    const double c = std::cos(qDegreesToRadians(30.0));
    return {(x + y) * c, (y - x) * 0.5 + z};
}

void drawAxisTriad(QPainter& painter, const QPointF& at)
{
    painter.setPen(QPen(kAxis, 1));
    painter.setFont(sheetFont(8));
    const struct {
        QPointF direction;
        const char* name;
    } axes[] = {{isometric(1, 0, 0), "x"}, {isometric(0, 1, 0), "y"}, {isometric(0, 0, 1), "z"}};
    for (const auto& axis : axes) {
        const QPointF tip = at + QPointF(axis.direction.x(), -axis.direction.y()) * 22;
        drawArrow(painter, at, tip);
        painter.drawText(tip + QPointF(2, -2), QString::fromLatin1(axis.name));
    }
}

void drawSpatial(QPainter& painter, const QRectF& area, const SpatialPicture& picture)
{
    if (picture.nodes.isEmpty())
        return;
    QList<QPointF> metres;
    for (const SpatialPicturePoint& n : picture.nodes)
        metres << isometric(n.x, n.y, n.z);
    const QRectF inner = area.adjusted(40, 28, -40, -40);
    const Fit fit(metres, inner);
    QList<QPointF> at;
    for (const QPointF& m : metres)
        at << fit.map(m.x(), m.y());

    Labels labels(painter, area.adjusted(3, 3, -3, -3));
    painter.setPen(QPen(kPipe, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(at.data(), static_cast<int>(at.size()));
    for (int i = 0; i + 1 < at.size(); ++i)
        labels.avoidLine(at[i], at[i + 1]);

    // U: the straight distance between the fixed points.
    const QPointF first = at.first();
    const QPointF last = at.last();
    painter.setPen(QPen(kCentre, 1.1, Qt::DashLine));
    painter.drawLine(first, last);
    labels.avoidLine(first, last);

    for (int i = 0; i < at.size(); ++i) {
        const bool fixed = i == 0 || i == at.size() - 1;
        painter.setPen(QPen(Qt::black, fixed ? 1.6 : 1));
        if (fixed) {
            painter.drawLine(at[i] + QPointF(-5, -5), at[i] + QPointF(5, 5));
            painter.drawLine(at[i] + QPointF(-5, 5), at[i] + QPointF(5, -5));
        } else {
            painter.setBrush(Qt::black);
            painter.drawEllipse(at[i], 2, 2);
            painter.setBrush(Qt::NoBrush);
        }
    }
    // A long run names only its fixed points: its nodes are listed in the table.
    const bool nameAll = at.size() <= kNamedNodes;
    for (int i = 0; i < at.size(); ++i) {
        const bool fixed = i == 0 || i == at.size() - 1;
        if (!fixed && !nameAll)
            continue;
        painter.setPen(Qt::black);
        painter.setFont(sheetFont(9, fixed));
        labels.write(at[i], QPointF(-1, -1), picture.nodes[i].name);
    }
    painter.setPen(kCentre);
    painter.setFont(sheetFont(9));
    labels.write((first + last) / 2, QPointF(1, 1), picture.straightLabel);

    drawAxisTriad(painter, QPointF(area.left() + 16, area.bottom() - 16));
    painter.setFont(sheetFont(8));
    drawScaleBar(painter, QPointF(area.right() - 140, area.bottom() - 10), fit.scale(), 90);
}

}  // namespace

void drawLayout(QPainter& painter, const QRectF& area, const LayoutPicture& picture)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area);
    if (const auto* plane = std::get_if<PlanePicture>(&picture))
        drawPlane(painter, area, *plane);
    else if (const auto* spatial = std::get_if<SpatialPicture>(&picture))
        drawSpatial(painter, area, *spatial);
    painter.restore();
}

}  // namespace natcomp
