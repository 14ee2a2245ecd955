#include "zuv3/view/MLoadDrawer.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/view/DrawContext.h"
#include "zuv_common/loads/EndForceFormulas.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv3/view/MembDrawer.h"
#include "zuv3/view/StressDiagram.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

constexpr int kLoadPen = 4;

// The length of the node path of a chain load, cm (the straight distance
// when there is no path).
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

} // namespace

double LineLoadHeightScale(const DrawContext& ctx)
{
    const int s = std::max(1, ctx.View().m_nSetting[CViewPos::LineLoadScale]);
    return 10000.0 * ctx.DpiX() / (254.0 * s);
}

bool GetChainLoadLine(CZUV3Doc& doc, const CMLoad& load, CMemb& line, double& Lt)
{
    if (load.GetPieceCount() == 0)
        return false;
    const CMemb* first = doc.PeekRecord<CMemb>(load.GetPiece(0)->m_nMember);
    if (!first || !doc.PeekRecord<CNode>(load.m_nNodeI) || !doc.PeekRecord<CNode>(load.m_nNodeJ))
        return false;
    line.m_nNodeI = load.m_nNodeI;
    line.m_nNodeJ = load.m_nNodeJ;
    line.m_nAxisAngle = first->m_nAxisAngle;
    line.m_nFlags = first->m_nFlags;
    Lt = PathLength(doc, load.m_nNodeI, load.m_nNodeJ);
    return true;
}

SlabLoadPanels GetSlabLoadPanels(const double* P, double Lt, double lineLength, double slabLoadLength, double f)
{
    SlabLoadPanels s;
    s.panels = SlabBeamCount(P[1]) + 1;
    s.p = Lt / s.panels;
    const double panelDrawn = lineLength / s.panels;
    s.h = (P[2] * f < 0 ? -1.0 : 1.0) * std::min<double>(slabLoadLength, panelDrawn / 2);
    s.ramp = panelDrawn > 0 ? s.p * std::fabs(s.h) / panelDrawn : 0;
    s.trapezoid = P[0] <= s.p / 2;
    return s;
}

int SlabLoadPanels::Corners(int k, double x[4], bool raised[4]) const
{
    const double s = k * p, e = s + p;
    if (trapezoid) {
        const double xs[4] = {s, s + ramp, e - ramp, e};
        const bool up[4] = {false, true, true, false};
        std::copy(xs, xs + 4, x);
        std::copy(up, up + 4, raised);
        return 4;
    }
    const double xs[3] = {s, s + p / 2, e};
    const bool up[3] = {false, true, false};
    std::copy(xs, xs + 3, x);
    std::copy(up, up + 3, raised);
    return 3;
}

void MLoadDrawer::Draw(const CMLoad& load, double f)
{
    CZUV3Doc& doc = m_ctx.Doc();
    if (load.IsChain()) {
        const bool pieces = (load.m_nPiecesFlag & 1) && (m_ctx.View().m_nGroup[CViewPos::LoadGroup] & loadbit::kChainPieces);
        if (pieces) {
            for (int k = 0; k < load.GetPieceCount(); ++k)
                Draw(*load.GetPiece(k), f);
            return;
        }
        // One shape between the load's nodes, with the axes and flags of the
        // member of its first piece.
        CMemb line;
        double Lt;
        if (GetChainLoadLine(doc, load, line, Lt))
            DrawAlong(load, line, Lt, f);
        return;
    }
    const CMemb* memb = m_ctx.Peek<CMemb>(load.m_nMember);
    if (memb)
        DrawAlong(load, *memb, memb->GetLength(doc), f);
}

void MLoadDrawer::DrawAlong(const CMLoad& load, const CMemb& line, double Lt, double f)
{
    CZUV3Doc& doc = m_ctx.Doc();
    CDC& dc = m_ctx.DC();
    CPoint pi, pj;
    if (!MembDrawer::GetScreenEnds(doc, line, pi, pj) || !MembDrawer::IsVisible(doc, line))
        return;
    const CNode* ni = doc.PeekRecord<CNode>(line.m_nNodeI);
    const CNode* nj = doc.PeekRecord<CNode>(line.m_nNodeJ);
    if (ni->m_nX == nj->m_nX && ni->m_nY == nj->m_nY && ni->m_nZ == nj->m_nZ)
        return;
    if (load.m_nDirection < CMLoad::kGlobalX || load.m_nDirection > CMLoad::kMemberZ)
        return; // a free direction vector has no drawing

    // The screen direction of the load and its hatching.
    double theta = 0;
    bool shows;
    int hatch;
    if (load.m_nDirection <= CMLoad::kGlobalZ) {
        shows = m_ctx.Projection().GetAxisScreenAngle(load.m_nDirection, theta);
        hatch = load.m_nDirection == CMLoad::kGlobalX ? HS_HORIZONTAL : HS_VERTICAL;
    } else {
        shows = MembDrawer::GetScreenAxisAngle(doc, line, load.m_nDirection - CMLoad::kMemberX, theta);
        hatch = HS_DIAGCROSS;
    }
    CBrush brush(hatch, m_ctx.Colour(doc.m_Pen[kLoadPen].lopnColor));
    ScopedSelect<CBrush> selectBrush(dc, &brush);

    const bool values = (m_ctx.View().m_nGroup[CViewPos::LoadGroup] & loadbit::kMemberValues) != 0;
    const double R = (f < 0 ? -1.0 : 1.0) * (shows ? LineLoadHeightScale(m_ctx) : 0.0);
    const double kF = UnitSystem::Factor(UnitSystem::Force), kM = UnitSystem::Factor(UnitSystem::Moment);
    const double kL = UnitSystem::Factor(UnitSystem::ForcePerLength);
    const double kA = UnitSystem::Factor(UnitSystem::ForcePerArea);
    const CString lengthUnit = UnitSystem::Label(UnitSystem::ForcePerLength);

    // A point x cm from node i on the projected line, and the top of a line
    // load w there, against the load's direction.
    auto base = [&](double x) {
        const double t = Lt > 0 ? x / Lt : 0;
        return CPoint(pi.x + TruncToDevice((pj.x - pi.x) * t), pi.y + TruncToDevice((pj.y - pi.y) * t));
    };
    auto top = [&](double x, double w) {
        const CPoint b = base(x);
        const double h = R * w;
        return CPoint(b.x - TruncToDevice(h * std::cos(theta)), b.y + TruncToDevice(h * std::sin(theta)));
    };
    auto label = [&](double w, CPoint at) {
        if (values && w != 0)
            DrawLabelVisible(m_ctx, TA_CENTER | TA_BOTTOM,
                             CString::Formatted(L"%g%s", std::fabs(w / kL * f), lengthUnit), at.x, at.y);
    };
    auto polygon = [&](const std::vector<CPoint>& v) {
        if (shows)
            dc.Polygon(v.data(), static_cast<int>(v.size()));
    };
    const double* P = load.m_dP;

    switch (load.m_nType) {
    case CMLoad::kDirect: {
        const CPoint m((pi.x + pj.x) / 2, (pi.y + pj.y) / 2);
        DrawLabelVisible(m_ctx, TA_CENTER | TA_BOTTOM, L"CMQ", m.x, m.y);
        break;
    }
    case CMLoad::kPoint:
        for (int k = 0; k < 2; ++k) {
            const double v = P[2 * k];
            if (v == 0)
                continue;
            const CPoint at = base(P[2 * k + 1]);
            const double angle = v * f > 0 ? theta : theta + kDrawingPi;
            DrawLoadArrow(m_ctx, values,
                          CString::Formatted(L"%g%s", std::fabs(v / kF * f), UnitSystem::Label(UnitSystem::Force)),
                          shows, kArrowBase, at.x, at.y, angle);
        }
        break;
    case CMLoad::kMoment:
        for (int k = 0; k < 2; ++k) {
            const double v = P[2 * k];
            if (v == 0)
                continue;
            const CPoint at = base(P[2 * k + 1]);
            DrawMomentLoad(m_ctx, load.m_nDirection, UnitSystem::Label(UnitSystem::Moment), values, at.x, at.y,
                           v / kM * f);
        }
        break;
    case CMLoad::kUniform:
    case CMLoad::kPartial:
    case CMLoad::kMountain:
    case CMLoad::kMountain2:
    case CMLoad::kTriangle:
    case CMLoad::kTriangle2: {
        LineLoadOutline o;
        if (!GetLineLoadOutline(load.m_nType, load.m_dP, Lt, o))
            break;
        std::vector<CPoint> pts;
        for (int k = 0; k < o.count; ++k)
            pts.push_back(o.w[k] == 0 ? base(o.x[k]) : top(o.x[k], o.w[k]));
        if (shows)
            dc.Polygon(pts.data(), static_cast<int>(pts.size()));
        for (int k = 0; k < o.labelCount; ++k)
            label(o.labelValue[k], o.labelAt[k] < 0 ? CPoint((pts[1].x + pts[2].x) / 2, (pts[1].y + pts[2].y) / 2)
                                                    : pts[static_cast<size_t>(o.labelAt[k])]);
        break;
    }
    case CMLoad::kSlab: {
        if (P[0] * P[2] == 0 && P[0] * P[1] * P[3] == 0)
            break;
        const SlabLoadPanels sp =
            GetSlabLoadPanels(P, Lt, std::hypot(pj.x - pi.x, pj.y - pi.y),
                              m_ctx.FromTenthsMm(10 * m_ctx.View().m_nSetting[CViewPos::SlabLoadLength]), f);
        const int panels = sp.panels;
        const double p = sp.p, h = sp.h;
        auto raised = [&](double x, double height) {
            const CPoint b = base(x);
            return CPoint(b.x - TruncToDevice(height * std::cos(theta)), b.y + TruncToDevice(height * std::sin(theta)));
        };
        for (int k = 0; k < panels && P[0] * P[2] != 0; ++k) {
            double x[4];
            bool up[4];
            std::vector<CPoint> pts;
            for (int c = 0, n = sp.Corners(k, x, up); c < n; ++c)
                pts.push_back(up[c] ? raised(x[c], h) : base(x[c]));
            polygon(pts);
        }
        if (P[3] != 0) {
            for (int k = 1; k < panels; ++k) {
                const CPoint at = base(k * p);
                DrawLoadArrow(m_ctx, values, CString::Formatted(L"%g%s", std::fabs(P[3] / kL * f), lengthUnit), shows,
                              kArrowBase, at.x, at.y, P[3] * f > 0 ? theta : theta + kDrawingPi);
            }
        }
        const CPoint mid = raised(Lt / 2, h);
        if (values && P[2] != 0)
            DrawLabelVisible(m_ctx, TA_CENTER | TA_BOTTOM,
                             CString::Formatted(L"%g%s", std::fabs(P[2] / kA * f),
                                                UnitSystem::Label(UnitSystem::ForcePerArea)),
                             mid.x, mid.y);
        break;
    }
    default: break;
    }
}
