#pragma once

#include <QWidget>

namespace natcomp {

// The table of standard square-loop sizes, drawn from its data: black
// ground, cyan rules, green figures, red type numerals. Under the table,
// one line says why cells are blank; below that the picture leaves a band
// for the chart's figure.
class LoopChartPicture : public QWidget {
    Q_OBJECT
public:
    explicit LoopChartPicture(QWidget* parent);

    // Where the figure's line goes, below the table and its note.
    int figureTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace natcomp
