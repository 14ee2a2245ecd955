// The grid services both documents answer the same way: a cell or a row as
// an edit of its own, a batch of edits as one undo step, and the current
// table's kind, columns and column widths. Doc derives from DocumentGrid<Doc>
// and gives the edit forms of GridEdits.h (SetGridCellText and AppendGridRow
// with an edit), m_GridKind, m_GridColCounts, m_nGridColWidthScale and
// GridColumns() (its
// column widths; the document befriends DocumentGrid<Doc> for it); the rest
// of GridTable is its own.
//
// The definitions are in GridEdits.h: the document's header declares
//   extern template class DocumentGrid<Doc>;
// and its grid file instantiates it once, so that the header stays light.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/document/GridTable.h"

#include <memory>

template <class Doc>
class DocumentGrid : public GridTable {
public:
    int SetGridCellText(int row, int column, const CString& text, int newLevel) override;
    int AppendGridRow(int newLevel) override;
    std::unique_ptr<GridEditBatch> BeginGridEdits() override;
    void SetGridColWidth(int column, int width) override;
    int GetGridColWidth(int column) override;
    bool IsDefaultGridColWidth(int column) override;
    int GetGridKind() override;
    int GetGridColumnCount() override;

protected:
    // Whether (row, column) is a cell of the current table: a table from 0
    // below kindEnd, a column from firstColumn below the table's column count
    // (m_GridColCounts), a row below its row count.
    bool IsCurrentTableCell(int row, int column, int firstColumn, int kindEnd);

private:
    Doc& Self() { return static_cast<Doc&>(*this); }
};
