/*
 * Registers the design window's resources and runs the section check command. The host is built
 * over this document with design sheets from the program's sheet catalogue, and it opens the
 * window only with records the check produced.
 */
#include "zuv3/ui/DesignWindow.h"

#include "framework/ui/WinApp.h"
#include "framework/ui/Wnd.h"
#include "zuv3/design/SectionCheckRun.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/ui/DesignStressDlg.h"

void RegisterDesignWindowResources()
{
    RegisterDesignWindowFrameResources();
    designdlg::RegisterTemplates();
}

DesignWindowTemplate::DesignWindowTemplate(CZUV3Doc& doc, CDocument& target)
    : m_doc(doc), m_host(doc, target, std::make_unique<DesignSheetsOf<CZUV3Doc>>(doc, Zuv3DesignSheetCatalogue()))
{}

void DesignWindowTemplate::OnSectionCheck()
{
    // Closed first, so that it stays closed when the run ends early.
    m_doc.CloseDesignWindow();
    // Filled by RunSectionCheck and moved into the window only when the check passed.
    DesignWindowRecords run;
    CWnd* owner = AfxGetMainWnd();
    // The load-selection dialog is shown over the main window, whichever window issued the
    // command.
    if (!RunSectionCheck(m_doc, run,
                         [owner](LoadSelectionRequest& request) { return AskDesignLoadSelection(request, owner); }))
        return;
    m_host.Open(std::move(run));
}
