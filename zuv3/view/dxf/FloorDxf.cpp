// The DXF forms of floor loads and floor framings: the tributary lines and
// the value of a floor load (on its own polygon or on a framing's strip),
// the names, and the framings' secondary beams with their weights.
#include "zuv3/view/dxf/DxfDrawing.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/model/Node.h"
#include "zuv3/view/SLoadDrawer.h"
#include "zuv3/view/SlabDrawer.h"
#include "zuv_common/geometry/PlaneMapping.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Index of the pen whose style gives the secondary beams' line type.
constexpr int kBeamPen = 5;

// Scales by 100 before ModelPoint. The corners passed in are node coordinates divided by 100, so
// this returns them to node units. For example, a node X of 1250 becomes 12.5 and then 1250 again.
DxfPoint CmPoint(const DxfDrawing& d, const Point3D& p) { return d.ModelPoint(p.x * 100, p.y * 100, p.z * 100); }

DxfPoint Centroid(const std::vector<DxfPoint>& pts)
{
    // Drops z and takes the plane polygon centroid. The result's z is 0.
    std::vector<Point3D> p;
    for (const DxfPoint& q : pts)
        p.push_back({q.x, q.y, 0});
    const Point3D c = GetPolygonCentroid(p.data(), static_cast<int>(p.size()));
    return {c.x, c.y, 0};
}

// Valid, every node shown, and no later slot repeating the first node.
bool FloorLoadDrawn(CZUV3Doc& doc, const CSLoad& load)
{
    if (!load.IsValid(doc))
        return false;
    const int n = load.GetNodeCount();
    for (int k = 0; k < n; ++k) {
        const CNode* node = doc.PeekRecord<CNode>(load.m_nNode[k]);
        if (!node || !node->IsDisplayed())
            return false;
        if (k > 0 && load.m_nNode[k] == load.m_nNode[0])
            return false;
    }
    return true;
}

// Needs all four corners pairwise distinct (six comparisons) and every corner node displayed.
bool FramingDrawn(CZUV3Doc& doc, const CSlab& slab)
{
    if (!slab.HasValidCorners(doc))
        return false;
    for (int k = 0; k < 4; ++k) {
        for (int l = k + 1; l < 4; ++l)
            if (slab.m_nCorner[k] == slab.m_nCorner[l])
                return false;
        // HasValidCorners runs first, and this lookup is dereferenced without a null test, so that
        // check must make all four corners resolve.
        if (!doc.PeekRecord<CNode>(slab.m_nCorner[k])->IsDisplayed())
            return false;
    }
    return true;
}

// The division lines and the value of a floor load on model corners (cm).
void TributaryLinesDxf(DxfDrawing& d, const CSLoad& load, bool values, bool lines, const Point3D* given, int count,
                       double factor)
{
    // With both values and lines off, nothing is drawn and the corner reduction is skipped.
    if (!values && !lines)
        return;
    CZUV3Doc& doc = d.Doc();
    CDxfFile& dxf = d.Dxf();
    // Copies the given corners so ReduceFloorCorners can change them without touching the caller's
    // array.
    std::vector<Point3D> corners(given, given + count);
    if (!ReduceFloorCorners(doc, load, corners))
        return;
    // Taken after the reduction, so it can differ from count.
    const int n = static_cast<int>(corners.size());
    std::vector<DxfPoint> drawn;
    for (const Point3D& c : corners)
        drawn.push_back(CmPoint(d, c));
    if (lines) {
        std::vector<Point3D> division;
        // A failed division returns from the whole function, so the value text is skipped as well.
        if (!TributaryDivisionPoints(load, corners, division))
            return;
        std::vector<DxfPoint> q;
        for (const Point3D& b : division)
            q.push_back(CmPoint(d, b));
        const int lt = dxf.GetLineType();
        for (int i = 0; i < n; ++i) {
            // b wraps to the first corner on the last edge. For example, with n=4 and i=3, b is 0.
            const size_t a = static_cast<size_t>(i), b = static_cast<size_t>((i + 1) % n);
            // Both-ways loads also join each corner to its division point. Every distribution
            // draws the line between consecutive division points.
            if (load.m_nDistribution == CSLoad::kBothWays) {
                dxf.WriteLine(dxflayer::sload, lt, 8, drawn[a], q[a]);
                dxf.WriteLine(dxflayer::sload, lt, 8, q[b], drawn[b]);
            }
            dxf.WriteLine(dxflayer::sload, lt, 8, q[a], q[b]);
        }
    }
    if (values) {
        // The first load value is divided by the unit factor and multiplied by the load factor.
        // For example, 3000 with a unit factor of 1000 and a load factor of 1.5 prints 4.5
        // followed by the force label and /m2.
        const CString text = CString::Formatted(
            L"%g %s/m2", load.m_dLoad[0] / UnitSystem::Factor(UnitSystem::ForcePerArea) * factor,
            UnitSystem::Label(UnitSystem::Force));
        dxf.DrawText(text, 1, 3, dxflayer::sload_t, 2, Centroid(drawn));
    }
}

void StripsDxf(DxfDrawing& d, const CSlab& slab, const Point3D q[4], bool values, bool lines, double factor, int depth)
{
    CZUV3Doc& doc = d.Doc();
    // Framings that contain themselves stop at a nesting deeper than their
    // number.
    if (depth > doc.m_ZUV.m_nSlab)
        return;
    Point3D strips[CSlab::kStripSlots][4];
    // Each strip's m_nPanel entry selects what fills it. A positive ref is a floor load at ref-1,
    // a negative ref is a nested framing at -ref-1, and zero is nothing. For example, 3 means
    // floor load 2, and -2 means framing 1.
    const int n = BuildStripCorners(slab, q, strips);
    for (int i = 0; i < n; ++i) {
        const int ref = slab.m_nPanel[i];
        if (ref > 0) {
            if (const CSLoad* load = doc.PeekRecord<CSLoad>(ref - 1))
                TributaryLinesDxf(d, *load, values, lines, strips[i], 4, factor);
        } else if (ref < 0) {
            if (const CSlab* nested = doc.PeekRecord<CSlab>(-ref - 1))
                StripsDxf(d, *nested, strips[i], values, lines, factor, depth + 1);
        }
    }
}

void BeamsDxf(DxfDrawing& d, const CSlab& slab, const Point3D q[4], double factor, bool values, int depth)
{
    CZUV3Doc& doc = d.Doc();
    CDxfFile& dxf = d.Dxf();
    if (depth > doc.m_ZUV.m_nSlab)
        return;
    // The stored beam count is clamped to between 0 and kMaxBeams.
    const int beams = std::clamp<int>(slab.m_nBeamCount, 0, CSlab::kMaxBeams);
    // With no beams and a nested framing in the first panel, the nested framing is drawn on the
    // whole outline q at the next depth, and nothing else is drawn at this level.
    if (beams == 0 && slab.m_nPanel[0] < 0) {
        if (const CSlab* nested = doc.PeekRecord<CSlab>(-slab.m_nPanel[0] - 1))
            BeamsDxf(d, *nested, q, factor, values, depth + 1);
        return;
    }
    Point3D strips[CSlab::kStripSlots][4];
    const int n = BuildStripCorners(slab, q, strips);
    const int style = doc.m_Pen[kBeamPen].lopnStyle;
    // A negative pen style falls back to the writer's current line type.
    const int lt = style < 0 ? dxf.GetLineType() : style;
    // Each beam is shortened at both ends by g, which shrinks as the line type scale grows. For
    // example, a scale of 100 gives 250.
    const double g = 25000.0 / dxf.GetLineTypeScale();
    for (int i = 0; i < n; ++i) {
        // Only the first beams strips carry a beam line, but every strip still has its panel
        // handled below.
        if (i < beams) {
            Point3D a, b;
            SecondaryBeamEnds(slab, strips, i, a, b);
            const DxfPoint pa = CmPoint(d, a), pb = CmPoint(d, b);
            const double angle = std::atan2(pb.y - pa.y, pb.x - pa.x);
            const double gx = g * std::cos(angle), gy = g * std::sin(angle);
            // The ends are pulled inward along the beam's own direction, so the line stops short
            // of both strip edges.
            const DxfPoint s{pa.x + gx, pa.y + gy, 0}, e{pb.x - gx, pb.y - gy, 0};
            dxf.WriteLine(dxflayer::beam, lt, 6, s, e);
            if (values && slab.m_dBeamWeight[i] != 0) {
                const CString text = WeightText(slab.m_dBeamWeight[i], factor, UnitSystem::ForcePerLength);
                dxf.DrawText(text, 1, 1, dxflayer::mload_t, 2, {(s.x + e.x) / 2, (s.y + e.y) / 2, 0});
            }
        }
        const int ref = slab.m_nPanel[i];
        if (ref > 0) {
            const CSLoad* load = doc.PeekRecord<CSLoad>(ref - 1);
            // A missing floor load skips only that strip's name.
            if (!load)
                continue;
            std::vector<DxfPoint> drawn;
            for (int k = 0; k < 4; ++k)
                drawn.push_back(CmPoint(d, strips[i][k]));
            // The text height is saved and restored around the name, so later text keeps the
            // height set by the caller's Step.
            const double height = dxf.GetTextHeight();
            // Uses kFloorNameFont's stored height with its own scaling, not the factor of three
            // that Step::Font applies.
            dxf.SetTextHeight(std::abs(doc.m_Font[kFloorNameFont].lfHeight * 254.0 / 72.0));
            dxf.DrawText(load->GetName(), 1, 1, dxflayer::slab_t, 2, Centroid(drawn));
            dxf.SetTextHeight(height);
        } else if (ref < 0) {
            if (const CSlab* nested = doc.PeekRecord<CSlab>(-ref - 1))
                BeamsDxf(d, *nested, strips[i], factor, values, depth + 1);
        }
    }
}

} // namespace

void DrawSLoadDxf(DxfDrawing& d, const CSLoad& load, bool values, bool lines, double factor)
{
    CZUV3Doc& doc = d.Doc();
    if (!FloorLoadDrawn(doc, load))
        return;
    const int n = load.GetNodeCount();
    std::vector<Point3D> corners(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const CNode* node = doc.PeekRecord<CNode>(load.m_nNode[k]);
        // The dereference relies on FloorLoadDrawn having found every node. Coordinates are
        // divided by 100 and scaled back by CmPoint.
        corners[static_cast<size_t>(k)] = {node->m_nX / 100.0, node->m_nY / 100.0, node->m_nZ / 100.0};
    }
    TributaryLinesDxf(d, load, values, lines, corners.data(), n, factor);
}

void DrawSLoadNameDxf(DxfDrawing& d, const CSLoad& load)
{
    CZUV3Doc& doc = d.Doc();
    if (!FloorLoadDrawn(doc, load))
        return;
    std::vector<DxfPoint> drawn;
    // Names use the nodes' drawn points directly, not CmPoint.
    for (int k = 0; k < load.GetNodeCount(); ++k)
        drawn.push_back(d.NodePoint(*doc.PeekRecord<CNode>(load.m_nNode[k])));
    // Rotation is reset so names stay horizontal whatever text was drawn before.
    d.Dxf().SetTextRotation(0);
    d.Dxf().DrawText(load.GetName(), 1, 1, dxflayer::sload_t, 2, Centroid(drawn));
}

void DrawSlabDxf(DxfDrawing& d, const CSlab& slab, bool values, bool lines, double factor)
{
    if (!FramingDrawn(d.Doc(), slab))
        return;
    Point3D q[4];
    SlabCornerPoints(d.Doc(), slab, q);
    StripsDxf(d, slab, q, values, lines, factor, 0);
}

void DrawSlabNameDxf(DxfDrawing& d, const CSlab& slab)
{
    CZUV3Doc& doc = d.Doc();
    if (!FramingDrawn(doc, slab))
        return;
    DxfPoint sum;
    for (int k = 0; k < 4; ++k) {
        const DxfPoint p = d.NodePoint(*doc.PeekRecord<CNode>(slab.m_nCorner[k]));
        // Adds a quarter of each corner, so the sum ends at the average of the four drawn corners.
        sum.x += p.x / 4;
        sum.y += p.y / 4;
    }
    d.Dxf().SetTextRotation(0);
    d.Dxf().DrawText(slab.GetName(), 1, 3, dxflayer::sload_t, 2, sum);
}

void DrawSecondaryBeamsDxf(DxfDrawing& d, const CSlab& slab, double factor, bool values)
{
    if (!FramingDrawn(d.Doc(), slab))
        return;
    Point3D q[4];
    SlabCornerPoints(d.Doc(), slab, q);
    // Nesting depth starts at 0. BeamsDxf stops once the depth exceeds the framing count.
    BeamsDxf(d, slab, q, factor, values, 0);
}
