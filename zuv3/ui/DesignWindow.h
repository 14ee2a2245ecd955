// The design-check window in the program: its resources (menu, keys and
// toolbar 134, the drag cursors, the load-selection dialog), and the
// section check command that runs the check and opens the window through
// the design template on the open document.
#pragma once

#include "framework/ui/DocTemplate.h"
#include "zuv3/design/DesignSheetKinds.h"

#include <memory>

class CZUV3Doc;
class CDocument;

void RegisterDesignWindowResources();

// The second template of the program: CDesignFrame with CDesignView panes
// over the open document.
class DesignWindowTemplate {
public:
    DesignWindowTemplate(CZUV3Doc& doc, CDocument& target);
    // Command 32848: closes the open design window, runs the section check
    // with the load-selection dialog and opens the window when it passed.
    void OnSectionCheck();
    // The open design window, null when none.
    CFrameWnd* GetDesignFrame() const;
    CDocTemplate& Template() { return *m_template; }

private:
    CZUV3Doc& m_doc;
    CDocument& m_target;
    DesignWindowRecords m_pending; // the run handed to the next frame
    std::unique_ptr<CDocTemplate> m_template;
};
