// The data grid's copy and paste as text: the cells of a block become lines
// of tab-separated items, each line ended by CR LF, and such a text (also one
// from a spreadsheet) is pasted into the table from the selected cell or
// repeated over the selected block. Grid coordinates: row 0 is the title
// row, rows from 1 show the records from 0; column 0 is the row number.
#pragma once

#include "framework/base/String.h"

#include <functional>
#include <vector>

class GridEditBatch;
class GridTable;

// A block of grid cells, corners included.
struct GridCellBlock {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// The selection of the grid: the current cell (anchor) and the opposite
// corner, in either order; an anchor in row 0 selects whole columns, one in
// column 0 whole rows.
struct GridSelection {
    int anchorColumn = -1, anchorRow = -1;
    int cornerColumn = -1, cornerRow = -1;
};

// The cells a copy takes: the rows and columns between the anchor and the
// corner; a larger column 0 runs to the last column, a larger row 0 to the
// last row. columnCount and rowCount are the grid's, title row and
// row-number column included.
GridCellBlock GridCopyBlock(const GridSelection& selection, int columnCount, int rowCount);

// The text of a block: the titles (title(column)) for row 0, the row numbers
// for column 0, the cell texts else. An empty text is one blank; line breaks
// and tabs inside a text become blanks, so that the text keeps the block's
// shape.
CString BuildGridCopyText(GridTable& table, const GridCellBlock& block, const std::function<CString(int)>& title);

// The longest item a paste takes.
constexpr int kGridPasteItemLength = 255;

// A pasted text read into rows of items. A carriage return before a line feed
// stays at the end of the row's last item (the entry drops it).
struct GridClipItems {
    int rows = 0;
    int columns = 0;
    std::vector<CString> items; // row after row
    const CString& At(int row, int column) const { return items[static_cast<size_t>(row * columns + column)]; }
};

enum class GridPasteStatus {
    Done,       // the text was pasted
    Nothing,    // no text: nothing happens
    BadFormat,  // message 3123
    TooWide,    // message 3124
    Refused,    // a row could not be appended (the table told the user why)
};

// Reads a pasted text: one row per line, the last line also without a line
// break; items separated by tabs. Every row must hold as many items as the
// first, and no item more than 255 characters (the carriage return of a CR
// LF not counted); else BadFormat. An empty text gives Nothing.
GridPasteStatus ReadGridClipText(const CString& text, GridClipItems& items);

// Where a paste goes. One selected cell: the block starts there, rows
// missing below the table are appended. A larger block: the text is repeated
// over it, which its width and height must be whole multiples of.
struct GridPastePlan {
    GridCellBlock target;
    bool tiled = false;
    int rowsToAppend = 0;
};
GridPasteStatus PlanGridPaste(const GridClipItems& items, const GridSelection& selection, int columnCount,
                              int rowCount, GridPastePlan& plan);

// Hands one pasted item to a cell (grid row and column) within the paste's
// batch of edits, with the grid's entry rule.
using GridItemCommit = std::function<void(int row, int column, const CString& item, GridEditBatch& batch)>;

// The paste command's work on a text read from the clipboard. Checks
// everything first (messages 3123 and 3124 stop it before any change), then
// pastes the text as one batch of edits of the table: the rows appended,
// then every item committed to its cell. An empty item leaves its cell, and
// cells of the row-number column take nothing. On Done, pasted is the block
// filled.
GridPasteStatus PasteGridText(GridTable& table, const CString& text, const GridSelection& selection, int columnCount,
                              int rowCount, const GridItemCommit& commit, GridCellBlock* pasted = nullptr);
