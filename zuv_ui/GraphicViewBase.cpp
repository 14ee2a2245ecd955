/*
 * Implements the mouse, key, zoom and print handling the graphic views share, as a state machine
 * on m_drag. The Start functions enter a state, most of them with the mouse captured; OnMouseMove
 * updates that state's overlay and invalidates only the area it covers, and button-up, capture
 * loss and the right button end the state through the derived view's hooks (EndBand, EndTracker,
 * EndMember). The view observes the document from OnCreate until OnDestroy or destruction, and
 * OnUpdate repaints it. Pixel offsets become paper offsets of tenths of a millimetre through
 * MulDiv by 254 over the document's resolution.
 */
#include "zuv_ui/GraphicViewBase.h"

#include "framework/gdi/DCScopes.h"
#include "framework/ui/Frame.h"
#include "framework/ui/Print.h"
#include "framework/ui/WinApp.h"
#include "zuv_ui/ViewCursors.h"
#include "zuv_view/Zoom.h"

#include <algorithm>

CGraphicViewBase::CGraphicViewBase(ObservedDocument& doc) : m_observed(doc) { RegisterViewCursors(); }

CGraphicViewBase::~CGraphicViewBase()
{
    // The flag keeps a view destroyed without OnDestroy from staying attached, and keeps an
    // observer that has already been removed from being removed twice.
    if (m_bObserving)
        m_observed.RemoveObserver(this);
}

int CGraphicViewBase::OnCreate()
{
    // The context menus of the graphic views.
    constexpr UINT kContextMenu = 104;
    // A failed base creation returns before the view attaches, so a window that was never made is
    // never an observer.
    if (CView::OnCreate() == -1)
        return -1;
    m_contextMenu.LoadMenu(kContextMenu);
    m_observed.AddObserver(this);
    m_bObserving = true;
    return 0;
}

void CGraphicViewBase::OnDestroy()
{
    if (m_bObserving) {
        m_observed.RemoveObserver(this);
        m_bObserving = false;
    }
    CView::OnDestroy();
}

void CGraphicViewBase::OnUpdate(CView*, LPARAM, CObject*)
{
    // Sketch mode is cleared so that the full repaint draws the whole picture rather than member
    // lines only.
    m_bSketch = false;
    Invalidate(TRUE);
    RetakePrintPreview(*this);
}

void CGraphicViewBase::OnPrepareDC(CDC* pDC, CPrintInfo* info)
{
    if (pDC)
        pDC->SetBkMode(TRANSPARENT);
    CView::OnPrepareDC(pDC, info);
}

// ---- printing ----

void CGraphicViewBase::OnBeginPrinting(CDC* pDC, CPrintInfo* info)
{
    // The pointer is kept only between the begin and end of the job; OnEndPrinting sets it back to
    // null.
    m_pCurrentPrintInfo = info;
    CView::OnBeginPrinting(pDC, info);
}

void CGraphicViewBase::OnEndPrinting(CDC* pDC, CPrintInfo* info)
{
    m_pCurrentPrintInfo = nullptr;
    CView::OnEndPrinting(pDC, info);
}

void CGraphicViewBase::OnPrintSettingsChanged() { RetakePrintPreview(*this); }

void CGraphicViewBase::OnPreviewPagesChanged(CDC*, CPrintInfo* info)
{
    // A zero or negative page count from the derived view still gives the preview one page.
    if (info)
        info->SetMaxPage(static_cast<UINT>(std::max(1, PrintPageCount())));
}

// ---- zoom ----

void CGraphicViewBase::OnZoomOut()
{
    ApplyScale(ZoomOutStep(ViewScale()), nullptr);
    Repaint();
}

void CGraphicViewBase::OnZoomIn()
{
    // ZoomInStep gives 0 when there is no further step in; the scale is then left unchanged.
    const int next = ZoomInStep(ViewScale());
    if (next == 0)
        return;
    ApplyScale(next, nullptr);
    Repaint();
}

void CGraphicViewBase::WheelZoom(short delta, CPoint client)
{
    const int n = ViewScale();
    const int next = delta > 0 ? ZoomInStep(n) : ZoomOutStep(n);
    if (next == 0)
        return;
    ApplyScale(next, &client);
    Repaint();
}

BOOL CGraphicViewBase::OnMouseWheel(UINT, short delta, CPoint screenPoint)
{
    // The wheel point arrives in screen coordinates; it is zoomed about only when it falls inside
    // the client area, and TRUE is returned either way.
    CPoint p = screenPoint;
    ScreenToClient(&p);
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(p))
        WheelZoom(delta, p);
    return TRUE;
}

// ---- the operations ----

void CGraphicViewBase::StartBand(UINT flags, CPoint point)
{
    // Capturing keeps the move and button-up messages coming when the mouse leaves the window; the
    // band starts as a single point.
    SetCapture();
    m_drag = Drag::Band;
    m_ptPress = m_ptCurrent = point;
    m_nPressFlags = flags;
}

void CGraphicViewBase::StartPan(CPoint point)
{
    SetCapture();
    m_drag = Drag::Pan;
    m_ptPress = m_ptCurrent = point;
    // The cursor being replaced is kept so that EndPanCursor can put it back.
    m_panCursorBefore = ::SetCursor(LoadCursorId(kViewPanCursor));
}

void CGraphicViewBase::EndPanCursor()
{
    if (m_panCursorBefore)
        ::SetCursor(m_panCursorBefore);
    // Cleared so that a second call restores nothing.
    m_panCursorBefore = 0;
}

void CGraphicViewBase::StartTracker(int label, CRectTracker tracker, CPoint point, int hit, bool copy)
{
    SetCapture();
    m_drag = Drag::Tracker;
    m_tracker = tracker;
    m_tracker.BeginDrag(point, hit);
    m_nTrackLabel = label;
    m_bCopyDrag = copy;
    // The view is invalidated without erasing the background so that the tracker's frame appears
    // at once.
    Invalidate(FALSE);
}

void CGraphicViewBase::StartMemberLine(CPoint device)
{
    // The line follows the mouse over the view without holding the mouse:
    // a click elsewhere (a toolbar button, the tree) goes where it was aimed,
    // and the change of mode or of the focus it brings drops the line.
    m_drag = Drag::Member;
    m_ptMemberStart = m_ptMemberEnd = device;
}

void CGraphicViewBase::MoveMemberLineEnd(CPoint device)
{
    // The old extent is taken before the end moves, so the stale line is repainted along with the
    // new one.
    const CRect before(m_ptMemberStart, m_ptMemberEnd);
    m_ptMemberEnd = device;
    InvalidateOverlay(before, CRect(m_ptMemberStart, m_ptMemberEnd));
}

void CGraphicViewBase::PanBy(CPoint from, CPoint to)
{
    if (from == to)
        return;
    // Device y grows downward, so the y sign is reversed against x. Dragging 96 px right at 96 dpi
    // gives MulDiv(-96,254,96) = -254, which moves the origin 25.4 mm left so that the drawing
    // follows the mouse.
    MoveOrigin(MulDiv(from.x - to.x, 254, ZoomDpiX()), MulDiv(to.y - from.y, 254, ZoomDpiY()));
}

void CGraphicViewBase::OnMouseMove(UINT flags, CPoint point)
{
    switch (m_drag) {
    case Drag::Band: {
        // Only where the band was and is now is painted again.
        const CRect before(m_ptPress, m_ptCurrent);
        m_ptCurrent = point;
        InvalidateOverlay(before, CRect(m_ptPress, m_ptCurrent));
        break;
    }
    case Drag::Member: TrackMember(flags, point); break;
    case Drag::Tracker: {
        CRect before, after;
        m_tracker.GetTrueRect(&before);
        m_tracker.DragTo(point);
        m_tracker.GetTrueRect(&after);
        InvalidateOverlay(before, after);
        break;
    }
    case Drag::Pan:
        // During a pan the view is in sketch mode and the whole window is repainted; m_ptCurrent
        // advances so that each move pans only by its own increment.
        m_bSketch = true;
        PanBy(m_ptCurrent, point);
        m_ptCurrent = point;
        Invalidate(TRUE);
        break;
    case Drag::None: break;
    }
    CView::OnMouseMove(flags, point);
}

void CGraphicViewBase::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_drag == Drag::Band) {
        // The state is reset before ReleaseCapture, so the OnCaptureChanged this triggers sees
        // Drag::None and does not treat the release as a cancel.
        m_drag = Drag::None;
        ReleaseCapture();
        EndBand(flags, point);
    } else if (m_drag == Drag::Tracker) {
        // The last DragTo puts the tracker at the release point before EndDrag reports whether it
        // changed.
        m_tracker.DragTo(point);
        const bool changed = m_tracker.EndDrag();
        m_drag = Drag::None;
        ReleaseCapture();
        EndTracker(changed, m_tracker.m_rect);
    }
    CView::OnLButtonUp(flags, point);
}

void CGraphicViewBase::OnMButtonUp(UINT flags, CPoint point)
{
    if (m_drag == Drag::Pan) {
        // The final increment is panned, then sketch mode ends and the full picture is repainted;
        // the order against ReleaseCapture is the same as for the band.
        m_drag = Drag::None;
        m_bSketch = false;
        PanBy(m_ptCurrent, point);
        ReleaseCapture();
        EndPanCursor();
        Invalidate(TRUE);
    }
    CView::OnMButtonUp(flags, point);
}

void CGraphicViewBase::OnKeyUp(UINT ch, UINT repeat, UINT flags)
{
    // Sketch mode left over from a key is ended on key release only when no mouse operation holds
    // it.
    if (m_bSketch && m_drag == Drag::None) {
        m_bSketch = false;
        Invalidate(TRUE);
    }
    CView::OnKeyUp(ch, repeat, flags);
}

void CGraphicViewBase::OnCaptureChanged(CWnd* wnd)
{
    // Capture taken by another window ends the current operation as a cancel; the state is cleared
    // before the repaint so that no overlay is drawn.
    if (wnd != this && m_drag != Drag::None) {
        const Drag drag = m_drag;
        m_drag = Drag::None;
        m_bSketch = false;
        if (drag == Drag::Pan)
            EndPanCursor();
        if (drag == Drag::Member)
            Repaint();
        else
            Invalidate(TRUE);
    }
    CView::OnCaptureChanged(wnd);
}

BOOL CGraphicViewBase::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    // Out-of-range modes count as 0 and get the cross; mode 2 gets the zoom cursor, and neither
    // mode looks at trackers.
    const int mode = LeftButtonMode(MouseModeWord());
    if (mode == 0 || mode == 2) {
        ::SetCursor(mode == 0 ? IDC_CROSS : LoadCursorId(kViewZoomCursor));
        return TRUE;
    }
    CPoint p;
    GetCursorPos(&p);
    ScreenToClient(&p);
    int hit = CRectTracker::hitNothing;
    if (mode == 4) {
        if (const CRect range = PrintRangeOnScreen(); !range.IsRectEmpty())
            hit = LabelTracker(range).HitTest(p);
    } else {
        hit = SelectedLabelHit(p);
        // The high bit of GetKeyState marks Ctrl as down; Ctrl inside a label shows the copy
        // cursor.
        if (hit == CRectTracker::hitMiddle && (GetKeyState(VK_CONTROL) & 0x8000)) {
            ::SetCursor(LoadCursorId(kViewCopyCursor));
            return TRUE;
        }
    }
    if (hit != CRectTracker::hitNothing) {
        ::SetCursor(CRectTracker::CursorOf(hit));
        return TRUE;
    }
    return CView::OnSetCursor(wnd, hitTest, message);
}

void CGraphicViewBase::OnLButtonDblClk(UINT flags, CPoint point)
{
    // The command that edits the first selected element.
    constexpr UINT kEditElementCommand = 34008;
    // An open member line is ended first, so the edit command does not run with it pending.
    DropMemberLine();
    OnCommand(kEditElementCommand, 0, nullptr);
    CView::OnLButtonDblClk(flags, point);
}

void CGraphicViewBase::OnRButtonDown(UINT flags, CPoint point)
{
    // The press only cancels the member line; it neither switches the mode nor reaches the base
    // handler.
    if (m_drag == Drag::Member) {
        EndMember(false);
        return;
    }
    // While a band, pan or tracker holds the capture, the mode is left unchanged.
    if (!GetCapture())
        MouseModeWord() = RightButtonMode(MouseModeWord(), HasElementSelection(), PreviousMouseMode());
    CView::OnRButtonDown(flags, point);
}

void CGraphicViewBase::OnKillFocus(CWnd* newWnd)
{
    DropMemberLine();
    CView::OnKillFocus(newWnd);
}

void CGraphicViewBase::DropMemberLine()
{
    if (m_drag == Drag::Member)
        EndMember(false);
}

void CGraphicViewBase::OnMButtonDown(UINT flags, CPoint point)
{
    if (m_drag == Drag::Member) {
        CRect client;
        GetClientRect(&client);
        // Recentres on the press. Example: an 800 px wide client, x 500, 96 dpi gives
        // MulDiv(100,254,96) = 265 tenths of a millimetre; MemberLineMoved then re-places the
        // line.
        MoveOrigin(MulDiv(point.x - client.Width() / 2, 254, ZoomDpiX()),
                   MulDiv(client.Height() / 2 - point.y, 254, ZoomDpiY()));
        MemberLineMoved();
        return;
    }
    // A pan starts only when no other operation is running.
    if (m_drag == Drag::None)
        StartPan(point);
    CView::OnMButtonDown(flags, point);
}

bool CGraphicViewBase::MemberLineKey(UINT ch)
{
    // The origin's step while a member is drawn (tenths of a millimetre).
    constexpr int kMemberLineStep = 50;
    switch (ch) {
    case VK_ESCAPE: EndMember(false); return true;
    case VK_PRIOR: OnZoomOut(); break;
    case VK_NEXT: OnZoomIn(); break;
    case VK_LEFT: MoveOrigin(-kMemberLineStep, 0); break;
    case VK_UP: MoveOrigin(0, kMemberLineStep); break;
    case VK_RIGHT: MoveOrigin(kMemberLineStep, 0); break;
    case VK_DOWN: MoveOrigin(0, -kMemberLineStep); break;
    // Other keys return false so the caller handles them; Esc returns before MemberLineMoved
    // because the line has already ended.
    default: return false;
    }
    MemberLineMoved();
    return true;
}

bool CGraphicViewBase::EndMemberLineByPress(UINT flags, CPoint point, bool memberMode)
{
    CRect client;
    GetClientRect(&client);
    if (memberMode && client.PtInRect(point)) {
        // The second press ends the member at the point under the cursor.
        TrackMember(flags, point);
        EndMember(true);
        return true;
    }
    // A press outside the picture, or after the mode changed, adds nothing.
    EndMember(false);
    // A press inside the client area in another mode returns false, so the caller goes on to
    // handle the press itself.
    return !client.PtInRect(point);
}

// ---- overlay ----

void CGraphicViewBase::DrawOverlay(CDC& dc)
{
    if (m_drag == Drag::Tracker) {
        m_tracker.Draw(&dc);
        return;
    }
    if (m_drag != Drag::Band && m_drag != Drag::Member)
        return;
    // Pen width 0 draws one pixel wide: dotted for the band, solid for the member line.
    CPen pen(m_drag == Drag::Band ? PS_DOT : PS_SOLID, 0, RGB(0, 0, 0));
    ScopedSelect<CPen> select(dc, &pen);
    if (m_drag == Drag::Band) {
        // The null brush leaves the band's inside unfilled over the picture.
        ScopedStock brush(dc, NULL_BRUSH);
        CRect r(m_ptPress, m_ptCurrent);
        // The band can be dragged up or left, so its corners are ordered before drawing.
        r.NormalizeRect();
        dc.Rectangle(r);
    } else {
        dc.MoveTo(m_ptMemberStart);
        dc.LineTo(m_ptMemberEnd);
    }
}

void CGraphicViewBase::InvalidateOverlay(CRect before, CRect after)
{
    before.NormalizeRect();
    after.NormalizeRect();
    // The union of both rectangles, widened by 2 px for the pen and frame edges: (10,10,50,40) and
    // (10,10,60,30) give (8,8,62,42); the area is not erased.
    CRect both(std::min(before.left, after.left), std::min(before.top, after.top),
               std::max(before.right, after.right), std::max(before.bottom, after.bottom));
    both.InflateRect(2, 2);
    InvalidateRect(&both, FALSE);
}

int CGraphicViewBase::RightButtonMode(int mode, bool selection, int& previous)
{
    // The stored return mode is first forced to 0 or 1. Mode 0 or an out-of-range mode gives 1;
    // mode 3 gives 3 with a selection and 0 without one.
    ModeToReturnTo(previous);
    if (LeftButtonMode(mode) == 0)
        return 1;
    return selection ? mode : 0;
}

void CGraphicViewBase::TrackSelectionMenu(CMenu& menu, CPoint screenPoint, bool node, bool member, bool label)
{
    // The popups' places in the context menu.
    enum { kNodePopup = 1, kMemberPopup = 2, kLabelPopup = 3 };
    // No menu is shown while the mouse is captured or before the menu is loaded.
    if (GetCapture() || !menu.IsLoaded())
        return;
    // A node takes precedence over a member and a member over a label; with none selected no popup
    // opens.
    const int popup = node ? kNodePopup : member ? kMemberPopup : label ? kLabelPopup : -1;
    if (CMenu* sub = popup >= 0 ? menu.GetSubMenu(popup) : nullptr)
        sub->TrackPopupMenu(TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, this);
}

void CGraphicViewBase::PostScale(int scale)
{
    // The scale goes in lParam of WM_APP + 1, posted so that the main window handles it later;
    // without a main window nothing is sent.
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_APP + 1, 0, scale);
}
