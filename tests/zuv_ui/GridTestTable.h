// A table for the grid's tests: texts in memory, a log of what the grid asked
// and handed back, undo steps counted as the document would make them.
#pragma once

#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/document/GridTable.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

// Cell texts live in memory and every call the grid makes is logged. Undo steps are counted once
// for each accepted change that asks for a new level, each deletion, and each committed batch that
// changed something.
class TestGridTable : public GridTable {
public:
    // Rows are generated first. Every column, the row-number column included, starts 60 wide.
    TestGridTable(int rows, int columns) : m_columns(columns)
    {
        for (int r = 0; r < rows; ++r)
            AddRow();
        m_widths.assign(static_cast<size_t>(columns), 60);
    }

    // ---- what the tests set and read ----
    std::vector<std::vector<CString>> cells; // [row][column], column 0 unused
    int kind = 0;
    int undoSteps = 0;      // levels a change opened
    int fetches = 0;        // cell texts asked for
    // The row of each GetGridCellText call, in order, including rows outside the table.
    std::vector<int> fetchedRows;
    std::map<int, std::vector<CString>> choices; // fixed choices by column
    std::vector<int> selectedRows;
    // Insertions log (row, count), deletions (first, count) and copies (first, last). Of these
    // only deletions change cells.
    std::vector<std::pair<int, int>> insertions, deletions, copies;
    // When set, AppendGridRow answers 0 and adds no row. The batch's AppendRow does not look at
    // it.
    bool refuseAppend = false;
    // Texts a record would refuse (the cell stays).
    CString refused = L"bad";

    // Texts read r, the 0-based index the new row gets, then c and the column; the fourth row's
    // column 2 is r3c2. Column 0 stays empty because GetGridCellText makes row numbers itself.
    void AddRow()
    {
        std::vector<CString> row(static_cast<size_t>(m_columns));
        for (int c = 1; c < m_columns; ++c)
            row[static_cast<size_t>(c)].Format(L"r%ic%i", static_cast<int>(cells.size()), c);
        cells.push_back(row);
    }
    // at() throws std::out_of_range for a cell outside the table, so a wrong index fails the test
    // at once.
    const CString& Cell(int row, int column) const { return cells.at(static_cast<size_t>(row)).at(static_cast<size_t>(column)); }
    int StoredWidth(int column) const { return m_widths.at(static_cast<size_t>(column)); }

    // ---- GridTable ----
    int GetGridRowCount(int) override { return static_cast<int>(cells.size()); }
    // Column 0 answers the 1-based row number and a blank, so row 98 gives 99 and a blank. Outside
    // the table the call answers 0 with an empty text, but the fetch is still counted.
    int GetGridCellText(int row, int column, CString& text) override
    {
        ++fetches;
        fetchedRows.push_back(row);
        text.Empty();
        if (!Inside(row, column))
            return 0;
        if (column == 0)
            text.Format(L"%i ", row + 1);
        else
            text = Cell(row, column);
        return 1;
    }
    // Answers 1 for any data cell inside the table, even when the text is refused or unchanged.
    // Only a real change with newLevel set adds an undo step.
    int SetGridCellText(int row, int column, const CString& text, int newLevel) override
    {
        if (!Inside(row, column) || column == 0)
            return 0;
        if (Store(row, column, text) && newLevel)
            ++undoSteps;
        return 1;
    }
    int AppendGridRow(int newLevel) override
    {
        if (refuseAppend)
            return 0;
        AddRow();
        if (newLevel)
            ++undoSteps;
        return 1;
    }
    // Only logged. The rows stay as they were.
    int InsertGridRow(int row, int count) override
    {
        insertions.emplace_back(row, count);
        return 1;
    }
    void CopyAppendGridRows(int first, int last) override { copies.emplace_back(first, last); }
    // The end is limited to the table, so deleting 5 from row 28 of 30 removes rows 28 and 29.
    // Every call counts one undo step, whatever newLevel the grid meant.
    int DeleteGridRows(int first, int count) override
    {
        deletions.emplace_back(first, count);
        cells.erase(cells.begin() + first, cells.begin() + std::min<int>(first + count, static_cast<int>(cells.size())));
        ++undoSteps;
        return 1;
    }
    void SelectGridRowElements(int row) override { selectedRows.push_back(row); }
    // Non-zero only for a column that has choices and a row inside the table.
    int GetGridColumnChoiceCount(int row, int column) override
    {
        auto it = choices.find(column);
        return it != choices.end() && row >= 0 && row < GetGridRowCount(-1) ? static_cast<int>(it->second.size()) : 0;
    }
    int GetGridColumnChoices(int row, int column, ChoiceList& list) override
    {
        // std::map's operator[] adds an empty list for a column without choices. The answer is the
        // index of the cell's current text in the list, or -1.
        list.items = choices[column];
        for (int i = 0; i < list.GetCount(); ++i)
            if (list[i] == Cell(row, column))
                return i;
        return -1;
    }
    void SetGridColWidth(int column, int width) override
    {
        // Widths are kept between 10 and 255, so a drag asking for a negative width stores 10.
        // Columns outside the table are ignored.
        if (column >= 0 && column < m_columns)
            m_widths[static_cast<size_t>(column)] = std::clamp(width, 10, 255);
    }
    int GetGridColWidth(int column) override { return column >= 0 && column < m_columns ? m_widths[static_cast<size_t>(column)] : 0; }
    int GetGridKind() override { return kind; }
    int GetGridColumnCount() override { return m_columns; }
    std::unique_ptr<GridEditBatch> BeginGridEdits() override { return std::make_unique<Batch>(*this); }

private:
    class Batch : public GridEditBatch {
    public:
        explicit Batch(TestGridTable& t) : m_t(t) {}
        // Same acceptance rules as SetGridCellText, but the undo step waits for Commit.
        int SetCellText(int row, int column, const CString& text) override
        {
            if (!m_t.Inside(row, column) || column == 0)
                return 0;
            // Store is called before the ||, so each edit is stored even after an earlier one
            // already changed something.
            m_changed = m_t.Store(row, column, text) || m_changed;
            return 1;
        }
        // Appends even when refuseAppend is set.
        int AppendRow() override
        {
            m_t.AddRow();
            m_changed = true;
            return 1;
        }
        // One undo step for the whole batch, and none if no edit changed a cell.
        void Commit() override
        {
            if (m_changed)
                ++m_t.undoSteps;
        }

    private:
        TestGridTable& m_t;
        bool m_changed = false;
    };

    bool Inside(int row, int column) const { return row >= 0 && row < static_cast<int>(cells.size()) && column >= 0 && column < m_columns; }
    // True when the cell changed.
    bool Store(int row, int column, const CString& text)
    {
        // A refused text leaves the cell as it was and counts as no change.
        if (text == refused)
            return false;
        CString& cell = cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
        if (cell == text)
            return false;
        cell = text;
        return true;
    }

    int m_columns;
    std::vector<int> m_widths;
};
