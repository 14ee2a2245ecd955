// CDocumentGridView: the data grid of either program's main window, the
// shared grid view on the document's current table. It takes its context
// menu, keys and cell cursor from the program's resources of the shared
// ids, refreshes when the document refreshes its grids, keeps the toolbar's
// combo boxes over a print preview and sorts a column whose title holds
// "名称" as text, every other one by its numbers. The program derives its
// grid pane with the column titles, the row edit, the sort and the row move
// of its document and the margins and lines of the printout.
#pragma once

#include "zuv_common/document/DocumentObserver.h"
#include "zuv_ui/GridView.h"

class CDocumentGridView : public CGridView, public DocumentObserver {
public:
    CDocumentGridView(GridTable& table, ObservedDocument& document);
    ~CDocumentGridView() override;

    // ---- DocumentObserver ----
    void OnUpdateAllViews() override;
    void OnRefreshGrids(int hint) override;
    // The titles were read again with the new unit labels.
    void OnUnitSystemChanged() override;
    // The page setup changed the margins or the title line: a preview of
    // the table that runs takes its pages anew.
    void OnPrintSettingsChanged() override;

    // The toolbar's combo boxes come back after a print preview.
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* info) override;

    // Whether a column title names a column of names (sorted as text).
    static bool IsNameColumn(const CString& title);

protected:
    void OnBeforePrintPreview() override;
    bool CanReorderRows() const override { return true; }
    void SortByColumn(int column, bool descending) override;
    // The document's sort of the current table by a column.
    virtual void SortTable(int column, bool descending, bool byText) = 0;

private:
    ObservedDocument& m_document;
};
