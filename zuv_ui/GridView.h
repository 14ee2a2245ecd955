// CGridView: the spreadsheet-like view of the document's current data table,
// shared by both programs. It stores no model data: row counts, column
// counts, widths, cell texts and choice lists come from the GridTable it is
// given, and every typed value goes back to it as row, column and text.
//
// Coordinates: grid row r >= 1 shows the record r - 1 and row 0 is the title
// row; grid column 0 is the row-number column and column c >= 1 is the
// table's column c. The anchor is the current cell (where editing happens),
// the corner the opposite cell of the selected block; they need not be in
// order. An anchor in row 0 selects whole columns, in column 0 whole rows,
// (0, 0) everything; -1 means no selection.
//
// The vertical scroll position is the first data row shown (from 1), the
// horizontal one the first data column shown (from 1).
#pragma once

#include "framework/gdi/GdiObject.h"
#include "framework/ui/Menu.h"
#include "framework/ui/View.h"
#include "zuv_common/document/GridTable.h"
#include "zuv_ui/GridEdit.h"
#include "zuv_ui/GridPrint.h"

#include <array>

// The data rows and columns of a selection, in order (first <= last); empty
// when nothing is selected.
struct GridBlock {
    int firstColumn = 0, lastColumn = -1;
    int firstRow = 0, lastRow = -1;
    bool IsEmpty() const { return lastColumn < firstColumn || lastRow < firstRow; }
};

class CGridView : public CView {
public:
    static constexpr int kMaxColumns = 26;
    static constexpr COLORREF kSelectionColor = RGB(200, 200, 255);

    // contextMenu: the menu resource whose first popup is the grid's context
    // menu; accelerators: the grid's key table (0: none).
    explicit CGridView(GridTable& table, UINT contextMenu = 0, UINT accelerators = 0);
    ~CGridView() override;

    GridTable& Table() const { return m_table; }

    // ---- layout ----
    // The grid font (also of the editors); the row height becomes
    // |height| x 1.25 and the title row twice that.
    void SetGridFont(const LOGFONT& font);
    const CFont& GetGridFont() const { return m_font; }
    // Columns, rows, titles and widths of the current table, and the scroll
    // ranges.
    void UpdateTableLayout();
    int GetColumnCount() const { return m_nColumns; }
    // Grid rows: the records plus the title row.
    int GetRowCount() const { return m_nRows; }
    int GetRowHeight() const { return m_nRowHeight; }
    int GetTitleHeight() const { return m_nTitleHeight; }
    int GetColumnWidth(int column) const;
    const CString& GetColumnTitleText(int column) const;
    int GetFirstRow() const { return GetScrollPos(SB_VERT); }
    int GetFirstColumn() const { return GetScrollPos(SB_HORZ); }

    // ---- selection ----
    int GetAnchorColumn() const { return m_nAnchorCol; }
    int GetAnchorRow() const { return m_nAnchorRow; }
    int GetCornerColumn() const { return m_nCornerCol; }
    int GetCornerRow() const { return m_nCornerRow; }
    bool HasSelection() const { return m_nAnchorCol >= 0 && m_nAnchorRow >= 0; }
    // Sets anchor and corner (repainting what changed); -1 clears.
    void SetSelection(int anchorColumn, int anchorRow, int cornerColumn, int cornerRow);
    void ClearSelection() { SetSelection(-1, -1, -1, -1); }
    // The selected data cells (whole rows and columns resolved).
    GridBlock GetSelectedBlock() const;
    // Puts the selection in order: anchor upper left, corner lower right.
    void OrderSelection();
    // Moves the current cell by a step (one cell selected) or the corner
    // (the anchor stays), bringing it into view.
    void MoveAnchor(int dc, int dr);
    void ExtendSelection(int dc, int dr);

    // ---- geometry ----
    // The rectangle of a cell in client coordinates (row 0: the whole
    // column; column 0: the whole row).
    CRect GetCellRect(int column, int row) const;
    // The cell under a client point, limited to the last column and row.
    CPoint HitTest(CPoint point) const;
    // The column border within 5 pixels of x (0: the row-number column's
    // right edge); -1 for none.
    int HitColumnBorder(int x) const;
    // The last data column and row that are fully visible.
    int LastFullColumn() const;
    int LastFullRow() const;
    // Rows per page of the vertical scroll bar.
    int GetPageRows() const;

    // ---- column widths ----
    // Hands the width to the table and shows it, at most 255; a width below
    // 10 shows what the table keeps.
    void SetColumnWidth(int column, int width);
    // The widest of the title's lines and the column's texts, plus 15.
    int AutoFitWidth(int column);
    // The widths the table keeps are shown scaled by numerator / denominator
    // (the pane font's size over its standard size) and by how much wider
    // the grid font's digits or full-width characters are than half and
    // once their height (the face the widths are made for); a width set
    // here is handed to the table unscaled. The table's widths never change
    // by it. A column at its default width is at least as wide as its
    // title's longest line.
    void SetWidthScale(int numerator, int denominator);
    // Shown pixels of a width the table keeps, and back.
    int ShownWidth(int kept) const;
    int KeptWidth(int shown) const;

    // ---- editing ----
    // Opens the editor of the anchor cell: a drop-down for a column with
    // fixed choices, else the edit box on the cell's text. False when none
    // opened.
    bool BeginCellEdit();
    // Commits the open editor's value to the anchor cell and closes it.
    void EndCellEdit();
    // Closes an open editor without committing.
    void CancelCellEdit();
    // A typed or pasted value for a cell: the entry rule (carriage return and
    // tab cut, "=" expressions) then the table. 2: refused by the grid (the
    // message shown), 0: refused by the table, else the table took it. With
    // a batch the value joins it.
    int CommitCellText(int row, int column, const CString& text, int newLevel, GridEditBatch* batch = nullptr);
    bool IsEditing() const;
    CGridEdit& EditBox() { return m_edit; }
    CGridCombo& DropDown() { return m_combo; }

    // ---- clipboard and printing ----
    // The selected cells to the clipboard as text; an open edit box copies
    // its own selection.
    void OnEditCopy();
    // The clipboard's text into the table from the current cell or over the
    // selected block, as one undo step; an open edit box pastes into itself.
    void OnEditPaste();
    // The table on as many pages as it needs (the print loop's steps).
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnPrint(CDC* pDC, CPrintInfo* info) override;
    // A preview that takes its pages anew counts them on its page as a job
    // on that paper would.
    void OnPreviewPagesChanged(CDC* pDC, CPrintInfo* info) override;
    // The data the printout takes from the grid.
    GridPrintTable GetPrintTable() const;

    // ---- CView ----
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    // A refresh of the same table keeps the selection; another table clears
    // it. A print preview of the table that runs takes its pages anew.
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;

    // ---- events ----
    int OnCreate() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint) override;
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    void OnTimer(UINT_PTR id) override;
    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnContextMenu(CWnd* wnd, CPoint screenPoint) override;
    void OnCaptureChanged(CWnd* wnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    // The grid takes text from an input method: the composition is shown at
    // the current cell.
    bool QueryInputMethod(CRect& composition) const override;

    // The cursor over the data cells (a registered cursor id; 0: the arrow).
    void SetCellCursor(UINT cursor) { m_nCellCursor = cursor; }
    // Where the programs' grids differ: whether Shift with Home and End
    // extends the selection to the first or last column (ZUV3, the default)
    // or they move the current cell there as without Shift (the plane
    // program).
    void SetShiftExtendsHomeEnd(bool extend) { m_bShiftExtendsHomeEnd = extend; }

protected:
    void DeclareCommands(CommandMap& map) override;

    // ---- what the program adds ----
    // The title of a column of the current table (may hold line breaks).
    virtual CString GetColumnTitle(int column);
    // The record of a row in its dialog; false when the program has none
    // (the command then stays grey).
    virtual bool CanEditRow() const { return false; }
    virtual void EditRow(int /*row*/) {}
    // The page margins, title line and footer of the printout (screenDpiY
    // is filled in by the grid); the default prints the table alone.
    virtual void GetPrintOptions(GridPrintOptions& /*options*/) {}
    // Runs before the print preview starts.
    virtual void OnBeforePrintPreview() {}
    // Reordering the rows: whether the program sorts and moves rows at all
    // (else the three commands stay grey), the sort of the whole table by a
    // column, and the exchange of two data rows (0-based; true when done).
    virtual bool CanReorderRows() const { return false; }
    virtual void SortByColumn(int /*column*/, bool /*descending*/) {}
    virtual bool SwapRows(int /*a*/, int /*b*/) { return false; }

private:
    enum class Drag { None, Select, Border };

    double WidthScale() const;
    // The font's own scale of the widths (at least 1), measured on the DC
    // with the grid font selected.
    void MeasureGridFont(CDC& dc);
    // The pixels a column's title needs (0 without a title).
    int TitleWidth(CDC& dc, int column) const;

    // Scrolling: sets a bar's position within its range (the content
    // scrolled); true when it moved.
    bool ScrollTo(int bar, int pos);
    void ScrollRows(int delta) { ScrollTo(SB_VERT, GetFirstRow() + delta); }
    void ScrollColumns(int delta) { ScrollTo(SB_HORZ, GetFirstColumn() + delta); }
    // The single selected row exchanged with the row delta away (-1 above,
    // +1 below); the selection follows it.
    void OnMoveRow(int delta);
    // Scrolls until the cell is fully seen.
    void BringIntoView(int column, int row);
    // The highlight's rectangle in client coordinates (empty: none).
    CRect SelectionRect() const;
    void InvalidateSelection();
    void RepaintRow(int row);
    void RepaintCell(int column, int row);
    // Draws the title row, the row numbers and the lines; the cells; the
    // highlight.
    void DrawGridLines(CDC& dc, const CRect& update);
    void DrawCells(CDC& dc, const CRect& update);
    void DrawSelection(CDC& dc);
    // The selection drag and the width drag.
    void TrackTo(CPoint point);
    void EndBorderDrag(CPoint point);
    void AutoScroll();
    // The cell of a point while the selection is dragged (whole rows or
    // columns stay whole).
    CPoint TrackCell(CPoint point) const;
    // Hides both editors; the focus returns to the grid when one had it.
    void HideEditors();
    // Commits the open editor after the focus left it (posted: the second
    // try of an entry that waited for a long operation to end).
    void CommitLeftEntry(bool posted);
    void ShowMessage(unsigned id);

    // ---- keys and commands ----
    void DeclareOutputCommands(CommandMap& map);
    GridPrintOptions PrintOptions();
    void DeleteSelectedCells();
    void CopyCellAbove();
    void OnNewRow();
    void OnInsertRows();
    void OnDeleteRows();
    void OnSelectElements();
    void OnCopyAppendRows();
    bool HasRows() const { return m_nRows > 1; }
    // A cell of the table's records (rows and columns from 1), empty or not.
    bool IsDataCell(int column, int row) const;

    GridTable& m_table;
    UINT m_nContextMenu;
    UINT m_nAccelerators;
    UINT m_nCellCursor = 0;
    bool m_bShiftExtendsHomeEnd = true;
    CFont m_font;
    double m_dFontScale = 1.0; // the face's scale of the widths
    int m_nRowHeight = 18;
    int m_nTitleHeight = 38;
    std::array<int, kMaxColumns> m_widths{};
    int m_nWidthScale[2] = {1, 1}; // shown = kept x [0] / [1]
    std::array<CString, kMaxColumns> m_titles;
    int m_nColumns = 1;
    int m_nRows = 1;
    int m_nAnchorCol = -1, m_nAnchorRow = -1;
    int m_nCornerCol = -1, m_nCornerRow = -1;
    // The table shown at the previous update (-2: none yet).
    int m_nShownKind = -2;
    CGridEdit m_edit;
    CGridCombo m_combo;
    CMenu m_menu;

    Drag m_drag = Drag::None;
    CPoint m_dragPoint;    // where the mouse is during a drag
    int m_nDragColumn = -1; // the column whose right border is dragged
    int m_nDragStartX = 0;
    int m_nDragLineX = -1;  // the width line shown, -1 none
};
