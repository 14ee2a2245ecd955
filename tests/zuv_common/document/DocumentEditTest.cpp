// The edit transaction on a document of no program: one level, what it
// collects done once at the commit, everything taken back without it.
#include "LibraryDocument.h"

#include "framework/base/Services.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class LibraryEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.AddShelf(Shelf(L"A"));
        doc.AddShelf(Shelf(L"B"));
        doc.AddBook(Book(L"a", 0));
        doc.AddBook(Book(L"b", 1));
        doc.UndoRecords().clear();
        doc.m_bModified = FALSE;
    }

    // A command that moves book 0 to the last shelf, deletes shelf 0 with
    // its books and adds a book, through the edit.
    static void Rearrange(LibraryEdit& edit, LibraryDocument& d)
    {
        if (Book* b = edit.Modify<Book>(1))
            b->m_nShelf = 0;
        edit.Record(kRenamedLibrary, d.m_strName, -1);
        d.m_strName = L"Changed";
        edit.Remove<Shelf>(0);
        edit.Add(Book(L"new", 0), 0);
    }

    // Three levels, the last one undone: something to redo.
    void MakeHistory()
    {
        for (const wchar_t* title : {L"x", L"y", L"z"}) {
            LibraryEdit edit(doc);
            edit.Add(Book(title, 1));
            edit.Commit();
        }
        doc.OnEditUndo();
        doc.m_bModified = FALSE;
    }

    ScriptedMessageBoxes boxes;
    LibraryDocument doc;
};

} // namespace

TEST_F(LibraryEdits, ACommittedEditIsOneLevelThatOneUndoTakesBack)
{
    const std::string before = doc.State();
    {
        LibraryEdit edit(doc);
        EXPECT_EQ(edit.Level(), 1);
        Rearrange(edit, doc);
        edit.Commit();
    }
    const std::string after = doc.State();
    EXPECT_NE(after, before);
    EXPECT_EQ(doc.m_nUndoLevel, 1u);
    for (const auto& u : doc.UndoRecords())
        EXPECT_EQ(u->m_nLevel, 1u);
    EXPECT_TRUE(doc.IsModified());
    doc.OnEditUndo();
    EXPECT_EQ(doc.State(), before);
    doc.OnEditRedo();
    EXPECT_EQ(doc.State(), after);
}

TEST_F(LibraryEdits, RefreshesAndTheDiscardingOfResultsHappenOnceAtTheCommit)
{
    const struct {
        const char* what;
        EditResults results;
        bool discardLater;
        BOOL resultsHeld;
        unsigned expected;
        int clears;
    } cases[] = {
        {"kept", EditResults::Kept, false, TRUE, kRefreshRedraw | kRefreshMemberGraph, 0},
        {"discarded, with results", EditResults::Discarded, true, TRUE,
         kRefreshRedraw | kRefreshMemberGraph | kRefreshAllViews, 1},
        {"discarded, without results", EditResults::Kept, true, FALSE, kRefreshRedraw | kRefreshMemberGraph, 1},
    };
    // With what the shelf's change asks for itself: its box.
    const unsigned shelfChanged = kRefreshFrameCombo;
    for (const auto& c : cases) {
        LibraryDocument d;
        d.AddShelf(Shelf(L"A"));
        d.m_bResults = c.resultsHeld;
        d.m_bModified = FALSE;
        {
            LibraryEdit edit(d, c.results);
            edit.Refresh(kRefreshRedraw);
            edit.Modify<Shelf>(0)->m_nCapacity = 3;
            edit.Refresh(kRefreshMemberGraph | kRefreshRedraw);
            if (c.discardLater) {
                edit.DiscardResults();
                edit.DiscardResults();
            }
            // Nothing happens before the commit.
            EXPECT_EQ(d.m_nClearResults, 0) << c.what;
            EXPECT_TRUE(d.m_Refreshes.empty()) << c.what;
            EXPECT_FALSE(d.IsModified()) << c.what;
            edit.Commit();
            edit.Commit();
        }
        EXPECT_EQ(d.m_nClearResults, c.clears) << c.what;
        ASSERT_EQ(d.m_Refreshes.size(), 1u) << c.what;
        EXPECT_EQ(d.m_Refreshes[0], c.expected | shelfChanged) << c.what;
        EXPECT_EQ(d.m_Discarded[0], c.clears == 1) << c.what;
        EXPECT_TRUE(d.IsModified()) << c.what;
        EXPECT_EQ(d.m_bResults, c.clears == 0 ? c.resultsHeld : FALSE) << c.what;
        EXPECT_EQ(d.m_nUndoLevel, 1u) << c.what;
    }
}

TEST_F(LibraryEdits, AnEditLeftWithoutCommitTakesEverythingBack)
{
    doc.m_bResults = TRUE;
    const std::string before = doc.State();
    {
        LibraryEdit edit(doc, EditResults::Discarded);
        Rearrange(edit, doc);
        edit.Refresh(kRefreshAllViews);
    }
    EXPECT_EQ(doc.State(), before);
    EXPECT_EQ(doc.m_nUndoLevel, 0u);
    EXPECT_TRUE(doc.UndoRecords().empty());
    EXPECT_FALSE(doc.IsModified());
    // The results and the windows were never touched; the document brought
    // its derived data up to date once.
    EXPECT_TRUE(doc.m_bResults);
    EXPECT_EQ(doc.m_nClearResults, 0);
    EXPECT_TRUE(doc.m_Refreshes.empty());
    EXPECT_EQ(doc.m_nTakenBack, 1);
}

TEST_F(LibraryEdits, AFailingCommandLeavesNoLevelAndTheRedoHistoryStays)
{
    MakeHistory();
    const std::string before = doc.State();
    const size_t records = doc.UndoRecords().size();
    auto failing = [this] {
        LibraryEdit edit(doc, EditResults::Discarded);
        Rearrange(edit, doc);
        throw std::runtime_error("the command fails");
    };
    EXPECT_THROW(failing(), std::runtime_error);
    EXPECT_EQ(doc.State(), before);
    EXPECT_EQ(doc.m_nUndoLevel, 2u);
    EXPECT_EQ(doc.m_nRedoCount, 1);
    EXPECT_EQ(doc.UndoRecords().size(), records);
    doc.OnEditRedo();
    EXPECT_EQ(doc.m_nBooks, 5);
    doc.OnEditUndo();
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_nBooks, 2);
}

TEST_F(LibraryEdits, ATakenBackLevelGivesBackTheOldestLevelItDropped)
{
    doc.m_nUndoCount = 2;
    MakeHistory(); // levels 2 and 3 remain as 1 and 2, the last undone
    doc.OnEditRedo();
    ASSERT_EQ(doc.m_nUndoLevel, 2u);
    const std::string before = doc.State();
    {
        LibraryEdit edit(doc);
        edit.Add(Book(L"w", 0));
        // Opening a third level dropped the oldest.
        EXPECT_EQ(doc.m_nUndoLevel, 2u);
    }
    EXPECT_EQ(doc.State(), before);
    EXPECT_EQ(doc.m_nUndoLevel, 2u);
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_nBooks, 3); // x stays: its level was dropped before
    EXPECT_EQ(doc.m_nUndoLevel, 0u);
}

TEST_F(LibraryEdits, AnEditInTheCallersLevelTakesBackOnlyItsOwnRecords)
{
    LibraryEdit outer(doc);
    outer.Add(Book(L"outer", 0));
    const std::string before = doc.State();
    {
        LibraryEdit inner(doc, LibraryEdit::InOpenLevel{});
        EXPECT_EQ(inner.Level(), -1);
        inner.Modify<Shelf>(1)->m_nCapacity = 99;
        inner.Remove<Book>(0);
    }
    EXPECT_EQ(doc.State(), before);
    EXPECT_EQ(doc.m_nUndoLevel, 1u);
    {
        LibraryEdit inner(doc, LibraryEdit::InOpenLevel{});
        inner.Remove<Book>(0);
        inner.Commit();
    }
    outer.Commit();
    EXPECT_EQ(doc.m_nUndoLevel, 1u);
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_nBooks, 2);
}

TEST_F(LibraryEdits, AnEditThatRecordsAlwaysRecordsWhileRecordingIsSuspended)
{
    doc.m_bUndoSuspended = TRUE;
    {
        LibraryEdit plain(doc);
        EXPECT_EQ(plain.Level(), -1);
        plain.Modify<Shelf>(0)->m_nCapacity = 5;
        plain.Commit();
    }
    EXPECT_TRUE(doc.UndoRecords().empty());
    {
        LibraryEdit always(doc, EditResults::Kept, LibraryEdit::RecordingAlways{});
        EXPECT_EQ(always.Level(), 1);
        EXPECT_TRUE(doc.m_bUndoSuspended);
        always.Modify<Shelf>(0)->m_nCapacity = 6;
        always.Remove<Book>(1);
        // What the document does on its own is still not recorded.
        doc.AddBook(Book(L"quiet", 0));
        EXPECT_TRUE(doc.m_bUndoSuspended);
        always.Commit();
    }
    EXPECT_EQ(doc.UndoRecords().size(), 2u);
    doc.m_bUndoSuspended = FALSE;
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_Shelves[0]->m_nCapacity, 5);
    EXPECT_EQ(doc.m_nBooks, 3);
}

// What an edit brings up to date follows from the records it changes, as
// their undo would: a shelf's box for any change of a shelf, the table icons
// for any record put into a table or taken out; also while recording is
// suspended. An edit in its caller's level brings up its own; the caller,
// what it changed itself.
TEST_F(LibraryEdits, WhatAnEditBringsUpToDateFollowsFromTheRecordsItChanges)
{
    const struct {
        const char* what;
        std::function<void(LibraryEdit&, LibraryDocument&)> change;
        unsigned expected;
    } cases[] = {
        {"a book changed", [](LibraryEdit& e, LibraryDocument&) { e.Modify<Book>(0)->m_nWidth = 3; }, 0},
        {"the library renamed", [](LibraryEdit& e, LibraryDocument&) { e.Record(kRenamedLibrary, CString(), -1); }, 0},
        {"a shelf changed", [](LibraryEdit& e, LibraryDocument&) { e.Modify<Shelf>(1)->m_nCapacity = 3; },
         kRefreshFrameCombo},
        {"a book added", [](LibraryEdit& e, LibraryDocument&) { e.Add(Book(L"n", 1)); }, kRefreshTableRows},
        {"a shelf deleted with its book", [](LibraryEdit& e, LibraryDocument&) { e.Remove<Shelf>(0); },
         kRefreshFrameCombo | kRefreshTableRows},
        {"a shelf added by the document itself", [](LibraryEdit&, LibraryDocument& d) { d.AddShelf(Shelf(L"X")); },
         kRefreshFrameCombo | kRefreshTableRows},
        {"a shelf added while recording is suspended",
         [](LibraryEdit&, LibraryDocument& d) {
             d.m_bUndoSuspended = TRUE;
             d.AddShelf(Shelf(L"X"));
             d.m_bUndoSuspended = FALSE;
         },
         kRefreshFrameCombo | kRefreshTableRows},
    };
    for (const auto& c : cases) {
        LibraryDocument d;
        d.AddShelf(Shelf(L"A"));
        d.AddShelf(Shelf(L"B"));
        d.AddBook(Book(L"a", 0));
        {
            LibraryEdit edit(d);
            c.change(edit, d);
            edit.Refresh(kRefreshRedraw);
            edit.Commit();
        }
        ASSERT_EQ(d.m_Refreshes.size(), 1u) << c.what;
        EXPECT_EQ(d.m_Refreshes[0], c.expected | kRefreshRedraw) << c.what;
    }

    {
        LibraryEdit outer(doc);
        outer.Add(Book(L"outer", 0));
        {
            LibraryEdit inner(doc, LibraryEdit::InOpenLevel{});
            inner.Modify<Shelf>(0)->m_nCapacity = 2;
            inner.Commit();
        }
        outer.Commit();
    }
    EXPECT_EQ(doc.m_Refreshes, (std::vector<unsigned>{kRefreshFrameCombo, kRefreshTableRows}));
    // Taken back, an edit brings up what its records ask for.
    doc.m_nTakenBack = 0;
    doc.m_Refreshes.clear();
    {
        LibraryEdit edit(doc);
        edit.Modify<Shelf>(0)->m_nCapacity = 7;
    }
    EXPECT_TRUE(doc.m_Refreshes.empty());
    EXPECT_EQ(doc.m_nTakenBack, 1);
    EXPECT_EQ(doc.m_TakenBackRefresh, unsigned(kRefreshFrameCombo));
}
