// CZUV3DocTarget: ZUV3's document as the windows see it (the shared
// BasicDocTarget: files, undo, the analysis, reports and lists, the text
// viewer, the printer paper). It adds ZUV3's commands (the zu2 import, node
// weights, frame information and names, the options, the page setup, the
// labels, Readme) and holds the column titles of the grid.
//
// The document (CZUV3Doc) knows it only as one of its DocumentObserver.
#pragma once

#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/ui/GridHeaders.h"
#include "zuv_ui/DocTargetBase.h"

#include <memory>

class DesignWindowTemplate;

class CZUV3DocTarget : public BasicDocTarget<CZUV3Doc> {
public:
    explicit CZUV3DocTarget(CZUV3Doc& doc);
    ~CZUV3DocTarget() override;

    // ---- grid column titles ----
    // Reads "GridHeader3.txt" (at start and whenever the unit system changes).
    GridHeaderLoad LoadHeaders();
    const GridHeaderTable& Headers() const { return m_headers; }
    // The title of a column of the current table.
    CString GetGridHeaderText(int column) const;

    void OnUnitSystemChanged() override;

    // The design-check window's template (the section check command).
    DesignWindowTemplate& DesignWindow() { return *m_design; }

    // ---- commands ----
    void OnImportPlaneFrame();
    void OnNodeWeights();
    void OnFrameInfo();
    // The options sheet and the page setup on the document.
    void OnToolsOptions();
    void OnFilePageSetup();
    void OnFrameNames();
    void OnReadme();
    // The selected labels' dialog edit, and their font and colour from the
    // font chooser, each repainting the graphic views.
    void OnEditLabels();
    void OnLabelFont();

protected:
    void DeclareCommands(CommandMap& map) override;
    // A document opened from a plane-frame file: its zu3 name may name a
    // file of its own, which the first save asks before replacing.
    void OnDocumentOpened(const CString& path) override;
    void OnDocumentSaved() override { m_bFromPlaneFrame = false; }
    bool SaveNeedsNewName(const CString& path) override;

private:
    GridHeaderTable m_headers;
    // Set when the document was opened from a plane-frame file and has not
    // been saved since.
    bool m_bFromPlaneFrame = false;
    std::unique_ptr<DesignWindowTemplate> m_design;
};
