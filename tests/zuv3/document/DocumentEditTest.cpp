// The document's edit transaction: the delete command and the cell edit as
// edits, what a commit tells the windows, and a failing command that
// leaves the document as it was.
#include "DocumentFileFixture.h"

#include "support/WindowCalls.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/loads/SLoad.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The fixture gives every test a document that holds every kind of record, as it is after a read,
// with results, unmodified and watched by a recorder of window calls.
class Edits : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        FillEveryKind(doc);
        // The document is saved, opened again and saved again, so that model holds the bytes that
        // a freshly read document produces; the failing-command test compares against them.
        model = doc.SaveDocumentData();
        ASSERT_TRUE(doc.OpenDocumentData(model, L"model.zu3"));
        model = doc.SaveDocumentData();
        // Opening leaves the document marked modified otherwise, and the tests expect IsModified
        // to become true only through an edit.
        doc.SetModifiedFlag(FALSE);
        // The recorder is attached only after setup, so the calls it records come from the tests
        // alone.
        doc.AddObserver(&windows);
    }
    void TearDown() override
    {
        // The recorder is destroyed before the document because members are destroyed in reverse
        // order, so the document must let go of it first.
        doc.RemoveObserver(&windows);
        // The unit system selection is shared beyond one document, so it is set back for the next
        // test.
        UnitSystem::Select(1);
    }

    ScriptedMessageBoxes boxes;
    CZUV3Doc doc;
    WindowCalls windows;
    std::vector<uint8_t> model;
};

} // namespace

TEST_F(Edits, TheDeleteCommandIsOneLevelThatDiscardsTheResultsOnce)
{
    ASSERT_TRUE(doc.m_bResults);
    doc.m_NodeArray[0]->SetSelected(TRUE);
    doc.m_NodeArray[1]->SetSelected(TRUE);
    // Two nodes are selected for the one delete command.
    doc.m_nSelNode = 1;
    // Only the command's own notifications should be compared.
    windows.calls.clear();
    doc.OnDeleteSelected();
    EXPECT_FALSE(doc.m_bResults);
    EXPECT_EQ(doc.m_nUndoLevel, 1u);
    // Every deletion of the command is one step; the windows hear once.
    EXPECT_EQ(windows.calls, (Calls{"close design", "frames -1", "update"}));
    const std::vector<uint8_t> deleted = doc.SaveDocumentData();
    // A single undo empties the undo stack, which proves that both deletions form one level.
    doc.OnEditUndo();
    EXPECT_FALSE(doc.CanUndo());
    doc.OnEditRedo();
    EXPECT_EQ(doc.SaveDocumentData(), deleted);
}

TEST_F(Edits, ACommitTellsTheWindowsOnceInTheDocumentsOrder)
{
    // Each case gives the refresh flags, whether the edit discards results, and the window calls
    // the commit must make, in that order.
    const struct {
        const char* what;
        unsigned refresh;
        bool discard;
        Calls calls;
    } cases[] = {
        {"nothing", kRefreshNothing, false, {}},
        {"every window", kRefreshDesignViews | kRefreshRedraw | kRefreshAllViews | kRefreshGrids |
                             kRefreshOutputLoadTree | kRefreshFrameCombo | kRefreshCloseDesignWindow,
         false, {"close design", "frames -1", "loads 2", "grids", "update", "redraw", "design views"}},
        // Discarding the results closes the design window once and, with
        // results to discard, updates all views.
        {"results discarded", kRefreshCloseDesignWindow | kRefreshRedraw, true, {"close design", "update", "redraw"}},
    };
    for (const auto& c : cases) {
        // Reopening restores the results and clears the previous case's edits.
        ASSERT_TRUE(doc.OpenDocumentData(model, L"model.zu3"));
        // With output load 2 selected, the load tree refresh is reported as "loads 2".
        doc.m_ViewPos.m_nOutputLoad = 2;
        windows.calls.clear();
        {
            DocumentEdit edit(doc);
            edit.Refresh(c.refresh);
            if (c.discard)
                edit.DiscardResults();
            // The same flags requested twice still give one call each at commit.
            edit.Refresh(c.refresh);
            // Nothing reaches the windows before Commit.
            EXPECT_TRUE(windows.calls.empty()) << c.what;
            edit.Commit();
        }
        EXPECT_EQ(windows.calls, c.calls) << c.what;
        EXPECT_TRUE(doc.IsModified()) << c.what;
    }
}

TEST_F(Edits, AFailingCommandLeavesTheDocumentAsItWas)
{
    auto command = [this] {
        // The edit is started as discarding the results; it throws before Commit, so the edit's
        // end must undo every step taken.
        DocumentEdit edit(doc, EditResults::Discarded);
        edit.Modify<CMemb>(0)->m_nSection = 1;
        edit.Remove<CNode>(2);
        // The print rectangle is recorded before it is overwritten, so its old value can be put
        // back.
        edit.Record(kUndoPrintRange, doc.m_ViewPos.m_rcPrint, -1);
        doc.m_ViewPos.m_rcPrint = CRect(1, 2, 3, 4);
        edit.Add(CMate(L"SN490", CMate::kSteel, 1, 0), 0);
        edit.Refresh(kRefreshAllViews);
        throw std::runtime_error("the command fails");
    };

    // With results: they stay, and nothing of the command is left.
    ASSERT_TRUE(doc.m_bResults);
    windows.calls.clear();
    EXPECT_THROW(command(), std::runtime_error);
    EXPECT_EQ(doc.SaveDocumentData(), model);
    EXPECT_TRUE(doc.m_bResults);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_nUndoLevel, 0u);
    EXPECT_TRUE(doc.GetUndoList().empty());
    EXPECT_EQ(windows.Count("close design"), 0);

    // With something to redo: it can still be redone.
    doc.PushUndoLevel(0);
    // The change is recorded before the value is set; the undo then leaves a step to redo.
    doc.RecordChange<CNode>(0);
    doc.m_NodeArray[0]->m_nFloorHeight = 123;
    doc.OnEditUndo();
    const std::vector<uint8_t> before = doc.SaveDocumentData();
    EXPECT_THROW(command(), std::runtime_error);
    EXPECT_EQ(doc.SaveDocumentData(), before);
    // The failed command must not push a level or clear the pending redo.
    EXPECT_EQ(doc.m_nUndoLevel, 0u);
    ASSERT_TRUE(doc.CanRedo());
    doc.OnEditRedo();
    EXPECT_EQ(doc.m_NodeArray[0]->m_nFloorHeight, 123);
}

TEST_F(Edits, CellEditsOfOneEditShareItsLevelAndItsRefreshes)
{
    ASSERT_TRUE(doc.m_bResults);
    windows.calls.clear();
    {
        DocumentEdit edit(doc);
        // Renaming a material keeps the results, while the later node and material cells discard
        // them.
        EXPECT_EQ(doc.EditRecordCell<CMate>(edit, 0, 1, L"SM520"), CellChange::ResultsKept);
        EXPECT_EQ(doc.EditRecordCell<CNode>(edit, 1, 2, L"12.5"), CellChange::ResultsDiscarded);
        EXPECT_EQ(doc.EditRecordCell<CMate>(edit, 0, 3, L"20000"), CellChange::ResultsDiscarded);
        // Discarding is deferred to Commit, so the results stay while the edit is open.
        EXPECT_TRUE(doc.m_bResults);
        edit.Commit();
    }
    EXPECT_FALSE(doc.m_bResults);
    EXPECT_EQ(doc.m_nUndoLevel, 1u);
    EXPECT_EQ(windows.calls, (Calls{"close design", "update", "redraw", "design views"}));
    // The text "12.5" in node column 2 is stored as 1250 in m_nY.
    EXPECT_EQ(doc.m_NodeArray[1]->m_nY, 1250);
}

TEST_F(Edits, AnUnchangedCellOpensNothingAndChangesNothing)
{
    const CString name = doc.m_MateArray[0]->GetName();
    const UINT level = doc.m_nUndoLevel;
    const size_t records = doc.GetUndoList().size();
    windows.calls.clear();
    // Passing the current name is no change, so no level, no undo record and no window call
    // follow.
    EXPECT_EQ(doc.EditRecordCell<CMate>(0, 1, name), CellChange::Unchanged);
    EXPECT_EQ(doc.m_nUndoLevel, level);
    EXPECT_EQ(doc.GetUndoList().size(), records);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(windows.calls.empty());
}
