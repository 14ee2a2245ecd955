/*
 * Paints the sheets of the shown kinds, prints and previews them page by page, and scrolls them by
 * dragging with the left button. All drawing goes through the shared DesignSheets, using the
 * records held by the parent CDesignFrame. Every paint or print handler fetches those records
 * again through Records() and does nothing when they are null or the sheets have no results. Each
 * paint stores the sheets' extent, and FitScrollSizes turns that extent into the scroll range.
 * OnBeginPrinting counts the pages and column widths, and OnPrint reuses them for every page. The
 * press, move and release handlers share m_dragging, the press point and the scroll position at
 * the press.
 */
#include "zuv_ui/DesignView.h"

#include "framework/gdi/DC.h"
#include "framework/ui/Print.h"
#include "zuv_ui/DesignFrame.h"

#include <algorithm>

// Every kind starts shown.
CDesignView::CDesignView(DesignSheets& sheets) : m_sheets(sheets) { m_shown.fill(true); }

DesignWindowRecords* CDesignView::Records() const
{
    // The records belong to the frame, so a view outside a CDesignFrame gets null here.
    auto* frame = dynamic_cast<CDesignFrame*>(GetParentFrame());
    return frame ? &frame->Records() : nullptr;
}

void CDesignView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    // The range starts empty; the first paint that shows sheets sets it from their extent.
    SetScrollSizes(MM_TEXT, CSize(0, 0));
    // The lists and records belong to the window: a further pane reads
    // them as the first one built them.
    if (DesignWindowRecords* records = Records(); records && !records->built)
        m_sheets.BuildLists(*records);
}

void CDesignView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
    // A preview of the sheets shows them as they are now.
    RetakePrintPreview(*this);
}

void CDesignView::OnPrepareDC(CDC* pDC, CPrintInfo* info)
{
    if (pDC)
        pDC->SetBkMode(TRANSPARENT);
    CScrollView::OnPrepareDC(pDC, info);
}

void CDesignView::OnDraw(CDC* pDC)
{
    DesignWindowRecords* records = Records();
    if (!pDC || !records || !m_sheets.HasResults())
        return;
    CRect client;
    GetClientRect(&client);
    CRect clip;
    // Drawing is limited to the area being painted; GetClipBox returning 0 (an error) falls back
    // to the whole client.
    if (pDC->GetClipBox(&clip) != 0)
        clip.IntersectRect(clip, client);
    else
        clip = client;
    // The scroll position lets DrawScreen draw only the part in view.
    const DesignScreenExtent extent = m_sheets.DrawScreen(*records, m_shown, *pDC, GetScrollPosition(), clip);
    // A paint that showed nothing keeps the previous extent and scroll range.
    if (!extent.shown)
        return;
    m_extent = extent;
    FitScrollSizes();
}

void CDesignView::OnSize(UINT type, int cx, int cy)
{
    CScrollView::OnSize(type, cx, cy);
    if (m_extent.shown)
        FitScrollSizes();
}

void CDesignView::FitScrollSizes()
{
    CRect client;
    GetClientRect(&client);
    // Example: a client 800 wide with sheets 1200 wide gives a horizontal range of 1200; a client
    // 1300 wide gives 0, which removes that scroll bar.
    const CSize total(client.Width() < m_extent.width ? m_extent.width : 0,
                      client.Height() < m_extent.height ? m_extent.height : 0);
    // Only a changed size is set, so a repaint with the same extent leaves the scroll state alone.
    if (total != GetTotalSize())
        SetScrollSizes(MM_TEXT, total);
}

bool CDesignView::HasSheetsToPrint() const
{
    const DesignWindowRecords* records = Records();
    if (!records || !m_sheets.HasResults())
        return false;
    // The show flags and the record lists are indexed by the same kind number.
    for (size_t k = 0; k < m_shown.size(); ++k)
        if (m_shown[k] && !records->lists[k].empty())
            return true;
    return false;
}

BOOL CDesignView::OnPreparePrinting(CPrintInfo* info)
{
    // An empty page would look like a printout of the sheets.
    if (!HasSheetsToPrint())
        return FALSE;
    return DoPreparePrinting(info);
}

void CDesignView::OnBeginPrinting(CDC* pDC, CPrintInfo* info)
{
    DesignWindowRecords* records = Records();
    if (!pDC || !info)
        return;
    // A preview whose sheets went while it ran keeps one empty page to
    // show (a job without sheets is refused before it begins).
    int pages = 1;
    // Cleared so that the widths CountPages fills belong to this job alone.
    m_printWidths.Clear();
    if (records && m_sheets.HasResults())
        pages = std::max(1, m_sheets.CountPages(*records, m_shown, *pDC, &m_printWidths));
    m_countedPages = pages;
    info->SetMaxPage(static_cast<UINT>(pages));
}

void CDesignView::OnPrint(CDC* pDC, CPrintInfo* info)
{
    DesignWindowRecords* records = Records();
    if (!pDC || !info || !records || !m_sheets.HasResults())
        return;
    // The current page is CPrintInfo's 1-based number, passed with the counted maximum.
    m_sheets.PrintPage(*records, m_shown, *pDC, static_cast<int>(info->m_nCurPage),
                       static_cast<int>(info->GetMaxPage()), &m_printWidths);
}

void CDesignView::ToggleKind(DesignSheetKind kind)
{
    // A reference, so the flip writes into m_shown itself.
    bool& shown = m_shown[static_cast<size_t>(kind)];
    shown = !shown;
    Invalidate(TRUE);
}

void CDesignView::DeclareCommands(CommandMap& map)
{
    CScrollView::DeclareCommands(map);
    for (const auto& [kind, command] : m_sheets.Toggles()) {
        // The init-capture copies the bound kind, because a structured binding cannot be captured
        // directly before C++20.
        map.On(command, [this, kind = kind] { ToggleKind(kind); });
        map.OnUpdate(command, [this, kind = kind](CCmdUI* ui) { ui->SetCheck(IsShown(kind) ? 1 : 0); });
    }
    map.On(ID_FILE_PRINT, [this] { OnFilePrint(); });
    map.On(ID_FILE_PRINT_DIRECT, [this] { OnFilePrintDirect(); });
    map.On(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
    // The three print commands are greyed whenever HasSheetsToPrint is false.
    for (UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(HasSheetsToPrint()); });
}

// ---- drag scrolling ----

void CDesignView::OnLButtonDown(UINT flags, CPoint point)
{
    CScrollView::OnLButtonDown(flags, point);
    // Capture keeps the moves and the release coming while the cursor is outside the pane.
    SetCapture();
    m_oldCursor = ::SetCursor(LoadCursorId(kDesignDragCursor));
    m_dragging = true;
    m_pressPoint = point;
    m_pressScroll = GetScrollPosition();
}

void CDesignView::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_dragging) {
        CScrollView::OnMouseMove(flags, point);
        return;
    }
    const CSize total = GetTotalSize();
    // Each move is measured from the press, not from the previous move. Example: pressed at x 100
    // with scroll 50, moved to x 60, scrolls to 50 + 100 - 60 = 90. An axis with no range stays at
    // 0.
    const CPoint to(total.cx > 0 ? m_pressScroll.x + m_pressPoint.x - point.x : 0,
                    total.cy > 0 ? m_pressScroll.y + m_pressPoint.y - point.y : 0);
    ScrollToPosition(to);
}

void CDesignView::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_dragging) {
        // The flag is cleared before ReleaseCapture, which raises the capture-changed message, so
        // OnCaptureChanged does not end the drag a second time.
        m_dragging = false;
        ReleaseCapture();
        ::SetCursor(m_oldCursor);
    }
    CScrollView::OnLButtonUp(flags, point);
}

void CDesignView::OnCaptureChanged(CWnd* wnd)
{
    // The mouse taken elsewhere ends the drag where it stands.
    if (m_dragging && wnd != this) {
        // The capture is already gone, so only the flag and the cursor are restored.
        m_dragging = false;
        ::SetCursor(m_oldCursor);
    }
    CScrollView::OnCaptureChanged(wnd);
}

BOOL CDesignView::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    // Over the client area the hand cursor shows, or the drag cursor while dragging.
    if (hitTest == HTCLIENT) {
        ::SetCursor(LoadCursorId(m_dragging ? kDesignDragCursor : kDesignHandCursor));
        return TRUE;
    }
    return CScrollView::OnSetCursor(wnd, hitTest, message);
}
