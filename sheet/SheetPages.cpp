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
constexpr double kContentWidth = kPageWidth - 2 * kMarginX;
constexpr double kContentBottom = kPageHeight - kMarginBottom;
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

double textHeight(const QFont& font, double width, const QString& text)
{
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), kWrap, text).height();
}

double titleHeight()
{
    return QFontMetricsF(sheetFont(kTitleSize, true)).height() + 4 + QFontMetricsF(sheetFont(kSubtitleSize)).height() +
           14;
}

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

SheetPages::SheetPages(SheetContent content) : content_(std::move(content)) { layOut(); }

QSizeF SheetPages::pageSize() { return {kPageWidth, kPageHeight}; }

double SheetPages::rowHeight(const SheetTable& table, const SheetRow& row, bool header) const
{
    const QList<double> widths = columnWidths(table);
    double height = QFontMetricsF(sheetFont(kBodySize)).height();
    for (int c = 0; c < row.size() && c < widths.size(); ++c) {
        const QFont font = sheetFont(kBodySize, header || row[c].bold);
        height = std::max(height, textHeight(font, widths[c] - 2 * kCellPadding, row[c].text));
    }
    return height + 2 * kCellPadding;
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
    double height = kBlockGap;
    for (double h : rowHeights_[index])
        height += h;
    return height;
}

double SheetPages::keptHeight(int index) const
{
    const SheetBlock& block = content_.blocks[index];
    if (block.kind == SheetBlock::Kind::Paragraph)
        return std::min(blockHeight(index), 40.0);
    if (block.kind != SheetBlock::Kind::Table)
        return blockHeight(index);
    const QList<double>& rows = rowHeights_[index];
    if (blockHeight(index) <= kShortTable)
        return blockHeight(index);
    return rows.isEmpty() ? 0 : rows[0] + (rows.size() > 1 ? rows[1] : 0);
}

void SheetPages::layOut()
{
    rowHeights_.clear();
    for (const SheetBlock& block : content_.blocks) {
        QList<double> heights;
        if (block.kind == SheetBlock::Kind::Table) {
            if (!block.table.header.isEmpty())
                heights << rowHeight(block.table, block.table.header, true);
            for (const SheetRow& row : block.table.rows)
                heights << rowHeight(block.table, row, false);
        }
        rowHeights_ << heights;
    }

    pages_ = {{}};
    double y = kMarginTop + titleHeight();
    const auto newPage = [&] {
        pages_.append(QList<Piece>());
        y = kMarginTop;
    };
    for (int b = 0; b < content_.blocks.size(); ++b) {
        const SheetBlock& block = content_.blocks[b];
        const bool pageEmpty = pages_.last().isEmpty() && (pages_.size() > 1);
        if (block.kind != SheetBlock::Kind::Table) {
            // A heading keeps with it what follows: a picture or a short table whole, else its start.
            double needed = blockHeight(b);
            if (block.kind == SheetBlock::Kind::Heading && b + 1 < content_.blocks.size())
                needed += keptHeight(b + 1);
            if (y + needed > kContentBottom && !pageEmpty)
                newPage();
            pages_.last().append({b, 0, 0, y});
            y += blockHeight(b);
            continue;
        }
        if (y + keptHeight(b) > kContentBottom && !pages_.last().isEmpty())
            newPage();
        // A table, row by row, its header repeated on each page it reaches.
        const bool hasHeader = !block.table.header.isEmpty();
        const double headerHeight = hasHeader ? rowHeights_[b][0] : 0;
        int row = 0;
        const int rows = static_cast<int>(block.table.rows.size());
        while (row < rows) {
            double height = headerHeight;
            int end = row;
            while (end < rows && y + height + rowHeights_[b][end + (hasHeader ? 1 : 0)] <= kContentBottom) {
                height += rowHeights_[b][end + (hasHeader ? 1 : 0)];
                ++end;
            }
            if (end == row) {
                const bool empty = pages_.last().isEmpty();
                if (!empty) {
                    newPage();
                    continue;
                }
                // A row taller than a page: placed anyway, so that the layout ends.
                height += rowHeights_[b][row + (hasHeader ? 1 : 0)];
                end = row + 1;
            }
            pages_.last().append({b, row, end, y});
            y += height;
            row = end;
            if (row < rows)
                newPage();
        }
        y += kBlockGap;
    }
}

void SheetPages::paint(QPainter& painter, int page) const
{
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
    painter.setClipRect(QRectF(0, 0, kPageWidth, kContentBottom));
    for (const Piece& piece : pages_[page])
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
    const double top = kPageHeight - kMarginBottom + 18;
    painter.setPen(QPen(QColor(120, 120, 120), 0.5));
    painter.drawLine(QPointF(kMarginX, top - 4), QPointF(kPageWidth - kMarginX, top - 4));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QRectF line(kMarginX, top, kContentWidth, metrics.height());
    const QString number = QStringLiteral("第 %1 页  共 %2 页").arg(page + 1).arg(count());
    const double room = kContentWidth - metrics.horizontalAdvance(number) - 20;
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, metrics.elidedText(content_.footer, Qt::ElideRight, room));
    painter.drawText(line, Qt::AlignRight | Qt::AlignTop, number);
}

void SheetPages::paintPiece(QPainter& painter, const Piece& piece) const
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
    case SheetBlock::Kind::Picture: {
        const QRectF area(kMarginX, piece.top, kContentWidth, kPictureHeight);
        painter.setPen(QPen(QColor(160, 160, 160), 0.5));
        painter.drawRect(area);
        drawLayout(painter, area, content_.picture);
        return;
    }
    case SheetBlock::Kind::Table:
        break;
    }
    const bool hasHeader = !block.table.header.isEmpty();
    double y = piece.top;
    if (hasHeader) {
        const double h = rowHeights_[piece.block][0];
        paintRow(painter, block.table, block.table.header, true, y, h);
        y += h;
    }
    for (int r = piece.firstRow; r < piece.endRow; ++r) {
        const double h = rowHeights_[piece.block][r + (hasHeader ? 1 : 0)];
        paintRow(painter, block.table, block.table.rows[r], false, y, h);
        y += h;
    }
}

void SheetPages::paintRow(QPainter& painter, const SheetTable& table, const SheetRow& row, bool header, double top,
                          double height) const
{
    const QList<double> widths = columnWidths(table);
    double x = kMarginX;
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
