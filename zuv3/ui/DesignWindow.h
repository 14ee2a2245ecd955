// The design-check window in ZUV3: its resources (the shared menu, keys,
// toolbar and cursors of zuv_ui/DesignWindowKit.h, the load-selection
// dialog), and the section check command that runs the check and opens the
// window through the design template on the open document.
#pragma once

#include "zuv3/design/DesignSheetKinds.h"
#include "zuv_ui/DesignWindowKit.h"

class CZUV3Doc;
class CDocument;

void RegisterDesignWindowResources();

class DesignWindowTemplate {
public:
    DesignWindowTemplate(CZUV3Doc& doc, CDocument& target);
    // Command 32848: closes the open design window, runs the section check
    // with the load-selection dialog and opens the window when it passed.
    void OnSectionCheck();
    // The open design window, null when none.
    CFrameWnd* GetDesignFrame() const { return m_host.GetDesignFrame(); }
    CDocTemplate& Template() { return m_host.Template(); }

private:
    CZUV3Doc& m_doc;
    DesignWindowHost m_host;
};
