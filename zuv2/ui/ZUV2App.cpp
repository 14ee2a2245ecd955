/*
 * Supplies the plane program's own parts to the shared BasicProgramApp start-up: its resources,
 * its version text, the grid header load and the about command. The version comes from the
 * document's data version. InstallHooks and RemoveHooks form a pair: every hook the first sets,
 * the second resets, so the shared views call nothing of this program once RemoveHooks has run.
 */
#include "zuv2/ui/ZUV2App.h"
#include "zuv2/ui/EditCommands.h"

#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/DetailSheet.h"
#include "zuv2/ui/DetailStrsDlg.h"
#include "zuv2/ui/LabelDlg.h"
#include "zuv2/ui/MainFrame.h"
#include "zuv2/ui/PlaneDisplayCommands.h"
#include "zuv2/ui/RecordEditors.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/UiResources.h"
#include "zuv2/ui/ZUV2DocTarget.h"
#include "zuv_ui/AboutBox.h"
// design conditions and lateral bracing
#include "zuv2/ui/DesignDataCommands.h"

namespace zuv2 {

using namespace zuv2ui;

CZUV2App::CZUV2App() : BasicProgramApp(L"ZUV2") {}

CZUV2App::~CZUV2App() { ExitInstance(); }

CString CZUV2App::VersionString()
{
    const unsigned v = CZUV2Doc::GetDataVersion();
    // The data version's last digit is the build, the one before it the minor, and all higher
    // digits the major: 123 gives "1.2.3", and 1234 gives "12.3.4".
    return CString::Formatted(L"%u.%u.%u", v / 100, v / 10 % 10, v % 10);
}

CString CZUV2App::AppIdentity() { return Identity(L"ZUV2", VersionString()); }

CString CZUV2App::AboutVersionLine() { return CAboutBox::VersionText(L"ZUV2", VersionString()); }

void CZUV2App::RegisterResources() { RegisterZuv2UiResources(); }

void CZUV2App::InstallHooks()
{
    SetDisplaySettingsEditor(
        [](CZUV2Doc& doc, CViewPos& view, CWnd* parent) { return EditDisplaySettings(view, doc, parent); });
    SetDetailStressOpener(
        [](CZUV2Doc& doc, const DetailStressRequest&, CWnd* parent) { OpenDetailStress(doc, parent); });
    InstallRecordDialogs();
    InstallCommandDialogs();
    InstallPlaneElementEditors();
    // design conditions and lateral bracing
    InstallDesignDataDialogs();
}

void CZUV2App::RemoveHooks()
{
    SetDisplaySettingsEditor(nullptr);
    SetDetailStressOpener(nullptr);
    RemoveRecordDialogs();
    RemoveCommandDialogs();
    RemovePlaneElementEditors();
    // design conditions and lateral bracing
    RemoveDesignDataDialogs();
}

// The header file is read again at every start (also after one of another
// program folder in the same process).
GridHeaderLoad CZUV2App::LoadGridHeaders()
{
    return m_doc->LoadGridHeaders(CZUV2Doc::GetGridHeaderLayout().Path());
}

void CZUV2App::DeclareCommands(CommandMap& map)
{
    // The base commands are declared first, then the about box is added on top of them.
    BasicProgramApp::DeclareCommands(map);
    map.On(ID_APP_ABOUT, [this] { OnAppAbout(); });
}

void CZUV2App::OnAppAbout()
{
    CAboutBox dlg(L"ZUV2", VersionString(), AfxGetMainWnd());
    dlg.DoModal();
}

} // namespace zuv2
