// What the display commands of both programs' documents do alike, as
// templates over the document: the value display of the selected elements
// (one undo step per element, the level opened at the first), the choice,
// replacement and sorting of the registered views, and the output load cases
// the detailed stress window offers. Doc is the program's document: its
// registered views m_ViewPosArray and current display m_ViewPos (records
// with GetName and SetName), ForEachRecord, HasResults, GetStoredLoadCount
// and the undo of BasicDocumentEdit.
#pragma once

#include "framework/base/Services.h"
#include "framework/base/String.h"
#include "framework/base/Util.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_ui/SelListDlg.h"
#include "zuv_ui/SortDataDlg.h"

#include <optional>
#include <type_traits>
#include <vector>

class CWnd;

namespace display_commands {

// Changes the flags of every element of a kind that pick takes, each change
// one undo step of one level (recorded also when the value stays); the level
// is opened at the first element, so that with none no level is left
// behind. Every view is updated either way.
template <class T, class Doc, class Flags, class Owner, class Pick, class Change>
void ChangeSelectedFlags(Doc& doc, int undoCode, Flags Owner::*flags, Pick pick, Change change)
{
    std::optional<BasicDocumentEdit<Doc>> edit;
    doc.template ForEachRecord<T>([&](T& record, int index) {
        if (!pick(record))
            return;
        const Flags after = change(record.*flags);
        if (!edit)
            edit.emplace(doc);
        edit->Record(undoCode, record.*flags, index);
        record.*flags = after;
    });
    if (edit) {
        edit->Refresh(kRefreshAllViews);
        edit->Commit();
    } else {
        doc.UpdateAllViews();
    }
}

// Picks a registered view from the list of their names: its index, or -1
// (the message noViews when there is none, or the user cancelled).
template <class Doc>
int ChooseViewPos(Doc& doc, CWnd* parent, unsigned noViews)
{
    const int count = static_cast<int>(doc.m_ViewPosArray.GetSize());
    if (count == 0) {
        AfxMessageBox(noViews);
        return -1;
    }
    CSelListDlg dlg(parent);
    for (int i = 0; i < count; ++i)
        dlg.m_names.push_back(doc.m_ViewPosArray[i] ? doc.m_ViewPosArray[i]->GetName() : CString());
    if (dlg.DoModal() != IDOK || dlg.m_nIndex < 0 || dlg.m_nIndex >= count || !doc.m_ViewPosArray[dlg.m_nIndex])
        return -1;
    return dlg.m_nIndex;
}

// The registered view at the index becomes a copy of the current display,
// keeping its own name; the document is marked modified.
template <class Doc>
void ReplaceViewPos(Doc& doc, int index)
{
    auto& view = *doc.m_ViewPosArray[index];
    const CString name = view.GetName();
    view = doc.m_ViewPos;
    view.SetName(name);
    doc.SetModifiedFlag(TRUE);
}

// Reorders the registered views in the sort dialog, one line "n : name" a
// view; a view whose line was removed (or named a second time) is deleted.
// False when the dialog was cancelled.
template <class Doc>
bool SortViewPos(Doc& doc, CWnd* parent)
{
    const int count = static_cast<int>(doc.m_ViewPosArray.GetSize());
    std::vector<CString> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(CString::Formatted(L"%i : %-20s", i + 1,
                                           doc.m_ViewPosArray[i] ? doc.m_ViewPosArray[i]->GetName() : CString()));
    CSortDataDlg dlg(lines, parent);
    if (dlg.DoModal() != IDOK)
        return false;
    using View = std::remove_pointer_t<std::remove_reference_t<decltype(doc.m_ViewPosArray[0])>>;
    std::vector<View*> sorted;
    std::vector<bool> taken(static_cast<size_t>(count), false);
    for (const CString& line : lines) {
        const int colon = line.Find(L':');
        const int i = ToInt(colon >= 0 ? line.Left(colon) : line) - 1;
        if (i < 0 || i >= count || taken[static_cast<size_t>(i)])
            continue;
        taken[static_cast<size_t>(i)] = true;
        sorted.push_back(doc.m_ViewPosArray[i]);
    }
    bool changed = sorted.size() != static_cast<size_t>(count);
    for (size_t i = 0; i < sorted.size() && !changed; ++i)
        changed = sorted[i] != doc.m_ViewPosArray[static_cast<int>(i)];
    for (int i = 0; i < count; ++i)
        if (!taken[static_cast<size_t>(i)])
            delete doc.m_ViewPosArray[i];
    doc.m_ViewPosArray.RemoveAll();
    for (View* view : sorted)
        doc.m_ViewPosArray.Add(view);
    if (changed)
        doc.SetModifiedFlag(TRUE);
    return true;
}

// After the question (Yes): the current display gets its defaults, keeping
// the origin, the scale and the print range. False on No.
template <class Doc>
bool ResetDisplayKeepingPlace(Doc& doc, unsigned question)
{
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return false;
    std::remove_reference_t<decltype(doc.m_ViewPos)> fresh;
    fresh.m_ptOrigin = doc.m_ViewPos.m_ptOrigin;
    fresh.m_nScale = doc.m_ViewPos.m_nScale;
    fresh.m_rcPrint = doc.m_ViewPos.m_rcPrint;
    doc.m_ViewPos = fresh;
    return true;
}

// The output load cases the detailed stress window offers: all of them
// without results, else those whose load numbers all have results.
template <class Comb, class Doc>
std::vector<const Comb*> DetailStressCases(Doc& doc)
{
    std::vector<const Comb*> cases;
    const int withResults = doc.GetStoredLoadCount();
    doc.template ForEachRecord<Comb>([&](const Comb& comb, int) {
        bool offered = true;
        if (doc.HasResults())
            for (int32_t load : comb.m_nLoad)
                offered = offered && load < withResults;
        if (offered)
            cases.push_back(&comb);
    });
    return cases;
}

// The row of the case among the offered ones, 0 when it is not offered.
template <class Comb>
int DetailStressRow(const std::vector<const Comb*>& cases, const Comb* shown)
{
    for (size_t row = 0; row < cases.size(); ++row)
        if (cases[row] == shown)
            return static_cast<int>(row);
    return 0;
}

} // namespace display_commands
