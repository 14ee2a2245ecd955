// The DXF form of member loads: the load's shape along its member, hatched
// along the load's direction, with its values; a chain load piece by piece
// or as one shape between its two nodes.
#include "zuv3/view/dxf/DxfDrawing.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_common/units/Units.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/view/MLoadDrawer.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Spacing of the hatch lines passed to DrawPolygon.
constexpr double kHatchSpacing = 150;

void DrawAlong(DxfDrawing& d, const CMLoad& load, const CMemb& line, double Lt, double f)
{
    CZUV3Doc& doc = d.Doc();
    CDxfFile& dxf = d.Dxf();
    DxfPoint pi, pj;
    // The member needs bit 1 of its flags set and both end nodes resolving to drawn points.
    if (!(line.m_nFlags & 1) || !GetMembDxfEnds(d, line, pi, pj))
        return;
    const CNode* ni = doc.PeekRecord<CNode>(line.m_nNodeI);
    const CNode* nj = doc.PeekRecord<CNode>(line.m_nNodeJ);
    // A member whose two nodes share all three coordinates has no direction to draw along.
    if (ni->m_nX == nj->m_nX && ni->m_nY == nj->m_nY && ni->m_nZ == nj->m_nZ)
        return;
    if (load.m_nDirection < CMLoad::kGlobalX || load.m_nDirection > CMLoad::kMemberZ)
        return; // a free direction vector has no drawing

    double dx = 0, dy = 0;
    // Global directions use the view's axis. Member directions use local axis m_nDirection -
    // kMemberX projected with a probe length of 1000. shows is false when the direction projects
    // to almost nothing.
    const bool shows = load.m_nDirection <= CMLoad::kGlobalZ
                           ? d.AxisDirection(load.m_nDirection, dx, dy)
                           : GetMembDxfAxisAngle(d, line, load.m_nDirection - CMLoad::kMemberX, dx, dy, 1000);
    // c and s come from the projected load direction and offset the shape away from the member
    // line.
    const double theta = std::atan2(dy, dx);
    const double c = std::cos(theta), s = std::sin(theta);
    dxf.SetLayer(dxflayer::mload);

    const bool values = (d.View().m_nGroup[CViewPos::LoadGroup] & loadbit::kMemberValues) != 0;
    // A line load of 1 kN/m stands 1 cm on paper at the view's distributed-
    // load scale; a negative factor turns it to the other side.
    const int scale = std::max(1, d.View().m_nSetting[CViewPos::LineLoadScale]);
    // Height per unit load value, signed by f. For example, a scale of 50 gives 2000 per unit.
    // When not shown it is zero, so every raised point stays on the member line.
    const double R = (f < 0 ? -1.0 : 1.0) * (shows ? 100000.0 / scale : 0.0);
    const double kF = UnitSystem::Factor(UnitSystem::Force), kM = UnitSystem::Factor(UnitSystem::Moment);
    const double kL = UnitSystem::Factor(UnitSystem::ForcePerLength);
    const double kA = UnitSystem::Factor(UnitSystem::ForcePerArea);
    const CString lengthUnit = UnitSystem::Label(UnitSystem::ForcePerLength);

    auto base = [&](double x) {
        // t runs from 0 at pi to 1 at pj. A non-positive Lt puts every point at pi.
        const double t = Lt > 0 ? x / Lt : 0;
        return DxfPoint{pi.x + (pj.x - pi.x) * t, pi.y + (pj.y - pi.y) * t, 0};
    };
    auto raised = [&](double x, double h) {
        const DxfPoint b = base(x);
        // Points are raised against the load direction, so the shape sits on the side the load
        // comes from.
        return DxfPoint{b.x - h * c, b.y - h * s, 0};
    };
    auto top = [&](double x, double w) { return raised(x, R * w); };
    auto text = [&](const CString& t, const DxfPoint& at) { dxf.DrawText(t, 1, 1, dxflayer::mload_t, 2, at); };
    auto label = [&](double w, const DxfPoint& at) {
        // Labels need the value bit and a nonzero value, and show the magnitude only.
        if (values && w != 0)
            text(CString::Formatted(L"%g%s", std::fabs(w / kL * f), lengthUnit), at);
    };
    auto polygon = [&](const std::vector<DxfPoint>& v) {
        if (shows)
            dxf.DrawPolygon(v, theta, theta, kHatchSpacing);
    };
    auto arrow = [&](const CString& t, const DxfPoint& at, bool along) {
        if (shows)
            dxf.DrawForceArrow(t, values, dxflayer::mload_t, at, along ? c : -c, along ? s : -s);
        else if (values)
            dxf.DrawForceArrow(t, true, dxflayer::mload_t, at, 0, 0);
    };
    // For point and moment loads, P holds pairs: value P[0] at position P[1], and value P[2] at
    // position P[3].
    const double* P = load.m_dP;

    switch (load.m_nType) {
    case CMLoad::kDirect:
        // A direct load writes only CMQ at mid-length.
        text(L"CMQ", base(Lt / 2));
        break;
    case CMLoad::kPoint:
        for (int k = 0; k < 2; ++k) {
            const double v = P[2 * k];
            if (v != 0)
                arrow(CString::Formatted(L"%g%s", std::fabs(v / kF * f), UnitSystem::Label(UnitSystem::Force)),
                      base(P[2 * k + 1]), v * f > 0);
        }
        break;
    case CMLoad::kMoment: {
        static const wchar_t* const kPrefixes[6] = {L"MX:", L"MY:", L"MZ:", L"Mx:", L"My:", L"Mz:"};
        for (int k = 0; k < 2; ++k) {
            const double v = P[2 * k];
            if (v != 0)
                dxf.DrawMomentArrow(CString::Formatted(L"%s%g%s", kPrefixes[load.m_nDirection], v / kM * f,
                                                       UnitSystem::Label(UnitSystem::Moment)),
                                    values, dxflayer::mload_t, base(P[2 * k + 1]));
        }
        break;
    }
    case CMLoad::kUniform:
    case CMLoad::kPartial:
    case CMLoad::kMountain:
    case CMLoad::kMountain2:
    case CMLoad::kTriangle:
    case CMLoad::kTriangle2: {
        LineLoadOutline o;
        // If the outline cannot be built, nothing is drawn for this load.
        if (!GetLineLoadOutline(load.m_nType, load.m_dP, Lt, o))
            break;
        std::vector<DxfPoint> pts;
        for (int k = 0; k < o.count; ++k)
            pts.push_back(top(o.x[k], o.w[k]));
        if (shows)
            dxf.DrawPolygon(pts, theta, theta, kHatchSpacing);
        for (int k = 0; k < o.labelCount; ++k)
            label(o.labelValue[k], o.labelAt[k] < 0
                                       ? DxfPoint{(pts[1].x + pts[2].x) / 2, (pts[1].y + pts[2].y) / 2, 0}
                                       : pts[static_cast<size_t>(o.labelAt[k])]);
        break;
    }
    case CMLoad::kSlab: {
        // Nothing is drawn when both P[0]*P[2] and P[0]*P[1]*P[3] are zero.
        if (P[0] * P[2] == 0 && P[0] * P[1] * P[3] == 0)
            break;
        const SlabLoadPanels sp = GetSlabLoadPanels(P, Lt, std::hypot(pj.x - pi.x, pj.y - pi.y),
                                                    100.0 * d.View().m_nSetting[CViewPos::SlabLoadLength], f);
        const int panels = sp.panels;
        const double p = sp.p, h = sp.h;
        // Panels are drawn only when P[0]*P[2] is nonzero.
        for (int k = 0; k < panels && P[0] * P[2] != 0; ++k) {
            double x[4];
            bool up[4];
            std::vector<DxfPoint> pts;
            for (int c = 0, n = sp.Corners(k, x, up); c < n; ++c)
                pts.push_back(up[c] ? raised(x[c], h) : base(x[c]));
            polygon(pts);
        }
        if (P[3] != 0)
            for (int k = 1; k < panels; ++k)
                arrow(CString::Formatted(L"%g%s", std::fabs(P[3] / kL * f), lengthUnit), base(k * p), P[3] * f > 0);
        if (values && P[2] != 0)
            text(CString::Formatted(L"%g%s", std::fabs(P[2] / kA * f), UnitSystem::Label(UnitSystem::ForcePerArea)),
                 raised(Lt / 2, h));
        break;
    }
    default: break;
    }
}

} // namespace

void DrawMLoadDxf(DxfDrawing& d, const CMLoad& load, double f)
{
    CZUV3Doc& doc = d.Doc();
    if (load.IsChain()) {
        // Pieces are drawn one by one only when both the load's piece bit and the view's
        // kChainPieces bit are set. Each piece goes through this function again.
        const bool pieces = (load.m_nPiecesFlag & 1) && (d.View().m_nGroup[CViewPos::LoadGroup] & loadbit::kChainPieces);
        if (pieces) {
            for (int k = 0; k < load.GetPieceCount(); ++k)
                DrawMLoadDxf(d, *load.GetPiece(k), f);
            return;
        }
        CMemb line;
        double Lt;
        // Otherwise a temporary member line from GetChainLoadLine carries the whole chain as one
        // shape.
        if (GetChainLoadLine(doc, load, line, Lt))
            DrawAlong(d, load, line, Lt, f);
        return;
    }
    // A plain load draws along its member record. A missing member draws nothing.
    if (const CMemb* memb = doc.PeekRecord<CMemb>(load.m_nMember))
        DrawAlong(d, load, *memb, memb->GetLength(doc), f);
}
