// The DXF forms of the result diagrams: member and wall force diagrams with
// their values (also the detailed ones that take the member loads into
// account), the deformed shape with the displacement values and the support
// reactions. The figures are the mirror images of the device figures (y up),
// so that they look the same in the drawing.
#include "zuv3/view/dxf/DxfDrawing.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_common/units/Units.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/DetailStrs.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Wall.h"
#include "zuv3/view/CombDrawer.h"
#include "zuv3/view/MembDrawer.h"
#include "zuv3/view/StressDiagram.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace stressbit;

namespace {

// The horizontal distance of a reaction arrow from its node. The arrow sits to the left for a
// positive reaction and to the right for a negative one.
constexpr double kReactionArrowOffset = 150;

// The place of the figure on the drawing: ends, midpoint, label points one
// fifth from each end, quarter points, and the flag that keeps labels to the
// same sides whichever way the element was entered.
struct DxfStressFrame {
    // p1 and p2 are the ends flattened to z = 0. Pi and Pj lie one fifth in from each end. Ti and
    // Tj lie halfway between m and each end.
    DxfPoint p1, p2, m, Pi, Pj, Ti, Tj;
    bool flag = false;
    bool Make(const DxfPoint& a, const DxfPoint& b)
    {
        // Elements shorter than kDxfCoincident give no frame, and every caller then draws nothing.
        if (std::hypot(b.x - a.x, b.y - a.y) < kDxfCoincident)
            return false;
        p1 = {a.x, a.y, 0};
        p2 = {b.x, b.y, 0};
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double L = std::hypot(dx, dy), theta = std::atan2(dy, dx);
        m = {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5, 0};
        // For a = (0, 0) and b = (1000, 0): L = 1000, theta = 0, m = (500, 0), Pi = (200, 0), Pj =
        // (800, 0), Ti = (250, 0), Tj = (750, 0), and flag is true.
        const double ox = 0.2 * L * std::cos(theta), oy = 0.2 * L * std::sin(theta);
        Pi = {a.x + ox, a.y + oy, 0};
        Pj = {b.x - ox, b.y - oy, 0};
        Ti = {(m.x + a.x) * 0.5, (m.y + a.y) * 0.5, 0};
        Tj = {(m.x + b.x) * 0.5, (m.y + b.y) * 0.5, 0};
        // flag is true when the element points into the upper half of the drawing, +x included. An
        // element entered from (1000, 0) to (0, 0) has theta = pi, which is above 3.141, so flag
        // is false.
        flag = theta >= 0 && theta <= 3.141;
        return true;
    }
};

// The labels on the drawing at the points of the frame, each kind on its
// layer.
void Texts(CDxfFile& dxf, const DxfStressFrame& f, const StressLabels& labels, const DxfPoint& mid = {})
{
    // Justification codes: horizontal 0 left, 1 centre, 2 right; vertical 3
    // top, 1 bottom; in the order of StressLabel::Align.
    constexpr int kJust[][2] = {{0, 3}, {2, 3}, {1, 3}, {0, 1}, {2, 1}, {1, 1}};
    // Layers are indexed by label kind: 0 axial, 1 shear, 2 bending.
    constexpr int kLayers[] = {dxflayer::axis_t, dxflayer::shear_t, dxflayer::bend_t};
    for (const StressLabel& l : labels) {
        // Place 5 is the caller's mid point, which defaults to the origin when none is given.
        const DxfPoint* at[] = {&f.m, &f.Ti, &f.Tj, &f.Pi, &f.Pj, &mid};
        dxf.DrawText(l.text, kJust[l.align][0], kJust[l.align][1], kLayers[l.kind], 2, *at[l.place]);
    }
}

// A diagram direction on the drawing: a value's ordinate is value x scale
// along (-cos phi, -sin phi) at end i (the device figure mirrored).
struct DxfDirection {
    double c = 0, s = 0, scale = 0;
    // scale = sign * unitFactor * S / largest, and it is zero when largest is not positive, so the
    // figure collapses onto the element. For example, S = 500, largest = 200, unitFactor = 1 and
    // sign = -1 give scale -2.5. A value of 40 then has the offset (100 cos phi, 100 sin phi).
    DxfDirection(double phi, double sign, double unitFactor, double S, double largest)
        : c(std::cos(phi)), s(std::sin(phi)), scale(largest > 0 ? sign * unitFactor * S / largest : 0.0)
    {
    }
    // The offset (-o cos phi, -o sin phi).
    DxfPoint Offset(double v) const { return {-v * scale * c, -v * scale * s, 0}; }
};

DxfPoint Plus(const DxfPoint& a, const DxfPoint& o) { return {a.x + o.x, a.y + o.y, 0}; }
DxfPoint Minus(const DxfPoint& a, const DxfPoint& o) { return {a.x - o.x, a.y - o.y, 0}; }

void StraightDiagram(CDxfFile& dxf, const DxfStressFrame& f, const DxfDirection& d, double vi, double vj)
{
    // The end-j offset is subtracted and the end-i offset added, so equal vi and vj land on
    // opposite sides of the element. Two end ticks and the joining line are written on the stress
    // layer in the current line type and colour.
    const DxfPoint i1 = Plus(f.p1, d.Offset(vi)), j1 = Minus(f.p2, d.Offset(vj));
    const int lt = dxf.GetLineType(), colour = dxf.GetColor();
    dxf.WriteLine(dxflayer::strs, lt, colour, f.p1, i1);
    dxf.WriteLine(dxflayer::strs, lt, colour, f.p2, j1);
    dxf.WriteLine(dxflayer::strs, lt, colour, i1, j1);
}

void MomentDiagram(CDxfFile& dxf, const DxfStressFrame& f, const DxfDirection& d, double vi, double vj, double vc)
{
    // A three-point polyline through the end-i ordinate and the mid and end-j ordinates, both
    // subtracted, closed off by ticks back to the ends.
    const DxfPoint pts[3] = {Plus(f.p1, d.Offset(vi)), Minus(f.m, d.Offset(vc)), Minus(f.p2, d.Offset(vj))};
    dxf.DrawPolyline(pts, dxflayer::strs);
    const int lt = dxf.GetLineType(), colour = dxf.GetColor();
    dxf.WriteLine(dxflayer::strs, lt, colour, f.p1, pts[0]);
    dxf.WriteLine(dxflayer::strs, lt, colour, f.p2, pts[2]);
}

// The axial diagram stands on the side of the element that faces up (left
// for a vertical one), whichever way it was entered.
double AxialAngle(const DxfStressFrame& f, double& sign)
{
    // For an upward vertical element, p1 = (0, 0) and p2 = (0, 1000) give psi = pi and sign = -1.
    // The downward one gives psi = 0 and sign = 1. Both make the ordinate direction (-sign cos
    // psi, -sign sin psi) equal (-1, 0), to the left.
    const double psi = std::atan2(f.p2.x - f.p1.x, f.p1.y - f.p2.y);
    sign = psi <= 0 ? 1.0 : -1.0;
    return psi;
}

// The drawing-plane angle of a member axis (0 when it points at the viewer).
bool DxfAxisAngle(const DxfDrawing& d, const CMemb& memb, int k, double& angle)
{
    double dx, dy;
    // The length 1000 only sets the size of the projected vector; only its angle is kept. The
    // angle is returned even when the axis does not show, so labels can still be placed.
    const bool shows = GetMembDxfAxisAngle(d, memb, k, dx, dy, 1000);
    angle = std::atan2(dy, dx);
    return shows;
}

// The writer's line spacing of texts written one under another.
double LineSpacing(const CDxfFile& dxf) { return dxf.GetTextHeight() * 1.5; }

// Values below the view's minimum in magnitude are written as placeholders ("*", " ", or " - ")
// instead of numbers.
bool Large(double v, double smallest) { return std::fabs(v) >= smallest; }

} // namespace

// Unlike DrawMemberStressDxf, the ordinates follow the forces at the stations from
// DetailForcesAlong, so effects of member loads along the span appear. The decimals come from the
// detail.
void DrawDetailStrsDxf(DxfDrawing& d, const CDetailStrs& detail, const MemberForceVector& V, int mask,
                       const CMemb& memb, const DxfPoint& pi, const DxfPoint& pj, double S)
{
    DxfStressFrame f;
    if (!f.Make(pi, pj))
        return;
    CZUV3Doc& doc = d.Doc();
    CDxfFile& dxf = d.Dxf();
    const StressFormats fm(detail.GetDecimalsDigit());
    const DetailForcesAlong along(doc, detail);
    const double* largest = doc.m_ZUV.m_dMaxStrs;
    const double kF = UnitSystem::Factor(UnitSystem::Force), kM = UnitSystem::Factor(UnitSystem::Moment);
    struct Ordinate {
        // k is the drawing length per unit value along the fixed direction (ux, uy). It is zero
        // when the largest value is not positive.
        double k, ux, uy;
        DxfPoint At(double v) const { return {k * v * ux, k * v * uy, 0}; }
    };
    auto ordinate = [](double scale, double largestValue, double ux, double uy) {
        return Ordinate{largestValue > 0 ? scale / largestValue : 0, ux, uy};
    };
    // Draws end ticks at ai and aj, then a polyline that starts at the end-i ordinate and passes
    // through each station. A station at t = 0.5 on an element from (0, 0) to (1000, 0) sits on
    // the base point (500, 0) plus its ordinate.
    auto diagram = [&](const Ordinate& o, double ai, double aj, double SectionForces::*component) {
        const DxfPoint i1 = Plus(f.p1, o.At(ai)), j1 = Plus(f.p2, o.At(aj));
        const int lt = dxf.GetLineType(), colour = dxf.GetColor();
        dxf.WriteLine(dxflayer::strs, lt, colour, f.p1, i1);
        dxf.WriteLine(dxflayer::strs, lt, colour, f.p2, j1);
        std::vector<DxfPoint> line{i1};
        for (int k = 0; k < along.count; ++k) {
            const double t = along.Fraction(k);
            const DxfPoint b{f.p1.x + (f.p2.x - f.p1.x) * t, f.p1.y + (f.p2.y - f.p1.y) * t, 0};
            line.push_back(Plus(b, o.At(along.forces[static_cast<size_t>(k)].*component)));
        }
        dxf.DrawPolyline(line, dxflayer::strs);
    };

    Texts(dxf, f, MemberForceLabels(fm, V, mask, ShowsLargerAxialOnly(d.View()), f.flag));
    double s;
    const double phi = AxialAngle(f, s);
    // The axial direction comes from AxialAngle as in the plain diagram. The end-j value is
    // negated here because this ordinate is added rather than subtracted.
    if ((mask & kDiagramN) && largest[0] > kSmallestStressMaximum)
        diagram(ordinate(S * kF, largest[0], -s * std::cos(phi), -s * std::sin(phi)), V[kCmqNi], -V[kCmqNj],
                &SectionForces::N);
    const MemberDiagramAxes axes(doc, memb);
    const double sigma = axes.sigma, ay = axes.alphaY, az = axes.alphaZ;
    const bool yShows = axes.yShows, zShows = axes.zShows;
    // Both shear diagrams share largest[1], and each also needs its member axis to show.
    if (largest[1] > kSmallestStressMaximum) {
        if ((mask & kDiagramQy) && yShows)
            diagram(ordinate(S * kF, largest[1], -sigma * std::cos(ay), -sigma * std::sin(ay)), V[kCmqQyi],
                    -V[kCmqQyj], &SectionForces::Qy);
        if ((mask & kDiagramQz) && zShows)
            diagram(ordinate(S * kF, largest[1], -sigma * std::cos(az), -sigma * std::sin(az)), V[kCmqQzi],
                    -V[kCmqQzj], &SectionForces::Qz);
    }
    const bool moments = largest[2] > kSmallestStressMaximum;
    double bz = 0, by = 0;
    // My is drawn along the drawing angle of the member's axis 2 and Mz along axis 1. The angles
    // are computed even when an axis does not show, because the labels still use them.
    const bool zDxf = DxfAxisAngle(d, memb, 2, bz), yDxf = DxfAxisAngle(d, memb, 1, by);
    const Ordinate my = ordinate(S * kM, largest[2], std::cos(bz), std::sin(bz));
    Texts(dxf, f, MomentLabels(fm, V, mask, 'y', f.flag), Plus(f.m, my.At(V[kCmqMyc])));
    if ((mask & kDiagramMy) && zDxf && moments)
        diagram(my, -V[kCmqMyi], V[kCmqMyj], &SectionForces::My);
    const Ordinate mz = ordinate(S * kM, largest[2], std::cos(by), std::sin(by));
    Texts(dxf, f, MomentLabels(fm, V, mask, 'z', f.flag), Minus(f.m, mz.At(V[kCmqMzc])));
    if ((mask & kDiagramMz) && yDxf && moments)
        diagram(mz, V[kCmqMzi], -V[kCmqMzj], &SectionForces::Mz);
}

void DrawMemberStressDxf(DxfDrawing& d, const MemberForceVector& V, int mask, const CMemb& memb, const DxfPoint& p1,
                         const DxfPoint& p2, double S)
{
    DxfStressFrame f;
    if (!f.Make(p1, p2))
        return;
    CZUV3Doc& doc = d.Doc();
    CDxfFile& dxf = d.Dxf();
    // The plain diagram uses values only at the ends and the middle. Its formats, largest values
    // and unit factors come from DiagramScales of the view.
    const DiagramScales scales(doc, d.View());
    const StressFormats& fm = scales.formats;
    const double* largest = scales.largest;
    const double kF = scales.kF, kM = scales.kM;

    Texts(dxf, f, MemberForceLabels(fm, V, mask, ShowsLargerAxialOnly(d.View()), f.flag));
    if ((mask & kDiagramN) && largest[0] > kSmallestStressMaximum) {
        double s;
        const double psi = AxialAngle(f, s);
        StraightDiagram(dxf, f, DxfDirection(psi, s, kF, S, largest[0]), V[kCmqNi], V[kCmqNj]);
    }
    const MemberDiagramAxes axes(doc, memb);
    const double sigma = axes.sigma, alphaY = axes.alphaY, alphaZ = axes.alphaZ;
    const bool yShows = axes.yShows, zShows = axes.zShows;
    if (largest[1] > kSmallestStressMaximum) {
        if ((mask & kDiagramQy) && yShows)
            StraightDiagram(dxf, f, DxfDirection(alphaY, sigma, kF, S, largest[1]), V[kCmqQyi], V[kCmqQyj]);
        if ((mask & kDiagramQz) && zShows)
            StraightDiagram(dxf, f, DxfDirection(alphaZ, sigma, kF, S, largest[1]), V[kCmqQzi], V[kCmqQzj]);
    }
    const bool momentsDrawn = largest[2] > kSmallestStressMaximum;
    double bz = 0, by = 0;
    const bool zDxf = DxfAxisAngle(d, memb, 2, bz), yDxf = DxfAxisAngle(d, memb, 1, by);
    // My uses sign +1 and Mz sign -1, so the Mz figure stands on the opposite side of its axis
    // direction.
    const DxfDirection my(bz, 1.0, kM, S, largest[2]);
    Texts(dxf, f, MomentLabels(fm, V, mask, 'y', f.flag), Minus(f.m, my.Offset(V[kCmqMyc])));
    if ((mask & kDiagramMy) && zDxf && momentsDrawn)
        MomentDiagram(dxf, f, my, V[kCmqMyi], V[kCmqMyj], V[kCmqMyc]);
    const DxfDirection mz(by, -1.0, kM, S, largest[2]);
    Texts(dxf, f, MomentLabels(fm, V, mask, 'z', f.flag), Minus(f.m, mz.Offset(V[kCmqMzc])));
    if ((mask & kDiagramMz) && yDxf && momentsDrawn)
        MomentDiagram(dxf, f, mz, V[kCmqMzi], V[kCmqMzj], V[kCmqMzc]);
}

void DrawWallStressDxf(DxfDrawing& d, const MemberForceVector& V, int mask, const CWall& wall, const DxfPoint& p1,
                       const DxfPoint& p2, double S)
{
    DxfStressFrame f;
    if (!f.Make(p1, p2))
        return;
    CZUV3Doc& doc = d.Doc();
    CDxfFile& dxf = d.Dxf();
    const DiagramScales scales(doc, d.View());
    const double* largest = scales.largest;
    const double kF = scales.kF, kM = scales.kM;
    // Walls get only axial, Qz and My diagrams. The Qz direction comes from the wall's screen axis
    // angle and its orientation sign.
    Texts(dxf, f, WallForceLabels(scales.formats, V, mask, f.flag));

    if ((mask & kDiagramN) && largest[0] > kSmallestStressMaximum) {
        double s;
        const double psi = AxialAngle(f, s);
        StraightDiagram(dxf, f, DxfDirection(psi, s, kF, S, largest[0]), V[kCmqNi], V[kCmqNj]);
    }
    double alpha = 0;
    if ((mask & kDiagramQz) && wall.GetScreenAxisAngle(doc, alpha) && largest[1] > kSmallestStressMaximum)
        StraightDiagram(dxf, f, DxfDirection(alpha, wall.GetOrientationSign(doc), kF, S, largest[1]), V[kCmqQzi],
                        V[kCmqQzj]);
    double dx, dy;
    // The My diagram needs an end bit (kMyi or kMyj) as well as the diagram bit, the wall's
    // drawing-axis angle, and non-trivial moments.
    if ((mask & (kMyi | kMyj)) && wall.GetDxfAxisAngle(doc, dx, dy) && (mask & kDiagramMy) &&
        largest[2] > kSmallestStressMaximum)
        MomentDiagram(dxf, f, DxfDirection(std::atan2(dy, dx), 1.0, kM, S, largest[2]), V[kCmqMyi], V[kCmqMyj],
                      V[kCmqMyc]);
}

void DrawCombMembStrsDxf(DxfDrawing& d, const CComb& comb, double S)
{
    CZUV3Doc& doc = d.Doc();
    CDxfFile& dxf = d.Dxf();
    const CViewPos& view = d.View();
    const int F = view.m_nGroup[CViewPos::StressGroup];
    // The loads by member, gathered once for the detailed diagrams of all.
    std::optional<MemberLoadIndex> loads;
    if (F & stresswordbit::kDetailed)
        loads.emplace(doc);
    doc.ForEachRecord<CMemb>([&](CMemb& memb, int index) {
        DxfPoint pi, pj;
        if (!(memb.m_nFlags & 1) || !GetMembDxfEnds(d, memb, pi, pj))
            return;
        MemberForceVector f{};
        comb.GetMembStrs(doc, index, f);
        const CSect* sect = memb.GetSectionOf(doc);
        // A member without a section is treated as kOtherMember when its mask is built.
        const int kind = sect ? int(sect->m_byMemberKind) : int(CSect::kOtherMember);
        const int mask = MemberStressMask(view, memb, kind, f);
        if (F & stresswordbit::kTextsAlong) {
            // Texts follow the element: equal y gives 90, equal x gives 0, and otherwise the angle
            // is the arctangent of dx / dy converted by 180 / units::kPi14. The rotation stays set
            // on the writer for the texts that follow.
            const double angle = pi.y == pj.y   ? 90
                                 : pi.x == pj.x ? 0
                                                : std::atan((pi.x - pj.x) / (pi.y - pj.y)) * 180 / units::kPi14;
            dxf.SetTextRotation(angle);
        }
        if (F & stresswordbit::kDetailed) {
            const CDetailStrs detail(doc, index, &comb, CDetailStrs::kFrameDiagram, &*loads);
            // With texts along the element, the detailed diagram is used only for a member that
            // carries loads; the others fall through to the plain diagram. Without texts along,
            // every member gets the detailed one.
            if (!(F & stresswordbit::kTextsAlong) || detail.HasLoads()) {
                DrawDetailStrsDxf(d, detail, f, mask, memb, pi, pj, S);
                return;
            }
        }
        DrawMemberStressDxf(d, f, mask, memb, pi, pj, S);
    });

    // The restraint changes that act in the case.
    const int layer = dxf.GetLayer(), lt = dxf.GetLineType(), colour = dxf.GetColor();
    dxf.SetLayer(dxflayer::hinji);
    dxf.SetLineType(0);
    dxf.SetColor(1);
    doc.ForEachRecord<CHinji>([&](CHinji& change, int) {
        // A negative result from ReleaseMarkLoad means the change does not act in this
        // combination.
        if (ReleaseMarkLoad(comb, change) < 0)
            return;
        if (const CMemb* memb = doc.PeekRecord<CMemb>(change.m_nMember))
            DrawReleaseMarksDxf(d, *memb, change.m_fFactor);
    });
    dxf.SetLayer(layer);
    dxf.SetLineType(lt);
    dxf.SetColor(colour);
}

void DrawCombWallStrsDxf(DxfDrawing& d, const CComb& comb, double S)
{
    CZUV3Doc& doc = d.Doc();
    const CViewPos& view = d.View();
    int position = 0;
    doc.ForEachRecord<CWall>([&](CWall& wall, int) {
        if (!wall.IsEffective())
            return;
        // position counts effective walls in record order. It is taken before the visibility
        // checks, so it stays the index into the combination's wall results even when some walls
        // are hidden.
        const int p = position++;
        if (!(wall.m_nFlags & 1) || !wall.HasDistinctCorners(doc))
            return;
        DxfPoint c[4];
        for (int k = 0; k < 4; ++k)
            if (!d.NodePoint(wall.m_nCorner[k], c[k]))
                return;
        MemberForceVector f{};
        comb.GetWallStrs(doc, p, f);
        const DxfPoint foot{(c[0].x + c[1].x) * 0.5, (c[0].y + c[1].y) * 0.5, 0};
        const DxfPoint head{(c[2].x + c[3].x) * 0.5, (c[2].y + c[3].y) * 0.5, 0};
        DrawWallStressDxf(d, f, WallStressMask(view, f), wall, foot, head, S);
    });
}

void DrawCombDispDxf(DxfDrawing& d, const CComb& comb, double b)
{
    CZUV3Doc& doc = d.Doc();
    CDxfFile& dxf = d.Dxf();
    const CViewPos& view = d.View();
    const CString format = FormatWithDecimals(L" %+.2f", DecimalsDigit(view, 0));
    const int shown = view.m_nGroup[CViewPos::DispGroup];
    const double* B = view.m_dMinDisp;
    // D is the largest of the three maximum displacements. Each node moves by u / D * b in divided
    // coordinates, so the largest displacement is drawn as b. For example, D = 2, u[0] = 1 and b =
    // 300 add 150 to X.
    const double D = std::max({doc.m_ZUV.m_dMaxDisp[0], doc.m_ZUV.m_dMaxDisp[1], doc.m_ZUV.m_dMaxDisp[2]});
    const double s = d.Divisor();
    const int N = doc.m_ZUV.m_nNode;
    // Displaced points are indexed by node number for the member lines below. Entries for missing
    // nodes are never read, because members with a missing end node are skipped.
    std::vector<DxfPoint> points(static_cast<size_t>(std::max(N, 0)));
    for (int n = 0; n < N; ++n) {
        const CNode* node = doc.PeekRecord<CNode>(n);
        if (!node)
            continue;
        double u[6];
        comb.GetNodeDisp(doc, n, u);
        double X = node->m_nX / s, Y = node->m_nY / s, Z = node->m_nZ / s;
        if (D != 0) {
            X += u[0] / D * b;
            Y += u[1] / D * b;
            Z += u[2] / D * b;
        }
        const DxfPoint p = RotateToDxfPlane(view, X, Y, Z);
        points[static_cast<size_t>(n)] = p;
        // Texts are written only for displayed nodes whose state has bit 2 set.
        if (!node->IsDisplayed() || !(node->m_nState & 2))
            continue;
        // A node with restraint 63 whose six displacements are all below 1e-20 gets no text.
        if (node->m_nRestraint == 63 && std::all_of(u, u + 6, [](double v) { return std::fabs(v) < 1e-20; }))
            continue;
        double y = p.y;
        for (int c = 0; c < 6; ++c) {
            // View bits 1 to 6 select the six components: c = 0 is bit value 2. Each text goes one
            // line spacing, 1.5 text heights, lower than the one before.
            if (!(shown & (1 << (c + 1))))
                continue;
            dxf.DrawText(Large(u[c], B[c]) ? CString::Formatted(format, u[c]) : CString(L"*"), 0, 3, dxflayer::disp_t,
                         2, {p.x, y, 0});
            y -= LineSpacing(dxf);
        }
    }
    // The deformed members are drawn only when D is non-zero and the combination holds only basic
    // cases.
    if (D == 0 || !comb.IsBasicOnly(doc))
        return;
    dxf.SetLayer(dxflayer::disp);
    doc.ForEachRecord<CMemb>([&](CMemb& memb, int) {
        if (!(memb.m_nFlags & 1) || !doc.PeekRecord<CNode>(memb.m_nNodeI) || !doc.PeekRecord<CNode>(memb.m_nNodeJ))
            return;
        dxf.DrawLine(points[static_cast<size_t>(memb.m_nNodeI)], points[static_cast<size_t>(memb.m_nNodeJ)]);
    });
}

void DrawCombReactionsDxf(DxfDrawing& d, const CComb& comb)
{
    CZUV3Doc& doc = d.Doc();
    if (doc.m_SprtArray.GetSize() == 0)
        return;
    CDxfFile& dxf = d.Dxf();
    const CViewPos& view = d.View();
    const wchar_t digit = DecimalsDigit(view, 2);
    const int shown = view.m_nGroup[CViewPos::ReactionGroup];
    const double* C = view.m_dMinReact;
    // The flagged formats mark the z reaction (k == 2) with '*' when GetReaction reports it
    // lifted.
    const CString text = FormatWithDecimals(L" %+.2f ", digit), flagged = FormatWithDecimals(L" %+.2f*", digit);
    const CString moment = FormatWithDecimals(L" %+.2f", digit);
    const CString arrow = FormatWithDecimals(L"%.2f  ", digit), arrowFlagged = FormatWithDecimals(L"%.2f* ", digit);
    // Lr is the ReactionOffsetZ setting times 10, the drop below the node at which the arrows and
    // moment texts start.
    const double Lr = view.m_nSetting[CViewPos::ReactionOffsetZ] * 10.0;
    const int L = dxflayer::sprt_t;
    doc.ForEachRecord<CNode>([&](CNode& node, int index) {
        if (!node.IsDisplayed() || !(node.m_nState & 4))
            return;
        const DxfPoint p = d.NodePoint(node);
        int lifted = 0;
        double r[6];
        comb.GetReaction(doc, index, r, lifted);
        // Without the arrow bit, every shown component is written as stacked, right-aligned text,
        // and no arrows are drawn.
        if (!(shown & reactionbit::kArrows)) {
            double y = p.y;
            for (int k = 0; k < 6; ++k) {
                if (!(shown & (1 << (k + 1))))
                    continue;
                const CString t = Large(r[k], C[k]) ? CString::Formatted(k == 2 && lifted ? flagged : text, r[k])
                                                    : CString(L"*");
                dxf.DrawText(t, 2, 3, L, 2, {p.x, y, 0});
                y -= LineSpacing(dxf);
            }
            return;
        }
        for (int k = 0; k < 3; ++k) {
            // An arrow also needs node state bit 16 + k. A negative reaction reverses the arrow
            // and moves it to the right of the node, and the label shows its magnitude.
            if (!(shown & (1 << (k + 1))) || !(node.m_nState & (1 << (16 + k))))
                continue;
            double dx, dy;
            if (!d.AxisDirection(k, dx, dy))
                continue;
            const bool negative = r[k] < 0;
            if (negative)
                dx = -dx, dy = -dy;
            const DxfPoint at{p.x + (negative ? kReactionArrowOffset : -kReactionArrowOffset), p.y - Lr, 0};
            const CString label = !Large(r[k], C[k])
                                      ? CString(L" ")
                                      : CString::Formatted(k == 2 && lifted ? arrowFlagged : arrow, std::fabs(r[k]));
            // The label flag is always true here, because the check above already requires that
            // bit.
            dxf.DrawForceArrow(label, (shown & (1 << (k + 1))) != 0, L, at, dx, dy);
        }
        // Moment texts are written when any of node state bits 19 to 21 is set. They are stacked
        // from Lr below the node, left of it by the arrow offset.
        if (node.m_nState & (7 << 19)) {
            double y = p.y - Lr;
            for (int k = 3; k < 6; ++k) {
                if (!(shown & (1 << (k + 1))))
                    continue;
                dxf.DrawText(Large(r[k], C[k]) ? CString::Formatted(moment, r[k]) : CString(L" - "), 2, 3, L, 2,
                             {p.x - kReactionArrowOffset, y, 0});
                y -= LineSpacing(dxf);
            }
        }
    });
}
