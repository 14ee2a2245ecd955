// CZUV3App: the application object of ZUV3. InitInstance starts the program
// in its order: the resources, the document, the column titles of the grid
// (the program does not start without them), the main frame, then the file
// named on the command line or a new document; ExitInstance takes them down
// again. The application handles the about box.
#pragma once

#include "framework/ui/WinApp.h"

#include <memory>
#include <vector>

class CMainFrame;
class CZUV3Doc;
class CZUV3DocTarget;

class CZUV3App : public CWinApp {
public:
    CZUV3App();
    ~CZUV3App() override;

    // The paths given to the program (the first one opens).
    void SetArguments(std::vector<CString> args) { m_args = std::move(args); }
    BOOL InitInstance() override;
    int ExitInstance() override;

    CZUV3Doc* GetDocument() const { return m_doc.get(); }
    CZUV3DocTarget* GetDocTarget() const { return m_target.get(); }
    CMainFrame* GetMainFrame() const { return m_frame.get(); }

    // "Kestrow.ZUV3." and the version's digits without points (374 for 3.7.4).
    static CString AppIdentity();
    // The printer's orientation and paper size; FALSE (and the values
    // untouched) when there is no printer.
    static BOOL GetPrinterPaper(short& orientation, short& paperSize);

    void OnAppAbout();

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    std::vector<CString> m_args;
    std::unique_ptr<CZUV3Doc> m_doc;
    std::unique_ptr<CZUV3DocTarget> m_target;
    std::unique_ptr<CMainFrame> m_frame;
};
