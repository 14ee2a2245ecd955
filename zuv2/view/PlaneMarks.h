// The plane drawing's own mechanical helpers: the turn of device points
// about a centre (counter-clockwise as seen for a positive angle, the sense
// of the plane's screen angles) and a pen of the current pen's style.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/gdi/DC.h"
#include "framework/gdi/GdiObject.h"

class DrawingContext;

namespace zuv2 {

// x' = cx + cos a (x - cx) + sin a (y - cy), y' = cy + cos a (y - cy) -
// sin a (x - cx), truncated; nothing for a count of 0 or less.
void RotatePoints(CPoint* points, int count, double angle, int cx, int cy);
// Makes into pen a pen of the style of the pen selected in the device
// context with the width and colour given, selects it and returns the pen
// selected before (the caller selects it back).
CPen* SelectPenLikeCurrent(CDC& dc, int width, COLORREF colour, CPen& pen);
// The lateral-tie bow-tie turned by a plane screen angle.
void DrawPlaneRotatedSquareMark(DrawingContext& ctx, double angle, int x, int y);

} // namespace zuv2
