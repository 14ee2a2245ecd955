/*
 * Puts the shared document grid on ZUV3's document. Every override hands on to the document
 * target, or through it to the document, for the grid's titles, row edits, sorting and row swaps.
 */
#include "zuv3/ui/ZUV3GridView.h"

#include "zuv3/ui/ZUV3DocTarget.h"

CZUV3GridView::CZUV3GridView(CZUV3DocTarget& target) : CDocumentGridView(target.Doc(), target.Doc()), m_target(target)
{
}

CString CZUV3GridView::GetColumnTitle(int column) { return m_target.GetGridHeaderText(column); }

bool CZUV3GridView::CanEditRow() const { return m_target.Doc().CanEditGridRow(); }

void CZUV3GridView::EditRow(int row) { m_target.Doc().EditGridRow(row); }

void CZUV3GridView::SortTable(int column, bool descending, bool byText)
{
    // The bool is turned into the document's BOOL argument.
    m_target.Doc().SortGridTable(column, descending ? TRUE : FALSE, byText);
}

// A FALSE from the document, which refuses the swap, becomes false.
bool CZUV3GridView::SwapRows(int a, int b) { return m_target.Doc().SwapGridRows(a, b) != FALSE; }
