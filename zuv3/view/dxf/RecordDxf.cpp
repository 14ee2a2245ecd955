// The DXF forms of nodes, springs, node groups, nodal loads, forced
// displacements, rigid-floor loads, temperature loads and walls.
#include "zuv3/view/dxf/DxfDrawing.h"
#include "zuv3/view/MembDrawer.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv3/view/GLoadDrawer.h"
#include "zuv3/view/NodeDrawer.h"
#include "zuv3/view/TLoadDrawer.h"
#include "zuv3/view/WallDrawer.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>
#include <cstdlib>

namespace {

// The writer's current layer for a scope.
class LayerScope {
public:
    // Saves the writer's current layer, then switches to the given one. The destructor puts the
    // saved layer back, so any return inside the scope leaves the writer on the layer it had
    // before. Copying is deleted so the layer cannot be restored twice.
    LayerScope(CDxfFile& dxf, int layer) : m_dxf(dxf), m_old(dxf.GetLayer()) { dxf.SetLayer(layer); }
    ~LayerScope() { m_dxf.SetLayer(m_old); }
    LayerScope(const LayerScope&) = delete;
    LayerScope& operator=(const LayerScope&) = delete;

private:
    CDxfFile& m_dxf;
    int m_old;
};

// The nodal moment label: "Mx:%g ", "My:%g ", "Mz:%g " (or the prefixes
// given) of the non-zero values, then the unit.
CString MomentLabel(const wchar_t* const prefixes[3], const double v[3], const CString& unit)
{
    // Only non-zero components get text, so all-zero values give just the unit. For example, v =
    // {0, 2.5, 0} with the Mx/My/Mz prefixes and unit U gives "My:2.5 U". The space after each
    // value separates it from the next value or from the unit.
    CString text;
    for (int k = 0; k < 3; ++k)
        if (v[k] != 0)
            text += CString::Formatted(L"%s%g ", prefixes[k], v[k]);
    return text + unit;
}

} // namespace

const CViewPos& DxfDrawing::View() const { return m_doc.m_ViewPos; }

DxfPoint DxfDrawing::ModelPoint(double x, double y, double z) const
{
    // Model coordinates are divided by Divisor() before they are rotated onto the drawing plane.
    // With a divisor of 10, the point (1000, 0, 0) is rotated as (100, 0, 0).
    const double k = Divisor();
    return RotateToDxfPlane(View(), x / k, y / k, z / k);
}

DxfPoint DxfDrawing::NodePoint(const CNode& node) const { return node.GetDxfPoint(View(), Divisor()); }

// Returns false and leaves p untouched when there is no node record i, so callers must test the
// result before using p.
bool DxfDrawing::NodePoint(int i, DxfPoint& p) const
{
    const CNode* node = m_doc.PeekRecord<CNode>(i);
    if (!node)
        return false;
    p = NodePoint(*node);
    return true;
}

bool DxfDrawing::AxisDirection(int axis, double& dx, double& dy) const
{
    // Projects the origin and the unit point of the chosen axis (axis 0, 1 and 2 give x, y and z
    // through the bool comparisons). The difference is the axis direction on the drawing. The
    // result is false when both parts are under 1e-5, which means the axis points along the view
    // and would draw as a dot. Callers skip such components. An axis outside 0..2 projects to the
    // origin and also gives false.
    const DxfPoint o = RotateToDxfPlane(View(), 0, 0, 0);
    const DxfPoint a = RotateToDxfPlane(View(), axis == 0, axis == 1, axis == 2);
    dx = a.x - o.x;
    dy = a.y - o.y;
    return std::fabs(dx) >= 1e-5 || std::fabs(dy) >= 1e-5;
}

void DrawNodeDxf(DxfDrawing& d, const CNode& node, int index)
{
    if (!node.IsDisplayed())
        return;
    CDxfFile& dxf = d.Dxf();
    const DxfPoint p = d.NodePoint(node);
    {
        // The inner block limits the layer switch to the square mark. The texts below name their
        // layers explicitly.
        LayerScope layer(dxf, dxflayer::node);
        dxf.DrawSquareMark(1, p.x, p.y, 50);
    }
    const CViewPos& view = d.View();
    // Node numbers and support symbols are drawn only while the frame group is active.
    if (!view.IsGroupActive(CViewPos::FrameGroup))
        return;
    const int frame = view.m_nGroup[CViewPos::FrameGroup];
    const int colour = dxf.GetColor();
    if (frame & framebit::kNodeNumbers)
        dxf.DrawText(CString::Formatted(L" %i", index + 1), 0, 1, dxflayer::node_n, colour, p);
    // Support symbols need both the supports bit and a non-zero restraint.
    if (!(frame & framebit::kSupports) || node.m_nRestraint == 0)
        return;
    const double x = p.x, y = p.y;
    // T is one text line, taken from the first document font. For example, lfHeight -12 gives 12 *
    // 254 / 72 ≈ 42.3. The support code is written one T below the node and the skew text two T
    // below.
    const double T = std::abs(d.Doc().m_Font[0].lfHeight) * 254.0 / 72.0;
    LayerScope layer(dxf, dxflayer::sprtN);
    // The symbol offsets are fixed drawing-plane distances from the node. Every symbol hangs below
    // it (negative y).
    switch (GetSupportSymbol(node.m_nRestraint)) {
    case SupportSymbol::Roller: {
        const DxfPoint tri[] = {{x, y}, {x - 100, y - 200}, {x + 100, y - 200}};
        dxf.DrawPolygon(tri);
        dxf.DrawLine({x - 200, y - 275}, {x + 200, y - 275});
        break;
    }
    case SupportSymbol::Pin: {
        const DxfPoint tri[] = {{x, y}, {x - 125, y - 250}, {x + 125, y - 250}};
        dxf.DrawPolygon(tri);
        break;
    }
    case SupportSymbol::Fixed:
        dxf.DrawLine({x - 200, y}, {x + 200, y});
        // Four hatch ticks, 100 apart, each run from 100 left and 125 below up to the base line.
        for (const double u : {x - 150, x - 50, x + 50, x + 150})
            dxf.DrawLine({u - 100, y - 125}, {u, y});
        break;
    case SupportSymbol::Code: {
        const DxfPoint square[] = {{x - 100, y - 100}, {x + 100, y - 100}, {x + 100, y + 100}, {x - 100, y + 100}};
        dxf.DrawPolygon(square);
        dxf.DrawText(SupportCodeText(node.m_nRestraint), 1, 3, dxflayer::sprtN, colour, {x, y - T});
        break;
    }
    case SupportSymbol::None:
        break;
    }
    // The skew text is written for every symbol kind, None included.
    const CString skew = SkewAngleText(node);
    if (!skew.IsEmpty())
        dxf.DrawText(skew, 1, 3, dxflayer::sprtN, colour, {x, y - 2 * T});
}

void DrawSprgDxf(DxfDrawing& d, const CSprg& spring)
{
    // A spring is drawn at its node. It is skipped when that node is missing or hidden.
    const CNode* node = d.Doc().PeekRecord<CNode>(spring.m_nNode);
    if (!node || !node->IsDisplayed())
        return;
    CDxfFile& dxf = d.Dxf();
    const DxfPoint p = d.NodePoint(*node);
    const bool values = (d.View().m_nGroup[CViewPos::FrameGroup] & framebit::kSpringValues) != 0;
    const double* k = spring.m_dSpringConstant;
    const double kF = UnitSystem::Factor(UnitSystem::Force), kM = UnitSystem::Factor(UnitSystem::Moment);
    // Only positive translational constants get a symbol; zero, negative and NaN fail the test.
    // Axes seen end-on are skipped too.
    for (int i = 0; i < 3; ++i) {
        if (!(k[i] > 0))
            continue;
        double dx, dy;
        if (!d.AxisDirection(i, dx, dy))
            continue;
        const CString label =
            values ? CString::Formatted(L"%g%s/cm", k[i] / kF, UnitSystem::Label(UnitSystem::Force)) : CString();
        dxf.DrawSpringSymbol(label, -1, p, dx, dy);
    }
    // The three rotational constants share one label. The values flag is passed on so the writer
    // decides how much to show.
    if (k[3] > 0 || k[4] > 0 || k[5] > 0)
        dxf.DrawSpringLabel(UnitSystem::Label(UnitSystem::Moment), values, dxflayer::sprg_t, p, k[3] / kM, k[4] / kM,
                            k[5] / kM);
}

void DrawGroupDxf(DxfDrawing& d, const CGroup& group)
{
    CZUV3Doc& doc = d.Doc();
    // All or nothing: if any listed node is missing, the whole group is skipped. This lets the
    // second loop dereference the lookup without a check.
    const int n = group.m_Nodes.GetSize();
    for (int k = 0; k < n; ++k)
        if (!doc.PeekRecord<CNode>(static_cast<int>(group.m_Nodes[k])))
            return;
    CDxfFile& dxf = d.Dxf();
    // The layer is set directly rather than through LayerScope, so the writer stays on the group
    // layer after this call.
    dxf.SetLayer(dxflayer::group);
    for (int k = 0; k < n; ++k) {
        const DxfPoint p = d.NodePoint(*doc.PeekRecord<CNode>(static_cast<int>(group.m_Nodes[k])));
        dxf.DrawNodeGroupMark(group.GetName(), dxflayer::group_t, p);
    }
}

void DrawNLoadDxf(DxfDrawing& d, const CNLoad& load, double f)
{
    const CNode* node = d.Doc().PeekRecord<CNode>(load.m_nNode);
    if (!node || !node->IsDisplayed())
        return;
    CDxfFile& dxf = d.Dxf();
    const DxfPoint p = d.NodePoint(*node);
    const bool values = (d.View().m_nGroup[CViewPos::LoadGroup] & loadbit::kNodalValues) != 0;
    const double kF = UnitSystem::Factor(UnitSystem::Force), kM = UnitSystem::Factor(UnitSystem::Moment);
    const double* v = load.m_dLoad;
    for (int i = 0; i < 3; ++i) {
        double dx, dy;
        // Zero components and axes seen end-on get no arrow.
        if (v[i] == 0 || !d.AxisDirection(i, dx, dy))
            continue;
        // The arrow is reversed when the scaled value is negative, and the label shows its
        // magnitude. For example, v = -5 and f = 1.5 with kF = 1 give a reversed arrow labelled
        // "7.5" plus the force unit.
        if (v[i] * f < 0)
            dx = -dx, dy = -dy;
        const CString label =
            CString::Formatted(L"%g%s", std::fabs(v[i] / kF * f), UnitSystem::Label(UnitSystem::Force));
        dxf.DrawForceArrow(label, values, dxflayer::nload_t, p, dx, dy);
    }
    // The moments are scaled by f and converted by the moment unit factor, then shown as one
    // moment arrow with a combined label.
    const double m[3] = {v[3] * f / kM, v[4] * f / kM, v[5] * f / kM};
    if (m[0] != 0 || m[1] != 0 || m[2] != 0) {
        static const wchar_t* const kPrefixes[3] = {L"Mx:", L"My:", L"Mz:"};
        dxf.DrawMomentArrow(MomentLabel(kPrefixes, m, UnitSystem::Label(UnitSystem::Moment)), values,
                            dxflayer::nload_t, p);
    }
}

void DrawNDispDxf(DxfDrawing& d, const CNDisp& disp, double f)
{
    const CNode* node = d.Doc().PeekRecord<CNode>(disp.m_nNode);
    if (!node || !node->IsDisplayed())
        return;
    CDxfFile& dxf = d.Dxf();
    const DxfPoint p = d.NodePoint(*node);
    const bool values = (d.View().m_nGroup[CViewPos::LoadGroup] & loadbit::kForcedDispValues) != 0;
    const double* v = disp.m_dDisplacement;
    // Every displacement arrow has the same length, 10000 / Divisor(); only the sign of v * f
    // picks its direction. A divisor of 20 gives arrows of 500.
    const double length = 10000 / d.Divisor();
    for (int i = 0; i < 3; ++i) {
        double dx, dy;
        if (v[i] == 0 || !d.AxisDirection(i, dx, dy))
            continue;
        const double s = v[i] * f > 0 ? length : -length;
        // The label value is multiplied by 10 before "mm" is added: v = 0.3 with f = 1 gives
        // "3mm". The arrow's label flag below is always true, so an empty label is what hides the
        // values.
        const CString label = values ? CString::Formatted(L"%gmm", std::fabs(v[i] * f * 10)) : CString();
        dxf.DrawForceArrow(label, true, dxflayer::ndisp_t, p, s * dx, s * dy);
    }
    const double r[3] = {v[3] * f, v[4] * f, v[5] * f};
    if (r[0] != 0 || r[1] != 0 || r[2] != 0) {
        static const wchar_t* const kPrefixes[3] = {L"Rx:", L"Ry:", L"Rz:"};
        // Rotations are shown with "rad" and no unit conversion.
        dxf.DrawMomentArrow(MomentLabel(kPrefixes, r, L"rad"), values, dxflayer::ndisp_t, p);
    }
}

void DrawGLoadDxf(DxfDrawing& d, const CGLoad& load, double f)
{
    ModelPoint at;
    // The drawing point comes from GetRigidFloorLoadPoint; when that fails, nothing is drawn. Only
    // the three forces are drawn, with the same fixed-length arrows as forced displacements.
    if (!GetRigidFloorLoadPoint(d.Doc(), load, at))
        return;
    CDxfFile& dxf = d.Dxf();
    const DxfPoint p = d.ModelPoint(at.x, at.y, at.z);
    const bool values = (d.View().m_nGroup[CViewPos::LoadGroup] & loadbit::kNodalValues) != 0;
    const double kF = UnitSystem::Factor(UnitSystem::Force);
    const double forces[3] = {load.m_dFx, load.m_dFy, load.m_dFz};
    const double length = 10000 / d.Divisor();
    for (int i = 0; i < 3; ++i) {
        double dx, dy;
        if (forces[i] == 0 || !d.AxisDirection(i, dx, dy))
            continue;
        const double s = forces[i] * f > 0 ? length : -length;
        const CString label = values ? CString::Formatted(L"%g%s ", std::fabs(forces[i] / kF * f),
                                                          UnitSystem::Label(UnitSystem::Force))
                                     : CString();
        dxf.DrawForceArrow(label, true, dxflayer::gload_t, p, s * dx, s * dy);
    }
}

void DrawTLoadDxf(DxfDrawing& d, const CTLoad& load, double f)
{
    const CMemb* memb = d.Doc().PeekRecord<CMemb>(load.m_nMember);
    DxfPoint pi, pj;
    // Members without bit 1 of m_nFlags, or without drawable ends, are skipped. The text sits one
    // fifth of the way from end i: pi = (0, 0) and pj = (1000, 500) give (200, 100).
    if (!memb || !(memb->m_nFlags & 1) || !GetMembDxfEnds(d, *memb, pi, pj))
        return;
    d.Dxf().DrawText(TemperatureLabel(load, f), 0, 1, dxflayer::tload_t, 2,
                     {pi.x + (pj.x - pi.x) / 5, pi.y + (pj.y - pi.y) / 5, 0});
}

namespace {

bool WallCorners(const DxfDrawing& d, const CWall& wall, DxfPoint c[4])
{
    // A wall needs flag bit 1 and distinct corners. Any missing corner node makes the result
    // false, and c may then be partly filled.
    if (!(wall.m_nFlags & 1) || !wall.HasDistinctCorners(d.Doc()))
        return false;
    for (int k = 0; k < 4; ++k)
        if (!d.NodePoint(wall.m_nCorner[k], c[k]))
            return false;
    return true;
}

DxfPoint Mid(const DxfPoint& a, const DxfPoint& b) { return {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5, 0}; }
// The centre of the four corners, where the wall and weight labels are written.
DxfPoint Mean(const DxfPoint c[4])
{
    return {(c[0].x + c[1].x + c[2].x + c[3].x) / 4, (c[0].y + c[1].y + c[2].y + c[3].y) / 4, 0};
}

} // namespace

void DrawWallDxf(DxfDrawing& d, const CWall& wall)
{
    DxfPoint c[4];
    if (!WallCorners(d, wall, c))
        return;
    CDxfFile& dxf = d.Dxf();
    // foot is the midpoint of corners 0 and 1, and head is the midpoint of corners 2 and 3.
    const DxfPoint foot = Mid(c[0], c[1]), head = Mid(c[2], c[3]);
    const bool element = wall.m_byMethod == CWall::kElement || wall.m_byMethod == CWall::kElementDirect;
    const int frame = d.View().m_nGroup[CViewPos::FrameGroup];
    // Wall labels need both the frame-on bit and the wall-name bit.
    if ((frame & membbit::kFrameOn) && (frame & framebit::kWallNames)) {
        dxf.DrawText(WallLabelText(d.Doc(), wall, frame), 1, 3, dxflayer::wall_t, 2, Mean(c));
        if (element && (frame & membbit::kRigidZoneLengths)) {
            if (wall.m_nRigidZoneFoot != 0)
                dxf.DrawText(CString::Formatted(L"%g", wall.m_nRigidZoneFoot / 100.0), 0, 1, dxflayer::wall_t, 2,
                             foot);
            if (wall.m_nRigidZoneHead != 0)
                dxf.DrawText(CString::Formatted(L"%g", wall.m_nRigidZoneHead / 100.0), 0, 3, dxflayer::wall_t, 2,
                             head);
        }
    }
    // Walls of kind kNone still get their labels above but no lines.
    if (wall.m_byMethod == CWall::kNone)
        return;
    const int lt = dxf.GetLineType(), colour = dxf.GetColor();
    // Element methods draw the line from foot to head. Other methods draw lines from corner 0 to
    // corner 3 and from corner 1 to corner 2.
    if (element) {
        dxf.WriteLine(dxflayer::wall, lt, colour, foot, head);
        dxf.WriteLine(dxflayer::wall, lt, colour, foot, head);
    } else {
        dxf.WriteLine(dxflayer::wall, lt, colour, c[0], c[3]);
        dxf.WriteLine(dxflayer::wall, lt, colour, c[1], c[2]);
    }
}

void DrawWallWeightLabelDxf(DxfDrawing& d, const CWall& wall, double factor)
{
    DxfPoint c[4];
    if (!WallCorners(d, wall, c))
        return;
    // When the weight-text bit is off, up to the first two weight loads are drawn as member loads,
    // even if the count is higher. Otherwise a single weight-per-area text is written at the wall
    // centre.
    if (!(d.View().m_nGroup[CViewPos::LoadGroup] & loadbit::kWallWeightText)) {
        for (int k = 0; k < wall.m_nWeightLoadCount && k < 2; ++k)
            DrawMLoadDxf(d, wall.m_WeightLoad[k], factor);
        return;
    }
    const CString text = WeightText(wall.m_dWeightPerArea, factor, UnitSystem::ForcePerArea);
    d.Dxf().DrawText(text, 1, 1, dxflayer::mload_t, 2, Mean(c));
}
