#include "zuv3/view/MembDrawer.h"

#include "framework/base/TextUtil.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/view/DrawContext.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/geometry/ScreenShapes.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace membbit;

namespace {

constexpr int kRigidZonePen = 2;
constexpr int kSelectionPen = 11;
constexpr int kMemberFont = 1;
constexpr COLORREF kAxesColour = RGB(237, 143, 8);

int FrameFlags(const DrawContext& ctx) { return ctx.View().m_nGroup[CViewPos::FrameGroup]; }
int DesignFlags(const DrawContext& ctx) { return ctx.View().m_nGroup[CViewPos::DesignGroup]; }

} // namespace

// ---- geometry shared by the screen and DXF forms ----

CString RigidZoneText(int aboutY, int aboutZ)
{
    if (aboutY != 0 && aboutY == aboutZ)
        return CString::Formatted(L"%g", aboutY / 100.0);
    if (aboutY != 0 || aboutZ != 0)
        return CString::Formatted(L"%g/%g", aboutY / 100.0, aboutZ / 100.0);
    return CString();
}

bool HasPinnedBending(const char* endCode) { return endCode[1] == '1' || endCode[2] == '1'; }
bool HasSpringBending(const char* endCode) { return endCode[1] == '2' || endCode[2] == '2'; }

CString SectionMaterialText(ModelContext& model, const CMemb& memb, int frameFlags)
{
    return SectionMaterialLabel(memb.GetSectionOf(model), memb.GetMaterialOf(model), (frameFlags & kSectionLabel) != 0,
                                (frameFlags & kMaterialLabel) != 0);
}

CString BucklingFactorText(const CMemb& memb, int designFlags)
{
    return BucklingFactorsText(memb.m_nBucklingFactor[0] / 1000.0, memb.m_nBucklingFactor[1] / 1000.0,
                               (designFlags & kBucklingY) != 0, (designFlags & kBucklingZ) != 0);
}

CString StiffnessRatioText(const CMemb& memb)
{
    const double* f = memb.m_dStiffnessFactor;
    if (std::all_of(f, f + 6, [](double v) { return v == 1.0; }))
        return CString();
    return CString::Formatted(L"%g,%g,%g/%g,%g,%g", f[0], f[1], f[2], f[3], f[4], f[5]);
}

bool IsDrawnThick(const CMemb& memb, int frameFlags)
{
    return (frameFlags & kBoldWhenStiff) && std::max(memb.m_dStiffnessFactor[4], memb.m_dStiffnessFactor[5]) >= 30;
}

// ---- screen geometry ----

bool MembDrawer::GetScreenEnds(const ModelContext& model, const CMemb& memb, CPoint& pi, CPoint& pj)
{
    const CNode* a = model.PeekRecord<CNode>(memb.m_nNodeI);
    const CNode* b = model.PeekRecord<CNode>(memb.m_nNodeJ);
    if (!a || !b)
        return false;
    pi = a->m_ptScreen;
    pj = b->m_ptScreen;
    return true;
}

bool MembDrawer::IsSelected(const CMemb& memb) { return (memb.m_nFlags & 1) && memb.m_bSelected; }

bool MembDrawer::IsVisible(const ModelContext& model, const CMemb& memb)
{
    CPoint pi, pj;
    return (memb.m_nFlags & 1) && GetScreenEnds(model, memb, pi, pj) && LineMeetsRect(pi, pj, model.GetVisibleRect());
}

CRect MembDrawer::GetScreenRect(const ModelContext& model, const CMemb& memb)
{
    CPoint pi, pj;
    if (!GetScreenEnds(model, memb, pi, pj))
        return CRect();
    return LineRepaintRect(pi, pj);
}

int MembDrawer::HitTest(const ModelContext& model, const CMemb& memb, int x, int y)
{
    CPoint pi, pj;
    if (!GetScreenEnds(model, memb, pi, pj))
        return -1;
    return LineHitDistance(pi, pj, CPoint(x, y));
}

double MembDrawer::GetScreenCos(const ModelContext& model, const CMemb& memb)
{
    CPoint pi, pj;
    if (!GetScreenEnds(model, memb, pi, pj) || pi.x == pj.x)
        return 0;
    return (pj.x - pi.x) / std::hypot(static_cast<double>(pj.x - pi.x), static_cast<double>(pj.y - pi.y));
}

double MembDrawer::GetScreenSin(const ModelContext& model, const CMemb& memb)
{
    CPoint pi, pj;
    if (!GetScreenEnds(model, memb, pi, pj) || pi.y == pj.y)
        return 0;
    return (pi.y - pj.y) / std::hypot(static_cast<double>(pj.y - pi.y), static_cast<double>(pj.x - pi.x));
}

double MembDrawer::GetScreenAngle(const ModelContext& model, const CMemb& memb)
{
    CPoint pi, pj;
    if (!GetScreenEnds(model, memb, pi, pj))
        return 0;
    return std::atan2(static_cast<double>(pj.y - pi.y), static_cast<double>(pj.x - pi.x));
}

bool MembDrawer::GetScreenAxisAngle(ModelContext& model, const CMemb& memb, int k, double& angle)
{
    if (!model.PeekRecord<CNode>(memb.m_nNodeI) || !model.PeekRecord<CNode>(memb.m_nNodeJ))
        return false;
    Matrix12 T;
    memb.GetTransformMatrix(model, T);
    const ViewProjection projection = model.GetProjection();
    const CPoint s0 = projection.ProjectToScreen(0, 0, 0);
    const CPoint s1 = projection.ProjectToScreen(static_cast<int>(10000 * T(0, k)), static_cast<int>(10000 * T(1, k)),
                                                 static_cast<int>(10000 * T(2, k)));
    if (s0 == s1)
        return false;
    angle = std::atan2(static_cast<double>(s0.y - s1.y), static_cast<double>(s1.x - s0.x));
    return true;
}

// ---- drawing ----

void MembDrawer::DrawLine(const CMemb& memb)
{
    CPoint pi, pj;
    if (!(memb.m_nFlags & 1) || !GetScreenEnds(m_ctx.Doc(), memb, pi, pj))
        return;
    ::DrawLine(m_ctx, pi.x, pi.y, pj.x, pj.y);
}

void MembDrawer::Draw(const CMemb& memb)
{
    CZUV3Doc& doc = m_ctx.Doc();
    CDC& dc = m_ctx.DC();
    CPoint pi, pj;
    if (!GetScreenEnds(doc, memb, pi, pj) || !IsVisible(doc, memb))
        return;
    const double dx = pj.x - pi.x, dy = pj.y - pi.y;
    const double len = std::hypot(dx, dy);
    if (len < 2)
        return;
    const double c = dx / len, s = dy / len;
    const int* rz = memb.m_nRigidZone;
    const double ai = std::max(rz[1], rz[2]) / 100.0, aj = std::max(rz[4], rz[5]) / 100.0;
    const double L = memb.GetLength(doc);
    const double g = 25.0 * m_ctx.DpiX() / 254;

    // The ends of the clear span: the faces of the rigid zones, or a gap of
    // 2.5 mm at a pinned end.
    CPoint ei = pi, ej = pj;
    if (ai != 0 && L > 0)
        ei = CPoint(pi.x + TruncToDevice(dx * ai / L), pi.y + TruncToDevice(dy * ai / L));
    else if (HasPinnedBending(memb.m_szEndCodeI))
        ei = CPoint(pi.x + static_cast<int>(g * c), pi.y + static_cast<int>(g * s));
    if (aj != 0 && L > 0)
        ej = CPoint(pj.x - TruncToDevice(dx * aj / L), pj.y - TruncToDevice(dy * aj / L));
    else if (HasPinnedBending(memb.m_szEndCodeJ))
        ej = CPoint(pj.x - static_cast<int>(g * c), pj.y - static_cast<int>(g * s));

    const int frame = FrameFlags(m_ctx);
    const bool frameOn = (frame & kFrameOn) != 0;
    const bool selected = IsSelected(memb) && !m_ctx.IsPrinting();
    {
        CPen* pen = selected ? &m_ctx.DocumentPen(kSelectionPen) : dc.GetCurrentPen();
        ScopedSelect<CPen> select(dc, pen);
        if (frameOn)
            ::DrawLine(m_ctx, ei.x, ei.y, ej.x, ej.y);
        else
            ::DrawLine(m_ctx, pi.x, pi.y, pj.x, pj.y);
    }
    if (!frameOn)
        return;

    CFont turned;
    CFont* font = dc.GetCurrentFont();
    if (pi.y != pj.y) {
        MakeDrawingFont(m_ctx, doc.m_Font[kMemberFont], turned, TextEscapementAlong(pi, pj));
        font = &turned;
    }
    ScopedSelect<CFont> selectFont(dc, font);
    const CPoint mid((pi.x + pj.x) / 2, (pi.y + pj.y) / 2);

    if (doc.m_nMembDisplay != 0) {
        CPen axesPen;
        MakeDrawingPen(m_ctx, LOGPEN{PS_SOLID, CPoint(5, 0), kAxesColour}, axesPen);
        ScopedSelect<CPen> select(dc, &axesPen);
        static const wchar_t* const kAxisNames[3] = {L"x", L"y", L"z"};
        for (int k = 0; k < 3; ++k) {
            double angle;
            if (GetScreenAxisAngle(doc, memb, k, angle))
                DrawDirectionArrow(m_ctx, kAxisNames[k], TA_CENTER | TA_BOTTOM, mid.x, mid.y, angle);
        }
    }

    if (frame & (kSectionLabel | kMaterialLabel))
        DrawLabelVisible(m_ctx, TA_CENTER | TA_TOP, SectionMaterialText(doc, memb, frame), mid.x, mid.y);

    const bool thick = IsDrawnThick(memb, frame);
    if (rz[1] != 0 || rz[2] != 0 || rz[4] != 0 || rz[5] != 0 || thick) {
        const double a = std::atan2(dy, dx);
        const bool right = a >= -1.571 && a <= 1.57;
        if (frame & kRigidZoneLengths) {
            const CString atI = RigidZoneText(rz[1], rz[2]), atJ = RigidZoneText(rz[4], rz[5]);
            if (!atI.IsEmpty())
                DrawLabelVisible(m_ctx, right ? TA_LEFT | TA_TOP : TA_RIGHT | TA_TOP, atI, ei.x, ei.y);
            if (!atJ.IsEmpty())
                DrawLabelVisible(m_ctx, right ? TA_RIGHT | TA_TOP : TA_LEFT | TA_TOP, atJ, ej.x, ej.y);
        }
        ScopedSelect<CPen> select(dc, &m_ctx.DocumentPen(selected ? kSelectionPen : kRigidZonePen));
        if (thick) {
            ::DrawLine(m_ctx, pi.x, pi.y, pj.x, pj.y);
        } else {
            if (ai != 0)
                ::DrawLine(m_ctx, pi.x, pi.y, ei.x, ei.y);
            if (aj != 0)
                ::DrawLine(m_ctx, ej.x, ej.y, pj.x, pj.y);
        }
    }

    // End marks: a pin on the face of a rigid zone, a semi-rigid spring, or
    // a pin of a member drawn thick.
    const int r = m_ctx.DpiX() / 96;
    const double kM = UnitSystem::Factor(UnitSystem::Moment);
    const CString unit = UnitSystem::Label(UnitSystem::Moment);
    auto endMark = [&](const char* code, double zone, CPoint face, CPoint node, const double* spring) {
        if (zone != 0 && HasPinnedBending(code)) {
            if (m_ctx.InVisible(face))
                DrawCircleMark(m_ctx, 3 * r, face.x, face.y);
        } else if (HasSpringBending(code)) {
            if (m_ctx.InVisible(face))
                DrawSpringLabel(m_ctx, (frame & kEndSpringValues) != 0, unit, face.x, face.y, 0,
                                code[1] == '2' ? spring[1] / kM : 0, code[2] == '2' ? spring[2] / kM : 0);
        } else if (thick && HasPinnedBending(code)) {
            if (m_ctx.InVisible(node))
                DrawCircleMark(m_ctx, 5 * r, node.x, node.y);
        }
    };
    endMark(memb.m_szEndCodeI, ai, ei, pi, memb.m_dEndSpring);
    endMark(memb.m_szEndCodeJ, aj, ej, pj, memb.m_dEndSpring + 3);

    if (frame & kStiffnessRatios) {
        const CString ratios = StiffnessRatioText(memb);
        if (!ratios.IsEmpty())
            DrawLabelVisible(m_ctx, TA_CENTER | TA_BOTTOM, ratios, mid.x, mid.y);
    }
}

void MembDrawer::DrawWeightLabel(const CMemb& memb, double factor)
{
    CPoint pi, pj;
    if (!GetScreenEnds(m_ctx.Doc(), memb, pi, pj) || !IsVisible(m_ctx.Doc(), memb))
        return;
    const CPoint q(pj.x - (pj.x - pi.x) / 4, pj.y - (pj.y - pi.y) / 4);
    if (!m_ctx.InVisible(q))
        return;
    const CString text = WeightText(memb.m_dWeightPerLength, factor, UnitSystem::ForcePerLength);
    DrawLabelVisible(m_ctx, TA_CENTER | TA_BOTTOM, text, q.x, q.y);
}

void MembDrawer::DrawInfo(const CMemb& memb)
{
    CZUV3Doc& doc = m_ctx.Doc();
    CDC& dc = m_ctx.DC();
    CPoint pi, pj;
    if (!GetScreenEnds(doc, memb, pi, pj) || !IsVisible(doc, memb) || pi == pj)
        return;
    CFont turned;
    MakeDrawingFont(m_ctx, doc.m_Font[kMemberFont], turned, TextEscapementAlong(pi, pj));
    ScopedSelect<CFont> selectFont(dc, &turned);
    const int design = DesignFlags(m_ctx);
    const CPoint mid((pi.x + pj.x) / 2, (pi.y + pj.y) / 2);

    if (memb.m_nDesignGroup >= 0) {
        if (design & kGroupNumber)
            DrawLabelVisible(m_ctx, TA_CENTER | TA_TOP, CString::Formatted(L"[%i]", memb.m_nDesignGroup + 1), mid.x,
                             mid.y);
        return;
    }

    // A length d (hundredths of a cm) from an end in device units along the
    // member.
    const double K = static_cast<double>(m_ctx.View().m_nScale < 1 ? 1 : m_ctx.View().m_nScale) * 254 / m_ctx.DpiX();
    const double cs = GetScreenCos(doc, memb), sn = GetScreenSin(doc, memb);
    auto fromI = [&](double d) { return PointAlongMember(pi, d, cs, sn, K, 1); };
    auto fromJ = [&](double d) { return PointAlongMember(pj, d, cs, sn, K, -1); };
    auto label = [&](UINT align, const CString& text, CPoint at) { DrawLabelVisible(m_ctx, align, text, at.x, at.y); };

    const CSect* sect = memb.GetSectionOf(doc);
    const CMate* mate = memb.GetMaterialOf(doc);
    if (sect && mate && mate->m_byMaterialKind == CMate::kSteel && sect->m_nTensionOnly == 0) {
        const CString buckling = BucklingFactorText(memb, design);
        if (!buckling.IsEmpty())
            label(TA_CENTER | TA_BOTTOM, buckling, mid);
    }
    if (design & kFaceY) {
        if (memb.m_nFaceY[0] != 0)
            label(TA_LEFT | TA_TOP, CString::Formatted(L"%g", memb.m_nFaceY[0] / 100.0), fromI(memb.m_nFaceY[0]));
        if (memb.m_nFaceY[1] != 0)
            label(TA_RIGHT | TA_TOP, CString::Formatted(L"%g", memb.m_nFaceY[1] / 100.0), fromJ(memb.m_nFaceY[1]));
    }
    if (design & kFaceZ) {
        if (memb.m_nFaceZ[0] != 0)
            label(TA_LEFT | TA_BOTTOM, CString::Formatted(L"%g", memb.m_nFaceZ[0] / 100.0), fromI(memb.m_nFaceZ[0]));
        if (memb.m_nFaceZ[1] != 0)
            label(TA_RIGHT | TA_BOTTOM, CString::Formatted(L"%g", memb.m_nFaceZ[1] / 100.0), fromJ(memb.m_nFaceZ[1]));
    }
    if (design & kSplices) {
        if (memb.m_nSpliceI != 0)
            label(TA_LEFT | TA_BOTTOM, CString::Formatted(L"J:%g", memb.m_nSpliceI / 100.0), fromI(memb.m_nSpliceI));
        if (memb.m_nSpliceJ != 0)
            label(TA_RIGHT | TA_BOTTOM, CString::Formatted(L"J:%g", memb.m_nSpliceJ / 100.0), fromJ(memb.m_nSpliceJ));
    }
    if ((design & kHaunches) && sect) {
        double haunch[2];
        sect->GetHaunchLengths(haunch);
        if (haunch[0] != 0)
            label(TA_LEFT | TA_BOTTOM, CString::Formatted(L"H:%g", haunch[0]), fromI(100 * haunch[0]));
        if (haunch[1] != 0)
            label(TA_RIGHT | TA_BOTTOM, CString::Formatted(L"H:%g", haunch[1]), fromJ(100 * haunch[1]));
    }
    if (memb.m_nLateralRestraint != 0 && sect) {
        const CDLenb* spacing = m_ctx.Get<CDLenb>(std::abs(memb.m_nLateralRestraint) - 1);
        if (!spacing)
            return;
        const double L = memb.GetLength(doc);
        double y[8], z[4];
        int ny = 0, nz = 0;
        if (!spacing->GetSegments(y, z, ny, nz, sect->m_byMemberKind, memb.m_nLateralRestraint, L)) {
            label(TA_CENTER | TA_TOP, LoadResString(kLateralTooLongText), mid);
            return;
        }
        const double angle = GetScreenAngle(doc, memb);
        auto marks = [&](const double* seg, int n, int stock, double turn) {
            ScopedStock brush(dc, stock);
            double at = 0;
            for (int k = 0; k < n; ++k) {
                at += seg[k];
                const double t = at / L;
                DrawRotatedSquareMark(m_ctx, angle + turn, pi.x + TruncToDevice((pj.x - pi.x) * t),
                                      pi.y + TruncToDevice((pj.y - pi.y) * t));
            }
        };
        if (design & kLateralY)
            marks(y, ny, NULL_BRUSH, 0);
        if (design & kLateralZ)
            marks(z, nz, GRAY_BRUSH, kDrawingPi / 2);
    }
}

void MembDrawer::DrawReleaseMarks(const CMemb& memb, const float f[7])
{
    CPoint pi, pj;
    if (!GetScreenEnds(m_ctx.Doc(), memb, pi, pj) || !LineMeetsRect(pi, pj, m_ctx.Visible()))
        return;
    const double theta = std::atan2(static_cast<double>(pi.y - pj.y), static_cast<double>(pj.x - pi.x));
    const double c = std::cos(theta), s = std::sin(theta);
    auto along = [&](CPoint from, double d, int sign) {
        return CPoint(from.x + sign * static_cast<int>(d * c), from.y - sign * static_cast<int>(d * s));
    };
    if (f[0] < 1)
        DrawNodeMarker(m_ctx, 5, (pi.x + pj.x) / 2, (pi.y + pj.y) / 2);
    if (f[1] < 1 || f[2] < 1) {
        const CPoint a = along(pi, 25, 1), b = along(pj, 25, -1);
        DrawCrossMark(m_ctx, a.x, a.y);
        DrawCrossMark(m_ctx, b.x, b.y);
    }
    ScopedStock brush(m_ctx.DC(), DKGRAY_BRUSH);
    if (f[3] < 1 || f[4] < 1) {
        const CPoint a = along(pi, 10, 1);
        DrawCircleMark(m_ctx, 5, a.x, a.y);
    }
    if (f[5] < 1 || f[6] < 1) {
        const CPoint b = along(pj, 10, -1);
        DrawCircleMark(m_ctx, 5, b.x, b.y);
    }
}
