/*
 * Carries out the start and end order declared for CProgramApp. InitInstance asks the derived
 * program for each piece in turn and stops with FALSE at the first failure. The target's
 * replacement callback is wired to the frame before the frame loads and before the first document
 * opens. ExitInstance destroys and frees the frame before the document it was built on is released
 * and the hooks are removed.
 */
#include "zuv_ui/ProgramApp.h"

#include "framework/base/Services.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_ui/DocTargetBase.h"
#include "zuv_ui/MainFrameBase.h"
#include "zuv_ui/WindowIds.h"

CProgramApp::~CProgramApp() = default;

// Only the points are dropped from the version, so version "3.7.4" of program "X" ends in "X.374".
CString CProgramApp::Identity(const CString& program, const CString& version)
{
    CString digits = version;
    digits.Remove(L'.');
    return L"Kestrow." + program + L"." + digits;
}

void CProgramApp::DeclareCommands(CommandMap& map)
{
    CWinApp::DeclareCommands(map);
    map.On(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

BOOL CProgramApp::InitInstance()
{
    RegisterResources();
    InstallHooks();
    CDocTargetBase& target = MakeDocument();

    // The column titles are needed before any window shows a table.
    const GridHeaderLoad headers = LoadGridHeaders();
    // A Missing result shows the shared missing-files message, and any other failure shows the
    // loader's own message text; either way the start ends before a frame exists.
    if (!headers.ok()) {
        if (headers.result == GridHeaderLoad::Missing)
            AfxMessageBox(strid::kMsgMissingFiles, MB_OK);
        else
            AfxMessageBox(headers.message, MB_ICONEXCLAMATION);
        return FALSE;
    }

    m_frame = MakeFrame();
    // m_pMainWnd borrows the frame that m_frame owns; ExitInstance sets it to null after the frame
    // is freed.
    m_pMainWnd = m_frame.get();
    CMainFrameBase* frame = m_frame.get();
    // The lambda holds the frame's raw pointer, and it is set before the first document opens so
    // that opening can already reach the frame.
    target.onDocumentReplaced = [frame] { frame->OnDocumentReplaced(); };
    if (!m_frame->LoadFrame(zuvui::IDR_MAINFRAME))
        return FALSE;

    // Only the first argument is opened and any further ones are ignored; with no arguments a new
    // document is made instead.
    const BOOL opened = m_args.empty() ? target.NewDocument() : target.OpenDocumentFile(m_args.front());
    if (!opened)
        return FALSE;
    m_frame->ShowAsLastClosed();
    m_frame->InitialUpdateFrame(TRUE);
    // The active view takes the keys, as when the frame is activated.
    if (CView* view = m_frame->GetActiveView())
        view->SetFocus();
    m_frame->UpdateWindow();
    return TRUE;
}

int CProgramApp::ExitInstance()
{
    // DestroyWindow is called only when the window exists, and the frame object is freed even when
    // it never got one.
    if (m_frame) {
        if (m_frame->IsCreated())
            m_frame->DestroyWindow();
        m_frame.reset();
    }
    m_pMainWnd = nullptr;
    ReleaseDocument();
    RemoveHooks();
    return 0;
}
