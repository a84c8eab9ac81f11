/*
 * Draws an SVG resource scaled to the widget. Each resource, size and pixel ratio is rendered once
 * into QPixmapCache; the view paints the cached pixmap and counts as valid when that rendering
 * succeeds.
 */
#include "shell/DiagramView.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace natcomp {

QPixmap diagramPixmap(const QString& resource, const QSize& size, qreal devicePixelRatio)
{
    const QString key = QStringLiteral("natcomp-diagram:%1:%2x%3@%4")
                            .arg(resource)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QSvgRenderer renderer(resource);
    // An unreadable resource or an empty size gives a null pixmap, which is not cached.
    if (!renderer.isValid() || size.isEmpty())
        return {};
    // The pixmap is rendered in device pixels, so 200×100 at ratio 1.5 gives 300×150. It is then
    // marked with the ratio so it paints at 200×100.
    pixmap = QPixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(), QSizeF(pixmap.size())));
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

DiagramView::DiagramView(const QString& resource, QWidget* parent) : QWidget(parent), resource_(resource) {}

bool DiagramView::isValid() const { return !diagramPixmap(resource_, size(), devicePixelRatio()).isNull(); }

void DiagramView::paintEvent(QPaintEvent*)
{
    const QPixmap pixmap = diagramPixmap(resource_, size(), devicePixelRatio());
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QPoint(), pixmap);
}

}  // namespace natcomp
