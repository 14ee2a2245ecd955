#include "zuv2/model/ScreenMapping.h"

#include <climits>
#include <cstdint>

namespace zuv2 {

namespace {
// A scale read from a file may be 0: it counts as 1.
int Divisor(int scale)
{
    return scale > 0 ? scale : 1;
}

int Saturated(__int128 v)
{
    return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

// a * b / c rounded half away from zero as MulDiv does, without its
// overflow: an origin, a coordinate or a resolution read from a file may be
// any value.
__int128 ScaledRound(__int128 a, int b, int c)
{
    if (c == 0)
        return -1;
    const __int128 num = a * b;
    const bool negative = (num < 0) != (c < 0);
    const __int128 un = num < 0 ? -num : num;
    const __int128 uc = c < 0 ? -static_cast<__int128>(c) : c;
    const __int128 q = (un + uc / 2) / uc;
    return negative ? -q : q;
}
} // namespace

// Computed wide and kept within the device range.
CPoint ScreenMapping::ModelToScreen(int x, int z) const
{
    const int s = Divisor(scale);
    // Within +-1e9, so that the offsets of the marks and texts drawn about a
    // node stay within int (exact: an integer that fits is a double exactly).
    return CPoint(TruncToDevice(static_cast<double>(ScaledRound(__int128{x / s} - origin.x, dpi.cx, 254))),
                  TruncToDevice(static_cast<double>(ScaledRound(__int128{origin.y} - z / s, dpi.cy, 254))));
}

CPoint ScreenMapping::ScreenToModel(CPoint screen) const
{
    const int s = Divisor(scale);
    return CPoint(Saturated((ScaledRound(screen.x, 254, dpi.cx) + origin.x) * s),
                  Saturated((origin.y - ScaledRound(screen.y, 254, dpi.cy)) * s));
}

} // namespace zuv2
