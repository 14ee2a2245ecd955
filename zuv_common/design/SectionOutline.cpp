#include "zuv_common/design/SectionOutline.h"
#include "zuv_common/units/Units.h"

#include <algorithm>
#include <cmath>

namespace {
double Coord(const OutlinePoint& p, bool alongX)
{
    return alongX ? p.y : p.x;
}
} // namespace

SectionOutline::SectionOutline(const std::vector<OutlineCorner>& corners, int chordsPerArc)
{
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        const OutlineCorner& p = corners[i];
        if (p.radius <= 0.0) {
            m_polygon.push_back({p.x, p.y});
            continue;
        }
        const OutlineCorner& prev = corners[(i + n - 1) % n];
        const OutlineCorner& next = corners[(i + 1) % n];
        double ux = prev.x - p.x, uy = prev.y - p.y;
        double vx = next.x - p.x, vy = next.y - p.y;
        const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
        ux /= lu, uy /= lu, vx /= lv, vy /= lv;
        // The angle between the edges, the tangent points at distance d from
        // the corner and the centre on the bisector.
        const double angle = std::acos(std::clamp(ux * vx + uy * vy, -1.0, 1.0));
        const double d = p.radius / std::tan(angle / 2.0);
        double bx = ux + vx, by = uy + vy;
        const double lb = std::hypot(bx, by);
        bx /= lb, by /= lb;
        const double h = p.radius / std::sin(angle / 2.0);
        const double ox = p.x + bx * h, oy = p.y + by * h;
        const double a1 = std::atan2(p.y + uy * d - oy, p.x + ux * d - ox);
        const double a2 = std::atan2(p.y + vy * d - oy, p.x + vx * d - ox);
        double sweep = a2 - a1;
        while (sweep > units::kPi)
            sweep -= 2.0 * units::kPi;
        while (sweep < -units::kPi)
            sweep += 2.0 * units::kPi;
        for (int k = 0; k <= chordsPerArc; ++k) {
            const double a = a1 + sweep * k / chordsPerArc;
            m_polygon.push_back({ox + p.radius * std::cos(a), oy + p.radius * std::sin(a)});
        }
    }
}

OutlineProperties SectionOutline::PropertiesOf(const std::vector<OutlinePoint>& poly)
{
    // Green's theorem over the edges of the polygon.
    double a = 0, sx = 0, sy = 0, ixx = 0, iyy = 0, ixy = 0;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const OutlinePoint& p = poly[i];
        const OutlinePoint& q = poly[(i + 1) % n];
        const double c = p.x * q.y - q.x * p.y;
        a += c;
        sx += (p.x + q.x) * c;
        sy += (p.y + q.y) * c;
        iyy += (p.x * p.x + p.x * q.x + q.x * q.x) * c;
        ixx += (p.y * p.y + p.y * q.y + q.y * q.y) * c;
        ixy += (p.x * q.y + 2.0 * p.x * p.y + 2.0 * q.x * q.y + q.x * p.y) * c;
    }
    OutlineProperties r;
    r.area = a / 2.0;
    if (r.area == 0.0)
        return r;
    r.cx = sx / (6.0 * r.area);
    r.cy = sy / (6.0 * r.area);
    r.ixx = ixx / 12.0 - r.area * r.cy * r.cy;
    r.iyy = iyy / 12.0 - r.area * r.cx * r.cx;
    r.ixy = ixy / 24.0 - r.area * r.cx * r.cy;
    const double mean = (r.ixx + r.iyy) / 2.0;
    const double radius = std::hypot((r.ixx - r.iyy) / 2.0, r.ixy);
    r.principalMax = mean + radius;
    r.principalMin = mean - radius;
    return r;
}

std::vector<OutlinePoint> SectionOutline::Clip(double c, bool alongX, bool above) const
{
    // One pass of polygon clipping against a half plane. A concave outline
    // may leave zero-width bridges along the line; they add no area.
    auto inside = [&](const OutlinePoint& p) { return above ? Coord(p, alongX) >= c : Coord(p, alongX) <= c; };
    std::vector<OutlinePoint> out;
    const size_t n = m_polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const OutlinePoint& p = m_polygon[i];
        const OutlinePoint& q = m_polygon[(i + 1) % n];
        const bool pin = inside(p), qin = inside(q);
        if (pin)
            out.push_back(p);
        if (pin != qin) {
            const double t = (c - Coord(p, alongX)) / (Coord(q, alongX) - Coord(p, alongX));
            out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
        }
    }
    return out;
}

double SectionOutline::PlasticModulus(bool alongX) const
{
    const double half = Properties().area / 2.0;
    double lo = Coord(m_polygon[0], alongX), hi = lo;
    for (const OutlinePoint& p : m_polygon) {
        lo = std::min(lo, Coord(p, alongX));
        hi = std::max(hi, Coord(p, alongX));
    }
    // The area above the line falls as the line rises.
    for (int i = 0; i < 200 && hi - lo > 1e-13 * (1.0 + std::fabs(hi)); ++i) {
        const double mid = (lo + hi) / 2.0;
        if (PropertiesOf(Clip(mid, alongX, true)).area > half)
            lo = mid;
        else
            hi = mid;
    }
    const double c = (lo + hi) / 2.0;
    const OutlineProperties up = PropertiesOf(Clip(c, alongX, true));
    const OutlineProperties down = PropertiesOf(Clip(c, alongX, false));
    const double upCentre = alongX ? up.cy : up.cx, downCentre = alongX ? down.cy : down.cx;
    return up.area * (upCentre - c) + down.area * (c - downCentre);
}

double SectionOutline::RadiusOfPartAbove(double c) const
{
    const OutlineProperties part = PropertiesOf(Clip(c, true, true));
    return part.area > 0.0 ? std::sqrt(part.iyy / part.area) : 0.0;
}
