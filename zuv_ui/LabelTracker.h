// The trackers of the text labels (and of the print range) on the graphic
// views of both programs: the tracker of a rectangle, the label under the
// mouse, the labels inside a rubber band and the trackers of the selected
// labels drawn over the picture. Labels is the program's label table (a
// typed array of CLabelBase records).
#pragma once

#include "framework/ui/RectTracker.h"
#include "framework/ui/Wnd.h"

// A tracker with its resize handles outside the rectangle, 5 pixels.
CRectTracker LabelTracker(const CRect& rect);

// The last label whose tracker holds the point, -1 for none. Without Ctrl
// every other selected label loses its selection and its area is painted
// again.
template <class Labels>
int HitLabel(Labels& labels, UINT flags, CPoint point, CWnd& window)
{
    int found = -1;
    for (int i = 0; i < labels.GetSize(); ++i) {
        auto* label = labels[i];
        if (!label)
            continue;
        CRect r;
        LabelTracker(label->m_block.rect).GetTrueRect(&r);
        if (r.PtInRect(point)) {
            found = i;
        } else if (!(flags & MK_CONTROL) && label->m_bSelected) {
            label->m_bSelected = false;
            window.InvalidateRect(&r, TRUE);
        }
    }
    return found;
}

// Labels whose tracker lies wholly inside the rectangle are selected, the
// others not; the band is painted again where a selection changed.
template <class Labels>
void SelectLabelsInRect(Labels& labels, const CRect& rect, CWnd& window)
{
    for (auto* label : labels) {
        if (!label)
            continue;
        CRect r;
        LabelTracker(label->m_block.rect).GetTrueRect(&r);
        const bool inside = rect.PtInRect(r.TopLeft()) && rect.PtInRect(r.BottomRight());
        if (label->m_bSelected != inside) {
            label->m_bSelected = inside;
            window.InvalidateRect(&rect, TRUE);
        }
    }
}

// The trackers of the selected labels but the one at skip (-1: none).
template <class Labels>
void DrawSelectedLabelTrackers(CDC* dc, const Labels& labels, int skip)
{
    for (int i = 0; i < labels.GetSize(); ++i) {
        const auto* label = labels[i];
        if (label && label->m_bSelected && i != skip)
            LabelTracker(label->m_block.rect).Draw(dc);
    }
}
