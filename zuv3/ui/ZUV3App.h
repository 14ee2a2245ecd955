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

class CZUV3App : public CProgramApp {
public:
    CZUV3App();
    ~CZUV3App() override;

    CZUV3Doc* GetDocument() const { return m_doc.get(); }
    CZUV3DocTarget* GetDocTarget() const { return m_target.get(); }
    CMainFrame* GetMainFrame() const;

    // "Kestrow.ZUV3." and the version's digits without points (374 for 3.7.4).
    static CString AppIdentity();

    void OnAppAbout();

protected:
    void DeclareCommands(CommandMap& map) override;
    void RegisterResources() override;
    void InstallHooks() override;
    void RemoveHooks() override;
    CDocTargetBase& MakeDocument() override;
    void ReleaseDocument() override;
    GridHeaderLoad LoadGridHeaders() override;
    std::unique_ptr<CMainFrameBase> MakeFrame() override;

private:
    std::unique_ptr<CZUV3Doc> m_doc;
    std::unique_ptr<CZUV3DocTarget> m_target;
};
