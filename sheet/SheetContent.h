#pragma once

#include "core/analysis/LoopSizing.h"
#include "sheet/LayoutPicture.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace natcomp {

// The calculation sheet as a document: headings, paragraphs, tables and the
// drawing, in reading order. The pages, the PDF, the print and the text
// copy are all made from it.
struct SheetCell {
    QString text;
    QColor colour = Qt::black;
    bool bold = false;
};

using SheetRow = QList<SheetCell>;

struct SheetTable {
    QList<double> widths;  // relative column widths
    SheetRow header;       // none for a table without a header row
    QList<SheetRow> rows;
    // A long table of one-line rows after the rows above (a spatial run's
    // nodes): each row is made only where it is painted or copied.
    int madeCount = 0;
    std::function<SheetRow(int)> madeRow;

    int rowCount() const { return static_cast<int>(rows.size()) + madeCount; }
    SheetRow rowAt(int index) const { return index < rows.size() ? rows[index] : madeRow(index - rows.size()); }
};

struct SheetBlock {
    enum class Kind { Heading, Paragraph, Table, Picture };
    Kind kind = Kind::Paragraph;
    QString text;  // of a heading or a paragraph
    QColor colour = Qt::black;
    SheetTable table;
};

struct SheetContent {
    QString title;     // 计算书
    QString subtitle;  // what was calculated
    QString footer;    // on every page, before the page number
    QList<SheetBlock> blocks;
    LayoutPicture picture;             // drawn where the Picture block stands
    QString problem;                   // the bad field of the stress check, named; empty when there is none
    std::optional<LoopSizing> sizing;  // the square loop's size by the allowable stress range, as written
    QString routeMessage;              // why the spatial run has no route analysis; empty when it has one
};

}  // namespace natcomp
