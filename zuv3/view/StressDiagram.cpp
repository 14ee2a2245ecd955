#include "zuv3/view/StressDiagram.h"

#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/model/Wall.h"
#include "zuv3/view/DrawContext.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv3/view/MembDrawer.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace stressbit;

namespace {

using Place = StressLabel::Place;
using Align = StressLabel::Align;
using Kind = StressLabel::Kind;

// Alignment by the flip flag.
Align ByFlip(bool flip, Align straight, Align flipped) { return flip ? flipped : straight; }

// The device text alignment of a label alignment.
UINT DeviceAlign(Align a)
{
    constexpr UINT kAligns[] = {TA_LEFT | TA_TOP,    TA_RIGHT | TA_TOP,    TA_CENTER | TA_TOP,
                                TA_LEFT | TA_BOTTOM, TA_RIGHT | TA_BOTTOM, TA_CENTER | TA_BOTTOM};
    return kAligns[a];
}

// The labels on the device at the points of the frame.
void DrawLabels(DrawContext& ctx, const StressFrame& f, const StressLabels& labels, CPoint mid = CPoint())
{
    for (const StressLabel& l : labels) {
        const CPoint at[] = {f.m, f.Ti, f.Tj, f.Pi, f.Pj, mid};
        const CPoint p = at[l.place];
        TextOutVisible(ctx, p.x, p.y, l.text, DeviceAlign(l.align));
    }
}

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

} // namespace

MemberDiagramAxes::MemberDiagramAxes(CZUV3Doc& doc, const CMemb& memb)
    : sigma(memb.IsForward(doc)), yShows(MembDrawer::GetScreenAxisAngle(doc, memb, 1, alphaY)),
      zShows(MembDrawer::GetScreenAxisAngle(doc, memb, 2, alphaZ))
{
}

DetailForcesAlong::DetailForcesAlong(CZUV3Doc& doc, const CDetailStrs& d)
    : detail(d), L(d.GetMemberLength(doc)), count(d.GetPositionCount()), forces(static_cast<size_t>(count))
{
    if (count > 0)
        d.CalcStresses(doc, forces.data(), nullptr, nullptr);
}

double DetailForcesAlong::Fraction(int k) const
{
    const double x = std::abs(detail.GetPosition(k)) / 100.0;
    return L > 0 ? x / L : 0;
}

bool ShowsLargerAxialOnly(const CViewPos& view) { return (view.m_nGroup[CViewPos::StressGroup] & stresswordbit::kLargerAxialOnly) != 0; }

DiagramScales::DiagramScales(const CZUV3Doc& doc, const CViewPos& view)
    : largest(doc.m_ZUV.m_dMaxStrs), kF(UnitSystem::Factor(UnitSystem::Force)),
      kM(UnitSystem::Factor(UnitSystem::Moment)), formats(DecimalsDigit(view, 1))
{
}

wchar_t DecimalsDigit(const CViewPos& view, int i)
{
    return view.m_strDecimals.GetLength() > i ? view.m_strDecimals[i] : L'2';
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
    const int ox = TruncToDevice(0.2 * L * std::cos(theta)), oy = TruncToDevice(0.2 * L * std::sin(theta));
    Pi = CPoint(a.x + ox, a.y + oy);
    Pj = CPoint(b.x - ox, b.y - oy);
    Ti = CPoint((m.x + a.x) / 2, (m.y + a.y) / 2);
    Tj = CPoint((m.x + b.x) / 2, (m.y + b.y) / 2);
    flip = theta < 0 || theta > 3.141;
    return true;
}

DiagramDirection::DiagramDirection(double phi, double sign, double unitFactor, double S, double largest)
    : angle(phi), scale(largest > 0 ? sign * unitFactor * S / largest : 0.0)
{
}

CSize DiagramDirection::Offset(double value) const
{
    const double o = value * scale;
    return CSize(-TruncToDevice(o * std::cos(angle)), TruncToDevice(o * std::sin(angle)));
}

StressLabels MemberForceLabels(const StressFormats& fm, const MemberForceVector& V, int mask, bool largerAxialOnly,
                               bool flip)
{
    StressLabels out;
    auto add = [&](Place at, Align align, Kind kind, CString text) {
        out.push_back(StressLabel{at, align, kind, std::move(text)});
    };
    const double Ni = V[kCmqNi], Nj = V[kCmqNj];
    auto axial = [&](double n, const wchar_t* mark) { return CString::Formatted(fm.memberAxial, std::fabs(n), mark); };
    if ((mask & kNi) && (mask & kNj) && largerAxialOnly) {
        const bool endI = std::fabs(Ni) > std::fabs(Nj);
        add(Place::Mid, Align::LT, Kind::Axial, endI ? axial(Ni, AxialMarkI(Ni)) : axial(Nj, AxialMarkJ(Nj)));
    } else if ((mask & kNi) && Ni == -Nj) {
        add(Place::Mid, Align::LT, Kind::Axial, axial(Ni, AxialMarkI(Ni)));
    } else {
        if (mask & kNi)
            add(Place::Mid, ByFlip(flip, Align::LB, Align::LT), Kind::Axial, axial(Ni, AxialMarkI(Ni)));
        if (mask & kNj)
            add(Place::Mid, ByFlip(flip, Align::LT, Align::LB), Kind::Axial, axial(Nj, AxialMarkJ(Nj)));
    }
    if (mask & kTi)
        add(Place::Ti, Align::CB, Kind::Moment, CString::Formatted(fm.moment, V[kCmqTi]));
    if (mask & kTj)
        add(Place::Tj, Align::CT, Kind::Moment, CString::Formatted(fm.moment, V[kCmqTj]));
    if (mask & kQyi)
        add(Place::Pi, ByFlip(flip, Align::RT, Align::LB), Kind::Shear, CString::Formatted(fm.shear, V[kCmqQyi]));
    if (mask & kQzi)
        add(Place::Pi, ByFlip(flip, Align::LT, Align::RB), Kind::Shear, CString::Formatted(fm.shear, V[kCmqQzi]));
    if (mask & kQyj)
        add(Place::Pj, ByFlip(flip, Align::LB, Align::RT), Kind::Shear, CString::Formatted(fm.shear, V[kCmqQyj]));
    if (mask & kQzj)
        add(Place::Pj, ByFlip(flip, Align::RB, Align::LT), Kind::Shear, CString::Formatted(fm.shear, V[kCmqQzj]));
    return out;
}

StressLabels MomentLabels(const StressFormats& fm, const MemberForceVector& V, int mask, char axis, bool flip)
{
    // The bits and vector places of the i, j and mid-span values, and the
    // alignments at i and j (straight, flipped) and at mid-span.
    const bool y = axis == 'y';
    const int bits[3] = {y ? kMyi : kMzi, y ? kMyj : kMzj, y ? kMyc : kMzc};
    const int at[3] = {y ? kCmqMyi : kCmqMzi, y ? kCmqMyj : kCmqMzj, y ? kCmqMyc : kCmqMzc};
    const Align ends[2][2] = {{y ? Align::LB : Align::RB, y ? Align::RT : Align::LT},
                              {y ? Align::RT : Align::LT, y ? Align::LB : Align::RB}};
    const Place places[3] = {Place::Pi, Place::Pj, Place::MomentMid};
    StressLabels out;
    for (int k = 0; k < 3; ++k) {
        if (!(mask & bits[k]))
            continue;
        const Align align = k < 2 ? ByFlip(flip, ends[k][0], ends[k][1]) : (y ? Align::RT : Align::RB);
        out.push_back(StressLabel{places[k], align, Kind::Moment, CString::Formatted(fm.moment, V[at[k]])});
    }
    return out;
}

StressLabels WallForceLabels(const StressFormats& fm, const MemberForceVector& V, int mask, bool flip)
{
    StressLabels out;
    auto add = [&](Align straight, Align flipped, Kind kind, CString text) {
        out.push_back(StressLabel{Place::Mid, ByFlip(flip, straight, flipped), kind, std::move(text)});
    };
    const double Ni = V[kCmqNi];
    if (mask & kNi)
        add(Align::RT, Align::LT, Kind::Axial, CString::Formatted(fm.wallAxial, Ni, Ni < 0 ? L"T" : L"C"));
    if (mask & kQzi)
        add(Align::LB, Align::RB, Kind::Shear, CString::Formatted(fm.shear, V[kCmqQzi]));
    if (mask & kMyi)
        add(Align::LT, Align::RT, Kind::Moment, CString::Formatted(fm.moment, V[kCmqMyi]));
    if (mask & kMyj)
        add(Align::RB, Align::LB, Kind::Moment, CString::Formatted(fm.moment, V[kCmqMyj]));
    return out;
}

void DrawMemberForceLabels(DrawContext& ctx, const StressFrame& f, const StressFormats& fm, const MemberForceVector& V,
                           int mask, bool largerAxialOnly)
{
    DrawLabels(ctx, f, MemberForceLabels(fm, V, mask, largerAxialOnly, f.flip));
}

void DrawMomentLabels(DrawContext& ctx, const StressFrame& f, const StressFormats& fm, const MemberForceVector& V,
                      int mask, char axis, CPoint mid)
{
    DrawLabels(ctx, f, MomentLabels(fm, V, mask, axis, f.flip), mid);
}

void DrawMemberStressDiagram(DrawContext& ctx, const MemberForceVector& V, int mask, int S, const CMemb& memb,
                             CPoint p1, CPoint p2)
{
    StressFrame f;
    if (!f.Make(p1, p2))
        return;
    const DiagramScales scales(ctx.Doc(), ctx.View());
    const double* largest = scales.largest;
    DrawMemberForceLabels(ctx, f, scales.formats, V, mask, ShowsLargerAxialOnly(ctx.View()));
    CZUV3Doc& doc = ctx.Doc();
    const double kF = scales.kF, kM = scales.kM;
    const StressFormats& fm = scales.formats;

    if ((mask & kDiagramN) && largest[0] > kSmallestStressMaximum)
        DrawStraightDiagram(ctx, f, AxialDirection(f, S, largest[0]), V[kCmqNi], V[kCmqNj]);
    const MemberDiagramAxes axes(doc, memb);
    const double sigma = axes.sigma, alphaY = axes.alphaY, alphaZ = axes.alphaZ;
    const bool yShows = axes.yShows, zShows = axes.zShows;
    if (largest[1] > kSmallestStressMaximum) {
        if ((mask & kDiagramQy) && yShows)
            DrawStraightDiagram(ctx, f, DiagramDirection(alphaY, sigma, kF, S, largest[1]), V[kCmqQyi], V[kCmqQyj]);
        if ((mask & kDiagramQz) && zShows)
            DrawStraightDiagram(ctx, f, DiagramDirection(alphaZ, sigma, kF, S, largest[1]), V[kCmqQzi], V[kCmqQzj]);
    }
    const bool momentsDrawn = largest[2] > kSmallestStressMaximum;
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
    const DiagramScales scales(doc, ctx.View());
    const double* largest = scales.largest;
    const double kF = scales.kF, kM = scales.kM;
    DrawLabels(ctx, f, WallForceLabels(scales.formats, V, mask, f.flip));

    if ((mask & kDiagramN) && largest[0] > kSmallestStressMaximum)
        DrawStraightDiagram(ctx, f, AxialDirection(f, S, largest[0]), V[kCmqNi], V[kCmqNj]);
    double alpha = 0;
    const bool shows = wall.GetScreenAxisAngle(doc, alpha);
    if ((mask & kDiagramQz) && shows && largest[1] > kSmallestStressMaximum)
        DrawStraightDiagram(ctx, f, DiagramDirection(alpha, wall.GetOrientationSign(doc), kF, S, largest[1]),
                            V[kCmqQzi], V[kCmqQzj]);
    if ((mask & (kMyi | kMyj)) && shows && (mask & kDiagramMy) && largest[2] > kSmallestStressMaximum)
        DrawMomentDiagram(ctx, f, DiagramDirection(alpha, 1.0, kM, S, largest[2]), V[kCmqMyi], V[kCmqMyj],
                          V[kCmqMyc]);
}
