/*
 * Implements frame windows, their toolbars and status bars, and the static splitter. A frame adds
 * itself to a process-wide list when constructed and removes itself when destroyed. LoadFrame
 * exposes the creation context only while the window is being created, so that OnCreate and
 * OnCreateClient can build the pane that RecalcLayout later finds by AFX_IDW_PANE_FIRST. Bars join
 * their frame's list when created and leave it when destroyed; the frame stacks them along its top
 * and bottom edges in list order and gives the rest of the client area to the pane. During the
 * idle update, each bar asks the command handlers through CCmdUI and sends changes to its backend
 * peer with SyncPeer. The splitter derives row and column sizes from their ideals, then either
 * lets the peer place the panes or moves them itself.
 */
#include "framework/ui/Frame.h"

#include "framework/ui/Print.h"

#include "framework/base/StringTable.h"
#include "framework/ui/WinApp.h"

#include <algorithm>

namespace {

// A function-local static builds the registry on first use, so frames constructed during static
// initialisation can still register.
std::vector<CFrameWnd*>& Frames()
{
    static std::vector<CFrameWnd*> frames;
    return frames;
}

CString ResString(UINT id)
{
    CString text;
    FindResString(id, text);
    return text;
}

// The part of a command's string before "\n" (the prompt) or after it (the
// tooltip).
CString StringPart(UINT id, bool tooltip)
{
    // Example: "Open\nOpen a file" gives the prompt "Open" and the tooltip "Open a file". A string
    // without "\n" is all prompt, and its tooltip is empty.
    CString text = ResString(id);
    int nl = text.Find(L'\n');
    if (nl < 0)
        return tooltip ? CString() : text;
    return tooltip ? text.Mid(nl + 1) : text.Left(nl);
}

} // namespace

// ---- CFrameWnd ----

CFrameWnd::CFrameWnd() { Frames().push_back(this); }

CFrameWnd::~CFrameWnd()
{
    // The window is torn down first, while the frame is still registered; only then is it removed
    // from the live list.
    if (IsCreated())
        DestroyWindow();
    auto& f = Frames();
    f.erase(std::remove(f.begin(), f.end(), this), f.end());
}

const std::vector<CFrameWnd*>& CFrameWnd::LiveFrames() { return Frames(); }

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    // The menu is installed only if a menu is registered under the resource id. The accelerator
    // table and title are looked up under the same id either way.
    m_nIDResource = resourceId;
    if (m_menuDefault.LoadMenu(resourceId))
        SetMenu(&m_menuDefault);
    LoadAccelTable(resourceId);
    CString title = StringPart(resourceId, false);
    // The context is stored only for the duration of CreateCommon, because OnCreate reads it from
    // here. It is cleared afterwards so that no later call can reach a context the caller may
    // already have released.
    m_pContext = context;
    // Every frame starts at 1024 x 768.
    CRect rect(0, 0, 1024, 768);
    BOOL ok = CreateCommon(title, style, rect, parent, 0);
    m_pContext = nullptr;
    if (!ok)
        return FALSE;
    // Places the bars and the view that creation produced.
    RecalcLayout();
    return TRUE;
}

int CFrameWnd::OnCreate()
{
    // Returning -1 makes creation fail when the client view cannot be made.
    if (!OnCreateClient(m_pContext))
        return -1;
    return 0;
}

BOOL CFrameWnd::OnCreateClient(CCreateContext* context)
{
    // With no context, or no view factory in it, the frame succeeds with an empty client area.
    if (!context || !context->m_newView)
        return TRUE;
    std::unique_ptr<CView> view = context->m_newView();
    if (!view)
        return FALSE;
    CRect client;
    GetClientRect(&client);
    // The view takes the pane id, which RecalcLayout and CDynamicSplitter's role as the frame's
    // pane both rely on. It starts out filling the client rect.
    if (!view->Create(this, AFX_IDW_PANE_FIRST, client, context))
        return FALSE;
    CView* made = view.get();
    AdoptChild(this, std::move(view));
    // No notification is sent, so creation neither activates the view nor moves focus.
    SetActiveView(made, FALSE);
    return TRUE;
}

void CFrameWnd::InitialUpdateFrame(BOOL makeVisible)
{
    std::vector<CView*> views;
    // Children are visited in breadth-first order: the front is taken off and the children of each
    // window are appended. Views nested inside splitters are therefore found after the frame's
    // direct children.
    std::vector<CWnd*> stack(GetChildren().begin(), GetChildren().end());
    while (!stack.empty()) {
        CWnd* w = stack.front();
        stack.erase(stack.begin());
        if (auto* v = dynamic_cast<CView*>(w))
            views.push_back(v);
        stack.insert(stack.end(), w->GetChildren().begin(), w->GetChildren().end());
    }
    for (CView* v : views)
        v->OnInitialUpdate();
    // If no view is active yet, the first view found becomes active without notification.
    if (!m_pViewActive && !views.empty())
        SetActiveView(views.front(), FALSE);
    if (makeVisible)
        ShowWindow(SW_SHOW);
    RecalcLayout();
}

// A stored view that has since been destroyed reads as null here, so callers never receive a
// dangling pointer.
CView* CFrameWnd::GetActiveView() const { return CWnd::IsLive(m_pViewActive) ? m_pViewActive : nullptr; }

void CFrameWnd::SetActiveView(CView* view, BOOL notify)
{
    CView* old = GetActiveView();
    // Setting the already active view does nothing, even when notify is TRUE.
    if (old == view)
        return;
    m_pViewActive = view;
    // The old view is told it is losing activation before the new view is told it is gaining it.
    // Both calls receive the same (new, old) pair.
    if (notify) {
        if (old)
            old->OnActivateView(FALSE, view, old);
        if (view)
            view->OnActivateView(TRUE, view, old);
    }
    if (view && notify && GetFocus() != view)
        view->SetFocus();
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    CView* v = GetActiveView();
    return v ? v->GetDocument() : nullptr;
}

bool CFrameWnd::OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe)
{
    // Routing order is: active view, then the frame's own map, then the application. The first
    // handler that accepts the command stops the search, and the probe flag is passed along
    // unchanged.
    if (CView* view = GetActiveView())
        if (view->OnCmdMsg(id, code, ui, probe))
            return true;
    if (CWnd::OnCmdMsg(id, code, ui, probe))
        return true;
    if (CWinApp* app = AfxGetApp())
        if (app->OnCmdMsg(id, code, ui, probe))
            return true;
    return false;
}

void CFrameWnd::DeclareCommands(CommandMap& map)
{
    CWnd::DeclareCommands(map);
    auto keyIndicator = [](int vk) {
        // The low bit of GetKeyState is the key's toggle state, so each indicator is enabled while
        // its lock is on.
        return [vk](CCmdUI* ui) { ui->Enable((::GetKeyState(vk) & 1) != 0); };
    };
    map.OnUpdate(ID_INDICATOR_CAPS, keyIndicator(VK_CAPITAL));
    map.OnUpdate(ID_INDICATOR_NUM, keyIndicator(VK_NUMLOCK));
    map.OnUpdate(ID_INDICATOR_SCRL, keyIndicator(VK_SCROLL));
}

void CFrameWnd::DestroyCommon()
{
    // Any print preview belonging to this frame is ended before the window's own teardown.
    EndPrintPreview(*this);
    CWnd::DestroyCommon();
}

void CFrameWnd::RecalcLayout()
{
    if (!IsCreated())
        return;
    // When a peer exists, the backend places the bars and the pane, and none of the geometry below
    // runs.
    if (GetPeer()) {
        // The backend lays out its bars and the pane itself.
        SyncPeer(WindowPeer::Layout);
        return;
    }
    CRect client;
    GetClientRect(&client);
    int top = client.top, bottom = client.bottom;
    // Bars are taken in list order. Top bars stack downward from the top edge, and bottom bars
    // stack upward from the bottom edge. Hidden or uncreated bars take no space.
    for (CControlBar* bar : m_bars) {
        if (!bar->IsCreated() || !bar->IsShownFlag())
            continue;
        int h = bar->GetBarHeight();
        if (bar->IsBottom()) {
            bottom -= h;
            bar->MoveWindow(CRect(client.left, bottom, client.right, bottom + h), FALSE);
        } else {
            bar->MoveWindow(CRect(client.left, top, client.right, top + h), FALSE);
            top += h;
        }
    }
    // Example: with a 768-pixel-high client, a 26-pixel toolbar at the top and a 22-pixel status
    // bar at the bottom, the pane runs from 26 to 746. std::max keeps the pane's height from going
    // negative when the bars are taller than the client area.
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST))
        pane->MoveWindow(CRect(client.left, top, client.right, std::max(top, bottom)), FALSE);
}

void CFrameWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    RecalcLayout();
}

void CFrameWnd::OnClose()
{
    // Whether this is the main window is decided before the window is destroyed, and only the main
    // frame ends the event loop.
    bool isMain = AfxGetMainWnd() == this;
    DestroyWindow();
    if (isMain)
        GetUiBackend().Quit(0);
}

CStatusBar* CFrameWnd::GetStatusBar() const
{
    for (CControlBar* bar : m_bars)
        if (auto* s = dynamic_cast<CStatusBar*>(bar))
            return s;
    return nullptr;
}

void CFrameWnd::SetMessageText(const wchar_t* text)
{
    // Does nothing when the frame has no status bar or the status bar has no panes.
    if (CStatusBar* s = GetStatusBar())
        if (s->GetCount() > 0)
            s->SetPaneText(0, text);
}

void CFrameWnd::SetMessageText(UINT stringId) { SetMessageText(StringPart(stringId, false)); }

void CFrameWnd::OnIdleUpdateCmdUI()
{
    if (!IsCreated())
        return;
    // TRUE disables every button and pane that has no update handler.
    for (CControlBar* bar : m_bars)
        if (bar->IsCreated())
            bar->OnUpdateCmdUI(this, TRUE);
}

// ---- CControlBar ----

CControlBar::~CControlBar()
{
    if (IsCreated())
        DestroyWindow();
}

BOOL CControlBar::CreateBar(CFrameWnd* frame, DWORD barStyle, UINT id)
{
    if (!frame)
        return FALSE;
    m_pFrame = frame;
    // A style with neither edge bit is placed at the top. For example, a barStyle of 0 becomes
    // CBRS_TOP, while CBRS_BOTTOM is kept unchanged.
    m_barStyle = barStyle & (CBRS_TOP | CBRS_BOTTOM) ? barStyle : (barStyle | CBRS_TOP);
    if (!CreateCommon(CString(), WS_CHILD | WS_VISIBLE, CRect(), frame, id))
        return FALSE;
    // The bar joins the frame's layout list only after its window exists, and the frame is laid
    // out again immediately to make room for it.
    frame->m_bars.push_back(this);
    frame->RecalcLayout();
    return TRUE;
}

void CControlBar::DestroyCommon()
{
    if (m_pFrame) {
        auto& bars = m_pFrame->m_bars;
        // Removing the bar from the list here means later layout and idle-update passes no longer
        // touch it.
        bars.erase(std::remove(bars.begin(), bars.end(), this), bars.end());
    }
    CWnd::DestroyCommon();
}

BOOL CControlBar::OnCommand(UINT id, int code, CWnd* control)
{
    // Commands from the bar's controls reach the frame only while the frame is still live.
    if (m_pFrame && CWnd::IsLive(m_pFrame))
        return m_pFrame->OnCommand(id, code, control);
    return FALSE;
}

// ---- CToolBar ----

CToolBar::CToolBar() = default;
CToolBar::~CToolBar()
{
    if (IsCreated())
        DestroyWindow();
}

BOOL CToolBar::CreateEx(CFrameWnd* frame, DWORD barStyle, UINT id) { return CreateBar(frame, barStyle, id); }

BOOL CToolBar::LoadToolBar(UINT resourceId)
{
    const ToolbarTemplate* t = FindToolbarTemplate(resourceId);
    if (!t)
        return FALSE;
    m_nIDResource = resourceId;
    return SetButtons(t->buttons.data(), static_cast<int>(t->buttons.size()));
}

BOOL CToolBar::SetButtons(const UINT* ids, int count)
{
    m_buttons.clear();
    for (int i = 0; i < count; ++i) {
        Button b;
        b.id = ids[i];
        // An ID_SEPARATOR entry becomes a separator, and every other id becomes a plain button.
        // Widths start at 0.
        b.style = ids[i] == ID_SEPARATOR ? TBBS_SEPARATOR : TBBS_BUTTON;
        m_buttons.push_back(std::move(b));
    }
    SyncPeer(WindowPeer::Content);
    return TRUE;
}

UINT CToolBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<size_t>(index)].id : 0;
}

int CToolBar::CommandToIndex(UINT id) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_buttons[static_cast<size_t>(i)].id == id && !(m_buttons[static_cast<size_t>(i)].style & TBBS_SEPARATOR))
            return i;
    return -1;
}

UINT CToolBar::GetButtonStyle(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<size_t>(index)].style : 0;
}

void CToolBar::SetButtonStyle(int index, UINT style)
{
    if (index < 0 || index >= GetCount())
        return;
    Button& b = m_buttons[static_cast<size_t>(index)];
    // An unchanged style is not sent to the peer.
    if (b.style == style)
        return;
    b.style = style;
    SyncPeer(WindowPeer::Content);
}

void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int width)
{
    if (index < 0 || index >= GetCount())
        return;
    Button& b = m_buttons[static_cast<size_t>(index)];
    b.id = id;
    b.style = style;
    b.width = width;
    SyncPeer(WindowPeer::Content);
}

BOOL CToolBar::SetButtonText(int index, const wchar_t* text)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    m_buttons[static_cast<size_t>(index)].text = text ? text : L"";
    SyncPeer(WindowPeer::Content);
    return TRUE;
}

CString CToolBar::GetButtonText(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<size_t>(index)].text : CString();
}

CString CToolBar::GetButtonTooltip(int index) const
{
    UINT id = GetItemID(index);
    // Separators and invalid indices have id 0, so they get no tooltip.
    return id ? StringPart(id, true) : CString();
}

int CToolBar::GetSeparatorWidth(int index) const
{
    if (index < 0 || index >= GetCount())
        return 0;
    const Button& b = m_buttons[static_cast<size_t>(index)];
    return (b.style & TBBS_SEPARATOR) ? b.width : 0;
}

CComboBox* CToolBar::ReplaceWithComboBox(UINT id, int width, DWORD comboStyle)
{
    int index = CommandToIndex(id);
    // The combo box is created as a child of the toolbar, so the toolbar's window must already
    // exist.
    if (index < 0 || !IsCreated())
        return nullptr;
    Button& b = m_buttons[static_cast<size_t>(index)];
    // Asking again for the same command returns the existing combo box, and the width argument is
    // ignored.
    if (b.combo)
        return b.combo.get();
    auto combo = std::make_unique<CComboBox>();
    // The combo box carries the command's id, which is how its notifications reach the frame under
    // that id through CControlBar::OnCommand.
    if (!combo->Create(comboStyle | WS_CHILD | WS_VISIBLE, CRect(0, 0, width, 20), this, id))
        return nullptr;
    b.width = width;
    b.combo = std::move(combo);
    SyncPeer(WindowPeer::Content);
    return b.combo.get();
}

CComboBox* CToolBar::GetComboBox(UINT id) const
{
    int index = CommandToIndex(id);
    return index >= 0 ? m_buttons[static_cast<size_t>(index)].combo.get() : nullptr;
}

int CToolBar::GetControlWidth(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<size_t>(index)].width : 0;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    bool changed = false;
    for (int i = 0; i < GetCount(); ++i) {
        Button& b = m_buttons[static_cast<size_t>(i)];
        if (b.style & TBBS_SEPARATOR)
            continue;
        CCmdUI ui;
        ui.m_nID = b.id;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_nIndexMax = static_cast<UINT>(GetCount());
        ui.m_pOther = this;
        // Each non-separator button is asked about separately, with its index and the toolbar
        // passed through the CCmdUI.
        ui.DoUpdate(target, disableIfNoHandler != FALSE);
        UINT style = b.style;
        // Only the states the handler actually set are changed. A button whose handler is silent
        // keeps its current style bits.
        if (ui.m_enabled)
            style = *ui.m_enabled ? (style & ~TBBS_DISABLED) : (style | TBBS_DISABLED);
        int check = -1;
        if (ui.m_check)
            check = *ui.m_check;
        // A radio state overrides a check state set in the same update.
        if (ui.m_radio)
            check = *ui.m_radio ? 1 : 0;
        // A button its handler checks (or clears) shows the check: it
        // becomes a check box button.
        if (check >= 0) {
            style |= TBBS_CHECKBOX;
            style &= ~(TBBS_CHECKED | TBBS_INDETERMINATE);
            // Example: SetCheck(2) results in TBBS_CHECKBOX | TBBS_INDETERMINATE, while
            // SetCheck(0) leaves a check box with both state bits cleared.
            if (check == 1)
                style |= TBBS_CHECKED;
            else if (check == 2)
                style |= TBBS_INDETERMINATE;
        }
        if (style != b.style) {
            b.style = style;
            changed = true;
        }
        if (ui.m_text && *ui.m_text != b.text) {
            b.text = *ui.m_text;
            changed = true;
        }
        // The combo box follows the disabled bit of the button it stands in for.
        if (b.combo)
            b.combo->EnableWindow(!(style & TBBS_DISABLED));
    }
    // A single sync covers all the buttons that changed during the pass.
    if (changed)
        SyncPeer(WindowPeer::Content);
}

void CToolBar::UserClicked(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    Button& b = m_buttons[static_cast<size_t>(index)];
    // Clicks on separators, disabled buttons and buttons replaced by a combo box are ignored.
    if ((b.style & (TBBS_SEPARATOR | TBBS_DISABLED)) || b.combo)
        return;
    UINT id = b.id;
    // A check-group button checks itself and clears the others of its group
    // before its command runs; the update handlers have the last word.
    auto inGroup = [this](int i) {
        // Both bits of TBBS_CHECKGROUP are required, so a plain check box does not join a group.
        return i >= 0 && i < GetCount() && (m_buttons[static_cast<size_t>(i)].style & TBBS_CHECKGROUP) == TBBS_CHECKGROUP;
    };
    if (inGroup(index)) {
        // Neighbouring check-group buttons are one group.
        int first = index, last = index;
        while (inGroup(first - 1))
            --first;
        while (inGroup(last + 1))
            ++last;
        // Example: if buttons 2 to 4 are check-group buttons and button 3 is clicked, button 3
        // becomes checked and buttons 2 and 4 are cleared. The group stops at the first button on
        // either side that is not a check-group button.
        for (int i = first; i <= last; ++i) {
            Button& g = m_buttons[static_cast<size_t>(i)];
            g.style = i == index ? (g.style | TBBS_CHECKED) : (g.style & ~TBBS_CHECKED);
        }
        SyncPeer(WindowPeer::Content);
    } else if (b.style & TBBS_CHECKBOX) {
        // An ungrouped check box toggles its checked state.
        b.style ^= TBBS_CHECKED;
        SyncPeer(WindowPeer::Content);
    }
    if (CFrameWnd* frame = GetFrame())
        frame->OnCommand(id, CN_COMMAND, nullptr);
}

// ---- CStatusBar ----

BOOL CStatusBar::Create(CFrameWnd* frame, DWORD barStyle, UINT id) { return CreateBar(frame, barStyle, id); }

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    m_panes.clear();
    for (int i = 0; i < count; ++i) {
        Pane p;
        p.id = ids[i];
        if (p.id == ID_SEPARATOR) {
            // Separator panes stretch, have no border, carry no text and have width 0.
            p.style = SBPS_STRETCH | SBPS_NOBORDERS;
        } else {
            p.text = StringPart(p.id, false);
            if (p.text.IsEmpty()) {
                // Built-in labels are used for the lock indicators when their ids have no string.
                if (p.id == ID_INDICATOR_CAPS)
                    p.text = L"CAP";
                else if (p.id == ID_INDICATOR_NUM)
                    p.text = L"NUM";
                else if (p.id == ID_INDICATOR_SCRL)
                    p.text = L"SCRL";
            }
            // Wide enough for its own text: half a 12-pixel cell per
            // half-width character.
            p.width = p.text.Cp932Length() * 6 + 8;
        }
        m_panes.push_back(std::move(p));
    }
    SyncPeer(WindowPeer::Content);
    return TRUE;
}

UINT CStatusBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].id : 0;
}

int CStatusBar::CommandToIndex(UINT id) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[static_cast<size_t>(i)].id == id)
            return i;
    return -1;
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width)
{
    if (index < 0 || index >= GetCount())
        return;
    Pane& p = m_panes[static_cast<size_t>(index)];
    p.id = id;
    p.style = style;
    p.width = width;
    SyncPeer(WindowPeer::Content);
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const
{
    if (index < 0 || index >= GetCount()) {
        id = 0;
        style = 0;
        width = 0;
        return;
    }
    const Pane& p = m_panes[static_cast<size_t>(index)];
    id = p.id;
    style = p.style;
    width = p.width;
}

UINT CStatusBar::GetPaneStyle(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].style : 0;
}

void CStatusBar::SetPaneStyle(int index, UINT style)
{
    // Invalid indices and unchanged styles do nothing, so the idle update does not sync a style
    // that stayed the same.
    if (index < 0 || index >= GetCount() || m_panes[static_cast<size_t>(index)].style == style)
        return;
    m_panes[static_cast<size_t>(index)].style = style;
    SyncPeer(WindowPeer::Content);
}

BOOL CStatusBar::SetPaneText(int index, const wchar_t* text, BOOL)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    // Null text clears the pane. The peer is synced only when the text actually changes.
    CString next = text ? text : L"";
    Pane& p = m_panes[static_cast<size_t>(index)];
    if (p.text != next) {
        p.text = next;
        SyncPeer(WindowPeer::Content);
    }
    return TRUE;
}

CString CStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].text : CString();
}

CString CStatusBar::GetShownText(int index) const
{
    return (GetPaneStyle(index) & SBPS_DISABLED) ? CString() : GetPaneText(index);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    for (int i = 0; i < GetCount(); ++i) {
        UINT id = m_panes[static_cast<size_t>(i)].id;
        if (id == ID_SEPARATOR)
            continue;
        CCmdUI ui;
        ui.m_nID = id;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_nIndexMax = static_cast<UINT>(GetCount());
        ui.m_pOther = this;
        ui.DoUpdate(target, disableIfNoHandler != FALSE);
        UINT style = GetPaneStyle(i);
        if (ui.m_enabled)
            style = *ui.m_enabled ? (style & ~SBPS_DISABLED) : (style | SBPS_DISABLED);
        // A checked indicator pane is drawn popped out.
        if (ui.m_check)
            style = *ui.m_check ? (style | SBPS_POPOUT) : (style & ~SBPS_POPOUT);
        // Both setters compare with the current values before syncing, so an idle pass in which
        // nothing changed sends nothing to the peer.
        SetPaneStyle(i, style);
        if (ui.m_text)
            SetPaneText(i, *ui.m_text);
    }
}

// ---- CSplitterWnd ----

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int cols, DWORD style, UINT id)
{
    // The 16 limit keeps the ids from IdFromRowCol unique. For example, row 1, column 2 maps to
    // AFX_IDW_PANE_FIRST + 18.
    if (rows < 1 || cols < 1 || rows > 16 || cols > 16)
        return FALSE;
    m_rows = rows;
    m_cols = cols;
    m_rowInfo.assign(static_cast<size_t>(rows), Info());
    m_colInfo.assign(static_cast<size_t>(cols), Info());
    CRect rect;
    // Without a parent, the splitter starts with an empty rect.
    if (parent)
        parent->GetClientRect(&rect);
    return CreateCommon(CString(), style | WS_CHILD, rect, parent, id);
}

BOOL CSplitterWnd::CreateView(int row, int col, std::unique_ptr<CView> view, CSize size, CCreateContext* context)
{
    // A pane that already holds a window is refused, so each grid cell has at most one view.
    if (!view || row < 0 || row >= m_rows || col < 0 || col >= m_cols || GetPane(row, col))
        return FALSE;
    // The requested size becomes the ideal size of the pane's whole column and row, replacing any
    // earlier ideal.
    m_colInfo[static_cast<size_t>(col)].ideal = size.cx;
    m_rowInfo[static_cast<size_t>(row)].ideal = size.cy;
    if (!view->Create(this, IdFromRowCol(row, col), CRect(0, 0, size.cx, size.cy), context))
        return FALSE;
    AdoptChild(this, std::move(view));
    RecalcLayout();
    return TRUE;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return nullptr;
    return GetDlgItem(IdFromRowCol(row, col));
}

void CSplitterWnd::SetColumnInfo(int col, int ideal, int minimum)
{
    if (col < 0 || col >= m_cols)
        return;
    m_colInfo[static_cast<size_t>(col)].ideal = ideal;
    m_colInfo[static_cast<size_t>(col)].minimum = minimum;
}

void CSplitterWnd::GetColumnInfo(int col, int& current, int& minimum) const
{
    current = minimum = 0;
    if (col < 0 || col >= m_cols)
        return;
    current = m_colInfo[static_cast<size_t>(col)].current;
    minimum = m_colInfo[static_cast<size_t>(col)].minimum;
}

void CSplitterWnd::SetRowInfo(int row, int ideal, int minimum)
{
    if (row < 0 || row >= m_rows)
        return;
    m_rowInfo[static_cast<size_t>(row)].ideal = ideal;
    m_rowInfo[static_cast<size_t>(row)].minimum = minimum;
}

void CSplitterWnd::GetRowInfo(int row, int& current, int& minimum) const
{
    current = minimum = 0;
    if (row < 0 || row >= m_rows)
        return;
    current = m_rowInfo[static_cast<size_t>(row)].current;
    minimum = m_rowInfo[static_cast<size_t>(row)].minimum;
}

void CSplitterWnd::Distribute(std::vector<Info>& infos, int total)
{
    // Example: a total of 500 across two columns with ideal widths of 200 leaves 500 - 6 = 494
    // after the bar. The first column gets 200 and the last gets the remaining 294. With an ideal
    // of 600, the first column gets 494 and the last gets 0.
    int left = total - kBarSize * (static_cast<int>(infos.size()) - 1);
    for (size_t i = 0; i < infos.size(); ++i) {
        Info& info = infos[i];
        // The last line takes whatever is left. Every other line gets its ideal size, clamped to
        // the space still available.
        int size = i + 1 == infos.size() ? left : std::min(std::max(info.ideal, 0), std::max(left, 0));
        info.current = std::max(size, 0);
        left -= info.current;
    }
}

void CSplitterWnd::RecalcLayout()
{
    if (!IsCreated())
        return;
    CRect client;
    GetClientRect(&client);
    // Sizes are computed even when a peer lays out the panes, so that GetRowInfo and GetColumnInfo
    // have values before the peer reports back.
    Distribute(m_colInfo, client.Width());
    Distribute(m_rowInfo, client.Height());
    if (GetPeer()) {
        // The backend's splitter places the panes and reports their sizes.
        SyncPeer(WindowPeer::Layout);
        return;
    }
    int y = 0;
    // Panes are placed left to right and top to bottom, with kBarSize pixels between them for the
    // splitter bars.
    for (int r = 0; r < m_rows; ++r) {
        int x = 0;
        int h = m_rowInfo[static_cast<size_t>(r)].current;
        for (int c = 0; c < m_cols; ++c) {
            int w = m_colInfo[static_cast<size_t>(c)].current;
            if (CWnd* pane = GetPane(r, c))
                pane->MoveWindow(CRect(x, y, x + w, y + h), FALSE);
            x += w + kBarSize;
        }
        y += h + kBarSize;
    }
}

void CSplitterWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    RecalcLayout();
}

void CSplitterWnd::SetActivePane(int row, int col)
{
    CWnd* pane = GetPane(row, col);
    if (!pane)
        return;
    if (auto* view = dynamic_cast<CView*>(pane)) {
        // A view pane becomes the frame's active view with notification, which also moves the
        // focus. Other panes only receive focus.
        if (CFrameWnd* frame = GetParentFrame())
            frame->SetActiveView(view);
        else
            view->SetFocus();
    } else {
        pane->SetFocus();
    }
}

void CSplitterWnd::NoteColumnSizes(const std::vector<int>& widths)
{
    for (size_t i = 0; i < widths.size() && i < m_colInfo.size(); ++i) {
        m_colInfo[i].current = widths[i];
        // The last column takes whatever space is left, so its ideal is not overwritten by the
        // dragged width.
        if (i + 1 < m_colInfo.size())
            m_colInfo[i].ideal = widths[i];
    }
}

void CSplitterWnd::NoteRowSizes(const std::vector<int>& heights)
{
    // Entries beyond the splitter's row count are ignored, as are rows with no reported height.
    for (size_t i = 0; i < heights.size() && i < m_rowInfo.size(); ++i) {
        m_rowInfo[i].current = heights[i];
        if (i + 1 < m_rowInfo.size())
            m_rowInfo[i].ideal = heights[i];
    }
}
