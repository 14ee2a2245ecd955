// The design-check window as either program opens it: the resources both
// share (menu, keys and toolbar 134, the drag cursors) and the window's
// template over the open document, which hands a section check run's
// records to the new window.
#pragma once

#include "framework/ui/DocTemplate.h"
#include "zuv_common/design/DesignSheetLayout.h"

#include <memory>

class CDocument;
class CFrameWnd;
class ObservedDocument;

// Menu 134 (file: print, preview, printer setup; edit: cut, copy, paste),
// its keys, toolbar 134 (copy, print, preview, help, context help, the
// eight kind toggles) and the drag cursors.
void RegisterDesignWindowFrameResources();

// The second template of a program: CDesignFrame with CDesignView panes over
// the open document, drawing the program's sheets.
class DesignWindowHost {
public:
    DesignWindowHost(ObservedDocument& doc, CDocument& target, std::unique_ptr<DesignSheets> sheets);
    ~DesignWindowHost();
    DesignWindowHost(const DesignWindowHost&) = delete;
    DesignWindowHost& operator=(const DesignWindowHost&) = delete;

    // A new window on the run's records, its panes updated and shown (the
    // first builds the lists); null when it could not be created.
    CFrameWnd* Open(DesignWindowRecords records);
    // The open design window, null when none.
    CFrameWnd* GetDesignFrame() const;
    CDocTemplate& Template() { return *m_template; }
    DesignSheets& Sheets() { return *m_sheets; }

private:
    ObservedDocument& m_doc;
    CDocument& m_target;
    std::unique_ptr<DesignSheets> m_sheets;
    DesignWindowRecords m_pending; // the run handed to the next frame
    std::unique_ptr<CDocTemplate> m_template;
};
