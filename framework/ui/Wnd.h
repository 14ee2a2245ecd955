// CWnd: a window. The window object holds the state the backend shows (text,
// geometry, enabling, visibility, scroll bars, invalid area) and receives the
// events of its window through virtual handlers, which a program's window
// class overrides. A handler that calls its base class asks for the default
// processing of the event (for a backend control: what the control itself
// does with a key or a click).
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/gdi/DC.h"
#include "framework/ui/CmdTarget.h"
#include "framework/ui/UiBackend.h"
#include "framework/ui/UiTypes.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class CMenu;
class CFrameWnd;
class GLFunctions;

// What a window is, for the backend that shows it.
enum class WindowKind {
    Generic,
    Frame,
    View,
    Dialog,
    PropertySheet,
    Splitter,
    ToolBar,
    StatusBar,
    Control, // see CWnd::GetControlKind
};

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    virtual WindowKind GetWindowKind() const { return WindowKind::Generic; }

    // ---- creation ----
    // Creates the window as a child (WS_CHILD) of parent, or a top-level
    // window owned by parent. rect is in the parent's client coordinates (a
    // top-level window: on the screen). False when OnCreate refused.
    virtual BOOL Create(const wchar_t* text, DWORD style, const CRect& rect, CWnd* parent, UINT id);
    virtual BOOL DestroyWindow();
    bool IsCreated() const { return m_bCreated; }
    // This window when it exists, else null.
    CWnd* GetSafeHwnd() const { return m_bCreated ? const_cast<CWnd*>(this) : nullptr; }
    // Makes parent own this window object: it is deleted with the parent.
    static void AdoptChild(CWnd* parent, std::unique_ptr<CWnd> child);

    // ---- identity and tree ----
    UINT GetDlgCtrlID() const { return m_nID; }
    void SetDlgCtrlID(UINT id) { m_nID = id; }
    CWnd* GetParent() const { return m_pParent; }
    CWnd* GetOwner() const { return m_pOwner ? m_pOwner : m_pParent; }
    void SetOwner(CWnd* owner) { m_pOwner = owner; }
    const std::vector<CWnd*>& GetChildren() const { return m_children; }
    // A direct child by id.
    CWnd* GetDlgItem(UINT id) const;
    // A child at any depth by id.
    CWnd* GetDescendantWindow(UINT id) const;
    CWnd* GetTopLevelParent() const;
    // The nearest frame around this window (null for none).
    CFrameWnd* GetParentFrame() const;
    bool IsChild(const CWnd* wnd) const;

    DWORD GetStyle() const { return m_dwStyle; }
    BOOL ModifyStyle(DWORD remove, DWORD add);

    // ---- text ----
    void SetWindowText(const wchar_t* text);
    void GetWindowText(CString& text) const { text = GetWindowTextValue(); }
    int GetWindowTextLength() const { return GetWindowTextValue().GetLength(); }
    CString GetWindowTextValue() const;

    // ---- state ----
    // Returns whether the window was disabled before.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const { return m_bEnabled ? TRUE : FALSE; }
    // Returns whether the window was visible before. SW_SHOWMAXIMIZED shows
    // a top-level window maximised, SW_SHOWNORMAL and SW_RESTORE at its
    // normal size; SW_SHOW leaves it as it was.
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    bool IsShownFlag() const { return m_bVisible; }
    // Whether the top-level window is maximised.
    BOOL IsZoomed() const { return m_bZoomed ? TRUE : FALSE; }

    // ---- geometry ----
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const CRect& rect, BOOL repaint = TRUE);
    void GetClientRect(CRect* rect) const;
    void GetClientRect(CRect& rect) const { GetClientRect(&rect); }
    // The window's rectangle on the screen.
    void GetWindowRect(CRect* rect) const;
    // The rectangle in the parent's client coordinates.
    CRect GetRectInParent() const { return m_rect; }
    void ClientToScreen(CPoint* point) const;
    void ClientToScreen(CRect* rect) const;
    void ScreenToClient(CPoint* point) const;
    void ScreenToClient(CRect* rect) const;
    // Centres a top-level window on the desktop.
    void CenterWindow();

    // ---- focus, capture, cursor ----
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    static BOOL ReleaseCapture();

    // ---- timers ----
    UINT_PTR SetTimer(UINT_PTR id, UINT milliseconds, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR id);
    bool HasTimer(UINT_PTR id) const { return m_timers.count(id) != 0; }

    // ---- painting ----
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(const CRect* rect, BOOL erase = TRUE);
    void ValidateRect(const CRect* rect);
    // The part of the client area waiting to be painted; false when none.
    BOOL GetUpdateRect(CRect* rect) const;
    bool GetUpdateErase() const { return m_bEraseInvalid; }
    void UpdateWindow();
    // Moves the client area's pixels (or the part in rect) by (dx, dy).
    void ScrollWindow(int dx, int dy, const CRect* rect = nullptr, const CRect* clip = nullptr);
    // A device context on the client area outside painting (measuring text,
    // the screen's resolution); the window keeps it until ReleaseDC. Null
    // when the backend has none.
    CDC* GetDC();
    int ReleaseDC(CDC* dc);
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const { return m_pFont; }
    // The colour of the window's characters (an edit's text); until one is
    // set the backend's own. False when none is set.
    void SetTextColour(COLORREF colour, BOOL redraw = TRUE);
    bool GetTextColour(COLORREF& colour) const;
    // The colour the window's face is filled with (a colour swatch); until
    // one is set the backend's own. False when none is set.
    void SetFillColour(COLORREF colour, BOOL redraw = TRUE);
    bool GetFillColour(COLORREF& colour) const;

    // ---- scroll bars (WS_HSCROLL, WS_VSCROLL) ----
    BOOL SetScrollInfo(int bar, const SCROLLINFO* info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(int bar, SCROLLINFO* info, UINT mask = SIF_ALL) const;
    void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE);
    void GetScrollRange(int bar, int* minPos, int* maxPos) const;
    int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
    int GetScrollPos(int bar) const;
    void ShowScrollBar(int bar, BOOL show = TRUE);
    bool IsScrollBarShown(int bar) const;

    // ---- messages and commands ----
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // A command from a menu, key or toolbar (control null) or a notification
    // of a control. A menu or key command whose update handler disables it
    // is not run. True when a handler took it.
    virtual BOOL OnCommand(UINT id, int code, CWnd* control);
    // Tells the parent: a notification of this control.
    void NotifyParent(int code);

    // ---- menus and accelerators ----
    // A menu bar of a top-level window (kept by pointer).
    BOOL SetMenu(CMenu* menu);
    CMenu* GetMenu() const { return m_pMenu; }
    void DrawMenuBar();
    // The accelerator table of this window (a registered resource); keys
    // are looked up in the focused window's table first, then in its
    // parents' tables.
    BOOL LoadAccelTable(UINT resourceId);
    UINT GetAccelTableId() const { return m_nAccelTable; }
    // Finds a key in the tables from the focused window outwards (up to its
    // top-level window, none while that is disabled) and runs its command on
    // the window whose table has it; true when a table had it.
    static bool TranslateAccelerator(CWnd* focus, UINT virtualKey, BYTE modifiers);
    // The window whose table has the key (and its command), without running
    // it; null when no table has it.
    static CWnd* FindAccelerator(CWnd* focus, UINT virtualKey, BYTE modifiers, UINT* command = nullptr);

    // Dropped files reach OnDropFiles.
    void DragAcceptFiles(BOOL accept = TRUE);
    bool AcceptsFiles() const { return m_bAcceptFiles; }

    // ---- for the backend ----
    WindowPeer* GetPeer() const { return m_pPeer.get(); }
    // Events of the window. Each returns true when the handler asked for the
    // default processing (did not consume the event).
    enum class MouseAction { LButtonDown, LButtonUp, LButtonDblClk, RButtonDown, RButtonUp, RButtonDblClk, MButtonDown, MButtonUp, Move, Wheel };
    bool DispatchMouse(MouseAction action, UINT flags, CPoint point, short wheelDelta = 0);
    bool DispatchKey(bool down, UINT virtualKey, UINT repeat, UINT flags);
    bool DispatchChar(UINT ch, UINT repeat, UINT flags);
    void DispatchSize(int width, int height, UINT type = SIZE_RESTORED);
    void DispatchPaint(CDC* dc);
    void DispatchTimer(UINT_PTR id);
    void DispatchScroll(int bar, UINT code, int pos);
    // A scroll request from a child control (spin, slider) rather than the
    // window's own bar.
    void DispatchScrollFrom(CWnd* control, int bar, UINT code, int pos);
    void DispatchDropFiles(const std::vector<CString>& paths);
    // The backend moved the window (its rectangle in the parent's client
    // coordinates, a top-level window's on the screen).
    void NoteMoved(const CRect& rect);
    // The user maximised the top-level window or brought it back to its
    // normal size.
    void NoteZoomed(bool zoomed) { m_bZoomed = zoomed; }
    // The user (or the backend) put the focus in this window, or took it
    // out of the program's windows (null).
    static void NoteFocus(CWnd* wnd);
    // The backend lost the mouse capture.
    static void NoteCaptureLost();
    // The window object of a live window; null for one that was destroyed.
    static bool IsLive(const CWnd* wnd);
    // A number given to each creation of a window (0: not live), so that a
    // new window at the address of a destroyed one is told apart.
    static uint64_t SerialOf(const CWnd* wnd);
    // The number of windows that exist (created and not destroyed).
    static size_t LiveWindowCount();

    // ---- handlers ----
    virtual int OnCreate() { return 0; }
    virtual void OnDestroy() {}
    virtual void OnClose();
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnPaint(CDC* dc);
    // A window whose client area shows a GL picture while this answers true
    // (a render display): the backend has OnPaintGL draw the frame (width and
    // height in device pixels) and then paints the window as always
    // (OnPaint) over it. A backend without GL paints the window alone.
    virtual bool PaintsWithGL() const { return false; }
    virtual void OnPaintGL(GLFunctions& /*gl*/, int /*width*/, int /*height*/) {}
    // The GL picture the window shows now as a PNG file's bytes (a copy of a
    // render display); false without one.
    bool GrabGLFrame(std::vector<uint8_t>& png);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual void OnRButtonDblClk(UINT flags, CPoint point);
    virtual void OnMButtonDown(UINT flags, CPoint point);
    virtual void OnMButtonUp(UINT flags, CPoint point);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint);
    virtual void OnKeyDown(UINT ch, UINT repeat, UINT flags);
    virtual void OnKeyUp(UINT ch, UINT repeat, UINT flags);
    virtual void OnChar(UINT ch, UINT repeat, UINT flags);
    virtual void OnTimer(UINT_PTR id);
    // A button was pressed in the window (a view becomes its frame's active
    // view).
    virtual void ActivateByMouse() {}
    virtual void OnSetFocus(CWnd* oldWnd);
    virtual void OnKillFocus(CWnd* newWnd);
    virtual void OnHScroll(UINT code, UINT pos, CWnd* scrollBar);
    virtual void OnVScroll(UINT code, UINT pos, CWnd* scrollBar);
    // Sets the cursor for the point under the mouse; FALSE leaves the
    // window's own cursor.
    virtual BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    virtual void OnContextMenu(CWnd* wnd, CPoint screenPoint);
    // A popup of this window's menu opens: the default runs the update
    // handlers of its items through this window's command routing.
    virtual void OnInitMenuPopup(CMenu* popup, UINT index, BOOL systemMenu);
    virtual void OnCaptureChanged(CWnd* wnd);
    virtual void OnDropFiles(const std::vector<CString>& paths);
    // The standard cursor of the window where OnSetCursor leaves it.
    virtual UINT GetDefaultCursor() const { return IDC_ARROW; }
    // A window that takes typed text from an input method answers where the
    // composition is shown (client coordinates; the font is the window's)
    // and gets the committed characters through OnChar. False: none.
    virtual bool QueryInputMethod(CRect& /*composition*/) const { return false; }
    // Ends an open input-method composition without committing it.
    static void CancelComposition();

protected:
    // Asks for the default processing of the event being handled.
    void Default();
    // Called after the text changed (programmatically or by the user).
    virtual void OnTextChanged(bool /*byUser*/) {}
    // Creates the peer and runs OnCreate; shared by every kind of creation.
    BOOL CreateCommon(const CString& text, DWORD style, const CRect& rect, CWnd* parent, UINT id);
    void SyncPeer(unsigned changes);
    // The text a window holds (controls whose text lives elsewhere override).
    virtual CString DoGetWindowText() const { return m_strText; }
    virtual void DoSetWindowText(const CString& text);
    // Destroys children, peer, timers; runs OnDestroy.
    virtual void DestroyCommon();
    // The window-procedure part of SendMessage for messages by number.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    CString m_strText;
    CRect m_rect;
    UINT m_nID = 0;
    DWORD m_dwStyle = 0;
    bool m_bEnabled = true;
    bool m_bVisible = true;
    bool m_bZoomed = false;
    bool m_bCreated = false;
    bool m_bDestroying = false;
    CWnd* m_pParent = nullptr;
    CWnd* m_pOwner = nullptr;

private:
    void Unlink();
    CPoint ScreenOrigin() const;

    std::vector<CWnd*> m_children;
    std::vector<std::unique_ptr<CWnd>> m_ownedChildren;
    std::unique_ptr<WindowPeer> m_pPeer;
    CRect m_rcInvalid;
    bool m_bEraseInvalid = false;
    CSize m_lastSize{-1, -1};
    std::set<UINT_PTR> m_timers;
    SCROLLINFO m_scroll[2]{};
    bool m_scrollShown[2] = {false, false};
    CMenu* m_pMenu = nullptr;
    UINT m_nAccelTable = 0;
    CFont* m_pFont = nullptr;
    bool m_bTextColour = false;
    COLORREF m_textColour = 0;
    bool m_bFillColour = false;
    COLORREF m_fillColour = 0;
    bool m_bAcceptFiles = false;
    std::vector<std::unique_ptr<CDC>> m_dcs;
};

// The cursor of the window under the mouse; returns the previous one.
HCURSOR SetCursor(HCURSOR cursor);
// A cursor id: a standard one, a program cursor with its picture (its own
// id), or the standard shape a program cursor registered.
HCURSOR LoadCursorId(UINT id);
// Key state as the platform reports it: 0x8000 while down, bit 1 toggled.
short GetKeyState(int virtualKey);
BOOL GetCursorPos(CPoint* point);
