// The window system behind the windows. framework/ui keeps the state of every
// window and control and runs the programs' handlers; a backend shows that
// state and feeds user input back: framework/headless keeps everything in
// memory for tests, framework/qt shows real widgets. The backend is installed
// once at start (SetUiBackend); without one, windows exist in memory only,
// modal dialogs cannot run and timers never fire.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/gdi/DC.h"
#include "framework/gdi/RecordingDC.h"
#include "framework/ui/UiTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

class CWnd;
class CMenu;
struct DialogTemplate;
struct PrinterSettings;

// The backend's side of one window. The framework tells it what changed; the
// backend reads the new state from the window object.
class WindowPeer {
public:
    enum Change : unsigned {
        Text = 0x1,
        Enabled = 0x2,
        Visible = 0x4,
        Geometry = 0x8,
        Style = 0x10,
        Content = 0x20, // items, checks, selections, ranges, positions of a control
        Scroll = 0x40,  // the window's scroll bars
        Menu = 0x80,    // the menu bar
        Font = 0x100,   // the font and the text colour
        Layout = 0x200, // panes of a splitter, bars of a frame
    };
    virtual ~WindowPeer() = default;
    virtual void Sync(unsigned changes) = 0;
    // One item of a list, combo box or tree changed, and the control's other
    // state changed only as that implies. A backend that copies the items
    // applies this one change, in time independent of their number (or
    // gathers such changes and shows them at once before the widget is next
    // painted, used or asked); by default it copies the whole content again.
    struct ItemChange {
        enum Kind {
            Inserted, // the item is new (the items after it, and a selection among them, moved by one)
            Deleted,  // the item is gone with its children
            Updated,  // a tree item's own text, image or expanded state
            Selection // which items are selected or current, the edit text of a combo box, the scroll position
        };
        Kind kind = Inserted;
        int index = -1;             // the place of a list's or combo box's item
        const void* item = nullptr; // a tree's item (a deleted one only as a key)
    };
    virtual void SyncItem(const ItemChange& /*change*/) { Sync(Content); }
    // The framework is about to read what the backend tells it of the shown
    // content (a measure it may put off while items stream in): it does that
    // work now.
    virtual void SyncPending() {}
    // Part of the client area must be painted again.
    virtual void Invalidate(const CRect& /*rect*/, bool /*erase*/) {}
    // Paints the invalid part now.
    virtual void UpdateNow() {}
    // Moves the pixels of a client area by (dx, dy); the uncovered part is
    // repainted.
    virtual void ScrollContent(int /*dx*/, int /*dy*/, const CRect& /*area*/) {}
    virtual void TakeFocus() {}
    virtual void Capture(bool /*on*/) {}
    // The screen position of the client area's origin; false when the
    // backend leaves it to the framework's own geometry.
    virtual bool ClientOrigin(CPoint& /*screen*/) const { return false; }
    // The picture of a window that paints with GL, as a PNG file's bytes;
    // false when it shows none.
    virtual bool GrabGLFrame(std::vector<uint8_t>& /*png*/) { return false; }
};

// The clipboard's formats: text, a picture (a recording, which the store
// owns from then on) and an image of pixels.
class ClipboardStore {
public:
    virtual ~ClipboardStore() = default;
    virtual bool SetText(const CString& text) = 0;
    virtual bool GetText(CString& text) = 0;
    virtual bool HasText() = 0;
    virtual bool Clear() = 0;
    // The part frame of the recording (its device units) as a picture;
    // false when the store takes no pictures.
    virtual bool SetPicture(std::unique_ptr<CRecordingDC> /*picture*/, const CRect& /*frame*/) { return false; }
    virtual bool SetBitmap(const CBitmap& /*bitmap*/) { return false; }
};

// A print job of the backend: one device context per page.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    // The device context the job measures with (the printer's).
    virtual CDC& AttribDC() = 0;
    // The device context of the next page; null when the page cannot start.
    virtual CDC* StartPage() = 0;
    virtual bool EndPage() = 0;
    virtual bool End() = 0;
    virtual void Abort() = 0;
};

class UiBackend {
public:
    virtual ~UiBackend() = default;

    // A peer for a window that is being created; its parent's peer exists.
    // Null: the window lives in memory only.
    virtual std::unique_ptr<WindowPeer> CreatePeer(CWnd& /*wnd*/) { return nullptr; }

    // Runs a modal window until EndModalLoop; returns its result. -1 when no
    // modal loop can run.
    virtual int RunModalLoop(CWnd& /*wnd*/) { return -1; }
    virtual void EndModalLoop(CWnd& /*wnd*/, int /*result*/) {}

    virtual void StartTimer(CWnd& /*wnd*/, UINT_PTR /*id*/, UINT /*milliseconds*/) {}
    virtual void StopTimer(CWnd& /*wnd*/, UINT_PTR /*id*/) {}

    // The program's event loop: runs until Quit; returns Quit's code.
    virtual int RunEventLoop() { return 0; }
    virtual void Quit(int /*code*/) {}

    // Messages were posted: the backend arranges for PumpPostedMessages to
    // run soon (the next turn of its event loop).
    virtual void MessagesPosted() {}
    // Handles every pending input and posted message now (a long operation
    // on the user's thread keeps its windows alive with this).
    virtual void PumpWaitingMessages() {}

    // Paints the invalid part of a window now.
    virtual void UpdateWindow(CWnd& /*wnd*/) {}

    // Bit 0x8000: the key is down; bit 1: it is toggled on (lock keys).
    virtual short GetKeyState(int /*virtualKey*/) { return 0; }
    virtual CPoint GetCursorPos() { return CPoint(); }
    // The cursor of the window under the mouse: a standard cursor id, or a
    // program cursor with a picture (FindCursorPicture), whose standard
    // shape (ResolveCursor) a backend without images shows.
    virtual void SetCursor(UINT /*cursor*/) {}
    virtual CRect GetDesktopRect() { return CRect(0, 0, 1920, 1080); }
    // Ends an open input-method composition without committing it.
    virtual void CancelComposition() {}

    // Shows a popup menu and returns the chosen command, 0 for none. The
    // backend calls owner->OnInitMenuPopup for each submenu it opens.
    virtual UINT TrackPopupMenu(CMenu& /*menu*/, UINT /*flags*/, CPoint /*screen*/, CWnd* /*owner*/) { return 0; }

    virtual ClipboardStore* Clipboard() { return nullptr; }

    // The look of the program's windows: one of VisualStyleCount styles
    // (0 the plainest); false when the backend has no looks.
    static constexpr int VisualStyleCount = 15;
    virtual bool ApplyVisualStyle(int /*style*/) { return false; }

    // ---- device contexts and printers ----
    // A device context on a window outside painting (measuring, the screen's
    // resolution); null when the backend has none.
    virtual std::unique_ptr<CDC> CreateWindowDC(CWnd& /*wnd*/) { return nullptr; }
    // The pixels the window's client area shows (a window drawn by OpenGL
    // included); false when the backend has none.
    virtual bool GrabClientArea(CWnd& /*wnd*/, CBitmap& /*bitmap*/) { return false; }
    // The system's default printer; false when there is none.
    virtual bool GetDefaultPrinter(PrinterSettings& /*settings*/) { return false; }
    // The page of a printer; false leaves the framework's standard page.
    virtual bool GetPrinterCaps(const PrinterSettings& /*settings*/, DeviceCaps& /*caps*/) { return false; }
    // A job on a printer; null when it cannot start.
    virtual std::unique_ptr<PrintJob> StartPrintJob(const PrinterSettings& /*settings*/, const CString& /*title*/)
    {
        return nullptr;
    }

    // The pixels of one dialog unit times 4 (x) and 8 (y) in a dialog font:
    // the font's average character width and its height.
    virtual CSize DialogBaseUnits(const CString& face, int points);
};

UiBackend& GetUiBackend();
// Installs a backend (kept by pointer; null restores the in-memory default).
void SetUiBackend(UiBackend* backend);
