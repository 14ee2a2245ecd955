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

constexpr double kTick = 500;
constexpr double kMarkRadius = 50;

// Horizontal and vertical justification of a mark's text.
void MarkCodes(MemberGroupMark::Kind kind, int& h, int& v)
{
    switch (kind) {
    case MemberGroupMark::Buckling: h = 1, v = 1; return;
    case MemberGroupMark::FaceYStart: h = 0, v = 3; return;
    case MemberGroupMark::FaceYEnd: h = 2, v = 3; return;
    case MemberGroupMark::FaceZStart:
    case MemberGroupMark::SpliceStart:
    case MemberGroupMark::HaunchStart: h = 0, v = 1; return;
    case MemberGroupMark::FaceZEnd:
    case MemberGroupMark::SpliceEnd:
    case MemberGroupMark::HaunchEnd: h = 2, v = 1; return;
    default: h = 1, v = 3; return;
    }
}

void DrawGridLineDxf(DxfDrawing& d, int axis)
{
    CZUV3Doc& doc = d.Doc();
    if (!HasDimensionLine(doc, axis))
        return;
    CDxfFile& dxf = d.Dxf();
    const ViewProjection projection = doc.GetProjection();
    double phi = 0;
    projection.GetAxisScreenAngle(axis, phi);
    if (phi > std::atan2(1.0, 0.0))
        phi -= units::kPi14;
    else if (phi <= std::atan2(-1.0, 0.0))
        phi += units::kPi14;
    dxf.SetTextRotation(phi * 180 / units::kPi14);

    const CViewPos& view = d.View();
    const CZUV& h = doc.m_ZUV;
    const double off = view.m_nSetting[CViewPos::DimOffsetX + axis] * 10.0;
    bool toLeft = false;
    if (axis == 1)
        toLeft = view.m_nTilt != 0 || view.m_nInPlane != 0;
    else if (axis == 2)
        toLeft = true;
    const double n = dxf.GetLineTypeScale();
    auto stationPoint = [&](int v) {
        double P = 0, Q = 0;
        switch (axis) {
        case 0: projection.Project(v, view.m_nTilt < 0 ? h.m_nMinY : h.m_nMaxY, h.m_nMinZ, P, Q); break;
        case 1: projection.Project(h.m_nMinX, v, h.m_nMinZ, P, Q); break;
        default:
            projection.Project(std::abs(view.m_nPlan) >= 90 ? h.m_nMaxX : h.m_nMinX,
                               view.m_nPlan > 0 ? h.m_nMinY : h.m_nMaxY, v, P, Q);
        }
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
    for (size_t k = 0; k + 1 < stations.size(); ++k) {
        const DxfPoint a = stationPoint(stations[k]), b = stationPoint(stations[k + 1]);
        dxf.WriteLine(layer, lt, colour, a, b);
        if (k == 0)
            dxf.WriteLine(layer, lt, colour, a, tickOf(a));
        dxf.WriteLine(layer, lt, colour, b, tickOf(b));
        dxf.WriteCircle(3, a, kMarkRadius);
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
        if (!first || !last || !own || !(first->m_nFlags & 1) || !(last->m_nFlags & 1))
            continue;
        const CSect* sect = own->GetSectionOf(doc);
        const bool beam = sect && sect->m_byMemberKind == CSect::kBeam;
        const std::vector<MemberGroupMark> marks = MemberGroupMarks(doc, r, design);
        for (size_t k = 0; k < r.segmentEnds.size(); ++k) {
            DxfPoint a, b;
            if (!d.NodePoint(r.route[k], a) || !d.NodePoint(r.route[k + 1], b))
                break;
            const double R = k == 0 ? 0.0 : r.segmentEnds[k - 1], S = r.segmentEnds[k];
            dxf.SetTextRotation(a.x == b.x ? 90 : a.y == b.y ? 0 : std::atan((b.y - a.y) / (b.x - a.x)) * 180 / units::kPi14);
            const CMemb* s = doc.PeekRecord<CMemb>(r.segmentMembers[k]);
            DxfPoint si, sj;
            double turn = 0;
            if (s && GetMembDxfEnds(d, *s, si, sj))
                turn = std::atan2(sj.y - si.y, sj.x - si.x);
            const int colour = dxf.GetColor();
            for (const MemberGroupMark& mk : marks) {
                if (mk.segment != static_cast<int>(k))
                    continue;
                const double t = S > R ? (mk.distance - R) / (S - R) : 0;
                const DxfPoint p{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 0};
                if (mk.kind == MemberGroupMark::TieY || mk.kind == MemberGroupMark::TieZ) {
                    const bool z = mk.kind == MemberGroupMark::TieZ;
                    dxf.SetLayer(z ? dxflayer::yokoy : dxflayer::yokox);
                    dxf.SetColor(6);
                    dxf.DrawRotatedSquare(p.x, p.y, 135, turn + (z && !beam ? units::kPi14 / 2 : 0.0));
                } else {
                    int h, v;
                    MarkCodes(mk.kind, h, v);
                    const int layer = mk.kind == MemberGroupMark::TiesDoNotFit ? -1 : dxflayer::design_t;
                    dxf.DrawText(mk.text, h, v, layer, 2, p);
                }
            }
            dxf.SetColor(colour);
        }
    }
}
