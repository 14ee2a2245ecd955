// A dynamic splitter: one pane at first, a view made from the creation
// context; the user splits it into up to maxRows x maxCols panes (each a
// new view from the context, initialised as it is made) and joins them
// again. The splitter owns its panes. Panes are never smaller than the
// minimum size; the last row and column take what is left.
#pragma once

#include "framework/ui/Frame.h"
#include "framework/ui/View.h"

#include <memory>
#include <vector>

class CDynamicSplitter : public CWnd {
public:
    ~CDynamicSplitter() override;
    WindowKind GetWindowKind() const override { return WindowKind::Splitter; }

    // Creates the splitter as the frame's pane (maxRows and maxCols 1 or 2)
    // with its first view; the context must outlive the splitter.
    BOOL Create(CWnd* parent, int maxRows, int maxCols, CSize minimum, CCreateContext* context,
                UINT id = AFX_IDW_PANE_FIRST);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_cols.size()); }
    int GetMaxRowCount() const { return m_maxRows; }
    int GetMaxColumnCount() const { return m_maxCols; }
    CSize GetMinimumPaneSize() const { return m_minimum; }
    UINT IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + static_cast<UINT>(row * 16 + col); }
    CWnd* GetPane(int row, int col) const;

    // A new row (column) of panes below (right of) the others; the first
    // keeps the given height (width). False at the maximum, for a first
    // pane below the minimum, or when a view could not be made.
    BOOL SplitRow(int heightOfFirst);
    BOOL SplitColumn(int widthOfFirst);
    // Removes a row (column) of panes; the last one stays.
    void DeleteRow(int row);
    void DeleteColumn(int col);

    // Sizes (pixels) as laid out, and as the backend's user dragged them.
    void GetRowInfo(int row, int& current, int& minimum) const;
    void GetColumnInfo(int col, int& current, int& minimum) const;
    void NoteRowSizes(const std::vector<int>& heights);
    void NoteColumnSizes(const std::vector<int>& widths);

    void RecalcLayout();
    void OnSize(UINT type, int cx, int cy) override;

private:
    struct Line {
        int ideal = 0;
        int current = 0;
    };
    BOOL MakePane(int row, int col, bool initialUpdate);
    void DeletePane(CWnd* pane);
    // The frame's active view went with a pane: the first pane takes over.
    void ActivateFirstPane();
    static void Distribute(std::vector<Line>& lines, int total);

    CCreateContext* m_context = nullptr;
    int m_maxRows = 1, m_maxCols = 1;
    CSize m_minimum{0, 0};
    std::vector<Line> m_rows, m_cols;
    std::vector<std::unique_ptr<CView>> m_views;
};
