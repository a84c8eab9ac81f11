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
    // Opens beside the given window, which it may move and whose top
    // freeTop pixels (its picture) it may lie over.
    frmtb(const ChartInput& input, QWidget* beside, int freeTop);

private:
    LoopChartPicture* Picture1;
    QLabel* Label1;
    QLabel* lbldwrs;
    QLabel* Label3;
};

// Where the chart and the window it stands beside go (the top left corners
// of their frames).
struct WindowPair {
    QPoint chart;
    QPoint other;
};

// Places a chart of the given outer size beside another window's frame
// within the screen area. The chart may lie over the other window only in
// its top freeBand pixels (its picture), never over its inputs, results,
// options or buttons. Where the area is wide enough for both, both are
// wholly visible side by side: the chart right of the other window, else
// left of it, else the other window moves to make room. Where it is not,
// the chart goes above the other window over its picture if the area is
// tall enough for that; else the other window moves to the area's left
// edge and the chart right of it, running past the area's right edge.
WindowPair besideWindow(const QRect& other, int freeBand, const QSize& size, const QRect& area);

}  // namespace natcomp
