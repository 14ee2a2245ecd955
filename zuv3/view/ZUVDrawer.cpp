/*
 * Draws the frame view's orientation aids (the axis symbol and the dimension lines along X, Y and
 * Z) and the section-check marks of the member groups, and provides the helpers the DXF forms
 * share. ZuvGroupRouteModel adapts the document to the generic route search behind
 * FindMemberGroupRoutes. MemberGroupMarks gathers a group member's section, material,
 * lateral-restraint record and buckling text into marks. DrawGridLines asks HasDimensionLine
 * whether to draw and DimensionStations where to put the stations. DrawFrame walks the routes,
 * skips those off-screen or with hidden end members, and draws marks through the nodes' stored
 * screen points (m_ptScreen) rather than projecting them again.
 */
#include "zuv3/view/ZUVDrawer.h"

#include "framework/base/TextUtil.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/view/DrawContext.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv3/view/MembDrawer.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// Index into the document's m_Font array of the font used for the group mark texts.
constexpr int kMemberFont = 1;

// The route search's view of the three-dimensional model.
struct ZuvGroupRouteModel {
    CZUV3Doc& doc;
    int MemberCount() const { return doc.m_ZUV.m_nMemb; }
    int NodeCount() const { return doc.m_ZUV.m_nNode; }
    const CMemb* Member(int i) const { return doc.PeekRecord<CMemb>(i); }
    double NodeDistance(int a, int b) const { return NodeDistanceCm(doc, a, b); }
    void NodePath(int a, int b, std::vector<int>& nodes) const { doc.GetNodePath(a, b, nodes); }
    int FindMember(int a, int b) const
    {
        const CMemb* m = doc.FindMembByNodes(a, b);
        return m ? m->m_nNumber : -1;
    }
    double MemberLength(int i) const { return doc.PeekRecord<CMemb>(i)->GetLength(doc); }
};


} // namespace

// ---- helpers shared with the DXF forms ----

bool HasDimensionLine(const CZUV3Doc& doc, int axis)
{
    // Fewer than two nodes give no span to dimension, whatever the axis.
    if (doc.m_ZUV.m_nNode < 2)
        return false;
    const CViewPos& v = doc.m_ViewPos;
    const int A = v.m_nTilt, B = v.m_nInPlane, C = v.m_nPlan;
    // At these exact view angles the axis is treated as pointing at the viewer and gets no line.
    // Every other view is left to the projection's own test below.
    if (axis == 0 && A == 0 && B == 0 && std::abs(C) == 90)
        return false;
    if (axis == 1 && A == 0 && B == 0 && C % 180 == 0)
        return false;
    if (axis == 2 && std::abs(A) == 90 && B == 0 && C == 0)
        return false;
    double angle;
    // Only the success of GetAxisScreenAngle matters here; the angle itself is discarded.
    return doc.GetProjection().GetAxisScreenAngle(axis, angle);
}

std::vector<int> DimensionStations(const CZUV3Doc& doc, int axis)
{
    const CZUV& h = doc.m_ZUV;
    std::vector<int> stations;
    int v = axis == 0 ? h.m_nMinX : axis == 1 ? h.m_nMinY : h.m_nMinZ;
    // GetNextX/Y/Z return INT_MAX after the last coordinate. For nodes at X 0, 600 and 1200 the
    // result is {0, 600, 1200}.
    while (v != INT_MAX) {
        stations.push_back(v);
        v = axis == 0 ? h.GetNextX(doc, v) : axis == 1 ? h.GetNextY(doc, v) : h.GetNextZ(doc, v);
    }
    return stations;
}

std::vector<MemberGroupRoute> FindMemberGroupRoutes(CZUV3Doc& doc)
{
    ZuvGroupRouteModel model{doc};
    return FindMemberGroupRoutes(model);
}

std::vector<MemberGroupMark> MemberGroupMarks(CZUV3Doc& doc, const MemberGroupRoute& r, int design)
{
    const CMemb* m = doc.PeekRecord<CMemb>(r.member);
    if (!m)
        return {};
    // A nonzero lateral-restraint reference of either sign selects the CDLenb record at index
    // |ref| − 1, so -3 and 3 both give record 2. The signed value is passed on as well. Zero gives
    // no record.
    const int ref = m->m_nLateralRestraint;
    const MemberGroupData data =
        MemberGroupDataOf(m->GetSectionOf(doc), m->GetMaterialOf(doc),
                          ref != 0 ? doc.PeekRecord<CDLenb>(std::abs(ref) - 1) : nullptr, ref,
                          BucklingFactorText(*m, design));
    return MemberGroupMarks(r, data, design);
}

// ---- screen forms ----

void ZUVDrawer::DrawAxisTriad(int x, int y)
{
    CDC& dc = m_ctx.DC();
    // One centimetre of paper in model units, kept within int.
    const int d = SaturatedInt(100LL * m_ctx.Projection().GetScale());
    const CPoint o = m_ctx.Project(0, 0, 0);
    const CPoint ends[3] = {m_ctx.Project(d, 0, 0), m_ctx.Project(0, d, 0), m_ctx.Project(0, 0, d)};
    static const wchar_t* const kNames[3] = {L"X", L"Y", L"Z"};
    for (int k = 0; k < 3; ++k) {
        // Each projected end is shifted by (x − o.x, y − o.y), which moves the projected origin
        // onto the requested device point.
        const CPoint e(ends[k].x + x - o.x, ends[k].y + y - o.y);
        dc.MoveTo(x, y);
        dc.LineTo(e.x, e.y);
        dc.TextOut(e.x, e.y, kNames[k]);
    }
}

void ZUVDrawer::DrawGridLines(int axis, const LOGFONT& font)
{
    CZUV3Doc& doc = m_ctx.Doc();
    if (!HasDimensionLine(doc, axis))
        return;
    double phi = 0;
    m_ctx.Projection().GetAxisScreenAngle(axis, phi);
    // atan2(1, 0) is π/2, so phi is folded into (−π/2, π/2]. For example, phi 2.0 becomes 2.0 − π
    // ≈ −1.14.
    if (phi > std::atan2(1.0, 0.0))
        phi -= kDrawingPi;
    else if (phi <= std::atan2(-1.0, 0.0))
        phi += kDrawingPi;
    CDC& dc = m_ctx.DC();
    CFont turned;
    // The font escapement is in tenths of a degree, so π/4 becomes 450.
    MakeDrawingFont(m_ctx, font, turned, static_cast<int>(phi * 1800 / kDrawingPi));
    ScopedSelect<CFont> selectFont(dc, &turned);

    const CViewPos& view = m_ctx.View();
    const CZUV& h = doc.m_ZUV;
    const int distance = view.m_nSetting[CViewPos::DimOffsetX + axis];
    // The distance setting and the constants are tenths of a millimetre (254 per inch), turned
    // into device pixels. At 96 dpi a setting of 100 gives 37 px, the tick t (4 mm) gives 15 px,
    // and half gives 1 px.
    const int off = MulDiv(distance, axis == 2 ? m_ctx.DpiX() : m_ctx.DpiY(), 254);
    const int t = MulDiv(40, m_ctx.DpiY(), 254);
    const int half = MulDiv(3, m_ctx.DpiY(), 254);
    // Where the line runs beside the model and which way the ticks point.
    bool toLeft = false;
    // Axis 2 always runs left of the model and axis 0 always below it. Axis 1 runs below only when
    // tilt and in-plane turn are both zero.
    if (axis == 1)
        toLeft = view.m_nTilt != 0 || view.m_nInPlane != 0;
    else if (axis == 2)
        toLeft = true;
    // A left-hand line is offset by −off in x with ticks pointing +x. A line below is offset by
    // +off in y with ticks pointing up (−y).
    const CSize offset = toLeft ? CSize(-off, 0) : CSize(0, off);
    const CSize tick = toLeft ? CSize(t, 0) : CSize(0, -t);
    // Places each station on an edge of the model's extents. The edge depends on the sign of the
    // tilt (X) or of the plan angle (Z); Y always uses the minimum X and minimum Z.
    auto stationPoint = [&](int v) {
        switch (axis) {
        case 0: return m_ctx.Project(v, view.m_nTilt < 0 ? h.m_nMinY : h.m_nMaxY, h.m_nMinZ);
        case 1: return m_ctx.Project(h.m_nMinX, v, h.m_nMinZ);
        default:
            return m_ctx.Project(std::abs(view.m_nPlan) >= 90 ? h.m_nMaxX : h.m_nMinX,
                                 view.m_nPlan > 0 ? h.m_nMinY : h.m_nMaxY, v);
        }
    };

    const std::vector<int> stations = DimensionStations(doc, axis);
    std::vector<CPoint> points;
    std::vector<CString> spans;
    for (size_t k = 0; k < stations.size(); ++k) {
        points.push_back(stationPoint(stations[k]));
        // One span text per pair of stations, so there is one fewer text than points. The text is
        // the difference divided by 100: stations 0 and 600 give "6".
        if (k > 0)
            spans.push_back(CString::Formatted(L"%g", (stations[k] - static_cast<double>(stations[k - 1])) / 100));
    }
    DrawDimensionLine(m_ctx, points, spans, offset, tick, half);
}

void ZUVDrawer::DrawFrame()
{
    CZUV3Doc& doc = m_ctx.Doc();
    // The design display word chooses which marks MemberGroupMarks produces.
    const int design = m_ctx.View().m_nGroup[CViewPos::DesignGroup];
    for (const MemberGroupRoute& r : FindMemberGroupRoutes(doc)) {
        const CNode* lo = doc.PeekRecord<CNode>(r.ends[0]);
        const CNode* hi = doc.PeekRecord<CNode>(r.ends[1]);
        const CMemb* first = doc.PeekRecord<CMemb>(r.firstMember);
        const CMemb* last = doc.PeekRecord<CMemb>(r.lastMember);
        const CMemb* own = doc.PeekRecord<CMemb>(r.member);
        if (!lo || !hi || !first || !last || !own)
            continue;
        // Box of the route's two end nodes, widened by 2 px. A route is drawn only if this box
        // meets the visible area and both of its end members are visible.
        CRect span(lo->m_ptScreen, hi->m_ptScreen);
        span.NormalizeRect();
        span.InflateRect(2, 2);
        CRect common;
        if (!common.IntersectRect(span, m_ctx.Visible()) || !MembDrawer::IsVisible(doc, *first) ||
            !MembDrawer::IsVisible(doc, *last))
            continue;
        const CSect* sect = own->GetSectionOf(doc);
        // A group whose member has no section is drawn as a non-beam.
        const bool beam = sect && sect->m_byMemberKind == CSect::kBeam;
        std::vector<CPoint> points;
        // The route's start point plus one point per segment end, never reading past the end of
        // the route.
        for (size_t k = 0; k <= r.segmentEnds.size() && k < r.route.size(); ++k)
            points.push_back(doc.PeekRecord<CNode>(r.route[k])->m_ptScreen);
        std::vector<double> turns;
        for (size_t k = 0; k < r.segmentEnds.size(); ++k) {
            const CMemb* s = doc.PeekRecord<CMemb>(r.segmentMembers[k]);
            CPoint si, sj;
            // The turn stays 0 when the segment member is missing or has no screen ends.
            double turn = 0;
            if (s && MembDrawer::GetScreenEnds(doc, *s, si, sj))
                turn = std::atan2(static_cast<double>(sj.y - si.y), static_cast<double>(sj.x - si.x));
            turns.push_back(turn);
        }
        DrawMemberGroupMarks(m_ctx, doc.m_Font[kMemberFont], r, MemberGroupMarks(doc, r, design), beam, points, turns);
    }
}
