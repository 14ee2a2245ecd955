/*
 * Wraps the shared design window host for the plane document. Construction registers the window
 * resources. Opening and the section-check command each close any open design window first, then
 * open a new one on the filled run state.
 */
#include "zuv2/ui/DesignWindow.h"

#include "zuv2/design/DesignSheetKinds.h"
#include "zuv2/document/ZUV2Doc.h"

namespace zuv2 {

void RegisterPlaneDesignWindowResources() { RegisterDesignWindowFrameResources(); }

PlaneDesignWindow::PlaneDesignWindow(CZUV2Doc& doc, CDocument& target)
    : m_doc(doc), m_host(doc, target, std::make_unique<DesignSheetsOf<CZUV2Doc>>(doc, PlaneDesignSheetCatalogue()))
{
    RegisterPlaneDesignWindowResources();
}

CFrameWnd* PlaneDesignWindow::OpenDesignWindow(DesignRunState run)
{
    m_doc.CloseDesignWindow();
    DesignWindowRecords records;
    records.run = std::move(run);
    return m_host.Open(std::move(records));
}

void PlaneDesignWindow::OnSectionCheck(const PlaneSectionCheckRun& run)
{
    // Closed first, so that it stays closed when the run ends early.
    m_doc.CloseDesignWindow();
    DesignRunState state;
    // An empty run function, or a run that returns false, leaves no window open, because it was
    // closed above.
    if (run && run(m_doc, state))
        OpenDesignWindow(std::move(state));
}

} // namespace zuv2
