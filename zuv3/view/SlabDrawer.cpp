/*
 * Draws floor framings: four corner nodes cut into strips by secondary beams. Each strip's panel
 * slot names a floor load (positive, one-based) or a nested framing (negative), and a nested
 * framing is laid out inside that strip's corners. Draw tints the selection and hands each strip
 * to the floor-load drawer. DrawBeams draws the shortened beam lines, their weights and the panel
 * load names. Both recurse into nested framings with a depth bound, so a framing that contains
 * itself stops. HitTest uses the corner nodes' screen points, and CountSecondaryBeams and
 * RenderSecondaryBeams walk the same nesting without a drawing context.
 */
#include "zuv3/view/SlabDrawer.h"

#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/model/Node.h"
#include "zuv3/view/DrawContext.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv3/view/SLoadDrawer.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Green counterpart of the floor-load tint, ANDed into the pixels under R2_MASKPEN.
constexpr COLORREF kSlabSelectionTint = RGB(220, 255, 220);
constexpr COLORREF kSlabSelectedName = RGB(255, 0, 0);
} // namespace

void SlabCornerPoints(CZUV3Doc& doc, const CSlab& slab, Point3D q[4])
{
    for (int k = 0; k < 4; ++k) {
        // Not checked for null: callers first pass IsDrawn and its HasValidCorners test; dividing
        // by 100 gives cm.
        const CNode* n = doc.PeekRecord<CNode>(slab.m_nCorner[k]);
        q[k] = {n->m_nX / 100.0, n->m_nY / 100.0, n->m_nZ / 100.0};
    }
}

int BuildStripCorners(const CSlab& slab, const Point3D q[4], Point3D (*strips)[4])
{
    // The strips are affine in the corners: built once on (x, y) and once on
    // (z, 0).
    PointD xy[4], z0[4];
    for (int k = 0; k < 4; ++k) {
        xy[k] = {q[k].x, q[k].y};
        z0[k] = {q[k].z, 0};
    }
    SlabStrip a[CSlab::kStripSlots], b[CSlab::kStripSlots];
    slab.BuildStrips(xy, a);
    slab.BuildStrips(z0, b);
    // There is one more strip than beams, with the count clamped to 0..kMaxBeams: two beams give
    // three strips, and a negative count gives one; only the first n rows of strips are filled.
    const int n = std::clamp<int>(slab.m_nBeamCount, 0, CSlab::kMaxBeams) + 1;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 4; ++k)
            strips[i][k] = {a[i].corner[k].x, a[i].corner[k].y, b[i].corner[k].x};
    return n;
}

void SecondaryBeamEnds(const CSlab& slab, const Point3D (*strips)[4], int j, Point3D& a, Point3D& b)
{
    // Beams along Y have end A on side 0, beams along X on side 1.
    if (slab.m_byBeamDirection != CSlab::kBeamsAlongX) {
        a = strips[j][1];
        b = strips[j][2];
    } else {
        a = strips[j][2];
        b = strips[j][3];
    }
}

bool SlabDrawer::IsDrawn(const CSlab& slab)
{
    CZUV3Doc& doc = m_ctx.Doc();
    if (!slab.HasValidCorners(doc))
        return false;
    for (int k = 0; k < 4; ++k) {
        // All six corner pairs must differ, or the framing is skipped.
        for (int l = k + 1; l < 4; ++l)
            if (slab.m_nCorner[k] == slab.m_nCorner[l])
                return false;
        // Dereferenced without a null check once HasValidCorners has passed.
        const CNode* n = doc.PeekRecord<CNode>(slab.m_nCorner[k]);
        if (!n->IsDisplayed() || !m_ctx.InVisible(n->m_ptScreen))
            return false;
    }
    return true;
}

void SlabDrawer::Draw(const CSlab& slab, bool values, bool lines, double factor)
{
    if (!IsDrawn(slab))
        return;
    CZUV3Doc& doc = m_ctx.Doc();
    Point3D q[4];
    SlabCornerPoints(doc, slab, q);
    // The tint is drawn only on screen, never when printing, and the scoped objects are restored
    // before the strips are drawn.
    if (slab.IsSelected() && !m_ctx.IsPrinting()) {
        CDC& dc = m_ctx.DC();
        CPoint screen[4];
        for (int k = 0; k < 4; ++k)
            screen[k] = doc.PeekRecord<CNode>(slab.m_nCorner[k])->m_ptScreen;
        CBrush tint(kSlabSelectionTint);
        ScopedSelect<CBrush> brush(dc, &tint);
        ScopedStock pen(dc, NULL_PEN);
        ScopedRop2 rop(dc, R2_MASKPEN);
        dc.Polygon(screen, 4);
    }
    // Strips start from the model-space corners in cm at nesting depth 0.
    DrawStrips(slab, q, values, lines, factor, 0);
}

void SlabDrawer::DrawStrips(const CSlab& slab, const Point3D q[4], bool values, bool lines, double factor, int depth)
{
    CZUV3Doc& doc = m_ctx.Doc();
    // Framings that contain themselves stop at a nesting deeper than their
    // number.
    if (depth > doc.m_ZUV.m_nSlab)
        return;
    Point3D strips[CSlab::kStripSlots][4];
    const int n = BuildStripCorners(slab, q, strips);
    SLoadDrawer floorLoads(m_ctx);
    // Panel ref k > 0 is floor load k - 1, drawn on strip i's corners; ref -k is framing k - 1,
    // subdivided again inside strip i; 0 leaves the strip empty. Example: ref 3 is load 2 and ref
    // -2 is framing 1; a missing record is skipped.
    for (int i = 0; i < n; ++i) {
        const int ref = slab.m_nPanel[i];
        if (ref > 0) {
            if (const CSLoad* load = m_ctx.Get<CSLoad>(ref - 1))
                floorLoads.DrawTributaryLines(*load, values, lines, strips[i], 4, factor);
        } else if (ref < 0) {
            if (const CSlab* nested = m_ctx.Get<CSlab>(-ref - 1))
                DrawStrips(*nested, strips[i], values, lines, factor, depth + 1);
        }
    }
}

void SlabDrawer::DrawName(const CSlab& slab)
{
    if (!IsDrawn(slab))
        return;
    CZUV3Doc& doc = m_ctx.Doc();
    // The name goes at the truncated mean of the four screen corners: x values 10, 30, 30 and 10
    // give 80 / 4 = 20.
    int sx = 0, sy = 0;
    for (int k = 0; k < 4; ++k) {
        const CPoint p = doc.PeekRecord<CNode>(slab.m_nCorner[k])->m_ptScreen;
        sx += p.x;
        sy += p.y;
    }
    const UINT align = TA_CENTER | TA_BOTTOM;
    // A selected framing is drawn in red through the label path unless printing; otherwise it uses
    // the current text colour.
    if (slab.IsSelected() && !m_ctx.IsPrinting()) {
        ScopedTextColour colour(m_ctx.DC(), kSlabSelectedName);
        DrawLabelVisible(m_ctx, align, slab.GetName(), sx / 4, sy / 4);
    } else {
        TextOutVisible(m_ctx, sx / 4, sy / 4, slab.GetName(), align);
    }
}

void SlabDrawer::DrawSecondaryBeams(const CSlab& slab, double factor, bool values)
{
    if (!IsDrawn(slab))
        return;
    Point3D q[4];
    SlabCornerPoints(m_ctx.Doc(), slab, q);
    DrawBeams(slab, q, factor, values, 0);
}

void SlabDrawer::DrawBeams(const CSlab& slab, const Point3D q[4], double factor, bool values, int depth)
{
    CZUV3Doc& doc = m_ctx.Doc();
    CDC& dc = m_ctx.DC();
    // Same nesting bound as DrawStrips.
    if (depth > doc.m_ZUV.m_nSlab)
        return;
    const int beams = std::clamp<int>(slab.m_nBeamCount, 0, CSlab::kMaxBeams);
    // With no beams the framing is one strip whose corners are q itself, so a framing in panel 0
    // is drawn on the same corners and nothing else of this framing is.
    if (beams == 0 && slab.m_nPanel[0] < 0) {
        if (const CSlab* nested = m_ctx.Get<CSlab>(-slab.m_nPanel[0] - 1))
            DrawBeams(*nested, q, factor, values, depth + 1);
        return;
    }
    Point3D strips[CSlab::kStripSlots][4];
    const int n = BuildStripCorners(slab, q, strips);
    // g is the number of pixels in 2.5 mm (25/254 inch) at the horizontal dpi: at 96 dpi MulDiv
    // gives 9.
    const int g = MulDiv(25, m_ctx.DpiX(), 254);
    for (int i = 0; i < n; ++i) {
        if (i < beams) {
            Point3D a, b;
            SecondaryBeamEnds(slab, strips, i, a, b);
            const CPoint pa = ProjectCm(m_ctx, a), pb = ProjectCm(m_ctx, b);
            // The line is pulled in by g at both ends along its screen direction, so it ends a gap
            // short of the beam's end points; gx and gy are truncated toward zero.
            const double angle = std::atan2(static_cast<double>(pb.y - pa.y), static_cast<double>(pb.x - pa.x));
            const int gx = static_cast<int>(g * std::cos(angle)), gy = static_cast<int>(g * std::sin(angle));
            const CPoint s(pa.x + gx, pa.y + gy), e(pb.x - gx, pb.y - gy);
            DrawLine(m_ctx, s.x, s.y, e.x, e.y);
            // A zero weight draws no label.
            if (values && slab.m_dBeamWeight[i] != 0) {
                const CString text = WeightText(slab.m_dBeamWeight[i], factor, UnitSystem::ForcePerLength);
                // Three quarters of the way from s to e, the product in 64 bits.
                auto at = [](int u, int v) { return u + static_cast<int>(3 * (static_cast<long long>(v) - u) / 4); };
                TextOutVisible(m_ctx, at(s.x, e.x), at(s.y, e.y), text, dc.GetTextAlign());
            }
        }
        // Each strip, beam or not, also shows its floor load's name at the centroid of the
        // projected strip, in the document's floor-name font and colour.
        const int ref = slab.m_nPanel[i];
        if (ref > 0) {
            const CSLoad* load = m_ctx.Get<CSLoad>(ref - 1);
            if (!load)
                continue;
            CPoint screen[4];
            for (int k = 0; k < 4; ++k)
                screen[k] = ProjectCm(m_ctx, strips[i][k]);
            const CPoint c = GetPolygonCentroidInt(screen, 4);
            ScopedSelect<CFont> font(dc, &m_ctx.DocumentFont(kFloorNameFont));
            ScopedTextColour colour(dc, m_ctx.DocumentTextColour(kFloorNameFont));
            TextOutVisible(m_ctx, c.x, c.y, load->GetName(), dc.GetTextAlign());
        } else if (ref < 0) {
            // The nested framing is drawn within strip i's corners, one level deeper.
            if (const CSlab* nested = m_ctx.Get<CSlab>(-ref - 1))
                DrawBeams(*nested, strips[i], factor, values, depth + 1);
        }
    }
}

bool SlabDrawer::HitTest(const ModelContext& model, const CSlab& slab, int x, int y)
{
    CPoint p[4];
    for (int k = 0; k < 4; ++k) {
        const CNode* n = model.PeekRecord<CNode>(slab.m_nCorner[k]);
        if (!n)
            return false;
        p[k] = n->m_ptScreen;
    }
    // Alternate rule: an odd number of edges crossed to the right.
    bool inside = false;
    // The edges run (3,0), (0,1), (1,2), (2,3); an edge counts when its ends lie on opposite sides
    // of the row, with a vertex exactly on the row grouped with the smaller-y side, and the
    // crossing x is interpolated in double.
    for (int k = 0, l = 3; k < 4; l = k++) {
        if ((p[k].y > y) != (p[l].y > y)) {
            const double cx = p[k].x + static_cast<double>(p[l].x - p[k].x) * (y - p[k].y) / (p[l].y - p[k].y);
            if (x < cx)
                inside = !inside;
        }
    }
    return inside;
}

int SlabDrawer::CountSecondaryBeams(ModelContext& model, const CSlab& slab)
{
    return CountSecondaryBeams(model, slab, 0);
}

int SlabDrawer::CountSecondaryBeams(ModelContext& model, const CSlab& slab, int depth)
{
    // Own beams are counted at every depth; nested framings are added only while depth is below
    // the number of framings.
    const int beams = std::clamp<int>(slab.m_nBeamCount, 0, CSlab::kMaxBeams);
    int count = beams;
    if (depth >= model.GetRecordCount<CSlab>())
        return count;
    // Panels 0 through beams are the strips; only negative refs name nested framings.
    for (int i = 0; i <= beams; ++i) {
        if (slab.m_nPanel[i] >= 0)
            continue;
        if (const CSlab* nested = model.GetSlab(-slab.m_nPanel[i] - 1))
            count += CountSecondaryBeams(model, *nested, depth + 1);
    }
    return count;
}

std::vector<std::array<Point3D, 2>> SlabDrawer::RenderSecondaryBeams(ModelContext& model, const CSlab& slab)
{
    std::vector<std::array<Point3D, 2>> out;
    Point3D q[4];
    // Corners are read straight from the nodes without IsDrawn, so hidden or off-screen framings
    // still yield beams; a missing corner node gives an empty list.
    for (int k = 0; k < 4; ++k) {
        const CNode* n = model.PeekRecord<CNode>(slab.m_nCorner[k]);
        if (!n)
            return out;
        q[k] = {n->m_nX / 100.0, n->m_nY / 100.0, n->m_nZ / 100.0};
    }
    RenderBeams(model, slab, q, 0, out);
    return out;
}

void SlabDrawer::RenderBeams(ModelContext& model, const CSlab& slab, const Point3D q[4], int depth,
                             std::vector<std::array<Point3D, 2>>& out)
{
    // The same walk as the count, so the two agree.
    if (depth > model.GetRecordCount<CSlab>())
        return;
    const int beams = std::clamp<int>(slab.m_nBeamCount, 0, CSlab::kMaxBeams);
    // As in DrawBeams, a framing with no beams hands its own corners to the framing in panel 0.
    if (beams == 0 && slab.m_nPanel[0] < 0) {
        if (depth < model.GetRecordCount<CSlab>())
            if (const CSlab* nested = model.GetSlab(-slab.m_nPanel[0] - 1))
                RenderBeams(model, *nested, q, depth + 1, out);
        return;
    }
    Point3D strips[CSlab::kStripSlots][4];
    const int n = BuildStripCorners(slab, q, strips);
    for (int i = 0; i < n; ++i) {
        if (i < beams) {
            Point3D a, b;
            SecondaryBeamEnds(slab, strips, i, a, b);
            // Ends go out in cm, model space, strip by strip: beam i first, then the beams of any
            // framing nested in strip i.
            out.push_back({a, b});
        }
        // Recursion stops where depth reaches the number of framings, the same bound at which
        // CountSecondaryBeams stops adding nested framings.
        if (slab.m_nPanel[i] < 0 && depth < model.GetRecordCount<CSlab>())
            if (const CSlab* nested = model.GetSlab(-slab.m_nPanel[i] - 1))
                RenderBeams(model, *nested, strips[i], depth + 1, out);
    }
}
