// The DXF form of member loads: the load's shape along its member, hatched
// along the load's direction, with its values; a chain load piece by piece
// or as one shape between its two nodes.
#include "zuv3/view/dxf/DxfDrawing.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979;
// Load display bits (display group 2).
constexpr int kMemberLoadValues = 1 << 2;
constexpr int kChainPieces = 1 << 6;
constexpr double kHatchSpacing = 150;

double PathLength(CZUV3Doc& doc, int a, int b)
{
    std::vector<int> path;
    if (doc.GetNodePath(a, b, path) < 2)
        return NodeDistanceCm(doc, a, b);
    double L = 0;
    for (size_t k = 1; k < path.size(); ++k)
        L += NodeDistanceCm(doc, path[k - 1], path[k]);
    return L;
}

void DrawAlong(DxfDrawing& d, const CMLoad& load, const CMemb& line, double Lt, double f)
{
    CZUV3Doc& doc = d.Doc();
    CDxfFile& dxf = d.Dxf();
    DxfPoint pi, pj;
    if (!(line.m_nFlags & 1) || !GetMembDxfEnds(d, line, pi, pj))
        return;
    const CNode* ni = doc.PeekRecord<CNode>(line.m_nNodeI);
    const CNode* nj = doc.PeekRecord<CNode>(line.m_nNodeJ);
    if (ni->m_nX == nj->m_nX && ni->m_nY == nj->m_nY && ni->m_nZ == nj->m_nZ)
        return;
    if (load.m_nDirection < CMLoad::kGlobalX || load.m_nDirection > CMLoad::kMemberZ)
        return; // a free direction vector has no drawing

    double dx = 0, dy = 0;
    const bool shows = load.m_nDirection <= CMLoad::kGlobalZ
                           ? d.AxisDirection(load.m_nDirection, dx, dy)
                           : GetMembDxfAxisAngle(d, line, load.m_nDirection - CMLoad::kMemberX, dx, dy, 1000);
    const double theta = std::atan2(dy, dx);
    const double c = std::cos(theta), s = std::sin(theta);
    dxf.SetLayer(dxflayer::mload);

    const bool values = (d.View().m_nGroup[CViewPos::LoadGroup] & kMemberLoadValues) != 0;
    // A line load of 1 kN/m stands 1 cm on paper at the view's distributed-
    // load scale; a negative factor turns it to the other side.
    const int scale = std::max(1, d.View().m_nSetting[CViewPos::LineLoadScale]);
    const double R = (f < 0 ? -1.0 : 1.0) * (shows ? 100000.0 / scale : 0.0);
    const double kF = UnitSystem::Factor(UnitSystem::Force), kM = UnitSystem::Factor(UnitSystem::Moment);
    const double kL = UnitSystem::Factor(UnitSystem::ForcePerLength);
    const double kA = UnitSystem::Factor(UnitSystem::ForcePerArea);
    const CString lengthUnit = UnitSystem::Label(UnitSystem::ForcePerLength);

    auto base = [&](double x) {
        const double t = Lt > 0 ? x / Lt : 0;
        return DxfPoint{pi.x + (pj.x - pi.x) * t, pi.y + (pj.y - pi.y) * t, 0};
    };
    auto raised = [&](double x, double h) {
        const DxfPoint b = base(x);
        return DxfPoint{b.x - h * c, b.y - h * s, 0};
    };
    auto top = [&](double x, double w) { return raised(x, R * w); };
    auto text = [&](const CString& t, const DxfPoint& at) { dxf.DrawText(t, 1, 1, dxflayer::mload_t, 2, at); };
    auto label = [&](double w, const DxfPoint& at) {
        if (values && w != 0)
            text(CString::Formatted(L"%g%s", std::fabs(w / kL * f), lengthUnit), at);
    };
    auto polygon = [&](std::initializer_list<DxfPoint> pts) {
        if (shows) {
            const std::vector<DxfPoint> v(pts);
            dxf.DrawPolygon(v, theta, theta, kHatchSpacing);
        }
    };
    auto arrow = [&](const CString& t, const DxfPoint& at, bool along) {
        if (shows)
            dxf.DrawForceArrow(t, values, dxflayer::mload_t, at, along ? c : -c, along ? s : -s);
        else if (values)
            dxf.DrawForceArrow(t, true, dxflayer::mload_t, at, 0, 0);
    };
    const double* P = load.m_dP;

    switch (load.m_nType) {
    case CMLoad::kDirect:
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
        if (P[0] != 0) {
            const DxfPoint a = top(0, P[0]), b = top(Lt, P[0]);
            polygon({base(0), a, b, base(Lt)});
            label(P[0], {(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
        }
        break;
    case CMLoad::kPartial:
    case CMLoad::kMountain:
    case CMLoad::kMountain2: {
        if (P[0] == 0 && P[1] == 0)
            break;
        double x0 = 0, x1 = P[2], x2 = Lt - P[3], x3 = Lt;
        if (load.m_nType == CMLoad::kPartial) {
            x0 = x1 = P[2];
            x2 = x3 = Lt - P[3];
        } else if (load.m_nType == CMLoad::kMountain2) {
            x0 = P[4];
            x1 = P[4] + P[2];
            x2 = Lt - P[5] - P[3];
            x3 = Lt - P[5];
        }
        const DxfPoint a = top(x1, P[0]), b = top(x2, P[1]);
        polygon({base(x0), a, b, base(x3)});
        label(P[0], a);
        label(P[1], b);
        break;
    }
    case CMLoad::kTriangle:
    case CMLoad::kTriangle2: {
        if (P[0] == 0)
            break;
        const bool second = load.m_nType == CMLoad::kTriangle2;
        const double x0 = second ? P[2] : 0, peak = second ? P[2] + P[1] : P[1], x3 = second ? Lt - P[3] : Lt;
        const DxfPoint a = top(peak, P[0]);
        polygon({base(x0), a, base(x3)});
        label(P[0], a);
        break;
    }
    case CMLoad::kSlab: {
        if (P[0] * P[2] == 0 && P[0] * P[1] * P[3] == 0)
            break;
        const int panels = static_cast<int>(P[1]) + 1;
        const double p = Lt / panels;
        // Drawn schematically: 45-degree sides and a fixed height, the
        // smaller of the slab-load length of the view and half a panel.
        const double panelDrawing = std::hypot(pj.x - pi.x, pj.y - pi.y) / panels;
        const double h = (P[2] * f < 0 ? -1.0 : 1.0) *
                         std::min<double>(100.0 * d.View().m_nSetting[CViewPos::SlabLoadLength], panelDrawing / 2);
        const double ramp = panelDrawing > 0 ? p * std::fabs(h) / panelDrawing : 0;
        for (int k = 0; k < panels && P[0] * P[2] != 0; ++k) {
            const double st = k * p, e = st + p;
            if (P[0] <= p / 2)
                polygon({base(st), raised(st + ramp, h), raised(e - ramp, h), base(e)});
            else
                polygon({base(st), raised(st + p / 2, h), base(e)});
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
        const bool pieces = (load.m_nPiecesFlag & 1) && (d.View().m_nGroup[CViewPos::LoadGroup] & kChainPieces);
        if (pieces) {
            for (int k = 0; k < load.GetPieceCount(); ++k)
                DrawMLoadDxf(d, *load.GetPiece(k), f);
            return;
        }
        if (load.GetPieceCount() == 0)
            return;
        const CMemb* first = doc.PeekRecord<CMemb>(load.GetPiece(0)->m_nMember);
        if (!first || !doc.PeekRecord<CNode>(load.m_nNodeI) || !doc.PeekRecord<CNode>(load.m_nNodeJ))
            return;
        CMemb line;
        line.m_nNodeI = load.m_nNodeI;
        line.m_nNodeJ = load.m_nNodeJ;
        line.m_nAxisAngle = first->m_nAxisAngle;
        line.m_nFlags = first->m_nFlags;
        DrawAlong(d, load, line, PathLength(doc, load.m_nNodeI, load.m_nNodeJ), f);
        return;
    }
    if (const CMemb* memb = doc.PeekRecord<CMemb>(load.m_nMember))
        DrawAlong(d, load, *memb, memb->GetLength(doc), f);
}
