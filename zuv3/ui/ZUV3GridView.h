// CZUV3GridView: the data grid of ZUV3's main window, the shared document
// grid on the document's current table. It takes the column titles from the
// document target (the grid header file), the row edit, sort and row move
// from the document, and gives the printout the document's page settings.
#pragma once

#include "zuv_ui/DocumentGridView.h"

class CZUV3DocTarget;

class CZUV3GridView : public CDocumentGridView {
public:
    explicit CZUV3GridView(CZUV3DocTarget& target);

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
    // result tables itself).
    void SortTable(int column, bool descending, bool byText) override;
    bool SwapRows(int a, int b) override;

private:
    CZUV3DocTarget& m_target;
};
