#include "zuv3/ui/ZUV3App.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/ui/CommonDialogs.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Version.h"
#include "zuv3/ui/AboutDlg.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/EditCommands.h"
#include "zuv3/ui/RecordEditors.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/UiResources.h"
#include "zuv3/ui/ZUV3DocTarget.h"
#include "zuv3/resources/strings/FrameIds.h"

using namespace zuv3ui;

namespace {} // namespace

CZUV3App::CZUV3App() : CWinApp(L"ZUV3") {}

CZUV3App::~CZUV3App() { ExitInstance(); }

CString CZUV3App::AppIdentity()
{
    CString digits = GetVersionString();
    digits.Remove(L'.');
    return L"Kestrow.ZUV3." + digits;
}

BOOL CZUV3App::GetPrinterPaper(short& orientation, short& paperSize)
{
    PrinterSettings settings;
    if (!GetPrinterDeviceDefaults(settings))
        return FALSE;
    orientation = settings.orientation;
    paperSize = settings.paperSize;
    return TRUE;
}

BOOL CZUV3App::InitInstance()
{
    RegisterZuv3UiResources();
    CZUV3View::SetRecordEditors(&FindRecordEditor);
    InstallRecordDialogs();
    InstallCommandDialogs();
    m_doc = std::make_unique<CZUV3Doc>();
    m_target = std::make_unique<CZUV3DocTarget>(*m_doc);

    // The column titles are needed before any window shows a table.
    const GridHeaderLoad headers = m_target->LoadHeaders();
    if (!headers.ok()) {
        if (headers.result == GridHeaderLoad::Missing)
            AfxMessageBox(strid::kMsgMissingFiles, MB_OK);
        else
            AfxMessageBox(headers.message, MB_ICONEXCLAMATION);
        return FALSE;
    }

    m_frame = std::make_unique<CMainFrame>(*m_target);
    m_pMainWnd = m_frame.get();
    CMainFrame* frame = m_frame.get();
    m_target->onDocumentReplaced = [frame] { frame->OnDocumentReplaced(); };
    if (!m_frame->LoadFrame(IDR_MAINFRAME))
        return FALSE;

    const BOOL opened = m_args.empty() ? m_target->NewDocument() : m_target->OpenDocumentFile(m_args.front());
    if (!opened)
        return FALSE;
    m_frame->InitialUpdateFrame(TRUE);
    // The active view takes the keys, as when the frame is activated.
    if (CView* view = m_frame->GetActiveView())
        view->SetFocus();
    m_frame->UpdateWindow();
    return TRUE;
}

int CZUV3App::ExitInstance()
{
    if (m_frame) {
        if (m_frame->IsCreated())
            m_frame->DestroyWindow();
        m_frame.reset();
    }
    m_pMainWnd = nullptr;
    m_target.reset();
    m_doc.reset();
    CZUV3View::SetRecordEditors(nullptr);
    RemoveCommandDialogs();
    RemoveRecordDialogs();
    return 0;
}

void CZUV3App::DeclareCommands(CommandMap& map)
{
    CWinApp::DeclareCommands(map);
    map.On(ID_APP_ABOUT, [this] { OnAppAbout(); });
}

void CZUV3App::OnAppAbout()
{
    CAboutDlg dlg(AfxGetMainWnd());
    dlg.DoModal();
}
