#pragma once

#include <QWidget>

namespace natcomp {

// A fixed diagram from the resources (SVG), stretched to the widget. The
// drawing is rendered once per run at the screen's pixel density and kept
// in Qt's pixmap cache, so that reopening a screen neither reads nor draws
// it again.
class DiagramView : public QWidget {
    Q_OBJECT
public:
    DiagramView(const QString& resource, QWidget* parent);

    // The drawing could be read.
    bool isValid() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
};

// The diagram at the given size and pixel density, from the cache or
// rendered into it; a null pixmap when the resource is no valid drawing.
QPixmap diagramPixmap(const QString& resource, const QSize& size, qreal devicePixelRatio);

}  // namespace natcomp
