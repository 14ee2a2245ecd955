/*
 * Keeps the single registered application object, a process-wide queue of posted window messages
 * and the idle work of the event loop. Each queued message carries the target's creation serial,
 * so pumping drops any message whose window was destroyed or recreated in the meantime. It holds
 * back any message the installed gate refuses and puts the held ones back in their order. The
 * backend is asked to pump only when the queue goes from empty to non-empty, or when a gate is
 * lifted while messages wait. Retired window objects are kept until the next idle update deletes
 * them.
 */
#include "framework/ui/WinApp.h"

#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Frame.h"
#include "framework/ui/Print.h"
#include "framework/ui/Resources.h"
#include "framework/ui/UiBackend.h"
#include "framework/ui/Wnd.h"

#include <deque>
#include <vector>

namespace {

CWinApp*& TheApp()
{
    static CWinApp* app = nullptr;
    return app;
}

struct Posted {
    CWnd* target;
    uint64_t serial;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::deque<Posted>& Queue()
{
    static std::deque<Posted> queue;
    return queue;
}

PostedMessageGate& Gate()
{
    static PostedMessageGate gate;
    return gate;
}

} // namespace

CWinApp::CWinApp(const wchar_t* appName) : m_pszAppName(appName ? appName : L"")
{
    // Only the first object constructed registers itself; a later one leaves AfxGetApp unchanged,
    // and only the registered one clears it on destruction.
    if (!TheApp())
        TheApp() = this;
}

CWinApp::~CWinApp()
{
    if (TheApp() == this) {
        TheApp() = nullptr;
        ForgetPrinterSettings();
    }
}

BOOL CWinApp::OnIdle(LONG count)
{
    if (count > 0)
        return FALSE;
    for (CFrameWnd* frame : CFrameWnd::LiveFrames())
        frame->OnIdleUpdateCmdUI();
    return FALSE;
}

HCURSOR CWinApp::LoadStandardCursor(UINT id) const { return ResolveCursor(id); }
HCURSOR CWinApp::LoadCursor(UINT id) const { return ResolveCursor(id); }

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog dlg(TRUE, 0, AfxGetMainWnd());
    // A preview that runs shows the pages on the paper now chosen.
    if (dlg.DoModal() == IDOK)
        RetakePrintPreviews();
}

CWinApp* AfxGetApp() { return TheApp(); }

CWnd* AfxGetMainWnd()
{
    CWinApp* app = TheApp();
    // A main window that has been destroyed reads as null rather than as a dangling pointer.
    return app && CWnd::IsLive(app->m_pMainWnd) ? app->m_pMainWnd : nullptr;
}

CString AfxGetAppName()
{
    CWinApp* app = TheApp();
    return app ? app->m_pszAppName : CString();
}

void PostWindowMessage(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!CWnd::IsLive(target))
        return;
    bool wasEmpty = Queue().empty();
    Queue().push_back({target, CWnd::SerialOf(target), message, wParam, lParam});
    // Only the change from empty asks the backend to pump; later posts are delivered by the pump
    // already requested.
    if (wasEmpty)
        GetUiBackend().MessagesPosted();
}

bool PumpPostedMessages()
{
    bool any = false;
    std::deque<Posted> held;
    // Messages posted while pumping are delivered in the same pass, in order.
    while (!Queue().empty()) {
        Posted m = Queue().front();
        Queue().pop_front();
        // Serial 0 means the target is no longer live; a different nonzero serial means a new
        // window created at the same address.
        if (CWnd::SerialOf(m.target) != m.serial || m.serial == 0)
            continue;
        if (Gate() && !Gate()(m.target)) {
            held.push_back(m);
            continue;
        }
        any = true;
        m.target->SendMessage(m.message, m.wParam, m.lParam);
    }
    // The loop ends with the queue empty, so the held messages become the queue again in their
    // original order.
    Queue().insert(Queue().begin(), held.begin(), held.end());
    return any;
}

PostedMessageGate SetPostedMessageGate(PostedMessageGate gate)
{
    PostedMessageGate previous = std::move(Gate());
    Gate() = std::move(gate);
    // What waited behind the gate is delivered by the next pump.
    if (!Gate() && !Queue().empty())
        GetUiBackend().MessagesPosted();
    return previous;
}

void PumpWaitingMessages() { GetUiBackend().PumpWaitingMessages(); }

bool HasPostedMessages() { return !Queue().empty(); }

void DropPostedMessages(const CWnd* target)
{
    auto& q = Queue();
    for (auto it = q.begin(); it != q.end();)
        it = it->target == target ? q.erase(it) : it + 1;
}

namespace {
std::vector<std::unique_ptr<CWnd>>& Retired()
{
    static std::vector<std::unique_ptr<CWnd>> retired;
    return retired;
}
} // namespace

void RetireLater(std::unique_ptr<CWnd> wnd)
{
    if (!wnd)
        return;
    if (wnd->IsCreated())
        wnd->DestroyWindow();
    Retired().push_back(std::move(wnd));
}

void RunIdleUpdate()
{
    // Objects retired earlier are deleted here, after the command that retired them has returned.
    Retired().clear();
    if (CWinApp* app = AfxGetApp()) {
        LONG count = 0;
        // The count runs 0, 1, 2 and so on until OnIdle returns FALSE; the base OnIdle returns
        // FALSE on the first call.
        while (app->OnIdle(count++)) {
        }
        return;
    }
    for (CFrameWnd* frame : CFrameWnd::LiveFrames())
        frame->OnIdleUpdateCmdUI();
}
