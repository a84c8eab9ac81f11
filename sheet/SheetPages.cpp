/*
 * Lays sheet content out on A4 pages in points and paints it. The constructor measures each table
 * block's row heights, then layOut walks the blocks in order and appends Placements to pages_.
 * replaceBlock swaps one block, measures it again and redoes the whole layout. blockHeight,
 * rowHeight and keptHeight all read rowHeights_, so measuring must come before layOut. paint draws
 * the title on page 0, then the page's placements clipped above the footer, then the footer.
 */
#include "sheet/SheetPages.h"

#include "sheet/LayoutDrawing.h"
#include "sheet/SheetFonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace natcomp {

namespace {

constexpr double kPageWidth = 595.28;  // A4, points
constexpr double kPageHeight = 841.89;
constexpr double kMarginX = 50;
constexpr double kMarginTop = 46;
constexpr double kMarginBottom = 56;
// 595.28 − 2·50 = 495.28 points between the side margins.
constexpr double kContentWidth = kPageWidth - 2 * kMarginX;
constexpr double kContentBottom = kPageHeight - kMarginBottom;
// Half the content area: (785.89 − 46) / 2 ≈ 369.9 points. Less than this left on a page lets a
// heading that does not fit move on.
constexpr double kHalfPage = (kContentBottom - kMarginTop) / 2;
constexpr double kCellPadding = 3;
constexpr double kPictureHeight = 320;
constexpr double kBlockGap = 6;
constexpr double kShortTable = 260;  // a table up to this height is not split
constexpr int kTitleSize = 20;
constexpr int kSubtitleSize = 12;
constexpr int kHeadingSize = 12;
constexpr int kBodySize = 9;
constexpr int kFooterSize = 8;

const int kWrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// Height of the text wrapped at the given width. The 1e6 height leaves the text unbounded
// downward.
double textHeight(const QFont& font, double width, const QString& text)
{
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), kWrap, text).height();
}

// The title line, 4 points, the subtitle line and 14 points. The first page's blocks start this
// far below the top margin, and paintTitle uses the same 4-point gap.
double titleHeight()
{
    return QFontMetricsF(sheetFont(kTitleSize, true)).height() + 4 + QFontMetricsF(sheetFont(kSubtitleSize)).height() +
           14;
}

// Relative widths are scaled to the content width. For {3, 1.3, 0.7, 2.2} the total is 7.2, so the
// first column is 495.28·3/7.2 ≈ 206.4 points. Widths summing to zero give zero-wide columns.
QList<double> columnWidths(const SheetTable& table)
{
    double total = 0;
    for (double w : table.widths)
        total += w;
    QList<double> widths;
    for (double w : table.widths)
        widths << (total > 0 ? kContentWidth * w / total : 0);
    return widths;
}

}  // namespace

SheetPages::SheetPages(SheetContent content) : content_(std::move(content))
{
    for (int b = 0; b < content_.blocks.size(); ++b) {
        // One entry per block keeps rowHeights_ indexed like blocks; measure fills only the
        // entries of tables.
        rowHeights_.append(RowHeights{});
        measure(b);
    }
    layOut();
}

QSizeF SheetPages::pageSize() { return {kPageWidth, kPageHeight}; }
double SheetPages::contentTop() { return kMarginTop; }
double SheetPages::contentBottom() { return kContentBottom; }

void SheetPages::replaceBlock(int index, const SheetBlock& block, const QString& footer)
{
    // An out-of-range index changes nothing, not even the footer.
    if (index < 0 || index >= content_.blocks.size())
        return;
    content_.blocks[index] = block;
    content_.footer = footer;
    measure(index);
    layOut();
}

// A row is as tall as its tallest cell wrapped in its column less padding, at least one body line,
// plus padding top and bottom. Cells past the last column are not measured.
double SheetPages::cellRowHeight(const SheetTable& table, const SheetRow& row, bool header) const
{
    const QList<double> widths = columnWidths(table);
    double height = QFontMetricsF(sheetFont(kBodySize)).height();
    for (int c = 0; c < row.size() && c < widths.size(); ++c) {
        const QFont font = sheetFont(kBodySize, header || row[c].bold);
        height = std::max(height, textHeight(font, widths[c] - 2 * kCellPadding, row[c].text));
    }
    return height + 2 * kCellPadding;
}

void SheetPages::measure(int index)
{
    const SheetBlock& block = content_.blocks[index];
    RowHeights& heights = rowHeights_[index];
    heights = RowHeights{};
    if (block.kind != SheetBlock::Kind::Table)
        return;
    if (!block.table.header.isEmpty())
        heights.heights << cellRowHeight(block.table, block.table.header, true);
    for (const SheetRow& row : block.table.rows)
        heights.heights << cellRowHeight(block.table, row, false);
    // Made rows are not measured, since their text exists only when painted: each counts as one
    // body line plus padding.
    heights.madeHeight = QFontMetricsF(sheetFont(kBodySize)).height() + 2 * kCellPadding;
}

double SheetPages::headerHeight(int block) const
{
    return content_.blocks[block].table.header.isEmpty() ? 0 : rowHeights_[block].heights[0];
}

double SheetPages::rowHeight(int block, int row) const
{
    const RowHeights& h = rowHeights_[block];
    // The offset skips the header's entry. With a header and 3 given rows, row 2 reads heights[3]
    // and row 5 gets madeHeight.
    const int offset = content_.blocks[block].table.header.isEmpty() ? 0 : 1;
    return row + offset < h.heights.size() ? h.heights[row + offset] : h.madeHeight;
}

double SheetPages::blockHeight(int index) const
{
    const SheetBlock& block = content_.blocks[index];
    switch (block.kind) {
    case SheetBlock::Kind::Heading:
        return QFontMetricsF(sheetFont(kHeadingSize, true)).height() + 8;
    case SheetBlock::Kind::Paragraph:
        return textHeight(sheetFont(kBodySize), kContentWidth, block.text) + kBlockGap;
    case SheetBlock::Kind::Picture:
        return kPictureHeight + kBlockGap;
    case SheetBlock::Kind::Table:
        break;
    }
    // A table's height is the gap, the header, the given rows and madeCount made rows.
    double height = kBlockGap;
    for (double h : rowHeights_[index].heights)
        height += h;
    return height + block.table.madeCount * rowHeights_[index].madeHeight;
}

double SheetPages::keptHeight(int index) const
{
    const SheetBlock& block = content_.blocks[index];
    // A table up to kShortTable must fit whole. A longer one only needs its header and first row,
    // since the rest may run on.
    if (block.kind != SheetBlock::Kind::Table || blockHeight(index) <= kShortTable)
        return blockHeight(index);
    return headerHeight(index) + (block.table.rowCount() > 0 ? rowHeight(index, 0) : 0);
}

double SheetPages::sectionHeight(int heading) const
{
    double height = blockHeight(heading);
    // The section runs from the heading up to the next heading or the last block.
    for (int b = heading + 1; b < content_.blocks.size() && content_.blocks[b].kind != SheetBlock::Kind::Heading; ++b)
        height += blockHeight(b);
    return height;
}

void SheetPages::layOut()
{
    // Layout restarts with one empty page, and the first page starts below the title.
    pages_ = {{}};
    double y = kMarginTop + titleHeight();
    const auto newPage = [&] {
        pages_.append(QList<Placement>());
        y = kMarginTop;
    };
    // The first page holds the title: it is never left for the next.
    const auto fresh = [&] { return pages_.last().isEmpty() && pages_.size() > 1; };
    const int count = static_cast<int>(content_.blocks.size());
    for (int b = 0; b < count; ++b) {
        const SheetBlock& block = content_.blocks[b];
        if (block.kind == SheetBlock::Kind::Heading) {
            // A section that fits stays; one that does not starts on a new
            // page when less than half of this one is left, or when the
            // heading could not keep what follows it here.
            const double left = kContentBottom - y;
            const double kept = blockHeight(b) + (b + 1 < count ? keptHeight(b + 1) : 0);
            // Example: 300 points left, less than half a page, and a 400-point section, so it
            // moves. With 500 left, a 600-point section and 100 points kept after the heading, it
            // stays.
            if (!fresh() && sectionHeight(b) > left && (left < kHalfPage || kept > left))
                newPage();
        } else if (block.kind != SheetBlock::Kind::Table) {
            // Paragraphs and pictures are never split: one that would cross the bottom moves to a
            // new page.
            if (!fresh() && y + blockHeight(b) > kContentBottom)
                newPage();
        }
        if (block.kind != SheetBlock::Kind::Table) {
            pages_.last().append({b, 0, 0, y, blockHeight(b)});
            y += blockHeight(b);
            continue;
        }
        // A table starts on a new page when even its kept height does not fit below what this page
        // holds.
        if (y + keptHeight(b) > kContentBottom && !pages_.last().isEmpty())
            newPage();
        // A table, row by row, its header repeated on each page it reaches.
        const double header = headerHeight(b);
        const int rows = block.table.rowCount();
        int row = 0;
        while (row < rows) {
            double height = header;
            int end = row;
            // Rows are added while they fit. The header's height is counted again on every page,
            // so it is repeated.
            while (end < rows && y + height + rowHeight(b, end) <= kContentBottom) {
                if (end >= block.table.rows.size()) {
                    // Made rows are all one line high: as many as fit at once.
                    const double made = rowHeights_[b].madeHeight;
                    // With 100 points left and made rows 17 points high, 5 rows are placed at once
                    // instead of one by one.
                    const int fit = std::min(rows - end, static_cast<int>((kContentBottom - y - height) / made));
                    height += fit * made;
                    end += fit;
                    break;
                }
                height += rowHeight(b, end);
                ++end;
            }
            // If no row fit, the table moves to a new page and tries again. On a page that is
            // already empty, one row is placed anyway.
            if (end == row) {
                if (!pages_.last().isEmpty()) {
                    newPage();
                    continue;
                }
                // A row taller than a page: placed anyway, so that the layout ends.
                height += rowHeight(b, row);
                end = row + 1;
            }
            pages_.last().append({b, row, end, y, height});
            y += height;
            row = end;
            // The while loop's next pass starts on a new page with the header counted again.
            if (row < rows)
                newPage();
        }
        // The table's gap is added after its last piece, because the placements' heights leave it
        // out.
        y += kBlockGap;
    }
}

void SheetPages::paint(QPainter& painter, int page) const
{
    // A page outside the range paints nothing.
    if (page < 0 || page >= count())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), pageSize()), Qt::white);
    if (page == 0)
        paintTitle(painter);
    // A row taller than a page (an endless header text) stays above the footer.
    painter.save();
    // The clip keeps an over-tall row from covering the footer.
    painter.setClipRect(QRectF(0, 0, kPageWidth, kContentBottom));
    for (const Placement& piece : pages_[page])
        paintPiece(painter, piece);
    painter.restore();
    paintFooter(painter, page);
    painter.restore();
}

void SheetPages::paintTitle(QPainter& painter) const
{
    const QFont title = sheetFont(kTitleSize, true);
    const double titleLine = QFontMetricsF(title).height();
    painter.setPen(Qt::black);
    painter.setFont(title);
    painter.drawText(QRectF(kMarginX, kMarginTop, kContentWidth, titleLine), Qt::AlignHCenter | Qt::AlignTop,
                     content_.title);
    const QFont subtitle = sheetFont(kSubtitleSize);
    painter.setFont(subtitle);
    painter.drawText(QRectF(kMarginX, kMarginTop + titleLine + 4, kContentWidth, QFontMetricsF(subtitle).height()),
                     Qt::AlignHCenter | Qt::AlignTop, content_.subtitle);
}

void SheetPages::paintFooter(QPainter& painter, int page) const
{
    const QFont font = sheetFont(kFooterSize);
    // The footer text sits 18 points below the content area, with its rule 4 points above that.
    const double top = kPageHeight - kMarginBottom + 18;
    painter.setPen(QPen(QColor(120, 120, 120), 0.5));
    painter.drawLine(QPointF(kMarginX, top - 4), QPointF(kPageWidth - kMarginX, top - 4));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QRectF line(kMarginX, top, kContentWidth, metrics.height());
    const QString number = QStringLiteral("第 %1 页  共 %2 页").arg(page + 1).arg(count());
    // The footer text is elided to leave the page number's width plus 20 points.
    const double room = kContentWidth - metrics.horizontalAdvance(number) - 20;
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, metrics.elidedText(content_.footer, Qt::ElideRight, room));
    painter.drawText(line, Qt::AlignRight | Qt::AlignTop, number);
}

void SheetPages::paintPiece(QPainter& painter, const Placement& piece) const
{
    const SheetBlock& block = content_.blocks[piece.block];
    switch (block.kind) {
    case SheetBlock::Kind::Heading: {
        const QFont font = sheetFont(kHeadingSize, true);
        painter.setFont(font);
        painter.setPen(block.colour);
        painter.drawText(QRectF(kMarginX, piece.top + 4, kContentWidth, QFontMetricsF(font).height()),
                         Qt::AlignLeft | Qt::AlignTop, block.text);
        return;
    }
    case SheetBlock::Kind::Paragraph: {
        const QFont font = sheetFont(kBodySize);
        painter.setFont(font);
        painter.setPen(block.colour);
        painter.drawText(QRectF(kMarginX, piece.top, kContentWidth, textHeight(font, kContentWidth, block.text)), kWrap,
                         block.text);
        return;
    }
    case SheetBlock::Kind::Picture:
        paintPicture(painter, QRectF(kMarginX, piece.top, kContentWidth, kPictureHeight));
        return;
    case SheetBlock::Kind::Table:
        break;
    }
    double y = piece.top;
    // Each piece of a table paints the header at its top, which repeats it on every page the table
    // reaches.
    if (!block.table.header.isEmpty()) {
        const double h = headerHeight(piece.block);
        paintRow(painter, block.table, block.table.header, true, y, h);
        y += h;
    }
    for (int r = piece.firstRow; r < piece.endRow; ++r) {
        const double h = rowHeight(piece.block, r);
        paintRow(painter, block.table, block.table.rowAt(r), false, y, h);
        y += h;
    }
}

void SheetPages::paintPicture(QPainter& painter, const QRectF& area) const
{
    const auto draw = [this, &area](QPainter& p) {
        p.setPen(QPen(QColor(160, 160, 160), 0.5));
        p.drawRect(area);
        drawLayout(p, area, content_.picture);
    };
    // A painter without a device is treated as a printer and gets the drawing directly.
    const int device = painter.device() ? painter.device()->devType() : QInternal::Printer;
    const bool screen = device == QInternal::Widget || device == QInternal::Image || device == QInternal::Pixmap;
    if (!screen) {
        draw(painter);
        return;
    }
    // The cached image is redrawn only when it is empty or the effective pixel scale (horizontal
    // world scale times device pixel ratio) has changed. A sheet has one picture, so one cache
    // serves it.
    const double scale = painter.worldTransform().m11() * painter.device()->devicePixelRatioF();
    if (pictureCache_.isNull() || pictureScale_ != scale) {
        // One extra pixel each way covers the rounding of the scaled size.
        const QSize size = (area.size() * scale).toSize() + QSize(1, 1);
        pictureCache_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        pictureCache_.fill(Qt::white);
        QPainter p(&pictureCache_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(scale, scale);
        p.translate(-area.topLeft());
        draw(p);
        pictureScale_ = scale;
    }
    // The image is drawn back into the area at its size in points, divided by the scale it was
    // made at.
    painter.drawImage(QRectF(area.topLeft(), QSizeF(pictureCache_.size()) / scale), pictureCache_);
}

void SheetPages::paintRow(QPainter& painter, const SheetTable& table, const SheetRow& row, bool header, double top,
                          double height) const
{
    const QList<double> widths = columnWidths(table);
    double x = kMarginX;
    // Every column is boxed, even where the row has fewer cells, so short rows show empty cells.
    for (int c = 0; c < widths.size(); ++c) {
        const QRectF cell(x, top, widths[c], height);
        if (header)
            painter.fillRect(cell, QColor(232, 232, 232));
        painter.setPen(QPen(QColor(110, 110, 110), 0.5));
        painter.drawRect(cell);
        if (c < row.size()) {
            painter.setFont(sheetFont(kBodySize, header || row[c].bold));
            painter.setPen(row[c].colour);
            painter.drawText(cell.adjusted(kCellPadding, kCellPadding, -kCellPadding, -kCellPadding), kWrap,
                             row[c].text);
        }
        x += widths[c];
    }
}

}  // namespace natcomp
