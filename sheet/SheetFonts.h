#pragma once

#include <QFont>

namespace natcomp {

// The sheet's font at a size in the sheet's units (points on paper):
// sans-serif faces that the PDF embeds, Chinese included.
QFont sheetFont(int size, bool bold = false);

}  // namespace natcomp
