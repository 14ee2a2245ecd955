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

constexpr int kMemberFont = 1;
constexpr unsigned kLateralTooLong = 3162;
// Design display bits (display group 6).
constexpr int kBucklingBits = (1 << 1) | (1 << 2);
constexpr int kFaceY = 1 << 3;
constexpr int kFaceZ = 1 << 4;
constexpr int kSplices = 1 << 5;
constexpr int kHaunches = 1 << 6;
constexpr int kTies = 1 << 7;


// The end values of a member at the given node: face positions about y and
// z and the splice position.
void EndValuesAt(const CMemb& m, int node, int& faceY, int& faceZ, int& splice)
{
    const int e = m.m_nNodeI == node ? 0 : 1;
    faceY = m.m_nFaceY[e];
    faceZ = m.m_nFaceZ[e];
    splice = e == 0 ? m.m_nSpliceI : m.m_nSpliceJ;
}

UINT MarkAlignment(MemberGroupMark::Kind kind)
{
    switch (kind) {
    case MemberGroupMark::Buckling: return TA_CENTER | TA_BOTTOM;
    case MemberGroupMark::FaceYStart: return TA_LEFT | TA_TOP;
    case MemberGroupMark::FaceYEnd: return TA_RIGHT | TA_TOP;
    case MemberGroupMark::FaceZStart:
    case MemberGroupMark::SpliceStart:
    case MemberGroupMark::HaunchStart: return TA_LEFT | TA_BOTTOM;
    case MemberGroupMark::FaceZEnd:
    case MemberGroupMark::SpliceEnd:
    case MemberGroupMark::HaunchEnd: return TA_RIGHT | TA_BOTTOM;
    default: return TA_LEFT | TA_TOP;
    }
}

} // namespace

// ---- helpers shared with the DXF forms ----

bool HasDimensionLine(const CZUV3Doc& doc, int axis)
{
    if (doc.m_ZUV.m_nNode < 2)
        return false;
    const CViewPos& v = doc.m_ViewPos;
    const int A = v.m_nTilt, B = v.m_nInPlane, C = v.m_nPlan;
    if (axis == 0 && A == 0 && B == 0 && std::abs(C) == 90)
        return false;
    if (axis == 1 && A == 0 && B == 0 && C % 180 == 0)
        return false;
    if (axis == 2 && std::abs(A) == 90 && B == 0 && C == 0)
        return false;
    double angle;
    return doc.GetProjection().GetAxisScreenAngle(axis, angle);
}

std::vector<int> DimensionStations(const CZUV3Doc& doc, int axis)
{
    const CZUV& h = doc.m_ZUV;
    std::vector<int> stations;
    int v = axis == 0 ? h.m_nMinX : axis == 1 ? h.m_nMinY : h.m_nMinZ;
    while (v != INT_MAX) {
        stations.push_back(v);
        v = axis == 0 ? h.GetNextX(doc, v) : axis == 1 ? h.GetNextY(doc, v) : h.GetNextZ(doc, v);
    }
    return stations;
}

std::vector<MemberGroupRoute> FindMemberGroupRoutes(CZUV3Doc& doc)
{
    std::vector<MemberGroupRoute> routes;
    const int M = doc.m_ZUV.m_nMemb, N = doc.m_ZUV.m_nNode;
    std::vector<char> done(static_cast<size_t>(M > 0 ? M : 0), 0);
    std::vector<int> uses(static_cast<size_t>(N > 0 ? N : 0), 0);
    auto count = [&](int node) {
        if (node >= 0 && node < N)
            ++uses[static_cast<size_t>(node)];
    };
    for (int i = 0; i < M; ++i) {
        CMemb* m = doc.PeekRecord<CMemb>(i);
        if (!m || done[static_cast<size_t>(i)] || m->m_nDesignGroup < 0)
            continue;
        const int group = m->m_nDesignGroup;
        std::fill(uses.begin(), uses.end(), 0);
        done[static_cast<size_t>(i)] = 1;
        count(m->m_nNodeI);
        count(m->m_nNodeJ);
        MemberGroupRoute r;
        r.member = i;
        r.length = NodeDistanceCm(doc, m->m_nNodeI, m->m_nNodeJ);
        for (int k = 0; k < M; ++k) {
            CMemb* other = doc.PeekRecord<CMemb>(k);
            if (!other || done[static_cast<size_t>(k)] || other->m_nDesignGroup != group)
                continue;
            done[static_cast<size_t>(k)] = 1;
            count(other->m_nNodeI);
            count(other->m_nNodeJ);
            r.length += NodeDistanceCm(doc, other->m_nNodeI, other->m_nNodeJ);
        }
        int found = 0;
        for (int n = 0; n < N && found < 2; ++n)
            if (uses[static_cast<size_t>(n)] == 1)
                r.ends[found++] = n;
        if (found < 2)
            continue;
        doc.GetNodePath(r.ends[0], r.ends[1], r.route);
        if (r.route.size() < 2)
            continue;
        const size_t last = r.route.size() - 1;
        const CMemb* first = doc.FindMembByNodes(r.route[0], r.route[1]);
        const CMemb* end = doc.FindMembByNodes(r.route[last - 1], r.route[last]);
        if (!first || !end)
            continue;
        r.firstMember = first->m_nNumber;
        r.lastMember = end->m_nNumber;
        EndValuesAt(*first, r.route[0], r.faceYStart, r.faceZStart, r.spliceStart);
        EndValuesAt(*end, r.route[last], r.faceYEnd, r.faceZEnd, r.spliceEnd);
        double at = 0;
        for (size_t k = 0; k < last; ++k) {
            const CMemb* s = doc.FindMembByNodes(r.route[k], r.route[k + 1]);
            if (!s)
                break;
            at += s->GetLength(doc);
            r.segmentMembers.push_back(s->m_nNumber);
            r.segmentEnds.push_back(at);
        }
        routes.push_back(std::move(r));
    }
    return routes;
}

std::vector<MemberGroupMark> MemberGroupMarks(CZUV3Doc& doc, const MemberGroupRoute& r, int design)
{
    std::vector<MemberGroupMark> marks;
    const CMemb* m = doc.PeekRecord<CMemb>(r.member);
    if (!m)
        return marks;
    const double L = r.length;
    const CSect* sect = m->GetSectionOf(doc);
    const CMate* mate = m->GetMaterialOf(doc);
    double haunch[2] = {0, 0};
    if (sect)
        sect->GetHaunchLengths(haunch);
    const CDLenb* ties = m->m_nLateralRestraint != 0 ? doc.PeekRecord<CDLenb>(std::abs(m->m_nLateralRestraint) - 1)
                                                     : nullptr;
    double y[8] = {}, z[4] = {};
    int ny = 0, nz = 0;
    bool tiesFit = false;
    if (sect && ties)
        tiesFit = ties->GetSegments(y, z, ny, nz, sect->m_byMemberKind, m->m_nLateralRestraint, L);
    const bool beam = sect && sect->m_byMemberKind == CSect::kBeam;
    const bool steel = sect && mate && mate->m_byMaterialKind == CMate::kSteel && sect->m_nTensionOnly == 0;

    double tieY = 0, tieZ = 0;
    int nextY = 0, nextZ = 0;
    double R = 0;
    for (size_t k = 0; k < r.segmentEnds.size(); ++k) {
        const int seg = static_cast<int>(k);
        const double S = r.segmentEnds[k];
        auto add = [&](MemberGroupMark::Kind kind, double d, const CString& text) {
            if (R < d && d <= S)
                marks.push_back({kind, seg, d, text});
        };
        auto value = [](int v) { return CString::Formatted(L"%g", v / 100.0); };
        if ((design & kBucklingBits) && steel)
            add(MemberGroupMark::Buckling, L / 2, BucklingFactorText(*m, design));
        if (design & kFaceY) {
            if (r.faceYStart != 0)
                add(MemberGroupMark::FaceYStart, r.faceYStart / 100.0, value(r.faceYStart));
            if (r.faceYEnd != 0)
                add(MemberGroupMark::FaceYEnd, L - r.faceYEnd / 100.0, value(r.faceYEnd));
        }
        if (design & kFaceZ) {
            if (r.faceZStart != 0)
                add(MemberGroupMark::FaceZStart, r.faceZStart / 100.0, value(r.faceZStart));
            if (r.faceZEnd != 0)
                add(MemberGroupMark::FaceZEnd, L - r.faceZEnd / 100.0, value(r.faceZEnd));
        }
        if (design & kSplices) {
            if (r.spliceStart != 0)
                add(MemberGroupMark::SpliceStart, r.spliceStart / 100.0, L"J:" + value(r.spliceStart));
            if (r.spliceEnd != 0)
                add(MemberGroupMark::SpliceEnd, L - r.spliceEnd / 100.0, L"J:" + value(r.spliceEnd));
        }
        if ((design & kHaunches) && sect) {
            if (haunch[0] != 0)
                add(MemberGroupMark::HaunchStart, haunch[0], CString::Formatted(L"H:%g", haunch[0]));
            if (haunch[1] != 0)
                add(MemberGroupMark::HaunchEnd, L - haunch[1], CString::Formatted(L"H:%g", haunch[1]));
        }
        if ((design & kTies) && sect && ties) {
            if (!tiesFit) {
                marks.push_back({MemberGroupMark::TiesDoNotFit, seg, (R + S) / 2, LoadResString(kLateralTooLong)});
            } else {
                auto advance = [&](const double* spacing, int n, int& next, double& at, MemberGroupMark::Kind kind) {
                    while (next < n && spacing[next] != 0 && at + spacing[next] <= S &&
                           (beam || at + spacing[next] <= L)) {
                        at += spacing[next++];
                        marks.push_back({kind, seg, at, CString()});
                    }
                };
                advance(y, ny, nextY, tieY, MemberGroupMark::TieY);
                if (!beam)
                    advance(z, nz, nextZ, tieZ, MemberGroupMark::TieZ);
            }
        }
        R = S;
    }
    return marks;
}

// ---- screen forms ----

void ZUVDrawer::DrawAxisTriad(int x, int y)
{
    CDC& dc = m_ctx.DC();
    const int d = 100 * m_ctx.Projection().GetScale();
    const CPoint o = m_ctx.Project(0, 0, 0);
    const CPoint ends[3] = {m_ctx.Project(d, 0, 0), m_ctx.Project(0, d, 0), m_ctx.Project(0, 0, d)};
    static const wchar_t* const kNames[3] = {L"X", L"Y", L"Z"};
    for (int k = 0; k < 3; ++k) {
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
    if (phi > std::atan2(1.0, 0.0))
        phi -= kDrawingPi;
    else if (phi <= std::atan2(-1.0, 0.0))
        phi += kDrawingPi;
    CDC& dc = m_ctx.DC();
    CFont turned;
    MakeDrawingFont(m_ctx, font, turned, static_cast<int>(phi * 1800 / kDrawingPi));
    ScopedSelect<CFont> selectFont(dc, &turned);

    const CViewPos& view = m_ctx.View();
    const CZUV& h = doc.m_ZUV;
    const int distance = view.m_nSetting[CViewPos::DimOffsetX + axis];
    const int off = MulDiv(distance, axis == 2 ? m_ctx.DpiX() : m_ctx.DpiY(), 254);
    const int t = MulDiv(40, m_ctx.DpiY(), 254);
    const int half = MulDiv(3, m_ctx.DpiY(), 254);
    // Where the line runs beside the model and which way the ticks point.
    bool toLeft = false;
    if (axis == 1)
        toLeft = view.m_nTilt != 0 || view.m_nInPlane != 0;
    else if (axis == 2)
        toLeft = true;
    const CSize offset = toLeft ? CSize(-off, 0) : CSize(0, off);
    const CSize tick = toLeft ? CSize(t, 0) : CSize(0, -t);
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
        if (k > 0)
            spans.push_back(CString::Formatted(L"%g", (stations[k] - static_cast<double>(stations[k - 1])) / 100));
    }
    DrawDimensionLine(m_ctx, points, spans, offset, tick, half);
}

void ZUVDrawer::DrawFrame()
{
    CZUV3Doc& doc = m_ctx.Doc();
    CDC& dc = m_ctx.DC();
    const int design = m_ctx.View().m_nGroup[CViewPos::DesignGroup];
    for (const MemberGroupRoute& r : FindMemberGroupRoutes(doc)) {
        const CNode* lo = doc.PeekRecord<CNode>(r.ends[0]);
        const CNode* hi = doc.PeekRecord<CNode>(r.ends[1]);
        const CMemb* first = doc.PeekRecord<CMemb>(r.firstMember);
        const CMemb* last = doc.PeekRecord<CMemb>(r.lastMember);
        const CMemb* own = doc.PeekRecord<CMemb>(r.member);
        if (!lo || !hi || !first || !last || !own)
            continue;
        CRect span(lo->m_ptScreen, hi->m_ptScreen);
        span.NormalizeRect();
        span.InflateRect(2, 2);
        CRect common;
        if (!common.IntersectRect(span, m_ctx.Visible()) || !MembDrawer::IsVisible(doc, *first) ||
            !MembDrawer::IsVisible(doc, *last))
            continue;
        const CSect* sect = own->GetSectionOf(doc);
        const bool beam = sect && sect->m_byMemberKind == CSect::kBeam;
        const std::vector<MemberGroupMark> marks = MemberGroupMarks(doc, r, design);
        for (size_t k = 0; k < r.segmentEnds.size(); ++k) {
            const CPoint a = doc.PeekRecord<CNode>(r.route[k])->m_ptScreen;
            const CPoint b = doc.PeekRecord<CNode>(r.route[k + 1])->m_ptScreen;
            const double R = k == 0 ? 0.0 : r.segmentEnds[k - 1], S = r.segmentEnds[k];
            CFont turned;
            MakeDrawingFont(m_ctx, doc.m_Font[kMemberFont], turned, TextEscapementAlong(a, b));
            ScopedSelect<CFont> selectFont(dc, &turned);
            const CMemb* s = doc.PeekRecord<CMemb>(r.segmentMembers[k]);
            CPoint si, sj;
            double turn = 0;
            if (s && MembDrawer::GetScreenEnds(doc, *s, si, sj))
                turn = std::atan2(static_cast<double>(sj.y - si.y), static_cast<double>(sj.x - si.x));
            for (const MemberGroupMark& mk : marks) {
                if (mk.segment != static_cast<int>(k))
                    continue;
                const double t = S > R ? (mk.distance - R) / (S - R) : 0;
                const CPoint p(a.x + static_cast<int>(t * (b.x - a.x)), a.y + static_cast<int>(t * (b.y - a.y)));
                if (mk.kind == MemberGroupMark::TieY || mk.kind == MemberGroupMark::TieZ) {
                    const bool z = mk.kind == MemberGroupMark::TieZ;
                    if (beam) {
                        DrawRotatedSquareMark(m_ctx, turn, p.x, p.y);
                    } else {
                        ScopedStock brush(dc, z ? GRAY_BRUSH : HOLLOW_BRUSH);
                        DrawRotatedSquareMark(m_ctx, turn + (z ? kDrawingPi / 2 : 0.0), p.x, p.y);
                    }
                } else {
                    DrawLabelVisible(m_ctx, MarkAlignment(mk.kind), mk.text, p.x, p.y);
                }
            }
        }
    }
}
