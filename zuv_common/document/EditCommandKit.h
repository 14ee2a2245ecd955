// What the editing commands of either document share: the one-value input
// read as a number, the "no data changed" message, the edit that opens its
// undo level only at the command's first change, a typed length as a node
// coordinate, recording fields before a change and typed lengths set on the
// selected members.
#pragma once

#include "framework/base/Services.h"
#include "framework/base/Util.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/UndoSteps.h"
#include "zuv_common/messages/ValueQuestion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

namespace editkit {

// The text typed into the one-value input; false when cancelled or when
// there is no dialog.
bool AskText(const ValueQuestion& ask, const ValueRequest& request, CString& typed);
// Asks until the text typed is a number (a text that is not one is refused
// with the framework's message and asked again, showing what was typed).
// False when cancelled or when there is no dialog.
bool AskNumber(const ValueQuestion& ask, ValueRequest request, double& value);

// The one-value input of a length in cm: the prompt, the value proposed and
// the help context.
ValueRequest CentimetreRequest(const CString& prompt, const CString& value, unsigned helpContext);
// The coordinate the set-coordinate input proposes for the nodes' values
// (hundredths of a cm): their common value in cm as "%-10.2f" trimmed, "0"
// when they differ, empty when there is none.
CString CommonCoordinateText(const std::vector<int32_t>& values);

// Tells that no data was changed (message 3000).
void NothingChanged();

// A length in cm as a node coordinate (hundredths of a cm), truncated toward
// zero and kept within the coordinates' range.
int TruncatedCoordinate(double cm);
// The same, or nullopt when the value lies outside the coordinates' range
// (or is not finite): a command refuses such a result before it changes
// anything.
std::optional<int> CoordinateInRange(double cm);
// A coordinate a command computed (hundredths of a cm), truncated toward
// zero, or rounded half away from zero; nullopt outside the coordinates'
// range or when not finite.
std::optional<int> TruncatedInRange(double units);
std::optional<int> RoundedInRange(double units);
// Tells that a computed coordinate would leave the coordinates' range, so
// the command changes nothing (message 3975).
void CoordinateOutOfRange();

// The indexes of the records of kind T that pass the test, in index order.
template <class T, class Doc, class Test>
std::vector<int> RecordsWhere(Doc& doc, Test test)
{
    std::vector<int> found;
    doc.template ForEachRecord<T>([&found, &test](const T& record, int i) {
        if (test(record))
            found.push_back(i);
    });
    return found;
}

// Makes a table current outside an edit: the grid kind, its tree item, the
// grids refreshed.
template <class Doc>
void ShowTable(Doc& doc, int gridKind)
{
    doc.m_GridKind = gridKind;
    doc.SelectTableItem(gridKind);
    doc.RefreshGrids(0);
}

// Commits the edit (with the refreshes asked for), then makes the table
// current: the grid kind, its tree item, the grids refreshed.
template <class Doc>
void CommitShowingTable(Doc& doc, BasicDocumentEdit<Doc>& edit, int gridKind, unsigned refresh)
{
    doc.m_GridKind = gridKind;
    edit.Refresh(refresh);
    edit.Commit();
    doc.SelectTableItem(gridKind);
    doc.RefreshGrids(0);
}

// The names of the records of kind T, in index order (the pickers' lists).
template <class T, class Doc>
std::vector<CString> NamesOf(Doc& doc)
{
    std::vector<CString> names;
    doc.template ForEachRecord<T>([&names](const T& record, int) { names.push_back(record.GetName()); });
    return names;
}

// What a program keeps for as long as it runs (installed dialogs, the
// commands' memory): one value of each type.
template <class T>
T& ProgramRunValue()
{
    static T value;
    return value;
}

// The edit of a command that opens its undo level only at its first change.
template <class Doc>
class LazyEdit {
public:
    LazyEdit(Doc& doc, EditResults results) : m_doc(doc), m_results(results) {}
    BasicDocumentEdit<Doc>& operator*()
    {
        if (!m_edit)
            m_edit.emplace(m_doc, m_results);
        return *m_edit;
    }
    BasicDocumentEdit<Doc>* operator->() { return &**this; }
    bool IsOpen() const { return m_edit.has_value(); }

private:
    Doc& m_doc;
    EditResults m_results;
    std::optional<BasicDocumentEdit<Doc>> m_edit;
};

// The edit a dialog opens after OK (for a material it adds), from a lazy edit.
template <class Doc>
auto EditOpener(LazyEdit<Doc>& edit)
{
    return [&edit]() -> BasicDocumentEdit<Doc>& { return *edit; };
}

// Records the fields of a record as the undo step of the code keeps them.
template <auto... Members, class Doc, class T>
void RecordFields(BasicDocumentEdit<Doc>& edit, int code, const T& record, int index)
{
    edit.Record(code, FieldValueOf<Members...>(record), index);
}

// Gives the value to the field of each record of table T at the indexes
// that does not hold it yet, each recorded with the code before its change.
// The edit opens at the first change.
template <auto Field, class T, class Doc, class V>
void SetFieldOf(Doc& doc, LazyEdit<Doc>& edit, const std::vector<int>& indexes, int code, const V& value)
{
    for (int i : indexes) {
        T* record = doc.template PeekRecord<T>(i);
        if (!record || record->*Field == value)
            continue;
        RecordFields<Field>(*edit, code, *record, i);
        record->*Field = value;
    }
}

// Lengths typed in cm set on members: entry k of the member's field
// (hundredths of a cm) at slots[k] takes typed[k] rounded half away from
// zero where use[k], and keeps its value elsewhere. A member whose values
// would not change is passed over; the others are given them by
// set(copy, values) on a copy of the member. A refusal shows the message and
// the next member follows; an accepted copy whose field differs is recorded
// with the code (the whole field as it was) and taken over. The edit opens
// at the first change.
template <auto Field, class Memb, class Doc, class Set>
void SetTypedLengths(Doc& doc, LazyEdit<Doc>& edit, const std::vector<int>& members, std::span<const int> slots,
                     const bool* use, const double* typed, int code, unsigned refusal, Set set)
{
    std::array<int32_t, 8> values{};
    for (int m : members) {
        Memb* memb = doc.template PeekRecord<Memb>(m);
        if (!memb)
            continue;
        auto& field = memb->*Field;
        bool differs = false;
        for (size_t k = 0; k < slots.size() && k < values.size(); ++k) {
            const int32_t stored = field[slots[k]];
            values[k] = use[k] ? RoundToInt(typed[k] * 100.0) : stored;
            differs = differs || values[k] != stored;
        }
        if (!differs)
            continue;
        Memb trial(*memb);
        if (!set(trial, values.data())) {
            AfxMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
            continue;
        }
        const auto& changed = trial.*Field;
        if (std::equal(std::begin(changed), std::end(changed), std::begin(field)))
            continue;
        RecordFields<Field>(*edit, code, *memb, m);
        std::copy(std::begin(changed), std::end(changed), std::begin(field));
    }
}

} // namespace editkit
