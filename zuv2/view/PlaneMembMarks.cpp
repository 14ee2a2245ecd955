/*
 * Draws a plane member's overlays on screen and into the DXF export. Each overlay has a device
 * form and a DXF form, and both read the same computed state. PlaneInfoItems gives the design
 * texts with their anchor ends and lengths. PlaneTiePositions gives the lateral-tie positions.
 * PlaneYieldStateOf gives the yield flags. Device forms turn model lengths into device distances
 * through the view scale and resolution, and size marks in tenths of a millimetre through MulDiv
 * with the DPI. DXF forms use the line type scale or fixed drawing distances. Every form draws
 * nothing for a member with a missing node or ends that coincide.
 */
#include "zuv2/view/PlaneMembMarks.h"

#include "framework/base/TextUtil.h"
#include "framework/gdi/DCScopes.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/resources/strings/ViewsIds.h"
#include "zuv2/view/PlaneDrawContext.h"
#include "zuv2/view/PlaneDxf.h"
#include "zuv2/view/PlaneFrameBits.h"
#include "zuv2/view/PlaneMarks.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/Units.h"
#include "zuv_view/DrawPrimitives.h"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace zuv2 {

using namespace planebit;

namespace {

// A ratio of 0.999 counts as reached, so a force within a thousandth of its strength still gets
// its mark.
constexpr double kYieldReached = 0.999;

// Where a member's overlay stands: its two ends as points of the target and
// a point at a model length (hundredths of a cm) from either end.
template <class Point>
struct MembPlacement {
    Point pi, pj;
    std::function<Point(int end, double length)> along;
};

// One item of the design information: its text, the end its length is
// measured from (-1: the middle) with that length, the screen alignment.
struct PlaneInfoItem {
    CString text;
    int end;
    // Lengths are in hundredths of a cm: face and splice values are printed divided by 100, and
    // haunch values are placed at 100 times what is printed.
    double length;
    UINT align;
};

// The DXF justification of a screen alignment.
void DxfJustification(UINT align, int& h, int& v)
{
    // Centre is tested first because TA_CENTER includes TA_RIGHT's bit. TA_CENTER | TA_TOP gives h
    // = 1 and v = 3, and TA_RIGHT | TA_BOTTOM gives h = 2 and v = 1. Any alignment without the
    // bottom bit counts as top.
    h = (align & TA_CENTER) == TA_CENTER ? 1 : (align & TA_RIGHT) ? 2 : 0;
    v = (align & TA_BOTTOM) ? 1 : 3;
}

// The texts of the design information, and whether the member has a
// lateral-restraint record to mark.
std::vector<PlaneInfoItem> PlaneInfoItems(CZUV2Doc& doc, const CMemb& memb, int design)
{
    std::vector<PlaneInfoItem> items;
    // A member in a check group shows only its one-based group number, and only when kGroupNumber
    // is set. Otherwise it shows nothing, with no faces, splices, haunches or buckling text.
    if (memb.checkGroup >= 0) {
        if (design & kGroupNumber)
            items.push_back({CString::Formatted(L"[%i]", memb.checkGroup + 1), -1, 0, TA_CENTER | TA_TOP});
        return items;
    }
    const CString buckling = PlaneBucklingText(doc, memb, design);
    if (!buckling.IsEmpty())
        items.push_back({buckling, -1, 0, TA_CENTER | TA_BOTTOM});
    // Adds one item for each end whose value is nonzero, anchored at that value from that end. For
    // example, face[0] = 3500 gives "35" placed 3500 from end i, aligned left-top.
    auto pair = [&](int bit, int atI, int atJ, const wchar_t* format, UINT alignI, UINT alignJ) {
        if (!(design & bit))
            return;
        if (atI != 0)
            items.push_back({CString::Formatted(format, atI / 100.0), 0, double(atI), alignI});
        if (atJ != 0)
            items.push_back({CString::Formatted(format, atJ / 100.0), 1, double(atJ), alignJ});
    };
    pair(kFaceY, memb.face[0], memb.face[1], L"%g", TA_LEFT | TA_TOP, TA_RIGHT | TA_TOP);
    pair(kFaceZ, memb.face[2], memb.face[3], L"%g", TA_LEFT | TA_BOTTOM, TA_RIGHT | TA_BOTTOM);
    pair(kSplices, memb.spliceI, memb.spliceJ, L"J:%g", TA_LEFT | TA_BOTTOM, TA_RIGHT | TA_BOTTOM);
    const CSect* sect = memb.GetSection(doc);
    // Haunches need a section. Each nonzero haunch length is labelled "H:" at its own distance
    // from its end.
    if (sect && (design & kHaunches)) {
        double h[2];
        sect->GetHaunchLengths(h);
        for (int end = 0; end < 2; ++end)
            if (h[end] != 0)
                items.push_back({CString::Formatted(L"H:%g", h[end]), end, h[end] * 100,
                                 end == 0 ? (TA_LEFT | TA_BOTTOM) : (TA_RIGHT | TA_BOTTOM)});
    }
    return items;
}

// The lateral ties of the member: false when its spacings do not fit; y and
// z the cumulative positions from end i (cm).
enum class PlaneTies { None, Marks, DoNotFit };
PlaneTies PlaneTiePositions(CZUV2Doc& doc, const CMemb& memb, std::vector<double>& y, std::vector<double>& z)
{
    const CSect* sect = memb.GetSection(doc);
    if (!sect || memb.lateralRestraint == 0)
        return PlaneTies::None;
    // The record index is the absolute restraint value less one, so restraint values of 3 and -3
    // both read record 2. The sign is still passed to GetSegments.
    const CDLenb* spacing = doc.PeekRecord<CDLenb>(std::abs(memb.lateralRestraint) - 1);
    if (!spacing)
        return PlaneTies::None;
    double sy[8], sz[4];
    int ny = 0, nz = 0;
    // When GetSegments reports that the spacings do not fit the member length, no positions are
    // kept and the caller shows a message instead of marks.
    if (!spacing->GetSegments(sy, sz, ny, nz, sect->m_byMemberKind, memb.lateralRestraint, memb.GetLength(doc),
                              CDLenb::SecondListEnd::MayReachEnd))
        return PlaneTies::DoNotFit;
    double at = 0;
    // Spacings are summed into positions from end i. Spacings {200, 300} give positions {200,
    // 500}.
    for (int k = 0; k < ny; ++k)
        y.push_back(at += sy[k]);
    at = 0;
    for (int k = 0; k < nz; ++k)
        z.push_back(at += sz[k]);
    return PlaneTies::Marks;
}

} // namespace

// ---- design information ----

void DrawPlaneMembInfo(PlaneDrawContext& ctx, const CMemb& memb)
{
    CZUV2Doc& doc = ctx.Doc();
    CPoint pi, pj;
    // Nothing is drawn when a node has no device point or both ends fall on the same device point.
    if (!ctx.NodePoint(memb.nodeI, pi) || !ctx.NodePoint(memb.nodeJ, pj) || pi == pj)
        return;
    // The box is grown by 2 so that a horizontal or vertical member, whose box would otherwise
    // have no area, can still meet the visible rectangle.
    CRect box(pi, pj), common;
    box.NormalizeRect();
    box.InflateRect(2, 2);
    if (!common.IntersectRect(box, ctx.Visible()))
        return;
    CDC& dc = ctx.DC();
    CFont turned;
    // The font is turned along the member so that every text follows the line.
    MakeDrawingFont(ctx, doc.m_Font[planeslot::kMembFont], turned, TextEscapementAlong(pi, pj));
    ScopedSelect<CFont> font(dc, &turned);

    // The scale PointAlongMember uses to turn model lengths into device distances, from the view
    // scale (at least 1) and the horizontal DPI. Scale 100 at 96 dpi gives about 264.6.
    const double P = std::max(1, ctx.View().m_nScale) * 254.0 / ctx.DpiX();
    const double cx = memb.GetCos(doc), cz = memb.GetSin(doc);
    // Lengths from end i run toward j (sign 1), and lengths from end j run back toward i (sign
    // -1).
    auto along = [&](int end, double length) {
        return end == 0 ? PointAlongMember(pi, length, cx, cz, P, 1) : PointAlongMember(pj, length, cx, cz, P, -1);
    };
    const CPoint mid((pi.x + pj.x) / 2, (pi.y + pj.y) / 2);
    const int design = ctx.Word(CViewPos::DesignGroup);
    for (const PlaneInfoItem& item : PlaneInfoItems(doc, memb, design)) {
        const CPoint at = item.end < 0 ? mid : along(item.end, item.length);
        DrawLabelVisible(ctx, item.align, item.text, at.x, at.y);
    }
    // Check-group members stop after their group number, so they get no tie marks.
    if (memb.checkGroup >= 0)
        return;
    std::vector<double> y, z;
    const PlaneTies ties = PlaneTiePositions(doc, memb, y, z);
    if (ties == PlaneTies::DoNotFit) {
        DrawLabelVisible(ctx, TA_CENTER | TA_TOP, LoadResString(strid::kLateralTiesTooLong), mid.x, mid.y);
        return;
    }
    if (ties != PlaneTies::Marks)
        return;
    const double L = memb.GetLength(doc);
    // Device y grows downward, so the y difference is reversed to get the counter-clockwise screen
    // angle that DrawPlaneRotatedSquareMark expects.
    const double angle = std::atan2(static_cast<double>(pi.y - pj.y), static_cast<double>(pj.x - pi.x));
    // Each mark sits at the fraction c / L of the screen line from i. With L = 600 and c = 200,
    // the mark is a third of the way along.
    auto marks = [&](const std::vector<double>& at, int stock, double turn) {
        ScopedStock brush(dc, stock);
        for (double c : at)
            DrawPlaneRotatedSquareMark(ctx, angle + turn, pi.x + TruncToDevice(c / L * (pj.x - pi.x)),
                                       pi.y + TruncToDevice(c / L * (pj.y - pi.y)));
    };
    // Y ties are hollow bow-ties along the member. Z ties are grey and turned a quarter turn.
    if (design & kLateralY)
        marks(y, HOLLOW_BRUSH, 0);
    if (design & kLateralZ)
        marks(z, GRAY_BRUSH, units::kPi / 2);
}

void DrawPlaneMembInfoDxf(PlaneDxfDrawing& d, const CMemb& memb)
{
    CZUV2Doc& doc = d.Doc();
    CDxfFile& dxf = d.Dxf();
    DxfPoint pi, pj;
    if (!d.NodePoint(memb.nodeI, pi) || !d.NodePoint(memb.nodeJ, pj))
        return;
    const double dx = pj.x - pi.x, dy = pj.y - pi.y, len = std::hypot(dx, dy);
    // A zero-length member in the drawing is skipped before c and s divide by it.
    if (len == 0)
        return;
    const double n = dxf.GetLineTypeScale();
    const double c = dx / len, s = dy / len;
    auto along = [&](int end, double length) {
        const DxfPoint& from = end == 0 ? pi : pj;
        const double sign = end == 0 ? 1 : -1;
        // A model length becomes drawing units as length times 10 divided by the line type scale.
        // With 3500 and a scale of 100, the point lies 350 units from the end.
        return DxfPoint{from.x + sign * length * 10 / n * c, from.y + sign * length * 10 / n * s, 0};
    };
    // Vertical members get 90 degrees directly, which avoids dividing by a zero dx. Otherwise the
    // arctangent of the slope keeps the text rotation between -90 and 90 degrees.
    dxf.SetTextRotation(pi.x == pj.x ? 90 : std::atan(dy / dx) * 180 / units::kPi);
    const DxfPoint mid{(pi.x + pj.x) / 2, (pi.y + pj.y) / 2, 0};
    const int design = d.View().m_nGroup[CViewPos::DesignGroup];
    for (const PlaneInfoItem& item : PlaneInfoItems(doc, memb, design)) {
        int h = 0, v = 0;
        DxfJustification(item.align, h, v);
        dxf.DrawText(item.text, h, v, dxflayer::design_t, dxf.GetColor(), item.end < 0 ? mid : along(item.end, item.length));
    }
    if (memb.checkGroup >= 0)
        return;
    std::vector<double> y, z;
    const PlaneTies ties = PlaneTiePositions(doc, memb, y, z);
    if (ties == PlaneTies::DoNotFit) {
        // Centred and top-justified at the member's midpoint, which is DxfJustification's answer
        // for TA_CENTER | TA_TOP.
        dxf.DrawText(LoadResString(strid::kLateralTiesTooLong), 1, 3, -1, dxf.GetColor(), mid);
        return;
    }
    if (ties != PlaneTies::Marks)
        return;
    const double L = memb.GetLength(doc);
    // DXF y grows upward, so unlike the device form the angle needs no reversed y.
    const double angle = std::atan2(dy, dx);
    auto marks = [&](const std::vector<double>& at, double turn) {
        for (double p : at)
            dxf.DrawRotatedSquare(pi.x + p / L * dx, pi.y + p / L * dy, 135, angle + turn);
    };
    if (design & kLateralY)
        marks(y, 0);
    if (design & kLateralZ)
        marks(z, units::kPi / 2);
}

// ---- restraint changes ----

namespace {

// The screen points of a member's overlay; false when it is not drawn.
bool PlaneOverlayEnds(DrawingContext& ctx, CZUV2Doc& doc, const CMemb& memb, CPoint& pi, CPoint& pj)
{
    // Reads the nodes' kept screen points directly rather than asking the context. The result is
    // false when a node record is missing, the points coincide, or the grown box misses the
    // visible rectangle.
    const CNode* ni = doc.PeekRecord<CNode>(memb.nodeI);
    const CNode* nj = doc.PeekRecord<CNode>(memb.nodeJ);
    if (!ni || !nj || ni->m_ptScreen == nj->m_ptScreen)
        return false;
    pi = ni->m_ptScreen;
    pj = nj->m_ptScreen;
    CRect box(pi, pj), common;
    box.NormalizeRect();
    box.InflateRect(2, 2);
    return common.IntersectRect(box, ctx.Visible());
}

} // namespace

void DrawPlaneReleaseMarks(DrawingContext& ctx, CZUV2Doc& doc, const CMemb& memb, const float f[4])
{
    CPoint pi, pj;
    if (!PlaneOverlayEnds(ctx, doc, memb, pi, pj))
        return;
    const int dpi = ctx.DpiX();
    // The screen angle with device y reversed. inward steps d device units from an end toward the
    // other end, with sign 1 from i and -1 from j.
    const double a = std::atan2(static_cast<double>(pi.y - pj.y), static_cast<double>(pj.x - pi.x));
    const double c = std::cos(a), s = std::sin(a);
    auto inward = [&](CPoint from, int d, int sign) {
        return CPoint(from.x + sign * static_cast<int>(d * c), from.y - sign * static_cast<int>(d * s));
    };
    // Distances are in tenths of a millimetre: 25 is 2.5 mm. At 96 dpi, MulDiv gives d25 = 9, d65
    // = 25 and e = 5.
    const int d25 = MulDiv(25, dpi, 254), d65 = MulDiv(65, dpi, 254), e = MulDiv(13, dpi, 254);
    // Each factor below 1 marks a release of that kind. A factor of 1 or more draws nothing.
    if (f[0] < 1) {
        const CPoint p(pi.x + static_cast<int>((pj.x - pi.x) * 0.45), pi.y + static_cast<int>((pj.y - pi.y) * 0.45));
        DrawNodeMarker(ctx, e, p.x, p.y);
    }
    if (f[1] < 1) {
        const CPoint a1 = inward(pi, d65, 1), b1 = inward(pj, d65, -1);
        DrawCrossMark(ctx, a1.x, a1.y, e);
        DrawCrossMark(ctx, b1.x, b1.y, e);
    }
    if (f[2] < 1 || f[3] < 1) {
        // The dark brush is selected only when a bending circle is drawn, and it is restored at
        // the end of this block.
        ScopedStock brush(ctx.DC(), DKGRAY_BRUSH);
        if (f[2] < 1) {
            const CPoint p = inward(pi, d25, 1);
            DrawCircleMark(ctx, e, p.x, p.y);
        }
        if (f[3] < 1) {
            const CPoint p = inward(pj, d25, -1);
            DrawCircleMark(ctx, e, p.x, p.y);
        }
    }
}

namespace {

// The DXF points of a member's overlay; false when its ends coincide.
bool PlaneOverlayEndsDxf(PlaneDxfDrawing& d, const CMemb& memb, DxfPoint& pi, DxfPoint& pj, double& c, double& s)
{
    if (!d.NodePoint(memb.nodeI, pi) || !d.NodePoint(memb.nodeJ, pj))
        return false;
    const double len = std::hypot(pj.x - pi.x, pj.y - pi.y);
    if (len == 0)
        return false;
    c = (pj.x - pi.x) / len;
    s = (pj.y - pi.y) / len;
    return true;
}

DxfPoint DxfInward(const DxfPoint& from, double distance, double sign, double c, double s)
{
    return {from.x + sign * distance * c, from.y + sign * distance * s, 0};
}

} // namespace

void DrawPlaneReleaseMarksDxf(PlaneDxfDrawing& d, const CMemb& memb, const float f[4])
{
    DxfPoint pi, pj;
    double c = 1, s = 0;
    if (!PlaneOverlayEndsDxf(d, memb, pi, pj, c, s))
        return;
    CDxfFile& dxf = d.Dxf();
    if (f[0] < 1)
        dxf.DrawSquareMark(5, std::trunc(pi.x + (pj.x - pi.x) * 0.45), std::trunc(pi.y + (pj.y - pi.y) * 0.45), 200);
    if (f[1] < 1) {
        // The DXF marks use fixed drawing distances from the ends (500 for crosses, 125 for
        // circles) rather than distances scaled by resolution.
        const DxfPoint a = DxfInward(pi, 500, 1, c, s), b = DxfInward(pj, 500, -1, c, s);
        dxf.DrawCrossMark(a.x, a.y, 100);
        dxf.DrawCrossMark(b.x, b.y, 100);
    }
    if (f[2] < 1)
        dxf.WriteCircle(5, DxfInward(pi, 125, 1, c, s), 100);
    if (f[3] < 1)
        dxf.WriteCircle(5, DxfInward(pj, 125, -1, c, s), 100);
}

// ---- yield marks ----

bool ReachesStrength(double force, double strength)
{
    // The sign matters: a negative force against a negative strength gives a positive ratio. Force
    // 99.9 against strength 100 gives 0.999, which counts. A zero strength is excluded before the
    // division.
    return strength != 0 && force / strength >= kYieldReached;
}

namespace {

// Which marks of the incremental analysis a member shows for its end
// forces: axial compression and tension, shear at i and j, bending at i
// and j, each with its step.
struct PlaneYieldState {
    bool compression = false, tension = false, shear[2] = {false, false}, bending[2] = {false, false};
};

PlaneYieldState PlaneYieldStateOf(const CMemb& memb, const double F[6])
{
    PlaneYieldState y;
    const float* S = memb.strength;
    // Axial marks need a nonzero axial step. The j-end axial force is negated so that both ends
    // are compared against the same signed strength.
    if (memb.yieldMark[0] != 0) {
        y.compression =
            ReachesStrength(F[0], S[CMemb::kNuCompression]) || ReachesStrength(-F[3], S[CMemb::kNuCompression]);
        y.tension = ReachesStrength(F[0], S[CMemb::kNuTension]) || ReachesStrength(-F[3], S[CMemb::kNuTension]);
    }
    if (memb.yieldMark[1] != 0) {
        // Shear compares magnitudes, so either sign of force or strength can reach.
        y.shear[0] = ReachesStrength(std::fabs(F[1]), std::fabs(S[CMemb::kQzuI]));
        y.shear[1] = ReachesStrength(std::fabs(F[4]), std::fabs(S[CMemb::kQzuJ]));
    }
    // The signed moment is tested against both the plus and the minus strength, so only the
    // strength that shares the moment's sign can give a ratio of 0.999 or more.
    const bool atI = ReachesStrength(F[2], S[CMemb::kMyuPlusI]) || ReachesStrength(F[2], S[CMemb::kMyuMinusI]);
    const bool atJ = ReachesStrength(F[5], S[CMemb::kMyuPlusJ]) || ReachesStrength(F[5], S[CMemb::kMyuMinusJ]);
    // A bending mark also needs a nonzero step at that end.
    y.bending[0] = memb.yieldMark[2] != 0 && atI;
    y.bending[1] = memb.yieldMark[3] != 0 && atJ;
    return y;
}

} // namespace

void DrawPlaneYieldMarks(DrawingContext& ctx, CZUV2Doc& doc, const CMemb& memb, const double F[6])
{
    CPoint pi, pj;
    if (!PlaneOverlayEnds(ctx, doc, memb, pi, pj))
        return;
    const int dpi = ctx.DpiX();
    // Offsets use the member's model direction, with y reversed for the device.
    const double cx = memb.GetCos(doc), cz = memb.GetSin(doc);
    auto along = [&](CPoint from, int d, int sign) {
        return CPoint(from.x + sign * static_cast<int>(d * cx), from.y - sign * static_cast<int>(d * cz));
    };
    // Shear crosses sit 4 mm in from each end, and bending circles 1 mm in from each end. The
    // axial mark sits at 45 % of the way between the two shear points.
    const int d40 = MulDiv(40, dpi, 254), d10 = MulDiv(10, dpi, 254);
    const int s8 = MulDiv(8, dpi, 254), s10 = d10, s13 = MulDiv(13, dpi, 254);
    const CPoint A[2] = {along(pi, d40, 1), along(pj, d40, -1)};
    const CPoint B[2] = {along(pi, d10, 1), along(pj, d10, -1)};
    const CPoint C(A[0].x + static_cast<int>((A[1].x - A[0].x) * 0.45),
                   A[0].y + static_cast<int>((A[1].y - A[0].y) * 0.45));
    // The steps bit is read from the document's own view settings, not from the drawing context.
    const bool steps = (doc.m_ViewPos.m_nGroup[CViewPos::StressGroup] & kYieldSteps) != 0;
    auto step = [&](int value, CPoint at, UINT align) {
        if (steps)
            TextOutVisible(ctx, at.x, at.y, CString::Formatted(L" %i", value), align);
    };
    const PlaneYieldState y = PlaneYieldStateOf(memb, F);
    ScopedStock brush(ctx.DC(), DKGRAY_BRUSH);
    if (y.compression)
        DrawNodeMarker(ctx, s8, C.x, C.y);
    if (y.tension) {
        // The triangle has its corners at radius s13 around C: one straight up, and two at plus
        // and minus 0.866 (sin 60°) across and half the radius down. This makes an equilateral
        // triangle that points up.
        const CPoint tri[3] = {CPoint(C.x - static_cast<int>(0.866 * s13), C.y + s13 / 2), CPoint(C.x, C.y - s13),
                               CPoint(C.x + static_cast<int>(0.866 * s13), C.y + s13 / 2)};
        ctx.DC().Polygon(tri, 3);
    }
    // The axial step is written once, even when both compression and tension are marked.
    if (memb.yieldMark[0] != 0 && (y.compression || y.tension))
        step(memb.yieldMark[0], C, TA_LEFT | TA_TOP);
    for (int end = 0; end < 2; ++end) {
        const UINT align = end == 0 ? (TA_LEFT | TA_TOP) : (TA_RIGHT | TA_TOP);
        if (y.shear[end]) {
            DrawCrossMark(ctx, A[end].x, A[end].y, s13);
            step(memb.yieldMark[1], A[end], align);
        }
        if (y.bending[end]) {
            DrawCircleMark(ctx, s10, B[end].x, B[end].y);
            step(memb.yieldMark[2 + end], B[end], align);
        }
    }
}

void DrawPlaneYieldMarksDxf(PlaneDxfDrawing& d, const CMemb& memb, const double F[6])
{
    DxfPoint pi, pj;
    double c = 1, s = 0;
    if (!PlaneOverlayEndsDxf(d, memb, pi, pj, c, s))
        return;
    CDxfFile& dxf = d.Dxf();
    const DxfPoint A[2] = {DxfInward(pi, 500, 1, c, s), DxfInward(pj, 500, -1, c, s)};
    const DxfPoint B[2] = {DxfInward(pi, 125, 1, c, s), DxfInward(pj, 125, -1, c, s)};
    const DxfPoint C{A[0].x + (A[1].x - A[0].x) * 0.45, A[0].y + (A[1].y - A[0].y) * 0.45, 0};
    // The DXF form reads the steps bit from the drawing's view settings.
    const bool steps = (d.View().m_nGroup[CViewPos::StressGroup] & kYieldSteps) != 0;
    auto step = [&](int value, const DxfPoint& at) {
        if (steps)
            dxf.DrawText(CString::Formatted(L" %i", value), 0, 3, dxflayer::zoubun, dxf.GetColor(), at);
    };
    const PlaneYieldState y = PlaneYieldStateOf(memb, F);
    if (y.compression)
        dxf.DrawSquareMark(5, C.x, C.y, 200);
    if (y.tension)
        dxf.DrawTriangleMark(C.x, C.y, 100);
    if (memb.yieldMark[0] != 0 && (y.compression || y.tension))
        step(memb.yieldMark[0], C);
    for (int end = 0; end < 2; ++end) {
        if (y.shear[end]) {
            dxf.DrawCrossMark(A[end].x, A[end].y, 100);
            step(memb.yieldMark[1], A[end]);
        }
        if (y.bending[end]) {
            dxf.WriteCircle(5, B[end], 100);
            step(memb.yieldMark[2 + end], B[end]);
        }
    }
}

} // namespace zuv2
