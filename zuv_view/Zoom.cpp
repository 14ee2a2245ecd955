#include "zuv_view/Zoom.h"

#include <algorithm>
#include <climits>

namespace {

// The step of a band of the zoom ladder out, from the largest n first.
struct Band {
    int from;
    int step;
};
constexpr Band kOutBands[] = {{2000, 200}, {500, 50}, {100, 20}, {10, 10}};
constexpr Band kInBands[] = {{2001, 200}, {501, 50}, {101, 20}, {20, 10}};

// The next multiple of step above (out) or below (in) n, in 64 bits, kept
// within int.
int Clamp(long long v) { return static_cast<int>(std::clamp<long long>(v, 1, INT_MAX)); }

} // namespace

int ZoomOutStep(int n)
{
    if (n < 1)
        n = 1;
    for (const Band& b : kOutBands)
        if (n >= b.from)
            return Clamp(static_cast<long long>(n / b.step) * b.step + b.step);
    return n + 1;
}

int ZoomInStep(int n)
{
    if (n <= 1)
        return 0;
    for (const Band& b : kInBands)
        if (n >= b.from)
            return Clamp(static_cast<long long>(n / b.step) * b.step - b.step);
    // 16 to 19 lie between the bands of 1 and of 10: the next smaller
    // denominator of the ladder is 15.
    return n >= 16 ? 15 : n - 1;
}

void ScaleAbout(ZoomState& z, int n, CPoint p, int dpiX, int dpiY)
{
    const int k = z.scale;
    if (n <= 0)
        n = 1;
    z.scale = n;
    const long long ax = static_cast<long long>(p.x) * (k - n) / n;
    const long long by = static_cast<long long>(p.y) * (k - n) / n;
    z.origin.x = MulDiv(static_cast<int>(ax), 254, dpiX) + MulDiv(z.origin.x, k, n);
    z.origin.y = MulDiv(static_cast<int>(-by), 254, dpiY) + MulDiv(z.origin.y, k, n);
}

bool ZoomIntoWindow(ZoomState& z, int left, int top, int w, int h, int W, int H, int dpiX, int dpiY)
{
    if (W <= 0 || H <= 0)
        return false;
    const int k = z.scale;
    int& Ox = z.origin.x;
    int& Oy = z.origin.y;
    if (static_cast<double>(h) / H > static_cast<double>(w) / W) {
        const int n = std::max(1, MulDiv(k, h, H));
        z.scale = n;
        Ox = MulDiv(MulDiv(left, 254, dpiX) + Ox, k, n) - MulDiv((W - MulDiv(w, k, n)) / 2, 254, dpiX);
        Oy = MulDiv(Oy - MulDiv(top, 254, dpiY), k, n);
    } else {
        const int n = std::max(1, MulDiv(k, w, W));
        z.scale = n;
        Ox = MulDiv(MulDiv(left, 254, dpiX) + Ox, k, n);
        Oy = MulDiv((H - MulDiv(h, k, n)) / 2, 254, dpiY) + MulDiv(Oy - MulDiv(top, 254, dpiY), k, n);
    }
    return true;
}

void FitIntoWindow(ZoomState& z, const CRect& extents, int W, int H, int roomBelow, int roomLeft, int dpiX, int dpiY)
{
    const int minX = extents.left, maxX = extents.right, minY = extents.top, maxY = extents.bottom;
    const int dx = maxX - minX, dy = maxY - minY;
    const int usableH = H - roomBelow - 60, usableW = W - roomLeft - 60;
    const double ry = static_cast<double>(dy) / usableH;
    const double rx = static_cast<double>(dx) / usableW;
    // A window with no room left in the governing direction (none at all
    // included, which would divide by zero) draws at 1 : 1000.
    auto scaleFor = [](int extent, int usable) {
        if (usable <= 0)
            return 1000;
        const int q = extent / usable;
        return q >= 2 ? q : 1;
    };
    int n;
    if (ry > rx) {
        n = scaleFor(dy, usableH);
        z.origin.x = MulDiv(minX / n - (W - dx / n) / 2, 254, dpiX);
        z.origin.y = MulDiv(dy / n - maxY / n + 30, 254, dpiY);
    } else {
        n = scaleFor(dx, usableW);
        z.origin.x = MulDiv(minX / n - roomLeft - 30, 254, dpiX);
        z.origin.y = MulDiv((H - dy / n) / 2 - minY / n - 30, 254, dpiY);
    }
    z.scale = n;
}
