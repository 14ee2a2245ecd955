/*
 * Plugs ZUV3 into the shared BasicProgramApp start-up. It registers ZUV3's resources and installs
 * the record editors and dialogs, and RemoveHooks takes them down in the reverse order. The grid
 * headers are loaded through the document target, and the about box is added to the shared
 * commands.
 */
#include "zuv3/ui/ZUV3App.h"

#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Version.h"
#include "zuv3/ui/AboutDlg.h"
#include "zuv3/ui/EditCommands.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/RecordEditors.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/UiResources.h"
#include "zuv3/ui/ZUV3DocTarget.h"

using namespace zuv3ui;

CZUV3App::CZUV3App() : BasicProgramApp(L"ZUV3") {}

CZUV3App::~CZUV3App() { ExitInstance(); }

CString CZUV3App::AppIdentity() { return Identity(L"ZUV3", GetVersionString()); }

void CZUV3App::RegisterResources() { RegisterZuv3UiResources(); }

void CZUV3App::InstallHooks()
{
    // The view finds its record editors through FindRecordEditor until RemoveHooks clears the
    // pointer.
    CZUV3View::SetRecordEditors(&FindRecordEditor);
    InstallRecordDialogs();
    InstallCommandDialogs();
}

void CZUV3App::RemoveHooks()
{
    // The editor pointer is cleared first, then the dialogs are removed in the reverse of their
    // install order.
    CZUV3View::SetRecordEditors(nullptr);
    RemoveCommandDialogs();
    RemoveRecordDialogs();
}

GridHeaderLoad CZUV3App::LoadGridHeaders() { return m_target->LoadHeaders(); }

void CZUV3App::DeclareCommands(CommandMap& map)
{
    BasicProgramApp::DeclareCommands(map);
    map.On(ID_APP_ABOUT, [this] { OnAppAbout(); });
}

void CZUV3App::OnAppAbout()
{
    CAboutDlg dlg(AfxGetMainWnd());
    dlg.DoModal();
}
