// CZUV2DocTarget: the plane document as the windows see it (the shared
// BasicDocTarget: files, undo, F5 under a progress window, F6, the
// eigenvalues with the mode count asked in the one-value dialog, reports
// and lists in the text viewer, the printer paper). It adds the plane
// program's own commands: deleting the selection, the node numbering, the
// DXF export, the section check with its design-check window, and the
// display commands from any pane.
//
// The document (CZUV2Doc) knows it only as one of its DocumentObserver.
#pragma once

#include "zuv2/document/ZUV2Doc.h"
#include "zuv_ui/DocTargetBase.h"

#include <memory>

namespace zuv2 {

class PlaneDesignWindow;

class CZUV2DocTarget : public BasicDocTarget<CZUV2Doc> {
public:
    explicit CZUV2DocTarget(CZUV2Doc& doc);
    ~CZUV2DocTarget() override;

    // The design-check window (the section check command opens it).
    PlaneDesignWindow& DesignWindow() { return *m_design; }

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    std::unique_ptr<PlaneDesignWindow> m_design;
};

} // namespace zuv2
