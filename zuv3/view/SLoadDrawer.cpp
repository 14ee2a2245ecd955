/*
 * Draws a floor load over the view: a selected polygon is tinted on screen, then its corners, read
 * from the nodes in cm, are reduced, projected and used for the tributary lines and the load
 * value. The name is drawn on its own at the centroid of the nodes' screen points. IsDrawn gates
 * every drawing call, which is why the drawing paths read nodes without a null check.
 * DrawTributaryLines is also called with a strip's corners from the framing drawer. HitTest needs
 * only the nodes' stored screen points and no drawing context.
 */
#include "zuv3/view/SLoadDrawer.h"

#include "zuv3/loads/FloorDivision.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/model/Node.h"
#include "zuv3/view/DrawContext.h"
#include "zuv3/view/DrawPrimitives.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>
#include <vector>

namespace {

// Under R2_MASKPEN each pixel keeps only the bits it shares with this tint, so what lies below
// stays visible in a bluish shade.
constexpr COLORREF kFloorSelectionTint = RGB(220, 220, 255);
constexpr COLORREF kFloorSelectedName = RGB(255, 0, 0);

} // namespace

bool ReduceFloorCorners(ModelContext& model, const CSLoad& load, std::vector<Point3D>& corners)
{
    int n = static_cast<int>(corners.size());
    // The call can lower n as it drops corners, and the vector is then cut to that count; a zero
    // return or fewer than three corners left rejects the polygon.
    if (load.RemoveStraightCorners(model, n, corners.data(), nullptr) == 0 || n < 3)
        return false;
    corners.resize(static_cast<size_t>(n));
    return true;
}

bool TributaryDivisionPoints(const CSLoad& load, const std::vector<Point3D>& corners, std::vector<Point3D>& division)
{
    const int n = static_cast<int>(corners.size());
    // MapPolygonToPlane takes writable points, so it gets a copy and the caller's corners stay as
    // given.
    std::vector<Point3D> work = corners;
    std::vector<PointD> plane(static_cast<size_t>(n)), divided(static_cast<size_t>(n));
    double angles[3];
    if (!MapPolygonToPlane(work.data(), n, plane.data(), angles, false))
        return false;
    if (DivideSlabByBisectors(load.m_nDistribution, n, plane.data(), divided.data()) < 1)
        return false;
    division.assign(static_cast<size_t>(n), Point3D{});
    MapPlaneToModel(divided.data(), n, angles, division.data());
    // The mapped points come back relative to the first corner, so it is added back: with
    // corners[0] at (100, 200, 300), a mapped (5, 0, 0) becomes (105, 200, 300).
    for (Point3D& b : division)
        b = {b.x + corners[0].x, b.y + corners[0].y, b.z + corners[0].z};
    return true;
}

bool SLoadDrawer::IsDrawn(const CSLoad& load)
{
    CZUV3Doc& doc = m_ctx.Doc();
    if (!load.IsValid(doc))
        return false;
    const int n = load.GetNodeCount();
    for (int k = 0; k < n; ++k) {
        const CNode* node = doc.PeekRecord<CNode>(load.m_nNode[k]);
        // One missing node, or one that is hidden or outside the visible rectangle, hides the
        // whole load.
        if (!node || !node->IsDisplayed() || !m_ctx.InVisible(node->m_ptScreen))
            return false;
        // The first node may not appear again in any later slot.
        if (k > 0 && load.m_nNode[k] == load.m_nNode[0])
            return false;
    }
    return true;
}

void SLoadDrawer::Draw(const CSLoad& load, bool values, bool lines, double factor)
{
    if (!IsDrawn(load))
        return;
    CZUV3Doc& doc = m_ctx.Doc();
    const int n = load.GetNodeCount();
    std::vector<Point3D> corners(static_cast<size_t>(n));
    std::vector<CPoint> screen(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        // IsDrawn has checked every node, so the lookup is not tested for null; the division by
        // 100 gives the cm the helpers take.
        const CNode* node = doc.PeekRecord<CNode>(load.m_nNode[k]);
        corners[static_cast<size_t>(k)] = {node->m_nX / 100.0, node->m_nY / 100.0, node->m_nZ / 100.0};
        screen[static_cast<size_t>(k)] = node->m_ptScreen;
    }
    // The tint uses the on-screen nodes, not the reduced corners, and is skipped when printing;
    // the scoped brush, pen and mode are restored before the lines are drawn.
    if (load.IsSelected() && !m_ctx.IsPrinting()) {
        CDC& dc = m_ctx.DC();
        CBrush tint(kFloorSelectionTint);
        ScopedSelect<CBrush> brush(dc, &tint);
        ScopedStock pen(dc, NULL_PEN);
        ScopedRop2 rop(dc, R2_MASKPEN);
        dc.Polygon(screen.data(), n);
    }
    DrawTributaryLines(load, values, lines, corners.data(), n, factor);
}

void SLoadDrawer::DrawTributaryLines(const CSLoad& load, bool values, bool lines, const Point3D* given, int count,
                                     double factor)
{
    if (!values && !lines)
        return;
    CZUV3Doc& doc = m_ctx.Doc();
    // This copy is what ReduceFloorCorners shortens; the caller's array stays untouched.
    std::vector<Point3D> corners(given, given + count);
    if (!ReduceFloorCorners(doc, load, corners))
        return;
    const int n = static_cast<int>(corners.size());
    std::vector<CPoint> screen;
    for (const Point3D& c : corners)
        screen.push_back(ProjectCm(m_ctx, c));

    if (lines) {
        std::vector<Point3D> division;
        // A polygon that cannot be divided returns here, so its value is not drawn either.
        if (!TributaryDivisionPoints(load, corners, division))
            return;
        std::vector<CPoint> q;
        for (const Point3D& b : division)
            q.push_back(ProjectCm(m_ctx, b));
        // Edge i runs from corner i to the next and wraps, so with four corners edge 3 joins
        // corners 3 and 0; both-ways distribution adds a line from each edge end to its division
        // point, and every distribution joins the two division points.
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            const CPoint &ci = screen[static_cast<size_t>(i)], &cj = screen[static_cast<size_t>(j)];
            const CPoint &qi = q[static_cast<size_t>(i)], &qj = q[static_cast<size_t>(j)];
            if (load.m_nDistribution == CSLoad::kBothWays) {
                DrawLine(m_ctx, ci.x, ci.y, qi.x, qi.y);
                DrawLine(m_ctx, qj.x, qj.y, cj.x, cj.y);
            }
            DrawLine(m_ctx, qi.x, qi.y, qj.x, qj.y);
        }
    }
    if (values) {
        // The value sits top aligned on the centroid of the reduced projected polygon, so it falls
        // below the name, which DrawName draws bottom aligned.
        const CPoint c = GetPolygonCentroidInt(screen.data(), n);
        if (m_ctx.InVisible(c)) {
            // The first load value is converted by the force-per-area factor and scaled by the
            // case factor; %g drops trailing zeros.
            const CString text = CString::Formatted(L"%g %s/m2",
                                                    load.m_dLoad[0] / UnitSystem::Factor(UnitSystem::ForcePerArea) *
                                                        factor,
                                                    UnitSystem::Label(UnitSystem::Force));
            DrawLabelVisible(m_ctx, TA_CENTER | TA_TOP, text, c.x, c.y);
        }
    }
}

void SLoadDrawer::DrawName(const CSLoad& load)
{
    if (!IsDrawn(load))
        return;
    CZUV3Doc& doc = m_ctx.Doc();
    std::vector<CPoint> screen;
    for (int k = 0; k < load.GetNodeCount(); ++k)
        screen.push_back(doc.PeekRecord<CNode>(load.m_nNode[k])->m_ptScreen);
    const CPoint c = GetPolygonCentroidInt(screen.data(), static_cast<int>(screen.size()));
    const bool red = load.IsSelected() && !m_ctx.IsPrinting();
    // When the load is not selected or the view is printing, the current text colour is set again,
    // so it stays as it was.
    ScopedTextColour colour(m_ctx.DC(), red ? kFloorSelectedName : m_ctx.DC().GetTextColor());
    DrawLabelVisible(m_ctx, TA_CENTER | TA_BOTTOM, load.GetName(), c.x, c.y);
}

bool SLoadDrawer::HitTest(const ModelContext& model, const CSLoad& load, int x, int y)
{
    const int n = load.GetNodeCount();
    // Fewer than three nodes, or any missing node, never hit.
    if (n < 3)
        return false;
    std::vector<CPoint> p;
    for (int k = 0; k < n; ++k) {
        const CNode* node = model.PeekRecord<CNode>(load.m_nNode[k]);
        if (!node)
            return false;
        p.push_back(node->m_ptScreen);
    }
    int winding = 0;
    for (int k = 0; k < n; ++k) {
        const CPoint a = p[static_cast<size_t>(k)], b = p[static_cast<size_t>((k + 1) % n)];
        // Only edges that straddle the point's row count; an end exactly on the row goes with the
        // larger-y side, so a vertex shared by two edges is counted once.
        if ((a.y >= y) == (b.y >= y))
            continue;
        bool crosses;
        // With both ends on one side of x, the edge crosses the ray to the right only if that side
        // is the right; otherwise the crossing x is interpolated in integers and truncated.
        if ((a.x >= x) == (b.x >= x))
            crosses = a.x >= x;
        else
            crosses = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y) >= x;
        if (crosses)
            winding += a.y < y ? 1 : -1;
    }
    return winding != 0;
}
