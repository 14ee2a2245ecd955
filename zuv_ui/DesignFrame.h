// CDesignFrame: the design-check window of either program on its open
// document: a toolbar, a status bar and a dynamic splitter of up to 2 x 2
// panes, each a CDesignView. The frame owns what all its panes read (the
// run state of the section check, the member lists, the group and bracing
// records): the first pane to initialise builds them, they are freed when
// the window closes. The document's calls close it (results discarded),
// and, after a change its sheets print that keeps the results, build its
// lists and records anew and repaint its panes (a preview of them that runs
// takes its pages anew); the edit commands stay grey.
#pragma once

#include "framework/ui/DynamicSplitter.h"
#include "framework/ui/Frame.h"
#include "zuv_common/design/DesignSheetLayout.h"
#include "zuv_common/document/DocumentObserver.h"

// The design window's resources: menu, keys and toolbar.
inline constexpr UINT kDesignWindowResource = 134;

class CDesignFrame : public CFrameWnd, public DocumentObserver {
public:
    // The records as the section check run left them.
    CDesignFrame(ObservedDocument& doc, DesignSheets& sheets, DesignWindowRecords records);
    ~CDesignFrame() override;

    int OnCreate() override;
    BOOL OnCreateClient(CCreateContext* context) override;
    void OnDestroy() override;

    DesignWindowRecords& Records() { return m_records; }
    CDynamicSplitter& Splitter() { return m_splitter; }
    // The panes that are open, in row and column order.
    std::vector<CWnd*> Panes() const;

    // ---- the document's calls ----
    // The results were discarded: the records go at once (no pane draws
    // again) and the window closes once the document's call is over.
    void OnCloseDesignWindow() override;
    void OnRefreshDesignViews() override;
    // The lists and the group records built anew from the model, the
    // bracing points from the run's records and the document's
    // lateral-restraint records.
    void OnRebuildDesignLists() override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    ObservedDocument& m_doc;
    DesignSheets& m_sheets;
    DesignWindowRecords m_records;
    CDynamicSplitter m_splitter;
    CStatusBar m_statusBar;
    CToolBar m_toolBar;
    bool m_closing = false;
};
