// The DXF forms of the model header: the dimension lines along X, Y and Z
// and the section-check marks of the member groups.
#include "zuv3/view/dxf/DxfDrawing.h"
#include "zuv_common/units/Units.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/view/ZUVDrawer.h"

#include <cmath>
#include <cstdlib>

namespace {

// kTick is the tick length and kMarkRadius the station circle radius, both in output units after
// the *10/n scaling.
constexpr double kTick = 500;
constexpr double kMarkRadius = 50;

void DrawGridLineDxf(DxfDrawing& d, int axis)
{
    CZUV3Doc& doc = d.Doc();
    if (!HasDimensionLine(doc, axis))
        return;
    CDxfFile& dxf = d.Dxf();
    const ViewProjection projection = doc.GetProjection();
    double phi = 0;
    projection.GetAxisScreenAngle(axis, phi);
    // atan2(1, 0) and atan2(-1, 0) are the vertical directions. An angle beyond either is shifted
    // by units::kPi14 so the span text reads between them.
    if (phi > std::atan2(1.0, 0.0))
        phi -= units::kPi14;
    else if (phi <= std::atan2(-1.0, 0.0))
        phi += units::kPi14;
    dxf.SetTextRotation(phi * 180 / units::kPi14);

    const CViewPos& view = d.View();
    const CZUV& h = doc.m_ZUV;
    // The view's offset setting for this axis, times 10, moves the whole dimension line away from
    // the model.
    const double off = view.m_nSetting[CViewPos::DimOffsetX + axis] * 10.0;
    bool toLeft = false;
    // The Y line moves left in a tilted or in-plane view, the Z line always moves left, and
    // otherwise the line moves down.
    if (axis == 1)
        toLeft = view.m_nTilt != 0 || view.m_nInPlane != 0;
    else if (axis == 2)
        toLeft = true;
    const double n = dxf.GetLineTypeScale();
    // Projects station v on the axis at an edge of the model extent. The other two coordinates are
    // chosen by the view's tilt and plan angles so the line runs along the outside of the model.
    auto stationPoint = [&](int v) {
        double P = 0, Q = 0;
        switch (axis) {
        case 0: projection.Project(v, view.m_nTilt < 0 ? h.m_nMinY : h.m_nMaxY, h.m_nMinZ, P, Q); break;
        case 1: projection.Project(h.m_nMinX, v, h.m_nMinZ, P, Q); break;
        default:
            projection.Project(std::abs(view.m_nPlan) >= 90 ? h.m_nMaxX : h.m_nMinX,
                               view.m_nPlan > 0 ? h.m_nMinY : h.m_nMaxY, v, P, Q);
        }
        // Projected coordinates are scaled by 10 and divided by the line-type scale.
        DxfPoint p{P * 10 / n, Q * 10 / n, 0};
        if (toLeft)
            p.x -= off;
        else
            p.y -= off;
        return p;
    };
    auto tickOf = [&](const DxfPoint& p) {
        return toLeft ? DxfPoint{p.x + kTick, p.y, 0} : DxfPoint{p.x, p.y + kTick, 0};
    };
    const int layer = dxf.GetLayer(), lt = dxf.GetLineType(), colour = dxf.GetColor();
    const std::vector<int> stations = DimensionStations(doc, axis);
    // Fewer than two stations draw nothing. The first span also ticks its start, so every station
    // gets exactly one tick.
    for (size_t k = 0; k + 1 < stations.size(); ++k) {
        const DxfPoint a = stationPoint(stations[k]), b = stationPoint(stations[k + 1]);
        dxf.WriteLine(layer, lt, colour, a, b);
        if (k == 0)
            dxf.WriteLine(layer, lt, colour, a, tickOf(a));
        dxf.WriteLine(layer, lt, colour, b, tickOf(b));
        dxf.WriteCircle(3, a, kMarkRadius);
        // The span text is the station difference times 10 / 100: stations 0 and 600 give "60".
        dxf.DrawText(CString::Formatted(L"%g", (stations[k + 1] - static_cast<double>(stations[k])) * 10 / 100), 1, 1,
                     dxflayer::span_t, 2, {(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
        if (k + 2 == stations.size())
            dxf.WriteCircle(3, b, kMarkRadius);
    }
}

} // namespace

void DrawGridLinesDxf(DxfDrawing& d, bool x, bool y, bool z)
{
    if (x)
        DrawGridLineDxf(d, 0);
    if (y)
        DrawGridLineDxf(d, 1);
    if (z)
        DrawGridLineDxf(d, 2);
}

void DrawFrameDxf(DxfDrawing& d)
{
    CZUV3Doc& doc = d.Doc();
    CDxfFile& dxf = d.Dxf();
    const int design = d.View().m_nGroup[CViewPos::DesignGroup];
    for (const MemberGroupRoute& r : FindMemberGroupRoutes(doc)) {
        const CMemb* first = doc.PeekRecord<CMemb>(r.firstMember);
        const CMemb* last = doc.PeekRecord<CMemb>(r.lastMember);
        const CMemb* own = doc.PeekRecord<CMemb>(r.member);
        // Routes whose first or last member lacks bit 1 of m_nFlags are skipped.
        if (!first || !last || !own || !(first->m_nFlags & 1) || !(last->m_nFlags & 1))
            continue;
        const CSect* sect = own->GetSectionOf(doc);
        const bool beam = sect && sect->m_byMemberKind == CSect::kBeam;
        std::vector<DxfPoint> points;
        // Takes up to segmentEnds.size() + 1 route nodes and stops at the first node without a
        // drawing point, so points may be shorter.
        for (size_t k = 0; k <= r.segmentEnds.size() && k < r.route.size(); ++k) {
            DxfPoint p;
            if (!d.NodePoint(r.route[k], p))
                break;
            points.push_back(p);
        }
        std::vector<double> turns;
        // One angle per segment, in radians from the member's drawn i end to its j end. It is 0
        // when the member or its ends cannot be found.
        for (size_t k = 0; k < r.segmentEnds.size(); ++k) {
            const CMemb* s = doc.PeekRecord<CMemb>(r.segmentMembers[k]);
            DxfPoint si, sj;
            double turn = 0;
            if (s && GetMembDxfEnds(d, *s, si, sj))
                turn = std::atan2(sj.y - si.y, sj.x - si.x);
            turns.push_back(turn);
        }
        DrawMemberGroupMarksDxf(dxf, r, MemberGroupMarks(doc, r, design), beam, points, turns);
    }
}
