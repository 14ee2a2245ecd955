// A view larger than its window: the view draws in logical units from the
// top-left corner of its whole area, the scroll position is the logical
// point shown at the window's top-left corner. A total size of 0 in a
// direction means no scrolling in that direction (its scroll bar hidden,
// its position 0). The wheel scrolls three lines a notch (sideways when
// only that direction scrolls); Page Up and Page Down scroll by the height
// shown, the arrow keys by a line.
#pragma once

#include "framework/ui/View.h"

// The mapping mode of the scroll sizes: device units.
inline constexpr int MM_TEXT = 1;

class CScrollView : public CView {
public:
    // page and line sizes of 0: a tenth of the total and a tenth of that.
    void SetScrollSizes(int mapMode, CSize total, CSize page = CSize(0, 0), CSize line = CSize(0, 0));
    CSize GetTotalSize() const { return m_total; }
    CPoint GetScrollPosition() const { return m_position; }
    // Scrolls to the logical point (kept inside the scroll range) and
    // repaints when it moved.
    void ScrollToPosition(CPoint point);

    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint) override;
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;

private:
    void OnScroll(int bar, UINT code, UINT pos);
    // The largest position of a direction for the window's client size.
    int Limit(int bar) const;
    void UpdateBars();

    CSize m_total{0, 0};
    CSize m_page{0, 0};
    CSize m_line{0, 0};
    CPoint m_position{0, 0};
};
