/*
 * Splits a window into at most two rows and two columns of views, each made by the creation
 * context's view maker and owned in m_views. A pane is found by a control id derived from its row
 * and column through IdFromRowCol, so deleting a row or column renumbers the panes after it to
 * keep ids matching positions. Each Line holds ideal, the size asked for or reported, and current,
 * the size RecalcLayout fits into the client area with kBarSize pixels between neighbours. With a
 * backend peer, the peer places the panes, and NoteRowSizes and NoteColumnSizes record the sizes
 * it reports.
 */
#include "framework/ui/DynamicSplitter.h"

#include <algorithm>

CDynamicSplitter::~CDynamicSplitter()
{
    // The panes go while their objects still exist.
    if (IsCreated())
        DestroyWindow();
}

BOOL CDynamicSplitter::Create(CWnd* parent, int maxRows, int maxCols, CSize minimum, CCreateContext* context,
                              UINT id)
{
    // Every pane comes from the context's view maker, so both are required. The context is stored
    // as a pointer and has to outlive the splitter.
    if (!context || !context->m_newView || maxRows < 1 || maxCols < 1 || maxRows > 2 || maxCols > 2)
        return FALSE;
    m_context = context;
    m_maxRows = maxRows;
    m_maxCols = maxCols;
    m_minimum = minimum;
    m_rows.assign(1, Line());
    m_cols.assign(1, Line());
    CRect rect;
    // Without a parent the splitter starts with an empty rect until OnSize lays it out.
    if (parent)
        parent->GetClientRect(&rect);
    if (!CWnd::Create(L"", WS_CHILD | WS_VISIBLE, rect, parent, id))
        return FALSE;
    // The frame's initial update reaches the first pane.
    return MakePane(0, 0, false);
}

CWnd* CDynamicSplitter::GetPane(int row, int col) const
{
    if (row < 0 || row >= GetRowCount() || col < 0 || col >= GetColumnCount())
        return nullptr;
    // Out-of-range positions give null before any id lookup.
    return GetDlgItem(IdFromRowCol(row, col));
}

BOOL CDynamicSplitter::MakePane(int row, int col, bool initialUpdate)
{
    // Each pane gets a fresh view; if creation fails, the view is freed here.
    std::unique_ptr<CView> view = m_context->m_newView();
    if (!view || !view->Create(this, IdFromRowCol(row, col), CRect(0, 0, 0, 0), m_context,
                               WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL))
        return FALSE;
    CView* made = view.get();
    m_views.push_back(std::move(view));
    // Only panes added after the frame's initial update need their own OnInitialUpdate.
    if (initialUpdate)
        made->OnInitialUpdate();
    return TRUE;
}

void CDynamicSplitter::DeletePane(CWnd* pane)
{
    if (!pane)
        return;
    // The active view is cleared before destruction so the frame does not keep a destroyed view as
    // active; ActivateFirstPane picks a new one afterwards.
    if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == pane)
        frame->SetActiveView(nullptr, FALSE);
    pane->DestroyWindow();
    std::erase_if(m_views, [pane](const std::unique_ptr<CView>& v) { return v.get() == pane; });
}

BOOL CDynamicSplitter::SplitRow(int heightOfFirst)
{
    // Since the maximum is at most two, a row can be split only once, and only when heightOfFirst
    // reaches the minimum.
    if (GetRowCount() >= m_maxRows || heightOfFirst < m_minimum.cy)
        return FALSE;
    // The new row's ideal stays at its default; Distribute gives the last line whatever space
    // remains.
    m_rows[0].ideal = heightOfFirst;
    m_rows.push_back(Line());
    for (int c = 0; c < GetColumnCount(); ++c)
        if (!MakePane(GetRowCount() - 1, c, true))
            return FALSE;
    RecalcLayout();
    return TRUE;
}

BOOL CDynamicSplitter::SplitColumn(int widthOfFirst)
{
    if (GetColumnCount() >= m_maxCols || widthOfFirst < m_minimum.cx)
        return FALSE;
    m_cols[0].ideal = widthOfFirst;
    m_cols.push_back(Line());
    for (int r = 0; r < GetRowCount(); ++r)
        if (!MakePane(r, GetColumnCount() - 1, true))
            return FALSE;
    RecalcLayout();
    return TRUE;
}

void CDynamicSplitter::DeleteRow(int row)
{
    const int rows = GetRowCount(), cols = GetColumnCount();
    if (rows <= 1 || row < 0 || row >= rows)
        return;
    for (int c = 0; c < cols; ++c)
        DeletePane(GetPane(row, c));
    // With two rows, deleting row 0 gives row 1's panes the ids of row 0.
    for (int r = row + 1; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (CWnd* pane = GetDlgItem(IdFromRowCol(r, c)))
                pane->SetDlgCtrlID(IdFromRowCol(r - 1, c));
    m_rows.erase(m_rows.begin() + row);
    ActivateFirstPane();
    RecalcLayout();
}

void CDynamicSplitter::DeleteColumn(int col)
{
    const int rows = GetRowCount(), cols = GetColumnCount();
    if (cols <= 1 || col < 0 || col >= cols)
        return;
    for (int r = 0; r < rows; ++r)
        DeletePane(GetPane(r, col));
    for (int c = col + 1; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            if (CWnd* pane = GetDlgItem(IdFromRowCol(r, c)))
                pane->SetDlgCtrlID(IdFromRowCol(r, c - 1));
    m_cols.erase(m_cols.begin() + col);
    ActivateFirstPane();
    RecalcLayout();
}

void CDynamicSplitter::ActivateFirstPane()
{
    CFrameWnd* frame = GetParentFrame();
    if (frame && !frame->GetActiveView())
        if (auto* view = dynamic_cast<CView*>(GetPane(0, 0)))
            frame->SetActiveView(view, FALSE);
}

void CDynamicSplitter::GetRowInfo(int row, int& current, int& minimum) const
{
    // A row out of range reports 0; the minimum is the same splitter-wide value for every row.
    current = row >= 0 && row < GetRowCount() ? m_rows[static_cast<size_t>(row)].current : 0;
    minimum = m_minimum.cy;
}

void CDynamicSplitter::GetColumnInfo(int col, int& current, int& minimum) const
{
    current = col >= 0 && col < GetColumnCount() ? m_cols[static_cast<size_t>(col)].current : 0;
    minimum = m_minimum.cx;
}

void CDynamicSplitter::NoteRowSizes(const std::vector<int>& heights)
{
    // Entries beyond the current rows are ignored. Both fields are set so the next RecalcLayout
    // keeps the reported sizes.
    for (size_t i = 0; i < heights.size() && i < m_rows.size(); ++i)
        m_rows[i].current = m_rows[i].ideal = heights[i];
}

void CDynamicSplitter::NoteColumnSizes(const std::vector<int>& widths)
{
    for (size_t i = 0; i < widths.size() && i < m_cols.size(); ++i)
        m_cols[i].current = m_cols[i].ideal = widths[i];
}

void CDynamicSplitter::Distribute(std::vector<Line>& lines, int total)
{
    // left is the total minus one bar per gap. With a total of 500 and two lines whose first ideal
    // is 200, the first gets 200 and the last gets 300 minus the bar.
    int left = total - CSplitterWnd::kBarSize * (static_cast<int>(lines.size()) - 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        // An ideal larger than the space left is cut to that space, and the last line always takes
        // the remainder; every size is clamped to at least zero.
        const int size = i + 1 == lines.size() ? left : std::min(std::max(lines[i].ideal, 0), std::max(left, 0));
        lines[i].current = std::max(size, 0);
        left -= lines[i].current;
    }
}

void CDynamicSplitter::RecalcLayout()
{
    if (!IsCreated())
        return;
    CRect client;
    GetClientRect(&client);
    Distribute(m_cols, client.Width());
    Distribute(m_rows, client.Height());
    // With a peer, the manual placement below is skipped.
    if (GetPeer()) {
        // The backend's splitter places the panes and reports their sizes.
        SyncPeer(WindowPeer::Layout);
        return;
    }
    // Panes are placed left to right and top to bottom, each step adding the pane size plus one
    // bar; MoveWindow gets FALSE, so no repaint is requested.
    int y = 0;
    for (int r = 0; r < GetRowCount(); ++r) {
        int x = 0;
        const int h = m_rows[static_cast<size_t>(r)].current;
        for (int c = 0; c < GetColumnCount(); ++c) {
            const int w = m_cols[static_cast<size_t>(c)].current;
            if (CWnd* pane = GetPane(r, c))
                pane->MoveWindow(CRect(x, y, x + w, y + h), FALSE);
            x += w + CSplitterWnd::kBarSize;
        }
        y += h + CSplitterWnd::kBarSize;
    }
}

void CDynamicSplitter::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // Every resize redistributes the space from the stored ideals.
    RecalcLayout();
}
