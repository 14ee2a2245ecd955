// The trackers of the text labels (and of the print range) on the graphic
// views of both programs: the tracker of a rectangle, the label under the
// mouse, the labels inside a rubber band and the trackers of the selected
// labels drawn over the picture. Labels is the program's label table (a
// typed array of CLabelBase records).
#pragma once

#include "framework/ui/RectTracker.h"
#include "framework/ui/Wnd.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_ui/ChooseFont.h"
#include "zuv_view/LabelCommands.h"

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

// The tracker part (CRectTracker hit code) under the point of the first
// selected label whose tracker has one; hitNothing for none.
template <class Labels>
int SelectedLabelTrackerHit(const Labels& labels, CPoint point)
{
    for (int i = 0; i < labels.GetSize(); ++i) {
        const auto* label = labels[i];
        if (!label || !label->m_bSelected)
            continue;
        if (const int hit = LabelTracker(label->m_block.rect).HitTest(point); hit != CRectTracker::hitNothing)
            return hit;
    }
    return CRectTracker::hitNothing;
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

// Moves the selected labels by the arrow key (5 units, 12 while the key
// repeats) as one undo step; false when no label is selected.
template <class Doc>
bool MoveSelectedLabelsByKey(Doc& doc, unsigned key, bool repeating)
{
    const std::vector<int> selected = label_commands::SelectedLabels(doc);
    if (selected.empty())
        return false;
    const int step = repeating ? 12 : 5;
    const CSize move(key == VK_LEFT ? -step : key == VK_RIGHT ? step : 0,
                     key == VK_UP ? -step : key == VK_DOWN ? step : 0);
    BasicDocumentEdit<Doc> edit(doc);
    for (int i : selected) {
        auto& label = *doc.m_LabelArray[i];
        edit.Record(kUndoLabelRect, label.m_block.rect, i);
        label.m_block.rect.OffsetRect(move.cx, move.cy);
    }
    edit.Commit();
    return true;
}

// A label dragged with its tracker to the rectangle, or a copy of it made
// there (Ctrl held over its inside), as one undo step.
template <class Doc>
void MoveOrCopyLabel(Doc& doc, int index, const CRect& rect, bool copy)
{
    auto* label = index >= 0 && index < doc.m_LabelArray.GetSize() ? doc.m_LabelArray[index] : nullptr;
    if (!label)
        return;
    BasicDocumentEdit<Doc> edit(doc);
    if (copy) {
        doc.AddLabel(label->GetText(), rect, label);
    } else {
        edit.Record(kUndoLabelRect, label->m_block.rect, index);
        label->m_block.rect = rect;
    }
    edit.Commit();
}

// The label font command: the font chooser with the first selected label's
// font and colour; after OK every selected label takes them (one undo
// level). False when no label is selected or the chooser was cancelled.
template <class Doc>
bool ChooseSelectedLabelsFont(Doc& doc, CWnd* owner)
{
    const std::vector<int> selected = label_commands::SelectedLabels(doc);
    if (selected.empty())
        return false;
    const auto& first = *doc.m_LabelArray[selected.front()];
    LOGFONT font = first.m_block.font;
    COLORREF colour = first.m_block.colour;
    if (!ChooseFontDlg(font, &colour, owner, CF_TTONLY | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_PRINTERFONTS))
        return false;
    return label_commands::SetSelectedLabelsFont(doc, font, colour);
}
