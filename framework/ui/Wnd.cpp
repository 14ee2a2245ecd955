/*
 * Implements the base window: creation and destruction, the parent and child tree, state,
 * geometry, the invalid-area bookkeeping, scroll bars, timers and the dispatch of backend events
 * to overridable handlers. Process-wide statics hold the live-window map with a serial per
 * creation, the focused and capturing windows, and the flag that Default sets and the Dispatch
 * methods read after a handler returns. State changes reach the backend peer through SyncPeer,
 * which does nothing before creation or after destruction. Destruction tears down children,
 * timers, capture, focus, posted messages and device contexts before the peer is dropped.
 */
#include "framework/ui/Wnd.h"

#include "framework/ui/Frame.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Resources.h"
#include "framework/ui/WinApp.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Live windows by object, with a serial number per creation, so that a
// message or timer for a destroyed window (or for a new window at the same
// address) is recognised.
std::unordered_map<const CWnd*, uint64_t>& LiveWindows()
{
    // An address is in the map only between a successful registration in CreateCommon and
    // destruction; absence means not live.
    static std::unordered_map<const CWnd*, uint64_t> live;
    return live;
}

uint64_t& NextSerial()
{
    // Serials start at 1 so that SerialOf can use 0 for a window that is not live.
    static uint64_t serial = 1;
    return serial;
}

CWnd*& FocusWnd()
{
    static CWnd* focus = nullptr;
    return focus;
}

CWnd*& CaptureWnd()
{
    static CWnd* capture = nullptr;
    return capture;
}

// Whether the handler of the event being dispatched asked for the default
// processing. Nested dispatches keep their own answer.
bool& DefaultRequested()
{
    // Set by Default and read through DefaultScope by the Dispatch methods once the handler has
    // returned.
    static bool requested = false;
    return requested;
}

// Saves the flag, clears it for the handler about to run and restores the outer value on exit, so
// a handler that dispatches another event neither sees nor loses the inner answer.
class DefaultScope {
public:
    DefaultScope() : m_saved(DefaultRequested()) { DefaultRequested() = false; }
    ~DefaultScope() { DefaultRequested() = m_saved; }
    bool Requested() const { return DefaultRequested(); }

private:
    bool m_saved;
};

// Only moves and button presses map to a message; releases, double-clicks and the wheel give 0,
// which makes DispatchMouse skip OnSetCursor.
UINT MouseMessageOf(CWnd::MouseAction action)
{
    // The message numbers handed to OnSetCursor.
    switch (action) {
    case CWnd::MouseAction::Move: return 0x0200;
    case CWnd::MouseAction::LButtonDown: return 0x0201;
    case CWnd::MouseAction::RButtonDown: return 0x0204;
    case CWnd::MouseAction::MButtonDown: return 0x0207;
    default: return 0;
    }
}

} // namespace

// Returns 0 for a window that is not live, otherwise the serial it got at its current creation.
uint64_t CWnd::SerialOf(const CWnd* wnd)
{
    auto it = LiveWindows().find(wnd);
    return it == LiveWindows().end() ? 0 : it->second;
}

CWnd::CWnd() = default;

// A window still created is torn down fully; Unlink and the erase do nothing more after
// DestroyCommon, and also cover a window that was never created.
CWnd::~CWnd()
{
    if (m_bCreated)
        DestroyCommon();
    Unlink();
    LiveWindows().erase(this);
}

bool CWnd::IsLive(const CWnd* wnd) { return wnd && LiveWindows().count(wnd) != 0; }

size_t CWnd::LiveWindowCount() { return LiveWindows().size(); }

BOOL CWnd::Create(const wchar_t* text, DWORD style, const CRect& rect, CWnd* parent, UINT id)
{
    return CreateCommon(CString(text), style, rect, parent, id);
}

BOOL CWnd::CreateCommon(const CString& text, DWORD style, const CRect& rect, CWnd* parent, UINT id)
{
    // A second Create on a created window fails and changes nothing.
    if (m_bCreated)
        return FALSE;
    m_strText = text;
    m_dwStyle = style;
    m_rect = rect;
    // A rectangle given with its corners swapped, such as (10,10)-(0,0), is stored as
    // (0,0)-(10,10).
    m_rect.NormalizeRect();
    m_nID = id;
    m_bEnabled = (style & WS_DISABLED) == 0;
    m_bVisible = (style & WS_VISIBLE) != 0;
    // A child links into its parent's child list; any other window keeps the parent argument only
    // as its owner, which NotifyParent uses when there is no parent.
    if (style & WS_CHILD) {
        m_pParent = parent;
        if (parent)
            parent->m_children.push_back(this);
    } else {
        m_pParent = nullptr;
        m_pOwner = parent;
    }
    // (-1,-1) matches no real size, so the first DispatchSize always reaches OnSize.
    m_lastSize = CSize(-1, -1);
    m_scroll[0] = SCROLLINFO{};
    m_scroll[1] = SCROLLINFO{};
    // Each bar starts from a zeroed info, so its range is 0 to 100 with page and position 0.
    m_scroll[0].nMax = m_scroll[1].nMax = 100;
    m_scrollShown[0] = (style & WS_HSCROLL) != 0;
    m_scrollShown[1] = (style & WS_VSCROLL) != 0;
    m_bCreated = true;
    // Registered before the peer is made and OnCreate runs, so IsLive and SerialOf hold inside
    // them and messages posted from OnCreate are kept.
    LiveWindows()[this] = NextSerial()++;
    m_pPeer = GetUiBackend().CreatePeer(*this);
    // A return of -1 destroys the half-made window, which also drops its registration, and the
    // create fails.
    if (OnCreate() == -1) {
        DestroyWindow();
        return FALSE;
    }
    // The first size: the backend reports it again when it lays the window
    // out; the handler runs once per size.
    DispatchSize(m_rect.Width(), m_rect.Height());
    return TRUE;
}

// The parent takes ownership; the object is deleted when the parent's window is destroyed, not
// merely when it is unlinked.
void CWnd::AdoptChild(CWnd* parent, std::unique_ptr<CWnd> child)
{
    if (parent && child)
        parent->m_ownedChildren.push_back(std::move(child));
}

BOOL CWnd::DestroyWindow()
{
    // m_bDestroying turns a DestroyWindow made from OnDestroy or from a child's teardown into a
    // no-op returning FALSE.
    if (!m_bCreated || m_bDestroying)
        return FALSE;
    DestroyCommon();
    return TRUE;
}

void CWnd::DestroyCommon()
{
    m_bDestroying = true;
    // OnDestroy runs while children, timers, focus and the peer are still in place.
    OnDestroy();
    // Children go first: their backend objects live inside this window's.
    std::vector<CWnd*> children = m_children;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (IsLive(*it) && (*it)->m_bCreated)
            (*it)->DestroyWindow();
    for (UINT_PTR id : m_timers)
        GetUiBackend().StopTimer(*this, id);
    m_timers.clear();
    if (CaptureWnd() == this) {
        CaptureWnd() = nullptr;
        if (m_pPeer)
            m_pPeer->Capture(false);
    }
    // The focus is cleared when it sits on this window or on any of its descendants.
    if (FocusWnd() == this || (FocusWnd() && IsChild(FocusWnd())))
        FocusWnd() = nullptr;
    // Posted messages are dropped here as well; any that remain would fail the serial check once
    // the registration is erased.
    DropPostedMessages(this);
    // A device context not given back goes with its window.
    m_dcs.clear();
    m_pPeer.reset();
    m_bCreated = false;
    m_bDestroying = false;
    // From here SerialOf gives 0, so posted messages and timer ticks for this address are ignored
    // until a new Create assigns a new serial.
    LiveWindows().erase(this);
    Unlink();
    // Owned children (created with this window) go with it.
    std::vector<std::unique_ptr<CWnd>> owned = std::move(m_ownedChildren);
    owned.clear();
}

// Removes this window from its parent's list and detaches its direct children, which stay alive
// but lose their parent pointer.
void CWnd::Unlink()
{
    if (m_pParent) {
        auto& siblings = m_pParent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        m_pParent = nullptr;
    }
    for (CWnd* child : m_children)
        child->m_pParent = nullptr;
    m_children.clear();
}

// ---- tree ----

CWnd* CWnd::GetDlgItem(UINT id) const
{
    // Searches direct children only and returns the first match in creation order, or null.
    for (CWnd* child : m_children)
        if (child->m_nID == id)
            return child;
    return nullptr;
}

CWnd* CWnd::GetDescendantWindow(UINT id) const
{
    // Each level checks its own children before descending, so a shallower match wins over a
    // deeper one.
    if (CWnd* direct = GetDlgItem(id))
        return direct;
    for (CWnd* child : m_children)
        if (CWnd* found = child->GetDescendantWindow(id))
            return found;
    return nullptr;
}

CWnd* CWnd::GetTopLevelParent() const
{
    // Follows parent links only; owner links are not followed, so a top-level window with an owner
    // is its own top level.
    const CWnd* w = this;
    while (w->m_pParent)
        w = w->m_pParent;
    return const_cast<CWnd*>(w);
}

CFrameWnd* CWnd::GetParentFrame() const
{
    // Starts from the parent, so a frame asking this returns the frame around it, never itself.
    for (CWnd* w = m_pParent; w; w = w->m_pParent)
        if (auto* frame = dynamic_cast<CFrameWnd*>(w))
            return frame;
    return nullptr;
}

bool CWnd::IsChild(const CWnd* wnd) const
{
    // True for any descendant at any depth, false for the window itself and for null.
    for (const CWnd* w = wnd ? wnd->m_pParent : nullptr; w; w = w->m_pParent)
        if (w == this)
            return true;
    return false;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add)
{
    // For example style 0x3 with remove 0x1 and add 0x4 gives 0x6; when the result equals the
    // current style the peer is not synced and FALSE is returned.
    DWORD next = (m_dwStyle & ~remove) | add;
    if (next == m_dwStyle)
        return FALSE;
    m_dwStyle = next;
    SyncPeer(WindowPeer::Style);
    return TRUE;
}

// ---- text ----

void CWnd::SetWindowText(const wchar_t* text)
{
    // A null text is treated as empty.
    CString next = text ? text : L"";
    DoSetWindowText(next);
    // OnTextChanged is called even when the text was unchanged and no sync happened.
    OnTextChanged(false);
}

void CWnd::DoSetWindowText(const CString& text)
{
    if (m_strText == text)
        return;
    m_strText = text;
    SyncPeer(WindowPeer::Text);
}

CString CWnd::GetWindowTextValue() const { return DoGetWindowText(); }

// ---- state ----

BOOL CWnd::EnableWindow(BOOL enable)
{
    bool wasDisabled = !m_bEnabled;
    bool next = enable != FALSE;
    if (next != m_bEnabled) {
        m_bEnabled = next;
        SyncPeer(WindowPeer::Enabled);
    }
    // The result tells whether the window was disabled before the call, not whether anything
    // changed.
    return wasDisabled ? TRUE : FALSE;
}

BOOL CWnd::ShowWindow(int command)
{
    bool was = m_bVisible;
    // Every command other than SW_HIDE shows the window.
    bool next = command != SW_HIDE;
    // SW_SHOWMAXIMIZED sets the zoomed state, SW_SHOWNORMAL and SW_RESTORE clear it, and any other
    // command keeps it.
    const bool zoomed =
        command == SW_SHOWMAXIMIZED ? true : (command == SW_SHOWNORMAL || command == SW_RESTORE) ? false : m_bZoomed;
    if (zoomed != m_bZoomed) {
        m_bZoomed = zoomed;
        // When visibility stays the same the zoom change needs its own sync; when it changes, the
        // sync below covers both.
        if (next == m_bVisible)
            SyncPeer(WindowPeer::Visible);
    }
    if (next != m_bVisible) {
        m_bVisible = next;
        if (next)
            m_dwStyle |= WS_VISIBLE;
        else
            m_dwStyle &= ~WS_VISIBLE;
        SyncPeer(WindowPeer::Visible);
    }
    return was ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const
{
    // Visible only when this window and every ancestor have their visible flag set and the window
    // is created.
    for (const CWnd* w = this; w; w = w->m_pParent)
        if (!w->m_bVisible)
            return FALSE;
    return m_bCreated ? TRUE : FALSE;
}

// ---- geometry ----

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    MoveWindow(CRect(x, y, x + width, y + height), repaint);
}

void CWnd::MoveWindow(const CRect& rect, BOOL repaint)
{
    // A negative width or height collapses to zero: (10,10)-(5,20) becomes (10,10)-(10,20).
    CRect next = rect;
    if (next.right < next.left)
        next.right = next.left;
    if (next.bottom < next.top)
        next.bottom = next.top;
    m_rect = next;
    // Before creation only the rectangle is stored; the size reaches OnSize through CreateCommon.
    if (!m_bCreated)
        return;
    SyncPeer(WindowPeer::Geometry);
    DispatchSize(m_rect.Width(), m_rect.Height());
    if (repaint)
        Invalidate();
}

// Stores the rectangle and dispatches its size without syncing the peer or invalidating.
void CWnd::NoteMoved(const CRect& rect)
{
    m_rect = rect;
    DispatchSize(rect.Width(), rect.Height());
}

void CWnd::GetClientRect(CRect* rect) const
{
    // The client rectangle always starts at (0,0) and has the window's full size.
    if (rect)
        *rect = CRect(0, 0, m_rect.Width(), m_rect.Height());
}

// Uses the peer's answer when it has one; otherwise sums the top-left corners up the parent chain,
// so a child at (5,7) inside a top-level window at (100,50) gives (105,57).
CPoint CWnd::ScreenOrigin() const
{
    CPoint origin;
    if (m_pPeer && m_pPeer->ClientOrigin(origin))
        return origin;
    CPoint p = m_rect.TopLeft();
    if (m_pParent) {
        CPoint o = m_pParent->ScreenOrigin();
        p.Offset(o.x, o.y);
    }
    return p;
}

void CWnd::GetWindowRect(CRect* rect) const
{
    if (!rect)
        return;
    CPoint o = ScreenOrigin();
    *rect = CRect(o.x, o.y, o.x + m_rect.Width(), o.y + m_rect.Height());
}

void CWnd::ClientToScreen(CPoint* point) const
{
    if (!point)
        return;
    CPoint o = ScreenOrigin();
    point->Offset(o.x, o.y);
}

void CWnd::ClientToScreen(CRect* rect) const
{
    if (!rect)
        return;
    CPoint o = ScreenOrigin();
    rect->OffsetRect(o.x, o.y);
}

void CWnd::ScreenToClient(CPoint* point) const
{
    if (!point)
        return;
    CPoint o = ScreenOrigin();
    point->Offset(-o.x, -o.y);
}

void CWnd::ScreenToClient(CRect* rect) const
{
    if (!rect)
        return;
    CPoint o = ScreenOrigin();
    rect->OffsetRect(-o.x, -o.y);
}

void CWnd::CenterWindow()
{
    // Only windows without a parent are centred.
    if (m_pParent)
        return;
    CRect desk = GetUiBackend().GetDesktopRect();
    int w = m_rect.Width(), h = m_rect.Height();
    // For a desktop of 1920 by 1080 and a window of 400 by 300 the new rectangle is
    // (760,390)-(1160,690).
    MoveWindow(CRect(desk.left + (desk.Width() - w) / 2, desk.top + (desk.Height() - h) / 2,
                     desk.left + (desk.Width() - w) / 2 + w, desk.top + (desk.Height() - h) / 2 + h),
               FALSE);
}

// ---- focus and capture ----

CWnd* CWnd::SetFocus()
{
    CWnd* old = FocusWnd();
    // A window not created leaves the focus as it is and just returns it.
    if (!m_bCreated)
        return old;
    NoteFocus(this);
    if (m_pPeer)
        m_pPeer->TakeFocus();
    return old;
}

// Records a focus change and runs the handlers: the old window's OnKillFocus first, then the new
// window's OnSetFocus.
void CWnd::NoteFocus(CWnd* wnd)
{
    CWnd* old = FocusWnd();
    if (old == wnd)
        return;
    // The static is updated before the handlers run, so OnKillFocus already sees the new focus.
    FocusWnd() = wnd;
    if (old && IsLive(old))
        old->OnKillFocus(wnd);
    // The handlers may have moved the focus again.
    if (wnd && IsLive(wnd) && FocusWnd() == wnd)
        wnd->OnSetFocus(old && IsLive(old) ? old : nullptr);
}

CWnd* CWnd::GetFocus() { return FocusWnd(); }

CWnd* CWnd::SetCapture()
{
    CWnd* old = CaptureWnd();
    // Returns without change when this window already has the capture or is not created.
    if (old == this || !m_bCreated)
        return old;
    CaptureWnd() = this;
    // The previous holder loses its peer capture and is told of the new holder before this peer
    // takes the capture.
    if (old && IsLive(old)) {
        if (old->m_pPeer)
            old->m_pPeer->Capture(false);
        old->OnCaptureChanged(this);
    }
    if (m_pPeer)
        m_pPeer->Capture(true);
    return old;
}

CWnd* CWnd::GetCapture() { return CaptureWnd(); }

BOOL CWnd::ReleaseCapture()
{
    CWnd* old = CaptureWnd();
    // Releasing when nothing holds the capture also returns TRUE.
    if (!old)
        return TRUE;
    CaptureWnd() = nullptr;
    if (IsLive(old)) {
        if (old->m_pPeer)
            old->m_pPeer->Capture(false);
        old->OnCaptureChanged(nullptr);
    }
    return TRUE;
}

// Like ReleaseCapture but without telling the peer, which has already lost the capture.
void CWnd::NoteCaptureLost()
{
    CWnd* old = CaptureWnd();
    if (!old)
        return;
    CaptureWnd() = nullptr;
    if (IsLive(old))
        old->OnCaptureChanged(nullptr);
}

// ---- timers ----

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT milliseconds, void*)
{
    // Returns 0 on a window not created; setting an id already running stops it and starts it
    // again with the new interval. The callback argument is ignored.
    if (!m_bCreated)
        return 0;
    if (m_timers.count(id))
        GetUiBackend().StopTimer(*this, id);
    m_timers.insert(id);
    GetUiBackend().StartTimer(*this, id, milliseconds);
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    // An id this window did not start returns FALSE without asking the backend.
    if (!m_timers.erase(id))
        return FALSE;
    GetUiBackend().StopTimer(*this, id);
    return TRUE;
}

// ---- painting ----

void CWnd::Invalidate(BOOL erase) { InvalidateRect(nullptr, erase); }

// A null rectangle means the whole client area; a given one is normalised and clipped to it, so
// client (0,0)-(100,50) and rectangle (80,40)-(200,90) give (80,40)-(100,50).
void CWnd::InvalidateRect(const CRect* rect, BOOL erase)
{
    if (!m_bCreated)
        return;
    CRect client;
    GetClientRect(&client);
    CRect area = client;
    if (rect) {
        CRect r = *rect;
        r.NormalizeRect();
        if (!area.IntersectRect(client, r))
            return;
    }
    if (area.IsRectEmpty())
        return;
    // The pending area is kept as one bounding rectangle of everything invalidated, and the erase
    // request stays set until painting or validation clears it.
    if (m_rcInvalid.IsRectEmpty())
        m_rcInvalid = area;
    else
        m_rcInvalid.UnionRect(m_rcInvalid, area);
    m_bEraseInvalid = m_bEraseInvalid || erase;
    if (m_pPeer)
        m_pPeer->Invalidate(area, erase != FALSE);
}

void CWnd::ValidateRect(const CRect* rect)
{
    // A null rectangle validates everything and clears the erase request.
    if (!rect) {
        m_rcInvalid.SetRectEmpty();
        m_bEraseInvalid = false;
        return;
    }
    CRect r = *rect;
    r.NormalizeRect();
    // The invalid area is kept as one rectangle: it shrinks only when the
    // validated rectangle covers it across a whole side.
    if (r.left <= m_rcInvalid.left && r.right >= m_rcInvalid.right) {
        // For example, with (0,0)-(100,100) invalid, validating (0,0)-(100,30) moves the top to
        // 30, while validating (20,20)-(50,50) leaves it unchanged.
        if (r.top <= m_rcInvalid.top && r.bottom > m_rcInvalid.top)
            m_rcInvalid.top = r.bottom;
        if (r.bottom >= m_rcInvalid.bottom && r.top < m_rcInvalid.bottom)
            m_rcInvalid.bottom = r.top;
    }
    if (r.top <= m_rcInvalid.top && r.bottom >= m_rcInvalid.bottom) {
        if (r.left <= m_rcInvalid.left && r.right > m_rcInvalid.left)
            m_rcInvalid.left = r.right;
        if (r.right >= m_rcInvalid.right && r.left < m_rcInvalid.right)
            m_rcInvalid.right = r.left;
    }
    // Once nothing is left the rectangle is reset to the canonical empty one and the erase request
    // is dropped.
    if (m_rcInvalid.IsRectEmpty()) {
        m_rcInvalid.SetRectEmpty();
        m_bEraseInvalid = false;
    }
}

BOOL CWnd::GetUpdateRect(CRect* rect) const
{
    if (rect)
        *rect = m_rcInvalid;
    return m_rcInvalid.IsRectEmpty() ? FALSE : TRUE;
}

void CWnd::UpdateWindow()
{
    // The backend is asked to paint only when something is invalid.
    if (!m_bCreated || m_rcInvalid.IsRectEmpty())
        return;
    GetUiBackend().UpdateWindow(*this);
}

void CWnd::ScrollWindow(int dx, int dy, const CRect* rect, const CRect* clip)
{
    if (!m_bCreated)
        return;
    // The scrolled area is the client area cut down by the optional rectangle and clip.
    CRect area;
    GetClientRect(&area);
    if (rect)
        area.IntersectRect(area, *rect);
    if (clip)
        area.IntersectRect(area, *clip);
    if (area.IsRectEmpty())
        return;
    // What was invalid moves with the pixels.
    if (!m_rcInvalid.IsRectEmpty())
        m_rcInvalid.OffsetRect(dx, dy);
    if (m_pPeer) {
        m_pPeer->ScrollContent(dx, dy, area);
        // The strip the move uncovers is painted again.
        CRect strip = area;
        // For area (0,0)-(100,100) and dy of -10, the strip becomes (0,90)-(100,100), the rows
        // uncovered at the bottom.
        if (dx > 0)
            strip.right = std::min(area.right, area.left + dx);
        else if (dx < 0)
            strip.left = std::max(area.left, area.right + dx);
        if (dy > 0)
            strip.bottom = std::min(area.bottom, area.top + dy);
        else if (dy < 0)
            strip.top = std::max(area.top, area.bottom + dy);
        // A zero move returns after the peer call, adding nothing to the invalid area.
        if (dx == 0 && dy == 0)
            return;
        if (m_rcInvalid.IsRectEmpty())
            m_rcInvalid = strip;
        else
            m_rcInvalid.UnionRect(m_rcInvalid, strip);
        return;
    }
    // Without pixels to move, the whole area is painted again.
    InvalidateRect(&area, TRUE);
}

CDC* CWnd::GetDC()
{
    if (!m_bCreated)
        return nullptr;
    // The device context is owned by the window's list; the pointer stays valid until ReleaseDC or
    // until the window is destroyed.
    std::unique_ptr<CDC> dc = GetUiBackend().CreateWindowDC(*this);
    if (!dc)
        return nullptr;
    m_dcs.push_back(std::move(dc));
    return m_dcs.back().get();
}

int CWnd::ReleaseDC(CDC* dc)
{
    // Returns 1 when the context was one of this window's and 0 otherwise; a released context is
    // deleted.
    for (auto it = m_dcs.begin(); it != m_dcs.end(); ++it)
        if (it->get() == dc) {
            m_dcs.erase(it);
            return 1;
        }
    return 0;
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    // Only the pointer is kept, not a copy of the font.
    m_pFont = font;
    SyncPeer(WindowPeer::Font);
    if (redraw)
        Invalidate();
}

void CWnd::SetTextColour(COLORREF colour, BOOL redraw)
{
    // Once set, the colour stays in force; there is no call here that clears it.
    m_bTextColour = true;
    m_textColour = colour;
    SyncPeer(WindowPeer::Font);
    if (redraw)
        Invalidate();
}

// Leaves the argument untouched and returns false when no colour was set.
bool CWnd::GetTextColour(COLORREF& colour) const
{
    if (m_bTextColour)
        colour = m_textColour;
    return m_bTextColour;
}

void CWnd::SetFillColour(COLORREF colour, BOOL redraw)
{
    m_bFillColour = true;
    m_fillColour = colour;
    // Colour changes are pushed to the peer with the Font change flag.
    SyncPeer(WindowPeer::Font);
    if (redraw)
        Invalidate();
}

bool CWnd::GetFillColour(COLORREF& colour) const
{
    if (m_bFillColour)
        colour = m_fillColour;
    return m_bFillColour;
}

// ---- scroll bars ----

namespace {

// Any value other than SB_HORZ gives the vertical index, so callers check the bar first.
int BarIndex(int bar) { return bar == SB_HORZ ? 0 : 1; }

// Keeps the position within the range minus one page: with range 0 to 99 and page 10 the last
// position is 90, so a position of 95 becomes 90; with page 0 the last position is nMax.
void ClampScroll(SCROLLINFO& si)
{
    if (si.nMax < si.nMin)
        si.nMax = si.nMin;
    int last = si.nMax - (si.nPage > 0 ? static_cast<int>(si.nPage) - 1 : 0);
    if (last < si.nMin)
        last = si.nMin;
    if (si.nPos > last)
        si.nPos = last;
    if (si.nPos < si.nMin)
        si.nPos = si.nMin;
}

} // namespace

BOOL CWnd::SetScrollInfo(int bar, const SCROLLINFO* info, BOOL)
{
    if (!info || (bar != SB_HORZ && bar != SB_VERT))
        return FALSE;
    SCROLLINFO& si = m_scroll[BarIndex(bar)];
    if (info->fMask & SIF_RANGE) {
        si.nMin = info->nMin;
        si.nMax = info->nMax;
    }
    if (info->fMask & SIF_PAGE) {
        si.nPage = info->nPage;
        // The page cannot exceed the range: range 0 to 99 caps it at 100.
        unsigned span = static_cast<unsigned>(si.nMax - si.nMin + 1);
        if (si.nPage > span)
            si.nPage = span;
    }
    if (info->fMask & SIF_POS)
        si.nPos = info->nPos;
    // Clamping also runs when only the position changed, so an out-of-range position is pulled
    // back into range.
    ClampScroll(si);
    SyncPeer(WindowPeer::Scroll);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int bar, SCROLLINFO* info, UINT mask) const
{
    if (!info || (bar != SB_HORZ && bar != SB_VERT))
        return FALSE;
    const SCROLLINFO& si = m_scroll[BarIndex(bar)];
    // Fields not named in the mask are left as they were in the caller's structure.
    info->fMask = mask;
    if (mask & SIF_RANGE) {
        info->nMin = si.nMin;
        info->nMax = si.nMax;
    }
    if (mask & SIF_PAGE)
        info->nPage = si.nPage;
    if (mask & SIF_POS)
        info->nPos = si.nPos;
    if (mask & SIF_TRACKPOS)
        info->nTrackPos = si.nTrackPos;
    return TRUE;
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw)
{
    SCROLLINFO si;
    // SetScrollInfo reads only the fields named by fMask, so the rest need no value.
    si.fMask = SIF_RANGE;
    si.nMin = minPos;
    si.nMax = maxPos;
    SetScrollInfo(bar, &si, redraw);
}

void CWnd::GetScrollRange(int bar, int* minPos, int* maxPos) const
{
    SCROLLINFO si;
    GetScrollInfo(bar, &si, SIF_RANGE);
    if (minPos)
        *minPos = si.nMin;
    if (maxPos)
        *maxPos = si.nMax;
}

int CWnd::SetScrollPos(int bar, int pos, BOOL redraw)
{
    // The previous position is returned; the new one is clamped like any other.
    int previous = GetScrollPos(bar);
    SCROLLINFO si;
    si.fMask = SIF_POS;
    si.nPos = pos;
    SetScrollInfo(bar, &si, redraw);
    return previous;
}

int CWnd::GetScrollPos(int bar) const
{
    if (bar != SB_HORZ && bar != SB_VERT)
        return 0;
    return m_scroll[BarIndex(bar)].nPos;
}

void CWnd::ShowScrollBar(int bar, BOOL show)
{
    // SB_BOTH sets both bars; the peer is synced even when the bar value matches neither.
    if (bar == SB_HORZ || bar == SB_BOTH)
        m_scrollShown[0] = show != FALSE;
    if (bar == SB_VERT || bar == SB_BOTH)
        m_scrollShown[1] = show != FALSE;
    SyncPeer(WindowPeer::Scroll);
}

bool CWnd::IsScrollBarShown(int bar) const { return (bar == SB_HORZ || bar == SB_VERT) && m_scrollShown[BarIndex(bar)]; }

// ---- messages and commands ----

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window not created returns 0 without running any handler.
    if (!m_bCreated)
        return 0;
    return WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // The low word of wParam is the command id and the high word the notification code:
        // 0x00010064 gives id 100 and code 1.
        return OnCommand(static_cast<UINT>(wParam & 0xFFFF), static_cast<int>((wParam >> 16) & 0xFFFF), nullptr);
    case WM_CLOSE:
        OnClose();
        return 0;
    default:
        break;
    }
    if (const CommandMap::MessageHandler* h = GetCommandMap().FindMessage(message)) {
        // The handler is copied first so the call does not depend on the map entry staying in
        // place while it runs.
        CommandMap::MessageHandler call = *h;
        return call(wParam, lParam);
    }
    return 0;
}

void CWnd::CancelComposition() { GetUiBackend().CancelComposition(); }

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Posting to a window not created fails and queues nothing.
    if (!m_bCreated)
        return FALSE;
    PostWindowMessage(this, message, wParam, lParam);
    return TRUE;
}

BOOL CWnd::OnCommand(UINT id, int code, CWnd* control)
{
    // Menu and key commands are first run through the update handlers; one that disables the item
    // swallows the command, and with no update handler the command goes ahead.
    if (code == CN_COMMAND && !control) {
        // A command from a menu or a key: not when its items are disabled.
        CCmdUI state;
        state.m_nID = id;
        OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, false);
        if (state.m_enabled && !*state.m_enabled)
            return TRUE;
    }
    return OnCmdMsg(id, code, nullptr, false) ? TRUE : FALSE;
}

void CWnd::NotifyParent(int code)
{
    // The owner stands in for the parent of a window that has none, such as a top-level window.
    CWnd* parent = m_pParent ? m_pParent : m_pOwner;
    if (parent && parent->m_bCreated)
        parent->OnCommand(m_nID, code, this);
}

// ---- menus and accelerators ----

BOOL CWnd::SetMenu(CMenu* menu)
{
    m_pMenu = menu;
    SyncPeer(WindowPeer::Menu);
    return TRUE;
}

void CWnd::DrawMenuBar() { SyncPeer(WindowPeer::Menu); }

BOOL CWnd::LoadAccelTable(UINT resourceId)
{
    // Only the id is kept; the table is looked up again each time keys are translated, and an
    // unknown id is refused.
    if (!FindAccelerators(resourceId))
        return FALSE;
    m_nAccelTable = resourceId;
    return TRUE;
}

CWnd* CWnd::FindAccelerator(CWnd* focus, UINT virtualKey, BYTE modifiers, UINT* command)
{
    // Only the control, shift and alt bits take part in matching.
    BYTE mods = modifiers & (FCONTROL | FSHIFT | FALT);
    // A window disabled by a modal dialog or a running operation takes no
    // keys: its tables and those of its children rest meanwhile.
    if (!focus || !IsLive(focus) || !focus->GetTopLevelParent()->m_bEnabled)
        return nullptr;
    // The walk starts at the focused window, so a table nearer the focus wins over one further up.
    for (CWnd* w = focus; w; w = w->m_pParent) {
        if (!IsLive(w) || !w->m_nAccelTable)
            continue;
        const std::vector<Accelerator>* table = FindAccelerators(w->m_nAccelTable);
        if (!table)
            continue;
        for (const Accelerator& a : *table)
            if (a.key == virtualKey && (a.modifiers & (FCONTROL | FSHIFT | FALT)) == mods) {
                if (command)
                    *command = a.command;
                return w;
            }
    }
    return nullptr;
}

bool CWnd::TranslateAccelerator(CWnd* focus, UINT virtualKey, BYTE modifiers)
{
    UINT command = 0;
    CWnd* target = FindAccelerator(focus, virtualKey, modifiers, &command);
    if (!target)
        return false;
    // The command goes to the window whose table matched, through the same enabled check as a menu
    // command.
    target->OnCommand(command, CN_COMMAND, nullptr);
    return true;
}

void CWnd::DragAcceptFiles(BOOL accept)
{
    // Without this, DispatchDropFiles ignores dropped files.
    m_bAcceptFiles = accept != FALSE;
    SyncPeer(WindowPeer::Style);
}

// ---- dispatch ----

void CWnd::Default() { DefaultRequested() = true; }

bool CWnd::DispatchMouse(MouseAction action, UINT flags, CPoint point, short wheelDelta)
{
    // A window not created reports the event as wanting default processing.
    if (!m_bCreated)
        return true;
    // A button pressed in a view makes it the focused (and active) view.
    bool press = action == MouseAction::LButtonDown || action == MouseAction::RButtonDown ||
                 action == MouseAction::MButtonDown;
    // The focus and activation handlers may destroy this window, hence the liveness checks before
    // going on.
    if (press && GetWindowKind() == WindowKind::View) {
        if (FocusWnd() != this)
            SetFocus();
        if (IsLive(this) && m_bCreated)
            ActivateByMouse();
        if (!IsLive(this) || !m_bCreated)
            return false;
    }
    // The cursor is chosen only while no window holds the capture; when OnSetCursor declines, the
    // default cursor is set.
    if (!CaptureWnd()) {
        UINT message = MouseMessageOf(action);
        if (message) {
            // Its own scope keeps a Default call from the cursor handler from counting for the
            // mouse handler.
            DefaultScope cursorScope;
            if (!OnSetCursor(this, HTCLIENT, message))
                ::SetCursor(GetDefaultCursor());
        }
    }
    DefaultScope scope;
    switch (action) {
    case MouseAction::LButtonDown: OnLButtonDown(flags, point); break;
    case MouseAction::LButtonUp: OnLButtonUp(flags, point); break;
    case MouseAction::LButtonDblClk: OnLButtonDblClk(flags, point); break;
    case MouseAction::RButtonDown: OnRButtonDown(flags, point); break;
    case MouseAction::RButtonUp: OnRButtonUp(flags, point); break;
    case MouseAction::RButtonDblClk: OnRButtonDblClk(flags, point); break;
    case MouseAction::MButtonDown: OnMButtonDown(flags, point); break;
    case MouseAction::MButtonUp: OnMButtonUp(flags, point); break;
    case MouseAction::Move: OnMouseMove(flags, point); break;
    case MouseAction::Wheel: {
        // Only the wheel handler receives a screen point; the other handlers get client
        // coordinates.
        CPoint screen = point;
        ClientToScreen(&screen);
        OnMouseWheel(flags, wheelDelta, screen);
        break;
    }
    }
    bool wantsDefault = scope.Requested();
    // The right button's release asks for the context menu when nobody
    // consumed it.
    if (action == MouseAction::RButtonUp && wantsDefault && IsLive(this) && m_bCreated) {
        CPoint screen = point;
        ClientToScreen(&screen);
        // Its own scope keeps the context menu handler's Default out of the answer already taken.
        DefaultScope menuScope;
        OnContextMenu(this, screen);
    }
    return wantsDefault;
}

bool CWnd::DispatchKey(bool down, UINT virtualKey, UINT repeat, UINT flags)
{
    // A window not created reports the key as wanting default processing.
    if (!m_bCreated)
        return true;
    DefaultScope scope;
    if (down)
        OnKeyDown(virtualKey, repeat, flags);
    else
        OnKeyUp(virtualKey, repeat, flags);
    return scope.Requested();
}

bool CWnd::DispatchChar(UINT ch, UINT repeat, UINT flags)
{
    if (!m_bCreated)
        return true;
    DefaultScope scope;
    OnChar(ch, repeat, flags);
    return scope.Requested();
}

void CWnd::DispatchSize(int width, int height, UINT type)
{
    if (!m_bCreated)
        return;
    // The size is applied keeping the top-left corner in place.
    if (m_rect.Width() != width || m_rect.Height() != height) {
        m_rect.right = m_rect.left + width;
        m_rect.bottom = m_rect.top + height;
    }
    // OnSize runs once per distinct size: two reports of 200 by 100 in a row call it only once.
    if (m_lastSize == CSize(width, height))
        return;
    m_lastSize = CSize(width, height);
    DefaultScope scope;
    OnSize(type, width, height);
}

bool CWnd::GrabGLFrame(std::vector<uint8_t>& png)
{
    // Cleared first so a false return always leaves the buffer empty.
    png.clear();
    return m_bCreated && m_pPeer && PaintsWithGL() && m_pPeer->GrabGLFrame(png);
}

void CWnd::DispatchPaint(CDC* dc)
{
    if (!m_bCreated)
        return;
    // The whole invalid area is painted in this pass.
    m_rcInvalid.SetRectEmpty();
    m_bEraseInvalid = false;
    DefaultScope scope;
    OnPaint(dc);
}

void CWnd::DispatchTimer(UINT_PTR id)
{
    // Ticks for an id already killed, or arriving after destruction, are ignored.
    if (!m_bCreated || !m_timers.count(id))
        return;
    DefaultScope scope;
    OnTimer(id);
}

void CWnd::DispatchScroll(int bar, UINT code, int pos)
{
    if (!m_bCreated)
        return;
    // The drag position is stored only while tracking, for GetScrollInfo with SIF_TRACKPOS.
    if (code == SB_THUMBTRACK)
        m_scroll[BarIndex(bar)].nTrackPos = pos;
    DispatchScrollFrom(nullptr, bar, code, pos);
}

void CWnd::DispatchScrollFrom(CWnd* control, int bar, UINT code, int pos)
{
    if (!m_bCreated)
        return;
    DefaultScope scope;
    // Every bar other than SB_HORZ goes to OnVScroll.
    if (bar == SB_HORZ)
        OnHScroll(code, static_cast<UINT>(pos), control);
    else
        OnVScroll(code, static_cast<UINT>(pos), control);
}

void CWnd::DispatchDropFiles(const std::vector<CString>& paths)
{
    if (!m_bCreated || !m_bAcceptFiles)
        return;
    DefaultScope scope;
    OnDropFiles(paths);
}

void CWnd::SyncPeer(unsigned changes)
{
    // Does nothing before creation or after destruction, so state set then reaches the peer only
    // through later syncs.
    if (m_pPeer && m_bCreated)
        m_pPeer->Sync(changes);
}

// ---- default handlers ----

void CWnd::OnClose() { DestroyWindow(); }
// The base handlers only request default processing, so the Dispatch methods report the event as
// not consumed.
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnPaint(CDC*) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }

BOOL CWnd::OnMouseWheel(UINT, short, CPoint)
{
    Default();
    return FALSE;
}

void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CWnd*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CWnd*) { Default(); }

BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    // A parent may set the cursor for its children.
    if (m_pParent && m_pParent->OnSetCursor(this, HTCLIENT, 0))
        return TRUE;
    return FALSE;
}

void CWnd::OnContextMenu(CWnd* wnd, CPoint screenPoint)
{
    // Unhandled: the parent may show one.
    if (m_pParent)
        m_pParent->OnContextMenu(wnd, screenPoint);
}

void CWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL systemMenu)
{
    // System menus are not run through the update handlers.
    if (popup && !systemMenu)
        UpdateMenuItems(*popup, *this);
}

void CWnd::OnCaptureChanged(CWnd*) {}
void CWnd::OnDropFiles(const std::vector<CString>&) {}

// ---- free functions ----

namespace {
HCURSOR& CurrentCursor()
{
    // The current cursor starts as the arrow.
    static HCURSOR cursor = IDC_ARROW;
    return cursor;
}
} // namespace

// The new value is recorded even when null, but the backend is told only of a non-null cursor: one
// with its own picture goes as is, any other is resolved first.
HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR previous = CurrentCursor();
    CurrentCursor() = cursor;
    if (cursor)
        GetUiBackend().SetCursor(FindCursorPicture(cursor) ? cursor : ResolveCursor(cursor));
    return previous;
}

// Same choice as SetCursor: an id with its own picture is kept, any other is resolved.
HCURSOR LoadCursorId(UINT id) { return FindCursorPicture(id) ? id : ResolveCursor(id); }

short GetKeyState(int virtualKey) { return GetUiBackend().GetKeyState(virtualKey); }

BOOL GetCursorPos(CPoint* point)
{
    // Only a null point fails; otherwise the backend's position is returned.
    if (!point)
        return FALSE;
    *point = GetUiBackend().GetCursorPos();
    return TRUE;
}
