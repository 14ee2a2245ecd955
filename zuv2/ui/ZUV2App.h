// CZUV2App: the application object of the plane program, on the start-up
// both programs share (CProgramApp): the plane program's resources, the
// display settings sheet and the detailed stress window it installs into the
// graphic view's commands, its document and frame. The application handles
// the about box, which names the build's word size.
#pragma once

#include "zuv_ui/ProgramApp.h"

#include <memory>

namespace zuv2 {

class CMainFrame;
class CZUV2Doc;
class CZUV2DocTarget;

class CZUV2App : public BasicProgramApp<CZUV2Doc, CZUV2DocTarget, CMainFrame> {
public:
    CZUV2App();
    ~CZUV2App() override;

    // The program's version "major.minor.build" from its data version.
    static CString VersionString();
    // "Kestrow.ZUV2." and the version's digits without points.
    static CString AppIdentity();
    // The about box's version line: "ZUV2 Version " + the version + the
    // word size of this build ("64bit" or "32bit").
    static CString AboutVersionLine();

    void OnAppAbout();

protected:
    void DeclareCommands(CommandMap& map) override;
    void RegisterResources() override;
    void InstallHooks() override;
    void RemoveHooks() override;
    GridHeaderLoad LoadGridHeaders() override;
};

} // namespace zuv2
