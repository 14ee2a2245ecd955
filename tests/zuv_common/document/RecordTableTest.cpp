// The record tables and the undo core on a document of no program.
#include "LibraryDocument.h"

#include "framework/base/Services.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

class LibraryTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.AddShelf(Shelf(L"A"));
        doc.AddShelf(Shelf(L"B"));
        doc.AddShelf(Shelf(L"C"));
        doc.AddBook(Book(L"a", 0));
        doc.AddBook(Book(L"b", 1));
        doc.AddBook(Book(L"c", 2));
        doc.UndoRecords().clear();
    }

    // The shelf of every book, by name.
    std::string ShelvesOfBooks()
    {
        std::string s;
        doc.ForEachRecord<Book>([&](Book& b, int) {
            const Shelf* shelf = doc.PeekRecord<Shelf>(b.m_nShelf);
            s += shelf ? shelf->m_strName.ToUtf8() : std::string("-");
        });
        return s;
    }

    ScriptedMessageBoxes boxes;
    LibraryDocument doc;
};

} // namespace

TEST_F(LibraryTables, InsertionsKeepTheReferencesOnTheirRecords)
{
    const struct {
        const char* what;
        int index;
        bool renumberOnAppend;
        int expectedAt;
    } cases[] = {
        {"before all", 0, false, 0},
        {"in the middle", 2, false, 2},
        {"appended", -1, false, 3},
        {"beyond the count", 7, false, 3},
    };
    for (const auto& c : cases) {
        LibraryDocument fresh;
        fresh.AddShelf(Shelf(L"A"));
        fresh.AddShelf(Shelf(L"B"));
        fresh.AddShelf(Shelf(L"C"));
        fresh.AddBook(Book(L"a", 0));
        fresh.AddBook(Book(L"c", 2));
        const int slots = fresh.m_Shelves.GetSize();
        Shelf* added = fresh.InsertRecord<Shelf>(Shelf(L"N"), c.index, c.renumberOnAppend);
        ASSERT_EQ(fresh.PeekRecord<Shelf>(c.expectedAt), added) << c.what;
        EXPECT_EQ(fresh.m_nShelves, 4) << c.what;
        // The empty slot after the live ones made room.
        EXPECT_EQ(fresh.m_Shelves.GetSize(), slots) << c.what;
        EXPECT_EQ(fresh.PeekRecord<Shelf>(fresh.m_Books[0]->m_nShelf)->m_strName, CString(L"A")) << c.what;
        EXPECT_EQ(fresh.PeekRecord<Shelf>(fresh.m_Books[1]->m_nShelf)->m_strName, CString(L"C")) << c.what;
    }
}

TEST_F(LibraryTables, AnAppendRaisesTheReferencesOnlyWhenAsked)
{
    // A reference to the slot after the last record (a book put on a shelf
    // that is still to come) moves only with an append that renumbers.
    doc.m_Books[2]->m_nShelf = 3;
    doc.InsertRecord<Shelf>(Shelf(L"D"), -1, false);
    EXPECT_EQ(doc.m_Books[2]->m_nShelf, 3);
    doc.m_Books[2]->m_nShelf = 4;
    doc.InsertRecord<Shelf>(Shelf(L"E"), -1, true);
    EXPECT_EQ(doc.m_Books[2]->m_nShelf, 5);
}

TEST_F(LibraryTables, DeletionsGoWithTheirDependentsAndLowerTheReferences)
{
    ASSERT_EQ(doc.DeleteShelf(1), 1);
    EXPECT_EQ(doc.m_nShelves, 2);
    EXPECT_EQ(doc.m_nBooks, 2);
    EXPECT_EQ(ShelvesOfBooks(), "AC");
    // The table keeps its slots; the one freed is empty.
    EXPECT_EQ(doc.m_Shelves.GetSize(), 4);
    EXPECT_EQ(doc.m_Shelves[2], nullptr);
    EXPECT_EQ(doc.DeleteShelf(5), 0);
    EXPECT_EQ(doc.DeleteBook(-1), 0);
}

TEST_F(LibraryTables, LookupsWarnOnABadIndexAndFindByName)
{
    EXPECT_EQ(doc.GetRecord<Shelf>(1)->m_strName, CString(L"B"));
    EXPECT_TRUE(boxes.Texts().empty());
    // Outside the table: the kind's warning, then the first record.
    EXPECT_EQ(doc.GetRecord<Shelf>(9)->m_strName, CString(L"A"));
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(doc.PeekRecord<Shelf>(9), nullptr);
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(doc.FindRecordByName<Book>(L"c"), 2);
    EXPECT_EQ(doc.FindRecordByName<Book>(L"C"), -1);
    LibraryDocument empty;
    EXPECT_EQ(empty.GetRecord<Book>(0), nullptr);
}

TEST_F(LibraryTables, UndoAndRedoOfInsertDeleteAndChangeAlternate)
{
    std::vector<std::string> states{doc.State()};
    undo::OpenLevel(doc);
    doc.AddShelf(Shelf(L"N"), 0);
    doc.AddBook(Book(L"n", 0), 1);
    states.push_back(doc.State());

    undo::OpenLevel(doc);
    doc.RecordChange<Book>(2);
    doc.m_Books[2]->m_strTitle = L"renamed";
    doc.m_Books[2]->m_nShelf = 3;
    states.push_back(doc.State());

    undo::OpenLevel(doc);
    doc.DeleteShelf(1); // with book a
    states.push_back(doc.State());
    ASSERT_EQ(doc.m_nUndoLevel, 3u);

    for (int k = 3; k > 0; --k) {
        doc.OnEditUndo();
        EXPECT_EQ(doc.State(), states[static_cast<size_t>(k - 1)]) << k;
    }
    for (int k = 1; k <= 3; ++k) {
        doc.OnEditRedo();
        EXPECT_EQ(doc.State(), states[static_cast<size_t>(k)]) << k;
    }
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_EQ(doc.State(), states[1]);
}

// An insertion into a table without an empty slot grows it by one slot,
// wherever the record goes; its undo gives the slot back (the saved table is
// as before), its redo takes it again.
TEST_F(LibraryTables, UndoingAnInsertionIntoAFullTableGivesBackTheSlot)
{
    for (int index : {0, 2, -1}) {
        LibraryDocument full;
        for (const wchar_t* name : {L"A", L"B", L"C", L"D"})
            full.AddShelf(Shelf(name));
        ASSERT_EQ(full.m_Shelves.GetSize(), full.m_nShelves) << "no empty slot";
        const int slots = full.m_Shelves.GetSize();
        const std::string before = full.State();
        undo::OpenLevel(full);
        full.AddShelf(Shelf(L"N"), index);
        EXPECT_EQ(full.m_Shelves.GetSize(), slots + 1) << index;
        const std::string after = full.State();
        full.OnEditUndo();
        EXPECT_EQ(full.State(), before) << index;
        EXPECT_EQ(full.m_Shelves.GetSize(), slots) << index;
        full.OnEditRedo();
        EXPECT_EQ(full.State(), after) << index;
        EXPECT_EQ(full.m_Shelves.GetSize(), slots + 1) << index;
    }
}

TEST_F(LibraryTables, FieldStepsExchangeTheirFieldsWithTheStoredValue)
{
    Book& b = *doc.m_Books[1];
    b.m_nWidth = 2;
    b.m_nHeight = 3;
    b.m_nArea = 6;
    const std::string before = doc.State();
    undo::OpenLevel(doc);
    // One field as its own type, an array and two fields as std::array.
    undo::AppendValue(doc, kMovedBook, b.m_nShelf, 1);
    b.m_nShelf = 2;
    undo::AppendValue(doc, kMarkedBook, UndoFieldValue<&Book::m_nMarks>{0, 0, 0}, 1);
    b.m_nMarks[1] = 7;
    undo::AppendValue(doc, kResizedBook, UndoFieldValue<&Book::m_nWidth, &Book::m_nHeight>{2, 3}, 1);
    b.m_nWidth = 5;
    b.m_nHeight = 4;
    b.m_nArea = 20;
    undo::AppendValue(doc, kRenamedLibrary, doc.m_strName, -1);
    doc.m_strName = L"Archive";
    // A payload of another type, and a code nobody knows, change nothing.
    undo::AppendValue(doc, kMovedBook, 2.5, 1);
    undo::AppendValue(doc, 999, 1, 1);
    const std::string after = doc.State();

    doc.OnEditUndo();
    // The resize is followed by the kind's AfterExchange (the area).
    EXPECT_EQ(doc.State(), before);
    doc.OnEditRedo();
    EXPECT_EQ(doc.State(), after);
    static_assert(std::is_same_v<UndoFieldValue<&Book::m_nShelf>, int32_t>);
    static_assert(std::is_same_v<UndoFieldValue<&Book::m_nMarks>, std::array<int32_t, 3>>);
}

TEST_F(LibraryTables, LevelsKeepTheUndoCountAndDropTheRedoHistory)
{
    doc.m_nUndoCount = 2;
    for (int k = 0; k < 3; ++k) {
        const auto opened = undo::OpenLevel(doc);
        EXPECT_EQ(opened.level, k < 2 ? k + 1 : 2);
        doc.AddBook(Book(L"x", 0));
    }
    // The first level is gone, the others moved down.
    ASSERT_EQ(doc.UndoRecords().size(), 2u);
    EXPECT_EQ(doc.UndoRecords()[0]->m_nLevel, 1u);
    EXPECT_EQ(doc.UndoRecords()[1]->m_nLevel, 2u);
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_nRedoCount, 1);
    // A new level drops what could have been redone.
    undo::OpenLevel(doc);
    EXPECT_EQ(doc.m_nRedoCount, 0);
    EXPECT_EQ(doc.UndoRecords().size(), 1u);
    // Nothing is recorded or opened while recording is suspended.
    doc.m_bUndoSuspended = TRUE;
    EXPECT_EQ(undo::OpenLevel(doc).level, -1);
    doc.AddBook(Book(L"y", 0));
    EXPECT_EQ(doc.UndoRecords().size(), 1u);
    EXPECT_EQ(doc.m_nUndoLevel, 2u);
}
