#include "zuv3/view/LabelCommands.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/UndoInfo.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/Sect.h"
#include "zuv3/resources/strings/ViewCommandsIds.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"

namespace {

constexpr int kInvalidMargin = 30;

CLabel* LabelAt(const CZUV3Doc& doc, int index) { return doc.m_LabelArray[index]; }

// Two or more selected labels, else message 3149.
bool TwoOrMoreSelected(const std::vector<int>& selected)
{
    if (selected.size() >= 2)
        return true;
    AfxMessageBox(strid::kMsgSelectTwoLabels, MB_OK);
    return false;
}

void Cover(CRect& invalid, const CRect& r)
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
void MoveLabel(CZUV3Doc& doc, int index, const CRect& rect, CRect& invalid)
{
    CLabel& label = *LabelAt(doc, index);
    doc.AddUndoValue(kUndoLabelRect, label.m_block.rect, index);
    Cover(invalid, label.m_block.rect);
    label.m_block.rect = rect;
    Cover(invalid, rect);
}

} // namespace

// One undo level, then the change for every label selected when it began;
// false (no level) when none is selected.
template <class F>
static bool ChangeSelectedLabels(CZUV3Doc& doc, F change)
{
    const std::vector<int> selected = SelectedLabels(doc);
    if (selected.empty())
        return false;
    doc.PushUndoLevel(0);
    for (int i : selected)
        change(i);
    return true;
}

std::vector<int> SelectedLabels(const CZUV3Doc& doc)
{
    std::vector<int> selected;
    for (int i = 0; i < doc.m_LabelArray.GetSize(); ++i)
        if (const CLabel* label = doc.m_LabelArray[i]; label && label->IsSelected())
            selected.push_back(i);
    return selected;
}

bool HasSelectedLabel(const CZUV3Doc& doc) { return !SelectedLabels(doc).empty(); }

bool AlignSelectedLabels(CZUV3Doc& doc, LabelEdge edge, CRect& invalid)
{
    invalid.SetRectEmpty();
    const std::vector<int> selected = SelectedLabels(doc);
    if (!TwoOrMoreSelected(selected))
        return false;
    const bool left = edge == LabelEdge::Left;
    int m = 0;
    for (size_t k = 0; k < selected.size(); ++k) {
        const CRect& r = LabelAt(doc, selected[k])->m_block.rect;
        const int e = left ? r.left : r.top;
        m = k == 0 ? e : std::min(m, e);
    }
    doc.PushUndoLevel(0);
    for (int i : selected) {
        CRect r = LabelAt(doc, i)->m_block.rect;
        if (left)
            r.OffsetRect(m - r.left, 0);
        else
            r.OffsetRect(0, m - r.top);
        MoveLabel(doc, i, r, invalid);
    }
    return true;
}

bool SizeSelectedLabelsAlike(CZUV3Doc& doc, CRect& invalid)
{
    invalid.SetRectEmpty();
    const std::vector<int> selected = SelectedLabels(doc);
    if (!TwoOrMoreSelected(selected))
        return false;
    int w = 0, h = 0;
    for (int i : selected) {
        const CRect& r = LabelAt(doc, i)->m_block.rect;
        w = std::max(w, r.Width());
        h = std::max(h, r.Height());
    }
    doc.PushUndoLevel(0);
    for (int i : selected) {
        CRect r = LabelAt(doc, i)->m_block.rect;
        const int e = (w - r.Width()) / 2, f = (h - r.Height()) / 2;
        r.left -= e;
        r.right += e;
        r.top -= f;
        r.bottom += f;
        MoveLabel(doc, i, r, invalid);
    }
    return true;
}

bool MinimizeSelectedLabels(CZUV3Doc& doc)
{
    return ChangeSelectedLabels(doc, [&](int i) {
        CLabel& label = *LabelAt(doc, i);
        doc.AddUndoValue(kUndoLabelRect, label.m_block.rect, i);
        label.m_bFit = true;
    });
}

bool CopySelectedLabels(CZUV3Doc& doc)
{
    return ChangeSelectedLabels(doc, [&](int i) {
        // The copy is appended after the originals; copy what it needs first.
        const CLabel original = *LabelAt(doc, i);
        CRect r = original.m_block.rect;
        r.OffsetRect(2 * r.Width(), 0);
        doc.AddLabel(original.GetText(), r, &original);
    });
}

bool SetSelectedLabelsFont(CZUV3Doc& doc, const LOGFONT& font, COLORREF colour)
{
    return ChangeSelectedLabels(doc, [&](int i) {
        CLabel& label = *LabelAt(doc, i);
        doc.AddUndoValue(kUndoLabelBlock, label.m_block, i);
        label.m_block.font = font;
        label.m_block.colour = colour;
    });
}

CString DisplacementLegendText() { return LoadResString(strid::kDispLegend); }

CString StressLegendText()
{
    return CString::Formatted(LoadResString(strid::kStressLegend), GetUnitLabel(UnitSystem::Moment),
                              GetUnitLabel(UnitSystem::Force), GetUnitLabel(UnitSystem::Force));
}

CString ReactionLegendText()
{
    const CString f = GetUnitLabel(UnitSystem::Force), m = GetUnitLabel(UnitSystem::Moment);
    return CString::Formatted(LoadResString(strid::kReactionLegend), f, f, f, m, m, m);
}

bool SectionListText(CZUV3Doc& doc, CString& text)
{
    if (doc.m_ZUV.m_nSect <= 0) {
        AfxMessageBox(strid::kMsgNoSection, MB_OK);
        return false;
    }
    doc.SetModifiedFlag();
    text = LoadResString(strid::kSectionListHead);
    for (int i = 0; i < doc.m_ZUV.m_nSect; ++i) {
        CSect* sect = doc.PeekRecord<CSect>(i);
        if (!sect)
            continue;
        // A negative index names no material either.
        if (sect->m_nMaterial < 0 || sect->m_nMaterial >= doc.m_ZUV.m_nMate) {
            AfxMessageBox(strid::kMsgNoMaterial, MB_OK);
            return false;
        }
        text += CString::Formatted(L" %s:%s(%s)\r\n", sect->GetName(), sect->FormatDesignation(),
                                   sect->GetMateName(doc));
    }
    return true;
}

int FontHeightLarger(int height)
{
    if (height < 120)
        return height + 5;
    if (height < 720)
        return height + 10;
    return height;
}

int FontHeightSmaller(int height)
{
    if (height > 120)
        height -= 10;
    if (height > 50)
        height -= 5;
    return height;
}

int DiagramScaleLarger(int scale) { return scale < 300 ? scale + 5 : scale; }
int DiagramScaleSmaller(int scale) { return scale > 5 ? scale - 5 : scale; }
