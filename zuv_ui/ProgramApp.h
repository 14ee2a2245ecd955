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
    // The commands both programs' applications take: the printer setup.
    void DeclareCommands(CommandMap& map) override;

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

// The application over a program's document D, its command target T (made
// on the document) and its main frame F (made on the target).
template <class D, class T, class F>
class BasicProgramApp : public CProgramApp {
public:
    using CProgramApp::CProgramApp;

    D* GetDocument() const { return m_doc.get(); }
    T* GetDocTarget() const { return m_target.get(); }
    F* GetMainFrame() const { return static_cast<F*>(Frame()); }

protected:
    CDocTargetBase& MakeDocument() override
    {
        m_doc = std::make_unique<D>();
        m_target = std::make_unique<T>(*m_doc);
        return *m_target;
    }
    void ReleaseDocument() override
    {
        m_target.reset();
        m_doc.reset();
    }
    std::unique_ptr<CMainFrameBase> MakeFrame() override { return std::make_unique<F>(*m_target); }

    std::unique_ptr<D> m_doc;
    std::unique_ptr<T> m_target;
};
