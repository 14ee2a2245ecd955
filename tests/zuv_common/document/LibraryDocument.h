// A document of no program: a library of shelves and books, each book on a
// shelf by index. It instantiates the record-table, undo and edit templates
// of zuv_common, which must work for any document.
#pragma once

#include "framework/base/Collections.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/RecordTable.h"
#include "zuv_common/document/Undo.h"
#include "zuv_common/document/UndoSteps.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Shelf : public CObject {
public:
    Shelf() = default;
    explicit Shelf(const wchar_t* name, int32_t capacity = 10) : m_strName(name), m_nCapacity(capacity) {}
    // Copying goes through assignment, so the copy constructor and operator= always copy the same
    // members; the CObject base is default-built, not copied.
    Shelf(const Shelf& other) : CObject() { *this = other; }
    Shelf& operator=(const Shelf& other) = default;
    CString GetName() const { return m_strName; }

    CString m_strName;
    int32_t m_nCapacity = 0;
};

class Book : public CObject {
public:
    Book() = default;
    Book(const wchar_t* title, int32_t shelf) : m_strTitle(title), m_nShelf(shelf) {}
    // As with Shelf, the copy is made by assignment; a copy-constructed book starts with m_nArea
    // 0, and an assignment keeps the target's own area.
    Book(const Book& other) : CObject() { *this = other; }
    // The copy leaves out what the book only caches.
    Book& operator=(const Book& other)
    {
        m_strTitle = other.m_strTitle;
        m_nShelf = other.m_nShelf;
        m_nWidth = other.m_nWidth;
        m_nHeight = other.m_nHeight;
        // Arrays cannot be assigned, so the three marks are copied one by one.
        std::copy(std::begin(other.m_nMarks), std::end(other.m_nMarks), m_nMarks);
        return *this;
    }
    CString GetName() const { return m_strTitle; }

    CString m_strTitle;
    int32_t m_nShelf = -1; // index of its shelf, -1 none
    int32_t m_nWidth = 0, m_nHeight = 0;
    int32_t m_nMarks[3] = {0, 0, 0};
    int32_t m_nArea = 0; // cached width x height, not copied
};

// The tables whose indexes other records hold.
enum class LibraryRef { None, Shelf };

class LibraryDocument;

// Undo record of this document; the undo templates call ApplyUndoRecord to exchange its stored
// value with the document.
class LibraryUndo : public UndoRecord {
public:
    using UndoRecord::UndoRecord;
    int ApplyUndoRecord(LibraryDocument& doc);
};

// Undo codes of the library's own steps.
enum LibraryUndoCode : int {
    // Codes for kLibrarySteps; an undo record with any other code, such as 999, is left to the
    // kind tables and otherwise changes nothing.
    kMovedBook = 100,   // a book's shelf
    kMarkedBook = 101,  // a book's marks
    kResizedBook = 102, // a book's width and height (its area follows)
    kRenamedLibrary = 103,
};

class LibraryDocument : public DocumentTables<LibraryDocument> {
public:
    LibraryDocument()
    {
        ResetTable<Shelf>();
        ResetTable<Book>();
    }
    ~LibraryDocument()
    {
        // The arrays hold raw pointers that the document owns, so the records are freed here.
        m_Shelves.DeleteAll();
        m_Books.DeleteAll();
    }

    // ---- tables ----
    Shelf* AddShelf(const Shelf& tmpl, int index = -1) { return InsertRecord<Shelf>(tmpl, index); }
    Book* AddBook(const Book& tmpl, int index = -1) { return InsertRecord<Book>(tmpl, index); }
    // The books on the shelf go first; books on later shelves move down.
    int DeleteShelf(int index)
    {
        // An index outside the table deletes nothing and returns 0, e.g. DeleteShelf(5) with three
        // shelves.
        if (!PeekRecord<Shelf>(index))
            return 0;
        // Runs from the last book down, so removing book i moves only books that were already
        // checked.
        for (int i = m_nBooks - 1; i >= 0; --i)
            if (m_Books[i]->m_nShelf == index)
                DeleteBook(i);
        // Books on later shelves are lowered: with shelves A, B, C and books on 0, 1, 2, deleting
        // shelf 1 removes the book on it and the book on 2 then points at 1, still C.
        return DeleteRecordLowering<Shelf>(index);
    }
    int DeleteBook(int index) { return DeleteRecordLowering<Book>(index); }
    // Only shelf indexes are referenced, and only by books; a book with no shelf (-1) is never
    // visited, so raising or lowering never touches it.
    void ForEachReference(LibraryRef kind, const RefVisitor& visit)
    {
        if (kind == LibraryRef::Shelf)
            ForEachRecord<Book>([&](Book& b, int) {
                if (b.m_nShelf >= 0)
                    visit(b.m_nShelf);
            });
    }
    void RaiseReferences(LibraryRef kind, int at) { ForEachReference(kind, RaiseIndexes(at)); }
    void LowerReferences(LibraryRef kind, int at) { ForEachReference(kind, LowerIndexes(at)); }

    // ---- undo ----
    std::vector<std::unique_ptr<LibraryUndo>>& UndoRecords() { return m_Undo; }
    // The callback clears the results, which also marks the document modified.
    void OnEditUndo() { undo::UndoLevel(*this, [this](const UndoRecord&) { ClearResults(); }); }
    void OnEditRedo() { undo::RedoLevel(*this, [this](const UndoRecord&) { ClearResults(); }); }

    // ---- what an edit asks of the document ----
    BOOL ClearResults()
    {
        // The counters and vectors below only record the calls, in order, for the tests to read.
        ++m_nClearResults;
        m_bModified = TRUE;
        // Returns whether there were results before this call.
        const BOOL had = m_bResults;
        m_bResults = FALSE;
        return had;
    }
    void SetModifiedFlag(BOOL modified) { m_bModified = modified; }
    BOOL IsModified() const { return m_bModified; }
    void RefreshAfterEdit(unsigned refresh, bool resultsDiscarded)
    {
        m_Refreshes.push_back(refresh);
        m_Discarded.push_back(resultsDiscarded);
    }
    unsigned RefreshOfUndoStep(int code, int index) const;
    void RefreshAfterTakeBack(unsigned refresh)
    {
        ++m_nTakenBack;
        m_TakenBackRefresh = refresh;
    }

    // The shelves and books as one text, to compare states.
    std::string State()
    {
        // Builds e.g. "S0:A/10 B0:a@0/0x0=0[000] Library", so two states compare as plain strings.
        std::string s;
        ForEachRecord<Shelf>([&](Shelf& r, int i) {
            s += "S" + std::to_string(i) + ":" + r.m_strName.ToUtf8() + "/" + std::to_string(r.m_nCapacity) + " ";
        });
        ForEachRecord<Book>([&](Book& r, int i) {
            s += "B" + std::to_string(i) + ":" + r.m_strTitle.ToUtf8() + "@" + std::to_string(r.m_nShelf) + "/" +
                 std::to_string(r.m_nWidth) + "x" + std::to_string(r.m_nHeight) + "=" + std::to_string(r.m_nArea) +
                 "[" + std::to_string(r.m_nMarks[0]) + std::to_string(r.m_nMarks[1]) +
                 std::to_string(r.m_nMarks[2]) + "] ";
        });
        // The library name comes last so that a rename and its undo show in the state.
        return s + m_strName.ToUtf8();
    }

    // Read and written by the undo templates: current level, levels that can be redone, recording
    // switched off, and the most levels kept (with 2, a third level drops the first).
    UINT m_nUndoLevel = 0;
    int32_t m_nRedoCount = 0;
    BOOL m_bUndoSuspended = FALSE;
    int32_t m_nUndoCount = 15;

    // GetSize can exceed m_nShelves: slots after the live records may be empty (null), as after a
    // deletion.
    CTypedPtrArray<Shelf> m_Shelves;
    int32_t m_nShelves = 0;
    CTypedPtrArray<Book> m_Books;
    int32_t m_nBooks = 0;
    CString m_strName = L"Library";

    BOOL m_bResults = FALSE;
    BOOL m_bModified = FALSE;
    int m_nClearResults = 0;
    int m_nTakenBack = 0;
    unsigned m_TakenBackRefresh = 0;
    std::vector<unsigned> m_Refreshes;
    std::vector<bool> m_Discarded;

private:
    std::vector<std::unique_ptr<LibraryUndo>> m_Undo;
};

// kRefKind ties shelf insertions and deletions to the books' m_nShelf; Book has no such member
// because nothing refers to books. kWarningId is the warning GetRecord shows for a bad index.
template <>
struct RecordTraits<Shelf> {
    static constexpr int kUndoKind = 1;
    static constexpr unsigned kWarningId = 3055;
    static constexpr LibraryRef kRefKind = LibraryRef::Shelf;
    static constexpr int kPresize = 4;
    static CTypedPtrArray<Shelf>& Array(LibraryDocument& d) { return d.m_Shelves; }
    static int32_t& Count(LibraryDocument& d) { return d.m_nShelves; }
    static Shelf* Add(LibraryDocument& d, const Shelf& r, int index) { return d.AddShelf(r, index); }
    static int Delete(LibraryDocument& d, int index) { return d.DeleteShelf(index); }
    // A box lists the shelves.
    static constexpr unsigned kUndoRefresh = kRefreshFrameCombo;
};

template <>
struct RecordTraits<Book> {
    static constexpr int kUndoKind = 2;
    static constexpr unsigned kWarningId = 3056;
    static constexpr int kPresize = 0;
    static CTypedPtrArray<Book>& Array(LibraryDocument& d) { return d.m_Books; }
    static int32_t& Count(LibraryDocument& d) { return d.m_nBooks; }
    static Book* Add(LibraryDocument& d, const Book& r, int index) { return d.AddBook(r, index); }
    static int Delete(LibraryDocument& d, int index) { return d.DeleteBook(index); }
    // Recomputes the cached area after an undo exchange, e.g. undoing 5x4 back to 2x3 gives 6
    // instead of keeping 20.
    static void AfterExchange(LibraryDocument&, Book& b) { b.m_nArea = b.m_nWidth * b.m_nHeight; }
};

using LibraryKinds = RecordKindList<Shelf, Book>;
using LibraryEdit = BasicDocumentEdit<LibraryDocument>;

// One exchange serves both undo and redo: the stored name and the current one swap each time.
inline void RenameLibrary(LibraryDocument& doc, UndoRecord& u)
{
    u.Exchange(doc.m_strName);
}

// Each code maps to the fields it swaps; the resize also runs the kind's AfterExchange, so the
// area follows the new sizes.
inline const UndoStep<LibraryDocument> kLibrarySteps[] = {
    FieldStep<LibraryDocument, &Book::m_nShelf>(kMovedBook),
    FieldStep<LibraryDocument, &Book::m_nMarks>(kMarkedBook),
    FieldStep<LibraryDocument, &Book::m_nWidth, &Book::m_nHeight>(kResizedBook, kThenAfterExchange),
    {kRenamedLibrary, &RenameLibrary},
};

inline unsigned LibraryDocument::RefreshOfUndoStep(int code, int) const
{
    // The index is ignored; the refresh comes from the record kinds, such as the shelves'
    // kUndoRefresh.
    return undo::RefreshOfRecordKinds(code, LibraryKinds{});
}

inline int LibraryUndo::ApplyUndoRecord(LibraryDocument& doc)
{
    // The record-kind tables get the record first; only if none of them handles it is the code
    // looked up in kLibrarySteps. Either way 1 is returned.
    if (!undo::ApplyRecordKinds(doc, *this, LibraryKinds{}))
        ApplyUndoStep<LibraryDocument>(doc, *this, kLibrarySteps);
    return 1;
}
