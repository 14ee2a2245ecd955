#include "zuv3/view/FrameSymbols.h"

#include "zuv3/view/DrawContext.h"
#include "zuv_view/DrawPrimitives.h"

void DrawAxisLoadArrow(DrawContext& ctx, int axis, double value, bool showLabel, const CString& label, int base, int x,
                       int y)
{
    double angle;
    const bool shows = ctx.Projection().GetAxisScreenAngle(axis, angle);
    if (!(value > 0))
        angle += kDrawingPi;
    DrawLoadArrow(ctx, showLabel, label, shows, base, x, y, angle);
}
