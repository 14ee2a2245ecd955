#include "zuv3/view/ViewZoom.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/ViewPos.h"
#include "zuv_common/geometry/DrawingBounds.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr int kDefaultDpi = 96;

ZoomState ZoomOf(const CViewPos& view) { return ZoomState{view.m_nScale, view.m_ptOrigin}; }

void Apply(CViewPos& view, const ZoomState& z)
{
    view.m_nScale = z.scale;
    view.m_ptOrigin = z.origin;
}

} // namespace

int ViewDpiX(const CZUV3Doc& doc) { return doc.m_OutputDpi[0] > 0 ? doc.m_OutputDpi[0] : kDefaultDpi; }
int ViewDpiY(const CZUV3Doc& doc) { return doc.m_OutputDpi[1] > 0 ? doc.m_OutputDpi[1] : kDefaultDpi; }

void RecomputeExtents(CZUV3Doc& doc) { doc.m_ZUV.ComputeExtents(doc, doc.m_MaxFrame); }

void ScrollOrigin(CZUV3Doc& doc, int dx, int dy)
{
    doc.m_ViewPos.m_ptOrigin.x += dx;
    doc.m_ViewPos.m_ptOrigin.y += dy;
    const ViewProjection projection = doc.GetProjection();
    doc.ForEachRecord<CNode>([&](CNode& node, int) {
        node.m_ptScreen = projection.ProjectToScreen(node.m_nX, node.m_nY, node.m_nZ);
    });
}

void SetScale(CZUV3Doc& doc, int n, const CPoint* fixed)
{
    CViewPos& view = doc.m_ViewPos;
    const CRect& vis = doc.m_rcVisible;
    const CPoint p = fixed ? *fixed : CPoint(vis.Width() / 2, vis.Height() / 2);
    ZoomState z = ZoomOf(view);
    ScaleAbout(z, n, p, ViewDpiX(doc), ViewDpiY(doc));
    Apply(view, z);
    RecomputeExtents(doc);
}

void ZoomToRect(CZUV3Doc& doc, int x1, int y1, int x2, int y2)
{
    CViewPos& view = doc.m_ViewPos;
    ZoomState z = ZoomOf(view);
    if (!ZoomIntoWindow(z, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1),
                        doc.m_rcVisible.Width(), doc.m_rcVisible.Height(), ViewDpiX(doc), ViewDpiY(doc)))
        return;
    Apply(view, z);
    RecomputeExtents(doc);
}

bool FitAll(CZUV3Doc& doc)
{
    CViewPos& view = doc.m_ViewPos;
    const int W = doc.m_rcVisible.Width(), H = doc.m_rcVisible.Height();
    if (W <= 0 || H <= 0)
        return false;
    const int oldScale = view.m_nScale;
    const CPoint oldOrigin = view.m_ptOrigin;
    view.m_nScale = 1;
    view.m_ptOrigin = CPoint(0, 0);
    const ViewProjection projection = doc.GetProjection();
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    bool any = false;
    doc.ForEachRecord<CNode>([&](CNode& node, int) {
        if (!node.IsDisplayed())
            return;
        const CPoint p = projection.ProjectToScreen(node.m_nX, node.m_nY, node.m_nZ);
        node.m_ptScreen = p;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        any = true;
    });
    if (!any) {
        // Nothing to fit: the view stays as it was.
        view.m_nScale = oldScale;
        view.m_ptOrigin = oldOrigin;
        return false;
    }
    const int dpiX = ViewDpiX(doc), dpiY = ViewDpiY(doc);
    const int mv = MulDiv(view.m_nSetting[CViewPos::DimOffsetX], dpiY, 254);
    const int mh = MulDiv(view.m_nSetting[CViewPos::DimOffsetY], dpiX, 254);
    ZoomState z = ZoomOf(view);
    FitIntoWindow(z, CRect(minX, minY, maxX, maxY), W, H, mv, mh, dpiX, dpiY);
    Apply(view, z);
    RecomputeExtents(doc);
    return true;
}

CRect GetDrawingBounds(CZUV3Doc& doc)
{
    const CRect extents = doc.m_ZUV.ComputeExtents(doc, doc.m_MaxFrame);
    const CViewPos& view = doc.m_ViewPos;
    DimensionRoom room;
    room.offsetH = view.m_nSetting[CViewPos::DimOffsetX];
    room.offsetV = view.m_nSetting[CViewPos::DimOffsetY];
    room.valueFontHeight = doc.m_Font[7].lfHeight;
    room.dpi = CSize(ViewDpiX(doc), ViewDpiY(doc));
    std::vector<CRect> labels;
    for (CLabel* label : doc.m_LabelArray)
        if (label)
            labels.push_back(label->m_block.rect);
    return DrawingBounds(extents, room, labels);
}

void SetViewDirection(CZUV3Doc& doc, int tilt, int roll, int plan)
{
    doc.m_ViewPos.m_nTilt = tilt;
    doc.m_ViewPos.m_nInPlane = roll;
    doc.m_ViewPos.m_nPlan = plan;
    if (doc.m_ZUV.m_nNode >= 2)
        FitAll(doc);
    else
        RecomputeExtents(doc);
    doc.RedrawViews();
}

void FitAllCommand(CZUV3Doc& doc)
{
    if (doc.m_ZUV.m_nNode < 2)
        return;
    FitAll(doc);
    doc.RedrawViews();
}

void RedrawCommand(CZUV3Doc& doc)
{
    RecomputeExtents(doc);
    doc.UpdateAllViews();
}
