// The DXF forms of members: the member line with its end conditions, rigid
// zones, labels and local axes, the weight label, the design information and
// the marks of a restraint change.
#include "zuv3/view/dxf/DxfDrawing.h"
#include "zuv_common/units/Units.h"

#include "framework/base/TextUtil.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/view/MembDrawer.h"
#include "zuv3/view/DrawPrimitives.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace membbit;

namespace {

// The axis arrows: 30 pixels of a 96 dpi screen in drawing units.
constexpr double kAxisLength = 790;
// Gap left at a pinned end that has no rigid zone, in drawing units.
constexpr double kPinnedGap = 200;

DxfPoint Along(const DxfPoint& a, const DxfPoint& b, double t)
{
    // Linear interpolation: t=0 gives a, t=1 gives b, and t=0.5 gives the midpoint.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0};
}

} // namespace

bool GetMembDxfEnds(const DxfDrawing& d, const CMemb& memb, DxfPoint& pi, DxfPoint& pj)
{
    return d.NodePoint(memb.m_nNodeI, pi) && d.NodePoint(memb.m_nNodeJ, pj);
}

bool GetMembDxfAxisAngle(const DxfDrawing& d, const CMemb& memb, int k, double& dx, double& dy, double length)
{
    // The outputs are zeroed first, so a false return from a missing node leaves 0,0.
    dx = dy = 0;
    if (!d.Doc().PeekRecord<CNode>(memb.m_nNodeI) || !d.Doc().PeekRecord<CNode>(memb.m_nNodeJ))
        return false;
    Matrix12 T;
    memb.GetTransformMatrix(d.Doc(), T);
    const DxfPoint o = RotateToDxfPlane(d.View(), 0, 0, 0);
    // Column k of the transform, scaled by length, is projected. Its offset from the projected
    // origin gives the drawn axis direction.
    const DxfPoint a = RotateToDxfPlane(d.View(), length * T(0, k), length * T(1, k), length * T(2, k));
    dx = a.x - o.x;
    dy = a.y - o.y;
    // True only when the projected direction is not degenerate, with either component at least
    // 1e-5.
    return std::fabs(dx) >= 1e-5 || std::fabs(dy) >= 1e-5;
}

// Vertical lines give 90 and horizontal lines give 0. Otherwise the angle comes from atan of the
// slope, so a line drawn right to left gets the same angle as one drawn left to right and text is
// not turned over.
double DxfTextAngleAlong(const DxfPoint& a, const DxfPoint& b)
{
    if (a.x == b.x)
        return 90;
    if (a.y == b.y)
        return 0;
    return std::atan((b.y - a.y) / (b.x - a.x)) * 180 / units::kPi14;
}

void DrawMembDxf(DxfDrawing& d, const CMemb& memb)
{
    CZUV3Doc& doc = d.Doc();
    CDxfFile& dxf = d.Dxf();
    DxfPoint pi, pj;
    // Drawn only with bit 1 of the flags set and both ends resolving.
    if (!(memb.m_nFlags & 1) || !GetMembDxfEnds(d, memb, pi, pj))
        return;
    const double dx = pj.x - pi.x, dy = pj.y - pi.y;
    const double len = std::hypot(dx, dy);
    // A member whose drawn length is below kDxfCoincident, such as one seen end-on, is skipped.
    if (len < kDxfCoincident)
        return;
    const double c = dx / len, s = dy / len;
    const int* rz = memb.m_nRigidZone;
    // Each end's rigid zone is the larger of its two entries divided by 100. For example,
    // rz[1]=300 and rz[2]=450 give ai=4.5.
    const double ai = std::max(rz[1], rz[2]) / 100.0, aj = std::max(rz[4], rz[5]) / 100.0;
    const double L = memb.GetLength(doc);

    DxfPoint ei = pi, ej = pj;
    // The face is moved in by the fraction ai/L of the drawn line. For example, ai=1.5 and L=6
    // moves it a quarter of the way. A pinned end without a zone moves by kPinnedGap instead.
    if (ai != 0 && L > 0)
        ei = {pi.x + dx * ai / L, pi.y + dy * ai / L, 0};
    else if (HasPinnedBending(memb.m_szEndCodeI))
        ei = {pi.x + kPinnedGap * c, pi.y + kPinnedGap * s, 0};
    if (aj != 0 && L > 0)
        ej = {pj.x - dx * aj / L, pj.y - dy * aj / L, 0};
    else if (HasPinnedBending(memb.m_szEndCodeJ))
        ej = {pj.x - kPinnedGap * c, pj.y - kPinnedGap * s, 0};

    const CSect* sect = memb.GetSectionOf(doc);
    // The layer is offset from column by the section's member kind, capped at 3. Without a section
    // the column layer is used.
    const int layer = sect ? dxflayer::column + std::min<int>(sect->m_byMemberKind, 3) : dxflayer::column;
    dxf.SetLayer(layer);
    dxf.SetColor(4);
    const int frame = d.View().m_nGroup[CViewPos::FrameGroup];
    const bool frameOn = (frame & kFrameOn) != 0;
    // With kFrameOn the line runs face to face and the annotations follow. Otherwise the full
    // node-to-node line is the only thing drawn.
    if (frameOn)
        dxf.DrawLine(ei, ej);
    else
        dxf.DrawLine(pi, pj);
    if (!frameOn)
        return;

    // All text placed after this is aligned with the member.
    dxf.SetTextRotation(DxfTextAngleAlong(pi, pj));
    const DxfPoint mid = Along(pi, pj, 0.5);
    if (doc.m_nMembDisplay != 0) {
        dxf.SetLayer(dxflayer::maxis);
        dxf.SetColor(1);
        static const wchar_t* const kAxisNames[3] = {L"x", L"y", L"z"};
        for (int k = 0; k < 3; ++k) {
            double ax, ay;
            // Only axes whose projection is not degenerate get an arrow.
            if (GetMembDxfAxisAngle(d, memb, k, ax, ay, kAxisLength))
                dxf.DrawVectorArrow(kAxisNames[k], dxflayer::maxis, mid, ax, ay);
        }
    }
    if (frame & (kSectionLabel | kMaterialLabel))
        dxf.DrawText(SectionMaterialText(doc, memb, frame), 1, 3, dxflayer::memb_s, 2, mid);

    const bool thick = IsDrawnThick(memb, frame);
    if (rz[1] != 0 || rz[2] != 0 || rz[4] != 0 || rz[5] != 0 || thick) {
        const double a = std::atan2(dy, dx);
        // Leftward members swap the horizontal alignments (0 and 2) of the two rigid zone texts.
        const bool right = a >= -1.571 && a <= 1.57;
        if (frame & kRigidZoneLengths) {
            const CString atI = RigidZoneText(rz[1], rz[2]), atJ = RigidZoneText(rz[4], rz[5]);
            if (!atI.IsEmpty())
                dxf.DrawText(atI, right ? 0 : 2, 3, dxflayer::memb_r, 2, ei);
            if (!atJ.IsEmpty())
                dxf.DrawText(atJ, right ? 2 : 0, 3, dxflayer::memb_r, 2, ej);
        }
        // Thick members are drawn wide over their full length. Otherwise only the rigid zones are
        // widened.
        if (thick) {
            dxf.DrawWideLine(pi.x, pi.y, pj.x, pj.y, 30);
        } else {
            if (ai != 0)
                dxf.DrawWideLine(pi.x, pi.y, ei.x, ei.y, 30);
            if (aj != 0)
                dxf.DrawWideLine(ej.x, ej.y, pj.x, pj.y, 30);
        }
    }

    const double kM = UnitSystem::Factor(UnitSystem::Moment);
    const CString unit = UnitSystem::Label(UnitSystem::Moment);
    // The checks run in order: a rigid zone with a pinned code gives a circle at the face; a
    // spring code gives a spring label; a thick member with a pinned code gives a circle at the
    // node.
    auto endMark = [&](const char* code, double zone, const DxfPoint& face, const DxfPoint& node,
                       const double* spring) {
        if (zone != 0 && HasPinnedBending(code)) {
            dxf.SetLayer(dxflayer::mspg);
            dxf.SetColor(4);
            dxf.WriteCircle(1, face, 60);
        } else if (HasSpringBending(code)) {
            dxf.SetLayer(dxflayer::mspg);
            dxf.SetColor(4);
            dxf.DrawSpringLabel(unit, (frame & kEndSpringValues) != 0, dxflayer::sprg_t, face, 0,
                                code[1] == '2' ? spring[1] / kM : 0, code[2] == '2' ? spring[2] / kM : 0);
        } else if (thick && HasPinnedBending(code)) {
            dxf.SetLayer(dxflayer::mspg);
            dxf.SetColor(4);
            dxf.WriteCircle(1, node, 60);
        }
    };
    endMark(memb.m_szEndCodeI, ai, ei, pi, memb.m_dEndSpring);
    // The J end reads its spring values three entries further on in m_dEndSpring.
    endMark(memb.m_szEndCodeJ, aj, ej, pj, memb.m_dEndSpring + 3);

    if (frame & kStiffnessRatios) {
        const CString ratios = StiffnessRatioText(memb);
        if (!ratios.IsEmpty())
            dxf.DrawText(ratios, 1, 1, dxflayer::memb_a, 2, mid);
    }
}

void DrawMembWeightLabelDxf(DxfDrawing& d, const CMemb& memb, double factor)
{
    DxfPoint pi, pj;
    if (!(memb.m_nFlags & 1) || !GetMembDxfEnds(d, memb, pi, pj))
        return;
    const CString text = WeightText(memb.m_dWeightPerLength, factor, UnitSystem::ForcePerLength);
    // The label sits a quarter of the way from J toward I.
    d.Dxf().DrawText(text, 1, 1, dxflayer::mload_t, 2, Along(pj, pi, 0.25));
}

void DrawMembInfoDxf(DxfDrawing& d, const CMemb& memb)
{
    CZUV3Doc& doc = d.Doc();
    CDxfFile& dxf = d.Dxf();
    DxfPoint pi, pj;
    if (!(memb.m_nFlags & 1) || !GetMembDxfEnds(d, memb, pi, pj))
        return;
    const double len = std::hypot(pj.x - pi.x, pj.y - pi.y);
    if (len < kDxfCoincident)
        return;
    // The colour is saved so it can be put back after the restraint marks.
    const int colour = dxf.GetColor();
    const int design = d.View().m_nGroup[CViewPos::DesignGroup];
    const DxfPoint mid = Along(pi, pj, 0.5);
    dxf.SetTextRotation(DxfTextAngleAlong(pi, pj));
    auto text = [&](const CString& t, int h, int v, const DxfPoint& at) {
        dxf.DrawText(t, h, v, dxflayer::design_t, 2, at);
    };
    // Members in a design group show only the 1-based group number and skip everything else.
    if (memb.m_nDesignGroup >= 0) {
        if (design & kGroupNumber)
            text(CString::Formatted(L"[%i]", memb.m_nDesignGroup + 1), 1, 3, mid);
        return;
    }
    // A length (hundredths of a cm) from an end along the member's line.
    const double ux = (pj.x - pi.x) / len, uy = (pj.y - pi.y) / len, k = d.Divisor();
    auto fromI = [&](double v) { return DxfPoint{pi.x + v / k * ux, pi.y + v / k * uy, 0}; };
    auto fromJ = [&](double v) { return DxfPoint{pj.x - v / k * ux, pj.y - v / k * uy, 0}; };

    const CSect* sect = memb.GetSectionOf(doc);
    const CMate* mate = memb.GetMaterialOf(doc);
    // Buckling text is shown only for steel material and sections that are not tension-only.
    if (sect && mate && mate->m_byMaterialKind == CMate::kSteel && sect->m_nTensionOnly == 0) {
        const CString buckling = BucklingFactorText(memb, design);
        if (!buckling.IsEmpty())
            text(buckling, 1, 1, mid);
    }
    auto pair = [&](int bit, const int32_t v[2], const wchar_t* format, int vertical) {
        if (!(design & bit))
            return;
        if (v[0] != 0)
            text(CString::Formatted(format, v[0] / 100.0), 0, vertical, fromI(v[0]));
        if (v[1] != 0)
            text(CString::Formatted(format, v[1] / 100.0), 2, vertical, fromJ(v[1]));
    };
    pair(kFaceY, memb.m_nFaceY, L"%g", 3);
    pair(kFaceZ, memb.m_nFaceZ, L"%g", 1);
    const int32_t splices[2] = {memb.m_nSpliceI, memb.m_nSpliceJ};
    pair(kSplices, splices, L"J:%g", 1);
    if ((design & kHaunches) && sect) {
        double haunch[2];
        sect->GetHaunchLengths(haunch);
        if (haunch[0] != 0)
            text(CString::Formatted(L"H:%g", haunch[0]), 0, 1, fromI(100 * haunch[0]));
        if (haunch[1] != 0)
            text(CString::Formatted(L"H:%g", haunch[1]), 2, 1, fromJ(100 * haunch[1]));
    }
    if (memb.m_nLateralRestraint != 0 && sect) {
        // The spacing record is at the restraint's absolute value minus 1. The signed value goes
        // to GetSegments.
        const CDLenb* spacing = doc.PeekRecord<CDLenb>(std::abs(memb.m_nLateralRestraint) - 1);
        if (!spacing)
            return;
        const double L = memb.GetLength(doc);
        double y[8], z[4];
        int ny = 0, nz = 0;
        const int oldLayer = dxf.GetLayer();
        if (!spacing->GetSegments(y, z, ny, nz, sect->m_byMemberKind, memb.m_nLateralRestraint, L)) {
            dxf.DrawText(LoadResString(kLateralTooLongText), 1, 3, dxflayer::yokox, 2, mid);
            return;
        }
        const double angle = std::atan2(pj.y - pi.y, pj.x - pi.x);
        auto marks = [&](const double* seg, int n, int layer, double turn) {
            dxf.SetLayer(layer);
            dxf.SetColor(6);
            double at = 0;
            for (int m = 0; m < n; ++m) {
                // Segment lengths accumulate, so marks sit at running totals. For example, y={2,3}
                // gives marks at 2 and 5, each at at/L along the line.
                at += seg[m];
                const DxfPoint p = Along(pi, pj, at / L);
                dxf.DrawRotatedSquare(p.x, p.y, 200, angle + turn);
            }
        };
        if (design & kLateralY)
            marks(y, ny, dxflayer::yokox, 0);
        // Z marks are turned by units::kPi14 / 2 relative to the Y marks.
        if (design & kLateralZ)
            marks(z, nz, dxflayer::yokoy, units::kPi14 / 2);
        dxf.SetLayer(oldLayer);
        dxf.SetColor(colour);
    }
}

void DrawReleaseMarksDxf(DxfDrawing& d, const CMemb& memb, const float f[7])
{
    // Unlike the other member forms here, this does not check the member's flag bit.
    DxfPoint pi, pj;
    if (!GetMembDxfEnds(d, memb, pi, pj))
        return;
    CDxfFile& dxf = d.Dxf();
    const double theta = std::atan2(pj.y - pi.y, pj.x - pi.x);
    const double c = std::cos(theta), s = std::sin(theta);
    if (f[0] < 1) {
        const DxfPoint m = Along(pi, pj, 0.5);
        dxf.DrawSquareMark(5, m.x, m.y, 200);
    }
    if (f[1] < 1 || f[2] < 1) {
        dxf.DrawCrossMark(pi.x + 500 * c, pi.y + 500 * s, 100);
        dxf.DrawCrossMark(pj.x - 500 * c, pj.y - 500 * s, 100);
    }
    if (f[3] < 1 || f[4] < 1)
        dxf.WriteCircle(1, {pi.x + 125 * c, pi.y + 125 * s, 0}, 100);
    if (f[5] < 1 || f[6] < 1)
        dxf.WriteCircle(1, {pj.x - 125 * c, pj.y - 125 * s, 0}, 100);
}
