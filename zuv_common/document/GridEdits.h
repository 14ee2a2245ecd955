// The grid's edits on a document, for both programs: one cell or one
// appended row in an edit of its own (a new undo level, or the level the
// caller opened), and the batch of a block of cells and rows that is one
// undo step; with them the definitions of DocumentGrid. The document answers the edit forms
//   std::optional<CellChange> SetGridCellText(edit, row, column, text)
//                             (nothing for a refused cell)
//   int AppendGridRow(edit)   (0 after a refusal)
#pragma once

#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/DocumentGrid.h"
#include "zuv_common/document/GridTable.h"
#include "zuv_common/document/Permutation.h"

#include <memory>
#include <optional>

namespace gridedits {

// Opens the edit of one grid operation: a new level, or the caller's.
template <class Doc>
void OpenEdit(std::optional<BasicDocumentEdit<Doc>>& edit, Doc& doc, int newLevel)
{
    if (newLevel)
        edit.emplace(doc);
    else
        edit.emplace(doc, typename BasicDocumentEdit<Doc>::InOpenLevel{});
}

// One cell: 0 when refused, else 1. An unchanged cell leaves no undo step
// behind (its level is closed again).
template <class Doc>
int SetCellText(Doc& doc, int newLevel, int row, int column, const CString& text)
{
    std::optional<BasicDocumentEdit<Doc>> edit;
    OpenEdit(edit, doc, newLevel);
    const std::optional<CellChange> change = doc.SetGridCellText(*edit, row, column, text);
    if (!change)
        return 0;
    if (*change != CellChange::Unchanged)
        edit->Commit();
    return 1;
}

// One default row appended: 0 when refused (no level is left behind), else 1.
template <class Doc>
int AppendRow(Doc& doc, int newLevel)
{
    std::optional<BasicDocumentEdit<Doc>> edit;
    OpenEdit(edit, doc, newLevel);
    if (!doc.AppendGridRow(*edit))
        return 0;
    edit->Commit();
    return 1;
}

// Cells and rows as one undo step (a block cleared, a paste): one edit,
// committed once; a batch that changed nothing is taken back, which closes
// its level.
template <class Doc>
class Batch : public GridEditBatch {
public:
    explicit Batch(Doc& doc) : m_doc(doc), m_edit(doc) {}
    int SetCellText(int row, int column, const CString& text) override
    {
        const std::optional<CellChange> change = m_doc.SetGridCellText(m_edit, row, column, text);
        if (!change)
            return 0;
        m_bChanged = m_bChanged || *change != CellChange::Unchanged;
        return 1;
    }
    int AppendRow() override
    {
        if (!m_doc.AppendGridRow(m_edit))
            return 0;
        m_bChanged = true;
        return 1;
    }
    void Commit() override
    {
        if (m_bChanged)
            m_edit.Commit();
    }

private:
    Doc& m_doc;
    BasicDocumentEdit<Doc> m_edit;
    bool m_bChanged = false;
};

// A reordering of a grid's table (a column sort or a row move) as one
// command: one edit whose first record is the permutation under its code,
// so that what the move itself records is taken back before it; the
// results discarded or kept, and what refresh names brought up to date.
// False when the table refused the permutation (the edit is taken back).
// The document answers ApplyTablePermutation(table, perm).
template <class Doc>
bool ReorderTable(Doc& doc, int table, int code, const Permutation& perm, EditResults results, unsigned refresh)
{
    BasicDocumentEdit<Doc> edit(doc, results);
    edit.Record(code, perm, static_cast<int>(perm.size()));
    if (!doc.ApplyTablePermutation(table, perm))
        return false;
    edit.Refresh(refresh);
    edit.Commit();
    return true;
}

} // namespace gridedits

template <class Doc>
int DocumentGrid<Doc>::SetGridCellText(int row, int column, const CString& text, int newLevel)
{
    return gridedits::SetCellText(Self(), newLevel, row, column, text);
}

template <class Doc>
int DocumentGrid<Doc>::AppendGridRow(int newLevel)
{
    return gridedits::AppendRow(Self(), newLevel);
}

template <class Doc>
std::unique_ptr<GridEditBatch> DocumentGrid<Doc>::BeginGridEdits()
{
    return std::make_unique<gridedits::Batch<Doc>>(Self());
}

template <class Doc>
void DocumentGrid<Doc>::SetGridColWidth(int column, int width)
{
    Self().GridColumns().Set(Self().m_GridKind, column, width);
}

template <class Doc>
int DocumentGrid<Doc>::GetGridColWidth(int column)
{
    return Self().GridColumns().Get(Self().m_GridKind, column, Self().m_nGridColWidthScale);
}

template <class Doc>
bool DocumentGrid<Doc>::IsDefaultGridColWidth(int column)
{
    return Self().GridColumns().IsDefault(Self().m_GridKind, column);
}

template <class Doc>
int DocumentGrid<Doc>::GetGridKind()
{
    return Self().m_GridKind;
}

template <class Doc>
int DocumentGrid<Doc>::GetGridColumnCount()
{
    return Self().GridColumns().ColumnCount(Self().m_GridKind);
}

template <class Doc>
bool DocumentGrid<Doc>::IsCurrentTableCell(int row, int column, int firstColumn, int kindEnd)
{
    Doc& doc = Self();
    const int kind = doc.m_GridKind;
    return kind >= 0 && kind < kindEnd && column >= firstColumn && column < doc.m_GridColCounts[kind] && row >= 0 &&
           row < doc.GetGridRowCount(kind);
}
