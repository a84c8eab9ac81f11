/*
 * Turns sheet content into output. renderSheet lays the content out through SheetPages and paints
 * each page, scaled, onto a paged device. exportPdf renders into an in-memory PDF and hands the
 * bytes to OutputFile. sheetText flattens the blocks into newline-separated lines, with table
 * cells separated by tabs.
 */
#include "sheet/SheetOutput.h"

#include "bridge/QtText.h"

#include "core/runtime/OutputFile.h"
#include "sheet/SheetPages.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace natcomp {

namespace {

// Dots per inch of the PDF. Pages are laid out in points and renderSheet scales them to the
// device's pixels.
constexpr int kPdfResolution = 300;

// Newlines inside a cell become spaces, so each table row stays one line of the text copy.
QString rowText(const SheetRow& row)
{
    QStringList cells;
    for (const SheetCell& cell : row)
        cells << QString(cell.text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return cells.join(QLatin1Char('\t'));
}

// Spatial nodes with an empty name, such as the unlabelled middle nodes of a long run, are left
// out; all plane points are listed. Coordinates keep up to 7 significant digits.
QString pictureText(const LayoutPicture& picture)
{
    QStringList points;
    if (const auto* plane = std::get_if<PlanePicture>(&picture)) {
        for (const PicturePoint& p : plane->points)
            points << QStringLiteral("%1 (%2, %3)").arg(p.name).arg(p.x, 0, 'g', 7).arg(p.y, 0, 'g', 7);
    } else if (const auto* spatial = std::get_if<SpatialPicture>(&picture)) {
        for (const SpatialPicturePoint& n : spatial->nodes)
            if (!n.name.isEmpty())
                points << QStringLiteral("%1 (%2, %3, %4)")
                              .arg(n.name)
                              .arg(n.x, 0, 'g', 7)
                              .arg(n.y, 0, 'g', 7)
                              .arg(n.z, 0, 'g', 7);
    }
    return QStringLiteral("（简图）") + points.join(QStringLiteral(" → "));
}

}  // namespace

bool renderSheet(const SheetContent& content, QPagedPaintDevice& device)
{
    const SheetPages pages(content);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QSizeF paintable(device.width(), device.height());  // the printable area, device pixels
    const QSizeF page = SheetPages::pageSize();
    // The smaller ratio is used so that a whole A4 page fits. For example, 2480×3508 pixels give
    // 2480/595.28 ≈ 4.166 and 3508/841.89 ≈ 4.167, so 4.166 is used. The offset centres the page
    // horizontally only, and the page stays at the top.
    const double scale = std::min(paintable.width() / page.width(), paintable.height() / page.height());
    const QPointF offset((paintable.width() - page.width() * scale) / 2, 0);
    for (int i = 0; i < pages.count(); ++i) {
        // Every page after the first asks the device for a new page; a refusal stops rendering
        // with false.
        if (i > 0 && !device.newPage())
            return false;
        // Saving and restoring around each page keeps translate and scale from compounding from
        // page to page.
        painter.save();
        painter.translate(offset);
        painter.scale(scale, scale);
        pages.paint(painter, i);
        painter.restore();
    }
    return painter.end();
}

bool exportPdf(const SheetContent& content, const QString& path, QString* reason)
{
    // Opened (or refused) first; the pages are made in memory and written
    // as a whole, so that the file is the whole PDF or not there at all.
    OutputFile file(path.toStdString());
    if (file.isOpen()) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            writer.setResolution(kPdfResolution);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            writer.setTitle(content.title + QLatin1Char(' ') + content.subtitle);
            writer.setCreator(QStringLiteral("natcomp"));
            if (!renderSheet(content, writer)) {
                if (reason)
                    *reason = QStringLiteral("无法绘制计算书");
                return false;
            }
        }
        const QByteArray& bytes = pdf.data();
        // Both the write and the commit must succeed. Either failing, like a file that did not
        // open, falls through to the reason OutputFile gives.
        if (file.write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) && file.commit())
            return true;
    }
    if (reason)
        *reason = qText(file.reason());
    return false;
}

// The text is laid out as title, subtitle and a blank line, then the blocks, then a blank line and
// the footer, ending in a newline. Each heading is preceded by a blank line.
QString sheetText(const SheetContent& content)
{
    QStringList lines;
    lines << content.title << content.subtitle << QString();
    for (const SheetBlock& block : content.blocks) {
        switch (block.kind) {
        case SheetBlock::Kind::Heading:
            lines << QString() << block.text;
            break;
        case SheetBlock::Kind::Paragraph:
            lines << block.text;
            break;
        case SheetBlock::Kind::Picture:
            lines << pictureText(content.picture);
            break;
        case SheetBlock::Kind::Table:
            if (!block.table.header.isEmpty())
                lines << rowText(block.table.header);
            // rowAt calls madeRow for the rows past the given ones, so the text copy makes every
            // row of a long table.
            for (int r = 0; r < block.table.rowCount(); ++r)
                lines << rowText(block.table.rowAt(r));
            break;
        }
    }
    lines << QString() << content.footer;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace natcomp
