#pragma once

#include "sheet/SheetContent.h"

#include <QImage>
#include <QList>
#include <QSizeF>

class QPainter;

namespace natcomp {

// The sheet laid out on A4 portrait pages, in points (1/72 inch): tables
// run on over page breaks with their header row repeated, a heading stays
// with what follows it, a section that fits in what is left of a page goes
// on that page and one that does not starts a new page only when less
// than half of the page is left, and every page carries the footer and its
// number. The rows a table makes (SheetTable::madeRow) are one line high
// each and made only when a page that shows them is painted.
class SheetPages {
public:
    explicit SheetPages(SheetContent content);

    static QSizeF pageSize();
    // The part of a page that holds the blocks (points).
    static double contentTop();
    static double contentBottom();

    int count() const { return static_cast<int>(pages_.size()); }
    // Paints one page with the painter's units in points.
    void paint(QPainter& painter, int page) const;

    // Puts another block in place of one (the header, as it is typed) and
    // another footer, and lays the pages out again; only that block is
    // measured anew.
    void replaceBlock(int index, const SheetBlock& block, const QString& footer);

    // A block, or the rows [firstRow, endRow) of a table block, placed at
    // a height of a page.
    struct Placement {
        int block = 0;
        int firstRow = 0;
        int endRow = 0;
        double top = 0;
        double height = 0;
    };
    const QList<Placement>& placements(int page) const { return pages_[page]; }
    const SheetContent& content() const { return content_; }
    // The height of the section that starts at a heading, to the next heading.
    double sectionHeight(int heading) const;

private:
    // The heights of a block's rows: the header row first, when it has
    // one, and the given rows; every made row is madeHeight high.
    struct RowHeights {
        QList<double> heights;
        double madeHeight = 0;
    };

    void measure(int block);
    void layOut();
    double blockHeight(int block) const;
    double headerHeight(int block) const;
    double rowHeight(int block, int row) const;
    // The height that must fit below a heading, or before a table starts.
    double keptHeight(int block) const;
    double cellRowHeight(const SheetTable& table, const SheetRow& row, bool header) const;
    void paintPiece(QPainter& painter, const Placement& piece) const;
    void paintPicture(QPainter& painter, const QRectF& area) const;
    void paintRow(QPainter& painter, const SheetTable& table, const SheetRow& row, bool header, double top,
                  double height) const;
    void paintTitle(QPainter& painter) const;
    void paintFooter(QPainter& painter, int page) const;

    SheetContent content_;
    QList<RowHeights> rowHeights_;  // per block
    QList<QList<Placement>> pages_;
    // The drawing as last painted on a screen, at that scale: a long run
    // takes long to draw, and a key typed into the title block paints the
    // page again. Paper always gets the drawing itself.
    mutable QImage pictureCache_;
    mutable double pictureScale_ = 0;
};

}  // namespace natcomp
