/*
 * Writes the plane model as a DXF drawing through a CDxfFile writer. DrawPlaneDxf first sets the
 * line type scale from the view's scale and sizes the extents from the node range. It then draws
 * in a fixed order: results and loads, self-weights, springs, groups and dimension lines, walls,
 * members with design info, and nodes last. Each step sets the writer's line type, text height and
 * colour from a document pen and font slot. The record forms locate nodes through PlaneDxfDrawing,
 * which turns stored coordinates into drawing units at that scale. Some forms save and restore the
 * layer, line type or text height they change.
 */
#include "zuv2/view/PlaneDxf.h"

#include "framework/base/TextUtil.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv2/model/ViewPos.h"
#include "zuv2/view/PlaneDesignInfo.h"
#include "zuv2/view/PlaneFrameBits.h"
#include "zuv2/view/PlaneFrameDrawing.h"
#include "zuv2/view/PlaneMembMarks.h"
#include "zuv2/view/PlaneLoadDrawing.h"
#include "zuv2/view/PlaneResultDrawing.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/NDisp.h"
#include "zuv_common/dxf/DxfExportCommand.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_common/units/Units.h"
#include "zuv_view/DrawPrimitives.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace zuv2 {

using namespace planebit;
using namespace planeslot;

namespace {


// Sizes in drawing units, not scaled by 1:n: the width passed for a rigid band, the gap left at a
// released end that has no rigid zone, and the size passed for a pin circle.
constexpr double kPlaneRigidBand = 30;
constexpr double kPlanePinnedGap = 200;
constexpr double kPlaneEndCircle = 60;

// A support symbol point (u right, v up in drawing units) turned by the
// skew angle about the node.
struct SupportFrame {
    DxfPoint at;
    double c = 1, s = 0;
    // Applies the rotation (u c - v s, u s + v c) and adds the node point; the defaults c = 1, s =
    // 0 leave the symbol unturned. Example: a skew of 90 degrees sends (-200, 0) to 200 units
    // below the node.
    DxfPoint operator()(double u, double v) const { return {at.x + u * c - v * s, at.y + u * s + v * c, 0}; }
};

void DrawSupportDxf(CDxfFile& dxf, const DxfPoint& p, int code, double skewDegrees)
{
    SupportFrame f{p};
    // Codes 3 and 7 stay upright whatever the skew; every other code is turned by the node's skew
    // angle, converted from degrees to radians.
    if (code != 3 && code != 7) {
        f.c = std::cos(skewDegrees * units::kPi / 180);
        f.s = std::sin(skewDegrees * units::kPi / 180);
    }
    auto line = [&](double u1, double v1, double u2, double v2) { dxf.DrawLine(f(u1, v1), f(u2, v2)); };
    auto square = [&] {
        const DxfPoint sq[] = {f(-100, -100), f(100, -100), f(100, 100), f(-100, 100)};
        dxf.DrawPolygon(sq);
    };
    // Each code draws one fixed symbol in (u, v) drawing units around the node; a code outside
    // 1..7 draws nothing.
    switch (code) {
    case 1: {
        const DxfPoint tri[] = {f(0, 0), f(-200, 100), f(-200, -100)};
        dxf.DrawPolygon(tri);
        line(-250, -200, -250, 200);
        break;
    }
    case 2: {
        const DxfPoint tri[] = {f(0, 0), f(-100, -200), f(100, -200)};
        dxf.DrawPolygon(tri);
        line(-200, -250, 200, -250);
        break;
    }
    case 3: {
        const DxfPoint tri[] = {f(0, 0), f(-125, -250), f(125, -250)};
        dxf.DrawPolygon(tri);
        break;
    }
    case 4: {
        square();
        const DxfPoint poly[] = {f(-200, -200), f(200, -200), f(200, 200)};
        dxf.DrawPolyline(poly);
        break;
    }
    case 5:
        square();
        line(200, -200, 200, 200);
        break;
    case 6:
        square();
        line(-200, -200, 200, -200);
        break;
    case 7:
        line(-200, 0, 200, 0);
        // Four hatch strokes ending on the line at u = -150, -50, 50 and 150, each starting 100 to
        // the left and 125 below.
        for (int k = -150; k <= 150; k += 100)
            line(k - 100, -125, k, 0);
        break;
    default:
        break;
    }
}

DxfPoint Between(const DxfPoint& a, const DxfPoint& b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0};
}

} // namespace

const CViewPos& PlaneDxfDrawing::View() const { return m_doc.m_ViewPos; }

DxfPoint PlaneDxfPoint(const CDxfFile& dxf, double x, double z)
{
    const double n = dxf.GetLineTypeScale();
    // Divides by the writer's line type scale n, which DrawPlaneDxf sets to a positive value
    // before any form runs. Example: x = 1234 at 1:100 gives 1234 × 10 / 100 = 123.4 units.
    return {x * 10 / n, z * 10 / n, 0};
}

DxfPoint PlaneDxfDrawing::ModelPoint(double x, double z) const { return PlaneDxfPoint(m_dxf, x, z); }

bool PlaneDxfDrawing::NodePoint(int i, DxfPoint& p) const
{
    // An index outside the node table yields no record; the callers then skip the shape that needs
    // that node.
    const CNode* node = m_doc.PeekRecord<CNode>(i);
    if (!node)
        return false;
    p = ModelPoint(node->x, node->z);
    return true;
}

void DrawPlaneNodeDxf(PlaneDxfDrawing& d, const CNode& node, int index)
{
    CDxfFile& dxf = d.Dxf();
    const DxfPoint p = d.ModelPoint(node.x, node.z);
    // The caller's layer is saved here and put back at the end, so the node form leaves the
    // writer's layer as it found it.
    const int layer = dxf.GetLayer();
    dxf.SetLayer(dxflayer::node);
    dxf.DrawSquareMark(1, p.x, p.y, 50);
    const int frame = d.View().m_nGroup[CViewPos::FrameGroup];
    // Numbers are one-based: record index 0 is labelled 1.
    if ((frame & kFrameOn) && (frame & kNodeNumbers))
        dxf.DrawText(CString::Formatted(L" %i", index + 1), 0, 1, dxflayer::node_n, dxf.GetColor(), p);
    // Only the low three restraint bits pick the support symbol; zero means no symbol.
    if ((frame & kFrameOn) && (frame & kSupports) && (node.restraint & 7) != 0) {
        dxf.SetLayer(dxflayer::sprtN);
        DrawSupportDxf(dxf, p, node.restraint & 7, node.skewAngle);
    }
    dxf.SetLayer(layer);
}

void DrawPlaneMembDxf(PlaneDxfDrawing& d, const CMemb& memb)
{
    CZUV2Doc& doc = d.Doc();
    CDxfFile& dxf = d.Dxf();
    DxfPoint pi, pj;
    if (!d.NodePoint(memb.nodeI, pi) || !d.NodePoint(memb.nodeJ, pj))
        return;
    const double dx = pj.x - pi.x, dy = pj.y - pi.y;
    const double len = std::hypot(dx, dy);
    // Coincident end points give no direction; stopping here keeps dx / len and dy / len finite.
    if (len == 0)
        return;
    const double c = dx / len, s = dy / len;
    const double n = dxf.GetLineTypeScale();
    const int* rz = memb.rigidZone;
    // The inner points: the end of the rigid zone, or a gap at a released
    // end, or the node.
    auto inner = [&](const DxfPoint& node, int zone, int code, double sign) {
        // zone is a stored length, so it gets the same × 10 / n as coordinates, while the pinned
        // gap is already in drawing units. sign is +1 at node i and -1 at node j, so both inner
        // points move toward the middle. Example: a zone of 500 at 1:100 moves 50 units along the
        // member.
        if (zone != 0)
            return DxfPoint{node.x + sign * zone * 10 / n * c, node.y + sign * zone * 10 / n * s, 0};
        if (code != CMemb::kRigid)
            return DxfPoint{node.x + sign * kPlanePinnedGap * c, node.y + sign * kPlanePinnedGap * s, 0};
        return node;
    };
    const DxfPoint ei = inner(pi, rz[0], memb.endCode[0], 1), ej = inner(pj, rz[1], memb.endCode[1], -1);

    const CSect* sect = memb.GetSection(doc);
    // The section's member kind offsets the layer from the column layer, clamped to 0..3. A member
    // without a section uses the column layer.
    const int layer = sect ? dxflayer::column + std::clamp<int>(sect->m_byMemberKind, 0, 3) : dxflayer::column;
    // The bare member line is written whatever the frame bits are; everything after this needs
    // kFrameOn.
    dxf.WriteLine(layer, dxf.GetLineType(), dxf.GetColor(), pi, pj);
    const int frame = d.View().m_nGroup[CViewPos::FrameGroup];
    if (!(frame & kFrameOn))
        return;

    // A vertical member gets 90 degrees without dividing by dx = 0. Otherwise atan keeps the angle
    // within -90..90, so the text is never upside down. Example: dx = -100, dy = 100 gives -45
    // degrees.
    dxf.SetTextRotation(pi.x == pj.x ? 90 : std::atan(dy / dx) * 180 / units::kPi);
    const DxfPoint mid = Between(pi, pj, 0.5);
    if (frame & (kSectionLabel | kMaterialLabel))
        dxf.DrawText(PlaneSectionMaterialText(doc, memb, frame), 1, 3, dxflayer::memb_s, dxf.GetColor(), mid);

    const bool rigid = IsPlaneRigidMember(memb, frame);
    const int lineType = dxf.GetLineType();
    if (rz[0] != 0 || rz[1] != 0 || rigid) {
        const double a = std::atan2(dy, dx);
        // For a member pointing leftward the rotation above runs from j toward i, so the alignment
        // codes of the i and j zone labels are swapped.
        const bool leftward = a > 1.571 || a < -1.57;
        if (frame & kRigidZoneLengths) {
            if (rz[0] != 0)
                dxf.DrawText(CString::Formatted(L"%g", rz[0] / 100.0), leftward ? 2 : 0, 3, dxflayer::memb_r,
                             dxf.GetColor(), ei);
            if (rz[1] != 0)
                dxf.DrawText(CString::Formatted(L"%g", rz[1] / 100.0), leftward ? 0 : 2, 3, dxflayer::memb_r,
                             dxf.GetColor(), ej);
        }
        // The rigid pen's style is the line type for the bands; the caller's line type is put back
        // afterwards.
        dxf.SetLineType(doc.m_Pen[kRigid].lopnStyle);
        if (rigid) {
            // A member drawn as rigid gets one band over its whole length. Otherwise each nonzero
            // rigid zone gets a band from its node to its inner point.
            dxf.DrawWideLine(pi.x, pi.y, pj.x, pj.y, kPlaneRigidBand);
        } else {
            if (rz[0] != 0)
                dxf.DrawWideLine(pi.x, pi.y, ei.x, ei.y, kPlaneRigidBand);
            if (rz[1] != 0)
                dxf.DrawWideLine(pj.x, pj.y, ej.x, ej.y, kPlaneRigidBand);
        }
        dxf.SetLineType(lineType);
    }

    if (memb.endCode[0] != 0 || memb.endCode[1] != 0) {
        dxf.SetLineType(doc.m_Pen[kSpring].lopnStyle);
        const int previousLayer = dxf.GetLayer();
        dxf.SetLayer(dxflayer::mspg);
        for (int end = 0; end < 2; ++end) {
            const DxfPoint& face = end == 0 ? ei : ej;
            const DxfPoint& node = end == 0 ? pi : pj;
            // A semi-rigid end gets the rotational spring symbol at its inner point. A pin gets a
            // circle at the inner point when that end has a positive rigid zone, or at the node
            // when the whole member is drawn rigid. Any other end gets no mark.
            if (memb.endCode[end] == CMemb::kSemiRigid)
                dxf.DrawRotSpringSymbol(
                    (frame & kEndSpringValues) ? PlaneEndSpringText(memb.spring[end]) : CString(), dxflayer::sprg_t,
                    face);
            else if (memb.endCode[end] == CMemb::kPin && rz[end] > 0)
                dxf.WriteCircle(1, face, kPlaneEndCircle);
            else if (memb.endCode[end] == CMemb::kPin && rigid)
                dxf.WriteCircle(1, node, kPlaneEndCircle);
        }
        dxf.SetLayer(previousLayer);
        dxf.SetLineType(lineType);
    }

    if (frame & kStiffnessRatios) {
        const CString ratios = PlaneStiffnessRatioText(memb);
        // An empty text means all three ratios are 1, and then nothing is written.
        if (!ratios.IsEmpty())
            dxf.DrawText(ratios, 1, 1, dxflayer::memb_a, dxf.GetColor(), mid);
    }
}

void DrawPlaneSprgDxf(PlaneDxfDrawing& d, const CSprg& sprg)
{
    DxfPoint p;
    // A negative node index is rejected before the lookup.
    if (sprg.node < 0 || !d.NodePoint(sprg.node, p))
        return;
    CDxfFile& dxf = d.Dxf();
    const bool values = (d.View().m_nGroup[CViewPos::FrameGroup] & kSpringValues) != 0;
    const wchar_t* force = UnitSystem::Label(UnitSystem::Force);
    const wchar_t* moment = UnitSystem::Label(UnitSystem::Moment);
    // Each constant is divided by its display unit factor and labelled with that unit. A constant
    // gets a symbol only when it is positive: the first two as spring symbols with the direction
    // arguments shown, the third as a rotational spring.
    const double uF = UnitSystem::Factor(UnitSystem::Force), uM = UnitSystem::Factor(UnitSystem::Moment);
    if (sprg.k[0] > 0)
        dxf.DrawSpringSymbol(values ? CString::Formatted(L"%g%s/cm", sprg.k[0] / uF, force) : CString(),
                             dxflayer::sprg_t, p, -1, 0);
    if (sprg.k[1] > 0)
        dxf.DrawSpringSymbol(values ? CString::Formatted(L"%g%s/cm", sprg.k[1] / uF, force) : CString(),
                             dxflayer::sprg_t, p, 0, 1);
    if (sprg.k[2] > 0)
        dxf.DrawRotSpringSymbol(values ? CString::Formatted(L"%g%s/rad", sprg.k[2] / uM, moment) : CString(),
                                dxflayer::sprg_t, p);
}

void DrawPlaneGroupDxf(PlaneDxfDrawing& d, const CGroup& group)
{
    CZUV2Doc& doc = d.Doc();
    // A group for which CheckNodes returns zero draws nothing.
    if (group.CheckNodes(doc) == 0)
        return;
    CDxfFile& dxf = d.Dxf();
    const double height = dxf.GetTextHeight();
    // Group marks use a text height of 36 for this group only; the previous height is restored
    // after the loop.
    dxf.SetTextHeight(36);
    for (int k = 0; k < group.m_Nodes.GetSize(); ++k) {
        DxfPoint p;
        if (d.NodePoint(static_cast<int>(group.m_Nodes[k]), p))
            dxf.DrawNodeGroupMark(group.GetName(), dxflayer::group_t, p);
    }
    dxf.SetTextHeight(height);
}

namespace {

// The drawing points of a wall's four corners and their mean; false unless
// the corners are distinct.
bool PlaneWallCornersDxf(PlaneDxfDrawing& d, const CWall& wall, DxfPoint c[4], DxfPoint& centre)
{
    // Distinctness is checked first. A missing corner node still returns false midway with centre
    // partly summed, and both callers then stop.
    if (!wall.HasDistinctCorners(d.Doc()))
        return false;
    centre = {0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        if (!d.NodePoint(wall.m_nCorner[k], c[k]))
            return false;
        // Dividing each corner by 4 while summing gives the mean: x = 0, 400, 400, 0 gives 200.
        centre.x += c[k].x / 4;
        centre.y += c[k].y / 4;
    }
    return true;
}

} // namespace

void DrawPlaneWallDxf(PlaneDxfDrawing& d, const CWall& wall)
{
    CZUV2Doc& doc = d.Doc();
    CDxfFile& dxf = d.Dxf();
    DxfPoint c[4], centre;
    if (!PlaneWallCornersDxf(d, wall, c, centre))
        return;
    const int frame = d.View().m_nGroup[CViewPos::FrameGroup];
    if ((frame & kFrameOn) && (frame & kWallNames)) {
        CString text = wall.GetName();
        // The material is appended only with the material bit on and m_byMethod other than kNone;
        // a material index with no record gives "(?)".
        if ((frame & kMaterialLabel) && wall.m_byMethod != WallFields::kNone)
            text += doc.PeekRecord<CMate>(wall.m_nMaterial) ? L"(" + wall.GetMateName(doc) + L")" : CString(L"(?)");
        dxf.DrawText(text, 1, 1, dxflayer::wall_t, dxf.GetColor(), centre);
    }
    // A wall with method kNone gets only its name.
    if (wall.m_byMethod == WallFields::kNone)
        return;
    const int lt = dxf.GetLineType(), colour = dxf.GetColor();
    if (wall.IsElementMethod()) {
        dxf.WriteLine(dxflayer::wall, lt, colour, Between(c[0], c[1], 0.5), Between(c[2], c[3], 0.5));
    } else {
        dxf.WriteLine(dxflayer::wall, lt, colour, c[0], c[3]);
        dxf.WriteLine(dxflayer::wall, lt, colour, c[1], c[2]);
    }
}

void DrawPlaneMembWeightLabelDxf(PlaneDxfDrawing& d, const CMemb& memb, double factor)
{
    DxfPoint pi, pj;
    // Coincident end points get no label.
    if (!d.NodePoint(memb.nodeI, pi) || !d.NodePoint(memb.nodeJ, pj) || (pi.x == pj.x && pi.y == pj.y))
        return;
    CDxfFile& dxf = d.Dxf();
    // The label sits a quarter of the way from j toward i: pi = (0, 0), pj = (400, 0) gives (300,
    // 0).
    dxf.DrawText(WeightText(memb.weight, factor, UnitSystem::ForcePerLength), 1, 1, dxflayer::mload_t,
                 dxf.GetColor(), {pj.x - 0.25 * (pj.x - pi.x), pj.y - 0.25 * (pj.y - pi.y), 0});
}

void DrawPlaneWallWeightTextDxf(PlaneDxfDrawing& d, const CWall& wall, double factor)
{
    DxfPoint c[4], centre;
    if (!PlaneWallCornersDxf(d, wall, c, centre))
        return;
    CDxfFile& dxf = d.Dxf();
    dxf.DrawText(WeightText(wall.m_dWeightPerArea, factor, UnitSystem::ForcePerArea), 1, 1, dxflayer::mload_t,
                 dxf.GetColor(), centre);
}

namespace {

// The pen's style as the line type and the font's text height for one step
// of the export.
void PlaneDxfStep(CZUV2Doc& doc, CDxfFile& dxf, int pen, int font, int colour)
{
    dxf.SetLineType(doc.m_Pen[pen].lopnStyle);
    // LOGFONT heights may be negative, so the magnitude is taken before scaling by 3.5.
    dxf.SetTextHeight(3.5 * std::abs(doc.m_Font[font].lfHeight));
    dxf.SetColor(colour);
}


void DrawPlaneResultsAndLoadsDxf(CZUV2Doc& doc, CDxfFile& dxf)
{
    const CViewPos& view = doc.m_ViewPos;
    const CComb* comb = ShownPlaneComb(doc);
    const int lineType = dxf.GetLineType();
    // Results are written only when a combination is shown and the document has results. Loads
    // follow whenever the load group is shown, even without a combination.
    if (comb && doc.HasResults()) {
        if (view.IsGroupShown(CViewPos::DispGroup)) {
            PlaneDxfStep(doc, dxf, kDisp, kDispFont, 1);
            DrawCombDispDxf(dxf, doc, *comb);
            dxf.SetLineType(lineType);
        }
        if (view.IsGroupShown(CViewPos::StressGroup)) {
            PlaneDxfStep(doc, dxf, kStress, kStressFont, 5);
            DrawCombMembStrsDxf(dxf, doc, *comb, 10.0 * view.m_nLength[CViewPos::StressLength]);
            DrawCombWallStrsDxf(dxf, doc, *comb, 10.0 * view.m_nLength[CViewPos::StressLength]);
            dxf.SetLineType(lineType);
        }
        if (view.IsGroupShown(CViewPos::ReactionGroup)) {
            // The reaction step sets colour, text height and rotation itself rather than through
            // PlaneDxfStep, so it leaves the line type unchanged.
            dxf.SetColor(6);
            dxf.SetTextHeight(3.5 * std::abs(doc.m_Font[kReactionFont].lfHeight));
            dxf.SetTextRotation(0);
            DrawCombReactionsDxf(dxf, doc, *comb, 10.0 * view.m_nLength[CViewPos::ReactionOffset]);
        }
    }
    if (!view.IsGroupShown(CViewPos::LoadGroup))
        return;
    // The nodal-load pen, font and layer are set only when nodal loads exist; colour 6 is set in
    // every case before the loads.
    if (doc.GetRecordCount<CNLoad>() > 0) {
        PlaneDxfStep(doc, dxf, kLoad, kLoadFont, 6);
        dxf.SetLayer(dxflayer::nload);
    }
    dxf.SetColor(6);
    ForEachShownLoad(doc, comb,
                     {[&](const CNLoad& l, double f, bool oneDecimal) { DrawNLoadDxf(dxf, doc, l, f, oneDecimal); },
                      [&](const CMLoad& l, double f) { DrawMLoadDxf(dxf, doc, l, f); },
                      [&](const CTLoad& l, double f) { DrawTLoadDxf(dxf, doc, l, f); },
                      [&](const CNDisp& d, double f) {
                          // Nodal displacements switch to their own layer, which stays set for any
                          // load drawn after them.
                          dxf.SetLayer(dxflayer::ndisp);
                          DrawNDispDxf(dxf, doc, d, f);
                      }});
    dxf.SetLineType(lineType);
}

} // namespace

void DrawPlaneDxf(CZUV2Doc& doc, CDxfFile& dxf)
{
    const CViewPos& view = doc.m_ViewPos;
    // A scale denominator of zero or less falls back to 1:100, which also keeps every later
    // division by n finite.
    const double n = view.m_nScale > 0 ? view.m_nScale : 100;
    dxf.SetLineTypeScale(n);
    PlaneDxfDrawing d(doc, dxf);

    bool any = false;
    int xmin = 0, zmin = 0, xmax = 0, zmax = 0;
    // The first node seeds all four bounds through any, so the initial zeros never enter the
    // minimum or maximum. Example: nodes at x = 500 and 1500 give xmin 500, not 0.
    doc.ForEachRecord<CNode>([&](const CNode& node, int) {
        xmin = any ? std::min(xmin, node.x) : node.x;
        zmin = any ? std::min(zmin, node.z) : node.z;
        xmax = any ? std::max(xmax, node.x) : node.x;
        zmax = any ? std::max(zmax, node.z) : node.z;
        any = true;
    });
    if (any) {
        const DxfPoint lo = d.ModelPoint(xmin, zmin), hi = d.ModelPoint(xmax, zmax);
        // A margin of 1000 drawing units goes on every side, and the low corner is pushed out
        // further by the two dimension offsets scaled × 10 / n like coordinates.
        dxf.UpdateExtents({lo.x - 1000 - view.m_nLength[CViewPos::DimOffsetZ] * 10.0 / n,
                           lo.y - 1000 - view.m_nLength[CViewPos::DimOffsetX] * 10.0 / n, 0},
                          {hi.x + 1000, hi.y + 1000, 0});
    }

    dxf.SetExportDefaults();

    // The line type after the export defaults is the one each step puts back.
    const int lineType = dxf.GetLineType();
    DrawPlaneResultsAndLoadsDxf(doc, dxf);
    const int loads = view.m_nGroup[CViewPos::LoadGroup];
    double weightFactor = 1;
    // Self-weights need the load word on, a weight bit, and a nonzero factor from
    // PlaneSelfWeightFactor; that factor is passed to every weight label and wall load.
    if ((loads & kFrameOn) && (loads & (kMemberWeights | kWallWeights)) && PlaneSelfWeightFactor(doc, weightFactor)) {
        PlaneDxfStep(doc, dxf, kLoad, kLoadFont, 6);
        dxf.SetTextRotation(0);
        if (loads & kMemberWeights)
            doc.ForEachRecord<CMemb>([&](const CMemb& m, int) {
                if (m.weight != 0)
                    DrawPlaneMembWeightLabelDxf(d, m, weightFactor);
            });
        if (loads & kWallWeights)
            doc.ForEachRecord<CWall>([&](const CWall& w, int) {
                if (w.m_dWeightPerArea == 0)
                    return;
                // With the wall text bit a wall gets its per-area value at its centre; otherwise
                // it gets its load drawing.
                if (loads & kWallWeightText)
                    DrawPlaneWallWeightTextDxf(d, w, weightFactor);
                else
                    DrawWallWeightLoadsDxf(dxf, doc, w, weightFactor);
            });
        dxf.SetTextRotation(0);
        dxf.SetLineType(lineType);
    }
    const int frame = view.m_nGroup[CViewPos::FrameGroup];
    // Springs, groups and dimension lines are written only with frame drawing on; walls, members
    // and nodes are written whatever the frame bit is.
    if (frame & kFrameOn) {
        if (doc.GetRecordCount<CSprg>() > 0) {
            PlaneDxfStep(doc, dxf, kSpring, kSpringFont, 6);
            dxf.SetLayer(dxflayer::sprg);
            doc.ForEachRecord<CSprg>([&](const CSprg& s, int) { DrawPlaneSprgDxf(d, s); });
            dxf.SetLineType(lineType);
        }
        if (doc.GetRecordCount<CGroup>() > 0 && (frame & kGroups)) {
            dxf.SetLayer(dxflayer::group);
            dxf.SetColor(4);
            dxf.SetTextHeight(3.5 * std::abs(doc.m_Font[kGroupFont].lfHeight));
            doc.ForEachRecord<CGroup>([&](const CGroup& g, int) { DrawPlaneGroupDxf(d, g); });
        }
        if (doc.GetRecordCount<CNode>() > 0) {
            PlaneDxfStep(doc, dxf, kDimension, kDimensionFont, 1);
            dxf.SetLayer(dxflayer::span);
            // The X dimension line has horizontal text; the Z line's text is turned 90 degrees.
            if (frame & kDimensionX) {
                dxf.SetTextRotation(0);
                DrawPlaneGridLinesXDxf(d, 10.0 * view.m_nLength[CViewPos::DimOffsetZ]);
            }
            if (frame & kDimensionZ) {
                dxf.SetTextRotation(90);
                DrawPlaneGridLinesZDxf(d, 10.0 * view.m_nLength[CViewPos::DimOffsetX]);
            }
            dxf.SetLineType(lineType);
        }
    }
    if (doc.GetRecordCount<CWall>() > 0) {
        dxf.SetTextRotation(0);
        PlaneDxfStep(doc, dxf, kWall, kWallFont, 3);
        doc.ForEachRecord<CWall>([&](const CWall& w, int) { DrawPlaneWallDxf(d, w); });
        dxf.SetLineType(lineType);
    }
    if (doc.GetRecordCount<CMemb>() > 0) {
        PlaneDxfStep(doc, dxf, kMemb, kMembFont, 4);
        // With design display on, each member's design info follows that member, and the design
        // summary follows all members.
        const bool design = (view.m_nGroup[CViewPos::DesignGroup] & kDesignOn) != 0;
        doc.ForEachRecord<CMemb>([&](const CMemb& m, int) {
            DrawPlaneMembDxf(d, m);
            if (design)
                DrawPlaneMembInfoDxf(d, m);
        });
        if (design)
            DrawPlaneDesignInfoDxf(d);
        dxf.SetLineType(lineType);
    }
    PlaneDxfStep(doc, dxf, kNode, kNodeFont, 3);
    dxf.SetTextRotation(0);
    doc.ForEachRecord<CNode>([&](const CNode& node, int index) { DrawPlaneNodeDxf(d, node, index); });
    dxf.SetLineType(lineType);
}

DxfStatus WritePlaneDxf(CZUV2Doc& doc, const CString& path)
{
    // A new writer for each export, so no layer, scale or extents carry over from another export.
    CDxfFile dxf;
    DrawPlaneDxf(doc, dxf);
    return dxf.WriteFile(path);
}

bool CanExportPlaneDxf(CZUV2Doc& doc) { return doc.GetRecordCount<CNode>() > 0; }

void OnPlaneDxfExport(CZUV2Doc& doc, const DxfExportQuestion& ask)
{
    // The document's DXF file, CAD and CAD-app fields and its output file stem go to the shared
    // export command, which calls back WritePlaneDxf with the chosen path.
    RunDxfExport({doc.m_strDxfFile, doc.m_strDxfCad, doc.m_nReadCadApp, doc.GetOutputFileStem()}, ask,
                 [&doc](const CString& path) { return WritePlaneDxf(doc, path); });
}

} // namespace zuv2
