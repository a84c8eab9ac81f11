#pragma once

namespace natcomp {

class SheetWriter;
struct LoopSizing;

// The square loop sized by the allowable stress range: the ratio, the size
// found with its thrust and stress, the loop one step lower, and the
// guided-cantilever cross-check; or why no size was found.
void writeSizingSection(SheetWriter& writer, const LoopSizing& sizing);

}  // namespace natcomp
