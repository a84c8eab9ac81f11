#pragma once

#include "bridge/QtColour.h"
#include "bridge/QtText.h"
#include "sheet/SheetContent.h"

#include <QString>

#include <string>

namespace natcomp {

// The header fields of a sheet, as typed on it: the title block.
struct SheetHeader {
    QString project;     // 工程名称
    QString line;        // 管线号
    QString author;      // 计算 (the designer)
    QString date;        // 日期
    QString checker{};   // 校核
    QString approver{};  // 审核
    QString revision{};  // 版次
};

// The title block of a sheet, its first block, and the footer of its pages.
SheetBlock titleBlock(const SheetHeader& header);
QString footerText(const SheetHeader& header);

// Figures as the sheet writes them; a figure that is not finite shows as a dash.
QString fixedText(double value, int decimals);
QString significantText(double value);  // 7 significant digits

inline const QString kDash = QStringLiteral("—");

SheetCell cell(const QString& text, const QColor& colour = Qt::black, bool bold = false);
// A row of plain cells.
SheetRow row(const QStringList& texts);

// Appends the blocks of a sheet in reading order, numbering its sections
// 一、二、三、…
class SheetWriter {
public:
    SheetWriter(const QString& subtitle, const SheetHeader& header);

    void section(const QString& title);
    void paragraph(const QString& text, const QColor& colour = Qt::black);
    void table(const QList<double>& widths, const QStringList& header, const QList<SheetRow>& rows);
    // A table of count one-line rows, each made by row(i) when it is needed.
    void madeTable(const QList<double>& widths, const QStringList& header, int count, std::function<SheetRow(int)> row);
    void picture(const LayoutPicture& picture);

    SheetContent take() { return std::move(content_); }

private:
    SheetContent content_;
    int sections_ = 0;
};

}  // namespace natcomp
