// CProgramApp: the start-up and the end of both programs. InitInstance starts
// a program in its order: the resources and the hooks the program installs,
// the document with its command target, the column titles of the grid (the
// program does not start without them), the main frame (which refuses to
// open without the data files beside the program), then the file named on
// the command line or a new document. ExitInstance takes them down in the
// opposite order. The program derives its application with what differs.
#pragma once

#include "framework/ui/WinApp.h"
#include "zuv_common/text/GridHeaders.h"

#include <memory>
#include <vector>

class CDocTargetBase;
class CMainFrameBase;

class CProgramApp : public CWinApp {
public:
    using CWinApp::CWinApp;
    ~CProgramApp() override;

    // The paths given to the program (the first one opens).
    void SetArguments(std::vector<CString> args) { m_args = std::move(args); }
    BOOL InitInstance() override;
    int ExitInstance() override;

    // "Kestrow.<program>." and the version's digits without points (374 for
    // 3.7.4).
    static CString Identity(const CString& program, const CString& version);

protected:
    // ---- what the program gives ----
    // Its resources (once per process) and the hooks it installs into the
    // lower layers; RemoveHooks takes the hooks away at the end.
    virtual void RegisterResources() = 0;
    virtual void InstallHooks() {}
    virtual void RemoveHooks() {}
    // Makes the document and its command target; releases them.
    virtual CDocTargetBase& MakeDocument() = 0;
    virtual void ReleaseDocument() = 0;
    // Reads the grid's column titles.
    virtual GridHeaderLoad LoadGridHeaders() = 0;
    // Makes the main frame (not yet loaded).
    virtual std::unique_ptr<CMainFrameBase> MakeFrame() = 0;

    CMainFrameBase* Frame() const { return m_frame.get(); }

private:
    std::vector<CString> m_args;
    std::unique_ptr<CMainFrameBase> m_frame;
};
