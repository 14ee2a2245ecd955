// A paste into the document's tables through the grid's commit: rows copied
// and pasted below the table are appended in the same undo step, one undo
// takes the whole paste back, a faulty text changes nothing, and a block is
// repeated over the selection.
#include "framework/base/Services.h"
#include "tests/zuv3/support/WindowCalls.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_ui/GridClipboard.h"
#include "zuv_ui/GridView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fixture with a five-node, four-member model in unit system 1. The document is marked unmodified
// and the window observer is attached only after the build, so the modified flag and the observer
// counts each test sees come from the paste alone.
class GridPaste : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        UnitSystem::Select(1);
        doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0));
        doc.AddSect(CSect(L"S", 0, 1, 1, 1, 1, 1, 1));
        // Nodes sit at x = 0, 100, 200, 300, 400 with z alternating 0 and 50. Members chain them
        // 0-1 to 3-4, so the member table starts with four rows.
        for (int i = 0; i < 5; ++i) {
            CNode n;
            n.m_nX = 100 * i;
            n.m_nZ = 50 * (i % 2);
            doc.AddNode(n);
        }
        for (int i = 0; i + 1 < 5; ++i)
            doc.AddMemb(CMemb(i, i + 1, 0, 0.0));
        doc.BuildMemberLengthGraph();
        doc.SetModifiedFlag(FALSE);
        doc.AddObserver(&windows);
    }
    void TearDown() override { doc.RemoveObserver(&windows); }

    CString Cell(int row, int column)
    {
        CString text;
        doc.GetGridCellText(row, column, text);
        return text;
    }
    GridPasteStatus Paste(const CString& text, GridSelection selection)
    {
        const int rows = doc.GetGridRowCount() + 1;
        // Every cell is committed through the grid with the one batch PasteGridText hands in. The
        // first test checks that the paste lands as a single undo level.
        return PasteGridText(
            doc, text, selection, doc.GetGridColumnCount(), rows,
            [this](int row, int column, const CString& item, GridEditBatch& batch) {
                grid.CommitCellText(row, column, item, FALSE, &batch);
            });
    }

    ScriptedMessageBoxes boxes;
    CZUV3Doc doc;
    WindowCalls windows;
    // Declared after doc, because members are built in declaration order and the grid is built
    // from the document.
    CGridView grid{doc};
};

} // namespace

TEST_F(GridPaste, RowsPastedBelowTheTableAreOneUndoStep)
{
    doc.m_GridKind = CZUV3Doc::kGridMembers;
    // Members 1 and 2, nodes to section and end codes, pasted from the last
    // member on: one member is appended.
    const CString text = BuildGridCopyText(doc, GridCopyBlock({1, 1, 5, 2}, doc.GetGridColumnCount(), 5), nullptr);
    // Undo must give back the byte image taken here exactly. Redo must give back the one taken
    // after the paste.
    const std::vector<uint8_t> before = doc.SaveDocumentData();
    const UINT level = doc.m_nUndoLevel;
    windows.calls.clear();
    // Row 4 of the selection is Cell row 3, the last of the four members, since the selection
    // counts rows from 1. The two copied rows overwrite it and append a fifth member, so the count
    // goes from 4 to 5.
    ASSERT_EQ(Paste(text, {1, 4, 1, 4}), GridPasteStatus::Done);
    ASSERT_EQ(doc.GetGridRowCount(), 5);
    for (int k = 0; k < 2; ++k)
        for (int column = 1; column <= 5; ++column)
            EXPECT_EQ(Cell(3 + k, column), Cell(k, column)) << k << "," << column;
    EXPECT_EQ(doc.m_nUndoLevel, level + 1);
    // At most one update and one redraw reach the observer, however many cells the paste writes.
    EXPECT_LE(windows.Count("update"), 1);
    EXPECT_LE(windows.Count("redraw"), 1);
    EXPECT_TRUE(boxes.Texts().empty());
    const std::vector<uint8_t> after = doc.SaveDocumentData();

    doc.OnEditUndo();
    EXPECT_EQ(doc.SaveDocumentData(), before);
    EXPECT_EQ(doc.GetGridRowCount(), 4);
    doc.OnEditRedo();
    EXPECT_EQ(doc.SaveDocumentData(), after);
}

TEST_F(GridPaste, AFaultyTextLeavesTheDocumentAsItWas)
{
    doc.m_GridKind = CZUV3Doc::kGridNodes;
    // One character past the item limit.
    const CString tooLong(L'1', kGridPasteItemLength + 1);
    const struct {
        const char* what;
        CString text;
        GridSelection selection;
        const wchar_t* message;
    } cases[] = {
        {"an item over 255 characters after rows to append", L"1\r\n2\r\n3\r\n4\r\n5\r\n" + tooLong + L"\r\n",
         {1, 5, 1, 5}, L"データ形式が不正です。"},
        {"a block that does not tile", L"1\t2\r\n", {1, 1, 3, 1}, L"データ形式が不正です。"},
        {"wider than the table", L"1\t2\t3\r\n", {doc.GetGridColumnCount() - 2, 1, doc.GetGridColumnCount() - 2, 1},
         L"データ数が不正です。"},
    };
    // Each case runs against the same untouched document. Five rows pasted at the last node would
    // append four nodes before the long item is met, yet the bytes, the undo level and the
    // modified flag must stay as they were, and exactly one message box is shown. The block 1\t2
    // is two columns wide and cannot tile a selection three columns wide.
    for (const auto& c : cases) {
        boxes.Clear();
        const std::vector<uint8_t> before = doc.SaveDocumentData();
        const UINT level = doc.m_nUndoLevel;
        EXPECT_NE(Paste(c.text, c.selection), GridPasteStatus::Done) << c.what;
        EXPECT_EQ(doc.SaveDocumentData(), before) << c.what;
        EXPECT_EQ(doc.m_nUndoLevel, level) << c.what;
        EXPECT_FALSE(doc.IsModified()) << c.what;
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.message}) << c.what;
    }
}

TEST_F(GridPaste, ABlockIsRepeatedOverTheSelection)
{
    doc.m_GridKind = CZUV3Doc::kGridNodes;
    const std::vector<uint8_t> before = doc.SaveDocumentData();
    // Two values down the X column, pasted over four nodes.
    const CString fifth = Cell(4, CNode::kColX);
    // The selection is given bottom row first and spans rows 1 to 4, so the two-row block is laid
    // down twice. Nodes 0 and 2 get 700 and nodes 1 and 3 get the formula's 800, hence 800 × 7 =
    // 700 × 8 = 5600 whatever the stored unit. Node 4 lies outside the selection and keeps its
    // text.
    ASSERT_EQ(Paste(L"700\r\n=2*400\r\n", {CNode::kColX, 4, CNode::kColX, 1}), GridPasteStatus::Done);
    EXPECT_EQ(doc.PeekRecord<CNode>(0)->m_nX, doc.PeekRecord<CNode>(2)->m_nX);
    EXPECT_EQ(doc.PeekRecord<CNode>(1)->m_nX, doc.PeekRecord<CNode>(3)->m_nX);
    EXPECT_EQ(Cell(0, CNode::kColX), Cell(2, CNode::kColX));
    EXPECT_EQ(Cell(1, CNode::kColX), Cell(3, CNode::kColX));
    EXPECT_EQ(doc.PeekRecord<CNode>(1)->m_nX * 7, doc.PeekRecord<CNode>(0)->m_nX * 8);
    EXPECT_EQ(Cell(4, CNode::kColX), fifth);
    doc.OnEditUndo();
    EXPECT_EQ(doc.SaveDocumentData(), before);
}
