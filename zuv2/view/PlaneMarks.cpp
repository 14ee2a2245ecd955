/*
 * Adapts the shared screen-point turn and rotated-square mark to the plane drawing's
 * counter-clockwise angle sense by negating the angle before handing it on, and builds pens that
 * keep the current pen's style.
 */
#include "zuv2/view/PlaneMarks.h"

#include "zuv_common/geometry/ScreenRotation.h"
#include "zuv_view/DrawPrimitives.h"

namespace zuv2 {

void RotatePoints(CPoint* points, int count, double angle, int cx, int cy)
{
    // The shared turn runs clockwise as seen for a positive angle.
    RotateScreenPoints(points, count, -angle, CPoint(cx, cy));
}

CPen* SelectPenLikeCurrent(CDC& dc, int width, COLORREF colour, CPen& pen)
{
    const CPen* current = dc.GetCurrentPen();
    // With no pen selected in the device context, the new pen falls back to a solid style.
    const int style = current ? current->GetDesc().style : PS_SOLID;
    pen.CreatePen(style, width, colour);
    return dc.SelectObject(&pen);
}

void DrawPlaneRotatedSquareMark(DrawingContext& ctx, double angle, int x, int y)
{
    DrawRotatedSquareMark(ctx, -angle, x, y);
}

} // namespace zuv2
