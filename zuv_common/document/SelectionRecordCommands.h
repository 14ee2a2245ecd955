// The commands both programs run on what hangs on the selected nodes and
// members: their loads of the displayed output load case (and their springs,
// which no case filters) deleted, or opened in their dialogs one after
// another; the dialogs of the selected members' sections; and values given
// to every selected member at once (the weight per length typed, the ticked
// stiffness factors). Each works in the edit that opens its undo level at
// the first change (editkit::LazyEdit), so a command that finds or changes
// nothing leaves no level; the program commits and shows its table.
//
// The document Doc has its counted tables (GetRecordCount, PeekRecord) and
// its current display m_ViewPos with the output load case m_nOutputLoad; the
// program declares beside it EditRecordValues(doc, record, editAfterOK), the
// record dialog of its command dialogs, found through the document's
// namespace (as for AddCommands.h).
#pragma once

#include "framework/base/Services.h"
#include "framework/base/String.h"
#include "zuv_common/document/EditCommandKit.h"
#include "zuv_common/messages/ValueQuestion.h"
#include "zuv_common/records/CombFields.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <vector>

namespace selrec {

template <class Doc>
using LazyEdit = editkit::LazyEdit<Doc>;

// The loads the displayed output load case shows: those of a load number
// one of its pairs holds with a factor other than 0. Without a displayed
// case (none chosen, or an index beyond the cases) every load is shown.
class ShownLoads {
public:
    explicit ShownLoads(const CombFields* comb) : m_comb(comb) {}
    // The filter of the document's current display.
    template <class Comb, class Doc>
    static ShownLoads Of(Doc& doc)
    {
        return ShownLoads(doc.template PeekRecord<Comb>(doc.m_ViewPos.m_nOutputLoad));
    }
    bool Shows(int loadNo) const { return !m_comb || m_comb->FindLoad(loadNo); }

private:
    const CombFields* m_comb;
};

// Deletes the records of table T that belong to a selected element
// (belongs(record, element)): for each element in the order given, its
// records from the last to the first, in one level opened at the first
// deletion, which commit(edit) closes. The message when none belonged.
template <class T, class Doc, class Belongs, class Commit>
void DeleteOfSelection(Doc& doc, const std::vector<int>& selected, Belongs belongs, unsigned noneMessage, Commit commit)
{
    LazyEdit<Doc> edit(doc, EditResults::Discarded);
    for (int element : selected)
        for (int i = doc.template GetRecordCount<T>() - 1; i >= 0; --i)
            if (belongs(*doc.template PeekRecord<T>(i), element))
                edit->template Remove<T>(i);
    if (edit.IsOpen())
        commit(*edit);
    else
        AfxMessageBox(noneMessage, MB_OK | MB_ICONINFORMATION);
}

// Opens the dialog of every record of table T that belongs to a selected
// element (belongs(record, index, element)), for each element in the order
// given and its records in index order, one after another: a record that
// belongs to several elements is offered once for each. Each OK snapshots
// the record into the edit and hands it the dialog's values
// (take(record, values)); Cancel passes that record over. False when no
// record belonged to the selection.
template <class T, class Doc, class Belongs, class Take>
bool ChangeOfSelection(Doc& doc, LazyEdit<Doc>& edit, const std::vector<int>& selected, Belongs belongs, Take take)
{
    bool found = false;
    for (int element : selected)
        for (int i = 0; i < doc.template GetRecordCount<T>(); ++i) {
            if (!belongs(*doc.template PeekRecord<T>(i), i, element))
                continue;
            found = true;
            T changed(*doc.template PeekRecord<T>(i));
            if (!EditRecordValues(doc, changed, editkit::EditOpener(edit)))
                continue;
            T* record = edit->template Modify<T>(i);
            take(*record, changed);
        }
    return found;
}

// What the dialog walk of a command met.
enum class SelectionWalk { NoneFound, NoneChanged, Changed };

// The dialog walk of ChangeOfSelection as a command: commit(edit) when a
// record changed, the message when none belonged to the selection.
template <class T, class Doc, class Belongs, class Take, class Commit>
SelectionWalk ChangeRecordsOfSelection(Doc& doc, LazyEdit<Doc>& edit, const std::vector<int>& selected, Belongs belongs,
                                       Take take, unsigned noneMessage, Commit commit)
{
    const bool found = ChangeOfSelection<T>(doc, edit, selected, belongs, take);
    if (edit.IsOpen()) {
        commit(*edit);
        return SelectionWalk::Changed;
    }
    if (!found)
        AfxMessageBox(noneMessage, MB_OK | MB_ICONINFORMATION);
    return found ? SelectionWalk::NoneChanged : SelectionWalk::NoneFound;
}

// The section dialog of each section of the members (sectionOf(member)),
// each section once, in the order the members come; take(section, values)
// stores an OK. Without any section, noSection; when no member's section
// is in the table, noSectionOfMembers; either changes nothing.
template <class Sect, class Doc, class SectionOf, class Take>
void ChangeSectionsOfMembers(Doc& doc, LazyEdit<Doc>& edit, const std::vector<int>& members, SectionOf sectionOf,
                             unsigned noSection, unsigned noSectionOfMembers, Take take)
{
    if (doc.template GetRecordCount<Sect>() == 0) {
        AfxMessageBox(noSection, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    std::vector<int> sections;
    for (int m : members) {
        const int s = sectionOf(m);
        if (doc.template PeekRecord<Sect>(s) && std::find(sections.begin(), sections.end(), s) == sections.end())
            sections.push_back(s);
    }
    if (sections.empty()) {
        AfxMessageBox(noSectionOfMembers, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    ChangeOfSelection<Sect>(
        doc, edit, sections, [](const Sect&, int i, int section) { return i == section; }, take);
}

// The weight per length asked in the one-value input (prompt, help context)
// in the unit shown, proposing the one typed last (kept, which takes the
// new value): each member at the indexes records its weight (code) and
// takes the value times the unit's factor. False when cancelled or when
// there is no member; the edit opens at the first member.
template <auto Weight, class Memb, class Doc>
bool SetTypedWeight(Doc& doc, LazyEdit<Doc>& edit, const ValueQuestion& ask, const CString& prompt,
                    unsigned helpContext, double& kept, const std::vector<int>& members, int code)
{
    ValueRequest request;
    request.prompt = prompt;
    request.unit = GetUnitLabel(UnitSystem::ForcePerLength);
    request.value = CString::Formatted(L"%g", kept);
    request.helpContext = helpContext;
    double typed = 0;
    if (!editkit::AskNumber(ask, request, typed))
        return false;
    kept = typed;
    for (int m : members) {
        Memb* memb = doc.template PeekRecord<Memb>(m);
        if (!memb)
            continue;
        editkit::RecordFields<Weight>(*edit, code, *memb, m);
        memb->*Weight = typed * UnitSystem::Factor(UnitSystem::ForcePerLength);
    }
    return edit.IsOpen();
}

// The entries k (below count) of an array field that are ticked (use[k])
// take value[k] on every member at the indexes, each member's whole field
// recorded (code) first; the others stay. Nothing ticked or no member: "no
// data changed" (3000) and no level. True when members changed.
template <auto Field, class Memb, class Doc>
bool SetTickedEntries(Doc& doc, LazyEdit<Doc>& edit, const std::vector<int>& members, int code, const bool* use,
                      const double* value, int count)
{
    if (members.empty() || std::none_of(use, use + count, [](bool u) { return u; })) {
        editkit::NothingChanged();
        return false;
    }
    for (int m : members) {
        Memb* memb = doc.template PeekRecord<Memb>(m);
        if (!memb)
            continue;
        editkit::RecordFields<Field>(*edit, code, *memb, m);
        for (int k = 0; k < count; ++k)
            if (use[k])
                (memb->*Field)[k] = value[k];
    }
    return edit.IsOpen();
}

// The section the user chose in the toolbar's section box given to the
// selected members: with members at the indexes, asks first (question);
// Yes gives it to each member not on it yet (code), as one undo level that
// discards the results. False when nothing changed: no member, No, or a
// section outside the table.
template <auto Field, class Memb, class Sect, class Doc>
bool GiveChosenSection(Doc& doc, const std::vector<int>& members, unsigned question, int code, int section)
{
    if (members.empty() || AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    if (section < 0 || section >= doc.template GetRecordCount<Sect>())
        return false;
    LazyEdit<Doc> edit(doc, EditResults::Discarded);
    editkit::SetFieldOf<Field, Memb>(doc, edit, members, code, section);
    if (!edit.IsOpen())
        return false;
    edit->Refresh(kRefreshAllViews);
    edit->Commit();
    return true;
}

} // namespace selrec
