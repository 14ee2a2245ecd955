// The grid's editing half: the in-cell editors, the keys, the commit of a
// typed or chosen value (with the "=" expressions) and the row commands.
#include "zuv_ui/GridView.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/text/CellEntry.h"
#include "zuv_ui/GridCommands.h"

#include <algorithm>

namespace {

// EndCellEdit cuts the box's text to this many characters before it is committed.
constexpr int kEditTextLength = 254;

// GetKeyState sets the high bit of its result while the key is down, so a down key reads as
// negative.
bool ShiftDown() { return GetKeyState(VK_SHIFT) < 0; }

} // namespace

bool CGridView::IsEditing() const
{
    return (m_edit.IsCreated() && m_edit.IsShownFlag()) || (m_combo.IsCreated() && m_combo.IsShownFlag());
}

void CGridView::ShowMessage(unsigned id) { AfxMessageBox(id, MB_OK | MB_ICONEXCLAMATION); }

// The focus goes back to the grid only if an editor held it, so hiding the editors never pulls the
// focus from another window.
void CGridView::HideEditors()
{
    const bool hadFocus = GetFocus() == &m_edit || GetFocus() == &m_combo;
    m_edit.Drop();
    m_combo.Drop();
    if (hadFocus && IsCreated())
        SetFocus();
}

// Row 0 and column 0 are headers; m_nRows counts the title row, so the last data row is m_nRows -
// 1.
bool CGridView::IsDataCell(int column, int row) const
{
    return HasRows() && column >= 1 && column < m_nColumns && row >= 1 && row < m_nRows;
}

bool CGridView::BeginCellEdit()
{
    if (!IsDataCell(m_nAnchorCol, m_nAnchorRow) || !m_edit.IsCreated())
        return false;
    // An empty cell opens like any other: whether it exists is the layout's
    // answer, not its text's.
    CString text;
    m_table.GetGridCellText(m_nAnchorRow - 1, m_nAnchorCol, text);
    HideEditors();
    BringIntoView(m_nAnchorCol, m_nAnchorRow);
    const CRect cell = GetCellRect(m_nAnchorCol, m_nAnchorRow);
    // A cell with no choices opens the edit box with arrowExit false, so Left and Right move the
    // caret; otherwise the drop-down list opens at the current choice.
    if (m_table.GetGridColumnChoiceCount(m_nAnchorRow - 1, m_nAnchorCol) == 0) {
        m_edit.ShowAt(cell, text, false);
        return true;
    }
    ChoiceList choices;
    const int current = m_table.GetGridColumnChoices(m_nAnchorRow - 1, m_nAnchorCol, choices);
    m_combo.ShowAt(cell, choices.items, current);
    return true;
}

void CGridView::CommitLeftEntry(bool posted)
{
    // Under a disabled frame a long operation has begun (its progress window
    // took the focus): the entry waits in the queue until the operation is
    // over, so the table does not change under it.
    const CWnd* frame = GetTopLevelParent();
    // The deferred message carries wParam 1, so when it arrives posted is true and the entry is
    // committed even if the frame is still disabled: it is deferred only once.
    if (!posted && frame && !frame->IsWindowEnabled()) {
        PostMessage(kGridEditorLeft, 1, 0);
        return;
    }
    EndCellEdit();
}

void CGridView::CancelCellEdit()
{
    if (!IsEditing())
        return;
    HideEditors();
    InvalidateSelection();
}

void CGridView::EndCellEdit()
{
    CString text;
    if (m_edit.IsCreated() && m_edit.IsShownFlag()) {
        text = m_edit.GetWindowTextValue().Left(kEditTextLength);
        HideEditors();
    } else if (m_combo.IsCreated() && m_combo.IsShownFlag()) {
        const int sel = m_combo.GetCurSel();
        if (sel >= 0)
            text = m_combo.GetLBTextValue(sel);
        HideEditors();
        // A list with no choice selected is hidden and nothing is committed.
        if (sel < 0)
            return;
    } else {
        return;
    }
    const int row = m_nAnchorRow, column = m_nAnchorCol;
    // An empty box text commits nothing and leaves the cell; a nonzero answer from the commit
    // repaints the whole row, zero only the cell.
    const int answer = text.IsEmpty() ? 0 : CommitCellText(row, column, text, TRUE);
    if (answer != 0)
        RepaintRow(row);
    else
        RepaintCell(column, row);
}

int CGridView::CommitCellText(int row, int column, const CString& text, int newLevel, GridEditBatch* batch)
{
    // Returns 2 for an empty text and for a refused expression, without touching the table;
    // otherwise it returns the table's or the batch's answer. Grid row r is record r - 1, and
    // within a batch newLevel is not passed.
    if (text.IsEmpty())
        return 2;
    const CellEntry entry = PrepareCellEntry(text);
    switch (entry.status) {
    case CellEntryStatus::ExpressionTooLong:
    case CellEntryStatus::ExpressionInvalid:
        ShowMessage(entry.messageId);
        return 2;
    case CellEntryStatus::Empty:
    case CellEntryStatus::Ready: break;
    }
    if (batch)
        return batch->SetCellText(row - 1, column, entry.text);
    return m_table.SetGridCellText(row - 1, column, entry.text, newLevel);
}

// ---- keys ----

void CGridView::OnChar(UINT ch, UINT repeat, UINT flags)
{
    // Tab, line feed, Enter, Esc and "+" start no edit, nor do other
    // control characters.
    if (ch < 0x20 || ch == '+' || ch == 0x7F) {
        CView::OnChar(ch, repeat, flags);
        return;
    }
    wchar_t typed[2] = {static_cast<wchar_t>(ch), 0};
    // Further characters of one input-method commit follow the first into
    // the box it opened.
    if (m_edit.IsCreated() && m_edit.IsShownFlag() && m_edit.ArrowExit()) {
        // Only a box opened by typing has ArrowExit set, so later characters are inserted at its
        // caret instead of opening a new box.
        m_edit.ReplaceSel(typed);
        return;
    }
    if (IsEditing() || !IsDataCell(m_nAnchorCol, m_nAnchorRow) || !m_edit.IsCreated())
        return;
    // The box covers the selected block (normally the one cell) and the
    // typed character replaces the cell's value, an empty one too.
    CRect box = GetCellRect(m_nAnchorCol, m_nAnchorRow);
    // A corner in the title row or the row-number column (whole columns or rows) leaves the box on
    // the anchor cell alone.
    if (m_nCornerCol >= 1 && m_nCornerRow >= 1)
        box.UnionRect(box, GetCellRect(m_nCornerCol, m_nCornerRow));
    CRect client;
    GetClientRect(&client);
    // The box is clipped to the area right of the row-number column and below the title row; if
    // the block lies wholly outside it, the anchor cell's rectangle is used.
    client.left = m_widths[0];
    client.top = m_nTitleHeight;
    box.IntersectRect(box, client);
    if (box.IsRectEmpty())
        box = GetCellRect(m_nAnchorCol, m_nAnchorRow);
    m_edit.ShowAt(box, CString(typed), true);
}

void CGridView::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    // During a border drag only Escape acts, ending the drag at the drawn line or, with none
    // drawn, at its start.
    if (m_drag == Drag::Border) {
        if (ch == VK_ESCAPE)
            EndBorderDrag(CPoint(m_nDragLineX >= 0 ? m_nDragLineX : m_nDragStartX, 0));
        return;
    }
    const bool shift = ShiftDown();
    auto step = [&](int dc, int dr) {
        if (shift)
            ExtendSelection(dc, dr);
        else
            MoveAnchor(dc, dr);
    };
    switch (ch) {
    case VK_TAB:
    case VK_ESCAPE:
        // The editors post Tab and Escape here, so both drop the entry uncommitted.
        CancelCellEdit();
        break;
    // Return commits and moves one column right; with no editor open, Return on the last data row
    // appends a row and moves down into it.
    case VK_RETURN:
        if (IsEditing()) {
            EndCellEdit();
            MoveAnchor(1, 0);
        } else if (HasRows() && m_nAnchorRow == m_nRows - 1 && m_nAnchorCol >= 1) {
            if (m_table.AppendGridRow(TRUE)) {
                UpdateTableLayout();
                MoveAnchor(0, 1);
                Invalidate();
            }
        }
        break;
    // Space on a row number selects that row's elements.
    case VK_SPACE:
        if (!IsEditing() && m_nAnchorCol == 0 && m_nAnchorRow >= 1)
            OnCommand(gridcmd::kSelectElements, CN_COMMAND, nullptr);
        break;
    case VK_PRIOR: step(0, -GetPageRows()); break;
    case VK_NEXT: step(0, GetPageRows()); break;
    case VK_HOME:
    case VK_END:
        if (HasSelection()) {
            // Home goes to column 1, End to the last; with 6 columns, End from column 2 gives dc
            // 3. With Shift, and only when m_bShiftExtendsHomeEnd is set, the selection grows from
            // the corner instead.
            const bool extend = shift && m_bShiftExtendsHomeEnd;
            const int from = extend && m_nCornerCol >= 0 ? m_nCornerCol : m_nAnchorCol;
            const int dc = (ch == VK_HOME ? 1 : m_nColumns - 1) - from;
            if (extend)
                ExtendSelection(dc, 0);
            else
                MoveAnchor(dc, 0);
        }
        break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        // Arrows commit an open entry before moving; the edit box posts Left and Right only when
        // it was opened by typing.
        EndCellEdit();
        step(ch == VK_LEFT ? -1 : ch == VK_RIGHT ? 1 : 0, ch == VK_UP ? -1 : ch == VK_DOWN ? 1 : 0);
        break;
    case VK_DELETE:
        if (IsEditing())
            break;
        // Delete in the row-number column removes the rows; elsewhere it clears the selected
        // cells.
        if (m_nAnchorCol == 0)
            OnCommand(gridcmd::kDeleteRows, CN_COMMAND, nullptr);
        else
            DeleteSelectedCells();
        break;
    // The keypad plus copies the cell above; OnChar passes '+' on, so that it opens no box.
    case VK_ADD:
        if (!IsEditing())
            CopyCellAbove();
        break;
    // F1 and F2 return before HideEditors, which would close the box F2 has just opened.
    case VK_F1: OnCommand(gridcmd::kHelp, CN_COMMAND, nullptr); return;
    case VK_F2: BeginCellEdit(); return;
    default: break;
    }
    // Every other key hides any editor left open.
    HideEditors();
    CView::OnKeyDown(ch, repeat, flags);
}

void CGridView::DeleteSelectedCells()
{
    const GridBlock block = GetSelectedBlock();
    if (block.IsEmpty())
        return;
    // The records get the empty text (a typed empty entry is refused, a
    // cleared cell is not), all of it one undo step.
    std::unique_ptr<GridEditBatch> batch = m_table.BeginGridEdits();
    if (!batch)
        return;
    // Written through the batch, not CommitCellText, which would return 2 for each empty text.
    for (int row = block.firstRow; row <= block.lastRow; ++row)
        for (int column = block.firstColumn; column <= block.lastColumn; ++column)
            batch->SetCellText(row - 1, column, CString());
    batch->Commit();
    Invalidate();
}

void CGridView::CopyCellAbove()
{
    // Needs a data row with a data row above it: grid row 2 copies from record 0, the record of
    // grid row 1.
    if (m_nAnchorRow < 2 || m_nAnchorCol < 1 || m_nAnchorRow >= m_nRows)
        return;
    CString above;
    if (!m_table.GetGridCellText(m_nAnchorRow - 2, m_nAnchorCol, above))
        return;
    // The copied text goes through CommitCellText like a typed one, expressions and their messages
    // included; then the anchor moves one column right.
    CommitCellText(m_nAnchorRow, m_nAnchorCol, above, TRUE);
    Invalidate();
    MoveAnchor(1, 0);
}

// ---- commands ----

void CGridView::OnNewRow()
{
    if (m_table.AppendGridRow(TRUE))
        UpdateTableLayout();
    Invalidate();
}

void CGridView::OnInsertRows()
{
    const GridBlock b = GetSelectedBlock();
    if (b.IsEmpty())
        return;
    // Selected rows 3 to 5 give record index 2 and a count of 3.
    if (m_table.InsertGridRow(b.firstRow - 1, b.lastRow - b.firstRow + 1))
        UpdateTableLayout();
    Invalidate();
}

void CGridView::OnDeleteRows()
{
    const GridBlock b = GetSelectedBlock();
    if (b.IsEmpty())
        return;
    if (m_table.DeleteGridRows(b.firstRow - 1, b.lastRow - b.firstRow + 1)) {
        UpdateTableLayout();
        // The selection is cleared, since the rows it named are gone.
        ClearSelection();
    }
    Invalidate();
}

void CGridView::OnSelectElements()
{
    const GridBlock b = GetSelectedBlock();
    for (int row = b.firstRow; row <= b.lastRow; ++row)
        m_table.SelectGridRowElements(row - 1);
}

void CGridView::OnCopyAppendRows()
{
    const GridBlock b = GetSelectedBlock();
    if (b.IsEmpty())
        return;
    // Record indices, both ends included.
    m_table.CopyAppendGridRows(b.firstRow - 1, b.lastRow - 1);
    UpdateTableLayout();
    Invalidate();
}

void CGridView::DeclareCommands(CommandMap& map)
{
    CView::DeclareCommands(map);
    map.OnMessage(kGridEditorKey, [this](WPARAM key, LPARAM) {
        // A forwarded key runs the grid's own key handling as one press with no repeat.
        OnKeyDown(static_cast<UINT>(key), 1, 0);
        return LRESULT(0);
    });
    // The focus left an open editor for another window: the entry is kept.
    map.OnMessage(kGridEditorLeft, [this](WPARAM posted, LPARAM) {
        CommitLeftEntry(posted != 0);
        return LRESULT(0);
    });
    // Rows exist and the anchor is in a data row.
    auto rowsSelected = [this] { return HasRows() && m_nAnchorRow >= 1; };
    // Rows exist, and the anchor is in a data row or whole rows are selected.
    auto rowsOrWholeRows = [this] { return HasRows() && HasSelection() && (m_nAnchorRow != 0 || m_nAnchorCol == 0); };
    map.On(gridcmd::kNewRow, [this] { OnNewRow(); });
    map.OnUpdate(gridcmd::kNewRow, [this](CCmdUI* ui) {
        // A new row can be made on an empty table or from a data cell, not from a header.
        ui->Enable(!HasRows() || (m_nAnchorRow != 0 && m_nAnchorCol != 0));
    });
    map.On(gridcmd::kInsertRows, [this] { OnInsertRows(); });
    map.OnUpdate(gridcmd::kInsertRows, [rowsSelected](CCmdUI* ui) { ui->Enable(rowsSelected()); });
    map.On(gridcmd::kDeleteRows, [this] { OnDeleteRows(); });
    map.OnUpdate(gridcmd::kDeleteRows, [rowsOrWholeRows](CCmdUI* ui) { ui->Enable(rowsOrWholeRows()); });
    map.On(gridcmd::kSelectElements, [this] { OnSelectElements(); });
    map.OnUpdate(gridcmd::kSelectElements, [rowsOrWholeRows](CCmdUI* ui) { ui->Enable(rowsOrWholeRows()); });
    map.On(gridcmd::kCopyAppendRows, [this] { OnCopyAppendRows(); });
    map.OnUpdate(gridcmd::kCopyAppendRows, [rowsSelected](CCmdUI* ui) { ui->Enable(rowsSelected()); });
    map.On(gridcmd::kEditRow, [this] {
        if (m_nAnchorRow >= 1)
            EditRow(m_nAnchorRow - 1);
    });
    map.OnUpdate(gridcmd::kEditRow, [this, rowsSelected](CCmdUI* ui) { ui->Enable(rowsSelected() && CanEditRow()); });
    DeclareOutputCommands(map);
    // The sort needs a whole column selected (its title clicked).
    map.On(gridcmd::kSortColumn, [this] {
        // The Shift state goes to the sort together with the column.
        if (m_nAnchorRow == 0 && m_nAnchorCol > 0)
            SortByColumn(m_nAnchorCol, ShiftDown());
        Invalidate();
    });
    map.OnUpdate(gridcmd::kSortColumn, [this](CCmdUI* ui) {
        ui->Enable(CanReorderRows() && HasRows() && m_nAnchorRow == 0 && m_nAnchorCol > 0);
    });
    // The moves need one row selected, not the first (up) or the last (down).
    map.On(gridcmd::kMoveRowUp, [this] { OnMoveRow(-1); });
    map.OnUpdate(gridcmd::kMoveRowUp, [this](CCmdUI* ui) {
        // Up needs one selected row below the first data row; down needs one above the last.
        ui->Enable(CanReorderRows() && HasRows() && m_nAnchorRow > 1 && m_nAnchorRow == m_nCornerRow);
    });
    map.On(gridcmd::kMoveRowDown, [this] { OnMoveRow(1); });
    map.OnUpdate(gridcmd::kMoveRowDown, [this](CCmdUI* ui) {
        ui->Enable(CanReorderRows() && m_nAnchorRow > 0 && m_nAnchorRow == m_nCornerRow &&
                   m_nAnchorRow < m_nRows - 1);
    });
}

void CGridView::OnMoveRow(int delta)
{
    const int row = m_nAnchorRow;
    const int other = row + delta;
    // The checks of the command's update are repeated here; e.g. row 3 with delta -1 swaps records
    // 2 and 1, and the selection then moves with the row.
    if (row < 1 || row != m_nCornerRow || other < 1 || other >= m_nRows)
        return;
    if (SwapRows(row - 1, other - 1)) {
        SetSelection(m_nAnchorCol, other, m_nCornerCol, other);
        // The max with 1 scrolls to column 1 when the anchor is in the row-number column.
        BringIntoView(std::max(m_nAnchorCol, 1), other);
    }
    Invalidate();
}
