#include "zuv3/view/StressDiagram.h"

#include "zuv3/model/Memb.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/model/Wall.h"
#include "zuv3/view/DrawContext.h"
#include "zuv3/view/DrawPrimitives.h"
#include "zuv3/view/MembDrawer.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>

using namespace stressbit;

namespace {

// A diagram kind is drawn only when its largest value exceeds this.
constexpr double kSmallestMaximum = 0.01;
// Stress display bit 11: only the axial force of larger magnitude.
constexpr int kLargerAxialOnly = 1 << 11;

void Label(DrawContext& ctx, CPoint at, const CString& text, UINT align) { TextOutVisible(ctx, at.x, at.y, text, align); }

// Alignment by the flip flag.
UINT ByFlip(bool flip, UINT straight, UINT flipped) { return flip ? flipped : straight; }

constexpr UINT kLT = TA_LEFT | TA_TOP, kRT = TA_RIGHT | TA_TOP, kCT = TA_CENTER | TA_TOP;
constexpr UINT kLB = TA_LEFT | TA_BOTTOM, kRB = TA_RIGHT | TA_BOTTOM, kCB = TA_CENTER | TA_BOTTOM;

// The three ordinate lines of a shear or axial diagram: p1 to i', p2 to j',
// i' to j'.
void DrawStraightDiagram(DrawContext& ctx, const StressFrame& f, const DiagramDirection& d, double vi, double vj)
{
    const CPoint i1 = f.p1 + d.Offset(vi);
    const CPoint j1 = f.p2 - d.Offset(vj);
    DrawLine(ctx, f.p1.x, f.p1.y, i1.x, i1.y);
    DrawLine(ctx, f.p2.x, f.p2.y, j1.x, j1.y);
    DrawLine(ctx, i1.x, i1.y, j1.x, j1.y);
}

// A moment diagram: the polyline i' - c' - j', then p1 to i' and p2 to j'.
void DrawMomentDiagram(DrawContext& ctx, const StressFrame& f, const DiagramDirection& d, double vi, double vj,
                       double vc)
{
    const CPoint pts[3] = {f.p1 + d.Offset(vi), f.m - d.Offset(vc), f.p2 - d.Offset(vj)};
    DrawLineStrip(ctx, pts);
    DrawLine(ctx, f.p1.x, f.p1.y, pts[0].x, pts[0].y);
    DrawLine(ctx, f.p2.x, f.p2.y, pts[2].x, pts[2].y);
}

// The axial diagram's direction: the side of the element that faces up on
// the device (left for a vertical one), whichever way it was entered.
DiagramDirection AxialDirection(const StressFrame& f, double S, double largest)
{
    const double psi = std::atan2(static_cast<double>(f.p2.x - f.p1.x), static_cast<double>(f.p2.y - f.p1.y));
    return DiagramDirection(psi, psi <= 0 ? 1.0 : -1.0, UnitSystem::Factor(UnitSystem::Force), S, largest);
}

// What the member and wall diagrams scale with: the largest end forces of
// the analysis (axial, shear, moment; kN and kN cm), the unit factors and
// the value formats of the view.
struct DiagramScales {
    explicit DiagramScales(DrawContext& ctx)
        : largest(ctx.Doc().m_ZUV.m_dMaxStrs), kF(UnitSystem::Factor(UnitSystem::Force)),
          kM(UnitSystem::Factor(UnitSystem::Moment)), formats(DecimalsDigit(ctx.View(), 1))
    {
    }
    const double* largest;
    double kF, kM;
    StressFormats formats;
};

} // namespace

CString FormatWithDecimals(const wchar_t* format, wchar_t digit)
{
    CString s(format);
    for (int i = 0; i < s.GetLength(); ++i)
        if (s[i] == L'2')
            s.str()[static_cast<size_t>(i)] = digit;
    return s;
}

wchar_t DecimalsDigit(const CViewPos& view, int i)
{
    return view.m_strDecimals.GetLength() > i ? view.m_strDecimals[i] : L'2';
}

int TruncToInt(double v)
{
    if (!(v < 1e9))
        return v != v ? 0 : 1000000000;
    if (!(v > -1e9))
        return -1000000000;
    return static_cast<int>(v);
}

bool StressFrame::Make(CPoint a, CPoint b)
{
    if (a == b)
        return false;
    p1 = a;
    p2 = b;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double L = std::hypot(dx, dy);
    const double theta = std::atan2(dy, dx);
    m = CPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
    const int ox = TruncToInt(0.2 * L * std::cos(theta)), oy = TruncToInt(0.2 * L * std::sin(theta));
    Pi = CPoint(a.x + ox, a.y + oy);
    Pj = CPoint(b.x - ox, b.y - oy);
    Ti = CPoint((m.x + a.x) / 2, (m.y + a.y) / 2);
    Tj = CPoint((m.x + b.x) / 2, (m.y + b.y) / 2);
    flip = theta < 0 || theta > 3.141;
    return true;
}

StressFormats::StressFormats(wchar_t digit)
    : moment(FormatWithDecimals(L" %+.2f ", digit)), shear(FormatWithDecimals(L"(%+.2f)", digit)),
      memberAxial(FormatWithDecimals(L" % .2f%s", digit)), wallAxial(FormatWithDecimals(L" %+.2f%s", digit))
{
}

const wchar_t* AxialMarkI(double n) { return n >= 0 ? L"C" : L"T"; }
const wchar_t* AxialMarkJ(double n) { return n > 0 ? L"T" : L"C"; }

DiagramDirection::DiagramDirection(double phi, double sign, double unitFactor, double S, double largest)
    : angle(phi), scale(largest > 0 ? sign * unitFactor * S / largest : 0.0)
{
}

CSize DiagramDirection::Offset(double value) const
{
    const double o = value * scale;
    return CSize(-TruncToInt(o * std::cos(angle)), TruncToInt(o * std::sin(angle)));
}

void DrawMemberForceLabels(DrawContext& ctx, const StressFrame& f, const StressFormats& fm, const MemberForceVector& V,
                           int mask, bool largerAxialOnly)
{
    const double Ni = V[kCmqNi], Nj = V[kCmqNj];
    auto axial = [&](double n, const wchar_t* mark) { return CString::Formatted(fm.memberAxial, std::fabs(n), mark); };
    if ((mask & kNi) && (mask & kNj) && largerAxialOnly) {
        const bool endI = std::fabs(Ni) > std::fabs(Nj);
        Label(ctx, f.m, endI ? axial(Ni, AxialMarkI(Ni)) : axial(Nj, AxialMarkJ(Nj)), kLT);
    } else if ((mask & kNi) && Ni == -Nj) {
        Label(ctx, f.m, axial(Ni, AxialMarkI(Ni)), kLT);
    } else {
        if (mask & kNi)
            Label(ctx, f.m, axial(Ni, AxialMarkI(Ni)), ByFlip(f.flip, kLB, kLT));
        if (mask & kNj)
            Label(ctx, f.m, axial(Nj, AxialMarkJ(Nj)), ByFlip(f.flip, kLT, kLB));
    }
    if (mask & kTi)
        Label(ctx, f.Ti, CString::Formatted(fm.moment, V[kCmqTi]), kCB);
    if (mask & kTj)
        Label(ctx, f.Tj, CString::Formatted(fm.moment, V[kCmqTj]), kCT);
    if (mask & kQyi)
        Label(ctx, f.Pi, CString::Formatted(fm.shear, V[kCmqQyi]), ByFlip(f.flip, kRT, kLB));
    if (mask & kQzi)
        Label(ctx, f.Pi, CString::Formatted(fm.shear, V[kCmqQzi]), ByFlip(f.flip, kLT, kRB));
    if (mask & kQyj)
        Label(ctx, f.Pj, CString::Formatted(fm.shear, V[kCmqQyj]), ByFlip(f.flip, kLB, kRT));
    if (mask & kQzj)
        Label(ctx, f.Pj, CString::Formatted(fm.shear, V[kCmqQzj]), ByFlip(f.flip, kRB, kLT));
}

void DrawMomentLabels(DrawContext& ctx, const StressFrame& f, const StressFormats& fm, const MemberForceVector& V,
                      int mask, char axis, CPoint mid)
{
    if (axis == 'y') {
        if (mask & kMyi)
            Label(ctx, f.Pi, CString::Formatted(fm.moment, V[kCmqMyi]), ByFlip(f.flip, kLB, kRT));
        if (mask & kMyj)
            Label(ctx, f.Pj, CString::Formatted(fm.moment, V[kCmqMyj]), ByFlip(f.flip, kRT, kLB));
        if (mask & kMyc)
            Label(ctx, mid, CString::Formatted(fm.moment, V[kCmqMyc]), kRT);
    } else {
        if (mask & kMzi)
            Label(ctx, f.Pi, CString::Formatted(fm.moment, V[kCmqMzi]), ByFlip(f.flip, kRB, kLT));
        if (mask & kMzj)
            Label(ctx, f.Pj, CString::Formatted(fm.moment, V[kCmqMzj]), ByFlip(f.flip, kLT, kRB));
        if (mask & kMzc)
            Label(ctx, mid, CString::Formatted(fm.moment, V[kCmqMzc]), kRB);
    }
}

void DrawMemberStressDiagram(DrawContext& ctx, const MemberForceVector& V, int mask, int S, const CMemb& memb,
                             CPoint p1, CPoint p2)
{
    StressFrame f;
    if (!f.Make(p1, p2))
        return;
    const DiagramScales scales(ctx);
    const double* largest = scales.largest;
    DrawMemberForceLabels(ctx, f, scales.formats, V, mask,
                          (ctx.View().m_nGroup[CViewPos::StressGroup] & kLargerAxialOnly) != 0);
    CZUV3Doc& doc = ctx.Doc();
    const double kF = scales.kF, kM = scales.kM;
    const StressFormats& fm = scales.formats;

    if ((mask & kDiagramN) && largest[0] > kSmallestMaximum)
        DrawStraightDiagram(ctx, f, AxialDirection(f, S, largest[0]), V[kCmqNi], V[kCmqNj]);
    const double sigma = memb.IsForward(doc);
    double alphaY = 0, alphaZ = 0;
    const bool yShows = MembDrawer::GetScreenAxisAngle(doc, memb, 1, alphaY);
    const bool zShows = MembDrawer::GetScreenAxisAngle(doc, memb, 2, alphaZ);
    if (largest[1] > kSmallestMaximum) {
        if ((mask & kDiagramQy) && yShows)
            DrawStraightDiagram(ctx, f, DiagramDirection(alphaY, sigma, kF, S, largest[1]), V[kCmqQyi], V[kCmqQyj]);
        if ((mask & kDiagramQz) && zShows)
            DrawStraightDiagram(ctx, f, DiagramDirection(alphaZ, sigma, kF, S, largest[1]), V[kCmqQzi], V[kCmqQzj]);
    }
    const bool momentsDrawn = largest[2] > kSmallestMaximum;
    const DiagramDirection my(alphaZ, 1.0, kM, S, largest[2]);
    DrawMomentLabels(ctx, f, fm, V, mask, 'y', f.m - my.Offset(V[kCmqMyc]));
    if ((mask & kDiagramMy) && zShows && momentsDrawn)
        DrawMomentDiagram(ctx, f, my, V[kCmqMyi], V[kCmqMyj], V[kCmqMyc]);
    const DiagramDirection mz(alphaY, -1.0, kM, S, largest[2]);
    DrawMomentLabels(ctx, f, fm, V, mask, 'z', f.m - mz.Offset(V[kCmqMzc]));
    if ((mask & kDiagramMz) && yShows && momentsDrawn)
        DrawMomentDiagram(ctx, f, mz, V[kCmqMzi], V[kCmqMzj], V[kCmqMzc]);
}

void DrawWallStressDiagram(DrawContext& ctx, const MemberForceVector& V, int mask, int S, const CWall& wall, CPoint p1,
                           CPoint p2)
{
    StressFrame f;
    if (!f.Make(p1, p2))
        return;
    CZUV3Doc& doc = ctx.Doc();
    const DiagramScales scales(ctx);
    const StressFormats& fm = scales.formats;
    const double* largest = scales.largest;
    const double kF = scales.kF, kM = scales.kM;
    const double Ni = V[kCmqNi];

    if (mask & kNi)
        Label(ctx, f.m, CString::Formatted(fm.wallAxial, Ni, Ni < 0 ? L"T" : L"C"), ByFlip(f.flip, kRT, kLT));
    if (mask & kQzi)
        Label(ctx, f.m, CString::Formatted(fm.shear, V[kCmqQzi]), ByFlip(f.flip, kLB, kRB));
    if (mask & kMyi)
        Label(ctx, f.m, CString::Formatted(fm.moment, V[kCmqMyi]), ByFlip(f.flip, kLT, kRT));
    if (mask & kMyj)
        Label(ctx, f.m, CString::Formatted(fm.moment, V[kCmqMyj]), ByFlip(f.flip, kRB, kLB));

    if ((mask & kDiagramN) && largest[0] > kSmallestMaximum)
        DrawStraightDiagram(ctx, f, AxialDirection(f, S, largest[0]), V[kCmqNi], V[kCmqNj]);
    double alpha = 0;
    const bool shows = wall.GetScreenAxisAngle(doc, alpha);
    if ((mask & kDiagramQz) && shows && largest[1] > kSmallestMaximum)
        DrawStraightDiagram(ctx, f, DiagramDirection(alpha, wall.GetOrientationSign(doc), kF, S, largest[1]),
                            V[kCmqQzi], V[kCmqQzj]);
    if ((mask & (kMyi | kMyj)) && shows && (mask & kDiagramMy) && largest[2] > kSmallestMaximum)
        DrawMomentDiagram(ctx, f, DiagramDirection(alpha, 1.0, kM, S, largest[2]), V[kCmqMyi], V[kCmqMyj],
                          V[kCmqMyc]);
}
