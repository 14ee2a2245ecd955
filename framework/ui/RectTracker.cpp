#include "framework/ui/RectTracker.h"

#include "framework/gdi/DC.h"
#include "framework/gdi/GdiObject.h"
#include "framework/ui/UiTypes.h"

CRect CRectTracker::HandleRect(int k) const
{
    CRect r = m_rect;
    r.NormalizeRect();
    const int s = m_nHandleSize;
    // Outside handles lie beyond the rectangle's edges, inside ones within.
    const int out = (m_nStyle & resizeOutside) ? s : 0;
    const int left = r.left - out, top = r.top - out, right = r.right + out - s, bottom = r.bottom + out - s;
    const int midX = (r.left + r.right - s) / 2, midY = (r.top + r.bottom - s) / 2;
    static constexpr int kCorner[8][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 0}, {2, 1}, {1, 2}, {0, 1}};
    const int xs[3] = {left, midX, right}, ys[3] = {top, midY, bottom};
    const int x = xs[kCorner[k][0]], y = ys[kCorner[k][1]];
    return CRect(x, y, x + s, y + s);
}

void CRectTracker::GetTrueRect(CRect* rect) const
{
    CRect r = m_rect;
    r.NormalizeRect();
    if (m_nStyle & resizeOutside)
        r.InflateRect(m_nHandleSize, m_nHandleSize);
    *rect = r;
}

int CRectTracker::HitTest(CPoint point) const
{
    for (int k = 0; k < 8; ++k) {
        const CRect h = HandleRect(k);
        if (point.x >= h.left && point.x < h.right && point.y >= h.top && point.y < h.bottom)
            return k;
    }
    CRect r = m_rect;
    r.NormalizeRect();
    return r.PtInRect(point) ? hitMiddle : hitNothing;
}

UINT CRectTracker::CursorOf(int hit)
{
    switch (hit) {
    case hitTopLeft:
    case hitBottomRight: return IDC_SIZENWSE;
    case hitTopRight:
    case hitBottomLeft: return IDC_SIZENESW;
    case hitTop:
    case hitBottom: return IDC_SIZENS;
    case hitLeft:
    case hitRight: return IDC_SIZEWE;
    case hitMiddle: return IDC_SIZEALL;
    default: return 0;
    }
}

void CRectTracker::Draw(CDC* dc) const
{
    if (!dc)
        return;
    CRect r = m_rect;
    r.NormalizeRect();
    CPen dotted(PS_DOT, 0, RGB(0, 0, 0));
    CPen* oldPen = dc->SelectObject(&dotted);
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    dc->Rectangle(r);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    for (int k = 0; k < 8; ++k)
        dc->FillSolidRect(HandleRect(k), RGB(0, 0, 0));
}

bool CRectTracker::BeginDrag(CPoint point, int hit)
{
    m_nDragHit = hit != hitNothing ? hit : HitTest(point);
    m_ptDragStart = point;
    m_rcDragStart = m_rect;
    m_rcDragStart.NormalizeRect();
    return m_nDragHit != hitNothing;
}

void CRectTracker::DragTo(CPoint point)
{
    if (m_nDragHit == hitNothing)
        return;
    const int dx = point.x - m_ptDragStart.x, dy = point.y - m_ptDragStart.y;
    CRect r = m_rcDragStart;
    switch (m_nDragHit) {
    case hitMiddle: r.OffsetRect(dx, dy); break;
    case hitTopLeft: r.left += dx; r.top += dy; break;
    case hitTopRight: r.right += dx; r.top += dy; break;
    case hitBottomRight: r.right += dx; r.bottom += dy; break;
    case hitBottomLeft: r.left += dx; r.bottom += dy; break;
    case hitTop: r.top += dy; break;
    case hitRight: r.right += dx; break;
    case hitBottom: r.bottom += dy; break;
    case hitLeft: r.left += dx; break;
    default: break;
    }
    r.NormalizeRect();
    m_rect = r;
}

bool CRectTracker::EndDrag()
{
    const bool changed = m_nDragHit != hitNothing && m_rect != m_rcDragStart;
    m_nDragHit = hitNothing;
    return changed;
}
