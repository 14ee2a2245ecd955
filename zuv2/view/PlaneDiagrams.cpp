/*
 * Draws member and wall force diagrams with their value labels through one PlaneTarget, which
 * wraps either a device context or the DXF writer, so each figure is computed once for both
 * targets. Each public function turns its end points into PlanePoints and passes them to
 * MemberFigure, WallFigure or DetailFigure. These build a DiagramFrame for the member, scale the
 * ordinates with OrdinateScale, draw the outline after BeginDiagram, and then place the labels at
 * the anchor points they computed. MemberDiagramLabels only builds the label list: it chooses
 * text, anchor, alignment and side from the values, the mask, the angle and the rule set.
 * CurrentStressStyle collects the decimals, the one-axial option and the result maxima that every
 * figure reads.
 */
#include "zuv2/view/PlaneDiagrams.h"

#include "zuv2/view/PlaneTarget.h"

#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/DetailStrs.h"
#include "zuv2/model/Memb.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv_view/DrawingContext.h"
#include "zuv_view/StressText.h"
#include "zuv2/document/RecordKinds.h"

#include <algorithm>
#include <cmath>

namespace zuv2 {

namespace db = diagrambit;

namespace {

constexpr double kDiagramPi = 3.14159265358979323846;
// Moments at or below this magnitude count as zero: MomentsShow rejects a moment diagram whose Mi,
// Mj and Mc are all this small.
constexpr double kSmallestMoment = 1e-5;

// The frame of one member's or wall's figure: its ends, angle, length, the
// unit left normal (cos and sin of the angle) and the axial and shear sign.
struct DiagramFrame {
    // p1 and p2 are the ends, and m is the midpoint as the target computes it.
    PlanePoint p1, p2, m;
    double theta = 0, c = 1, s = 0, len = 0, sign = 1;

    DiagramFrame(const PlaneTarget& t, const PlanePoint& a, const PlanePoint& b) : p1(a), p2(b), m(t.Mid(a, b))
    {
        theta = std::atan2(b.y - a.y, b.x - a.x);
        c = std::cos(theta);
        s = std::sin(theta);
        len = std::hypot(b.x - a.x, b.y - a.y);
        // sign is -1 when the member points left, that is, when theta lies in (π/2, π] or (-π,
        // -π/2]. N and Q ordinates multiplied by it keep their side as seen whichever end is i;
        // for example, theta = π gives -1 and theta = π/2 gives +1.
        sign = theta > kDiagramPi / 2 || theta <= -kDiagramPi / 2 ? -1.0 : 1.0;
    }
    // The point moved by the ordinate o to the left of the direction i -> j.
    PlanePoint Left(const PlaneTarget& t, const PlanePoint& p, double o) const { return t.Moved(p, -o * s, o * c); }
    // The points at the distance d from each end along the member.
    PlanePoint NearI(const PlaneTarget& t, double d) const { return t.Moved(p1, d * c, d * s); }
    // Measured back from end j, so NearI and NearJ at the same d mirror each other along the
    // member.
    PlanePoint NearJ(const PlaneTarget& t, double d) const { return t.Moved(p2, -d * c, -d * s); }
};

// The ordinate per display unit of the kind: the unit factor times the
// scale over the largest value; 0 when the kind is not drawn.
double OrdinateScale(const StressStyle& style, int kind, double scale)
{
    // Kinds beyond N, Q and M ("なし") draw no diagram.
    if (kind < 0 || kind > 2)
        return 0;
    const double largest = std::fabs(style.maxima[kind]);
    // The negated test also returns 0 for a NaN maximum, so the division below never uses a zero
    // or undefined value.
    if (!(largest > kSmallestStressMaximum))
        return 0;
    const double unit = UnitSystem::Factor(kind == 2 ? UnitSystem::Moment : UnitSystem::Force);
    // For example, a scale of 50 over a largest value of 200 with unit factor 1 gives 0.25, so a
    // value of 100 stands 25 units off the member.
    return unit * scale / largest;
}

bool MomentsShow(const double* V)
{
    // Mi, Mj and Mc sit at indices 2, 5 and 8.
    return std::fabs(V[2]) > kSmallestMoment || std::fabs(V[5]) > kSmallestMoment ||
           std::fabs(V[8]) > kSmallestMoment;
}

CString AxialText(const StressStyle& style, double n, const wchar_t* letter)
{
    // Shows the absolute value, so the caller's letter carries the sense; the decimals come from
    // style.digit.
    return CString::Formatted(FormatWithDecimals(L" % .2f%s ", style.digit), std::fabs(n), letter);
}

void PlaceLabels(const PlaneTarget& t, const DiagramFrame& f, const std::vector<DiagramLabel>& labels, double near,
                 const PlanePoint& mi, const PlanePoint& mj, const PlanePoint& mc)
{
    const PlanePoint a = f.NearI(t, near), b = f.NearJ(t, near);
    for (const DiagramLabel& l : labels) {
        // The array follows the order of DiagramLabel::Anchor, so l.anchor indexes it directly;
        // reordering either one moves every label.
        const PlanePoint at[] = {f.m, a, b, mi, mj, mc};
        t.Label(l, at[l.anchor]);
    }
}

// The member figure of the force diagram primitives.
void MemberFigure(const PlaneTarget& t, const StressStyle& style, const double* V, int mask, double scale, int kind,
                  bool pinned, const PlanePoint& a, const PlanePoint& b, bool along)
{
    // On the screen, a member of zero device length draws nothing; in DXF it still goes through,
    // with theta = 0 from atan2(0, 0) and a label offset of 0.
    if (t.OnScreen() && a.x == b.x && a.y == b.y)
        return;
    const DiagramFrame f(t, a, b);
    const double k = OrdinateScale(style, kind, scale);
    t.BeginDiagram();
    // The moment points are computed for every kind because the moment labels anchor on them,
    // scaled by the drawn kind's k; with k = 0 they fall on the ends and the midpoint. End j's
    // value is negated so that one internal sense plots to the same side at both ends.
    const PlanePoint mi = f.Left(t, f.p1, V[2] * k), mj = f.Left(t, f.p2, -V[5] * k), mc = f.Left(t, f.m, -V[8] * k);
    if (k != 0 && kind != 2) {
        const int at = kind == 0 ? 0 : 1;
        // N (index 0) or Q (index 1) at both ends, flipped by f.sign, with the two ordinates
        // joined by one straight line.
        const PlanePoint pi = f.Left(t, f.p1, V[at] * k * f.sign), pj = f.Left(t, f.p2, -V[at + 3] * k * f.sign);
        t.Line(f.p1, pi);
        t.Line(f.p2, pj);
        t.Line(pi, pj);
    } else if (k != 0 && kind == 2 && MomentsShow(V)) {
        t.Line(f.p1, mi);
        t.Line(f.p2, mj);
        t.Polyline({mi, mc, mj});
    }
    // Along-member labels sit 0.2 of the length in from each end; upright ones sit 0.3 of it,
    // capped at 40 device or 1000 drawing units. A 100-unit member on screen gives 30, and a
    // 200-unit one gives 40.
    const double near = along ? 0.2 * f.len : std::min(0.3 * f.len, t.OnScreen() ? 40.0 : 1000.0);
    PlaceLabels(t, f, MemberDiagramLabels(style, V, mask, pinned, f.theta, along ? LabelRules::Along : LabelRules::Upright),
                near, mi, mj, mc);
}

// The wall figure: the axial ordinates to the other side than the shear
// ones, the moments as the members'.
void WallFigure(const PlaneTarget& t, const StressStyle& style, const double* V, int mask, double scale, int kind,
                const PlanePoint& a, const PlanePoint& b)
{
    if (t.OnScreen() && a.x == b.x && a.y == b.y)
        return;
    const DiagramFrame f(t, a, b);
    const double k = OrdinateScale(style, kind, scale);
    t.BeginDiagram();
    // Sets DXF text level before the wall labels, which all stand at the midpoint.
    if (!t.OnScreen())
        t.Dxf()->SetTextRotation(0);
    if (k != 0 && (kind != 2 || MomentsShow(V))) {
        const int at = kind == 0 ? 0 : kind == 1 ? 1 : 2;
        // N takes -sign and Q takes +sign, so the two plot to opposite sides of the wall; moments
        // take no flip.
        const double side = kind == 0 ? -f.sign : kind == 1 ? f.sign : 1.0;
        const PlanePoint pi = f.Left(t, f.p1, V[at] * k * side), pj = f.Left(t, f.p2, -V[at + 3] * k * side);
        t.Line(f.p1, pi);
        t.Line(f.p2, pj);
        t.Line(pi, pj);
    }
    // w: the wall runs upward or to the right as seen.
    const bool w = f.theta >= 0 && f.theta < kDiagramPi;
    const StressFormats fm(style.digit);
    std::vector<DiagramLabel> labels;
    // Each label's horizontal alignment swaps with w; N at i and M at j stand below the midpoint,
    // while Q and M at i stand above it.
    if (mask & db::kNi)
        labels.push_back({DiagramLabel::Mid, w ? 2 : 0, false, 0, AxialText(style, V[0], AxialMarkI(V[0]))});
    if (mask & db::kQi)
        labels.push_back({DiagramLabel::Mid, w ? 0 : 2, true, 1, CString::Formatted(fm.shear, V[1])});
    if (mask & db::kMi)
        labels.push_back({DiagramLabel::Mid, w ? 2 : 0, true, 2, CString::Formatted(fm.moment, V[2])});
    if (mask & db::kMj)
        labels.push_back({DiagramLabel::Mid, w ? 0 : 2, false, 2, CString::Formatted(fm.moment, V[5])});
    for (const DiagramLabel& l : labels)
        t.Label(l, f.m);
}

// The detailed figure: the end ordinates, then the curve from end i through
// the section forces at the detail's positions.
void DetailFigure(const PlaneTarget& t, CZUV2Doc& doc, const CDetailStrs& detail, const StressStyle& style,
                  const double* V, int mask, double scale, int kind, bool pinned, const PlanePoint& a,
                  const PlanePoint& b, LabelRules rules)
{
    if (t.OnScreen() && a.x == b.x && a.y == b.y)
        return;
    const DiagramFrame f(t, a, b);
    // c keeps an out-of-range kind from indexing past V, while k, computed from the unclamped
    // kind, is then 0, so only the labels are placed.
    const int c = std::clamp(kind, 0, 2);
    // The sign flip for N and Q is folded into k, so V and the section forces below are scaled
    // alike.
    const double k = OrdinateScale(style, kind, scale) * (c == 2 ? 1.0 : f.sign);
    t.BeginDiagram();
    // Label anchors always use the moment scale, whatever kind is drawn.
    const double mk = OrdinateScale(style, 2, scale);
    const PlanePoint mi = f.Left(t, f.p1, V[2] * mk), mj = f.Left(t, f.p2, -V[5] * mk),
                       mc = f.Left(t, f.m, -V[8] * mk);
    if (k != 0 && (c != 2 || MomentsShow(V))) {
        t.Line(f.p1, f.Left(t, f.p1, V[c] * k));
        t.Line(f.p2, f.Left(t, f.p2, -V[c + 3] * k));
        const int n = detail.GetPositionCount();
        std::vector<SectionForces> forces(static_cast<size_t>(n));
        // Fills one SectionForces per detail position; with no positions the call is skipped and
        // the curve holds only end i.
        if (n > 0)
            detail.CalcStresses(doc, forces.data(), nullptr, nullptr);
        const CMemb* memb = doc.PeekRecord<CMemb>(detail.GetMember());
        const double L = memb ? memb->GetLength(doc) : 0;
        // The curve starts on the member at end i, not at its ordinate; the end ordinates are the
        // separate lines drawn above.
        std::vector<PlanePoint> curve{f.p1};
        for (int i = 0; i < n; ++i) {
            // The position, with its sign dropped, is divided by 100 and then by the member
            // length: 150 on a member of length 3 gives r = 0.5, the midpoint. A missing member
            // gives L = 0, which puts every point at end i.
            const double r = L > 0 ? std::abs(detail.GetPosition(i)) / 100.0 / L : 0;
            const PlanePoint on = t.Moved(f.p1, (f.p2.x - f.p1.x) * r, (f.p2.y - f.p1.y) * r);
            const SectionForces& s = forces[static_cast<size_t>(i)];
            // Each point lies off the member by the drawn kind's section force at that position
            // times k.
            curve.push_back(f.Left(t, on, (c == 0 ? s.N : c == 1 ? s.Q : s.M) * k));
        }
        t.Polyline(curve);
    }
    const bool along = rules == LabelRules::Along;
    const double near = along ? 0.2 * f.len : std::min(0.3 * f.len, t.OnScreen() ? 40.0 : 1000.0);
    PlaceLabels(t, f, MemberDiagramLabels(style, V, mask, pinned, f.theta, rules), near, mi, mj, mc);
}

} // namespace

wchar_t PlaneDecimalsDigit(const CZUV2Doc& doc, int k)
{
    const CString& digits = doc.m_ViewPos.m_strDigits;
    // A text too short or a character outside '0' to '9' gives '2': with "13", k = 1 gives '3' and
    // k = 2 gives '2'.
    return k < digits.GetLength() && digits[k] >= L'0' && digits[k] <= L'9' ? digits[k] : L'2';
}

StressStyle CurrentStressStyle(const CZUV2Doc& doc)
{
    StressStyle style;
    // Index 1 is the stresses' digit.
    style.digit = PlaneDecimalsDigit(doc, 1);
    style.largerAxialOnly = (doc.m_ViewPos.m_nGroup[CViewPos::StressGroup] & stresswordbit::kLargerAxialOnly) != 0;
    // Copies the first three result maxima, N, Q and M, in the order OrdinateScale indexes them by
    // kind.
    std::copy(doc.m_ZUV.maxForce, doc.m_ZUV.maxForce + 3, style.maxima);
    return style;
}

bool DrawMomentArc(DrawingContext& ctx, const CString& label, bool showLabel, int x, int y)
{
    // An empty label counts as positive.
    const bool negative = !label.IsEmpty() && label[0] == L'-';
    DrawMomentArcSymbol(ctx, x, y, negative ? MomentArcShape::Clockwise : MomentArcShape::CounterClockwise);
    if (showLabel)
        TextOutVisible(ctx, x, y - static_cast<int>(15 * ctx.Factor96()), negative ? label.Mid(1) : label,
                       TA_LEFT | TA_BOTTOM);
    return true;
}

std::vector<DiagramLabel> MemberDiagramLabels(const StressStyle& style, const double* V, int mask, bool pinned,
                                              double theta, LabelRules rules)
{
    using A = DiagramLabel::Anchor;
    constexpr int kLeft = 0, kCentre = 1, kRight = 2;
    std::vector<DiagramLabel> out;
    const StressFormats fm(style.digit);
    const double Ni = V[0], Nj = V[3];
    const bool Pc = V[8] > 0, Pi = V[2] > 0, Pj = V[5] > 0;
    // f: the member points to the left; u: it points upward.
    const bool f = theta >= kDiagramPi / 2 || theta < -kDiagramPi / 2;
    const bool u = theta > 0 && theta <= kDiagramPi;
    const bool detail = rules == LabelRules::DetailScreen || rules == LabelRules::DetailDxf;
    // The detailed rules key on u, and the primitives' upright rules key on f.
    const bool side = detail ? u : f; // the side flag of the upright tables
    auto add = [&](A at, int h, bool top, int kind, const CString& text) { out.push_back({at, h, top, kind, text}); };

    // Axial labels, all at the mid point.
    const bool oneLarger = style.largerAxialOnly && (mask & db::kNi) && (mask & db::kNj);
    const bool oneEqual = !oneLarger && Ni == -Nj && (mask & (db::kNi | db::kNj));
    if (rules == LabelRules::Along) {
        // h is left when the sign of Mc and u differ; separate end labels put i above and j below
        // on a member pointing up, and the reverse otherwise.
        const int h = Pc != u ? kLeft : kRight;
        if (oneLarger || oneEqual) {
            const bool endJ = oneLarger && std::fabs(Nj) >= std::fabs(Ni);
            add(A::Mid, h, false, 0, endJ ? AxialText(style, Nj, AxialMarkJ(Nj)) : AxialText(style, Ni, AxialMarkI(Ni)));
        } else {
            if (mask & db::kNi)
                add(A::Mid, h, u, 0, AxialText(style, Ni, AxialMarkI(Ni)));
            if (mask & db::kNj)
                add(A::Mid, h, !u, 0, AxialText(style, Nj, AxialMarkJ(Nj)));
        }
    } else {
        // In the upright and detailed rules, every axial label goes on top when the sign of Mc
        // agrees with side.
        const bool top = Pc == side;
        if (oneLarger || oneEqual) {
            const bool endJ = oneLarger && std::fabs(Nj) >= std::fabs(Ni);
            add(A::Mid, kCentre, top, 0,
                endJ ? AxialText(style, Nj, AxialMarkJ(Nj)) : AxialText(style, Ni, AxialMarkI(Ni)));
        } else {
            // The detailed diagrams put end i's value on the left of a
            // member that points up, the primitives on the right of one
            // that points right.
            const bool leftI = detail ? u : f;
            if (mask & db::kNi)
                add(A::Mid, leftI ? kLeft : kRight, top, 0, AxialText(style, Ni, AxialMarkI(Ni)));
            if (mask & db::kNj)
                add(A::Mid, leftI ? kRight : kLeft, top, 0, AxialText(style, Nj, AxialMarkJ(Nj)));
        }
    }
    // With kPinnedQuiet set and the member pinned at both ends, only the axial labels are
    // returned.
    if ((mask & db::kPinnedQuiet) && pinned)
        return out;

    const CString qi = CString::Formatted(fm.shear, V[1]), qj = CString::Formatted(fm.shear, V[4]);
    const CString mi = CString::Formatted(fm.moment, V[2]), mj = CString::Formatted(fm.moment, V[5]),
                  mc = CString::Formatted(fm.moment, V[8]);
    switch (rules) {
    case LabelRules::Upright:
    case LabelRules::DetailScreen:
    case LabelRules::DetailDxf: {
        // The detailed diagrams' DXF form sets the shear labels by the
        // member's direction, the others on fixed sides.
        const bool byDirection = rules == LabelRules::DetailDxf;
        if (mask & db::kQi)
            add(A::NearI, side ? kRight : kLeft, byDirection ? !u : true, 1, qi);
        if (mask & db::kQj)
            add(A::NearJ, side ? kLeft : kRight, byDirection ? u : false, 1, qj);
        // Moment labels anchor on the moment ordinate points, aligned by each value's sign, with i
        // and j on opposite vertical sides.
        if (mask & db::kMi)
            add(A::MomentI, Pi ? kRight : kLeft, !side, 2, mi);
        if (mask & db::kMj)
            add(A::MomentJ, Pj ? kLeft : kRight, side, 2, mj);
        if (mask & db::kMc)
            add(A::MomentMid, kCentre, Pc != side, 2, mc);
        break;
    }
    case LabelRules::Along:
        // Qi and Mi share the NearI anchor, and Qj and Mj share NearJ, each pair with opposite
        // alignments, so shear and moment stand on either side of the same point.
        if (mask & db::kQi)
            add(A::NearI, Pi != u ? kRight : kLeft, !u, 1, qi);
        if (mask & db::kQj)
            add(A::NearJ, Pj != u ? kLeft : kRight, u, 1, qj);
        if (mask & db::kMi)
            add(A::NearI, Pi != u ? kLeft : kRight, !u, 2, mi);
        if (mask & db::kMj)
            add(A::NearJ, Pj != u ? kRight : kLeft, u, 2, mj);
        // Along the member, the mid moment is always a top label.
        if (mask & db::kMc)
            add(A::MomentMid, Pc != u ? kRight : kLeft, true, 2, mc);
        break;
    }
    return out;
}

void DrawMemberStressDiagram(DrawingContext& ctx, const StressStyle& style, const double* V, int mask, int scale,
                             int kind, bool pinned, int x1, int y1, int x2, int y2)
{
    const PlaneTarget t(ctx);
    // The screen forms pass their integer scale, which widens to double.
    MemberFigure(t, style, V, mask, scale, kind, pinned, t.FromDevice(x1, y1), t.FromDevice(x2, y2), false);
}

void DrawMemberStressDiagramAlongMember(DrawingContext& ctx, const StressStyle& style, const double* V, int mask,
                                        int scale, int kind, bool pinned, int x1, int y1, int x2, int y2)
{
    const PlaneTarget t(ctx);
    MemberFigure(t, style, V, mask, scale, kind, pinned, t.FromDevice(x1, y1), t.FromDevice(x2, y2), true);
}

void DrawWallStressDiagram(DrawingContext& ctx, const StressStyle& style, const double* V, int mask, int scale,
                           int kind, int x1, int y1, int x2, int y2)
{
    const PlaneTarget t(ctx);
    WallFigure(t, style, V, mask, scale, kind, t.FromDevice(x1, y1), t.FromDevice(x2, y2));
}

void DrawMemberStressDxf(CDxfFile& dxf, const StressStyle& style, const double* V, int mask, double scale, int kind,
                         bool pinned, const DxfPoint& pi, const DxfPoint& pj)
{
    // DXF points are copied straight in, already with y upward.
    MemberFigure(PlaneTarget(dxf), style, V, mask, scale, kind, pinned, {pi.x, pi.y}, {pj.x, pj.y}, false);
}

void DrawMemberStressDxfAlongMember(CDxfFile& dxf, const StressStyle& style, const double* V, int mask, double scale,
                                    int kind, bool pinned, const DxfPoint& pi, const DxfPoint& pj)
{
    MemberFigure(PlaneTarget(dxf), style, V, mask, scale, kind, pinned, {pi.x, pi.y}, {pj.x, pj.y}, true);
}

void DrawWallStressDxf(CDxfFile& dxf, const StressStyle& style, const double* V, int mask, double scale, int kind,
                       const DxfPoint& start, const DxfPoint& end)
{
    WallFigure(PlaneTarget(dxf), style, V, mask, scale, kind, {start.x, start.y}, {end.x, end.y});
}

void DrawDetailStrs(DrawingContext& ctx, CZUV2Doc& doc, const CDetailStrs& detail, const StressStyle& style,
                    const double* V, int mask, int scale, int kind, bool pinned, CPoint pi, CPoint pj)
{
    const PlaneTarget t(ctx);
    // The screen's upright detailed rules; the DXF form uses DetailDxf, which places the shear
    // labels by the member's direction.
    DetailFigure(t, doc, detail, style, V, mask, scale, kind, pinned, t.FromDevice(pi.x, pi.y),
                 t.FromDevice(pj.x, pj.y), LabelRules::DetailScreen);
}

void DrawDetailStrsAlongMember(DrawingContext& ctx, CZUV2Doc& doc, const CDetailStrs& detail,
                               const StressStyle& style, const double* V, int mask, int scale, int kind, bool pinned,
                               CPoint pi, CPoint pj)
{
    const PlaneTarget t(ctx);
    DetailFigure(t, doc, detail, style, V, mask, scale, kind, pinned, t.FromDevice(pi.x, pi.y),
                 t.FromDevice(pj.x, pj.y), LabelRules::Along);
}

void DrawDetailStrsDxf(CDxfFile& dxf, CZUV2Doc& doc, const CDetailStrs& detail, const StressStyle& style,
                       const double* V, int mask, double scale, int kind, bool pinned, const DxfPoint& pi,
                       const DxfPoint& pj)
{
    DetailFigure(PlaneTarget(dxf), doc, detail, style, V, mask, scale, kind, pinned, {pi.x, pi.y}, {pj.x, pj.y},
                 LabelRules::DetailDxf);
}

void DrawDetailStrsDxfAlongMember(CDxfFile& dxf, CZUV2Doc& doc, const CDetailStrs& detail, const StressStyle& style,
                                  const double* V, int mask, double scale, int kind, bool pinned, const DxfPoint& pi,
                                  const DxfPoint& pj)
{
    // Along-member detailed labels use the same rule set on both targets.
    DetailFigure(PlaneTarget(dxf), doc, detail, style, V, mask, scale, kind, pinned, {pi.x, pi.y}, {pj.x, pj.y},
                 LabelRules::Along);
}

} // namespace zuv2
