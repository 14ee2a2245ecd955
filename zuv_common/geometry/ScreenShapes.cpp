#include "zuv_common/geometry/ScreenShapes.h"

#include "zuv_common/geometry/GeometryHelpers.h"

#include <algorithm>
#include <cstdlib>

CRect SpanRect(CPoint a, CPoint b)
{
    CRect r(a, b);
    r.NormalizeRect();
    return r;
}

bool LineMeetsRect(CPoint a, CPoint b, const CRect& clip)
{
    CRect r = SpanRect(a, b);
    r.InflateRect(2, 2);
    CRect common;
    return common.IntersectRect(r, clip);
}

CRect LineRepaintRect(CPoint a, CPoint b)
{
    CRect r = SpanRect(a, b);
    r.InflateRect(50, 50);
    return r;
}

int LineHitDistance(CPoint a, CPoint b, CPoint p)
{
    CRect r = SpanRect(a, b);
    if (r.Width() < 10)
        r.InflateRect(15, 0);
    if (r.Height() < 10)
        r.InflateRect(0, 15);
    if (p.x < r.left || p.x > r.right || p.y < r.top || p.y > r.bottom)
        return -1;
    return std::abs(PointLineDistance(p.x, p.y, a.x, a.y, b.x, b.y));
}

CRect PointsRect(std::span<const CPoint> points)
{
    if (points.empty())
        return CRect();
    CRect r(points[0], points[0]);
    for (const CPoint& p : points) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

CPoint PointsCenter(std::span<const CPoint> points)
{
    if (points.empty())
        return CPoint();
    long long sx = 0, sy = 0;
    for (const CPoint& p : points) {
        sx += p.x;
        sy += p.y;
    }
    const auto n = static_cast<long long>(points.size());
    return CPoint(static_cast<int>(sx / n), static_cast<int>(sy / n));
}
