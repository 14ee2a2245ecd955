// The window system of tests: windows and controls live in memory, modal
// dialogs are answered by scripts the test registers (set values by id,
// press OK or Cancel), posted messages and timers run when the test pumps
// the queue or advances the clock, the clipboard is a text in memory, and
// painting and printing go into recording device contexts.
//
//     HeadlessBackend ui;                       // installed for its lifetime
//     ScriptedMessageBoxes boxes;               // answers and records messages
//     ui.ExpectDialog(347, [](DialogDriver& d) {
//         d.Type(1199, L"視点4");
//         d.PressOK();
//     });
//     int result = dialog.DoModal();            // runs the script
#pragma once

#include "framework/base/Services.h"
#include "framework/gdi/RecordingDC.h"
#include "framework/headless/DialogDriver.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Print.h"
#include "framework/ui/TreeCtrl.h"
#include "framework/ui/UiBackend.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// The clipboard of tests. Setting available to false makes every session
// fail, as when another program holds the clipboard.
class InMemoryClipboard : public ClipboardStore {
public:
    bool SetText(const CString& text) override;
    bool GetText(CString& text) override;
    bool HasText() override { return available && hasText; }
    bool Clear() override;
    bool SetPicture(std::unique_ptr<CRecordingDC> recording, const CRect& part) override;
    bool SetBitmap(const CBitmap& image) override;

    bool available = true;
    bool hasText = false;
    CString text;
    // The picture put there last (null when none) and the part of it.
    std::unique_ptr<CRecordingDC> picture;
    CRect frame;
    // The pixel image put there last (not made when none).
    CBitmap bitmap;
};

// The items of a popup menu as they stood when it opened.
struct MenuSnapshot {
    struct Item {
        UINT id = 0; // 0 separator, (UINT)-1 submenu
        CString text;
        bool enabled = true;
        bool checked = false;
        bool radio = false;
        std::vector<Item> items; // a submenu's
    };
    std::vector<Item> items;
    // The item of a command, searching submenus; null when absent.
    const Item* Find(UINT id) const;
};
MenuSnapshot SnapshotMenu(const CMenu& menu);

// One job that went to the test printer.
struct PrintedJob {
    CString title;
    PrinterSettings printer;
    std::vector<std::unique_ptr<CPageRecordingDC>> pages;
    bool completed = false;
};

class HeadlessBackend : public UiBackend {
public:
    HeadlessBackend();
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    // ---- modal dialogs ----
    using DialogScript = std::function<void(DialogDriver&)>;
    using SheetScript = std::function<void(SheetDriver&)>;
    // The next modal dialog must come from this template (0: any) and is
    // driven by the script. Scripts are used in the order given.
    void ExpectDialog(UINT templateId, DialogScript script);
    void ExpectSheet(SheetScript script);
    // Modal windows that came without a matching script (they were
    // cancelled), and scripts never used.
    const std::vector<CString>& Unscripted() const { return m_unscripted; }
    size_t PendingScripts() const { return m_scripts.size(); }
    // Drops the scripts not used yet (a table of cases goes on after a case
    // whose dialogs did not all come).
    void ForgetScripts() { m_scripts.clear(); }
    // What the scripts did that a user could not (a missing control, a
    // click on a disabled one, an action after the dialog closed).
    const std::vector<CString>& DriverErrors() const { return m_errors; }
    void NoteDriverError(const CString& text) { m_errors.push_back(text); }
    void ClearDriverErrors() { m_errors.clear(); }

    // ---- queue, timers, idle ----
    // Runs the tasks posted to the user's thread (PostToUserThread) and
    // delivers posted messages, then runs the idle update.
    void Pump();
    // Moves the clock on: timers that come due fire in order, with the queue
    // pumped after each.
    void AdvanceTime(unsigned milliseconds);
    unsigned long long Now() const { return m_now; }
    bool HasTimer(const CWnd& wnd, UINT_PTR id) const;

    // ---- input ----
    // A key as the user types it: the accelerator tables from the focused
    // window outwards first, else key down, character and key up to it.
    // Modifiers are FCONTROL, FSHIFT, FALT.
    void PressKey(UINT virtualKey, BYTE modifiers = 0);
    // A key held (Shift, Control, Space ...) or a lock key turned on.
    void SetKeyDown(int virtualKey, bool down);
    void SetKeyToggled(int virtualKey, bool on);
    // Mouse events at a client point of a window (to the capturing window
    // when one holds the capture).
    void Mouse(CWnd& wnd, CWnd::MouseAction action, CPoint point, UINT flags = 0, short wheel = 0);
    // A click (or a double click) on a tree item as the user makes it: the
    // item is scrolled into view, then the left button goes down and up on
    // its row. False when the window is no tree or the item is not one of
    // its items.
    bool ClickTreeItem(CWnd& tree, HTREEITEM item, bool doubleClick = false);
    void SetCursorPos(CPoint screen) { m_cursorPos = screen; }
    // The cursor set last: a standard id, or a program cursor's own id when
    // it has a picture.
    UINT LastCursor() const { return m_cursor; }
    // Compositions of the input method cancelled so far.
    int CancelledCompositions() const { return m_cancelledCompositions; }
    void CancelComposition() override { ++m_cancelledCompositions; }

    // ---- menus ----
    // Opens a popup of a window's menu bar: its update handlers run.
    CMenu* OpenMenu(CWnd& wnd, int index);
    // Chooses a command from a window's menu as the user would: false
    // (and nothing runs) when its item is greyed or absent.
    bool ChooseMenuCommand(CWnd& wnd, UINT id);
    // How popup menus (TrackPopupMenu) are answered: given the menu after
    // its update handlers ran, the command to choose (0: dismissed).
    void SetPopupChooser(std::function<UINT(const MenuSnapshot&)> chooser) { m_chooser = std::move(chooser); }
    const MenuSnapshot& LastPopup() const { return m_lastPopup; }
    int PopupCount() const { return m_popups; }

    // ---- clipboard ----
    InMemoryClipboard& GetClipboard() { return m_clipboard; }

    // ---- painting ----
    // Paints the window's invalid area (or all of it) into a recording.
    std::unique_ptr<CRecordingDC> Paint(CWnd& wnd);
    int PaintCount() const { return m_paints; }

    // ---- printing ----
    // The test printer; none when hasPrinter is false.
    bool hasPrinter = true;
    PrinterSettings defaultPrinter;
    const std::vector<std::unique_ptr<PrintedJob>>& PrintedJobs() const { return m_jobs; }

    // ---- looks ----
    // The look last applied (-1: none).
    int visualStyle = -1;
    bool ApplyVisualStyle(int style) override
    {
        if (style < 0 || style >= VisualStyleCount)
            return false;
        visualStyle = style;
        return true;
    }

    // ---- the program's end ----
    bool QuitRequested() const { return m_quit; }
    int QuitCode() const { return m_quitCode; }

    // ---- UiBackend ----
    int RunModalLoop(CWnd& wnd) override;
    void EndModalLoop(CWnd& wnd, int result) override;
    int RunEventLoop() override;
    void Quit(int code) override;
    void StartTimer(CWnd& wnd, UINT_PTR id, UINT milliseconds) override;
    void StopTimer(CWnd& wnd, UINT_PTR id) override;
    void PumpWaitingMessages() override;
    void UpdateWindow(CWnd& wnd) override;
    short GetKeyState(int virtualKey) override;
    CPoint GetCursorPos() override { return m_cursorPos; }
    void SetCursor(UINT cursor) override { m_cursor = cursor; }
    UINT TrackPopupMenu(CMenu& menu, UINT flags, CPoint screen, CWnd* owner) override;
    ClipboardStore* Clipboard() override { return &m_clipboard; }
    std::unique_ptr<CDC> CreateWindowDC(CWnd& wnd) override;
    bool GetDefaultPrinter(PrinterSettings& settings) override;
    std::unique_ptr<PrintJob> StartPrintJob(const PrinterSettings& settings, const CString& title) override;

private:
    struct Script {
        UINT templateId = 0;
        bool sheet = false;
        DialogScript dialog;
        SheetScript sheetScript;
    };
    struct Timer {
        CWnd* wnd;
        uint64_t serial;
        UINT_PTR id;
        unsigned interval;
        unsigned long long due;
    };
    void InitPopups(CMenu& menu, CWnd* owner);
    void RunUserThreadTasks();

    UiBackend* m_previous = nullptr;
    UserThreadPoster m_previousPoster;
    std::mutex m_tasksLock;
    std::vector<std::function<void()>> m_tasks;
    std::deque<Script> m_scripts;
    std::vector<CString> m_unscripted;
    std::vector<CString> m_errors;
    std::vector<Timer> m_timers;
    unsigned long long m_now = 0;
    std::map<int, short> m_keys;
    CPoint m_cursorPos;
    UINT m_cursor = IDC_ARROW;
    std::function<UINT(const MenuSnapshot&)> m_chooser;
    MenuSnapshot m_lastPopup;
    int m_popups = 0;
    InMemoryClipboard m_clipboard;
    int m_paints = 0;
    int m_cancelledCompositions = 0;
    std::vector<std::unique_ptr<PrintedJob>> m_jobs;
    bool m_quit = false;
    int m_quitCode = 0;
    friend class HeadlessPrintJob;
};
