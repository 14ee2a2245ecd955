// CZUV3App: the application object of ZUV3, on the start-up both programs
// share (CProgramApp): ZUV3's resources, the record editors and command
// dialogs it installs, its document and frame. The application handles the
// about box.
#pragma once

#include "zuv_ui/ProgramApp.h"

#include <memory>

class CMainFrame;
class CZUV3Doc;
class CZUV3DocTarget;

class CZUV3App : public BasicProgramApp<CZUV3Doc, CZUV3DocTarget, CMainFrame> {
public:
    CZUV3App();
    ~CZUV3App() override;

    // "Kestrow.ZUV3." and the version's digits without points (374 for 3.7.4).
    static CString AppIdentity();

    void OnAppAbout();

protected:
    void DeclareCommands(CommandMap& map) override;
    void RegisterResources() override;
    void InstallHooks() override;
    void RemoveHooks() override;
    GridHeaderLoad LoadGridHeaders() override;
};
