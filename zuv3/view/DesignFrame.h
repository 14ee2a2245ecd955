// CDesignFrame: the design-check window on the open document: a toolbar,
// a status bar and a dynamic splitter of up to 2 x 2 panes, each a
// CDesignView. The frame owns what all its panes read (the run state of
// the section check, the member lists, the group and bracing records):
// the first pane to initialise builds them, they are freed when the
// window closes. The document's calls close it (results discarded) and
// repaint its panes (design data changed); the edit commands stay grey.
#pragma once

#include "framework/ui/DynamicSplitter.h"
#include "framework/ui/Frame.h"
#include "zuv3/design/DesignSheetKinds.h"
#include "zuv_common/document/DocumentObserver.h"

class CZUV3Doc;

class CDesignFrame : public CFrameWnd, public DocumentObserver {
public:
    // The records as the section check run left them.
    CDesignFrame(CZUV3Doc& doc, DesignWindowRecords records);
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

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    CZUV3Doc& m_doc;
    DesignWindowRecords m_records;
    CDynamicSplitter m_splitter;
    CStatusBar m_statusBar;
    CToolBar m_toolBar;
};
