// CZUV2GridView: the data grid of the plane program's main window, the
// shared document grid on the document's current table. The column titles
// are the document's (the grid header file with the labels of the current
// unit system); the sort and the row move are the document's; the printout
// takes the document's margins, title line and program line.
#pragma once

#include "zuv_ui/DocumentGridView.h"

namespace zuv2 {

class CZUV2Doc;

class CZUV2GridView : public CDocumentGridView {
public:
    explicit CZUV2GridView(CZUV2Doc& doc);

protected:
    CString GetColumnTitle(int column) override;
    // The row's record in its dialog (the document's row edit).
    bool CanEditRow() const override;
    void EditRow(int row) override;
    void GetPrintOptions(GridPrintOptions& options) override;
    void SortTable(int column, bool descending, bool byText) override;
    bool SwapRows(int a, int b) override;

private:
    CZUV2Doc& m_doc;
};

} // namespace zuv2
