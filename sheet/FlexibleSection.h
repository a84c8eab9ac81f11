#pragma once

namespace natcomp {

class SheetWriter;
struct PlaneSheetData;

// 考虑弯管柔性: the line of a plane layout solved again as a route of the
// beam model with bends of radius R and their flexibility k = 1.65/h,
// beside the closed form's figures (sharp rigid corners): the loads on the
// two anchors and the largest stress, both of the whole expansion without
// cold spring, so that the designer sees both.
void writeFlexibleSection(SheetWriter& writer, const PlaneSheetData& data);

}  // namespace natcomp
