/*
 * Tests of the document's grid services, the calls a table view makes on the table that m_GridKind
 * names: row counts, appending, inserting, copying and deleting rows, reading and writing cells,
 * column widths, the choices of a column and the selection behind a row. Each test sets m_GridKind
 * first because every one of these calls reads it. The row and cell calls answer 1 when done and 0
 * when refused. Refusals that explain themselves do so through message boxes, which
 * ScriptedMessageBoxes collects. Edits that change a table open undo levels, and the tests either
 * undo them or check that a refused call opened none.
 */
#include "tests/zuv2/document/DocumentFixture.h"
#include "tests/zuv2/support/EveryKindPlane.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"

#include <string>

using namespace zuv2;

namespace {

class GridServices : public DocumentFixture {
protected:
    // The row count of whichever table m_GridKind names at the time of the call.
    int Rows() { return doc.GetGridRowCount(); }
    ScriptedMessageBoxes boxes;
};

} // namespace

// Appending, inserting, copying and deleting rows of every table of records.
TEST_F(GridServices, EveryTableOfRecordsTakesRowsAndGivesThemUp)
{
    // The nodes and members that Frame builds let the tables that refer to them take rows. Without
    // them the appends are refused, as a later test shows.
    Frame(3);
    const int kinds[] = {CZUV2Doc::kGridNodes,         CZUV2Doc::kGridMembers,         CZUV2Doc::kGridMaterials,
                         CZUV2Doc::kGridSections,      CZUV2Doc::kGridSprings,         CZUV2Doc::kGridWalls,
                         CZUV2Doc::kGridGroups,        CZUV2Doc::kGridHinjis,          CZUV2Doc::kGridNodalLoads,
                         CZUV2Doc::kGridMemberLoads,   CZUV2Doc::kGridTemperatureLoads,
                         CZUV2Doc::kGridForcedDisplacements, CZUV2Doc::kGridOutputLoads,
                         CZUV2Doc::kGridLateralBracing};
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        doc.m_GridKind = kind;
        const int start = Rows();
        ASSERT_EQ(doc.AppendGridRow(1), 1);
        EXPECT_EQ(Rows(), start + 1);
        // Inserting two rows at row 0 brings the count to start + 3.
        ASSERT_EQ(doc.InsertGridRow(0, 2), 1);
        EXPECT_EQ(Rows(), start + 3);
        // Copying rows 0 through 1 appends a copy of each, two rows, so start + 3 becomes start +
        // 5.
        doc.CopyAppendGridRows(0, 1);
        EXPECT_EQ(Rows(), start + 5);
        // The two rows from start + 3 on are the copies just appended.
        ASSERT_EQ(doc.DeleteGridRows(start + 3, 2), 1);
        EXPECT_EQ(Rows(), start + 3);
        // Undone level by level, the table is as it was.
        for (int k = 0; k < 4; ++k)
            doc.OnEditUndo();
        // One undo step for each of the four edits above, whatever number of rows each edit
        // touched.
        EXPECT_EQ(Rows(), start);
        EXPECT_TRUE(boxes.Texts().empty());
    }
}

// A row equal to the row count names no record: cell edits and deletions
// refuse it instead of reaching element 0.
TEST_F(GridServices, ARowEqualToTheRowCountIsRefused)
{
    Frame(2);
    doc.m_GridKind = CZUV2Doc::kGridNodes;
    const std::vector<uint8_t> before = TableBytes();
    // Row 2 of a two-node table is one past the end.
    EXPECT_EQ(doc.SetGridCellText(2, CNode::kColX, L"999", 1), 0);
    EXPECT_EQ(doc.DeleteGridRows(2, 1), 0);
    // Row -1, the header row, can be read as a cell but takes no edit.
    EXPECT_EQ(doc.SetGridCellText(-1, CNode::kColX, L"999", 1), 0);
    // Column 15 lies outside the node table; its width reads 0 in the width test.
    EXPECT_EQ(doc.SetGridCellText(0, 15, L"999", 1), 0);
    // Refused edits change no table, show no box and open no undo level.
    EXPECT_EQ(TableBytes(), before);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(GridServices, RowsThatCannotBeAddedAreRefusedWithTheReason)
{
    const struct {
        int kind;
        const wchar_t* message;
    } cases[] = {
        {CZUV2Doc::kGridMembers, L"節点を最低１つ作成してください。"},
        {CZUV2Doc::kGridSprings, L"節点を最低１つ作成してください。"},
        {CZUV2Doc::kGridWalls, L"節点を最低１つ作成してください。"},
        {CZUV2Doc::kGridNodalLoads, L"節点を最低１つ作成してください。"},
        {CZUV2Doc::kGridForcedDisplacements, L"節点を最低１つ作成してください。"},
        {CZUV2Doc::kGridHinjis, L"部材を最低１つ作成してください。"},
        {CZUV2Doc::kGridMemberLoads, L"部材を最低１つ作成してください。"},
        {CZUV2Doc::kGridTemperatureLoads, L"部材を最低１つ作成してください。"},
        {CZUV2Doc::kGridDisplacements, L"計算結果は追加できません。"},
        {CZUV2Doc::kGridStresses, L"計算結果は追加できません。"},
        {CZUV2Doc::kGridReactions, L"計算結果は追加できません。"},
        {CZUV2Doc::kGridMemberDesign, L"このデータは追加できません。"},
        {CZUV2Doc::kGridSectionDesign, L"このデータは追加できません。"},
        {CZUV2Doc::kGridMemberStrengths, L"このデータは追加できません。"},
        {CZUV2Doc::kGridNone, L"このデータは追加できません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        doc.m_GridKind = c.kind;
        boxes.Clear();
        EXPECT_EQ(doc.AppendGridRow(1), 0);
        EXPECT_EQ(doc.InsertGridRow(0, 1), 0);
        // One box for the append and one for the insert; only the first text is compared.
        ASSERT_EQ(boxes.Texts().size(), 2u);
        EXPECT_EQ(boxes.Texts()[0], CString(c.message));
        // No Frame has been built in this part, so every table starts empty and stays so.
        EXPECT_EQ(Rows(), 0);
        EXPECT_FALSE(doc.CanUndo());
    }
    // The design tables give up no rows.
    Frame(2);
    Sect(L"C1");
    for (int kind : {CZUV2Doc::kGridMemberDesign, CZUV2Doc::kGridSectionDesign, CZUV2Doc::kGridMemberStrengths}) {
        doc.m_GridKind = kind;
        boxes.Clear();
        EXPECT_EQ(doc.DeleteGridRows(0, 1), 0);
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0], CString(L"このデータは（ここでは）削除できません。"));
    }
}

TEST_F(GridServices, NewSectionsAndWallsAreNamedAfterTheLastOne)
{
    Frame(2);
    doc.m_GridKind = CZUV2Doc::kGridSections;
    doc.AppendGridRow(1);
    // The first section gets C1.
    EXPECT_EQ(doc.GetSect(0)->GetName(), CString(L"C1"));
    doc.GetSect(0)->SetName(L"C12");
    doc.AppendGridRow(1);
    // After the rename to C12, the next append continues that name's number as C13.
    EXPECT_EQ(doc.GetSect(1)->GetName(), CString(L"C13"));
    doc.InsertGridRow(0, 1);
    // Inserting at row 0 gives a fixed name instead of a numbered one.
    EXPECT_EQ(doc.GetSect(0)->GetName(), CString(L"新規断面"));
    doc.m_GridKind = CZUV2Doc::kGridWalls;
    doc.AppendGridRow(1);
    doc.AppendGridRow(1);
    EXPECT_EQ(doc.GetWall(0)->GetName(), CString(L"W20"));
    EXPECT_EQ(doc.GetWall(1)->GetName(), CString(L"W21"));
    doc.m_GridKind = CZUV2Doc::kGridOutputLoads;
    doc.AppendGridRow(1);
    EXPECT_EQ(doc.GetComb(0)->GetName(), CString(L"LoadCase"));
    doc.m_GridKind = CZUV2Doc::kGridMaterials;
    doc.AppendGridRow(1);
    EXPECT_EQ(doc.GetMate(0)->GetName(), CString(L"SS400"));
}

// Deleting rows 3 to 5 deletes the element at index 2 three times.
TEST_F(GridServices, DeletingRowsDeletesAtTheFirstRowAgainAndAgain)
{
    Frame(6);
    doc.m_GridKind = CZUV2Doc::kGridNodes;
    // Rows 2, 3 and 4 are deleted; after each deletion at index 2 the next node moves down into
    // it.
    ASSERT_EQ(doc.DeleteGridRows(2, 3), 1);
    ASSERT_EQ(doc.GetRecordCount<CNode>(), 3);
    EXPECT_EQ(doc.GetNode(2)->x, 500);
    // The member table changes along with the node deletion, down to one record.
    EXPECT_EQ(doc.GetRecordCount<CMemb>(), 1);
    // A count beyond the table stops at its end.
    doc.m_GridKind = CZUV2Doc::kGridMembers;
    ASSERT_EQ(doc.DeleteGridRows(0, 10), 1);
    EXPECT_EQ(doc.GetRecordCount<CMemb>(), 0);
}

TEST_F(GridServices, ColumnWidthsAreClampedAndScaled)
{
    doc.m_GridKind = CZUV2Doc::kGridNodes;
    const struct {
        int stored;
        int scale;
        int shown;
    } cases[] = {{300, 100, 255}, {5, 100, 10}, {120, 100, 120}, {200, 150, 255}, {100, 50, 50}};
    for (const auto& c : cases) {
        doc.m_nGridColWidthScale = c.scale;
        doc.SetGridColWidth(3, c.stored);
        EXPECT_EQ(doc.GetGridColWidth(3), c.shown) << c.stored << " at " << c.scale << "%";
    }
    // Widths are kept per table: the member table's column 3 is another one.
    doc.m_nGridColWidthScale = 100;
    // 77 and 66 are set on the same column index of two tables, and each table keeps its own
    // value.
    doc.SetGridColWidth(3, 77);
    doc.m_GridKind = CZUV2Doc::kGridMembers;
    doc.SetGridColWidth(3, 66);
    EXPECT_EQ(doc.GetGridColWidth(3), 66);
    doc.m_GridKind = CZUV2Doc::kGridNodes;
    EXPECT_EQ(doc.GetGridColWidth(3), 77);
    // A column outside the table has no width.
    EXPECT_EQ(doc.GetGridColWidth(15), 0);
}

TEST_F(GridServices, CellTextsOfTheRowNumberAndTheRecords)
{
    Frame(2);
    doc.m_GridKind = CZUV2Doc::kGridNodes;
    CString text;
    EXPECT_EQ(doc.GetGridCellText(1, 0, text), 1);
    // Column 0 shows the one-based row number followed by a space, so row 1 shows 2.
    EXPECT_EQ(text, CString(L"2 "));
    EXPECT_EQ(doc.GetGridCellText(1, CNode::kColX, text), 1);
    // Every other column takes its text from the record itself.
    EXPECT_EQ(text, doc.GetNode(1)->GetCellText(CNode::kColX));
    // Row 2 of two nodes has no cell.
    EXPECT_EQ(doc.GetGridCellText(2, 0, text), 0);
    doc.m_GridKind = CZUV2Doc::kGridNone;
    EXPECT_EQ(doc.GetGridRowCount(), 0);
    EXPECT_EQ(doc.GetGridCellText(0, 0, text), 0);
}

TEST_F(GridServices, SelectingARowMarksTheElementsBehindIt)
{
    Frame(3);
    doc.m_GridKind = CZUV2Doc::kGridNodes;
    // Selecting a node row toggles that node and updates the count of selected nodes; the second
    // call takes it back.
    doc.SelectGridRowElements(1);
    EXPECT_TRUE(doc.GetNode(1)->IsSelected());
    EXPECT_EQ(doc.m_nSelNode, 1);
    doc.SelectGridRowElements(1);
    EXPECT_FALSE(doc.GetNode(1)->IsSelected());
    EXPECT_EQ(doc.m_nSelNode, 0);

    doc.AddDLenb(CDLenb());
    doc.AddDLenb(CDLenb());
    // Row 1 of the bracing table marks the member whose lateralRestraint is -2, and not the member
    // holding 1.
    doc.GetMemb(0)->lateralRestraint = -2;
    doc.GetMemb(1)->lateralRestraint = 1;
    doc.m_GridKind = CZUV2Doc::kGridLateralBracing;
    doc.SelectGridRowElements(1);
    EXPECT_TRUE(doc.GetMemb(0)->IsSelected());
    EXPECT_FALSE(doc.GetMemb(1)->IsSelected());
}

TEST_F(GridServices, ChoicesOfTheNodeTable)
{
    Frame(1);
    doc.m_GridKind = CZUV2Doc::kGridNodes;
    // The restraint column offers two choices and the frame column 256, the frame numbers 0 to
    // 255. A coordinate has no list, and row 1 does not exist after Frame(1).
    EXPECT_EQ(doc.GetGridColumnChoiceCount(0, CNode::kColRestraintX), 2);
    EXPECT_EQ(doc.GetGridColumnChoiceCount(0, CNode::kColFrameX), 256);
    EXPECT_EQ(doc.GetGridColumnChoiceCount(0, CNode::kColX), 0);
    EXPECT_EQ(doc.GetGridColumnChoiceCount(1, CNode::kColRestraintX), 0);
}

// What a cell edit means for the results: a coordinate discards them, a
// frame number keeps them; an unchanged cell records nothing.
TEST_F(GridServices, ACellEditDiscardsTheResultsOnlyWhenTheRecordSaysSo)
{
    Frame(2);
    doc.m_GridKind = CZUV2Doc::kGridNodes;
    const struct {
        int column;
        const wchar_t* text;
        bool resultsKept;
        bool recorded;
    } cases[] = {
        {CNode::kColFrameX, L"X3", true, true},
        {CNode::kColFrameX, L"X3", true, false},
        {CNode::kColX, L"12.5", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Results are set up again before each case, with one displacement so that HasResults has
        // something to report.
        doc.m_bResults = TRUE;
        doc.m_DispArray.Add(new CDisp);
        const size_t records = doc.GetUndoList().size();
        ASSERT_EQ(doc.SetGridCellText(0, c.column, c.text, 1), 1);
        EXPECT_EQ(doc.HasResults(), c.resultsKept);
        EXPECT_EQ(doc.GetUndoList().size(), records + (c.recorded ? 1u : 0u));
        // The results are cleared so the next case starts from its own setup.
        doc.ClearResults();
    }
    EXPECT_EQ(doc.GetNode(0)->frameX, 3);
    // The 12.5 typed is kept as 1250, a hundred times the typed value.
    EXPECT_EQ(doc.GetNode(0)->x, 1250);
}

// The result tables and the design text take no cell edits.
TEST_F(GridServices, TablesWithoutEditsRefuseCells)
{
    Frame(2);
    Sect(L"C1");
    // Result tables and the empty kind refuse any cell.
    for (int kind : {CZUV2Doc::kGridDisplacements, CZUV2Doc::kGridNone}) {
        doc.m_GridKind = kind;
        EXPECT_EQ(doc.SetGridCellText(0, 1, L"1", 1), 0);
    }
    doc.m_GridKind = CZUV2Doc::kGridSectionDesign;
    const std::vector<uint8_t> before = TableBytes();
    // Only the tables are checked here: the section design edit must change none of them, whatever
    // it returns.
    doc.SetGridCellText(0, 1, L"1", 1);
    EXPECT_EQ(TableBytes(), before);
}

// A load number typed into a load-number column: the count of basic load
// cases rises to hold it, except for the largest int, which names no case
// (its count would not fit an int) and leaves the count. The orthogonal
// stresses take no number above 100, as their dialog.
TEST_F(GridServices, LoadNumbersRaiseTheBasicLoadCountWithoutOverflow)
{
    FillEveryPlaneKind(doc);
    const struct {
        int table, column;
        bool limited; // to 0 .. 100
    } columns[] = {
        {CZUV2Doc::kGridHinjis, CHinji::kColLoadNo, false},
        {CZUV2Doc::kGridForcedDisplacements, CNDisp::kColLoadNo, false},
        {CZUV2Doc::kGridOrthogonalStresses, CDStrs::kColLoadNo, true},
        {CZUV2Doc::kGridNodalLoads, CNLoad::kColLoadNo, false},
    };
    for (const auto& c : columns) {
        doc.m_GridKind = c.table;
        // Two basic load cases to start with, so any raise shows.
        doc.m_nBasicLoadCount = 2;
        CString shown;
        // The text before the edit, which a limited column must still show after it.
        doc.GetGridCellText(0, c.column, shown);
        // 2147483647 is the largest int, and a count one above it would overflow. The count
        // therefore stays at 2, while the columns without a limit still store and show the number.
        ASSERT_EQ(doc.SetGridCellText(0, c.column, L"2147483647", 1), 1) << c.table;
        CString text;
        doc.GetGridCellText(0, c.column, text);
        // The limited column refuses the number and keeps its old text; the others are compared on
        // their first ten characters, the digits of the number.
        if (c.limited)
            EXPECT_EQ(text, shown) << c.table;
        else
            EXPECT_EQ(text.Left(10), CString(L"2147483647")) << c.table;
        EXPECT_EQ(doc.m_nBasicLoadCount, 2) << c.table;
        ASSERT_EQ(doc.SetGridCellText(0, c.column, L"6", 1), 1) << c.table;
        // Load number 6 needs seven cases, because the numbers count from 0, so the count rises
        // from 2 to 7.
        EXPECT_EQ(doc.m_nBasicLoadCount, 7) << c.table;
    }
}
