/*
 * Draws the plane frame's records on a device: nodes with their support symbols, member lines with
 * rigid zones, end marks and labels, members and walls as filled shapes, weight labels, springs,
 * node groups, text labels and wall lines. Most routines first test bits of the view's frame word
 * and whether the record meets the visible rectangle, then draw. Node device points come either
 * from the context's NodePoint or from the nodes' kept m_ptScreen. Pens, brushes, fonts and raster
 * modes are selected through scope guards, so each one is restored when its routine or block ends.
 */
#include "zuv2/view/PlaneRecordDrawing.h"

#include "framework/gdi/DCScopes.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Label.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv2/view/PlaneDrawContext.h"
#include "zuv2/view/PlaneFrameBits.h"
#include "zuv2/view/PlaneMarks.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_common/units/Units.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv_view/LabelDrawing.h"

#include <cmath>
#include <memory>
#include <vector>

namespace zuv2 {

using namespace planebit;
using namespace planeslot;

namespace {

constexpr int kPlanePrintSupports = 0x40; // print flag: supports in every drawing
// When printing without this flag, PlaneRenderColour turns each colour into a grey.
constexpr int kPlaneColourPrint = 0x2;
constexpr int kPlaneLabelGroups = 5;        // frame, loads, displacements, stresses, reactions

bool MeetsVisible(const PlaneDrawContext& ctx, CPoint a, CPoint b)
{
    // The box is grown by 2 so that a horizontal or vertical line still has an area that can meet
    // the visible rectangle.
    CRect r(a, b);
    r.NormalizeRect();
    r.InflateRect(2, 2);
    CRect common;
    return common.IntersectRect(r, ctx.Visible());
}

CPoint Midpoint(CPoint a, CPoint b) { return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2); }

} // namespace

// ---- nodes ----

void DrawPlaneSupportSymbol(PlaneDrawContext& ctx, CPoint at, int code, double skewDegrees, double unit, int baseAt)
{
    // Symbol coordinates are multiples of unit, offset from the node and truncated toward zero.
    auto P = [&](double u, double v) {
        return CPoint(at.x + static_cast<int>(u * unit), at.y + static_cast<int>(v * unit));
    };
    // Codes 3 and 7 are always drawn upright. The other codes turn with the node's skew, given in
    // degrees, about the node.
    const bool turned = code != 3 && code != 7;
    const double angle = turned ? skewDegrees * units::kPi / 180 : 0;
    CDC& dc = ctx.DC();
    auto polygon = [&](std::vector<CPoint> pts) {
        if (turned)
            RotatePoints(pts.data(), static_cast<int>(pts.size()), angle, at.x, at.y);
        dc.Polygon(pts.data(), static_cast<int>(pts.size()));
    };
    auto polyline = [&](std::vector<CPoint> pts) {
        if (turned)
            RotatePoints(pts.data(), static_cast<int>(pts.size()), angle, at.x, at.y);
        for (size_t k = 0; k + 1 < pts.size(); ++k)
            DrawLine(ctx, pts[k].x, pts[k].y, pts[k + 1].x, pts[k + 1].y);
    };
    // baseAt is how far the support's base line sits from the node for codes 1 and 2.
    // DrawPlaneNode passes 11 and DrawPlaneSupport passes 10.
    const double b = baseAt;
    switch (code) {
    // The triangle points at the node from the left, with its line behind it.
    case 1:
        polygon({P(0, 0), P(-8, -4), P(-8, 4)});
        polyline({P(-b, 8), P(-b, -8)});
        break;
    // The triangle stands under the node, with its line below it.
    case 2:
        polygon({P(0, 0), P(-4, 8), P(4, 8)});
        polyline({P(-8, b), P(8, b)});
        break;
    case 3:
        polygon({P(0, 0), P(-5, 10), P(5, 10)});
        break;
    // Codes 4 to 6 draw a square on the node with two, one or one side lines.
    case 4:
        polygon({P(-4, -4), P(4, -4), P(4, 4), P(-4, 4)});
        polyline({P(-8, 8), P(8, 8), P(8, -8)});
        break;
    case 5:
        polygon({P(-4, -4), P(4, -4), P(4, 4), P(-4, 4)});
        polyline({P(8, 8), P(8, -8)});
        break;
    case 6:
        polygon({P(-4, -4), P(4, -4), P(4, 4), P(-4, 4)});
        polyline({P(-8, 8), P(8, 8)});
        break;
    case 7:
        polyline({P(-8, 0), P(8, 0)});
        for (int k : {-6, -2, 2, 6})
            polyline({P(k, 0), P(k - 4, 5)});
        break;
    // Codes 0 and anything outside 1 to 7 draw no symbol.
    default:
        break;
    }
}

void DrawPlaneNode(PlaneDrawContext& ctx, const CNode& node, int index)
{
    const CPoint p = node.m_ptScreen;
    if (!ctx.InVisible(p))
        return;
    const CZUV2Doc& doc = ctx.Doc();
    // The marker half-size is in tenths of a millimetre: half the document's node size for a
    // selected node on screen, otherwise 3. At 96 dpi, 3 becomes 1 device unit.
    const int h = node.IsSelected() && !ctx.IsPrinting() ? doc.m_nNodeSize / 2 : 3;
    const int half = MulDiv(h, ctx.DpiX(), 254);
    DrawNodeMarker(ctx, half, p.x, p.y);
    const int frame = ctx.Word(CViewPos::FrameGroup);
    if ((frame & kFrameOn) && (frame & kNodeNumbers))
        DrawNumberLabel(ctx, index + 1, p.x, p.y);
    // Supports show when the frame is on, or when printing with the supports print flag even
    // though the frame is off. The supports bit must also be set.
    const bool shown = (frame & kFrameOn) || (ctx.IsPrinting() && (doc.m_nPrintFlags & kPlanePrintSupports));
    if ((frame & kSupports) && shown && (node.restraint & 7) != 0) {
        ScopedStock hollow(ctx.DC(), HOLLOW_BRUSH);
        // The unit keeps symbols proportional to a 96 dpi screen. At 192 dpi each symbol unit is 2
        // device units.
        DrawPlaneSupportSymbol(ctx, p, node.restraint & 7, node.skewAngle, ctx.DpiX() / 96.0, 11);
    }
}

void DrawPlaneSupport(PlaneDrawContext& ctx, const CNode& node)
{
    const int frame = ctx.Word(CViewPos::FrameGroup);
    // Unlike DrawPlaneNode, this needs the frame on. It uses unit 1 and base 10 and does no
    // visibility test.
    if (!(frame & kFrameOn) || !(frame & kSupports) || (node.restraint & 7) == 0)
        return;
    ScopedStock hollow(ctx.DC(), HOLLOW_BRUSH);
    DrawPlaneSupportSymbol(ctx, node.m_ptScreen, node.restraint & 7, node.skewAngle, 1.0, 10);
}

// ---- members ----

void DrawPlaneMembLine(PlaneDrawContext& ctx, const CMemb& memb)
{
    CPoint pi, pj;
    if (!ctx.NodePoint(memb.nodeI, pi) || !ctx.NodePoint(memb.nodeJ, pj))
        return;
    DrawLine(ctx, pi.x, pi.y, pj.x, pj.y);
}

void DrawPlaneMemb(PlaneDrawContext& ctx, const CMemb& memb)
{
    CZUV2Doc& doc = ctx.Doc();
    CPoint pi, pj;
    if (!ctx.NodePoint(memb.nodeI, pi) || !ctx.NodePoint(memb.nodeJ, pj))
        return;
    if (pi == pj || !MeetsVisible(ctx, pi, pj))
        return;
    CDC& dc = ctx.DC();
    const int dpi = ctx.DpiX();
    const double P = std::max(1, ctx.View().m_nScale) * 254.0 / dpi;
    const double cx = memb.GetCos(doc), cz = memb.GetSin(doc);
    auto along = [&](CPoint from, double length, int sign) { return PointAlongMember(from, length, cx, cz, P, sign); };
    // The gap between a non-rigid end and its node, 2.5 mm converted by the DPI.
    const int gap = MulDiv(25, dpi, 254);
    const int* rz = memb.rigidZone;
    // Where the drawn line stops at an end: at the rigid zone length from the node when one is
    // set, otherwise 2.5 mm short of the node unless the end is rigid, in which case it reaches
    // the node.
    auto inner = [&](CPoint node, int end, int sign) {
        if (rz[end] != 0)
            return along(node, rz[end], sign);
        if (memb.endCode[end] != CMemb::kRigid)
            return CPoint(node.x + sign * static_cast<int>(cx * gap), node.y - sign * static_cast<int>(cz * gap));
        return node;
    };
    const CPoint ei = inner(pi, 0, 1), ej = inner(pj, 1, -1);
    const bool marked = memb.IsSelected() && !ctx.IsPrinting();
    const int frame = ctx.Word(CViewPos::FrameGroup);
    {
        // The pointer limits the selected pen to this block, so it is restored before the rigid
        // pen below is selected.
        std::unique_ptr<ScopedSelect<CPen>> pen;
        if (marked)
            pen = std::make_unique<ScopedSelect<CPen>>(dc, &ctx.DocumentPen(kSelected));
        if (frame & kFrameOn)
            DrawLine(ctx, ei.x, ei.y, ej.x, ej.y);
        else
            DrawLine(ctx, pi.x, pi.y, pj.x, pj.y);
    }
    // With the frame off, only the full line from node to node is drawn, and no labels or marks
    // follow.
    if (!(frame & kFrameOn))
        return;

    CFont turned;
    std::unique_ptr<ScopedSelect<CFont>> font;
    // Horizontal members keep the current font, while other members get a font turned along them.
    if (pi.y != pj.y) {
        MakeDrawingFont(ctx, doc.m_Font[kMembFont], turned, TextEscapementAlong(pi, pj));
        font = std::make_unique<ScopedSelect<CFont>>(dc, &turned);
    }
    const CPoint mid = Midpoint(pi, pj);
    if (frame & (kSectionLabel | kMaterialLabel))
        DrawLabelVisible(ctx, TA_CENTER | TA_TOP, PlaneSectionMaterialText(doc, memb, frame), mid.x, mid.y);

    const bool rigid = IsPlaneRigidMember(memb, frame);
    if (rz[0] != 0 || rz[1] != 0 || rigid) {
        const double a = std::atan2(static_cast<double>(pi.y - pj.y), static_cast<double>(pj.x - pi.x));
        // When the member points leftward on screen (angle beyond about a quarter turn either
        // way), the left and right alignments of the zone labels are swapped. Lengths are shown in
        // cm: 150 becomes "1.5".
        const bool leftward = a > 1.571 || a < -1.57;
        if (frame & kRigidZoneLengths) {
            if (rz[0] != 0)
                DrawLabelVisible(ctx, leftward ? TA_RIGHT : TA_LEFT, CString::Formatted(L"%g", rz[0] / 100.0), ei.x,
                                 ei.y);
            if (rz[1] != 0)
                DrawLabelVisible(ctx, leftward ? TA_LEFT : TA_RIGHT, CString::Formatted(L"%g", rz[1] / 100.0), ej.x,
                                 ej.y);
        }
        // Rigid zones, or the whole member when it counts as rigid, are drawn over the line with
        // the rigid pen, or with the selected pen when the member is selected.
        ScopedSelect<CPen> pen(dc, &ctx.DocumentPen(marked ? kSelected : kRigid));
        if (rigid) {
            DrawLine(ctx, pi.x, pi.y, pj.x, pj.y);
        } else {
            if (rz[0] != 0)
                DrawLine(ctx, pi.x, pi.y, ei.x, ei.y);
            if (rz[1] != 0)
                DrawLine(ctx, pj.x, pj.y, ej.x, ej.y);
        }
    }

    // The integer ratio to 96 dpi: 1 at 96 dpi and 2 at 192 dpi.
    const int k = dpi / 96;
    for (int end = 0; end < 2; ++end) {
        const CPoint face = end == 0 ? ei : ej;
        const CPoint node = end == 0 ? pi : pj;
        // A semi-rigid end gets a spring at its inner point. A pin end with a positive rigid zone
        // gets a small circle at the end of the zone. A pin end on a rigid member gets a larger
        // circle at the node.
        if (memb.endCode[end] == CMemb::kSemiRigid)
            DrawRotSpringSymbol(ctx, TA_LEFT | TA_TOP,
                                (frame & kEndSpringValues) ? PlaneEndSpringText(memb.spring[end]) : CString(), face.x,
                                face.y, true);
        else if (memb.endCode[end] == CMemb::kPin && rz[end] > 0)
            DrawCircleMark(ctx, 3 * k, face.x, face.y);
        else if (memb.endCode[end] == CMemb::kPin && rigid)
            DrawCircleMark(ctx, 5 * k, node.x, node.y);
    }

    if (frame & kStiffnessRatios) {
        const CString ratios = PlaneStiffnessRatioText(memb);
        if (!ratios.IsEmpty())
            DrawLabelVisible(ctx, TA_CENTER | TA_BOTTOM, ratios, mid.x, mid.y);
    }
}

COLORREF PlaneRenderColour(PlaneDrawContext& ctx, int kind, bool selected, COLORREF undefined)
{
    const CZUV2Doc& doc = ctx.Doc();
    // Red for a selected record, the document's colour for material kinds 0 to 4, otherwise the
    // given fallback.
    COLORREF c = selected ? RGB(255, 0, 0) : kind >= 0 && kind < 5 ? doc.m_GlColor[kind] : undefined;
    if (ctx.IsPrinting() && !(doc.m_nPrintFlags & kPlaneColourPrint)) {
        // The grey weights red, green and blue 2:4:1. Pure red (255, 0, 0) becomes 72.
        const int grey = (2 * GetRValue(c) + 4 * GetGValue(c) + GetBValue(c)) / 7;
        c = RGB(grey, grey, grey);
    }
    return c;
}

void DrawPlaneMembSolid(PlaneDrawContext& ctx, const CMemb& memb)
{
    CZUV2Doc& doc = ctx.Doc();
    const CNode* ni = doc.PeekRecord<CNode>(memb.nodeI);
    const CNode* nj = doc.PeekRecord<CNode>(memb.nodeJ);
    if (!ni || !nj)
        return;
    const CPoint pi = ni->m_ptScreen, pj = nj->m_ptScreen;
    // The band is drawn when at least one end is visible, not when only its box meets the visible
    // rectangle.
    if (pi == pj || (!ctx.InVisible(pi) && !ctx.InVisible(pj)))
        return;
    const CSect* sect = memb.GetSection(doc);
    const CMate* mate = memb.GetMaterial(doc);
    // The section depth is used only when both section and material exist; otherwise the depth is
    // 10.
    const double depth = sect && mate ? sect->GetDepthY() : 10.0;
    const double dx = static_cast<double>(nj->x) - ni->x, dz = static_cast<double>(nj->z) - ni->z;
    const double L = std::hypot(dx, dz);
    if (L == 0)
        return;
    const double cx = dx / L, cz = dz / L;
    // A depth of 30 gives h = 1500, so the band is 3000 wide across the axis.
    const double h = depth * 100 / 2; // across the axis, hundredths of a cm
    // A corner is the point along the axis from node i, offset across it along the normal (-cz,
    // cx), rounded in model units and then mapped to the screen.
    auto corner = [&](double along, double across) {
        return ctx.ModelToScreen(TruncToDevice(std::round(ni->x + along * cx - across * cz)),
                                 TruncToDevice(std::round(ni->z + along * cz + across * cx)));
    };
    const CPoint band[4] = {corner(0, h), corner(L, h), corner(L, -h), corner(0, -h)};
    const COLORREF colour =
        PlaneRenderColour(ctx, sect && mate ? mate->m_byMaterialKind : -1, memb.IsSelected(), RGB(0, 153, 153));
    CDC& dc = ctx.DC();
    CPen outline(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush fill(colour);
    ScopedSelect<CPen> pen(dc, &outline);
    ScopedSelect<CBrush> brush(dc, &fill);
    dc.Polygon(band, 4);
}

void DrawPlaneMembWeightLabel(PlaneDrawContext& ctx, const CMemb& memb, double factor)
{
    CPoint pi, pj;
    if (!ctx.NodePoint(memb.nodeI, pi) || !ctx.NodePoint(memb.nodeJ, pj) || pi == pj)
        return;
    // The label sits a quarter of the way from j toward i.
    const CPoint at(pj.x + (pi.x - pj.x) / 4, pj.y + (pi.y - pj.y) / 4);
    DrawLabelVisible(ctx, TA_CENTER | TA_BOTTOM, WeightText(memb.weight, factor, UnitSystem::ForcePerLength), at.x,
                     at.y);
}

// ---- springs, groups, labels ----

void DrawPlaneSprg(PlaneDrawContext& ctx, const CSprg& sprg)
{
    CPoint p;
    if (sprg.node < 0 || !ctx.NodePoint(sprg.node, p) || !ctx.InVisible(p))
        return;
    const bool values = (ctx.Word(CViewPos::FrameGroup) & kSpringValues) != 0;
    const CString force = UnitSystem::Label(UnitSystem::Force), moment = UnitSystem::Label(UnitSystem::Moment);
    const double uF = UnitSystem::Factor(UnitSystem::Force), uM = UnitSystem::Factor(UnitSystem::Moment);
    // Only positive stiffnesses get a symbol. Values are divided by the unit factor for display,
    // and the second spring is turned by -90 degrees.
    if (sprg.k[0] > 0)
        DrawSpringSymbolAt(ctx, 0, values ? CString::Formatted(L"%g%s/cm", sprg.k[0] / uF, static_cast<const wchar_t*>(force)) : CString(),
                           p.x, p.y);
    if (sprg.k[1] > 0)
        DrawSpringSymbolAt(ctx, -units::kPi / 2,
                           values ? CString::Formatted(L"%g%s/cm", sprg.k[1] / uF, static_cast<const wchar_t*>(force)) : CString(), p.x,
                           p.y);
    if (sprg.k[2] > 0)
        DrawRotSpringSymbol(ctx, TA_LEFT | TA_TOP,
                            values ? CString::Formatted(L"%g%s/rad", sprg.k[2] / uM, static_cast<const wchar_t*>(moment)) : CString(), p.x,
                            p.y, true);
}

void DrawPlaneGroup(PlaneDrawContext& ctx, const CGroup& group)
{
    CZUV2Doc& doc = ctx.Doc();
    // Nothing is drawn for a group when CheckNodes reports 0.
    if (group.CheckNodes(doc) == 0)
        return;
    const int r = MulDiv(10, ctx.DpiX(), 254);
    for (int k = 0; k < group.m_Nodes.GetSize(); ++k) {
        CPoint p;
        if (ctx.NodePoint(static_cast<int>(group.m_Nodes[k]), p) && ctx.InVisible(p))
            DrawNodeGroupMark(ctx, p, r, group.GetName());
    }
}

CRect DrawPlaneLabel(PlaneDrawContext& ctx, CLabel& label, bool measure)
{
    const CZUV2Doc& doc = ctx.Doc();
    LabelDrawingSettings settings;
    settings.framePen = doc.m_Pen[kLabelFrame];
    settings.screenDpi = CSize(doc.m_ScreenDpi[0], doc.m_ScreenDpi[1]);
    // A printed label counts as printed when any of the five groups has its bit 0 set in the view
    // and the same group's bit set in the label's print modes. Measuring and screen drawing leave
    // the setting untouched.
    if (!measure && ctx.IsPrinting()) {
        bool printed = false;
        for (int g = 0; g < kPlaneLabelGroups; ++g)
            printed = printed || ((ctx.Word(g) & 1) && (label.m_block.printModes & (1 << g)));
        settings.printed = printed;
    }
    return DrawTextLabel(ctx, label, measure, settings);
}

// ---- walls ----

namespace {

// The wall's name with "(material)" under the material bit, "(?)" without a
// material, nothing added for a wall without substitute.
CString PlaneWallLabel(CZUV2Doc& doc, const CWall& wall, int frame)
{
    CString text = wall.GetName();
    // The material part is added only when the wall has a substitute method.
    if ((frame & kMaterialLabel) && wall.m_byMethod != WallFields::kNone)
        text += doc.PeekRecord<CMate>(wall.m_nMaterial) ? L"(" + wall.GetMateName(doc) + L")" : CString(L"(?)");
    return text;
}

} // namespace

void DrawPlaneWall(PlaneDrawContext& ctx, const CWall& wall)
{
    CZUV2Doc& doc = ctx.Doc();
    if (!wall.HasDistinctCorners(doc))
        return;
    const int frame = ctx.Word(CViewPos::FrameGroup);
    const CPoint centre = wall.GetScreenCenter(doc);
    if ((frame & kFrameOn) && (frame & kWallNames) && ctx.InVisible(centre))
        DrawLabelVisible(ctx, TA_CENTER | TA_BOTTOM, PlaneWallLabel(doc, wall, frame), centre.x, centre.y);
    // A wall without a substitute method shows only its name.
    if (wall.m_byMethod == WallFields::kNone)
        return;
    CPoint c[4];
    for (int k = 0; k < 4; ++k)
        ctx.NodePoint(wall.m_nCorner[k], c[k]);
    std::unique_ptr<ScopedSelect<CPen>> pen;
    if (wall.IsSelected() && !ctx.IsPrinting())
        pen = std::make_unique<ScopedSelect<CPen>>(ctx.DC(), &ctx.DocumentPen(kSelected));
    // An element-method wall draws one line between the midpoints of corners 0–1 and 2–3. Any
    // other method draws two lines, from corner 0 to 3 and from corner 1 to 2.
    if (wall.IsElementMethod()) {
        const CPoint foot = Midpoint(c[0], c[1]), head = Midpoint(c[2], c[3]);
        DrawLine(ctx, foot.x, foot.y, head.x, head.y);
    } else {
        DrawLine(ctx, c[0].x, c[0].y, c[3].x, c[3].y);
        DrawLine(ctx, c[1].x, c[1].y, c[2].x, c[2].y);
    }
}

void DrawPlaneWallRender(PlaneDrawContext& ctx, const CWall& wall)
{
    CZUV2Doc& doc = ctx.Doc();
    if (wall.m_byMethod == WallFields::kNone || !wall.HasDistinctCorners(doc))
        return;
    // The wall is filled only when at least one corner's device point is visible.
    bool inside = false;
    for (int k = 0; k < 4; ++k) {
        CPoint p;
        inside = inside || (ctx.NodePoint(wall.m_nCorner[k], p) && ctx.InVisible(p));
    }
    if (!inside)
        return;
    std::vector<int> nodes;
    int bounds[4] = {};
    // Nothing is filled when the boundary trace returns 0 or less or yields no nodes.
    if (wall.TraceBoundary(doc, nodes, bounds) <= 0 || nodes.empty())
        return;
    std::vector<CPoint> outline;
    for (int n : nodes) {
        CPoint p;
        if (ctx.NodePoint(n, p))
            outline.push_back(p);
    }
    const CMate* mate = doc.PeekRecord<CMate>(wall.m_nMaterial);
    const COLORREF colour =
        PlaneRenderColour(ctx, mate ? mate->m_byMaterialKind : -1, wall.IsSelected(), RGB(0, 204, 153));
    CDC& dc = ctx.DC();
    CBrush fill(colour);
    ScopedStock pen(dc, NULL_PEN);
    ScopedSelect<CBrush> brush(dc, &fill);
    // With no outline pen and NOTXOR mixing, the fill combines with the pixels beneath instead of
    // covering them. Lines drawn earlier stay visible, and filling the same polygon twice brings
    // back the original pixels.
    ScopedRop2 rop(dc, R2_NOTXORPEN);
    dc.Polygon(outline.data(), static_cast<int>(outline.size()));
}

void DrawPlaneWallWeightText(PlaneDrawContext& ctx, const CWall& wall, double factor)
{
    CZUV2Doc& doc = ctx.Doc();
    if (!wall.HasDistinctCorners(doc))
        return;
    const CPoint centre = wall.GetScreenCenter(doc);
    // The weight per area is shown at the wall's screen centre, times the factor, and only when
    // that centre is visible.
    if (ctx.InVisible(centre))
        DrawLabelVisible(ctx, TA_CENTER | TA_BOTTOM, WeightText(wall.m_dWeightPerArea, factor, UnitSystem::ForcePerArea),
                         centre.x, centre.y);
}

} // namespace zuv2
