/*
 * Keeps a view's scroll position inside the range that its total size and its client size allow,
 * and mirrors that position on the platform scroll bars. SetScrollSizes stores the sizes, then
 * UpdateBars clamps the position and shows or hides each bar. OnSize runs UpdateBars again because
 * a new client size moves the limits. The bar, wheel and key handlers each work out a target point
 * and pass it to ScrollToPosition, which clamps it, moves the thumbs of the shown bars and
 * repaints. Limit is the bound they all share.
 */
#include "framework/ui/ScrollView.h"

#include <algorithm>

namespace {

// A notch of the wheel and the lines it scrolls (the platforms' default).
constexpr int kWheelDelta = 120;
constexpr int kWheelLines = 3;

} // namespace

void CScrollView::SetScrollSizes(int /*mapMode*/, CSize total, CSize page, CSize line)
{
    m_total = CSize(std::max(0, static_cast<int>(total.cx)), std::max(0, static_cast<int>(total.cy)));
    m_page = CSize(page.cx > 0 ? page.cx : m_total.cx / 10, page.cy > 0 ? page.cy : m_total.cy / 10);
    m_line = CSize(line.cx > 0 ? line.cx : m_page.cx / 10, line.cy > 0 ? line.cy : m_page.cy / 10);
    UpdateBars();
}

int CScrollView::Limit(int bar) const
{
    CRect client;
    GetClientRect(&client);
    const int total = bar == SB_HORZ ? m_total.cx : m_total.cy;
    const int shown = bar == SB_HORZ ? client.Width() : client.Height();
    // For a total of 1000 and a client 400 wide the limit is 600; content that fits in the client
    // gives 0.
    return std::max(0, total - shown);
}

void CScrollView::UpdateBars()
{
    const CPoint old = m_position;
    m_position.x = std::clamp(static_cast<int>(m_position.x), 0, Limit(SB_HORZ));
    m_position.y = std::clamp(static_cast<int>(m_position.y), 0, Limit(SB_VERT));
    for (int bar : {SB_HORZ, SB_VERT}) {
        // The client as it is now: showing or hiding the other bar may have
        // changed it (and set the bars again meanwhile).
        CRect client;
        GetClientRect(&client);
        const int total = bar == SB_HORZ ? m_total.cx : m_total.cy;
        const int shown = bar == SB_HORZ ? client.Width() : client.Height();
        const bool scrolls = total > 0 && Limit(bar) > 0;
        if (scrolls) {
            SCROLLINFO si;
            si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            si.nMin = 0;
            // With nMax at total - 1 and nPage the shown size, the platform's largest thumb
            // position is total - shown, the same as Limit: total 1000 and shown 400 give the
            // range 0..999 and a top position of 600.
            si.nMax = total - 1;
            si.nPage = static_cast<UINT>(std::max(shown, 1));
            si.nPos = bar == SB_HORZ ? m_position.x : m_position.y;
            SetScrollInfo(bar, &si, TRUE);
        }
        ShowScrollBar(bar, scrolls ? TRUE : FALSE);
    }
    if (old != m_position)
        Invalidate(TRUE);
}

void CScrollView::ScrollToPosition(CPoint point)
{
    const CPoint old = m_position;
    m_position.x = std::clamp(static_cast<int>(point.x), 0, Limit(SB_HORZ));
    m_position.y = std::clamp(static_cast<int>(point.y), 0, Limit(SB_VERT));
    if (old == m_position)
        return;
    if (IsScrollBarShown(SB_HORZ))
        SetScrollPos(SB_HORZ, m_position.x, TRUE);
    if (IsScrollBarShown(SB_VERT))
        SetScrollPos(SB_VERT, m_position.y, TRUE);
    Invalidate(TRUE);
}

void CScrollView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    UpdateBars();
}

void CScrollView::OnScroll(int bar, UINT code, UINT pos)
{
    const bool horizontal = bar == SB_HORZ;
    int at = horizontal ? m_position.x : m_position.y;
    // Floored at 1 so that the line and page codes still move the view when the derived sizes came
    // out 0.
    const int line = std::max(1, static_cast<int>(horizontal ? m_line.cx : m_line.cy));
    const int page = std::max(1, static_cast<int>(horizontal ? m_page.cx : m_page.cy));
    switch (code) {
    case SB_LINEUP: at -= line; break;
    case SB_LINEDOWN: at += line; break;
    case SB_PAGEUP: at -= page; break;
    case SB_PAGEDOWN: at += page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: at = static_cast<int>(pos); break;
    case SB_TOP: at = 0; break;
    case SB_BOTTOM: at = Limit(bar); break;
    default: return;
    }
    ScrollToPosition(horizontal ? CPoint(at, m_position.y) : CPoint(m_position.x, at));
}

void CScrollView::OnHScroll(UINT code, UINT pos, CWnd*) { OnScroll(SB_HORZ, code, pos); }
void CScrollView::OnVScroll(UINT code, UINT pos, CWnd*) { OnScroll(SB_VERT, code, pos); }

BOOL CScrollView::OnMouseWheel(UINT, short delta, CPoint)
{
    // The wheel scrolls vertically whenever that direction scrolls, and sideways only otherwise;
    // FALSE leaves the message unhandled when neither direction scrolls.
    const bool vertical = Limit(SB_VERT) > 0;
    if (!vertical && Limit(SB_HORZ) == 0)
        return FALSE;
    const int line = std::max(1, static_cast<int>(vertical ? m_line.cy : m_line.cx));
    // One notch up is a delta of +120; with a line of 20 it gives MulDiv(-120, 60, 120) = -60, so
    // the view moves 60 units towards the top. A negative delta scrolls down.
    const int by = MulDiv(-delta, kWheelLines * line, kWheelDelta);
    ScrollToPosition(vertical ? CPoint(m_position.x, m_position.y + by) : CPoint(m_position.x + by, m_position.y));
    return TRUE;
}

void CScrollView::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    CRect client;
    GetClientRect(&client);
    // Paging by keys uses the client height, not the page size given to SetScrollSizes; keys not
    // listed, Home and End among them, go to the base view.
    const int page = std::max(1, client.Height());
    const int lineX = std::max(1, static_cast<int>(m_line.cx)), lineY = std::max(1, static_cast<int>(m_line.cy));
    CPoint to = m_position;
    switch (ch) {
    case VK_PRIOR: to.y -= page; break;
    case VK_NEXT: to.y += page; break;
    case VK_UP: to.y -= lineY; break;
    case VK_DOWN: to.y += lineY; break;
    case VK_LEFT: to.x -= lineX; break;
    case VK_RIGHT: to.x += lineX; break;
    default: CView::OnKeyDown(ch, repeat, flags); return;
    }
    ScrollToPosition(to);
}
