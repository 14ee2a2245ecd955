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
// The step of a band of the zoom ladder out, from the largest n first.
struct Band {
    int from;
    int step;
};
constexpr Band kOutBands[] = {{2000, 200}, {500, 50}, {100, 20}, {10, 10}};
constexpr Band kInBands[] = {{2001, 200}, {501, 50}, {101, 20}, {20, 10}};

// The next multiple of step above (out) or below (in) n, in 64 bits, kept
// within int.
int Clamp(long long v) { return static_cast<int>(std::clamp<long long>(v, 1, INT_MAX)); }

} // namespace

int ZoomOutStep(int n)
{
    if (n < 1)
        n = 1;
    for (const Band& b : kOutBands)
        if (n >= b.from)
            return Clamp(static_cast<long long>(n / b.step) * b.step + b.step);
    return n + 1;
}

int ZoomInStep(int n)
{
    if (n <= 1)
        return 0;
    for (const Band& b : kInBands)
        if (n >= b.from)
            return Clamp(static_cast<long long>(n / b.step) * b.step - b.step);
    // 16 to 19 lie between the bands of 1 and of 10: the next smaller
    // denominator of the ladder is 15.
    return n >= 16 ? 15 : n - 1;
}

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
    const int k = view.m_nScale;
    const CRect& vis = doc.m_rcVisible;
    const CPoint p = fixed ? *fixed : CPoint((vis.right - vis.left) / 2, (vis.bottom - vis.top) / 2);
    if (n <= 0)
        n = 1;
    view.m_nScale = n;
    const int dpiX = ViewDpiX(doc), dpiY = ViewDpiY(doc);
    const long long ax = static_cast<long long>(p.x) * (k - n) / n;
    const long long by = static_cast<long long>(p.y) * (k - n) / n;
    view.m_ptOrigin.x = MulDiv(static_cast<int>(ax), 254, dpiX) + MulDiv(view.m_ptOrigin.x, k, n);
    view.m_ptOrigin.y = MulDiv(static_cast<int>(-by), 254, dpiY) + MulDiv(view.m_ptOrigin.y, k, n);
    RecomputeExtents(doc);
}

void ZoomToRect(CZUV3Doc& doc, int x1, int y1, int x2, int y2)
{
    CViewPos& view = doc.m_ViewPos;
    const int top = std::min(y1, y2), h = std::abs(y2 - y1);
    const int left = std::min(x1, x2), w = std::abs(x2 - x1);
    const int W = doc.m_rcVisible.Width(), H = doc.m_rcVisible.Height();
    if (W <= 0 || H <= 0)
        return;
    const int k = view.m_nScale;
    const int dpiX = ViewDpiX(doc), dpiY = ViewDpiY(doc);
    int& Ox = view.m_ptOrigin.x;
    int& Oy = view.m_ptOrigin.y;
    if (static_cast<double>(h) / H > static_cast<double>(w) / W) {
        const int n = std::max(1, MulDiv(k, h, H));
        view.m_nScale = n;
        Ox = MulDiv(MulDiv(left, 254, dpiX) + Ox, k, n) - MulDiv((W - MulDiv(w, k, n)) / 2, 254, dpiX);
        Oy = MulDiv(Oy - MulDiv(top, 254, dpiY), k, n);
    } else {
        const int n = std::max(1, MulDiv(k, w, W));
        view.m_nScale = n;
        Ox = MulDiv(MulDiv(left, 254, dpiX) + Ox, k, n);
        Oy = MulDiv((H - MulDiv(h, k, n)) / 2, 254, dpiY) + MulDiv(Oy - MulDiv(top, 254, dpiY), k, n);
    }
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
    const int dx = maxX - minX, dy = maxY - minY;
    const int mv = MulDiv(view.m_nSetting[CViewPos::DimOffsetX], dpiY, 254);
    const int mh = MulDiv(view.m_nSetting[CViewPos::DimOffsetY], dpiX, 254);
    const int usableH = H - mv - 60, usableW = W - mh - 60;
    const double ry = static_cast<double>(dy) / usableH;
    const double rx = static_cast<double>(dx) / usableW;
    // A window with no room left in the governing direction (none at all
    // included, which would divide by zero) draws at 1 : 1000.
    auto scaleFor = [](int extent, int usable) {
        if (usable <= 0)
            return 1000;
        const int q = extent / usable;
        return q >= 2 ? q : 1;
    };
    int n;
    if (ry > rx) {
        n = scaleFor(dy, usableH);
        view.m_ptOrigin.x = MulDiv(minX / n - (W - dx / n) / 2, 254, dpiX);
        view.m_ptOrigin.y = MulDiv(dy / n - maxY / n + 30, 254, dpiY);
    } else {
        n = scaleFor(dx, usableW);
        view.m_ptOrigin.x = MulDiv(minX / n - mh - 30, 254, dpiX);
        view.m_ptOrigin.y = MulDiv((H - dy / n) / 2 - minY / n - 30, 254, dpiY);
    }
    view.m_nScale = n;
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
