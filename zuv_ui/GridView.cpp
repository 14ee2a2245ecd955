// The grid's layout, drawing, scrolling, selection and mouse. Editing, keys
// and commands are in GridEditing.cpp.
#include "zuv_ui/GridView.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/Print.h"
#include "zuv_ui/GridCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr UINT_PTR kAutoScrollTimer = 1;
constexpr UINT kAutoScrollMs = 60;
constexpr int kBorderReach = 5;
constexpr int kMaxWidth = 255;
constexpr int kMinWidth = 10;

// What a title's lines need beyond their text: the button's edge inside
// the column and a pixel of air on each side.
constexpr int kTitleMargin = 6;

} // namespace

CGridView::CGridView(GridTable& table, UINT contextMenu, UINT accelerators)
    : m_table(table), m_nContextMenu(contextMenu), m_nAccelerators(accelerators)
{
}

CGridView::~CGridView() = default;

// ---- layout ----

void CGridView::SetGridFont(const LOGFONT& font)
{
    // The font is taken off every created window before the old font object is deleted, so none
    // holds a deleted font, and the new one is set with a redraw.
    for (CWnd* w : {static_cast<CWnd*>(this), static_cast<CWnd*>(&m_edit), static_cast<CWnd*>(&m_combo)})
        if (w->IsCreated())
            w->SetFont(nullptr, FALSE);
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&font);
    for (CWnd* w : {static_cast<CWnd*>(this), static_cast<CWnd*>(&m_edit), static_cast<CWnd*>(&m_combo)})
        if (w->IsCreated())
            w->SetFont(&m_font, TRUE);
    // Rows are 1.25 times the font's absolute height: an lfHeight of -16 gives 20-pixel rows and a
    // 40-pixel title row.
    m_nRowHeight = std::max(1, static_cast<int>(std::abs(font.lfHeight) * 1.25));
    m_nTitleHeight = 2 * m_nRowHeight;
    // Before creation, OnCreate does the layout instead.
    if (IsCreated()) {
        UpdateTableLayout();
        Invalidate();
    }
}

int CGridView::GetColumnWidth(int column) const
{
    return column >= 0 && column < m_nColumns ? m_widths[static_cast<size_t>(column)] : 0;
}

const CString& CGridView::GetColumnTitleText(int column) const
{
    // A static empty string, so the reference returned for an out-of-range column stays valid.
    static const CString none;
    return column >= 0 && column < m_nColumns ? m_titles[static_cast<size_t>(column)] : none;
}

// Gives every column an empty title; UpdateTableLayout takes each column's title from this call.
CString CGridView::GetColumnTitle(int /*column*/) { return CString(); }

double CGridView::WidthScale() const
{
    // The numerator over the denominator, times the font scale: 3/2 with a font scale of 1.2 gives
    // 1.8.
    return static_cast<double>(m_nWidthScale[0]) / m_nWidthScale[1] * m_dFontScale;
}

// Rounds to the nearest pixel: a kept width of 50 at scale 1.8 is shown as 90.
int CGridView::ShownWidth(int kept) const { return static_cast<int>(std::lround(kept * WidthScale())); }

int CGridView::KeptWidth(int shown) const { return static_cast<int>(std::lround(shown / WidthScale())); }

void CGridView::MeasureGridFont(CDC& dc)
{
    // The widths are set for a face whose half-width characters are half
    // the character height and whose full-width ones are the height: a face
    // with wider digits or wider full-width characters widens every column
    // by as much, so that a column holds what it was made for.
    m_dFontScale = 1.0;
    if (!m_font.IsCreated())
        return;
    // Measures with whatever font is selected in dc; UpdateTableLayout selects m_font before
    // calling this. The scale is reset to 1.0 first, so with no font or no height the widths stay
    // unscaled.
    const double height = GetFontCharHeight(m_font.GetDesc(), dc.GetDeviceCaps(LOGPIXELSY));
    if (height <= 0)
        return;
    const double digit = dc.GetTextExtent(L"0123456789").cx / 10.0;
    const double full = dc.GetTextExtent(L"国").cx;
    // With a height of 16, digits 9 wide and a full-width character 16 wide: 9 / 8 = 1.125 and 16
    // / 16 = 1, so the scale is 1.125. It never goes below 1.
    m_dFontScale = std::max({1.0, digit / (height / 2), full / height});
}

int CGridView::TitleWidth(CDC& dc, int column) const
{
    // The title is drawn in lines at its line breaks.
    int widest = 0;
    const std::wstring& title = m_titles[static_cast<size_t>(column)].str();
    // Running to start == size measures the piece after the last line break too, even an empty
    // one.
    for (size_t start = 0; start <= title.size();) {
        size_t end = title.find(L'\n', start);
        if (end == std::wstring::npos)
            end = title.size();
        widest = std::max<int>(widest, dc.GetTextExtent(CString(title.substr(start, end - start))).cx);
        start = end + 1;
    }
    // An empty title adds no margin, so it never widens its column.
    return widest > 0 ? widest + kTitleMargin : 0;
}

void CGridView::UpdateTableLayout()
{
    // The count is kept within the fixed title and width arrays. Row 0 is the title row, so
    // m_nRows is one more than the table's row count, and a negative count is taken as 0.
    m_nColumns = std::clamp(m_table.GetGridColumnCount(), 1, kMaxColumns);
    m_nRows = std::max(0, m_table.GetGridRowCount(-1)) + 1;
    // Without a window there is no DC: the font is not measured and titles do not widen their
    // columns.
    CDC* dc = IsCreated() ? GetDC() : nullptr;
    CFont* oldFont = dc && m_font.IsCreated() ? dc->SelectObject(&m_font) : nullptr;
    if (dc)
        MeasureGridFont(*dc);
    // Every slot up to kMaxColumns is rewritten, so the columns past the count have no title and
    // width 0.
    for (int c = 0; c < kMaxColumns; ++c) {
        const auto i = static_cast<size_t>(c);
        if (c < m_nColumns) {
            m_titles[i] = GetColumnTitle(c);
            int width = ShownWidth(m_table.GetGridColWidth(c));
            // A column at its default width shows its whole title.
            if (dc && m_table.IsDefaultGridColWidth(c))
                width = std::max(width, TitleWidth(*dc, c));
            m_widths[i] = std::clamp(width, 0, kMaxWidth);
        } else {
            m_titles[i].Empty();
            m_widths[i] = 0;
        }
    }
    if (dc) {
        if (oldFont)
            dc->SelectObject(oldFont);
        ReleaseDC(dc);
    }
    if (!IsCreated())
        return;
    SCROLLINFO si{};
    si.fMask = SIF_RANGE | SIF_PAGE;
    // The vertical bar runs from 1 to m_nRows with a page of the rows that fit. The horizontal bar
    // runs from 1 to m_nColumns with a page of 2, which matches OnHScroll's page step.
    si.nMin = 1;
    si.nMax = m_nRows;
    si.nPage = static_cast<UINT>(GetPageRows());
    SetScrollInfo(SB_VERT, &si, TRUE);
    si.nMax = m_nColumns;
    si.nPage = 2;
    SetScrollInfo(SB_HORZ, &si, TRUE);
    // A selection beyond a table that became shorter follows its end.
    if (HasSelection()) {
        // A table with no data rows left clears the selection; each field at -1 means no
        // selection.
        if (m_nRows <= 1) {
            m_nAnchorCol = m_nAnchorRow = m_nCornerCol = m_nCornerRow = -1;
        } else {
            m_nAnchorRow = std::min(m_nAnchorRow, m_nRows - 1);
            m_nCornerRow = std::min(m_nCornerRow, m_nRows - 1);
            m_nAnchorCol = std::min(m_nAnchorCol, m_nColumns - 1);
            m_nCornerCol = std::min(m_nCornerCol, m_nColumns - 1);
        }
    }
}

int CGridView::GetPageRows() const
{
    // With no window or no height the page is 5 rows; otherwise it is the rows that fit below the
    // title row, at least 1. A 400-pixel client with a 40-pixel title and 20-pixel rows gives 18.
    if (!IsCreated())
        return 5;
    CRect client;
    GetClientRect(&client);
    if (client.Height() <= 0)
        return 5;
    return std::max(1, (client.Height() - m_nTitleHeight) / std::max(1, m_nRowHeight));
}

// ---- geometry ----

CRect CGridView::GetCellRect(int column, int row) const
{
    // Client coordinates under the current scroll. Column 0 or less spans the whole row, from the
    // row numbers to the last column; row 0 or less spans the whole column, from the top to the
    // last row's bottom. A column left of the first shown one lies to the left of the row-number
    // edge: with widths[0] = 40 and column 3 first shown, column 2 starts at 40 - w2.
    const int H = GetFirstColumn(), V = GetFirstRow();
    CRect r;
    if (column <= 0) {
        r.left = 0;
        r.right = m_widths[0];
        for (int c = std::max(H, 1); c < m_nColumns; ++c)
            r.right += m_widths[static_cast<size_t>(c)];
    } else {
        int x = m_widths[0];
        if (column >= H)
            for (int c = H; c < column; ++c)
                x += m_widths[static_cast<size_t>(c)];
        else
            for (int c = column; c < H; ++c)
                x -= m_widths[static_cast<size_t>(c)];
        r.left = x;
        r.right = x + GetColumnWidth(column);
    }
    if (row <= 0) {
        r.top = 0;
        r.bottom = m_nTitleHeight + (m_nRows - V) * m_nRowHeight;
    } else {
        r.top = m_nTitleHeight + (row - V) * m_nRowHeight;
        r.bottom = r.top + m_nRowHeight;
    }
    return r;
}

CPoint CGridView::HitTest(CPoint point) const
{
    const int H = GetFirstColumn(), V = GetFirstRow();
    // The result's x is the column and its y the row. A point in the title row gives row 0, and
    // one left of widths[0] gives column 0.
    int row = point.y < m_nTitleHeight ? 0 : V + (point.y - m_nTitleHeight) / std::max(1, m_nRowHeight);
    int column = 0;
    if (point.x >= m_widths[0]) {
        // A point right of every column falls on the last column, and rows past the end fall on
        // the last row.
        column = m_nColumns - 1;
        int x = m_widths[0];
        for (int c = std::max(H, 1); c < m_nColumns; ++c) {
            x += m_widths[static_cast<size_t>(c)];
            if (point.x < x) {
                column = c;
                break;
            }
        }
    }
    return CPoint(std::clamp(column, 0, std::max(0, m_nColumns - 1)), std::clamp(row, 0, std::max(0, m_nRows - 1)));
}

int CGridView::HitColumnBorder(int x) const
{
    // Returns 0 for the row-number column's right edge, the shown column whose right edge is
    // within reach, or -1. A later match overwrites an earlier one, so between narrow columns the
    // rightmost border wins.
    if (std::abs(x - m_widths[0]) < kBorderReach)
        return 0;
    CRect client;
    GetClientRect(&client);
    int found = -1;
    int right = m_widths[0];
    for (int c = std::max(GetFirstColumn(), 1); c < m_nColumns && right < client.right; ++c) {
        right += m_widths[static_cast<size_t>(c)];
        if (std::abs(x - right) < kBorderReach)
            found = c;
    }
    return found;
}

int CGridView::LastFullColumn() const
{
    CRect client;
    GetClientRect(&client);
    const int H = std::max(GetFirstColumn(), 1);
    // The last shown column whose right edge fits in the client area, or the column before the
    // first shown one when even that does not fit.
    int last = H - 1;
    int right = m_widths[0];
    for (int c = H; c < m_nColumns; ++c) {
        right += m_widths[static_cast<size_t>(c)];
        if (right > client.right)
            break;
        last = c;
    }
    return last;
}

// Can lie past the table's last row, since it only counts the rows a page holds.
int CGridView::LastFullRow() const { return GetFirstRow() + GetPageRows() - 1; }

// ---- selection ----

CRect CGridView::SelectionRect() const
{
    if (!HasSelection() || !IsCreated())
        return CRect();
    // A corner of -1 makes the selection the anchor's single cell.
    const int cc = m_nCornerCol >= 0 ? m_nCornerCol : m_nAnchorCol;
    const int cr = m_nCornerRow >= 0 ? m_nCornerRow : m_nAnchorRow;
    CRect r = GetCellRect(m_nAnchorCol, m_nAnchorRow);
    r.UnionRect(r, GetCellRect(cc, cr));
    // An anchor in row 0 selects whole columns, so the highlight reaches the top; otherwise it
    // starts at most one pixel above the title row's bottom and never covers the titles. Columns
    // are handled the same way.
    if (m_nAnchorRow <= 0)
        r.top = 0;
    else
        r.top = std::max<int>(r.top, m_nTitleHeight - 1);
    if (m_nAnchorCol <= 0)
        r.left = 0;
    else
        r.left = std::max<int>(r.left, m_widths[0] - 1);
    // Room for the 2-pixel outline that DrawSelection draws inside the rectangle.
    r.right += 2;
    r.bottom += 2;
    CRect client;
    GetClientRect(&client);
    r.IntersectRect(r, client);
    // A selection scrolled wholly under the title row or the row numbers, or out of view, gives an
    // empty rectangle, so nothing is highlighted or invalidated.
    if (r.IsRectEmpty() || r.bottom <= m_nTitleHeight || r.right <= m_widths[0])
        return CRect();
    return r;
}

void CGridView::InvalidateSelection()
{
    CRect r = SelectionRect();
    if (r.IsRectEmpty())
        return;
    // One more pixel on each side, so the outline's edges are redrawn too; FALSE skips erasing,
    // since OnDraw fills the background itself.
    r.InflateRect(1, 1);
    InvalidateRect(&r, FALSE);
}

void CGridView::SetSelection(int anchorColumn, int anchorRow, int cornerColumn, int cornerRow)
{
    // Unchanged values return at once; otherwise both the old and the new area are invalidated.
    if (anchorColumn == m_nAnchorCol && anchorRow == m_nAnchorRow && cornerColumn == m_nCornerCol &&
        cornerRow == m_nCornerRow)
        return;
    InvalidateSelection();
    m_nAnchorCol = anchorColumn;
    m_nAnchorRow = anchorRow;
    m_nCornerCol = cornerColumn;
    m_nCornerRow = cornerRow;
    InvalidateSelection();
}

GridBlock CGridView::GetSelectedBlock() const
{
    GridBlock b;
    if (!HasSelection() || m_nRows <= 1 || m_nColumns <= 1)
        return b;
    const int cc = m_nCornerCol >= 0 ? m_nCornerCol : m_nAnchorCol;
    const int cr = m_nCornerRow >= 0 ? m_nCornerRow : m_nAnchorRow;
    // An anchor in column 0 selects whole rows, so the block takes every data column; an anchor in
    // row 0 takes every data row. Otherwise the block runs from the smaller to the larger of
    // anchor and corner, kept within the data cells.
    if (m_nAnchorCol == 0) {
        b.firstColumn = 1;
        b.lastColumn = m_nColumns - 1;
    } else {
        b.firstColumn = std::max(1, std::min(m_nAnchorCol, cc));
        b.lastColumn = std::min(m_nColumns - 1, std::max(m_nAnchorCol, cc));
    }
    if (m_nAnchorRow == 0) {
        b.firstRow = 1;
        b.lastRow = m_nRows - 1;
    } else {
        b.firstRow = std::max(1, std::min(m_nAnchorRow, cr));
        b.lastRow = std::min(m_nRows - 1, std::max(m_nAnchorRow, cr));
    }
    return b;
}

void CGridView::OrderSelection()
{
    if (!HasSelection())
        return;
    const int cc = m_nCornerCol >= 0 ? m_nCornerCol : m_nAnchorCol;
    const int cr = m_nCornerRow >= 0 ? m_nCornerRow : m_nAnchorRow;
    // Makes the anchor the top-left and the corner the bottom-right cell; OnContextMenu does this
    // before showing the menu.
    SetSelection(std::min(m_nAnchorCol, cc), std::min(m_nAnchorRow, cr), std::max(m_nAnchorCol, cc),
                 std::max(m_nAnchorRow, cr));
}

void CGridView::BringIntoView(int column, int row)
{
    // Far enough that the cell is seen (Home from a column far right, a
    // page of rows at once), in both directions.
    if (column >= 1 && column < GetFirstColumn()) {
        ScrollTo(SB_HORZ, column);
    } else if (column >= 1 && column > LastFullColumn()) {
        // Steps right one column at a time until the column fits or is the first shown one, and
        // stops when a step no longer scrolls.
        while (column > LastFullColumn() && GetFirstColumn() < column)
            if (!ScrollTo(SB_HORZ, GetFirstColumn() + 1))
                break;
    }
    if (row >= 1 && row < GetFirstRow())
        ScrollTo(SB_VERT, row);
    else if (row >= 1 && row > LastFullRow())
        ScrollTo(SB_VERT, row - GetPageRows() + 1);
}

void CGridView::MoveAnchor(int dc, int dr)
{
    if (m_nRows <= 1 || m_nColumns <= 1)
        return;
    // Moves and clamps into the data cells. When there is no selection the anchor is -1, so
    // MoveAnchor(0, 0) lands on cell (1, 1).
    int col = std::clamp(m_nAnchorCol + dc, 1, m_nColumns - 1);
    int row = std::clamp(m_nAnchorRow + dr, 1, m_nRows - 1);
    if (dc != 0 || dr != 0 || !HasSelection())
        SetSelection(col, row, col, row);
    else
        SetSelection(col, row, m_nCornerCol, m_nCornerRow);
    BringIntoView(col, row);
}

void CGridView::ExtendSelection(int dc, int dr)
{
    if (m_nRows <= 1 || m_nColumns <= 1)
        return;
    // With no selection, this starts one at the first data cell instead of extending.
    if (!HasSelection()) {
        MoveAnchor(0, 0);
        return;
    }
    const int cc = m_nCornerCol >= 0 ? m_nCornerCol : m_nAnchorCol;
    const int cr = m_nCornerRow >= 0 ? m_nCornerRow : m_nAnchorRow;
    int col = std::clamp(cc + dc, 1, m_nColumns - 1);
    int row = std::clamp(cr + dr, 1, m_nRows - 1);
    SetSelection(m_nAnchorCol, m_nAnchorRow, col, row);
    BringIntoView(col, row);
}

// ---- scrolling ----

bool CGridView::ScrollTo(int bar, int pos)
{
    // Returns false when the scroll bar reports no change, so a position beyond its range that
    // moves nothing returns false.
    const int old = GetScrollPos(bar);
    SetScrollPos(bar, pos, TRUE);
    const int now = GetScrollPos(bar);
    if (now == old)
        return false;
    CRect client;
    GetClientRect(&client);
    // Moves the pixels already drawn rather than redrawing them: the rows below the title row,
    // together with their row numbers, or the columns right of the row numbers, together with
    // their titles.
    if (bar == SB_VERT) {
        CRect area(0, m_nTitleHeight, client.right, client.bottom);
        ScrollWindow(0, (old - now) * m_nRowHeight, &area, &area);
    } else {
        // The distance is the width of the columns scrolled past: going from column 2 to 4 moves
        // the content left by w2 + w3.
        int dx = 0;
        for (int c = std::min(old, now); c < std::max(old, now); ++c)
            dx += m_widths[static_cast<size_t>(c)];
        if (now > old)
            dx = -dx;
        CRect area(m_widths[0], 0, client.right, client.bottom);
        ScrollWindow(dx, 0, &area, &area);
    }
    // The highlight is clipped at the title row and the row numbers: what
    // moved with the content is drawn again.
    InvalidateSelection();
    // An open edit box is moved to stay on its cell, one pixel inside its top-left corner.
    if (m_edit.IsCreated() && m_edit.IsShownFlag())
        m_edit.MoveWindow(GetCellRect(m_nAnchorCol, m_nAnchorRow).left + 1, GetCellRect(m_nAnchorCol, m_nAnchorRow).top + 1,
                          m_edit.GetRectInParent().Width(), m_edit.GetRectInParent().Height());
    return true;
}

void CGridView::OnVScroll(UINT code, UINT pos, CWnd*)
{
    int first = GetFirstRow();
    switch (code) {
    case SB_LINEUP: --first; break;
    case SB_LINEDOWN: ++first; break;
    case SB_PAGEUP: first -= GetPageRows(); break;
    case SB_PAGEDOWN: first += GetPageRows(); break;
    case SB_TOP: first = 1; break;
    case SB_BOTTOM: first = m_nRows; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: first = static_cast<int>(pos); break;
    default: return;
    }
    ScrollTo(SB_VERT, first);
}

void CGridView::OnHScroll(UINT code, UINT pos, CWnd*)
{
    int first = GetFirstColumn();
    switch (code) {
    case SB_LINELEFT: --first; break;
    case SB_LINERIGHT: ++first; break;
    case SB_PAGELEFT: first -= 2; break;
    case SB_PAGERIGHT: first += 2; break;
    case SB_LEFT: first = 1; break;
    case SB_RIGHT: first = m_nColumns; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: first = static_cast<int>(pos); break;
    default: return;
    }
    ScrollTo(SB_HORZ, first);
}

// One row per wheel message, whatever the size of delta.
BOOL CGridView::OnMouseWheel(UINT, short delta, CPoint)
{
    OnVScroll(delta > 0 ? SB_LINEUP : SB_LINEDOWN, 0, nullptr);
    return TRUE;
}

// ---- drawing ----

void CGridView::OnDraw(CDC* pDC)
{
    CDC& dc = *pDC;
    CRect client;
    GetClientRect(&client);
    CRect update;
    // Draws only the clip box, or the whole client area when there is none.
    if (dc.GetClipBox(&update) == NULLREGION || update.IsRectEmpty())
        update = client;
    update.IntersectRect(update, client);
    CFont* oldFont = m_font.IsCreated() ? dc.SelectObject(&m_font) : nullptr;
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    // The layers go in order: background, highlight, lines and buttons, texts, selection outline,
    // then the resize line, so each one is drawn over the one before.
    dc.FillSolidRect(update, RGB(255, 255, 255));
    // The highlight under the texts: the cells show through it.
    const CRect sel = SelectionRect();
    CRect selFill;
    if (selFill.IntersectRect(sel, update))
        dc.FillSolidRect(selFill, kSelectionColor);
    DrawGridLines(dc, update);
    DrawCells(dc, update);
    DrawSelection(dc);
    if (m_drag == Drag::Border && m_nDragLineX >= 0) {
        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(m_nDragLineX, 0);
        dc.LineTo(m_nDragLineX, client.bottom);
        dc.SelectObject(old);
    }
    dc.SetBkMode(oldMode);
    if (oldFont)
        dc.SelectObject(oldFont);
}

void CGridView::DrawGridLines(CDC& dc, const CRect& update)
{
    CRect client;
    GetClientRect(&client);
    // Every tenth row's bottom line is red, every other even row's dark, and the rest light.
    CPen light(PS_SOLID, 1, RGB(192, 192, 192));
    CPen dark(PS_SOLID, 1, RGB(128, 128, 192));
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* oldPen = dc.SelectObject(&light);
    const int V = GetFirstRow(), H = std::max(GetFirstColumn(), 1);
    CRect corner(0, 0, m_widths[0], m_nTitleHeight);
    CRect tmp;
    if (tmp.IntersectRect(corner, update))
        dc.DrawFrameControl(corner, DFC_BUTTON, DFCS_BUTTONPUSH);
    // The rows that fit, plus one for a partly visible row at the bottom.
    const int slots = (client.Height() - m_nTitleHeight) / std::max(1, m_nRowHeight) + 1;
    for (int i = 0; i < slots; ++i) {
        const int row = V + i;
        const int top = m_nTitleHeight + i * m_nRowHeight;
        const int bottom = top + m_nRowHeight;
        if (bottom <= update.top || top >= update.bottom)
            continue;
        dc.SelectObject(row % 10 == 0 ? &red : row % 2 == 0 ? &dark : &light);
        dc.MoveTo(update.left, bottom - 1);
        dc.LineTo(update.right, bottom - 1);
        CRect number(0, top, m_widths[0], bottom);
        if (update.left < number.right) {
            dc.DrawFrameControl(number, DFC_BUTTON, DFCS_BUTTONPUSH);
            // Row-number buttons are drawn for every slot, but numbers only for rows that exist.
            if (row < m_nRows) {
                CString text;
                text.Format(L"%i", row);
                dc.DrawText(text, number, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
            }
        }
    }
    if (update.top < m_nTitleHeight) {
        int x = m_widths[0];
        for (int c = H; c < m_nColumns && x < client.right; ++c) {
            CRect title(x, 0, x + m_widths[static_cast<size_t>(c)], m_nTitleHeight);
            x = title.right;
            if (title.right <= update.left || title.left >= update.right)
                continue;
            dc.DrawFrameControl(title, DFC_BUTTON, DFCS_BUTTONPUSH);
            CRect text = title;
            text.DeflateRect(2, 2);
            // Not single-line, so a title with line breaks is drawn on several lines.
            dc.DrawText(m_titles[static_cast<size_t>(c)], text, DT_CENTER | DT_VCENTER | DT_EDITCONTROL | DT_END_ELLIPSIS);
        }
        // A blank button after the last column carries the title row on past the client's right
        // edge.
        if (x < client.right + 500)
            dc.DrawFrameControl(CRect(x, 0, client.right + 500, m_nTitleHeight), DFC_BUTTON, DFCS_BUTTONPUSH);
    }
    dc.SelectObject(oldPen);
}

void CGridView::DrawCells(CDC& dc, const CRect& update)
{
    CRect client;
    GetClientRect(&client);
    const int V = GetFirstRow(), H = std::max(GetFirstColumn(), 1);
    CString text;
    // The table's rows count from 0, so grid row r is table row r - 1.
    for (int row = V; row < m_nRows; ++row) {
        const int top = m_nTitleHeight + (row - V) * m_nRowHeight;
        if (top >= client.bottom || top >= update.bottom)
            break;
        if (top + m_nRowHeight <= update.top)
            continue;
        int x = m_widths[0];
        for (int c = H; c < m_nColumns && x < client.right && x < update.right; ++c) {
            CRect cell(x, top, x + m_widths[static_cast<size_t>(c)], top + m_nRowHeight);
            x = cell.right;
            if (cell.right <= update.left || cell.IsRectEmpty())
                continue;
            if (!m_table.GetGridCellText(row - 1, c, text) || text.IsEmpty())
                continue;
            // Leaves a 5-pixel gap between right-aligned text and the column's border.
            cell.right -= 5;
            dc.DrawText(text, cell, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        }
    }
}

void CGridView::DrawSelection(CDC& dc)
{
    CRect r = SelectionRect();
    if (r.IsRectEmpty())
        return;
    CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    // Inset by one pixel inside the rectangle that SelectionRect widened by 2, so the whole
    // 2-pixel pen stays inside it.
    const CPoint outline[] = {{r.left + 1, r.top + 1},
                              {r.right - 1, r.top + 1},
                              {r.right - 1, r.bottom - 1},
                              {r.left + 1, r.bottom - 1},
                              {r.left + 1, r.top + 1}};
    dc.Polyline(outline, 5);
    dc.SelectObject(old);
}

void CGridView::RepaintRow(int row)
{
    CRect client;
    GetClientRect(&client);
    CRect r = GetCellRect(1, row);
    r.left = m_widths[0];
    r.right = client.right;
    // One pixel higher, to take in the line under the row above, which lies on this row's top - 1.
    r.top -= 1;
    InvalidateRect(&r, FALSE);
    InvalidateSelection();
}

void CGridView::RepaintCell(int column, int row)
{
    CRect r = GetCellRect(column, row);
    // One pixel more to the left and above, to take in the neighbours' lines at its border.
    r.left -= 1;
    r.top -= 1;
    InvalidateRect(&r, FALSE);
    InvalidateSelection();
}

// ---- updates ----

void CGridView::OnInitialUpdate()
{
    // Starts at the first row and column with no selection, and remembers the table's kind for
    // OnUpdate.
    UpdateTableLayout();
    SetScrollPos(SB_VERT, 1, TRUE);
    SetScrollPos(SB_HORZ, 1, TRUE);
    m_nAnchorCol = m_nAnchorRow = m_nCornerCol = m_nCornerRow = -1;
    m_nShownKind = m_table.GetGridKind();
    Invalidate();
}

void CGridView::OnUpdate(CView*, LPARAM, CObject*)
{
    UpdateTableLayout();
    const int kind = m_table.GetGridKind();
    // A change of the table's kind closes the editors and clears the selection; the same kind
    // keeps the selection, which UpdateTableLayout has already clamped.
    if (kind != m_nShownKind) {
        HideEditors();
        m_nAnchorCol = m_nAnchorRow = m_nCornerCol = m_nCornerRow = -1;
        m_nShownKind = kind;
    }
    Invalidate();
    // A preview of the table shows it as it is now.
    RetakePrintPreview(*this);
}

// ---- creation and size ----

int CGridView::OnCreate()
{
    // The edit box and the combo box are created hidden and are only shown for editing. A font set
    // before creation is applied to them now, and a menu or accelerator id of 0 loads nothing.
    ModifyStyle(0, WS_HSCROLL | WS_VSCROLL);
    ShowScrollBar(SB_BOTH, TRUE);
    m_edit.Create(WS_CHILD | ES_RIGHT | ES_AUTOHSCROLL, CRect(0, 0, 100, 100), this, gridcmd::kEditId);
    m_edit.ShowWindow(SW_HIDE);
    m_combo.Create(WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(0, 0, 100, 500), this, gridcmd::kComboId);
    m_combo.ShowWindow(SW_HIDE);
    if (m_font.IsCreated()) {
        m_edit.SetFont(&m_font, FALSE);
        m_combo.SetFont(&m_font, FALSE);
        SetFont(&m_font, FALSE);
    }
    if (m_nContextMenu)
        m_menu.LoadMenu(m_nContextMenu);
    if (m_nAccelerators)
        LoadAccelTable(m_nAccelerators);
    UpdateTableLayout();
    return 0;
}

void CGridView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    SCROLLINFO si{};
    si.fMask = SIF_PAGE;
    // Only the vertical page follows the size; the horizontal page stays at 2.
    si.nPage = static_cast<UINT>(GetPageRows());
    SetScrollInfo(SB_VERT, &si, TRUE);
}

// ---- mouse ----

CPoint CGridView::TrackCell(CPoint point) const
{
    const CPoint hit = HitTest(point);
    // While dragging, a whole-row selection keeps its corner in the last column and a whole-column
    // selection keeps it in the last row; otherwise a point over the titles or the row numbers
    // counts as the first data row or column.
    return CPoint(m_nAnchorCol == 0 ? m_nColumns - 1 : std::max(1, static_cast<int>(hit.x)),
                  m_nAnchorRow == 0 ? m_nRows - 1 : std::max(1, static_cast<int>(hit.y)));
}

void CGridView::OnLButtonDown(UINT flags, CPoint point)
{
    const CPoint hit = HitTest(point);
    // Shift with a selection keeps its anchor and moves only the corner.
    const bool extend = (flags & MK_SHIFT) != 0 && HasSelection();
    const int anchorCol = extend ? m_nAnchorCol : hit.x, anchorRow = extend ? m_nAnchorRow : hit.y;
    // A click while editing commits the entry and moves the selection, without starting a drag.
    if (IsEditing()) {
        EndCellEdit();
        SetSelection(anchorCol, anchorRow, hit.x, hit.y);
        CancelComposition();
        return;
    }
    if (point.y < m_nTitleHeight) {
        const int border = HitColumnBorder(point.x);
        if (border >= 0) {
            m_drag = Drag::Border;
            m_nDragColumn = border;
            m_nDragStartX = point.x;
            m_nDragLineX = -1;
            SetCapture();
            return;
        }
    }
    // In a table with no data rows, a click opens the context menu at once.
    if (m_nRows <= 1) {
        CPoint screen = point;
        ClientToScreen(&screen);
        OnContextMenu(this, screen);
        return;
    }
    SetFocus();
    SetSelection(anchorCol, anchorRow, extend ? static_cast<int>(hit.x) : anchorCol,
                 extend ? static_cast<int>(hit.y) : anchorRow);
    m_drag = Drag::Select;
    m_dragPoint = point;
    SetCapture();
    // Sets the corner right away and starts the auto-scroll timer if the point is already outside.
    TrackTo(point);
    CancelComposition();
}

void CGridView::TrackTo(CPoint point)
{
    m_dragPoint = point;
    const CPoint cell = TrackCell(point);
    SetSelection(m_nAnchorCol, m_nAnchorRow, cell.x, cell.y);
    CRect client;
    GetClientRect(&client);
    // Only leaving above the data rows or below the client area scrolls; a pointer off to the side
    // does not.
    const bool outside = point.y >= client.bottom || point.y < m_nTitleHeight;
    if (outside && !HasTimer(kAutoScrollTimer))
        SetTimer(kAutoScrollTimer, kAutoScrollMs);
    else if (!outside && HasTimer(kAutoScrollTimer))
        KillTimer(kAutoScrollTimer);
}

void CGridView::AutoScroll()
{
    CRect client;
    GetClientRect(&client);
    // A timer still running after the drag has ended stops itself.
    if (m_drag != Drag::Select) {
        KillTimer(kAutoScrollTimer);
        return;
    }
    // One row per tick of the clock, however fast the machine.
    if (m_dragPoint.y >= client.bottom)
        ScrollRows(1);
    else if (m_dragPoint.y < m_nTitleHeight && m_nAnchorRow != 0)
        ScrollRows(-1);
    // The corner follows the row at the edge the cursor is beyond.
    CPoint edge = m_dragPoint;
    // The point is pulled into the rows' band, so the corner lands on the first or last visible
    // row.
    edge.y = std::clamp<int>(edge.y, m_nTitleHeight, std::max(m_nTitleHeight, client.bottom - 1));
    const CPoint cell = TrackCell(edge);
    SetSelection(m_nAnchorCol, m_nAnchorRow, cell.x, cell.y);
}

void CGridView::OnTimer(UINT_PTR id)
{
    if (id == kAutoScrollTimer)
        AutoScroll();
    else
        CView::OnTimer(id);
}

void CGridView::OnMouseMove(UINT flags, CPoint point)
{
    if (m_drag == Drag::Select) {
        TrackTo(point);
        return;
    }
    if (m_drag == Drag::Border) {
        // The line never goes left of the dragged column's left edge. Only 3-pixel strips at the
        // old and the new place are invalidated, and OnDraw draws the line there.
        const int left = m_nDragColumn == 0 ? 0 : GetCellRect(m_nDragColumn, 1).left;
        const int x = std::max<int>(point.x, left);
        CRect client;
        GetClientRect(&client);
        if (m_nDragLineX >= 0) {
            CRect old(m_nDragLineX - 1, 0, m_nDragLineX + 2, client.bottom);
            InvalidateRect(&old, FALSE);
        }
        m_nDragLineX = x;
        CRect now(x - 1, 0, x + 2, client.bottom);
        InvalidateRect(&now, FALSE);
        return;
    }
    CView::OnMouseMove(flags, point);
}

void CGridView::EndBorderDrag(CPoint point)
{
    const int column = m_nDragColumn;
    const int left = column == 0 ? 0 : GetCellRect(column, 1).left;
    const int endX = std::max<int>(point.x, left);
    // The drag state is cleared before ReleaseCapture, so the capture change it causes finds no
    // drag to end.
    m_drag = Drag::None;
    m_nDragLineX = -1;
    m_nDragColumn = -1;
    if (GetCapture() == this)
        ReleaseCapture();
    // Width plus the distance moved: 80 wide, dragged from x 300 to 340, gives 120. It never goes
    // below 0.
    const int width = std::max(0, GetColumnWidth(column) + endX - m_nDragStartX);
    const int lo = std::min(m_nAnchorCol, m_nCornerCol), hi = std::max(m_nAnchorCol, m_nCornerCol);
    // Dragging a border inside a selection of whole columns gives every selected data column the
    // same width.
    if (m_nAnchorRow == 0 && column >= 1 && column >= lo && column <= hi) {
        for (int c = std::max(lo, 1); c <= hi; ++c)
            SetColumnWidth(c, width);
    } else {
        SetColumnWidth(column, width);
    }
    Invalidate();
}

void CGridView::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_drag == Drag::Select) {
        // The last TrackTo can start the timer, so the timer is killed after it.
        TrackTo(point);
        m_drag = Drag::None;
        KillTimer(kAutoScrollTimer);
        if (GetCapture() == this)
            ReleaseCapture();
        return;
    }
    if (m_drag == Drag::Border) {
        EndBorderDrag(point);
        return;
    }
    CView::OnLButtonUp(flags, point);
}

void CGridView::OnRButtonDown(UINT flags, CPoint point)
{
    if (m_drag == Drag::Border) {
        // A right click during a resize ends it at the last line drawn, or, when none was drawn,
        // at the start point, which leaves the width as it was.
        EndBorderDrag(CPoint(m_nDragLineX >= 0 ? m_nDragLineX : m_nDragStartX, point.y));
        return;
    }
    CView::OnRButtonDown(flags, point);
}

void CGridView::OnCaptureChanged(CWnd* wnd)
{
    // Another window took the mouse: a drag ends where it stands.
    if (wnd != this) {
        if (m_drag == Drag::Select) {
            m_drag = Drag::None;
            KillTimer(kAutoScrollTimer);
        } else if (m_drag == Drag::Border) {
            // A resize cut short this way does not change the column's width.
            m_drag = Drag::None;
            m_nDragLineX = -1;
            Invalidate();
        }
    }
    CView::OnCaptureChanged(wnd);
}

void CGridView::OnLButtonDblClk(UINT, CPoint point)
{
    const CPoint hit = HitTest(point);
    if (point.y < m_nTitleHeight) {
        // Double-clicking the corner button fits every column, the row numbers included; a title
        // fits just its column.
        if (hit.x == 0) {
            for (int c = 0; c < m_nColumns; ++c)
                SetColumnWidth(c, std::min(AutoFitWidth(c), kMaxWidth));
        } else {
            SetColumnWidth(hit.x, std::min(AutoFitWidth(hit.x), kMaxWidth));
        }
        Invalidate();
        return;
    }
    // The table's rows count from 0, hence hit.y - 1 for EditRow.
    if (hit.y < 1 || m_nRows <= 1)
        return;
    if (hit.x >= 1) {
        SetSelection(hit.x, hit.y, hit.x, hit.y);
        BeginCellEdit();
    } else if (CanEditRow()) {
        SetSelection(0, hit.y, m_nColumns - 1, hit.y);
        EditRow(hit.y - 1);
    }
}

BOOL CGridView::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    if (IsEditing())
        return CView::OnSetCursor(wnd, hitTest, message);
    CPoint p;
    GetCursorPos(&p);
    ScreenToClient(&p);
    CRect client;
    GetClientRect(&client);
    // The resize cursor shows over a border in the title row and throughout a resize drag.
    if (m_drag == Drag::Border || (p.y < m_nTitleHeight && p.x < client.right && HitColumnBorder(p.x) >= 0)) {
        SetCursor(LoadCursorId(IDC_SIZEWE));
        return TRUE;
    }
    // m_nCellCursor, when set, is the cursor over the data cells.
    if (m_nCellCursor && p.y >= m_nTitleHeight && p.x >= m_widths[0] && client.PtInRect(p)) {
        SetCursor(LoadCursorId(m_nCellCursor));
        return TRUE;
    }
    return CView::OnSetCursor(wnd, hitTest, message);
}

void CGridView::OnContextMenu(CWnd*, CPoint screenPoint)
{
    // No menu during a drag, which holds the capture, or while editing.
    if (GetCapture() == this || IsEditing() || !m_menu.IsLoaded())
        return;
    OrderSelection();
    if (CMenu* popup = m_menu.GetSubMenu(0))
        popup->TrackPopupMenu(TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, this);
}

void CGridView::OnKillFocus(CWnd* newWnd)
{
    // A composition started in the grid does not follow the focus elsewhere;
    // into the grid's own edit box it does.
    if (newWnd != &m_edit)
        CancelComposition();
    // An editor left open while the grid had the focus (a scroll bar was
    // clicked) is committed when the focus leaves the grid.
    if (newWnd != &m_edit && newWnd != &m_combo && IsEditing())
        CommitLeftEntry(false);
    CView::OnKillFocus(newWnd);
}

bool CGridView::QueryInputMethod(CRect& composition) const
{
    if (!IsCreated())
        return false;
    // The composition starts one pixel inside the anchor cell; with no data anchor it is a
    // 1-pixel-wide strip at the first data cell's corner.
    if (m_nAnchorCol >= 1 && m_nAnchorRow >= 1) {
        const CRect cell = GetCellRect(m_nAnchorCol, m_nAnchorRow);
        composition = CRect(cell.left + 1, cell.top + 1, cell.right, cell.bottom);
    } else {
        composition = CRect(m_widths[0] + 1, m_nTitleHeight + 1, m_widths[0] + 2, m_nTitleHeight + m_nRowHeight);
    }
    return true;
}

// ---- column widths ----

void CGridView::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= m_nColumns)
        return;
    // The table keeps the width in its own units; the shown width is capped at kMaxWidth.
    width = std::min(width, kMaxWidth);
    m_table.SetGridColWidth(column, KeptWidth(width));
    // A column made narrower than the table keeps shows the table's width
    // (else a column dragged to nothing could not be found again).
    const int kept = ShownWidth(m_table.GetGridColWidth(column));
    m_widths[static_cast<size_t>(column)] = width < kMinWidth ? std::clamp(kept, 0, kMaxWidth) : width;
}

void CGridView::SetWidthScale(int numerator, int denominator)
{
    // A ratio with a part that is not positive becomes 1:1, so WidthScale never divides by zero.
    if (numerator <= 0 || denominator <= 0)
        numerator = denominator = 1;
    m_nWidthScale[0] = numerator;
    m_nWidthScale[1] = denominator;
    if (IsCreated()) {
        UpdateTableLayout();
        Invalidate();
    }
}

int CGridView::AutoFitWidth(int column)
{
    if (column < 0 || column >= m_nColumns)
        return 0;
    CDC* dc = GetDC();
    // Without a DC the width stays as it is.
    if (!dc)
        return GetColumnWidth(column);
    CFont* old = m_font.IsCreated() ? dc->SelectObject(&m_font) : nullptr;
    int widest = 0;
    std::vector<CString> lines;
    SplitTextItems(m_titles[static_cast<size_t>(column)], lines);
    // At most the first five pieces of the title are measured; every cell in the column is
    // measured as well.
    if (lines.size() > 5)
        lines.resize(5);
    for (const CString& line : lines)
        widest = std::max<int>(widest, dc->GetTextExtent(line).cx);
    CString text;
    for (int row = 0; row + 1 < m_nRows; ++row)
        if (m_table.GetGridCellText(row, column, text))
            widest = std::max<int>(widest, dc->GetTextExtent(text).cx);
    if (old)
        dc->SelectObject(old);
    ReleaseDC(dc);
    // 15 pixels of margin; the double-click callers cap the result at kMaxWidth.
    return widest + 15;
}
