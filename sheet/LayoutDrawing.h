#pragma once

#include "sheet/LayoutPicture.h"

#include <QRectF>

class QPainter;

namespace natcomp {

// Draws the layout to scale into the area (in the sheet's units, points),
// in the orientation of its screen's picture: a plane layout in the
// procedure's axes (the L-bend's y downwards), with its anchors and the
// loads on them, guides, corners, elastic centre, thrust arrows and names;
// a spatial run as an oblique view of its nodes (x to the right, y
// receding to the upper right, z upwards) with U dashed. No text covers
// another, the scale bar or a dimension line; where they went is told in
// marks, when given.
void drawLayout(QPainter& painter, const QRectF& area, const LayoutPicture& picture, DrawingMarks* marks = nullptr);

}  // namespace natcomp
