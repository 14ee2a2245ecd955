/*
 * Copies a selected grid block as tab-separated text and pastes such text back into the table.
 * Copy runs GridCopyBlock, which turns the selection's two corners into a block, then
 * BuildGridCopyText, which reads titles and cell texts into lines. Paste runs ReadGridClipText,
 * which splits the text into a rectangle of items, then PlanGridPaste, which picks the target
 * block. Only after both succeed does PasteGridText write, through one edit batch, so a text that
 * fails either check leaves the table untouched. The commit callback decides how each item enters
 * its cell.
 */
#include "zuv_ui/GridClipboard.h"

#include "framework/base/Services.h"
#include "zuv_common/document/GridTable.h"
#include "zuv_common/messages/SharedMessageIds.h"

#include <algorithm>
#include <memory>

namespace {

// A cell's text as one item of a line.
void AppendItem(std::wstring& out, const CString& text)
{
    // Read back, this blank is an item of length one, not an empty one, so pasting it commits a
    // blank instead of leaving the cell.
    if (text.IsEmpty()) {
        out += L' ';
        return;
    }
    for (const wchar_t c : text.str())
        out += (c == L'\n' || c == L'\r' || c == L'\t') ? L' ' : c;
}

} // namespace

GridCellBlock GridCopyBlock(const GridSelection& s, int columnCount, int rowCount)
{
    GridCellBlock b;
    b.left = std::min(s.anchorColumn, s.cornerColumn);
    b.right = std::max(s.anchorColumn, s.cornerColumn);
    b.top = std::min(s.anchorRow, s.cornerRow);
    b.bottom = std::max(s.anchorRow, s.cornerRow);
    // Only when both corners are in column 0 is right 0: whole rows are selected, so the block
    // runs from column 0 to the last, e.g. columnCount 6 gives 0 to 5.
    if (b.right == 0)
        b.right = columnCount - 1;
    // Likewise, both corners in the title row select whole columns, from row 0 to rowCount - 1.
    if (b.bottom == 0)
        b.bottom = rowCount - 1;
    return b;
}

CString BuildGridCopyText(GridTable& table, const GridCellBlock& block, const std::function<CString(int)>& title)
{
    std::wstring out;
    CString text;
    for (int row = block.top; row <= block.bottom; ++row) {
        for (int column = block.left; column <= block.right; ++column) {
            if (column > block.left)
                out += L'\t';
            // Grid row r shows record r - 1; text is reused across cells, so a failed read must
            // empty it rather than repeat the previous cell.
            if (row == 0) {
                text = title ? title(column) : CString();
            } else if (!table.GetGridCellText(row - 1, column, text)) {
                text.Empty();
            }
            AppendItem(out, text);
        }
        out += L"\r\n";
    }
    return CString(std::move(out));
}

GridPasteStatus ReadGridClipText(const CString& text, GridClipItems& items)
{
    items = GridClipItems();
    const std::wstring& s = text.str();
    if (s.empty())
        return GridPasteStatus::Nothing;
    size_t lineStart = 0;
    // A trailing line feed leaves lineStart at the end and adds no empty row: "a\tb\r\nc\td\r\n"
    // gives 2 rows of 2 items, the last item of each still holding its CR.
    while (lineStart < s.size()) {
        size_t lineEnd = s.find(L'\n', lineStart);
        const bool broken = lineEnd != std::wstring::npos;
        if (!broken)
            lineEnd = s.size();
        int count = 0;
        size_t itemStart = lineStart;
        for (;;) {
            // The tab is looked for within the line only, so that the
            // reading stays linear in the text's length.
            size_t itemEnd = static_cast<size_t>(
                std::find(s.begin() + static_cast<std::ptrdiff_t>(itemStart),
                          s.begin() + static_cast<std::ptrdiff_t>(lineEnd), L'\t') -
                s.begin());
            const bool last = itemEnd == lineEnd;
            CString item(s.substr(itemStart, itemEnd - itemStart));
            // The CR of a CR LF is no part of the item's length.
            const int length = item.GetLength() - (last && broken && item.GetLength() > 0 &&
                                                           item[item.GetLength() - 1] == L'\r' ? 1 : 0);
            // For an item "b\r" at a line's end, length is 1.
            if (length > kGridPasteItemLength)
                return GridPasteStatus::BadFormat;
            items.items.push_back(std::move(item));
            ++count;
            if (last)
                break;
            itemStart = itemEnd + 1;
        }
        // The first row fixes the width; an empty line is one empty item, so it breaks a wider
        // text.
        if (items.rows == 0)
            items.columns = count;
        else if (count != items.columns)
            return GridPasteStatus::BadFormat;
        ++items.rows;
        lineStart = lineEnd + 1;
    }
    return GridPasteStatus::Done;
}

GridPasteStatus PlanGridPaste(const GridClipItems& items, const GridSelection& s, int columnCount, int rowCount,
                              GridPastePlan& plan)
{
    plan = GridPastePlan();
    // An anchor in the title row (whole columns) or no selection at all takes no paste.
    if (items.rows <= 0 || items.columns <= 0 || s.anchorRow <= 0 || s.anchorColumn < 0 || s.cornerRow < 0 ||
        s.cornerColumn < 0)
        return GridPasteStatus::Nothing;
    const GridCellBlock selected = GridCopyBlock(s, columnCount, rowCount);
    // Only the width is checked against the grid: left 3 with 4 items and 6 columns gives 7 > 6,
    // TooWide; in the single-cell case missing rows are appended instead.
    if (selected.left + items.columns > columnCount)
        return GridPasteStatus::TooWide;
    if (selected.left == selected.right && selected.top == selected.bottom) {
        plan.target = {selected.left, selected.top, selected.left + items.columns - 1, selected.top + items.rows - 1};
        // An anchor at grid row 5 with 3 rows and rowCount 6 fills rows 5 to 7, so 5 + 3 - 6 = 2
        // rows are appended.
        plan.rowsToAppend = std::max(0, selected.top + items.rows - rowCount);
        return GridPasteStatus::Done;
    }
    // A 4 by 4 block takes a 2 by 2 text four times; a block 3 wide does not.
    if (selected.Width() % items.columns != 0 || selected.Height() % items.rows != 0)
        return GridPasteStatus::BadFormat;
    plan.target = selected;
    plan.tiled = true;
    return GridPasteStatus::Done;
}

GridPasteStatus PasteGridText(GridTable& table, const CString& text, const GridSelection& selection, int columnCount,
                              int rowCount, const GridItemCommit& commit, GridCellBlock* pasted)
{
    GridClipItems items;
    GridPastePlan plan;
    GridPasteStatus status = ReadGridClipText(text, items);
    if (status == GridPasteStatus::Done)
        status = PlanGridPaste(items, selection, columnCount, rowCount, plan);
    if (status != GridPasteStatus::Done) {
        if (status == GridPasteStatus::BadFormat)
            AfxMessageBox(strid::kMsgPasteFormat, MB_OK | MB_ICONEXCLAMATION);
        else if (status == GridPasteStatus::TooWide)
            AfxMessageBox(strid::kMsgPasteTooWide, MB_OK | MB_ICONEXCLAMATION);
        return status;
    }

    // Rows appended and cells committed are one undo step; a row refused
    // takes back the rows appended before it.
    const std::unique_ptr<GridEditBatch> batch = table.BeginGridEdits();
    if (!batch)
        return GridPasteStatus::Refused;
    for (int i = 0; i < plan.rowsToAppend; ++i)
        if (!batch->AppendRow())
            return GridPasteStatus::Refused;
    const GridCellBlock& t = plan.target;
    for (int row = t.top; row <= t.bottom; ++row) {
        // Column 0 is skipped, but the item index still counts from t.left, so a whole-row paste
        // starting at column 0 puts item 1 in column 1.
        for (int column = std::max(t.left, 1); column <= t.right; ++column) {
            // The modulo repeats the text over a tiled target; for a single-cell target the
            // offsets stay below the item counts.
            const CString& item = items.At((row - t.top) % items.rows, (column - t.left) % items.columns);
            // An empty item leaves its cell, also the last of a line that
            // holds only its carriage return.
            if (!item.IsEmpty() && item != L"\r")
                commit(row, column, item, *batch);
        }
    }
    batch->Commit();
    if (pasted)
        *pasted = t;
    return GridPasteStatus::Done;
}
