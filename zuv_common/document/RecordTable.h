// The record tables of a document, for any document type: each counted
// table holds its live records in slots 0 .. count - 1 (the count kept by
// the document), the slots after it are empty. Records refer to each other
// by index, so inserting or removing a record moves the references to the
// records after it.
//
// A record kind T is described by a specialization of RecordTraits<T>:
//   kUndoKind     k of its undo codes: k inserted, 32 + k deleted, 64 + k changed
//   kWarningId    the getter's warning for a bad index (0: GetRecord shows it all the same)
//   kRefKind      (optional) the document's reference kind under which other
//                 records hold its indexes; its enumerator None: none
//   kPresize      the empty slots of a reset table
//   Array, Count  the pointer array and the count
//   Add, Delete   the table's add and delete operations, with everything
//                 that goes with them (the commands use them)
//   AfterExchange (optional) what follows an undone or redone change
//   AfterUndoInsert, AfterUndoRemove (optional) (doc, index): what follows
//                 when undo or redo puts a record back into the table or
//                 takes it out (numbers, the section box)
//   kUndoRefresh  (optional) the EditRefresh bits that a step of the kind
//                 (a record inserted, deleted, changed, or its table
//                 reordered) asks for once the edit is done, the undo or
//                 redo level applied: the windows that show the table
//                 beyond the grid. Every insertion and deletion also asks
//                 for the grids and the tree's table icons.
// The document derives from DocumentTables<Doc>, which gives it the generic
// operations on its tables; a document with references implements
// RaiseReferences(kind, at) and LowerReferences(kind, at) (see RaiseIndexes,
// LowerIndexes below).
//
// Undo and redo of an insertion or a deletion put the snapshot back or take
// the record out and move the references exactly as the change did (the
// step records whether it moved them); nothing else of the table's add and
// delete operations runs again: what those did beyond the record is
// recorded in steps of its own.
#pragma once

#include "framework/base/Collections.h"
#include "framework/base/Services.h"
#include "framework/base/String.h"
#include "zuv_common/document/EditRefresh.h"
#include "zuv_common/document/Undo.h"
#include "zuv_common/messages/WarningOnceScope.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <type_traits>
#include <utility>

template <class T>
struct RecordTraits;

// The undo and redo steps of a section table fill the toolbar's section box
// again, so that it lists the document's sections: putting a section back
// chooses it, taking one out the first, a section changed back (its name)
// keeps the choice.
template <class Doc>
struct SectionBoxAfterUndo {
    static void AfterUndoInsert(Doc& d, int index) { d.FillSectionCombo(index); }
    static void AfterUndoRemove(Doc& d, int) { d.FillSectionCombo(0); }
    template <class Sect>
    static void AfterExchange(Doc& d, Sect&) { d.FillSectionCombo(-1); }
};

template <class... T>
struct RecordKindList {};

// Calls f.template operator()<T>() for every kind of the list.
template <class... T, class F>
void ForEachRecordKind(RecordKindList<T...>, F&& f)
{
    (f.template operator()<T>(), ...);
}

// Visits one reference held by a record, as a 0-based index of the
// referenced table. Empty references are not visited. The visitor may
// change the index.
using RefVisitor = std::function<void(int32_t& index)>;

// Visits a reference stored as +-(index + 1) with the sign kept (0 and
// INT32_MIN: none).
inline void VisitSignedOneBased(int32_t& stored, const RefVisitor& visit)
{
    if (stored == 0 || stored == INT32_MIN)
        return;
    const int32_t sign = stored < 0 ? -1 : 1;
    int32_t index = std::abs(stored) - 1;
    visit(index);
    stored = sign * (index + 1);
}

// The visitor of an insertion at an index: references at or above it move up.
inline RefVisitor RaiseIndexes(int at)
{
    return [at](int32_t& index) {
        if (index >= at)
            ++index;
    };
}

// The visitor of a deletion at an index: references above it move down.
inline RefVisitor LowerIndexes(int at)
{
    return [at](int32_t& index) {
        if (index > at)
            --index;
    };
}

// The element of a sized table (results, registered views) at the index:
// outside the table the warning and element 0; null when the table is empty.
// The getters' warnings go through CWarningOnceScope: a drawing pass or a
// report that meets the same bad index on many records shows it once.
template <class T>
T* GetSizedRecord(CTypedPtrArray<T>& arr, int index, unsigned warningId)
{
    const int bound = arr.GetSize();
    if (index < 0 || index >= bound) {
        CWarningOnceScope::Show(warningId, MB_ICONWARNING);
        index = 0;
    }
    return bound > 0 ? arr[index] : nullptr;
}

namespace recordtable {

// True when other records hold indexes of the kind's table.
template <class T>
constexpr bool IsReferenced()
{
    if constexpr (requires { RecordTraits<T>::kRefKind; }) {
        using Kind = std::remove_cv_t<decltype(RecordTraits<T>::kRefKind)>;
        return RecordTraits<T>::kRefKind != Kind::None;
    } else {
        return false;
    }
}

// Where an insertion at the index puts a record into a table of count
// records: the index, or the end for a negative one or one beyond the table.
inline int InsertionPlace(int index, int count) { return index < 0 || index > count ? count : index; }

} // namespace recordtable

template <class Doc>
class DocumentTables {
public:
    // The element at the index: outside the table the kind's warning, then
    // element 0; null when the table is empty (the caller refuses its
    // operation).
    template <class T>
    T* GetRecord(int index)
    {
        using Tr = RecordTraits<T>;
        auto& arr = Tr::Array(self());
        const int bound = Tr::Count(self());
        if (index < 0 || index >= bound) {
            CWarningOnceScope::Show(Tr::kWarningId, MB_ICONWARNING);
            index = 0;
        }
        // An empty table has no element 0 to carry on with.
        if (bound <= 0 || index >= arr.GetSize())
            return nullptr;
        return arr[index];
    }

    // The element at the index, or null, without a warning.
    template <class T>
    T* PeekRecord(int index)
    {
        auto& arr = RecordTraits<T>::Array(self());
        if (index < 0 || index >= RecordTraits<T>::Count(self()) || index >= arr.GetSize())
            return nullptr;
        return arr[index];
    }

    template <class T>
    int GetRecordCount()
    {
        return RecordTraits<T>::Count(self());
    }

    // Calls f(record, index) for every live element of the table.
    template <class T, class F>
    void ForEachRecord(F&& f)
    {
        auto& arr = RecordTraits<T>::Array(self());
        const int n = std::min<int>(RecordTraits<T>::Count(self()), arr.GetSize());
        for (int i = 0; i < n; ++i)
            if (T* r = arr[i])
                f(*r, i);
    }

    // The index of the first element with exactly that name, -1 when none.
    template <class T>
    int FindRecordByName(const CString& name)
    {
        int found = -1;
        ForEachRecord<T>([&](const T& r, int i) {
            if (found < 0 && r.GetName() == name)
                found = i;
        });
        return found;
    }

    // Copies the template into a new record placed at the index (appended for
    // a negative index), raising the references to the table at or above it;
    // records the insert step and raises the count. With renumberOnAppend the
    // references are raised for an append too.
    template <class T>
    T* InsertRecord(const T& tmpl, int index, bool renumberOnAppend = false)
    {
        return InsertRecordAt(tmpl, index, index >= 0 || renumberOnAppend);
    }

    // Copies the template into a new record placed at the index (at the end
    // for a negative index or one beyond the table); with raiseReferences the
    // references to the table at or above that place move up first. Records
    // the insert step (with whether it moved references and whether the table
    // grew) and raises the count.
    template <class T>
    T* InsertRecordAt(const T& tmpl, int index, bool raiseReferences)
    {
        using Tr = RecordTraits<T>;
        auto& arr = Tr::Array(self());
        int32_t& count = Tr::Count(self());
        if (count < 0)
            count = 0;
        index = recordtable::InsertionPlace(index, count);
        if constexpr (recordtable::IsReferenced<T>()) {
            if (raiseReferences)
                self().RaiseReferences(Tr::kRefKind, index);
        } else {
            raiseReferences = false;
        }
        T* rec = new T;
        *rec = tmpl;
        const int slotsBefore = arr.GetSize();
        if (index >= arr.GetSize()) {
            arr.SetAtGrow(index, rec);
        } else if (index == count && arr[index] == nullptr) {
            arr[index] = rec;
        } else {
            arr.InsertAt(index, rec);
            // An empty slot after the live elements makes room: the table
            // keeps its number of slots, as a deletion does.
            const int last = arr.GetSize() - 1;
            if (last > count && arr[last] == nullptr)
                arr.RemoveAt(last);
        }
        undo::AppendTableStep(self(), Tr::kUndoKind + kUndoInsertOffset, *rec, index, raiseReferences,
                              arr.GetSize() > slotsBefore);
        ++count;
        return rec;
    }

    // Records the delete step with a snapshot, destroys the element, closes
    // the gap and lowers the count. With lowerReferences the references to
    // later elements of the table move down first (the step records it);
    // otherwise references are not touched. With givesBackSlot (the undo of
    // an insertion that grew the table) the table has one slot fewer.
    template <class T>
    void RemoveRecord(int index, bool lowerReferences = false, bool givesBackSlot = false)
    {
        using Tr = RecordTraits<T>;
        auto& arr = Tr::Array(self());
        int32_t& count = Tr::Count(self());
        if (index < 0 || index >= count || index >= arr.GetSize())
            return;
        if constexpr (recordtable::IsReferenced<T>()) {
            if (lowerReferences)
                self().LowerReferences(Tr::kRefKind, index);
        } else {
            lowerReferences = false;
        }
        T* rec = arr[index];
        if (rec)
            undo::AppendTableStep(self(), Tr::kUndoKind + kUndoDeleteOffset, *rec, index, lowerReferences);
        // The gap closes; the table keeps its number of slots, except the
        // slot an insertion into a full table added (the last one, above the
        // table's empty slots, or the one an insertion before the end added),
        // so that undoing that insertion gives the table back as it was.
        const bool grownSlot = givesBackSlot || (index == arr.GetSize() - 1 && arr.GetSize() > Tr::kPresize);
        arr.RemoveAt(index);
        if (!grownSlot)
            arr.Add(nullptr);
        delete rec;
        --count;
    }

    // Removes an element (RemoveRecord) after lowering the references above
    // it; 0 when there is no such element.
    template <class T>
    int DeleteRecordLowering(int index)
    {
        if (!PeekRecord<T>(index))
            return 0;
        RemoveRecord<T>(index, true);
        return 1;
    }

    // Records the change step of an element: a snapshot of it as it is now.
    template <class T>
    void RecordChange(int index)
    {
        if (T* rec = PeekRecord<T>(index))
            undo::AppendValue(self(), RecordTraits<T>::kUndoKind + kUndoChangeOffset, *rec, index);
    }

    // Every step made on the document, recorded or not (undo::NoteStep):
    // while a change collects its steps (StepRefreshScope), what the step
    // asks to be brought up to date (the document's RefreshOfUndoStep).
    void NoteUndoStep(int code, int index)
    {
        if (m_pStepRefresh)
            *m_pStepRefresh |= self().RefreshOfUndoStep(code, index);
    }
    // The collector of the steps from now on (null: none); the one before.
    unsigned* CollectStepRefresh(unsigned* collector) { return std::exchange(m_pStepRefresh, collector); }

protected:
    // Deletes the elements of the table and gives it its empty slots.
    template <class T>
    void ResetTable()
    {
        auto& arr = RecordTraits<T>::Array(self());
        arr.DeleteAll();
        arr.SetSize(RecordTraits<T>::kPresize);
    }

private:
    Doc& self() { return static_cast<Doc&>(*this); }

    unsigned* m_pStepRefresh = nullptr;
};

// Collects, from its making until End (or its end), what the steps made on
// the document ask for (DocumentTables::NoteUndoStep): an edit, an undo or a
// redo brings up to date what follows from the records it changed. Scopes
// nest; an inner one collects the steps made in its time alone.
template <class Doc>
class StepRefreshScope {
public:
    explicit StepRefreshScope(Doc& doc) : m_doc(&doc), m_previous(doc.CollectStepRefresh(&m_refresh)) {}
    ~StepRefreshScope() { End(); }
    StepRefreshScope(const StepRefreshScope&) = delete;
    StepRefreshScope& operator=(const StepRefreshScope&) = delete;
    // What the steps collected ask for (EditRefresh bits); the collecting
    // ends with the first call.
    unsigned End()
    {
        if (Doc* doc = std::exchange(m_doc, nullptr))
            doc->CollectStepRefresh(m_previous);
        return m_refresh;
    }

private:
    Doc* m_doc;
    unsigned m_refresh = kRefreshNothing;
    unsigned* m_previous;
};

// The holders of a reference at or above the deleted element a (records of
// table T): each value is recorded with the code and moves to the element
// before it (0 stays 0). A holder of a itself falls back to the one before.
template <class T, class Doc, class Field>
void MoveHoldersToPrevious(Doc& doc, int a, int code, Field field)
{
    for (int i = RecordTraits<T>::Count(doc) - 1; i >= 0; --i) {
        T* r = doc.template PeekRecord<T>(i);
        if (!r || field(*r) < a)
            continue;
        int32_t& value = field(*r);
        undo::AppendValue(doc, code, value, i);
        if (value != 0)
            --value;
    }
}

// Clears the signed one-based references (+-(index + 1)) of the records of
// table T to the element at the index, each with its undo step holding the
// value before. References to later elements are the caller's (they move
// with the table, as its re-insertion moves them back, so that a redo does
// not move them twice).
template <class T, class Doc, class Field>
void ClearSignedReferences(Doc& doc, int index, int code, Field field)
{
    for (int i = RecordTraits<T>::Count(doc) - 1; i >= 0; --i) {
        T* r = doc.template PeekRecord<T>(i);
        if (!r || field(*r) == INT32_MIN)
            continue;
        int32_t& value = field(*r);
        if (std::abs(value) - 1 == index) {
            undo::AppendValue(doc, code, value, i);
            value = 0;
        }
    }
}

namespace undo {

// The insert, delete and change codes of one record kind. True when the code
// belongs to the kind.
template <class T, class Doc>
bool ApplyRecordKind(Doc& doc, UndoRecord& u)
{
    using Tr = RecordTraits<T>;
    const int k = Tr::kUndoKind;
    if (u.m_nCode == k + kUndoInsertOffset) {
        // An insertion is taken back by taking the element out (and the
        // references down, when the insertion moved them up); the record
        // keeps it as it is now, for the redo. The records that depended on
        // it are gone already: their own steps were undone first.
        if (T* current = doc.template PeekRecord<T>(u.m_nIndex)) {
            u.SetValue(*current);
            doc.template RemoveRecord<T>(u.m_nIndex, u.m_bMovesReferences, u.m_bGrewTable);
            if constexpr (requires { Tr::AfterUndoRemove(doc, u.m_nIndex); })
                Tr::AfterUndoRemove(doc, u.m_nIndex);
        }
        u.m_nCode = k + kUndoDeleteOffset;
        return true;
    }
    if (u.m_nCode == k + kUndoDeleteOffset) {
        // A deletion is taken back by putting the snapshot back at its place
        // (and the references up, when the deletion moved them down).
        if (T* snap = u.Value<T>()) {
            if (T* inserted = doc.template InsertRecordAt<T>(*snap, u.m_nIndex, u.m_bMovesReferences)) {
                if constexpr (requires { inserted->CopyKeptFields(*snap); })
                    inserted->CopyKeptFields(*snap);
                CopyForUndo(*snap, *inserted);
                if constexpr (requires { Tr::AfterUndoInsert(doc, u.m_nIndex); })
                    Tr::AfterUndoInsert(doc, u.m_nIndex);
            }
        }
        u.m_nCode = k + kUndoInsertOffset;
        return true;
    }
    if (u.m_nCode == k + kUndoChangeOffset) {
        T* current = doc.template PeekRecord<T>(u.m_nIndex);
        T* snap = u.Value<T>();
        if (current && snap) {
            T previous;
            CopyForUndo(previous, *current);
            CopyForUndo(*current, *snap);
            CopyForUndo(*snap, previous);
            if constexpr (requires { Tr::AfterExchange(doc, *current); })
                Tr::AfterExchange(doc, *current);
        }
        return true;
    }
    return false;
}

// The insert, delete and change codes of every kind of the list; true when
// one of them took the record.
template <class... T, class Doc>
bool ApplyRecordKinds(Doc& doc, UndoRecord& u, RecordKindList<T...>)
{
    return (ApplyRecordKind<T>(doc, u) || ...);
}

// What a step of the kind asks for (RecordTraits' kUndoRefresh; nothing
// for a kind without it).
template <class T>
constexpr unsigned UndoRefreshOf()
{
    if constexpr (requires { RecordTraits<T>::kUndoRefresh; })
        return RecordTraits<T>::kUndoRefresh;
    else
        return 0;
}

// What the step asks for, made, undone or redone, when it is an insert,
// delete or change step of a kind of the list (an insertion or a deletion
// changes the count of its table, which the grid and the tree's icons
// show); 0 for any other code.
template <class... T>
unsigned RefreshOfRecordKinds(int code, RecordKindList<T...>)
{
    const auto of = []<class K>(int c) {
        const int k = RecordTraits<K>::kUndoKind;
        if (c == k + kUndoInsertOffset || c == k + kUndoDeleteOffset)
            return UndoRefreshOf<K>() | kRefreshTableRows;
        return c == k + kUndoChangeOffset ? UndoRefreshOf<K>() : 0u;
    };
    return (of.template operator()<T>(code) | ... | 0u);
}

} // namespace undo
