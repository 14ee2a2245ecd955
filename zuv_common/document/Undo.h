// The undo core of a document, for any document type. A command opens an
// undo level; every change it makes appends one record with the level, an
// element index, an operation code and the data the change needs to be taken
// back, held as a typed value. Undo applies the records of the newest level,
// newest first; redo those of the next level, oldest first. Applying a record
// turns it into the record of the opposite direction. Records are never
// written to a file.
//
// A document that keeps undo levels (UndoDocument) has the members
//   m_nUndoLevel      UINT, the number of levels that can be undone
//   m_nRedoCount      int32_t, the number of undone levels that can be redone
//   m_bUndoSuspended  BOOL, set while nothing is recorded
//   m_nUndoCount      int32_t, the most levels kept
//   UndoRecords()     its list of records, oldest first (a vector of owning
//                     pointers to its record class, derived from UndoRecord
//                     and applied by its ApplyUndoRecord(Doc&))
#pragma once

#include "framework/base/Object.h"
#include "framework/base/Types.h"
#include "zuv_common/document/DocumentObserver.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// The data of an undo record.
class UndoPayload {
public:
    virtual ~UndoPayload() = default;
};

// The copy an undo step keeps of a value and puts back: the copy operation,
// and for a record whose copy operation leaves some fields to the target
// (display flags that other copies must not take over, but that a cell
// edits) those fields too, through the record's CopyKeptFields. So undo and
// redo restore every field an edit changed.
template <class V>
void CopyForUndo(V& to, const V& from)
{
    to = from;
    if constexpr (requires { to.CopyKeptFields(from); })
        to.CopyKeptFields(from);
}

// A value of any copyable type. Records are copied with their copy operation
// (default construction, then CopyForUndo), so what a record generates and
// owns itself is never part of a snapshot.
template <class V>
class UndoValue final : public UndoPayload {
public:
    explicit UndoValue(const V& v) { CopyForUndo(value, v); }
    V value{};
};

// The codes of a record kind k: k inserted, 32 + k deleted, 64 + k changed.
enum UndoKindOffset : int {
    kUndoInsertOffset = 0,
    kUndoDeleteOffset = 32,
    kUndoChangeOffset = 64,
};

// One undo or redo record: the level it belongs to, an element index, the
// operation code and the data the operation needs.
class UndoRecord : public CObject {
public:
    UndoRecord(UINT level, int code, int index, std::unique_ptr<UndoPayload> data)
        : m_nLevel(level), m_nIndex(index), m_nCode(code), m_pData(std::move(data))
    {
    }
    void Serialize(CArchive&) override {}

    // The payload as a value of type V, or null when it holds none of that type.
    template <class V>
    V* Value() const
    {
        auto* p = dynamic_cast<UndoValue<V>*>(m_pData.get());
        return p ? &p->value : nullptr;
    }
    // The payload becomes the value (a payload of another type is replaced).
    template <class V>
    void SetValue(const V& v)
    {
        if (V* stored = Value<V>())
            CopyForUndo(*stored, v);
        else
            m_pData = std::make_unique<UndoValue<V>>(v);
    }
    // Exchanges the stored value with the field when the payload holds one
    // of the field's type.
    template <class V>
    void Exchange(V& field)
    {
        if (V* stored = Value<V>()) {
            using std::swap;
            swap(*stored, field);
        }
    }

    UINT m_nLevel;
    int m_nIndex;
    int m_nCode;
    std::unique_ptr<UndoPayload> m_pData;
    // For a record inserted into or deleted from a table: whether that moved
    // the references to the later records of the table. Undo and redo move
    // them exactly when the change did.
    bool m_bMovesReferences = false;
    // For a record inserted into a table: whether the table had no empty
    // slot and grew by one. Its undo gives the slot back.
    bool m_bGrewTable = false;
};

template <class Doc>
concept UndoDocument = requires(Doc& doc) {
    { doc.m_nUndoLevel } -> std::convertible_to<UINT>;
    { doc.m_nRedoCount } -> std::convertible_to<int32_t>;
    { doc.m_bUndoSuspended } -> std::convertible_to<BOOL>;
    { doc.m_nUndoCount } -> std::convertible_to<int32_t>;
    doc.UndoRecords();
};

namespace undo {

// The record class of a document.
template <class Doc>
using RecordOf = typename std::remove_reference_t<decltype(std::declval<Doc&>().UndoRecords())>::value_type::element_type;

template <class Doc>
using RecordList = std::vector<std::unique_ptr<RecordOf<Doc>>>;

// Records taken out of the list, each with its place in the list.
template <class Doc>
using RemovedRecords = std::vector<std::pair<size_t, std::unique_ptr<RecordOf<Doc>>>>;

// Tells the document of a step made on it, recorded or not: a document
// that answers NoteUndoStep(code, index) learns from it what the change
// asks to be brought up to date (DocumentTables::NoteUndoStep).
template <UndoDocument Doc>
void NoteStep(Doc& doc, int code, int index)
{
    if constexpr (requires { doc.NoteUndoStep(code, index); })
        doc.NoteUndoStep(code, index);
}

// Appends one record with the current level, unless recording is suspended.
template <UndoDocument Doc>
void Append(Doc& doc, int code, std::unique_ptr<UndoPayload> data, int index)
{
    NoteStep(doc, code, index);
    if (doc.m_bUndoSuspended)
        return;
    doc.UndoRecords().push_back(std::make_unique<RecordOf<Doc>>(doc.m_nUndoLevel, code, index, std::move(data)));
}

template <UndoDocument Doc, class V>
void AppendValue(Doc& doc, int code, const V& value, int index)
{
    if (doc.m_bUndoSuspended)
        NoteStep(doc, code, index);
    else
        Append(doc, code, std::make_unique<UndoValue<V>>(value), index);
}

// Appends the step of a record inserted into or deleted from a table (its
// snapshot), with whether the change moved the references to the later
// records of the table and whether an insertion grew the table, unless
// recording is suspended.
template <UndoDocument Doc, class V>
void AppendTableStep(Doc& doc, int code, const V& record, int index, bool movesReferences, bool grewTable = false)
{
    AppendValue(doc, code, record, index);
    if (doc.m_bUndoSuspended)
        return;
    doc.UndoRecords().back()->m_bMovesReferences = movesReferences;
    doc.UndoRecords().back()->m_bGrewTable = grewTable;
}

// Inserts one record with the current level at a place in the list (at the
// end when the place lies beyond it), unless recording is suspended: a step
// that must be taken back after the records made since that place.
template <UndoDocument Doc, class V>
void InsertValue(Doc& doc, size_t position, int code, const V& value, int index)
{
    NoteStep(doc, code, index);
    if (doc.m_bUndoSuspended)
        return;
    auto& list = doc.UndoRecords();
    const size_t at = position < list.size() ? position : list.size();
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at),
                std::make_unique<RecordOf<Doc>>(doc.m_nUndoLevel, code, index, std::make_unique<UndoValue<V>>(value)));
}

// Takes out the records at or above a level (and, when dropOldest, those of
// level 1, lowering the level of every other record by one); empty entries
// go too. The records taken out come back with their places in the list.
template <UndoDocument Doc>
RemovedRecords<Doc> Trim(Doc& doc, UINT fromLevel, bool dropOldest)
{
    RecordList<Doc>& list = doc.UndoRecords();
    RecordList<Doc> kept;
    RemovedRecords<Doc> removed;
    kept.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        auto& u = list[i];
        if (!u)
            continue;
        // Dropping the oldest level also drops records made outside any level
        // (level 0), which no undo reaches and whose level cannot go lower.
        if (u->m_nLevel >= fromLevel || (dropOldest && u->m_nLevel <= 1)) {
            removed.emplace_back(i, std::move(u));
            continue;
        }
        if (dropOldest)
            --u->m_nLevel;
        kept.push_back(std::move(u));
    }
    list = std::move(kept);
    return removed;
}

// What opening a level changed, so that taking the level back can restore
// the list and the counters as they were.
template <class Doc>
struct OpenedLevel {
    // The level opened; -1 while recording was suspended (nothing changed).
    int level = -1;
    UINT previousLevel = 0;
    int32_t previousRedoCount = 0;
    bool droppedOldest = false;
    RemovedRecords<Doc> removed;
};

// Opens the next level: the redo history is dropped, and when the level
// would exceed the undo count the oldest level is dropped and the others
// move down. Nothing happens while recording is suspended.
template <UndoDocument Doc>
OpenedLevel<Doc> OpenLevel(Doc& doc)
{
    OpenedLevel<Doc> opened;
    if (doc.m_bUndoSuspended)
        return opened;
    opened.previousLevel = doc.m_nUndoLevel;
    opened.previousRedoCount = doc.m_nRedoCount;
    ++doc.m_nUndoLevel;
    doc.m_nRedoCount = 0;
    if (doc.m_nUndoLevel <= static_cast<UINT>(doc.m_nUndoCount)) {
        opened.removed = Trim(doc, doc.m_nUndoLevel, false);
    } else {
        opened.removed = Trim(doc, doc.m_nUndoLevel, true);
        opened.droppedOldest = true;
        --doc.m_nUndoLevel;
    }
    opened.level = static_cast<int>(doc.m_nUndoLevel);
    return opened;
}

// Undoes the records from place first to the end of the list, newest first,
// with recording suspended, each after beforeEach(record), and deletes them.
// The number taken back.
template <UndoDocument Doc, class F>
size_t TakeBackRecords(Doc& doc, size_t first, F&& beforeEach)
{
    RecordList<Doc>& list = doc.UndoRecords();
    if (first >= list.size())
        return 0;
    const BOOL suspended = doc.m_bUndoSuspended;
    doc.m_bUndoSuspended = TRUE;
    for (size_t i = list.size(); i-- > first;) {
        if (list[i]) {
            beforeEach(*list[i]);
            list[i]->ApplyUndoRecord(doc);
        }
    }
    doc.m_bUndoSuspended = suspended;
    const size_t count = list.size() - first;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(first), list.end());
    return count;
}

// Takes back the opening of a level whose own records are gone already: the
// records it dropped return to their places and the counters are as before.
template <UndoDocument Doc>
void CloseOpenedLevel(Doc& doc, OpenedLevel<Doc>&& opened)
{
    if (opened.level < 0)
        return;
    RecordList<Doc>& list = doc.UndoRecords();
    if (opened.droppedOldest)
        for (auto& u : list)
            ++u->m_nLevel;
    RecordList<Doc> merged;
    merged.reserve(list.size() + opened.removed.size());
    size_t kept = 0;
    auto removed = opened.removed.begin();
    while (kept < list.size() || removed != opened.removed.end()) {
        if (removed != opened.removed.end() && removed->first == merged.size())
            merged.push_back(std::move((removed++)->second));
        else if (kept < list.size())
            merged.push_back(std::move(list[kept++]));
        else
            merged.push_back(std::move((removed++)->second));
    }
    list = std::move(merged);
    doc.m_nUndoLevel = opened.previousLevel;
    doc.m_nRedoCount = opened.previousRedoCount;
    opened.level = -1;
}

// The undo command's walk: with recording suspended, every record of the
// current level, newest first, after beforeEach(record); then the level goes
// down and the redo count up. False when there is nothing to undo. The
// section box the records ask to be refilled is refilled once, at the end.
template <UndoDocument Doc, class F>
bool UndoLevel(Doc& doc, F&& beforeEach)
{
    if (doc.m_nUndoLevel == 0)
        return false;
    SectionBoxBatch sectionBox(ObserversOf(doc));
    doc.m_bUndoSuspended = TRUE;
    RecordList<Doc>& list = doc.UndoRecords();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->m_nLevel != doc.m_nUndoLevel)
            continue;
        beforeEach(**it);
        (*it)->ApplyUndoRecord(doc);
    }
    --doc.m_nUndoLevel;
    ++doc.m_nRedoCount;
    doc.m_bUndoSuspended = FALSE;
    return true;
}

// The redo command's walk: the next level becomes current and its records
// are applied, oldest first, each after beforeEach(record). False when there
// is nothing to redo. The section box is refilled once, at the end.
template <UndoDocument Doc, class F>
bool RedoLevel(Doc& doc, F&& beforeEach)
{
    if (doc.m_nRedoCount == 0)
        return false;
    SectionBoxBatch sectionBox(ObserversOf(doc));
    --doc.m_nRedoCount;
    ++doc.m_nUndoLevel;
    doc.m_bUndoSuspended = TRUE;
    for (auto& u : doc.UndoRecords()) {
        if (u->m_nLevel != doc.m_nUndoLevel)
            continue;
        beforeEach(*u);
        u->ApplyUndoRecord(doc);
    }
    doc.m_bUndoSuspended = FALSE;
    return true;
}

} // namespace undo
