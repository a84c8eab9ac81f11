#pragma once

#include "core/roads/Verdict.h"

#include <QPoint>
#include <QWidget>

namespace natcomp {

// A line drawn over other controls between two points of its parent, one
// pixel wide; it takes no clicks.
class StraightLine : public QWidget {
    Q_OBJECT
public:
    StraightLine(QWidget* parent, const QPoint& from, const QPoint& to, const Rgb& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    Rgb colour_;
};

}  // namespace natcomp
