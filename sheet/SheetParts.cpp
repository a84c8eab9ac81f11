/*
 * Builds the pieces a calculation sheet is made of: formatted figures, cells and rows, the title
 * block and footer from a SheetHeader, and a SheetWriter that appends blocks to one SheetContent.
 * The writer's constructor sets the footer and puts the title block first, so every sheet opens
 * the same way. Later calls append headings, paragraphs, tables and a picture in the order they
 * are made, and take() hands the content over.
 */
#include "sheet/SheetParts.h"

#include "core/runtime/NumberText.h"

#include <cmath>

namespace natcomp {

namespace {

// Numbers sections in Chinese. 0–9 give a single digit. 10–19 give 十 followed by the units digit,
// or nothing when it is zero, so 10 gives 十 and 13 gives 十三. Anything from 20 up falls back to
// Arabic digits.
QString chineseNumber(int n)
{
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    if (n < 10)
        return digits.mid(n, 1);
    if (n < 20)
        return QStringLiteral("十") + (n % 10 ? digits.mid(n % 10, 1) : QString());
    return QString::number(n);
}

// A blank or whitespace-only field shows a placeholder; any other text is kept as typed,
// untrimmed.
QString orDash(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral("（未填写）") : text; }

}  // namespace

QString fixedText(double value, int decimals)
{
    return std::isfinite(value) ? qText(formatFixed(value, decimals)) : kDash;
}

QString significantText(double value) { return std::isfinite(value) ? qText(formatSignificant(value, 7)) : kDash; }

SheetCell cell(const QString& text, const QColor& colour, bool bold) { return {text, colour, bold}; }

SheetRow row(const QStringList& texts)
{
    SheetRow cells;
    for (const QString& text : texts)
        cells << cell(text);
    return cells;
}

SheetBlock titleBlock(const SheetHeader& header)
{
    const auto caption = [](const QString& text) { return cell(text, Qt::black, true); };
    // Checker and approver sign by hand on a sheet not yet checked: their
    // cells stay empty until filled in.
    SheetBlock block;
    block.kind = SheetBlock::Kind::Table;
    SheetTable& table = block.table;
    table.widths = {1, 2.4, 0.8, 1.6};
    table.rows << SheetRow{caption(QStringLiteral("工程名称")), cell(orDash(header.project)),
                           caption(QStringLiteral("管线号")), cell(orDash(header.line))};
    table.rows << SheetRow{caption(QStringLiteral("计算")), cell(orDash(header.author)),
                           caption(QStringLiteral("日期")), cell(orDash(header.date))};
    table.rows << SheetRow{caption(QStringLiteral("校核")), cell(header.checker.trimmed()),
                           caption(QStringLiteral("版次")), cell(header.revision.trimmed())};
    // The approver row has no second caption and value pair, so two empty cells keep the row at
    // four columns.
    table.rows << SheetRow{caption(QStringLiteral("审核")), cell(header.approver.trimmed()), cell(QString()),
                           cell(QString())};
    return block;
}

QString footerText(const SheetHeader& header)
{
    // For example, project "A", a blank line and revision "2" add "A" and "版次 2" after the prefix,
    // all joined by two spaces; blank fields are left out.
    QStringList footer{QStringLiteral("natcomp 计算书")};
    for (const QString& part : {header.project, header.line})
        if (!part.trimmed().isEmpty())
            footer << part.trimmed();
    if (!header.revision.trimmed().isEmpty())
        footer << QStringLiteral("版次 ") + header.revision.trimmed();
    return footer.join(QStringLiteral("  "));
}

SheetWriter::SheetWriter(const QString& subtitle, const SheetHeader& header)
{
    content_.title = QStringLiteral("计算书");
    content_.subtitle = subtitle;
    content_.footer = footerText(header);
    content_.blocks << titleBlock(header);
}

void SheetWriter::section(const QString& title)
{
    SheetBlock block;
    block.kind = SheetBlock::Kind::Heading;
    // The counter is incremented before use, so the first section is numbered 一.
    block.text = chineseNumber(++sections_) + QStringLiteral("、") + title;
    content_.blocks << block;
}

void SheetWriter::paragraph(const QString& text, const QColor& colour)
{
    SheetBlock block;
    block.kind = SheetBlock::Kind::Paragraph;
    block.text = text;
    block.colour = colour;
    content_.blocks << block;
}

void SheetWriter::table(const QList<double>& widths, const QStringList& header, const QList<SheetRow>& rows)
{
    SheetBlock block;
    block.kind = SheetBlock::Kind::Table;
    block.table.widths = widths;
    for (const QString& text : header)
        block.table.header << cell(text, Qt::black, true);
    block.table.rows = rows;
    content_.blocks << block;
}

void SheetWriter::madeTable(const QList<double>& widths, const QStringList& header, int count,
                            std::function<SheetRow(int)> row)
{
    // The table is appended with no rows. Being the block just appended, it is reached through
    // last() to attach the row count and the maker that builds rows on demand.
    table(widths, header, {});
    SheetTable& made = content_.blocks.last().table;
    made.madeCount = count;
    made.madeRow = std::move(row);
}

void SheetWriter::picture(const LayoutPicture& picture)
{
    SheetBlock block;
    block.kind = SheetBlock::Kind::Picture;
    content_.blocks << block;
    // The content holds a single picture. The block only marks where it stands, and a later call
    // replaces the picture stored here.
    content_.picture = picture;
}

}  // namespace natcomp
