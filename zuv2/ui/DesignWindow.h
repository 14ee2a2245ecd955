// The plane program's design-check window: the shared window of
// zuv_ui/DesignWindowKit.h over the plane sheet kinds
// (zuv2/design/DesignSheetKinds.h), opened on the document with the state a
// section check run filled.
#pragma once

#include "zuv_common/design/DesignRunState.h"
#include "zuv_ui/DesignWindowKit.h"

#include <functional>

class CDocument;
class CFrameWnd;

namespace zuv2 {

class CZUV2Doc;

// A section check run as the command supplies it: it fills the run state
// (the row count and case names of the sheets, one bracing record per
// member) and returns true when the window is to open; it shows its own
// messages.
using PlaneSectionCheckRun = std::function<bool(CZUV2Doc& doc, DesignRunState& run)>;

// The window's menu, keys, toolbar 134 and drag cursors.
void RegisterPlaneDesignWindowResources();

class PlaneDesignWindow {
public:
    PlaneDesignWindow(CZUV2Doc& doc, CDocument& target);

    // Opens the window on the document with a filled run state (an open
    // window is closed first); its first pane builds the lists, the group
    // and the bracing records. Null when the window could not be created.
    CFrameWnd* OpenDesignWindow(DesignRunState run);
    // The section check command: closes the open window, runs the check
    // and opens the window when it passed.
    void OnSectionCheck(const PlaneSectionCheckRun& run);
    // The open design window, null when none.
    CFrameWnd* GetDesignFrame() const { return m_host.GetDesignFrame(); }
    CDocTemplate& Template() { return m_host.Template(); }

private:
    CZUV2Doc& m_doc;
    DesignWindowHost m_host;
};

} // namespace zuv2
