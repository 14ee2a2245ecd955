/*
 * Converts between model and device coordinates of the plane view and changes its scale and
 * origin. Every conversion goes through the document's ScreenMapping. Zoom changes copy the scale
 * and origin into a ZoomState, let the shared zoom routines adjust it, and write it back through
 * ApplyPlaneZoom, which then recomputes the extents. ScrollOrigin instead moves the origin and
 * updates only the nodes' screen points itself.
 */
#include "zuv2/ui/PlaneViewZoom.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/ViewPos.h"
#include "zuv_view/Zoom.h"

#include <algorithm>
#include <climits>

namespace zuv2 {

namespace {

// Pairs the scale and origin so the shared zoom routines can change both together.
ZoomState PlaneZoomOf(const CViewPos& view) { return ZoomState{view.m_nScale, view.m_ptOrigin}; }

void ApplyPlaneZoom(CZUV2Doc& doc, const ZoomState& z)
{
    doc.m_ViewPos.m_nScale = z.scale;
    doc.m_ViewPos.m_ptOrigin = z.origin;
    // The recomputation runs after every zoom change so that the stored screen points match the
    // new display.
    RecomputePlaneExtents(doc);
}

} // namespace

int PlaneViewDpiX(const CZUV2Doc& doc) { return doc.DrawingDpi(0); }
int PlaneViewDpiY(const CZUV2Doc& doc) { return doc.DrawingDpi(1); }

CPoint PlaneScreenToModel(const CZUV2Doc& doc, CPoint device) { return doc.GetScreenMapping().ScreenToModel(device); }

CPoint PlaneModelToScreen(const CZUV2Doc& doc, CPoint model)
{
    return doc.GetScreenMapping().ModelToScreen(model.x, model.y);
}

CRect ModelRectToDevice(const CZUV2Doc& doc, const CRect& model)
{
    // The corners are converted separately and then normalised, because the mapped corners need
    // not keep left below right or top below bottom.
    CRect r(PlaneModelToScreen(doc, model.TopLeft()), PlaneModelToScreen(doc, model.BottomRight()));
    r.NormalizeRect();
    return r;
}

CRect DeviceRectToModel(const CZUV2Doc& doc, const CRect& device)
{
    CRect r(PlaneScreenToModel(doc, device.TopLeft()), PlaneScreenToModel(doc, device.BottomRight()));
    r.NormalizeRect();
    return r;
}

void RecomputePlaneExtents(CZUV2Doc& doc) { doc.m_ZUV.ComputeExtents(doc); }

void ScrollOrigin(CZUV2Doc& doc, int dx, int dz)
{
    doc.m_ViewPos.m_ptOrigin.x += dx;
    doc.m_ViewPos.m_ptOrigin.y += dz;
    const ScreenMapping map = doc.GetScreenMapping();
    // Only the node screen points are refreshed here, not the full extents.
    doc.ForEachRecord<CNode>([&](CNode& node, int) { node.m_ptScreen = map.ModelToScreen(node.x, node.z); });
}

void SetScale(CZUV2Doc& doc, int n, const CPoint* fixed)
{
    const CRect& vis = doc.m_rcVisible;
    // The default point is half the width and height, measured from 0; for example, 800 × 600
    // gives (400, 300).
    const CPoint p = fixed ? *fixed : CPoint(vis.Width() / 2, vis.Height() / 2);
    ZoomState z = PlaneZoomOf(doc.m_ViewPos);
    ScaleAbout(z, n, p, PlaneViewDpiX(doc), PlaneViewDpiY(doc));
    ApplyPlaneZoom(doc, z);
}

void ZoomToRect(CZUV2Doc& doc, const CRect& device)
{
    CRect r = device;
    r.NormalizeRect();
    ZoomState z = PlaneZoomOf(doc.m_ViewPos);
    // The view changes only when ZoomIntoWindow reports success; otherwise scale and origin stay
    // as they were.
    if (ZoomIntoWindow(z, r.left, r.top, r.Width(), r.Height(), doc.m_rcVisible.Width(), doc.m_rcVisible.Height(),
                       PlaneViewDpiX(doc), PlaneViewDpiY(doc)))
        ApplyPlaneZoom(doc, z);
}

bool FitAll(CZUV2Doc& doc)
{
    const int W = doc.m_rcVisible.Width(), H = doc.m_rcVisible.Height();
    // An empty window or a model without nodes leaves the view untouched.
    if (W <= 0 || H <= 0 || doc.GetRecordCount<CNode>() <= 0)
        return false;
    const int dpiX = PlaneViewDpiX(doc), dpiY = PlaneViewDpiY(doc);
    // The nodes' device points at 1 : 1 with the origin at 0.
    ScreenMapping unit;
    unit.scale = 1;
    unit.dpi = CSize(dpiX, dpiY);
    // The rectangle starts inverted so that the first node sets all four sides.
    CRect extents(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    doc.ForEachRecord<CNode>([&](CNode& node, int) {
        const CPoint p = unit.ModelToScreen(node.x, node.z);
        extents.left = std::min(extents.left, p.x);
        extents.right = std::max(extents.right, p.x);
        extents.top = std::min(extents.top, p.y);
        extents.bottom = std::max(extents.bottom, p.y);
    });
    const CViewPos& view = doc.m_ViewPos;
    // The room of the X dimension lines is taken off the height, that of the
    // Z lines off the width.
    const int roomBelow = MulDiv(view.m_nLength[CViewPos::DimOffsetX], dpiX, 254);
    const int roomLeft = MulDiv(view.m_nLength[CViewPos::DimOffsetZ], dpiY, 254);
    // The fit starts from scale 1 and origin 0, matching the unit mapping used for the extents.
    ZoomState z{1, CPoint(0, 0)};
    FitIntoWindow(z, extents, W, H, roomBelow, roomLeft, dpiX, dpiY);
    ApplyPlaneZoom(doc, z);
    return true;
}

} // namespace zuv2
