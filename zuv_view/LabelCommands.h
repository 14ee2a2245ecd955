// What the graphic views' label commands do to a document's text labels, for
// either program's document: aligning, sizing, shrinking, copying and
// restyling the selected labels (each change one undo level), and the ladder
// of the font heights. Doc is the program's document: its label table
// m_LabelArray (of CLabelBase records), PushUndoLevel, AddUndoValue and
// AddLabel (text, rectangle, the label whose style it takes).
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/Services.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "framework/gdi/GdiTypes.h"
#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_common/messages/SharedMessageIds.h"

#include <algorithm>
#include <vector>

enum class LabelEdge { Left, Top };

namespace label_commands {

constexpr int kInvalidMargin = 30;

// Two or more selected labels, else message 3149.
inline bool TwoOrMoreSelected(const std::vector<int>& selected)
{
    if (selected.size() >= 2)
        return true;
    AfxMessageBox(strid::kMsgSelectTwoLabels, MB_OK);
    return false;
}

// Grows invalid by the rectangle inflated by the margin.
inline void Cover(CRect& invalid, const CRect& r)
{
    CRect n = r;
    n.NormalizeRect();
    n.InflateRect(kInvalidMargin, kInvalidMargin);
    if (invalid.IsRectEmpty())
        invalid = n;
    else
        invalid.UnionRect(invalid, n);
}

// Sets a label's rectangle after an undo record of the old one.
template <class Doc>
void MoveLabel(Doc& doc, int index, const CRect& rect, CRect& invalid)
{
    auto& label = *doc.m_LabelArray[index];
    doc.AddUndoValue(kUndoLabelRect, label.m_block.rect, index);
    Cover(invalid, label.m_block.rect);
    label.m_block.rect = rect;
    Cover(invalid, rect);
}

// The indexes of the selected labels, in order.
template <class Doc>
std::vector<int> SelectedLabels(const Doc& doc)
{
    std::vector<int> selected;
    for (int i = 0; i < doc.m_LabelArray.GetSize(); ++i)
        if (const auto* label = doc.m_LabelArray[i]; label && label->IsSelected())
            selected.push_back(i);
    return selected;
}

// One undo level, then the change for every label selected when it began;
// false (no level) when none is selected.
template <class Doc, class F>
bool ChangeSelectedLabels(Doc& doc, F change)
{
    const std::vector<int> selected = SelectedLabels(doc);
    if (selected.empty())
        return false;
    doc.PushUndoLevel(0);
    for (int i : selected)
        change(i);
    return true;
}

// Moves the selected labels so that their left (top) edges stand at the
// smallest one, each keeping its size. With fewer than two selected: message
// 3149, nothing changes and no undo level is opened (false). invalid: the
// old and new rectangles, grown by 30.
template <class Doc>
bool AlignSelectedLabels(Doc& doc, LabelEdge edge, CRect& invalid)
{
    invalid.SetRectEmpty();
    const std::vector<int> selected = SelectedLabels(doc);
    if (!TwoOrMoreSelected(selected))
        return false;
    const bool left = edge == LabelEdge::Left;
    int m = 0;
    for (size_t k = 0; k < selected.size(); ++k) {
        const CRect& r = doc.m_LabelArray[selected[k]]->m_block.rect;
        const int e = left ? r.left : r.top;
        m = k == 0 ? e : std::min(m, e);
    }
    doc.PushUndoLevel(0);
    for (int i : selected) {
        CRect r = doc.m_LabelArray[i]->m_block.rect;
        if (left)
            r.OffsetRect(m - r.left, 0);
        else
            r.OffsetRect(0, m - r.top);
        MoveLabel(doc, i, r, invalid);
    }
    return true;
}

// Grows the selected labels about their centres to the largest width and
// height among them; message 3149 as above.
template <class Doc>
bool SizeSelectedLabelsAlike(Doc& doc, CRect& invalid)
{
    invalid.SetRectEmpty();
    const std::vector<int> selected = SelectedLabels(doc);
    if (!TwoOrMoreSelected(selected))
        return false;
    int w = 0, h = 0;
    for (int i : selected) {
        const CRect& r = doc.m_LabelArray[i]->m_block.rect;
        w = std::max(w, r.Width());
        h = std::max(h, r.Height());
    }
    doc.PushUndoLevel(0);
    for (int i : selected) {
        CRect r = doc.m_LabelArray[i]->m_block.rect;
        const int e = (w - r.Width()) / 2, f = (h - r.Height()) / 2;
        r.left -= e;
        r.right += e;
        r.top -= f;
        r.bottom += f;
        MoveLabel(doc, i, r, invalid);
    }
    return true;
}

// The selected labels are fitted to their texts at the next drawing; false
// when none is selected.
template <class Doc>
bool MinimizeSelectedLabels(Doc& doc)
{
    return ChangeSelectedLabels(doc, [&](int i) {
        auto& label = *doc.m_LabelArray[i];
        doc.AddUndoValue(kUndoLabelRect, label.m_block.rect, i);
        label.m_bFit = true;
    });
}

// A copy of every selected label, moved right by twice its width; false when
// none is selected.
template <class Doc>
bool CopySelectedLabels(Doc& doc)
{
    return ChangeSelectedLabels(doc, [&](int i) {
        // The copy is appended after the originals; copy what it needs first.
        const auto original = *doc.m_LabelArray[i];
        CRect r = original.m_block.rect;
        r.OffsetRect(2 * r.Width(), 0);
        doc.AddLabel(original.GetText(), r, &original);
    });
}

// The font (height in tenths of a point) and the text colour of the
// selected labels; false when none is selected.
template <class Doc>
bool SetSelectedLabelsFont(Doc& doc, const LOGFONT& font, COLORREF colour)
{
    return ChangeSelectedLabels(doc, [&](int i) {
        auto& label = *doc.m_LabelArray[i];
        doc.AddUndoValue(kUndoLabelBlock, label.m_block, i);
        label.m_block.font = font;
        label.m_block.colour = colour;
    });
}

// "断面リスト" and one line " name:designation(material)" per section of the
// table Sect. False after message 3106 (no section) or 3107 (a section whose
// material index is outside the materials: no list at all); a list marks
// the document modified.
template <class Sect, class Mate, class Doc>
bool SectionListText(Doc& doc, CString& text)
{
    const int sections = doc.template GetRecordCount<Sect>();
    if (sections <= 0) {
        AfxMessageBox(strid::kMsgNoSection, MB_OK);
        return false;
    }
    doc.SetModifiedFlag();
    text = LoadResString(strid::kSectionListHead);
    const int materials = doc.template GetRecordCount<Mate>();
    for (int i = 0; i < sections; ++i) {
        Sect* sect = doc.template PeekRecord<Sect>(i);
        if (!sect)
            continue;
        // A negative index names no material either.
        if (sect->m_nMaterial < 0 || sect->m_nMaterial >= materials) {
            AfxMessageBox(strid::kMsgNoMaterial, MB_OK);
            return false;
        }
        text += CString::Formatted(L" %s:%s(%s)\r\n", sect->GetName(), sect->FormatDesignation(),
                                   sect->GetMateName(doc));
    }
    return true;
}

} // namespace label_commands

// One step of the font ladder (heights in tenths of a point): larger below
// 120 by 5, below 720 by 10, else none; smaller above 120 by 10, then above
// 50 by 5.
int FontHeightLarger(int height);
int FontHeightSmaller(int height);
