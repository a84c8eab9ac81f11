#pragma once

#include <QString>

namespace natcomp {

class SheetWriter;
struct PlaneAnalysis;
struct PlaneLayout;
struct Forces;

// 固定点反力: the loads that the pipe exerts on each anchor, operating and at
// installation, in kgf and kN, with their sign convention, and why the
// operating force differs from the screen's thrust under a cold spring.
void writeReactionSection(SheetWriter& writer, const PlaneLayout& layout, const PlaneAnalysis& analysis,
                          const Forces& screenThrust);

// The sign convention, as the sheet states it for the layout's drawing.
QString signConvention(const PlaneLayout& layout);

}  // namespace natcomp
