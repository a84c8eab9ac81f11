#pragma once

#include "sheet/SheetContent.h"

#include <QList>
#include <QSizeF>

class QPainter;

namespace natcomp {

// The sheet laid out on A4 portrait pages, in points (1/72 inch): tables
// run on over page breaks with their header row repeated, a heading stays
// with what follows it, and every page carries the footer and its number.
class SheetPages {
public:
    explicit SheetPages(SheetContent content);

    static QSizeF pageSize();
    int count() const { return static_cast<int>(pages_.size()); }
    // Paints one page with the painter's units in points.
    void paint(QPainter& painter, int page) const;

private:
    // A block, or the rows [firstRow, endRow) of a table block, at a height.
    struct Piece {
        int block = 0;
        int firstRow = 0;
        int endRow = 0;
        double top = 0;
    };

    void layOut();
    double blockHeight(int block) const;
    // The height that must fit below a heading, or before a table starts.
    double keptHeight(int block) const;
    double rowHeight(const SheetTable& table, const SheetRow& row, bool header) const;
    void paintPiece(QPainter& painter, const Piece& piece) const;
    void paintRow(QPainter& painter, const SheetTable& table, const SheetRow& row, bool header, double top,
                  double height) const;
    void paintTitle(QPainter& painter) const;
    void paintFooter(QPainter& painter, int page) const;

    SheetContent content_;
    QList<QList<double>> rowHeights_;  // per block: the header row first, when it has one
    QList<QList<Piece>> pages_;
};

}  // namespace natcomp
