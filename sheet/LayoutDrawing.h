#pragma once

#include "sheet/LayoutPicture.h"

#include <QRectF>

class QPainter;

namespace natcomp {

// Draws the layout to scale into the area (in the sheet's units, points):
// a plane layout in the procedure's axes, with its anchors, corners,
// elastic centre, thrust arrows and the note beside each point; a spatial
// run as an isometric view of its nodes with U dashed.
void drawLayout(QPainter& painter, const QRectF& area, const LayoutPicture& picture);

}  // namespace natcomp
