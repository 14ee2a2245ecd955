// The data grid of the running program over the real document: the pane the
// frame shows, table switches through the document, cell edits, a cleared
// block and a drop-down as undo steps of the document, the frame's F2
// command, and the grid's keys taking precedence over the frame's.
#include "tests/zuv3/ui/UiFixture.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Node.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3DocTarget.h"
#include "zuv3/ui/ZUV3GridView.h"
#include "zuv_ui/GridCommands.h"

namespace {

using MA = CWnd::MouseAction;
using namespace zuv3ui;

class GridPaneTest : public Zuv3ProgramTest {
protected:
    void SetUp() override
    {
        Zuv3ProgramTest::SetUp();
        Start();
        ASSERT_NE(frame, nullptr);
        grid = dynamic_cast<CZUV3GridView*>(frame->GridPane());
        ASSERT_NE(grid, nullptr);
        frame->Target().SetGridKind(CZUV3Doc::kGridNodes);
        grid->SetFocus();
    }
    void Key(UINT vk, BYTE modifiers = 0)
    {
        ui.PressKey(vk, modifiers);
        ui.Pump();
    }
    // Three nodes typed into the grid: x = 100, 200, 300.
    void TypeThreeNodes()
    {
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(grid->OnCommand(gridcmd::kNewRow, CN_COMMAND, nullptr));
        ASSERT_EQ(doc->GetGridRowCount(), 3);
        for (int i = 1; i <= 3; ++i) {
            grid->SetSelection(CNode::kColX, i, CNode::kColX, i);
            Key(VK_F2);
            grid->EditBox().UserTyped(CString::Formatted(L"=%i*100", i));
            Key(VK_RETURN);
        }
    }
    CString Cell(int row, int column)
    {
        CString text;
        doc->GetGridCellText(row, column, text);
        return text;
    }
    CZUV3GridView* grid = nullptr;
};

TEST_F(GridPaneTest, TheFrameShowsTheGridOfTheCurrentTable)
{
    EXPECT_EQ(grid->GetColumnCount(), CNode::kColumnCount + 1) << "the row numbers and the node columns";
    EXPECT_EQ(grid->GetColumnTitleText(CNode::kColX), frame->Target().GetGridHeaderText(CNode::kColX));
    EXPECT_FALSE(grid->GetColumnTitleText(CNode::kColX).IsEmpty());
    TypeThreeNodes();
    EXPECT_EQ(grid->GetRowCount(), 4);
    EXPECT_EQ(doc->PeekRecord<CNode>(1)->m_nX, 20000) << "=2*100 cm";

    // A refresh of the same table keeps the selection; the tree's switch to
    // another table (through the document) clears it and lays that out.
    grid->SetSelection(1, 2, 3, 3);
    doc->RefreshGrids(0);
    EXPECT_EQ(grid->GetAnchorRow(), 2);
    frame->Target().SetGridKind(CZUV3Doc::kGridMembers);
    EXPECT_FALSE(grid->HasSelection());
    EXPECT_EQ(grid->GetRowCount(), 1);
    frame->Target().SetGridKind(CZUV3Doc::kGridNodes);
    EXPECT_EQ(grid->GetRowCount(), 4);
}

// Ctrl+E and a double click on a row number open the row's record in its
// dialog; OK is one undo step, Cancel changes nothing.
TEST_F(GridPaneTest, ARowOpensItsRecordsDialog)
{
    TypeThreeNodes();
    grid->SetSelection(0, 2, CNode::kColumnCount, 2);
    ui.ExpectDialog(IDD_NODE, [](DialogDriver& d) {
        d.Type(IDC_NODE_X, L"250");
        d.PressOK();
    });
    Key('E', FCONTROL);
    EXPECT_EQ(doc->PeekRecord<CNode>(1)->m_nX, 25000);
    doc->OnEditUndo();
    EXPECT_EQ(doc->PeekRecord<CNode>(1)->m_nX, 20000);

    ui.ExpectDialog(IDD_NODE, [](DialogDriver& d) {
        d.Type(IDC_NODE_X, L"999");
        d.PressCancel();
    });
    const CRect number = grid->GetCellRect(0, 3); // the whole row, the number at its left
    ui.Mouse(*grid, MA::LButtonDblClk, CPoint(number.left + 3, number.CenterPoint().y), MK_LBUTTON);
    ui.Pump();
    EXPECT_EQ(doc->PeekRecord<CNode>(2)->m_nX, 30000);
    EXPECT_EQ(ui.PendingScripts(), 0u) << "both dialogs opened";
}

TEST_F(GridPaneTest, ClearingABlockIsOneUndoStepOfTheDocument)
{
    TypeThreeNodes();
    const CString x2 = Cell(1, CNode::kColX), x3 = Cell(2, CNode::kColX);
    grid->SetSelection(CNode::kColX, 3, CNode::kColX, 2);
    Key(VK_DELETE);
    EXPECT_EQ(doc->PeekRecord<CNode>(1)->m_nX, 0);
    EXPECT_EQ(doc->PeekRecord<CNode>(2)->m_nX, 0);
    EXPECT_EQ(doc->PeekRecord<CNode>(0)->m_nX, 10000);
    doc->OnEditUndo();
    EXPECT_EQ(Cell(1, CNode::kColX), x2);
    EXPECT_EQ(Cell(2, CNode::kColX), x3);
    // Undo once more takes back the last typed value, not a part of the block.
    doc->OnEditUndo();
    EXPECT_EQ(doc->PeekRecord<CNode>(2)->m_nX, 0);
    EXPECT_EQ(doc->PeekRecord<CNode>(1)->m_nX, 20000);

    // Clearing cells that are empty already leaves no step.
    doc->OnEditRedo();
    doc->OnEditRedo();
    const int levels = doc->m_nUndoLevel;
    Key(VK_DELETE);
    EXPECT_EQ(doc->m_nUndoLevel, levels);
}

TEST_F(GridPaneTest, ARestraintIsChosenFromTheDropDown)
{
    TypeThreeNodes();
    grid->SetSelection(CNode::kColRestraintZ, 2, CNode::kColRestraintZ, 2);
    frame->OnCommand(zuv3ui::ID_GRID_DATA_CHANGE, CN_COMMAND, nullptr);
    ASSERT_TRUE(grid->DropDown().IsShownFlag());
    ASSERT_EQ(grid->DropDown().GetCount(), 2);
    EXPECT_EQ(grid->DropDown().GetCurSel(), 0);
    grid->DropDown().UserSelected(1);
    Key(VK_RETURN);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_NE(doc->PeekRecord<CNode>(1)->m_nRestraint & (1 << 2), 0);
    EXPECT_EQ(doc->PeekRecord<CNode>(0)->m_nRestraint & (1 << 2), 0);
    doc->OnEditUndo();
    EXPECT_EQ(doc->PeekRecord<CNode>(1)->m_nRestraint & (1 << 2), 0);
}

TEST_F(GridPaneTest, TheGridsKeysComeBeforeTheFrames)
{
    TypeThreeNodes();
    // Ctrl+A is the frame's "add node"; in the grid it selects the row's node.
    grid->SetSelection(0, 2, CNode::kColumnCount - 1, 2);
    Key('A', FCONTROL);
    EXPECT_TRUE(doc->PeekRecord<CNode>(1)->IsSelected());
    EXPECT_FALSE(doc->PeekRecord<CNode>(0)->IsSelected());
    EXPECT_TRUE(ui.Unscripted().empty());
    // Ctrl+Delete deletes the selected rows.
    Key(VK_DELETE, FCONTROL);
    EXPECT_EQ(doc->GetGridRowCount(), 2);
    EXPECT_FALSE(grid->HasSelection());
    // Enter on the last row appends a node.
    grid->SetSelection(CNode::kColX, 2, CNode::kColX, 2);
    Key(VK_RETURN);
    EXPECT_EQ(doc->GetGridRowCount(), 3);
    EXPECT_EQ(grid->GetAnchorRow(), 3);
}

TEST_F(GridPaneTest, CtrlUpAndDownMoveTheRowAndTheSelectionFollows)
{
    TypeThreeNodes();
    const CNode* first = doc->PeekRecord<CNode>(0);
    const CNode* third = doc->PeekRecord<CNode>(2);
    struct Case {
        int row;
        UINT key;
        int anchorAfter; // 0: nothing moves
    } const cases[] = {{1, VK_UP, 0}, {3, VK_DOWN, 0}, {3, VK_UP, 2}, {2, VK_DOWN, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " key " + std::to_string(c.key));
        const CString before = Cell(c.row - 1, CNode::kColX);
        grid->SetSelection(CNode::kColX, c.row, CNode::kColX, c.row);
        const bool couldUndo = doc->CanUndo();
        Key(c.key, FCONTROL);
        if (c.anchorAfter == 0) {
            EXPECT_EQ(grid->GetAnchorRow(), c.row);
            EXPECT_EQ(Cell(c.row - 1, CNode::kColX), before);
            EXPECT_EQ(doc->CanUndo(), couldUndo);
        } else {
            EXPECT_EQ(grid->GetAnchorRow(), c.anchorAfter);
            EXPECT_EQ(Cell(c.anchorAfter - 1, CNode::kColX), before);
        }
    }
    // Up then down again: the first order, and each move one undo step.
    EXPECT_EQ(doc->PeekRecord<CNode>(2), third);
    doc->OnEditUndo();
    doc->OnEditUndo();
    EXPECT_EQ(doc->PeekRecord<CNode>(0), first);
    EXPECT_EQ(doc->PeekRecord<CNode>(2), third);
}

TEST_F(GridPaneTest, AWholeColumnSortsTheTable)
{
    TypeThreeNodes();
    const CNode* first = doc->PeekRecord<CNode>(0);
    // Only a selected column title enables the sort.
    grid->SetSelection(CNode::kColX, 1, CNode::kColX, 1);
    grid->OnCommand(gridcmd::kSortColumn, CN_COMMAND, nullptr);
    EXPECT_EQ(doc->PeekRecord<CNode>(0), first);
    // Largest first: x 300, 200, 100 after the rows are swapped around.
    grid->SetSelection(CNode::kColX, 3, CNode::kColX, 3);
    Key(VK_UP, FCONTROL);
    Key(VK_UP, FCONTROL);
    EXPECT_EQ(doc->PeekRecord<CNode>(0)->m_nX, 30000);
    grid->SetSelection(CNode::kColX, 0, CNode::kColX, 0);
    ASSERT_TRUE(grid->OnCommand(gridcmd::kSortColumn, CN_COMMAND, nullptr));
    EXPECT_EQ(doc->PeekRecord<CNode>(0), first);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(doc->PeekRecord<CNode>(i)->m_nX, (i + 1) * 10000);
        EXPECT_EQ(doc->PeekRecord<CNode>(i)->m_nNumber, i + 1);
    }
}

} // namespace
