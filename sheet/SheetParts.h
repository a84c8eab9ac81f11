#pragma once

#include "core/roads/Rgb.h"
#include "sheet/SheetContent.h"

#include <QString>

#include <string>

namespace natcomp {

// The header fields of a sheet, as typed on it.
struct SheetHeader {
    QString project;  // 工程名称
    QString line;     // 管线号
    QString author;   // 计算人
    QString date;     // 日期
};

// Figures as the sheet writes them; a figure that is not finite shows as a dash.
QString fixedText(double value, int decimals);
QString significantText(double value);  // 7 significant digits
QString qText(const std::string& text);
QColor qColour(const Rgb& rgb);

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
    void picture(const LayoutPicture& picture);

    SheetContent take() { return std::move(content_); }

private:
    SheetContent content_;
    int sections_ = 0;
};

}  // namespace natcomp
