#include "zuv2/model/ScreenMapping.h"

namespace zuv2 {

namespace {
// A scale read from a file may be 0: it counts as 1.
int Divisor(int scale)
{
    return scale > 0 ? scale : 1;
}
} // namespace

CPoint ScreenMapping::ModelToScreen(int x, int z) const
{
    const int s = Divisor(scale);
    return CPoint(MulDiv(x / s - origin.x, dpi.cx, 254), MulDiv(origin.y - z / s, dpi.cy, 254));
}

CPoint ScreenMapping::ScreenToModel(CPoint screen) const
{
    const int s = Divisor(scale);
    return CPoint((MulDiv(screen.x, 254, dpi.cx) + origin.x) * s, -(MulDiv(screen.y, 254, dpi.cy) - origin.y) * s);
}

} // namespace zuv2
