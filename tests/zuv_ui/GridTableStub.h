// A table that has no rows and refuses every change; a test's table answers
// what its test needs.
#pragma once

#include "zuv_common/document/GridTable.h"

#include <memory>

// Every query answers zero or an empty text, every change answers 0, and the choice lookup answers
// -1, the same answer TestGridTable gives when no choice matches the cell.
class GridTableStub : public GridTable {
public:
    int GetGridRowCount(int) override { return 0; }
    // The text is emptied so a caller never keeps a previous cell's text.
    int GetGridCellText(int, int, CString& text) override
    {
        text.Empty();
        return 0;
    }
    int SetGridCellText(int, int, const CString&, int) override { return 0; }
    int AppendGridRow(int) override { return 0; }
    int InsertGridRow(int, int) override { return 0; }
    void CopyAppendGridRows(int, int) override {}
    int DeleteGridRows(int, int) override { return 0; }
    void SelectGridRowElements(int) override {}
    int GetGridColumnChoiceCount(int, int) override { return 0; }
    int GetGridColumnChoices(int, int, ChoiceList&) override { return -1; }
    void SetGridColWidth(int, int) override {}
    int GetGridColWidth(int) override { return 0; }
    int GetGridKind() override { return 0; }
    int GetGridColumnCount() override { return 0; }
    // Every edit made at once, the first as a new undo level.
    std::unique_ptr<GridEditBatch> BeginGridEdits() override { return std::make_unique<Batch>(*this); }

private:
    // Forwards each edit to the table. It asks for a new undo level (1) until one edit is accepted
    // and for 0 afterwards, so accepted edits share one level. Commit adds nothing.
    class Batch : public GridEditBatch {
    public:
        explicit Batch(GridTable& table) : m_table(table) {}
        int SetCellText(int row, int column, const CString& text) override
        {
            return Joined(m_table.SetGridCellText(row, column, text, m_bJoined ? 0 : 1));
        }
        int AppendRow() override { return Joined(m_table.AppendGridRow(m_bJoined ? 0 : 1)); }
        void Commit() override {}

    private:
        // Any non-zero answer joins the batch for good. A refused first edit leaves the next one
        // still opening the level.
        int Joined(int answer)
        {
            m_bJoined = m_bJoined || answer != 0;
            return answer;
        }
        GridTable& m_table;
        bool m_bJoined = false;
    };
};
