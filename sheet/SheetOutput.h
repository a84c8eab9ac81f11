#pragma once

#include "sheet/SheetContent.h"

#include <QString>

class QPagedPaintDevice;

namespace natcomp {

// Paints every page of the sheet onto a paged device (a PDF writer or a
// printer), each A4 page scaled to fit the device's printable area.
bool renderSheet(const SheetContent& content, QPagedPaintDevice& device);

// Writes the sheet as a PDF file, A4 portrait, its text embedded in
// Chinese fonts, by the rule of every output file (core/runtime/OutputFile.h):
// an older file at the path is replaced only by the whole new one, a
// character device is written directly, anything else is refused. False,
// with the reason when asked for, when the file cannot be written.
bool exportPdf(const SheetContent& content, const QString& path, QString* reason = nullptr);

// The sheet as plain text: headings, paragraphs and tables (cells separated
// by tabs), for the clipboard.
QString sheetText(const SheetContent& content);

}  // namespace natcomp
