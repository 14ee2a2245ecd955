// The screen rectangle that holds a whole frame drawing, for copies and the
// print layout: the rectangle of the node points, widened by the room the
// dimension lines and their values take, united with every text label and
// inflated by 2 pixels.
#pragma once

#include "framework/base/Geometry.h"

#include <vector>

struct DimensionRoom {
    int offsetH = 0;         // offset of the dimension lines along the horizontal axis, 1/10 mm
    int offsetV = 0;         // offset of the dimension lines along the vertical axis, 1/10 mm
    int valueFontHeight = 0; // height of the dimension values' font, tenths of a point
    CSize dpi{96, 96};       // resolution of the screen the rectangle is for
};

CRect DrawingBounds(CRect nodeExtents, const DimensionRoom& room, const std::vector<CRect>& labelRects);
