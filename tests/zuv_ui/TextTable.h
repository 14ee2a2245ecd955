// A table of texts "r<row>c<column>" for the grid's window tests.
#pragma once

#include "tests/zuv_ui/GridTableStub.h"

#include <vector>

// Texts "r<row>c<column>" that a paste overwrites; every call that opens an
// undo level is counted.
class CellTextTable : public GridTableStub {
public:
    CellTextTable(int rows, int columns) : m_columns(columns)
    {
        // Texts number rows from 1 and columns from 0, so row 0, column 2 reads "r1c2".
        for (int r = 0; r < rows; ++r) {
            std::vector<CString> row;
            for (int c = 0; c < columns; ++c)
                row.push_back(CString::Formatted(L"r%ic%i", r + 1, c));
            cells.push_back(row);
        }
    }
    // The argument is ignored; the count follows the cells, so AppendGridRow raises it.
    int GetGridRowCount(int) override { return static_cast<int>(cells.size()); }
    int GetGridColumnCount() override { return m_columns; }
    int GetGridColWidth(int) override { return 60; }
    int GetGridCellText(int row, int column, CString& text) override
    {
        text.Empty();
        if (row < 0 || row >= GetGridRowCount(-1) || column < 0 || column >= m_columns)
            return 0;
        // Column 0 is never read from the cells but shows the row's one-based number and a space:
        // row 0 reads "1 ".
        text = column == 0 ? CString::Formatted(L"%i ", row + 1) : cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
        return 1;
    }
    int SetGridCellText(int row, int column, const CString& text, int newLevel) override
    {
        // Column 0 is refused as well, so the numbering column cannot be written; a refused call
        // changes and counts nothing.
        if (row < 0 || row >= GetGridRowCount(-1) || column < 1 || column >= m_columns)
            return 0;
        // Only accepted calls with a nonzero newLevel count as a level.
        levels += newLevel ? 1 : 0;
        cells[static_cast<size_t>(row)][static_cast<size_t>(column)] = text;
        return 1;
    }
    int AppendGridRow(int newLevel) override
    {
        levels += newLevel ? 1 : 0;
        // The new row holds m_columns empty texts.
        cells.emplace_back(static_cast<size_t>(m_columns));
        return 1;
    }
    std::vector<std::vector<CString>> cells;
    int levels = 0;

private:
    int m_columns;
};
