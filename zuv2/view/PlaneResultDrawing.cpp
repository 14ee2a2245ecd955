/*
 * Draws the analysis results of one load case on the plane frame, either on a device context or
 * into a DXF file, and then the loads shown. The member and wall stress figures take a PlaneTarget
 * that holds one of the two targets, so one loop serves both: points are taken as plane points and
 * turned back into device or drawing points at the end. The two mask functions decide which end
 * labels a diagram keeps from the view's stress word, the member's options, the minimum values and
 * the display mode of the member kind. The displacement drawers first place every node at its
 * moved point, and only then join the moved points by members. DrawPlaneResultsAndLoads is the
 * screen entry: each shown group gets its own pen, font and text colour for as long as it draws.
 */
#include "zuv2/view/PlaneResultDrawing.h"

#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/DetailStrs.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Wall.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/view/PlaneDiagrams.h"
#include "zuv2/view/PlaneDxf.h"
#include "zuv2/view/PlaneLoadDrawing.h"
#include "zuv2/view/PlaneMembMarks.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/view/PlaneTarget.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_common/report/ReportRows.h"
#include "zuv_common/units/Units.h"
#include "zuv_view/StressText.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zuv2 {

namespace {

namespace db = diagrambit;

// Slots of the document's pens and fonts, used through DocumentPen and DocumentFont by GroupStyle;
// the reactions reuse the stress pen with their own font.
constexpr int kLoadGroupPen = 4, kStressPenSlot = 6, kDispPenSlot = 7;
constexpr int kLoadFontSlot = 4;
constexpr int kStressFontSlot = 8;
constexpr int kDispFontSlot = 7;
constexpr int kReactionFontSlot = 9;
namespace sw = stresswordbit;

// The labels a display mode keeps.
int ModeMask(int mode)
{
    // Moment labels include the mid-span bit kMc as well as the two end bits.
    constexpr int N = db::kNi | db::kNj, Q = db::kQi | db::kQj, M = db::kMi | db::kMj | db::kMc;
    // Index 0 keeps everything, 1 moments, 2 shears, 3 axials, 4 axial and moment, 5 shear and
    // moment, 6 axial and shear; a mode outside 0..6 keeps no label.
    static const int kKept[7] = {N | Q | M, M, Q, N, N | M, Q | M, N | Q};
    return mode >= 0 && mode < 7 ? kKept[mode] : 0;
}

// The section's member kind limited to 0..3, so it can index m_nStressShown; a member with no
// section counts as kind 0.
int MemberKind(CZUV2Doc& doc, const CMemb& memb)
{
    const CSect* sect = memb.GetSection(doc);
    return sect ? std::clamp<int>(sect->m_byMemberKind, 0, 3) : 0;
}

bool BothEndsPinned(const CMemb& memb) { return memb.IsEndPinned(0) && memb.IsEndPinned(1); }

// Turns the view's stress length into pixels at the horizontal DPI; MulDiv rounds, so 100 at 96
// dpi gives 38.
int DiagramScaleOnDevice(const DrawingContext& ctx, const CViewPos& view)
{
    return MulDiv(view.m_nLength[CViewPos::StressLength], ctx.DpiX(), 254);
}

// Whether a pair of the case has the load number and a factor other than 0.
bool CombHoldsLoad(const CComb& comb, int loadNo)
{
    // A pair with a factor of 0 does not count even if its load number matches.
    for (int k = 0; k < CComb::kPairCount; ++k)
        if (comb.m_nLoad[k] == loadNo && comb.m_dFactor[k] != 0)
            return true;
    return false;
}

// The member figures of the case on the target; scale in its units.
void MembStrsFigure(const PlaneTarget& t, CZUV2Doc& doc, const CComb& comb, double scale)
{
    const CViewPos& view = doc.m_ViewPos;
    const int word = view.m_nGroup[CViewPos::StressGroup];
    const StressStyle style = CurrentStressStyle(doc);
    const int kind = view.m_nStressComponent; // 3 ("なし"): labels only
    const bool along = (word & sw::kTextsAlong) != 0, detailed = (word & sw::kDetailed) != 0;
    // The diagrams go on the strs layer; the yield and release marks switch layers for themselves.
    if (CDxfFile* dxf = t.Dxf())
        dxf->SetLayer(dxflayer::strs);
    doc.ForEachRecord<CMemb>([&](const CMemb& memb, int index) {
        PlanePoint a, b;
        // On screen an invisible member, or one without screen ends, is skipped; in the DXF every
        // member whose two nodes exist is drawn.
        if (t.OnScreen()) {
            CPoint pi, pj;
            if (!memb.IsVisible(doc) || !memb.GetScreenEnds(doc, pi, pj))
                return;
            a = t.FromDevice(pi.x, pi.y);
            b = t.FromDevice(pj.x, pj.y);
        } else {
            const CNode* ni = doc.PeekRecord<CNode>(memb.nodeI);
            const CNode* nj = doc.PeekRecord<CNode>(memb.nodeJ);
            if (!ni || !nj)
                return;
            const DxfPoint pi = PlaneDxfPoint(*t.Dxf(), ni->x, ni->z), pj = PlaneDxfPoint(*t.Dxf(), nj->x, nj->z);
            a = {pi.x, pi.y};
            b = {pj.x, pj.y};
        }
        double V[CComb::kStrsCount];
        // V holds N, Q, M at end i in 0..2, at end j in 3..5, and the mid-span moment in 8.
        comb.GetMembStrs(doc, index, V);
        // The result of the incremental analysis marks the ends whose
        // forces (as stored) reached the member's strengths.
        if (comb.m_bIncremental) {
            if (DrawingContext* ctx = t.Ctx()) {
                DrawPlaneYieldMarks(*ctx, doc, memb, V);
            } else {
                PlaneDxfDrawing d(doc, *t.Dxf());
                t.Dxf()->SetLayer(dxflayer::zoubun);
                DrawPlaneYieldMarksDxf(d, memb, V);
                // The layer goes back to strs so the diagram that follows stays on its own layer.
                t.Dxf()->SetLayer(dxflayer::strs);
            }
        }
        const double kF = UnitSystem::Factor(UnitSystem::Force), kM = UnitSystem::Factor(UnitSystem::Moment);
        for (int k = 0; k < CComb::kStrsCount; ++k)
            V[k] /= k % 3 == 2 ? kM : kF;
        const bool pinned = BothEndsPinned(memb);
        const int mask = PlaneMemberStressMask(view, memb, MemberKind(doc, memb), pinned, V);

        std::optional<CDetailStrs> detail;
        if (detailed)
            detail.emplace(doc, index, &comb, CDetailStrs::kFrameDiagram);
        // A detailed member draws its curved diagram unless the texts run along the member and the
        // detail holds no loads; then the straight diagram is used.
        const bool curved = detail && (!along || detail->HasLoads());
        if (DrawingContext* ctx = t.Ctx()) {
            CDC& dc = ctx->DC();
            std::optional<ScopedBackground> back;
            // A selected member gets a pink opaque background on screen but not on paper; the
            // optional restores the background when the lambda returns.
            if (memb.IsSelected() && !ctx->IsPrinting())
                back.emplace(dc, OPAQUE, RGB(255, 200, 200));
            // The font is declared before its selector, so the selector is destroyed first and
            // deselects it before the font itself is deleted.
            CFont turned;
            std::optional<ScopedSelect<CFont>> font;
            if (along) {
                const double dx = b.x - a.x, dy = -(b.y - a.y);
                // Escapement in tenths of a degree with dy taken upward: a vertical member gives
                // 0, a horizontal one 900, and dx = dy = 10 gives atan(1)·1800/π = 450.
                const int escapement = dx == 0 ? 0 : dy == 0 ? 900 : static_cast<int>(std::atan(dx / dy) * 1800 / units::kPi);
                MakeDrawingFont(*ctx, doc.m_Font[kStressFontSlot], turned, escapement);
                font.emplace(dc, &turned);
            }
            // The screen drawers take a whole-pixel scale, so a fraction is dropped.
            const int S = static_cast<int>(scale);
            const CPoint pi = t.Device(a), pj = t.Device(b);
            if (curved && along)
                DrawDetailStrsAlongMember(*ctx, doc, *detail, style, V, mask, S, kind, pinned, pi, pj);
            else if (curved)
                DrawDetailStrs(*ctx, doc, *detail, style, V, mask, S, kind, pinned, pi, pj);
            else if (along)
                DrawMemberStressDiagramAlongMember(*ctx, style, V, mask, S, kind, pinned, pi.x, pi.y, pj.x, pj.y);
            else
                DrawMemberStressDiagram(*ctx, style, V, mask, S, kind, pinned, pi.x, pi.y, pj.x, pj.y);
            // Returning here keeps the screen path out of the DXF drawing below.
            return;
        }
        CDxfFile& dxf = *t.Dxf();
        if (along) {
            const double dx = b.x - a.x, dz = b.y - a.y;
            // Rotation in degrees: 0 for a vertical member, 90 for a horizontal one; dz is not
            // negated because drawing y already grows upward.
            dxf.SetTextRotation(dx == 0 ? 0 : dz == 0 ? 90 : std::atan(-dx / dz) * 180 / units::kPi);
        }
        const DxfPoint pi = t.Drawing(a), pj = t.Drawing(b);
        if (curved && along)
            DrawDetailStrsDxfAlongMember(dxf, doc, *detail, style, V, mask, scale, kind, pinned, pi, pj);
        else if (curved)
            DrawDetailStrsDxf(dxf, doc, *detail, style, V, mask, scale, kind, pinned, pi, pj);
        else if (along)
            DrawMemberStressDxfAlongMember(dxf, style, V, mask, scale, kind, pinned, pi, pj);
        else
            DrawMemberStressDxf(dxf, style, V, mask, scale, kind, pinned, pi, pj);
        // The rotation is reset so later texts in the file are not turned.
        if (along)
            dxf.SetTextRotation(0);
    });
    // The restraint changes that apply from the load after one the case
    // holds: their marks stand on the last diagram before they act.
    if (comb.m_bIncremental)
        return;
    doc.ForEachRecord<CHinji>([&](const CHinji& change, int) {
        const CMemb* memb = doc.PeekRecord<CMemb>(change.member);
        // The change's load number is passed less one to match the pairs' load numbers; a change
        // whose member is missing, or whose load the case does not hold, draws nothing.
        if (!memb || !CombHoldsLoad(comb, change.loadNo - 1))
            return;
        if (DrawingContext* ctx = t.Ctx()) {
            DrawPlaneReleaseMarks(*ctx, doc, *memb, change.factor);
        } else {
            PlaneDxfDrawing d(doc, *t.Dxf());
            t.Dxf()->SetLayer(dxflayer::hinji);
            DrawPlaneReleaseMarksDxf(d, *memb, change.factor);
        }
    });
}

// The foot-edge and head-edge midpoints of a wall on the target.
bool WallLine(const PlaneTarget& t, CZUV2Doc& doc, const CWall& wall, PlanePoint& a, PlanePoint& b)
{
    // All four corner nodes must exist, or the wall draws no diagram.
    const CNode* c[4];
    for (int k = 0; k < 4; ++k)
        if (!(c[k] = doc.PeekRecord<CNode>(wall.m_nCorner[k])))
            return false;
    if (t.OnScreen()) {
        // Screen midpoints use integer division of the summed pixel coordinates.
        a = t.FromDevice((c[0]->m_ptScreen.x + c[1]->m_ptScreen.x) / 2, (c[0]->m_ptScreen.y + c[1]->m_ptScreen.y) / 2);
        b = t.FromDevice((c[2]->m_ptScreen.x + c[3]->m_ptScreen.x) / 2, (c[2]->m_ptScreen.y + c[3]->m_ptScreen.y) / 2);
        return true;
    }
    const double n = t.Dxf()->GetLineTypeScale();
    // The sums of two stored coordinates taken in double.
    auto mid = [n](int u, int v) { return (static_cast<double>(u) + v) * 5 / n; };
    a = {mid(c[0]->x, c[1]->x), mid(c[0]->z, c[1]->z)};
    b = {mid(c[2]->x, c[3]->x), mid(c[2]->z, c[3]->z)};
    return true;
}

void WallStrsFigure(const PlaneTarget& t, CZUV2Doc& doc, const CComb& comb, double scale)
{
    const CViewPos& view = doc.m_ViewPos;
    const StressStyle style = CurrentStressStyle(doc);
    const int kind = view.m_nStressComponent; // 3 ("なし"): labels only
    // The position from ForEachEffectiveWall, not a record index, picks the wall's results.
    ForEachEffectiveWall<CWall>(doc, [&](const CWall& wall, int position) {
        PlanePoint a, b;
        if (!WallLine(t, doc, wall, a, b))
            return;
        double V[CComb::kStrsCount];
        comb.GetWallStrs(doc, position, V);
        const int mask = PlaneWallStressMask(view, wall, V);
        if (DrawingContext* ctx = t.Ctx()) {
            const CPoint p = t.Device(a), q = t.Device(b);
            DrawWallStressDiagram(*ctx, style, V, mask, static_cast<int>(scale), kind, p.x, p.y, q.x, q.y);
        } else {
            DrawWallStressDxf(*t.Dxf(), style, V, mask, scale, kind, t.Drawing(a), t.Drawing(b));
        }
    });
}

// The displacement values of a node: a line per shown component (word
// bits 1..3), the value or "*" below the smallest value shown.
CString NodeDispText(const CViewPos& view, wchar_t digit, const double* d)
{
    // Each value ends its own line with "\n\r" and carries its sign.
    const CString format = FormatWithDecimals(L" %+.2f\n\r", digit);
    CString text;
    for (int k = 0; k < 3; ++k) {
        // Bits 1, 2 and 3 of the word (2 << k) pick X, Z and rotation.
        if (!(view.m_nGroup[CViewPos::DispGroup] & (2 << k)))
            continue;
        // A value under its minimum shows as "*": a minimum of 0.01 and a value of 0.004 give "*".
        text += std::fabs(d[k]) >= view.m_dMinDisp[k] ? CString::Formatted(format, d[k]) : CString(L"*\n\r");
    }
    return text;
}

// The multiplier of the displacements: the drawn size over the larger of
// the largest X and Z displacements; 0 when nothing moved.
double DispMultiplier(CZUV2Doc& doc, double drawnSize)
{
    const double D = std::max(std::fabs(doc.m_ZUV.maxDisp[0]), std::fabs(doc.m_ZUV.maxDisp[1]));
    // A drawn size of 38 pixels and a largest displacement of 2.0 give 19 pixels per unit; 0
    // flattens every node onto its place.
    return D > 0 ? drawnSize / D : 0;
}

bool FullyFixedAtRest(const CNode& node, const double* d)
{
    // A node restrained in all three directions that did not move gets no displacement text.
    return (node.restraint & 7) == 7 && std::fabs(d[0]) < 1e-20 && std::fabs(d[1]) < 1e-20 &&
           std::fabs(d[2]) < 1e-20;
}

// The reaction texts of the text mode and the arrows' labels.
struct ReactionTexts {
    CString block;                       // text mode
    CString arrowX, arrowZ, arrowM;      // arrow mode labels (empty: none)
};

// Only the Z reaction (k == 1) of a lifted node takes the trailing "*".
ReactionTexts MakeReactionTexts(const CViewPos& view, wchar_t digit, const double* R, bool lifted)
{
    ReactionTexts out;
    const int word = view.m_nGroup[CViewPos::ReactionGroup];
    for (int k = 0; k < 3; ++k) {
        if (!(word & (2 << k)))
            continue;
        const bool shows = std::fabs(R[k]) >= view.m_dMinReact[k];
        const bool mark = k == 1 && lifted;
        // The text block forces a sign with %+; the arrow labels do not.
        out.block += shows ? CString::Formatted(FormatWithDecimals(mark ? L" %+.2f*\n\r" : L" %+.2f \n\r", digit), R[k])
                           : CString(L"*\n\r");
        const CString arrow = shows ? CString::Formatted(FormatWithDecimals(mark ? L"%.2f*" : L"%.2f ", digit), R[k])
                                    : CString();
        (k == 0 ? out.arrowX : k == 1 ? out.arrowZ : out.arrowM) = arrow;
    }
    return out;
}

} // namespace

int PlaneMemberStressMask(const CViewPos& view, const CMemb& memb, int memberKind, bool pinned, const double* V)
{
    const int word = view.m_nGroup[CViewPos::StressGroup];
    // Bit 1 of the member's options allows the i-end labels, bit 2 the j-end labels and bit 4 the
    // mid-span moment.
    const int places = memb.options;
    int mask = 0;
    auto take = [&](int bit, int show, int place, int component, double v) {
        // A label needs its show bit in the view word, its place bit on the member, and an
        // absolute value at least the component's minimum.
        if ((word & show) && (places & place) && std::fabs(v) >= view.m_dMinStress[component])
            mask |= bit;
    };
    take(db::kNi, sw::kAxialValues, 1, 0, V[0]);
    take(db::kQi, sw::kShearValues, 1, 1, V[1]);
    take(db::kMi, sw::kMomentValues, 1, 2, V[2]);
    take(db::kNj, sw::kAxialValues, 2, 0, V[3]);
    take(db::kQj, sw::kShearValues, 2, 1, V[4]);
    take(db::kMj, sw::kMomentValues, 2, 2, V[5]);
    take(db::kMc, sw::kMomentValues, 4, 2, V[8]);
    const int mode = view.m_nStressShown[std::clamp(memberKind, 0, 3)];
    mask &= ModeMask(mode);
    // Kind 0, in a mode that shows moments, loses its mid-span moment unless the word has
    // kColumnMidMoment.
    if (memberKind == 0 && (mode == 0 || mode == 1 || mode == 4 || mode == 5) && !(word & sw::kColumnMidMoment))
        mask &= ~db::kMc;
    if (pinned && (word & sw::kPinnedAxialOnly))
        mask = (mask & (db::kNi | db::kNj)) ? (db::kNi | db::kNj) : 0;
    return mask;
}

int PlaneWallStressMask(const CViewPos& view, const CWall& wall, const double* V)
{
    const int word = view.m_nGroup[CViewPos::StressGroup];
    // A wall without bit 0 in its flags shows no labels.
    if (!(wall.m_nFlags & 1))
        return 0;
    int mask = 0;
    auto take = [&](int bit, int show, int component, double v) {
        if ((word & show) && std::fabs(v) >= view.m_dMinStress[component])
            mask |= bit;
    };
    take(db::kNi, sw::kAxialValues, 0, V[0]);
    take(db::kQi, sw::kShearValues, 1, V[1]);
    take(db::kMi, sw::kMomentValues, 2, V[2]);
    take(db::kMj, sw::kMomentValues, 2, V[5]);
    // Walls use mode slot 4, after the four member kinds.
    return mask & ModeMask(view.m_nStressShown[4]);
}

void DrawCombMembStrs(DrawingContext& ctx, CZUV2Doc& doc, const CComb& comb)
{
    // The screen scale comes from the view in pixels; the DXF variants take the caller's scale.
    MembStrsFigure(PlaneTarget(ctx), doc, comb, DiagramScaleOnDevice(ctx, doc.m_ViewPos));
}

void DrawCombMembStrsDxf(CDxfFile& dxf, CZUV2Doc& doc, const CComb& comb, double scale)
{
    MembStrsFigure(PlaneTarget(dxf), doc, comb, scale);
}

void DrawCombWallStrs(DrawingContext& ctx, CZUV2Doc& doc, const CComb& comb)
{
    WallStrsFigure(PlaneTarget(ctx), doc, comb, DiagramScaleOnDevice(ctx, doc.m_ViewPos));
}

void DrawCombWallStrsDxf(CDxfFile& dxf, CZUV2Doc& doc, const CComb& comb, double scale)
{
    WallStrsFigure(PlaneTarget(dxf), doc, comb, scale);
}

void DrawCombDisp(DrawingContext& ctx, CZUV2Doc& doc, const CComb& comb)
{
    const CViewPos& view = doc.m_ViewPos;
    // The drawn size is the view's displacement length turned into pixels at the horizontal DPI.
    const double m = DispMultiplier(doc, ctx.DpiX() * view.m_nLength[CViewPos::DispLength] / 254.0);
    const wchar_t digit = PlaneDecimalsDigit(doc, 0);
    CDC& dc = ctx.DC();
    // Filled by the node pass and read by the member pass, so the node pass must come first.
    std::vector<CPoint> moved(static_cast<size_t>(doc.GetRecordCount<CNode>()));
    doc.ForEachRecord<CNode>([&](const CNode& node, int index) {
        double d[CComb::kDispCount];
        comb.GetNodeDisp(doc, index, d);
        // Screen y grows downward, so the Z displacement is subtracted.
        const CPoint p(node.m_ptScreen.x + TruncToDevice(d[0] * m), node.m_ptScreen.y - TruncToDevice(d[1] * m));
        // The moved point is stored before the visibility test, so members to off-screen nodes
        // still reach them.
        moved[static_cast<size_t>(index)] = p;
        if (!ctx.InVisible(p) || FullyFixedAtRest(node, d))
            return;
        const CString text = NodeDispText(view, digit, d);
        if (!text.IsEmpty())
            dc.DrawText(text, CRect(p.x, p.y, p.x, p.y), DT_LEFT | DT_TOP | DT_NOCLIP);
    });
    const double G = view.m_nLength[CViewPos::RotationFactor];
    doc.ForEachRecord<CMemb>([&](const CMemb& memb, int index) {
        const CNode* ni = doc.PeekRecord<CNode>(memb.nodeI);
        const CNode* nj = doc.PeekRecord<CNode>(memb.nodeJ);
        if (!ni || !nj)
            return;
        const CPoint a = moved[static_cast<size_t>(memb.nodeI)], b = moved[static_cast<size_t>(memb.nodeJ)];
        // A rotation factor under 1, or a member pinned at both ends, gives a straight line
        // between the moved nodes.
        if (G < 1 || BothEndsPinned(memb)) {
            DrawLine(ctx, a.x, a.y, b.x, b.y);
            return;
        }
        // The faces of the rigid zones, displaced by the end deformations,
        // and one cubic curve between them whose tangents turn by the end
        // rotations times G.
        double e[CComb::kEndDispCount];
        comb.GetMembEndDisp(doc, index, e);
        const double dx = nj->m_ptScreen.x - ni->m_ptScreen.x, dy = nj->m_ptScreen.y - ni->m_ptScreen.y;
        const double len = std::hypot(dx, dy), L = memb.GetLength(doc);
        // A zero screen span or length would divide by zero below, so those members get the
        // straight line.
        if (len == 0 || L <= 0) {
            DrawLine(ctx, a.x, a.y, b.x, b.y);
            return;
        }
        // The rigid-zone lengths as fractions of the member length place the faces along the
        // unmoved screen span.
        const double ri = memb.GetRigidZone(0, 0) / L, rj = memb.GetRigidZone(0, 1) / L;
        const double fix = ni->m_ptScreen.x + dx * ri, fiy = ni->m_ptScreen.y + dy * ri;
        const double fjx = nj->m_ptScreen.x - dx * rj, fjy = nj->m_ptScreen.y - dy * rj;
        // e[0], e[1] move the i face and e[3], e[4] the j face; e[2] and e[5] are the end
        // rotations.
        const CPoint fi(TruncToDevice(fix + e[0] * m), TruncToDevice(fiy - e[1] * m));
        const CPoint fj(TruncToDevice(fjx + e[3] * m), TruncToDevice(fjy - e[4] * m));
        // Control points sit a quarter of the face-to-face span from each face: faces 100 px apart
        // give 25 px, along the member when the rotation is 0.
        const double qx = (fjx - fix) / 4, qy = (fjy - fiy) / 4;
        auto turned = [](double x, double y, double a) {
            // Counter-clockwise as seen: y downward.
            return std::pair<double, double>(x * std::cos(a) + y * std::sin(a), -x * std::sin(a) + y * std::cos(a));
        };
        const auto [ux, uy] = turned(qx, qy, G * e[2]);
        const auto [vx, vy] = turned(-qx, -qy, G * e[5]);
        const CPoint curve[4] = {fi, CPoint(fi.x + TruncToDevice(ux), fi.y + TruncToDevice(uy)),
                                 CPoint(fj.x + TruncToDevice(vx), fj.y + TruncToDevice(vy)), fj};
        // The rigid zones stay straight from the moved node to the moved face on each side of the
        // curve.
        DrawLine(ctx, a.x, a.y, fi.x, fi.y);
        dc.PolyBezier(curve, 4);
        DrawLine(ctx, fj.x, fj.y, b.x, b.y);
    });
}

void DrawCombDispDxf(CDxfFile& dxf, CZUV2Doc& doc, const CComb& comb)
{
    const CViewPos& view = doc.m_ViewPos;
    // In the DXF the drawn size is ten times the view's displacement length.
    const double m = DispMultiplier(doc, 10.0 * view.m_nLength[CViewPos::DispLength]);
    const wchar_t digit = PlaneDecimalsDigit(doc, 0);
    std::vector<DxfPoint> moved(static_cast<size_t>(doc.GetRecordCount<CNode>()));
    doc.ForEachRecord<CNode>([&](const CNode& node, int index) {
        double d[CComb::kDispCount];
        comb.GetNodeDisp(doc, index, d);
        const DxfPoint at = PlaneDxfPoint(dxf, node.x, node.z);
        // Drawing y grows upward, so the Z displacement is added; every node not fixed at rest
        // gets its text, without a visibility test.
        const DxfPoint p{at.x + d[0] * m, at.y + d[1] * m, 0};
        moved[static_cast<size_t>(index)] = p;
        if (FullyFixedAtRest(node, d))
            return;
        const CString text = NodeDispText(view, digit, d);
        if (!text.IsEmpty())
            dxf.DrawText(text, 0, 3, dxflayer::disp_t, dxf.GetColor(), p);
    });
    // The text went on disp_t; the member lines go on the disp layer.
    dxf.SetLayer(dxflayer::disp);
    doc.ForEachRecord<CMemb>([&](const CMemb& memb, int) {
        if (doc.PeekRecord<CNode>(memb.nodeI) && doc.PeekRecord<CNode>(memb.nodeJ))
            dxf.DrawLine(moved[static_cast<size_t>(memb.nodeI)], moved[static_cast<size_t>(memb.nodeJ)]);
    });
}

void DrawCombReactions(DrawingContext& ctx, CZUV2Doc& doc, const CComb& comb)
{
    if (!doc.HasResults())
        return;
    const CViewPos& view = doc.m_ViewPos;
    const bool arrows = (view.m_nGroup[CViewPos::ReactionGroup] & reactionbit::kArrows) != 0;
    // Arrow length: 80 times the DPI over 254, 30 pixels at 96 dpi.
    const int A = ctx.DpiX() * 80 / 254;
    const wchar_t digit = PlaneDecimalsDigit(doc, 2);
    doc.ForEachRecord<CNode>([&](const CNode& node, int index) {
        // Only nodes with a restraint bit among the first three, and on screen, get reactions.
        if ((node.restraint & 7) == 0 || !node.IsOnScreen(doc))
            return;
        double R[CComb::kReactionCount];
        int lifted = 0;
        comb.GetReaction(doc, index, R, lifted);
        const ReactionTexts texts = MakeReactionTexts(view, digit, R, lifted != 0);
        const CPoint p = node.m_ptScreen;
        if (!arrows) {
            if (!texts.block.IsEmpty())
                ctx.DC().DrawText(texts.block, CRect(p.x, p.y, p.x, p.y), DT_RIGHT | DT_TOP | DT_NOCLIP);
            return;
        }
        const int word = view.m_nGroup[CViewPos::ReactionGroup];
        if ((word & 0x02) && node.IsRestrained(0)) {
            // A negative X reaction turns the arrow by π; its label is placed one arrow length
            // away from the node on the side opposite the arrow's angle.
            const double angle = R[0] < 0 ? units::kPi : 0;
            DrawArrow(ctx, A, angle, p.x, p.y);
            if (!texts.arrowX.IsEmpty())
                TextOutVisible(ctx, p.x - static_cast<int>(A * std::cos(angle)), p.y, texts.arrowX, TA_LEFT | TA_BOTTOM);
        }
        if ((word & 0x04) && node.IsRestrained(1)) {
            // Z arrows point at ±π/2 and the label sits at the arrow's length along y from the
            // node.
            const double angle = R[1] < 0 ? -units::kPi / 2 : units::kPi / 2;
            DrawArrow(ctx, A, angle, p.x, p.y);
            if (!texts.arrowZ.IsEmpty())
                TextOutVisible(ctx, p.x, p.y + static_cast<int>(A * std::sin(angle)), texts.arrowZ, TA_LEFT | TA_TOP);
        }
        // A moment reaction is only a label, with no arrow.
        if ((word & 0x08) && node.IsRestrained(2) && !texts.arrowM.IsEmpty())
            TextOutVisible(ctx, p.x, p.y, texts.arrowM, TA_RIGHT | TA_TOP);
    });
}

void DrawCombReactionsDxf(CDxfFile& dxf, CZUV2Doc& doc, const CComb& comb, double offset)
{
    if (!doc.HasResults())
        return;
    const CViewPos& view = doc.m_ViewPos;
    const bool arrows = (view.m_nGroup[CViewPos::ReactionGroup] & reactionbit::kArrows) != 0;
    const wchar_t digit = PlaneDecimalsDigit(doc, 2);
    dxf.SetLayer(dxflayer::sprt);
    doc.ForEachRecord<CNode>([&](const CNode& node, int index) {
        if ((node.restraint & 7) == 0)
            return;
        double R[CComb::kReactionCount];
        int lifted = 0;
        comb.GetReaction(doc, index, R, lifted);
        const ReactionTexts texts = MakeReactionTexts(view, digit, R, lifted != 0);
        const DxfPoint at = PlaneDxfPoint(dxf, node.x, node.z);
        // The offset lowers the texts and arrows below the node in drawing units.
        const DxfPoint p{at.x, at.y - offset, 0};
        if (!arrows) {
            if (!texts.block.IsEmpty())
                dxf.DrawText(texts.block, 2, 3, dxflayer::sprt_t, dxf.GetColor(), p);
            return;
        }
        const int word = view.m_nGroup[CViewPos::ReactionGroup];
        if ((word & 0x02) && node.IsRestrained(0))
            dxf.DrawForceArrow(texts.arrowX, !texts.arrowX.IsEmpty(), dxflayer::sprt_t, p, R[0] < 0 ? -1 : 1, 0);
        if ((word & 0x04) && node.IsRestrained(1))
            dxf.DrawForceArrow(texts.arrowZ, !texts.arrowZ.IsEmpty(), dxflayer::sprt_t, p, 0, R[1] < 0 ? -1 : 1);
        if ((word & 0x08) && node.IsRestrained(2) && !texts.arrowM.IsEmpty())
            dxf.DrawText(texts.arrowM, 2, 3, dxflayer::sprt_t, dxf.GetColor(), p);
    });
}

namespace {

// The pen, font and text colour of one group of the view.
class GroupStyle {
public:
    // Members are built in declaration order and destroyed in reverse, so the background, colour,
    // font and pen are restored when the group's scope ends.
    GroupStyle(DrawingContext& ctx, int pen, int font)
        : m_pen(ctx.DC(), &ctx.DocumentPen(pen)), m_font(ctx.DC(), &ctx.DocumentFont(font)),
          m_colour(ctx.DC(), ctx.DocumentTextColour(font)), m_back(ctx.DC(), TRANSPARENT, RGB(255, 255, 255))
    {
    }

private:
    ScopedSelect<CPen> m_pen;
    ScopedSelect<CFont> m_font;
    ScopedTextColour m_colour;
    // Transparent background, so labels do not blank what lies under them.
    ScopedBackground m_back;
};

} // namespace

void DrawPlaneResultsAndLoads(DrawingContext& ctx, CZUV2Doc& doc)
{
    const CViewPos& view = doc.m_ViewPos;
    const CComb* comb = ShownPlaneComb(doc);
    // Results need both a shown case and computed results; loads are drawn without them.
    if (comb && doc.HasResults()) {
        if (view.IsGroupShown(CViewPos::DispGroup)) {
            // Each group sits in its own scope so its style is released before the next group
            // selects its own.
            GroupStyle style(ctx, kDispPenSlot, kDispFontSlot);
            DrawCombDisp(ctx, doc, *comb);
        }
        if (view.IsGroupShown(CViewPos::StressGroup)) {
            GroupStyle style(ctx, kStressPenSlot, kStressFontSlot);
            DrawCombMembStrs(ctx, doc, *comb);
            DrawCombWallStrs(ctx, doc, *comb);
        }
        if (view.IsGroupShown(CViewPos::ReactionGroup)) {
            // Reactions share the stress pen but take their own font slot.
            GroupStyle style(ctx, kStressPenSlot, kReactionFontSlot);
            DrawCombReactions(ctx, doc, *comb);
        }
    }
    if (!view.IsGroupShown(CViewPos::LoadGroup))
        return;
    GroupStyle style(ctx, kLoadGroupPen, kLoadFontSlot);
    // The case, which may be null, is passed on to pick the loads to draw and their factors.
    ForEachShownLoad(doc, comb,
                     {[&](const CNLoad& l, double f, bool oneDecimal) { DrawNLoad(ctx, doc, l, f, oneDecimal); },
                      [&](const CMLoad& l, double f) { DrawMLoad(ctx, doc, l, f); },
                      [&](const CTLoad& l, double f) { DrawTLoad(ctx, doc, l, f); },
                      [&](const CNDisp& d, double f) { DrawNDisp(ctx, doc, d, f); }});
}

} // namespace zuv2
