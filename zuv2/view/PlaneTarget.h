// Where a plane drawing goes: a device (y downward, every offset
// truncated to device units) or the DXF writer (drawing units, y upward).
// The drawings compute their figures once with y upward and hand the points
// here, so that the screen and the file show the same figure.
#pragma once

#include "framework/base/String.h"
#include "zuv2/view/PlaneDiagrams.h"
#include "zuv_common/dxf/DxfFile.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv_view/DrawingContext.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zuv2 {

// A point with y upward: drawing units, or device units with y negated.
struct PlanePoint {
    double x = 0, y = 0;
};

// Where a figure goes: a device (y downward, every offset truncated) or the
// DXF writer.
class PlaneTarget {
public:
    explicit PlaneTarget(DrawingContext& ctx) : m_ctx(&ctx) {}
    explicit PlaneTarget(CDxfFile& dxf) : m_dxf(&dxf) {}

    bool OnScreen() const { return m_ctx != nullptr; }
    PlanePoint FromDevice(int x, int y) const { return {static_cast<double>(x), -static_cast<double>(y)}; }
    // The point moved by (dx, dy); on the screen each part is truncated.
    PlanePoint Moved(const PlanePoint& p, double dx, double dy) const
    {
        if (OnScreen())
            return {p.x + std::trunc(dx), p.y + std::trunc(dy)};
        return {p.x + dx, p.y + dy};
    }
    PlanePoint Mid(const PlanePoint& a, const PlanePoint& b) const
    {
        if (OnScreen())
            return {std::trunc((a.x + b.x) / 2), std::trunc((a.y + b.y) / 2)};
        return {(a.x + b.x) / 2, (a.y + b.y) / 2};
    }
    void Line(const PlanePoint& a, const PlanePoint& b) const
    {
        if (OnScreen())
            DrawLine(*m_ctx, Int(a.x), Int(-a.y), Int(b.x), Int(-b.y));
        else
            m_dxf->DrawLine({a.x, a.y, 0}, {b.x, b.y, 0});
    }
    void Polyline(const std::vector<PlanePoint>& pts) const
    {
        if (OnScreen()) {
            for (size_t k = 1; k < pts.size(); ++k)
                Line(pts[k - 1], pts[k]);
            return;
        }
        std::vector<DxfPoint> d;
        for (const PlanePoint& p : pts)
            d.push_back({p.x, p.y, 0});
        m_dxf->DrawPolyline(d);
    }
    // A value label of a diagram (kind 0 N, 1 Q, 2 M) at the point.
    void Label(const DiagramLabel& l, const PlanePoint& at) const
    {
        if (OnScreen()) {
            static const UINT kHorizontal[3] = {TA_LEFT, TA_CENTER, TA_RIGHT};
            TextOutVisible(*m_ctx, Int(at.x), Int(-at.y), l.text,
                           kHorizontal[std::clamp(l.horizontal, 0, 2)] | (l.top ? TA_TOP : TA_BOTTOM));
            return;
        }
        static const int kLayers[3] = {dxflayer::axis_t, dxflayer::shear_t, dxflayer::bend_t};
        m_dxf->DrawText(l.text, l.horizontal, l.top ? 3 : 1, kLayers[std::clamp(l.kind, 0, 2)], 2, {at.x, at.y, 0});
    }
    void BeginDiagram() const
    {
        if (!OnScreen())
            m_dxf->SetLayer(dxflayer::strs);
    }
    CDxfFile* Dxf() const { return m_dxf; }
    DrawingContext* Ctx() const { return m_ctx; }
    static int Int(double v) { return TruncToDevice(v); }
    CPoint Device(const PlanePoint& p) const { return CPoint(Int(p.x), Int(-p.y)); }
    DxfPoint Drawing(const PlanePoint& p) const { return {p.x, p.y, 0}; }

private:
    DrawingContext* m_ctx = nullptr;
    CDxfFile* m_dxf = nullptr;
};

} // namespace zuv2
