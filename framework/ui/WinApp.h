// The application object, the queue of posted messages and the idle update
// of the windows' bars.
#pragma once

#include "framework/base/String.h"
#include "framework/ui/CmdTarget.h"
#include "framework/ui/UiTypes.h"

#include <functional>
#include <memory>

class CWnd;
class CFrameWnd;

class CWinApp : public CCmdTarget {
public:
    // The one application object of the program; registered for AfxGetApp.
    explicit CWinApp(const wchar_t* appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    // Runs at idle: brings the bars of every frame up to date (update-UI).
    // Returns TRUE when more idle work is left.
    virtual BOOL OnIdle(LONG count);

    HCURSOR LoadStandardCursor(UINT id) const;
    HCURSOR LoadCursor(UINT id) const;

    // The printer setup (ID_FILE_PRINT_SETUP, which a program maps to it):
    // the standard printer dialog in setup-only mode on the program's
    // printer; what the user chooses becomes the program's printer, and a
    // print preview that runs takes its pages anew on it.
    void OnFilePrintSetup();

    CWnd* m_pMainWnd = nullptr;
    CString m_pszAppName;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// The application's name (the title of message boxes): its name, else empty.
CString AfxGetAppName();

// ---- posted messages ----

// Queues a message for a window; it is delivered when the queue is pumped,
// and dropped when the window is destroyed first.
void PostWindowMessage(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam);
// Delivers every message posted so far (and those they post); true when any
// was delivered.
bool PumpPostedMessages();
bool HasPostedMessages();
// Handles every pending input and posted message now: a long operation on
// the user's thread keeps its windows (a progress window's Cancel) alive.
void PumpWaitingMessages();
// Drops the messages waiting for a window.
void DropPostedMessages(const CWnd* target);
// While a gate is set, a posted message is delivered only when the gate
// passes its window; the others wait in the queue, in order, until the gate
// is lifted (a progress window lets nothing but itself act while its
// operation runs). Returns the gate set before; an empty gate lifts it.
using PostedMessageGate = std::function<bool(const CWnd* target)>;
PostedMessageGate SetPostedMessageGate(PostedMessageGate gate);

// Destroys a window now and deletes its object at the next idle update
// (the window may be running the command that retires it).
void RetireLater(std::unique_ptr<CWnd> wnd);

// The idle work of the event loop: the application's OnIdle, or without an
// application object the update of every frame's bars.
void RunIdleUpdate();
