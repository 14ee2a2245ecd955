// CZUV3GridView: the data grid of ZUV3's main window, the shared grid view on
// the document's current table. It takes the column titles from the
// document target (the grid header file), its context menu and keys from
// ZUV3's resources, and refreshes when the document refreshes its grids.
#pragma once

#include "zuv_common/document/DocumentObserver.h"
#include "zuv_ui/GridView.h"

class CZUV3DocTarget;

class CZUV3GridView : public CGridView, public DocumentObserver {
public:
    explicit CZUV3GridView(CZUV3DocTarget& target);
    ~CZUV3GridView() override;

    // ---- DocumentObserver ----
    void OnUpdateAllViews() override;
    void OnRefreshGrids(int hint) override;
    void OnUnitSystemChanged() override;

    // The toolbar's combo boxes come back after a print preview.
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* info) override;

protected:
    CString GetColumnTitle(int column) override;
    // A row's record in its dialog (Ctrl+E, a row number's double click).
    bool CanEditRow() const override;
    void EditRow(int row) override;
    // The document's page margins, title line and program line.
    void GetPrintOptions(GridPrintOptions& options) override;
    void OnBeforePrintPreview() override;
    // The document sorts and moves the rows of its tables (and refuses the
    // result tables itself); a column whose title holds "名称" is sorted as
    // text, every other one by its numbers.
    bool CanReorderRows() const override { return true; }
    void SortByColumn(int column, bool descending) override;
    bool SwapRows(int a, int b) override;

private:
    CZUV3DocTarget& m_target;
};
