// CZUV3DocTarget: the document as the windows see it. It is the framework
// document the views are attached to, so that commands go from the active
// view to it before the frame; it runs the document's commands (files,
// undo, the analysis, reports, lists, frame names), shows what the document
// asks to show (the text viewer, the save-as question), holds the column
// titles of the grid and the recent-file list.
//
// The document (CZUV3Doc) knows it only as one of its DocumentObserver.
#pragma once

#include "framework/ui/View.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/ui/GridHeaders.h"
#include "zuv_ui/RecentFileList.h"

#include <functional>
#include <memory>

class DesignWindowTemplate;

class CZUV3DocTarget : public CDocument, public DocumentObserver {
public:
    explicit CZUV3DocTarget(CZUV3Doc& doc);
    ~CZUV3DocTarget() override;

    CZUV3Doc& Doc() const { return m_doc; }

    // Makes a table current (a kind outside 0 .. 22 shows table 0): the tree
    // selects its item and the grids refresh with the hint.
    void SetGridKind(int kind, int hint = 0);

    // ---- grid column titles ----
    // Reads "GridHeader3.txt" (at start and whenever the unit system changes).
    GridHeaderLoad LoadHeaders();
    const GridHeaderTable& Headers() const { return m_headers; }
    // The title of a column of the current table.
    CString GetGridHeaderText(int column) const;

    // ---- files ----
    // The document's file (the file dialogs start in its folder).
    const CString& GetPathName() const override;
    CRecentFileList& RecentFiles() { return m_recent; }
    // Asks whether unsaved changes are to be saved first: false when the
    // user cancelled or the save failed.
    bool SaveModified();
    // Opens a document file (after SaveModified); the recent files and the
    // windows follow. TRUE when it was opened.
    BOOL OpenDocumentFile(const CString& path);
    // A new empty document.
    BOOL NewDocument();
    BOOL DoFileSave();
    BOOL DoFileSaveAs();
    // The frame's view of the document after it changed as a whole (new,
    // open, import): its combo boxes and title.
    std::function<void()> onDocumentReplaced;

    // ---- what the document asks of its windows ----
    bool SaveDocumentAs() override;
    void OnShowTextList(const CString& text, const CString& saveStem) override;
    void OnShowTextViewer(const CString& text, const CString& saveStem, int width, int height,
                          unsigned helpContext) override;
    void OnUnitSystemChanged() override;
    void GetPrinterPaper(WORD& orientation, WORD& paperSize) override;
    void SetPrinterPaper(WORD orientation, WORD paperSize) override;

    void SetModifiedFlag(BOOL modified = TRUE) override { m_doc.SetModifiedFlag(modified); }

    // The design-check window's template (the section check command).
    DesignWindowTemplate& DesignWindow() { return *m_design; }

    // ---- commands ----
    void OnFileNew();
    void OnFileOpen();
    void OnImportPlaneFrame();
    void OnRecentFile(UINT id);
    void OnStressCalc();
    void OnDataCheck();
    void OnEigenvalues();
    void OnNodeWeights();
    void OnReportFile();
    void OnStressTableFile();
    void OnMaxStressMembers();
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

private:
    // Saves under the path; the path becomes the first recent file.
    BOOL SaveTo(const CString& path);

    CZUV3Doc& m_doc;
    GridHeaderTable m_headers;
    CRecentFileList m_recent;
    // Set when the document was opened from a plane-frame file and has not
    // been saved since: its zu3 name may name a file of its own.
    bool m_bFromPlaneFrame = false;
    std::unique_ptr<DesignWindowTemplate> m_design;
};
