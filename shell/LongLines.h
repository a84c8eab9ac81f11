#pragma once

class QPlainTextEdit;

namespace natcomp {

// Keeps the shaped glyphs of the box's long lines from one use to the next.
// Qt otherwise shapes a line again each time it measures or paints it,
// several times for every key typed in it; for a line of a megabyte that
// is seconds per key.
void keepLongLinesShaped(QPlainTextEdit* box);

}  // namespace natcomp
