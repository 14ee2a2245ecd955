// The undo codes and steps whose meaning is the same in both programs'
// documents: the codes both record (one name each), and the steps of the
// labels, the print range and a member load's parameters. A
// document that uses them has m_LabelArray (labels with m_block and
// m_strText), InsertLabel(int&), DeleteLabel(int), m_ViewPos.m_rcPrint,
// m_ViewPosArray (registered views with m_rcPrint) and PeekRecord<T> over
// its member loads.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/gdi/GdiTypes.h"
#include "zuv_common/document/Undo.h"
#include "zuv_common/loads/MemberLoadTypes.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

// Operation codes of both programs.
enum SharedUndoCode : int {
    kUndoGridCell = 64,
    kUndoNodeCoords = 97,
    kUndoNodeRestraint = 99,
    kUndoNodeSwap = 100,
    kUndoNodeFrames = 101,
    kUndoNodeFloorHeight = 102,
    kUndoNodeState = 103,
    kUndoMembEndCodes = 113,
    kUndoMembRigidZones = 114,
    kUndoMembSection = 115,
    kUndoMembWeight = 116,
    kUndoMembNodes = 117,
    kUndoSectMaterial = 119,
    kUndoWallMaterial = 121,
    kUndoMembStiffnessFactors = 123,
    kUndoMembFocusPoints = 124,
    kUndoMembDesignGroup = 125,
    kUndoMembLateralRestraint = 126,
    kUndoMembFaces = 127,
    kUndoMembSplices = 128,
    kUndoMembBucklingFactors = 129,
    kUndoMembFlags = 130,
    kUndoMemberLoadParameters = 134,
    kUndoCombStoryFactors = 135, // an output load case's per-floor factors
    kUndoGroupNodeAdded = 145,
    kUndoGroupNodeRemoved = 146,
    // The sort of the node table; the other tables' sort codes follow it in
    // each program's own table order.
    kUndoSortNodes = 161,
    kUndoLabelInserted = 257,
    kUndoLabelDeleted = 258,
    kUndoLabelBlock = 259,
    kUndoLabelRect = 260,
    kUndoLabelText = 261,
    kUndoPrintRange = 272,
    kUndoBasicLoadCount = 276, // the count of basic load cases a load number raised
};

namespace sharedsteps {

template <class Doc>
auto* LabelAt(Doc& doc, int index)
{
    using Label = std::remove_pointer_t<std::remove_reference_t<decltype(doc.m_LabelArray[0])>>;
    return index >= 0 && index < doc.m_LabelArray.GetSize() ? doc.m_LabelArray[index] : static_cast<Label*>(nullptr);
}

// An inserted label is taken back by deleting it, and the other way round.
template <class Doc>
void ApplyLabelInserted(Doc& doc, UndoRecord& u)
{
    doc.DeleteLabel(u.m_nIndex);
    u.m_nCode = kUndoLabelDeleted;
}

template <class Doc>
void ApplyLabelDeleted(Doc& doc, UndoRecord& u)
{
    doc.InsertLabel(u.m_nIndex);
    u.m_nCode = kUndoLabelInserted;
}

template <class Doc>
void ExchangeLabelBlock(Doc& doc, UndoRecord& u)
{
    if (auto* label = LabelAt(doc, u.m_nIndex))
        u.Exchange(label->m_block);
}

template <class Doc>
void ExchangeLabelRect(Doc& doc, UndoRecord& u)
{
    if (auto* label = LabelAt(doc, u.m_nIndex))
        u.Exchange(label->m_block.rect);
}

template <class Doc>
void ExchangeLabelText(Doc& doc, UndoRecord& u)
{
    if (auto* label = LabelAt(doc, u.m_nIndex))
        u.Exchange(label->m_strText);
}

// The print range of the current display (index 0, or below) or of the
// registered view k (index k + 1).
template <class Doc>
void ExchangePrintRange(Doc& doc, UndoRecord& u)
{
    if (u.m_nIndex <= 0) {
        u.Exchange(doc.m_ViewPos.m_rcPrint);
        return;
    }
    const int k = u.m_nIndex - 1;
    if (k < doc.m_ViewPosArray.GetSize() && doc.m_ViewPosArray[k])
        u.Exchange(doc.m_ViewPosArray[k]->m_rcPrint);
}

// The range becomes the print range of the current display and, when it is
// common, of every registered view, each recorded into the edit first.
template <class Edit, class Doc>
void SetPrintRanges(Edit& edit, Doc& doc, const CRect& range, bool common)
{
    edit.Record(kUndoPrintRange, doc.m_ViewPos.m_rcPrint, 0);
    doc.m_ViewPos.m_rcPrint = range;
    if (!common)
        return;
    for (int k = 0; k < doc.m_ViewPosArray.GetSize(); ++k) {
        if (auto* registered = doc.m_ViewPosArray[k]) {
            edit.Record(kUndoPrintRange, registered->m_rcPrint, k + 1);
            registered->m_rcPrint = range;
        }
    }
}

template <class Doc>
void ExchangeBasicLoadCount(Doc& doc, UndoRecord& u)
{
    u.Exchange(doc.m_nBasicLoadCount);
}

// The values of a member load and the fixed-end forces that follow them in
// the record (Parameters: ParametersOf the load).
template <class Doc, class MLoad, class Parameters>
void ExchangeMemberLoadParameters(Doc& doc, UndoRecord& u)
{
    MLoad* load = doc.template PeekRecord<MLoad>(u.m_nIndex);
    if (!load)
        return;
    Parameters current = ParametersOf(*load);
    u.Exchange(current);
    SetParametersOf(*load, current);
}

// Deletes a label of the document's array: its display block, its text and
// its removal are recorded, in that order, so that undo inserts an empty
// label and then gives it its text and block back. 0 outside the array.
template <class Doc>
int DeleteLabel(Doc& doc, int index)
{
    if (index < 0 || index >= doc.m_LabelArray.GetSize())
        return 0;
    auto* label = doc.m_LabelArray[index];
    if (label) {
        undo::AppendValue(doc, kUndoLabelBlock, label->m_block, index);
        undo::AppendValue(doc, kUndoLabelText, label->m_strText, index);
    }
    undo::Append(doc, kUndoLabelDeleted, nullptr, index);
    doc.m_LabelArray.RemoveAt(index);
    delete label;
    return 1;
}

// A default label of class Label inserted at the index, or appended when
// the index is negative or beyond the array (the index is then set to its
// place); the insertion is recorded.
template <class Label, class Doc>
Label* InsertLabel(Doc& doc, int& index)
{
    auto* label = new Label;
    if (index < 0 || index >= doc.m_LabelArray.GetSize())
        index = doc.m_LabelArray.Add(label);
    else
        doc.m_LabelArray.InsertAt(index, label);
    undo::Append(doc, kUndoLabelInserted, nullptr, index);
    return label;
}

// A label appended with the text; its display block is the template's, or
// without one its font is the given label font; then its rectangle is set.
// The text and the block are recorded before they change.
template <class Label, class Doc>
Label* AddLabel(Doc& doc, const CString& text, const CRect& rect, const Label* tmpl, const LOGFONT& labelFont)
{
    int index = -1;
    Label* label = doc.InsertLabel(index);
    undo::AppendValue(doc, kUndoLabelText, label->m_strText, index);
    label->SetText(text);
    undo::AppendValue(doc, kUndoLabelBlock, label->m_block, index);
    if (tmpl)
        label->m_block = tmpl->m_block;
    else
        label->m_block.font = labelFont;
    label->m_block.rect = rect;
    doc.SetModifiedFlag();
    return label;
}

} // namespace sharedsteps
