// GridTable: what the data grid asks of the document whose current table it
// shows. The grid holds no model data: rows are the elements of the table
// from 0, columns count from 0 (column 0 is the row number). A document of
// either program answers for its own tables and records.
#pragma once

#include "framework/base/String.h"

#include <memory>

struct ChoiceList;

// Edits of the current table that make one undo step together (a paste, a
// block cleared): while the batch lives its cells and rows join one level;
// Commit keeps them and refreshes the views once. A batch that changed
// nothing leaves no step behind; one destroyed without Commit takes its
// edits back.
class GridEditBatch {
public:
    virtual ~GridEditBatch() = default;
    // As GridTable::SetGridCellText: 1 when the record handled the text, 0
    // for a cell outside the table.
    virtual int SetCellText(int row, int column, const CString& text) = 0;
    // A default row at the end; 0 when refused (the user was told why).
    virtual int AppendRow() = 0;
    virtual void Commit() = 0;
};

class GridTable {
public:
    virtual ~GridTable() = default;

    // Rows of a table; a negative kind means the current table; an unknown
    // kind has none.
    virtual int GetGridRowCount(int kind = -1) = 0;
    // The text of a cell of the current table; 0 (and no text) for a cell
    // outside it.
    virtual int GetGridCellText(int row, int column, CString& text) = 0;
    // Hands a typed text to the row's record: 1 when it was handled (also
    // when nothing changed), 0 for a cell outside the table. With newLevel
    // the edit is an undo step of its own, otherwise it joins the level the
    // caller opened.
    virtual int SetGridCellText(int row, int column, const CString& text, int newLevel) = 0;
    // A default row at the end (with newLevel as its own undo step) or
    // count default rows before a row; 0 when refused (the user was told why).
    virtual int AppendGridRow(int newLevel) = 0;
    virtual int InsertGridRow(int row, int count) = 0;
    // Appends copies of the rows from first to last (inclusive) as one step.
    virtual void CopyAppendGridRows(int first, int last) = 0;
    // Deletes count rows from the first, each with what depends on it; 0
    // when refused.
    virtual int DeleteGridRows(int first, int count) = 0;
    // Selects in the graphic views the elements a row stands for.
    virtual void SelectGridRowElements(int row) = 0;
    // The number of fixed choices of a column of the current table (0 for
    // free text or a row outside the table).
    virtual int GetGridColumnChoiceCount(int row, int column) = 0;
    // Fills the choices of a column; returns the index of the cell's current
    // choice, -1 when none applies.
    virtual int GetGridColumnChoices(int row, int column, ChoiceList& choices) = 0;
    // Column widths of the current table: stored clamped to 10..255, read
    // scaled by the width option (percent), at most 255.
    virtual void SetGridColWidth(int column, int width) = 0;
    virtual int GetGridColWidth(int column) = 0;
    // Whether a column of the current table keeps its default width (the
    // grid then widens it to what its title needs).
    virtual bool IsDefaultGridColWidth(int /*column*/) { return false; }

    // The current table: a number that names it (negative: none) and its
    // columns, the row-number column included.
    virtual int GetGridKind() = 0;
    virtual int GetGridColumnCount() = 0;
    // Starts a batch of edits of the current table that make one undo step.
    virtual std::unique_ptr<GridEditBatch> BeginGridEdits() = 0;

protected:
    GridTable() = default;
    GridTable(const GridTable&) = default;
    GridTable& operator=(const GridTable&) = default;
};
