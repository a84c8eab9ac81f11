#pragma once

#include <QRect>
#include <QWidget>

class QLabel;

namespace natcomp {

class LoopChartPicture;
struct ChartInput;

// The chart of square-loop sizes with the thermal elongation per metre of
// the square-loop screen's inputs, computed once when the chart opens. It
// has no owner and stands beside the square-loop screen.
class frmtb : public QWidget {
    Q_OBJECT
public:
    frmtb(const ChartInput& input, const QWidget* beside);

    LoopChartPicture* Picture1;
    QLabel* Label1;
    QLabel* lbldwrs;
    QLabel* Label3;

};

// Where a window of the given outer size goes beside another window's
// frame: to its right, else to its left, else as far right as the screen
// area allows, over the other window; never above the area's top.
QPoint besideWindow(const QRect& other, const QSize& size, const QRect& area);

}  // namespace natcomp
