// The design-data commands both documents run alike: the lateral-bracing
// numbers of the selected members (a new record, the number chosen from the
// list, the records' spacings, clearing and reversing) and the edit of the
// design-condition record of number 0 of a kind. Each is a template over the
// document, its member class and the member's lateral-bracing number field
// (0 none, +-(record index + 1) the record, the sign the end the spacings
// are laid off from); the caller gives the members it works on (the
// selection as the program defines it) and its installed dialogs.
//
// The document has the editing services of BasicDocumentEdit and the
// ObservedDocument calls, the grid kinds kGridLateralBracing and
// kGridMemberDesign, a table of CDLenb records and FindSetting(kind, number).
#pragma once

#include "framework/base/Services.h"
#include "zuv_common/document/DesignDataDialogs.h"
#include "zuv_common/document/EditCommandKit.h"
#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_common/records/DLenb.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

class CSetting;

namespace designcmd {

// What a bracing command that keeps the results brings up to date: the
// views redrawn, the open design window's lists (with its bracing points)
// built anew and its sheets refreshed, so that they never show the old
// bracing.
inline constexpr unsigned kBracingKeptRefresh = kRefreshRedraw | kRefreshDesignViews;

// The list line of a lateral-bracing record: "%-3i:" with its number from 1,
// then " %g" of each spacing in its typed unit.
inline CString BracingListLine(const CDLenb& record, int index)
{
    CString line = CString::Formatted(L"%-3i:", index + 1);
    for (int32_t spacing : record.m_nLb)
        line += CString::Formatted(L" %g", spacing / 1000.0);
    return line;
}

// A new record edited in its dialog (Cancel: nothing), appended in one undo
// level that keeps the results, and given to the members; the record table
// is shown.
template <class Memb, auto Field, class Doc>
void NewBracing(Doc& doc, const std::vector<int>& members, const BasicDesignDataDialogs<Doc>& dialogs)
{
    CDLenb record;
    if (!dialogs.editNewBracing || !dialogs.editNewBracing(record))
        return;
    BasicDocumentEdit<Doc> edit(doc, EditResults::Kept);
    edit.Add(record);
    const int32_t reference = doc.template GetRecordCount<CDLenb>();
    for (int m : members) {
        Memb& memb = *doc.template PeekRecord<Memb>(m);
        editkit::RecordFields<Field>(edit, kUndoMembLateralRestraint, memb, m);
        memb.*Field = reference;
    }
    editkit::CommitShowingTable(doc, edit, Doc::kGridLateralBracing, kBracingKeptRefresh);
}

// The record chosen from the list given to the members (those holding it
// already are passed over), one undo level that keeps the results; the
// member design table is shown. Without records the user is asked to make
// one (Yes runs NewBracing) and the record table is shown. Cancel: nothing;
// no line chosen or no member changed: message 3000.
template <class Memb, auto Field, class Doc>
void ChangeBracingNumber(Doc& doc, const std::vector<int>& members, const BasicDesignDataDialogs<Doc>& dialogs)
{
    const int count = doc.template GetRecordCount<CDLenb>();
    if (count == 0) {
        if (AfxMessageBox(strid::kMsgAskNewBracing, MB_YESNO | MB_ICONQUESTION) == IDYES)
            NewBracing<Memb, Field>(doc, members, dialogs);
        editkit::ShowTable(doc, Doc::kGridLateralBracing);
        return;
    }
    std::vector<CString> lines;
    for (int r = 0; r < count; ++r)
        lines.push_back(BracingListLine(*doc.template PeekRecord<CDLenb>(r), r));
    int chosen = -1;
    if (!dialogs.chooseBracing || !dialogs.chooseBracing(lines, chosen))
        return;
    editkit::LazyEdit<Doc> edit(doc, EditResults::Kept);
    if (chosen >= 0 && chosen < count)
        editkit::SetFieldOf<Field, Memb>(doc, edit, members, kUndoMembLateralRestraint, chosen + 1);
    if (!edit.IsOpen()) {
        editkit::NothingChanged();
        return;
    }
    editkit::CommitShowingTable(doc, *edit, Doc::kGridMemberDesign, kBracingKeptRefresh);
}

// The record of each member's number (1 <= |n| <= record count) edited in
// its dialog, which records its own undo level: each record once, in member
// order, however many members share it; the views redrawn after each OK.
// No member with such a number: message 3153.
template <class Memb, auto Field, class Doc>
void ChangeBracingSpacing(Doc& doc, const std::vector<int>& members, const BasicDesignDataDialogs<Doc>& dialogs)
{
    const int count = doc.template GetRecordCount<CDLenb>();
    std::set<int> edited;
    for (int m : members) {
        const int reference = std::abs(doc.template PeekRecord<Memb>(m)->*Field);
        if (reference < 1 || reference > count || !edited.insert(reference - 1).second)
            continue;
        if (dialogs.editBracing && dialogs.editBracing(doc, reference - 1))
            doc.RedrawViews();
    }
    if (edited.empty())
        AfxMessageBox(strid::kMsgNoBracingSelected, MB_OK | MB_ICONEXCLAMATION);
}

// Every member with a number gets 0 (or its number negated), one undo level
// that keeps the results and closes the design window; the member design
// table is shown. None with a number: message 3000, the window stays.
template <class Memb, auto Field, class Doc>
void ChangeBracingReferences(Doc& doc, const std::vector<int>& members, bool reverse)
{
    editkit::LazyEdit<Doc> edit(doc, EditResults::Kept);
    for (int m : members) {
        Memb& memb = *doc.template PeekRecord<Memb>(m);
        if (memb.*Field == 0)
            continue;
        editkit::RecordFields<Field>(*edit, kUndoMembLateralRestraint, memb, m);
        memb.*Field = reverse ? -(memb.*Field) : 0;
    }
    if (!edit.IsOpen()) {
        editkit::NothingChanged();
        return;
    }
    editkit::CommitShowingTable(doc, *edit, Doc::kGridMemberDesign, kRefreshRedraw | kRefreshCloseDesignWindow);
}

// The design-condition record of the kind with number 0 in its dialog: on
// OK a settings change (no undo step) that marks the document modified and
// refreshes the views with the design views. False when there is no such
// record, no dialog, or Cancel.
template <class Doc>
bool EditDesignConditions(Doc& doc, int kind, const std::function<bool(CSetting&)>& editSetting)
{
    CSetting* setting = doc.FindSetting(kind, 0);
    if (!setting || !editSetting || !editSetting(*setting))
        return false;
    BasicSettingsEdit<Doc>(doc).Commit();
    return true;
}

} // namespace designcmd
