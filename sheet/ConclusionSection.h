#pragma once

namespace natcomp {

class SheetWriter;
struct Conclusion;

// 结论: each check's verdict and the one overall line, naming what was not checked.
void writeConclusionSection(SheetWriter& writer, const Conclusion& conclusion);

}  // namespace natcomp
