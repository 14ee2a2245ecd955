/*
 * Draws the results of one load combination on the graphic view: member and wall stress diagrams
 * with their labels, the displaced shape with node displacement texts, and support reactions as
 * texts or arrows. MemberStressMask and WallStressMask turn the view's stress group bits, minimum
 * values and shown-stress choice into one bit mask of labels and diagrams, which the diagram
 * helpers draw. Each CombDrawer method reads the document, DC, view settings and projection from
 * m_ctx, and takes its values from the combination's getters by record index. Nodes are tested for
 * visibility through their stored screen point m_ptScreen.
 */
#include "zuv3/view/CombDrawer.h"

#include "zuv3/loads/Comb.h"
#include "zuv3/loads/DetailStrs.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Wall.h"
#include "zuv3/view/DetailStrsDrawer.h"
#include "zuv3/view/DrawContext.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv3/view/MembDrawer.h"
#include "zuv3/view/StressDiagram.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace stressbit;

namespace {

// The font slot used for the stress texts, which index into doc.m_Font.
constexpr int kStressFont = 9;
constexpr COLORREF kSelectedBackground = RGB(255, 200, 200);
constexpr int kReactionArrowBase = 80;

// Every value label bit, covering both ends and the mid-span moments. Row 0 of kMemberShown keeps
// all of them.
constexpr int kAllLabels = kNi | kQyi | kQzi | kTi | kMyi | kMzi | kNj | kQyj | kQzj | kTj | kMyj | kMzj | kMyc | kMzc;

// The shown stress of a member kind: the labels kept, whether the column
// rule applies, and the diagrams added for axial, shear and bending.
struct ShownStress {
    int labels;
    bool columnRule;
    int diagrams[3];
};
const ShownStress kMemberShown[13] = {
    {kAllLabels, true, {kDiagramN, kDiagramQy | kDiagramQz, kDiagramMy | kDiagramMz}},
    {kMyi | kMyj | kMyc, true, {0, 0, kDiagramMy}},
    {kMzi | kMzj | kMzc, true, {0, 0, kDiagramMz}},
    {kQyi | kQyj, false, {0, kDiagramQy, 0}},
    {kQzi | kQzj, false, {0, kDiagramQz, 0}},
    {kNi | kNj, false, {kDiagramN, 0, 0}},
    {kTi | kTj, false, {0, 0, 0}},
    {kQzi | kMyi | kQzj | kMyj | kMyc, true, {0, kDiagramQz, kDiagramMy}},
    {kQyi | kMzi | kQyj | kMzj | kMzc, true, {0, kDiagramQy, kDiagramMz}},
    {kNi | kQzi | kMyi | kNj | kQzj | kMyj | kMyc, true, {kDiagramN, kDiagramQz, kDiagramMy}},
    {kNi | kQyi | kMzi | kNj | kQyj | kMzj | kMzc, true, {kDiagramN, kDiagramQy, kDiagramMz}},
    {kMyi | kMzi | kMyj | kMzj | kMyc | kMzc, true, {0, 0, kDiagramMy | kDiagramMz}},
    {kQyi | kQzi | kQyj | kQzj, false, {0, kDiagramQy | kDiagramQz, 0}},
};
const ShownStress kWallShown[7] = {
    {kNi | kQzi | kMyi | kMyj, false, {kDiagramN, kDiagramQz, kDiagramMy}},
    {kMyi | kMyj, false, {0, 0, kDiagramMy}},
    {kQzi, false, {0, kDiagramQz, 0}},
    {kNi, false, {kDiagramN, 0, 0}},
    {kNi | kMyi | kMyj, false, {kDiagramN, 0, kDiagramMy}},
    {kQzi | kMyi | kMyj, false, {0, kDiagramQz, kDiagramMy}},
    {kNi | kQzi, false, {kDiagramN, kDiagramQz, 0}},
};

// A value counts as large when its absolute value reaches the threshold, and equality counts. A
// threshold of 0 makes every value large.
bool Large(double v, double smallest) { return std::fabs(v) >= smallest; }

} // namespace

// Builds the member's label and diagram mask in a fixed order. Value labels are gated by the group
// bits, the end or mid flag bits of memb.m_nFlags and the thresholds. The kind's row then filters
// them, the column rule may drop the mid moments, the diagrams of component g are added, and
// pinned ends strip labels.
int MemberStressMask(const CViewPos& view, const CMemb& memb, int memberKind, const MemberForceVector& f)
{
    const int F = view.m_nGroup[CViewPos::StressGroup];
    // A[0], A[1] and A[2] are the thresholds for axial, shear and moment values.
    const double* A = view.m_dMinStress;
    // Bits 2, 4 and 8 of the member's flags allow the i-end, j-end and mid-span labels.
    const bool atI = (memb.m_nFlags & 2) != 0, atJ = (memb.m_nFlags & 4) != 0, atMid = (memb.m_nFlags & 8) != 0;
    int mask = 0;
    auto set = [&mask](bool on, int bit) {
        if (on)
            mask |= bit;
    };
    if (F & stresswordbit::kAxialValues) {
        set(atI && Large(f[kCmqNi], A[0]), kNi);
        set(atJ && Large(f[kCmqNj], A[0]), kNj);
    }
    if (F & stresswordbit::kShearValues) {
        set(atI && Large(f[kCmqQyi], A[1]), kQyi);
        set(atI && Large(f[kCmqQzi], A[1]), kQzi);
        set(atJ && Large(f[kCmqQyj], A[1]), kQyj);
        set(atJ && Large(f[kCmqQzj], A[1]), kQzj);
    }
    if (F & stresswordbit::kMomentValues) {
        set(atI && Large(f[kCmqTi], A[2]), kTi);
        set(atI && Large(f[kCmqMyi], A[2]), kMyi);
        set(atI && Large(f[kCmqMzi], A[2]), kMzi);
        set(atJ && Large(f[kCmqTj], A[2]), kTj);
        set(atJ && Large(f[kCmqMyj], A[2]), kMyj);
        set(atJ && Large(f[kCmqMzj], A[2]), kMzj);
        set(atMid && Large(f[kCmqMyc], A[2]), kMyc);
        set(atMid && Large(f[kCmqMzc], A[2]), kMzc);
    }
    // Only kinds 0 to 4 have a shown-stress choice. Any other kind, or a choice outside 0 to 12,
    // yields 0, so neither labels nor diagrams are drawn. For example, choice 1 keeps only the My
    // labels and adds kDiagramMy when g is 2.
    const int m = memberKind >= 0 && memberKind < 5 ? view.m_nStressShown[memberKind] : -1;
    if (m < 0 || m > 12)
        return 0;
    const ShownStress& shown = kMemberShown[m];
    mask &= shown.labels;
    // Columns lose the mid-span moments unless kColumnMidMoment is set, and only in rows whose
    // columnRule is true.
    if (shown.columnRule && memberKind == CSect::kColumn && !(F & stresswordbit::kColumnMidMoment))
        mask &= ~(kMyc | kMzc);
    const int g = view.m_nStressComponent;
    if (g >= 0 && g < 3)
        mask |= shown.diagrams[g];
    // The pinned test runs after the diagrams are added, and only clears label bits.
    if (F & stresswordbit::kPinnedAxialOnly) {
        // When character 1 of both end codes is '1', the Qz, T and My labels are removed.
        if (memb.m_szEndCodeI[1] == '1' && memb.m_szEndCodeJ[1] == '1')
            mask &= ~(kQzi | kTi | kMyi | kQzj | kTj | kMyj | kMyc);
        // When character 2 of both end codes is '1', the Qy, T and Mz labels are removed.
        if (memb.m_szEndCodeI[2] == '1' && memb.m_szEndCodeJ[2] == '1')
            mask &= ~(kQyi | kTi | kMzi | kQyj | kTj | kMzj | kMzc);
    }
    return mask;
}

// Walls have only four labels to test: Ni, Qzi, Myi and Myj.
int WallStressMask(const CViewPos& view, const MemberForceVector& f)
{
    const int F = view.m_nGroup[CViewPos::StressGroup];
    const double* A = view.m_dMinStress;
    int mask = 0;
    // Each label tests the value it prints.
    if ((F & stresswordbit::kAxialValues) && Large(f[kCmqNi], A[0]))
        mask |= kNi;
    if ((F & stresswordbit::kShearValues) && Large(f[kCmqQzi], A[1]))
        mask |= kQzi;
    if ((F & stresswordbit::kMomentValues) && Large(f[kCmqMyi], A[2]))
        mask |= kMyi;
    if ((F & stresswordbit::kMomentValues) && Large(f[kCmqMyj], A[2]))
        mask |= kMyj;
    // Walls always use slot 4 of m_nStressShown, which has choices 0 to 6. Any other value yields
    // an empty mask.
    const int w = view.m_nStressShown[4];
    if (w < 0 || w > 6)
        return 0;
    mask &= kWallShown[w].labels;
    const int g = view.m_nStressComponent;
    if (g >= 0 && g < 3)
        mask |= kWallShown[w].diagrams[g];
    return mask;
}

// Returns the first load of the combination that has a non-zero factor and that the restraint
// change applies to, or -1 when none does. Any non-negative result means the change's release
// marks are drawn.
int ReleaseMarkLoad(const CComb& comb, const CHinji& change)
{
    for (int k = 0; k < CComb::kPairCount; ++k)
        if (comb.m_dFactor[k] != 0 && change.AppliesTo(comb.m_nLoad[k]))
            return comb.m_nLoad[k];
    return -1;
}

void CombDrawer::DrawMembStrs(const CComb& comb)
{
    CZUV3Doc& doc = m_ctx.Doc();
    CDC& dc = m_ctx.DC();
    const CViewPos& view = m_ctx.View();
    const int F = view.m_nGroup[CViewPos::StressGroup];
    // The length setting is scaled by dpi/254, which MulDiv rounds. For example, 100 at 96 dpi
    // gives 38 pixels.
    const int L = MulDiv(m_ctx.DpiX(), view.m_nSetting[CViewPos::StressLength], 254);
    DetailStrsDrawer detailed(m_ctx);
    // The loads by member, gathered once for the detailed diagrams of all.
    std::optional<MemberLoadIndex> loads;
    // The member load index is built only for detailed diagrams, which are the only ones that
    // dereference it.
    if (F & stresswordbit::kDetailed)
        loads.emplace(doc);
    doc.ForEachRecord<CMemb>([&](CMemb& memb, int index) {
        CPoint pi, pj;
        if (!MembDrawer::IsVisible(doc, memb) || !MembDrawer::GetScreenEnds(doc, memb, pi, pj))
            return;
        MemberForceVector f{};
        comb.GetMembStrs(doc, index, f);
        const CSect* sect = memb.GetSectionOf(doc);
        // A member without a section is treated as kOtherMember.
        const int kind = sect ? static_cast<int>(sect->m_byMemberKind) : static_cast<int>(CSect::kOtherMember);
        const int mask = MemberStressMask(view, memb, kind, f);
        // The selected-member background is used only on screen; printouts keep the DC's own
        // background mode and colour.
        const bool highlight = !m_ctx.IsPrinting() && MembDrawer::IsSelected(memb);
        ScopedBackground background(dc, highlight ? OPAQUE : dc.GetBkMode(),
                                    highlight ? kSelectedBackground : dc.GetBkColor());
        if (F & stresswordbit::kTextsAlong) {
            int escapement;
            // The escapement is in tenths of a degree. A vertical member gives 0 and a horizontal
            // one gives 900. Otherwise it is atan(dx/dy), so ends at (0,0) and (10,10) give
            // atan(1) = 450.
            if (pi.x == pj.x)
                escapement = 0;
            else if (pi.y == pj.y)
                escapement = 900;
            else
                escapement = static_cast<int>(std::atan(static_cast<double>(pi.x - pj.x) / (pi.y - pj.y)) * 1800 /
                                              kDrawingPi);
            CFont font;
            MakeDrawingFont(m_ctx, doc.m_Font[kStressFont], font, escapement);
            ScopedSelect<CFont> selectFont(dc, &font);
            if (F & stresswordbit::kDetailed) {
                const CDetailStrs detail(doc, index, &comb, CDetailStrs::kFrameDiagram, &*loads);
                if (detail.HasLoads()) {
                    detailed.DrawAlongMember(detail, f, mask, L, memb, pi, pj);
                    // This return only leaves the lambda for this member, skipping the plain
                    // diagram below.
                    return;
                }
            }
            // Texts-along mode falls back to the plain diagram when detail is not requested, or
            // when the member has no loads in the detail.
            DrawMemberStressDiagram(m_ctx, f, mask, L, memb, pi, pj);
        } else if (F & stresswordbit::kDetailed) {
            const CDetailStrs detail(doc, index, &comb, CDetailStrs::kFrameDiagram, &*loads);
            detailed.Draw(detail, f, mask, L, memb, pi, pj);
        } else {
            DrawMemberStressDiagram(m_ctx, f, mask, L, memb, pi, pj);
        }
    });

    // The restraint changes that act in the case.
    MembDrawer members(m_ctx);
    doc.ForEachRecord<CHinji>([&](CHinji& change, int) {
        if (ReleaseMarkLoad(comb, change) < 0)
            return;
        // The release marks are drawn only for changes whose member record exists.
        if (const CMemb* memb = m_ctx.Peek<CMemb>(change.m_nMember))
            members.DrawReleaseMarks(*memb, change.m_fFactor);
    });
}

void CombDrawer::DrawWallStrs(const CComb& comb)
{
    CZUV3Doc& doc = m_ctx.Doc();
    const CViewPos& view = m_ctx.View();
    const int L = MulDiv(m_ctx.DpiX(), view.m_nSetting[CViewPos::StressLength], 254);
    // position counts effective walls only. It is advanced before the display tests, so hidden
    // walls still use up their index into the combination's wall results.
    int position = 0;
    doc.ForEachRecord<CWall>([&](CWall& wall, int) {
        if (!wall.IsEffective())
            return;
        const int p = position++;
        if (!(wall.m_nFlags & 2) || !wall.HasDistinctCorners(doc) || !wall.IsVisible(doc))
            return;
        MemberForceVector f{};
        comb.GetWallStrs(doc, p, f);
        // Only walls with flag bit 1 get labels; the others are drawn with an empty mask.
        const int mask = (wall.m_nFlags & 1) ? WallStressMask(view, f) : 0;
        ModelPoint c[4];
        for (int k = 0; k < 4; ++k) {
            const CNode* n = doc.PeekRecord<CNode>(wall.m_nCorner[k]);
            c[k] = {n->m_nX, n->m_nY, n->m_nZ};
        }
        // The sum is taken in long long so that two large int coordinates cannot overflow before
        // the halving.
        auto mid = [](const ModelPoint& a, const ModelPoint& b) {
            return ModelPoint{static_cast<int>((static_cast<long long>(a.x) + b.x) / 2),
                              static_cast<int>((static_cast<long long>(a.y) + b.y) / 2),
                              static_cast<int>((static_cast<long long>(a.z) + b.z) / 2)};
        };
        // The diagram runs from the middle of corners 0 and 1 to the middle of corners 2 and 3.
        const CPoint foot = m_ctx.Projection().ProjectToScreen(mid(c[0], c[1]));
        const CPoint head = m_ctx.Projection().ProjectToScreen(mid(c[2], c[3]));
        DrawWallStressDiagram(m_ctx, f, mask, L, wall, foot, head);
    });
}

void CombDrawer::DrawDisp(const CComb& comb)
{
    CZUV3Doc& doc = m_ctx.Doc();
    CDC& dc = m_ctx.DC();
    const CViewPos& view = m_ctx.View();
    // Each displacement line ends in "\n\r", so the components stack downward in one DrawText.
    const CString format = FormatWithDecimals(L" %+.2f\n\r", DecimalsDigit(view, 0));
    const int shown = view.m_nGroup[CViewPos::DispGroup];
    const double* B = view.m_dMinDisp;
    // D is the largest of the three maximum displacements, and the largest one is drawn Lpx pixels
    // long. k turns pixels into model units: at scale 10 and 96 dpi, k = 10*254/96, about 26.5.
    const double D = std::max({doc.m_ZUV.m_dMaxDisp[0], doc.m_ZUV.m_dMaxDisp[1], doc.m_ZUV.m_dMaxDisp[2]});
    const int Lpx = MulDiv(m_ctx.DpiX(), view.m_nSetting[CViewPos::DispLength], 254);
    const double k = static_cast<double>(m_ctx.Projection().GetScale()) * 254 / m_ctx.DpiX();
    // A model point moved by a displacement (cm) scaled for the drawing.
    auto displaced = [&](ModelPoint p, const double* d) {
        // When D is 0, every point stays undisplaced, which also avoids the division.
        if (D != 0) {
            p.x = SaturatedSum(p.x, TruncToDevice(d[0] / D * Lpx * k));
            p.y = SaturatedSum(p.y, TruncToDevice(d[1] / D * Lpx * k));
            p.z = SaturatedSum(p.z, TruncToDevice(d[2] / D * Lpx * k));
        }
        return p;
    };
    const int N = doc.m_ZUV.m_nNode;
    // Every node's six displacements are kept for the member pass below. Nodes without a record
    // keep zeros.
    std::vector<double> disp(static_cast<size_t>(std::max(N, 0)) * 6, 0.0);
    for (int n = 0; n < N; ++n) {
        const CNode* node = doc.PeekRecord<CNode>(n);
        if (!node)
            continue;
        double* d = &disp[static_cast<size_t>(n) * 6];
        // The displacement is stored before the visibility tests, so members still use the values
        // of nodes whose text is hidden.
        comb.GetNodeDisp(doc, n, d);
        const CPoint p = m_ctx.Projection().ProjectToScreen(displaced({node->m_nX, node->m_nY, node->m_nZ}, d));
        if (!m_ctx.InVisible(node->m_ptScreen) || !node->IsDisplayed() || !(node->m_nState & 2))
            continue;
        // No text is drawn for a node whose restraint is 63, which has all six low bits set, when
        // all six displacements are below 1e-20.
        if (node->m_nRestraint == 63 && std::all_of(d, d + 6, [](double v) { return std::fabs(v) < 1e-20; }))
            continue;
        CString text;
        for (int c = 0; c < 6; ++c)
            if (shown & (1 << (c + 1)))
                text += Large(d[c], B[c]) ? CString::Formatted(format, d[c]) : CString(L"*\n\r");
        dc.DrawText(text, CRect(p.x, p.y, p.x, p.y), DT_LEFT | DT_TOP | DT_NOCLIP);
    }
    // The deformed members are drawn only when some displacement is non-zero and the combination
    // is basic only.
    if (D == 0 || !comb.IsBasicOnly(doc))
        return;

    const double R = view.m_nSetting[CViewPos::RotationFactor];
    doc.ForEachRecord<CMemb>([&](CMemb& memb, int index) {
        if (!MembDrawer::IsVisible(doc, memb))
            return;
        const CNode* a = doc.PeekRecord<CNode>(memb.m_nNodeI);
        const CNode* b = doc.PeekRecord<CNode>(memb.m_nNodeJ);
        const ModelPoint ni{a->m_nX, a->m_nY, a->m_nZ}, nj{b->m_nX, b->m_nY, b->m_nZ};
        const ModelPoint di = displaced(ni, &disp[static_cast<size_t>(memb.m_nNodeI) * 6]);
        const ModelPoint dj = displaced(nj, &disp[static_cast<size_t>(memb.m_nNodeJ) * 6]);
        const bool pinnedBoth = memb.m_szEndCodeI[1] == '1' && memb.m_szEndCodeJ[1] == '1' &&
                                memb.m_szEndCodeI[2] == '1' && memb.m_szEndCodeJ[2] == '1';
        const ViewProjection& pr = m_ctx.Projection();
        // With a rotation factor below 1, or with character 1 and character 2 of both end codes
        // set to '1', the member is drawn as a straight line between its displaced nodes.
        if (R < 1 || pinnedBoth) {
            const CPoint p = pr.ProjectToScreen(di), q = pr.ProjectToScreen(dj);
            DrawLine(m_ctx, p.x, p.y, q.x, q.y);
            return;
        }
        double e[12];
        // e holds the i-end values in e[0..5] and the j-end values in e[6..11]. Entries 3 to 5 and
        // 9 to 11 are scaled by R as the end turns below.
        comb.GetMembEndDisp(doc, index, e);
        ModelPoint fi = ni, fj = nj;
        const int rzi = memb.m_nRigidZone[0], rzj = memb.m_nRigidZone[3];
        const bool rigid = rzi != 0 || rzj != 0;
        // Non-zero rigid zones move the faces fi and fj inward along the member by rzi and rzj
        // model units. A member of zero length keeps its faces at the nodes.
        if (rigid) {
            const double dx = static_cast<double>(nj.x) - ni.x, dy = static_cast<double>(nj.y) - ni.y,
                         dz = static_cast<double>(nj.z) - ni.z;
            const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
            if (len > 0) {
                fi = {SaturatedSum(ni.x, TruncToDevice(dx * rzi / len)), SaturatedSum(ni.y, TruncToDevice(dy * rzi / len)),
                      SaturatedSum(ni.z, TruncToDevice(dz * rzi / len))};
                fj = {SaturatedSum(nj.x, -TruncToDevice(dx * rzj / len)),
                      SaturatedSum(nj.y, -TruncToDevice(dy * rzj / len)),
                      SaturatedSum(nj.z, -TruncToDevice(dz * rzj / len))};
            }
        }
        const ModelPoint dfi = displaced(fi, e), dfj = displaced(fj, e + 6);
        if (rigid) {
            // Each rigid zone is drawn as a straight segment from the displaced node to its
            // displaced face.
            const CPoint p0 = pr.ProjectToScreen(di), p1 = pr.ProjectToScreen(dfi);
            const CPoint q0 = pr.ProjectToScreen(dfj), q1 = pr.ProjectToScreen(dj);
            DrawLine(m_ctx, p0.x, p0.y, p1.x, p1.y);
            DrawLine(m_ctx, q0.x, q0.y, q1.x, q1.y);
        }
        // A quarter of the distance between the faces, taken in 64 bits: it
        // fits in int, the distance may not.
        auto quarterOf = [](int a, int b) { return static_cast<int>((static_cast<long long>(b) - a) / 4); };
        // The Bezier control points start a quarter of the way from each face. With fi.x = 0 and
        // fj.x = 4000 they sit at 1000 and 3000 before being turned about their faces by R times
        // the end turns.
        const ModelPoint quarter{quarterOf(fi.x, fj.x), quarterOf(fi.y, fj.y), quarterOf(fi.z, fj.z)};
        const double turnI[3] = {R * e[3], R * e[4], R * e[5]}, turnJ[3] = {R * e[9], R * e[10], R * e[11]};
        const ModelPoint qi = RotatePoint3D(turnI, {fi.x + quarter.x, fi.y + quarter.y, fi.z + quarter.z}, fi);
        const ModelPoint qj = RotatePoint3D(turnJ, {fj.x - quarter.x, fj.y - quarter.y, fj.z - quarter.z}, fj);
        const CPoint curve[4] = {pr.ProjectToScreen(dfi), pr.ProjectToScreen(displaced(qi, e)),
                                 pr.ProjectToScreen(displaced(qj, e + 6)), pr.ProjectToScreen(dfj)};
        dc.PolyBezier(curve, 4);
    });
}

void CombDrawer::DrawReactions(const CComb& comb)
{
    CZUV3Doc& doc = m_ctx.Doc();
    // Without support records nothing is drawn.
    if (doc.m_SprtArray.GetSize() == 0)
        return;
    CDC& dc = m_ctx.DC();
    const CViewPos& view = m_ctx.View();
    const wchar_t digit = DecimalsDigit(view, 2);
    const int shown = view.m_nGroup[CViewPos::ReactionGroup];
    const double* C = view.m_dMinReact;
    // d1 is 15 scaled by dpiY/254, which is 6 pixels at 96 dpi. d2 is the reaction offset setting
    // scaled the same way.
    const int d1 = MulDiv(15, m_ctx.DpiY(), 254);
    const int d2 = MulDiv(view.m_nSetting[CViewPos::ReactionOffsetZ], m_ctx.DpiY(), 254);
    const CString text = FormatWithDecimals(L" %+.2f \n\r", digit);
    const CString flagged = FormatWithDecimals(L" %+.2f*\n\r", digit);
    const CString arrow = FormatWithDecimals(L"%.2f  ", digit);
    const CString arrowFlagged = FormatWithDecimals(L"%.2f* ", digit);
    // The text of components first..last (those shown), right-aligned at x
    // from the top y.
    auto texts = [&](const double* r, int lifted, int first, int last, int x, int y) {
        CString s;
        for (int k = first; k <= last; ++k) {
            if (!(shown & (1 << (k + 1))))
                continue;
            if (Large(r[k], C[k]))
                s += CString::Formatted(k == 2 && lifted ? flagged : text, r[k]);
            else
                s += L" - \n\r";
        }
        dc.DrawText(s, CRect(x, y, x, y), DT_RIGHT | DT_TOP | DT_NOCLIP);
    };
    doc.ForEachRecord<CNode>([&](CNode& node, int index) {
        const CPoint p = node.m_ptScreen;
        // Only visible, displayed nodes with state bit 4 get reactions.
        if (!m_ctx.InVisible(p) || !node.IsDisplayed() || !(node.m_nState & 4))
            return;
        int lifted = 0;
        double r[6];
        comb.GetReaction(doc, index, r, lifted);
        // Without the arrows bit, all six components appear as text at the node.
        if (!(shown & reactionbit::kArrows)) {
            texts(r, lifted, 0, 5, p.x, p.y);
            return;
        }
        for (int k = 0; k < 3; ++k) {
            // An arrow needs both the shown bit of its axis and the node's state bit 16+k.
            if (!(shown & (1 << (k + 1))) || !(node.m_nState & (1 << (16 + k))))
                continue;
            double angle;
            const bool visible = m_ctx.Projection().GetAxisScreenAngle(k, angle);
            // The arrow is turned by pi for every value that is not positive, including zero.
            if (!(r[k] > 0))
                angle += kDrawingPi;
            CPoint at;
            // The arrow is placed on one side of the node or the other depending on the reaction's
            // sign. Every arrow sits d2 below the node, and the y and z arrows move d1 further up
            // or down.
            if (k == 0)
                at = r[0] < 0 ? CPoint(p.x + d1, p.y + d2) : CPoint(p.x - d1, p.y + d2);
            else if (k == 1)
                at = r[1] < 0 ? CPoint(p.x - d1, p.y + d2 - d1) : CPoint(p.x + d1, p.y + d2 + d1);
            else
                at = r[2] < 0 ? CPoint(p.x, p.y + d2 - d1) : CPoint(p.x, p.y + d2 + d1);
            // Arrow labels show the absolute value. A reaction under its threshold gets a blank
            // label but still draws its arrow.
            const CString label = !Large(r[k], C[k]) ? CString(L" ")
                                  : CString::Formatted(k == 2 && lifted ? arrowFlagged : arrow, std::fabs(r[k]));
            DrawLoadArrow(m_ctx, true, label, visible, kReactionArrowBase, at.x, at.y, angle);
        }
        // If any of state bits 19 to 21 is set, the moment components 3 to 5 are written as text
        // to the lower left of the node.
        if (node.m_nState & (7 << 19))
            texts(r, lifted, 3, 5, p.x - d1, p.y + d2 + d1);
    });
}
