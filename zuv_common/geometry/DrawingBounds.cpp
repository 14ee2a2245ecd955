#include "zuv_common/geometry/DrawingBounds.h"

#include <algorithm>
#include <cstdlib>

CRect DrawingBounds(CRect r, const DimensionRoom& room, const std::vector<CRect>& labelRects)
{
    const int fontHeight = std::abs(room.valueFontHeight);
    r.top -= MulDiv(room.offsetV, room.dpi.cy, 254);
    r.left -= MulDiv(room.offsetH, room.dpi.cx, 254) + MulDiv(fontHeight, room.dpi.cx, 720);
    r.bottom += MulDiv(room.offsetV, room.dpi.cy, 254) + 20;
    r.right += MulDiv(room.offsetH, room.dpi.cx, 254);
    for (CRect label : labelRects) {
        label.NormalizeRect();
        r.left = std::min(r.left, label.left);
        r.top = std::min(r.top, label.top);
        r.right = std::max(r.right, label.right);
        r.bottom = std::max(r.bottom, label.bottom);
    }
    r.InflateRect(2, 2);
    return r;
}
