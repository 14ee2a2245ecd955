// The grid's table services of the document: cell edits with their undo and
// what they mean for the results, default rows appended and inserted, rows
// deleted with what depends on them, and the elements of a row selected.
#include "framework/base/Services.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Strs.h"
#include "zuv3/model/Wall.h"
#include "support/WindowCalls.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"

#include "framework/base/TextUtil.h"

#include <gtest/gtest.h>

#include <cwchar>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class GridServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        UnitSystem::Select(1);
        doc.SetModifiedFlag(FALSE);
        doc.AddObserver(&windows);
    }
    void TearDown() override { doc.RemoveObserver(&windows); }

    // Nodes on a line 1 m apart, members between neighbours.
    void AddFrame(int nodes)
    {
        doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0));
        doc.AddSect(CSect(L"S", 0, 1, 1, 1, 1, 1, 1));
        for (int i = 0; i < nodes; ++i) {
            CNode n;
            n.m_nX = 100 * i;
            doc.AddNode(n);
        }
        for (int i = 0; i + 1 < nodes; ++i)
            doc.AddMemb(CMemb(i, i + 1, 0, 0.0));
        doc.BuildMemberLengthGraph();
    }
    CString Cell(int row, int column)
    {
        CString text;
        doc.GetGridCellText(row, column, text);
        return text;
    }

    ScriptedMessageBoxes boxes;
    CZUV3Doc doc;
    WindowCalls windows;
};

} // namespace

TEST_F(GridServices, EachChangeClassHasItsUndoAndResultEffects)
{
    AddFrame(2);
    doc.m_GridKind = CZUV3Doc::kGridMaterials;
    const struct {
        const char* what;
        int column;
        const wchar_t* text;
        bool resultsBefore;
        int change; // the class the record reports
        bool resultsAfter;
        Calls calls;
    } cases[] = {
        {"same name", 1, L"SS400", true, 0, true, {}},
        {"new name", 1, L"SN490", true, 2, true, {"redraw", "design views"}},
        {"material kind", 2, L"1", true, 3, true, {"close design", "redraw"}},
        {"stiffness, no results", 3, L"20000", false, 1, false, {"close design", "redraw"}},
        {"stiffness with results", 3, L"30000", true, 1, false, {"close design", "update"}},
    };
    for (const auto& c : cases) {
        doc.m_bResults = c.resultsBefore;
        doc.SetModifiedFlag(FALSE);
        const CString before = Cell(0, c.column);
        const UINT level = doc.m_nUndoLevel;
        windows.calls.clear();
        EXPECT_EQ(doc.SetGridCellText(0, c.column, c.text, 1), 1) << c.what;
        EXPECT_EQ(doc.m_bResults != FALSE, c.resultsAfter) << c.what;
        EXPECT_EQ(windows.calls, c.calls) << c.what;
        EXPECT_EQ(doc.IsModified() != FALSE, c.change != 0) << c.what;
        if (c.change == 0) {
            // Nothing recorded, no empty step left to undo.
            EXPECT_EQ(doc.m_nUndoLevel, level) << c.what;
            continue;
        }
        EXPECT_EQ(doc.m_nUndoLevel, level + 1) << c.what;
        const CString after = Cell(0, c.column);
        EXPECT_NE(after, before) << c.what;
        doc.OnEditUndo();
        EXPECT_EQ(Cell(0, c.column), before) << c.what;
        doc.OnEditRedo();
        EXPECT_EQ(Cell(0, c.column), after) << c.what;
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(GridServices, CellsOutsideTheTableAreRefused)
{
    AddFrame(2);
    doc.m_GridKind = CZUV3Doc::kGridMaterials; // 8 columns, one row
    const struct {
        int row, column;
    } cases[] = {{-1, 1}, {1, 1}, {0, -1}, {0, 8}};
    const std::vector<uint8_t> model = doc.SaveDocumentData();
    for (const auto& c : cases) {
        EXPECT_EQ(doc.SetGridCellText(c.row, c.column, L"SN490", 1), 0) << c.row << "," << c.column;
        CString text = L"x";
        EXPECT_EQ(doc.GetGridCellText(c.row, c.column, text), 0) << c.row << "," << c.column;
        EXPECT_TRUE(text.IsEmpty());
    }
    EXPECT_EQ(doc.SaveDocumentData(), model);
    EXPECT_EQ(Cell(0, 0), CString(L"1 "));
    doc.m_GridKind = CZUV3Doc::kGridNone;
    EXPECT_EQ(doc.GetGridRowCount(), 0);
    EXPECT_EQ(doc.GetGridRowCount(CZUV3Doc::kGridMaterials), 1);
}

TEST_F(GridServices, AnUndoOfATypeChangeRestoresTheLoadAsItWas)
{
    AddFrame(2);
    CMLoad* load = doc.AddMLoad(CMLoad(doc, 0, 0, CMLoad::kUniform));
    ASSERT_NE(load, nullptr);
    load->m_dP[0] = -3;
    doc.m_GridKind = CZUV3Doc::kGridMemberLoads;
    const CString type = Cell(0, 4);
    const CString p1 = Cell(0, 6);
    // A new type replaces the parameters with its defaults; undo brings the
    // type and the parameters back together.
    EXPECT_EQ(doc.SetGridCellText(0, 4, L"9", 1), 1);
    EXPECT_NE(Cell(0, 4), type);
    doc.OnEditUndo();
    EXPECT_EQ(Cell(0, 4), type);
    EXPECT_EQ(Cell(0, 6), p1);
    EXPECT_EQ(doc.m_MLoadArray[0]->m_dP[0], -3);
}

TEST_F(GridServices, ABatchOfCellsIsOneStepWithOneRefresh)
{
    AddFrame(4);
    doc.m_GridKind = CZUV3Doc::kGridNodes;
    const std::vector<uint8_t> model = doc.SaveDocumentData();
    const UINT level = doc.m_nUndoLevel;
    windows.calls.clear();
    {
        DocumentEdit edit(doc, EditResults::Discarded);
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(doc.SetGridCellText(edit, row, 2, L"5"), CellChange::ResultsDiscarded);
            EXPECT_EQ(doc.SetGridCellText(edit, row, 3, L"7"), CellChange::ResultsDiscarded);
        }
        EXPECT_EQ(doc.SetGridCellText(edit, 4, 2, L"5"), std::nullopt);
        EXPECT_TRUE(windows.calls.empty()); // nothing redrawn before the end
        edit.Commit();
    }
    EXPECT_EQ(windows.Count("redraw") + windows.Count("update"), 1);
    EXPECT_EQ(doc.m_nUndoLevel, level + 1);
    EXPECT_EQ(doc.m_NodeArray[3]->m_nY, 500);
    doc.OnEditUndo();
    EXPECT_EQ(doc.SaveDocumentData(), model);
}

TEST_F(GridServices, AppendedSectionsAreNamedAfterTheLastOne)
{
    doc.m_GridKind = CZUV3Doc::kGridSections;
    ASSERT_EQ(doc.GetGridRowCount(), 0);
    EXPECT_EQ(doc.AppendGridRow(1), 1);
    EXPECT_EQ(doc.AppendGridRow(1), 1);
    ASSERT_EQ(doc.GetGridRowCount(), 2);
    EXPECT_EQ(doc.m_SectArray[0]->GetName(), CString(L"C1"));
    EXPECT_EQ(doc.m_SectArray[1]->GetName(), CString(L"C2"));
    // A name without a number gets the suffix of the next name.
    doc.m_SectArray[1]->SetName(L"Beam");
    doc.m_SectArray[1]->m_byMemberKind = CSect::kBeam;
    EXPECT_EQ(doc.AppendGridRow(1), 1);
    EXPECT_EQ(doc.m_SectArray[2]->GetName(), NextElementName(L"Beam"));
    EXPECT_EQ(doc.m_SectArray[2]->m_byMemberKind, CSect::kBeam);
    // Each append is its own step.
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetGridRowCount(), 2);
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetGridRowCount(), 0);
}

TEST_F(GridServices, AddedRowsKeepTheResultsOnlyWhereTheTableAllows)
{
    AddFrame(2);
    const struct {
        int kind;
        bool appendKeeps, insertKeeps;
    } cases[] = {
        {CZUV3Doc::kGridNodes, false, false},     {CZUV3Doc::kGridMembers, false, false},
        {CZUV3Doc::kGridMaterials, true, false},  {CZUV3Doc::kGridSections, true, false},
        {CZUV3Doc::kGridOutputLoads, true, true}, {CZUV3Doc::kGridLateralBracing, true, true},
    };
    for (const auto& c : cases) {
        doc.m_GridKind = c.kind;
        const int rows = doc.GetGridRowCount();
        doc.m_bResults = TRUE;
        EXPECT_EQ(doc.AppendGridRow(1), 1) << c.kind;
        EXPECT_EQ(doc.m_bResults != FALSE, c.appendKeeps) << c.kind;
        // Appended inside the caller's level, as a paste does.
        doc.m_bResults = TRUE;
        {
            DocumentEdit edit(doc);
            EXPECT_EQ(doc.AppendGridRow(edit), 1) << c.kind;
            edit.Commit();
        }
        EXPECT_EQ(doc.m_bResults != FALSE, c.appendKeeps) << c.kind;
        doc.m_bResults = TRUE;
        EXPECT_EQ(doc.InsertGridRow(0, 1), 1) << c.kind;
        EXPECT_EQ(doc.m_bResults != FALSE, c.insertKeeps) << c.kind;
        EXPECT_EQ(doc.GetGridRowCount(), rows + 3) << c.kind;
    }
}

TEST_F(GridServices, CopiedRowsAreAppendedAsOneStep)
{
    AddFrame(4); // members 0 to 2
    doc.m_MembArray[1]->m_dWeightPerLength = 2.5;
    doc.m_GridKind = CZUV3Doc::kGridMembers;
    const std::vector<uint8_t> model = doc.SaveDocumentData();
    doc.m_bResults = TRUE;
    doc.CopyAppendGridRows(1, 2);
    ASSERT_EQ(doc.GetGridRowCount(), 5);
    for (int column = 1; column < 25; ++column) {
        EXPECT_EQ(Cell(3, column), Cell(1, column)) << column;
        EXPECT_EQ(Cell(4, column), Cell(2, column)) << column;
    }
    EXPECT_FALSE(doc.m_bResults);
    doc.OnEditUndo();
    EXPECT_EQ(doc.SaveDocumentData(), model);
    // A range beyond the table copies what there is; results are not copied.
    doc.CopyAppendGridRows(2, 9);
    EXPECT_EQ(doc.GetGridRowCount(), 4);
    doc.m_GridKind = CZUV3Doc::kGridStresses;
    doc.CopyAppendGridRows(0, 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"このデータは追加できません。"));
}

TEST_F(GridServices, RowsThatNeedWhatIsMissingAreRefusedWithTheReason)
{
    const struct {
        int kind;
        bool withNodes;
        const wchar_t* message; // null: refused silently
    } cases[] = {
        {CZUV3Doc::kGridMembers, false, L"節点を最低１つ作成してください。"},
        {CZUV3Doc::kGridSprings, false, L"節点を最低１つ作成してください。"},
        {CZUV3Doc::kGridWalls, false, L"節点を最低１つ作成してください。"},
        {CZUV3Doc::kGridMemberLoads, true, L"部材を最低１つ作成してください。"},
        {CZUV3Doc::kGridTemperatureLoads, true, L"部材を最低１つ作成してください。"},
        {CZUV3Doc::kGridRigidFloorLoads, true, L"剛床データを最低１つ作成してください。"},
        {CZUV3Doc::kGridDisplacements, true, L"計算結果は追加できません。"},
        {CZUV3Doc::kGridMemberDesign, true, L"このデータは追加できません。"},
        {CZUV3Doc::kGridNone, true, nullptr},
    };
    for (const auto& c : cases) {
        doc.OnNewDocument();
        if (c.withNodes)
            doc.AddNode(CNode());
        doc.m_GridKind = c.kind;
        const std::vector<uint8_t> model = doc.SaveDocumentData();
        const UINT level = doc.m_nUndoLevel;
        boxes.Clear();
        EXPECT_EQ(doc.AppendGridRow(1), 0) << c.kind;
        EXPECT_EQ(doc.InsertGridRow(0, 1), 0) << c.kind;
        if (c.message) {
            ASSERT_EQ(boxes.Texts().size(), 2u) << c.kind;
            EXPECT_EQ(boxes.Texts()[0], CString(c.message)) << c.kind;
        } else {
            EXPECT_TRUE(boxes.Texts().empty()) << c.kind;
        }
        EXPECT_EQ(doc.SaveDocumentData(), model) << c.kind;
        EXPECT_EQ(doc.m_nUndoLevel, level) << c.kind;
    }
}

TEST_F(GridServices, ThreeMemberLoadsInsertedAtRowZeroComeBeforeTheOthers)
{
    AddFrame(3);
    doc.AddMLoad(CMLoad(doc, 1, 1, CMLoad::kUniform));
    doc.AddMLoad(CMLoad(doc, 1, 2, CMLoad::kUniform));
    const CMLoad* first = doc.m_MLoadArray[0];
    const CMLoad* second = doc.m_MLoadArray[1];
    doc.m_GridKind = CZUV3Doc::kGridMemberLoads;
    doc.m_bResults = TRUE;
    const UINT level = doc.m_nUndoLevel;
    EXPECT_EQ(doc.InsertGridRow(0, 3), 1);
    ASSERT_EQ(doc.GetGridRowCount(), 5);
    for (int i = 0; i < 3; ++i) {
        const CMLoad* l = doc.m_MLoadArray[i];
        EXPECT_EQ(l->m_nMember, 0) << i;
        EXPECT_EQ(l->m_nNodeI, 0) << i;
        EXPECT_EQ(l->m_nNodeJ, 1) << i;
        EXPECT_EQ(l->m_nLoadCase, 0) << i;
        EXPECT_EQ(l->m_nType, CMLoad::kUniform) << i;
        EXPECT_EQ(l->m_nDirection, CMLoad::kGlobalZ) << i;
    }
    EXPECT_EQ(doc.m_MLoadArray[3], first);
    EXPECT_EQ(doc.m_MLoadArray[4], second);
    EXPECT_FALSE(doc.m_bResults);
    EXPECT_EQ(doc.m_nUndoLevel, level + 1);
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetGridRowCount(), 2);
    // Beyond the last row nothing is inserted; the row count itself appends.
    EXPECT_EQ(doc.InsertGridRow(3, 1), 0);
    EXPECT_EQ(doc.InsertGridRow(2, 1), 1);
    EXPECT_EQ(doc.GetGridRowCount(), 3);
}

TEST_F(GridServices, ThreeNodeRowsDeletedFromRowFiveTakeTheirCascades)
{
    AddFrame(10); // members i: nodes i, i + 1
    for (int node : {4, 6, 9}) {
        CNLoad l;
        l.m_nNode = node;
        doc.AddNLoad(l);
    }
    const CNode* kept8 = doc.m_NodeArray[8];
    doc.m_GridKind = CZUV3Doc::kGridNodes;
    const std::vector<uint8_t> model = doc.SaveDocumentData();
    EXPECT_EQ(doc.DeleteGridRows(5, 3), 1);
    EXPECT_EQ(doc.GetGridRowCount(), 7);
    EXPECT_EQ(doc.m_NodeArray[5], kept8);
    // Members 4 to 7 touched nodes 5 to 7; the rest follow the renumbering.
    ASSERT_EQ(doc.m_ZUV.m_nMemb, 5);
    const int expected[5][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 6}};
    for (int m = 0; m < 5; ++m) {
        EXPECT_EQ(doc.m_MembArray[m]->m_nNodeI, expected[m][0]) << m;
        EXPECT_EQ(doc.m_MembArray[m]->m_nNodeJ, expected[m][1]) << m;
    }
    ASSERT_EQ(doc.m_ZUV.m_nNLoad, 2);
    EXPECT_EQ(doc.m_NLoadArray[0]->m_nNode, 4);
    EXPECT_EQ(doc.m_NLoadArray[1]->m_nNode, 6);
    doc.OnEditUndo();
    EXPECT_EQ(doc.SaveDocumentData(), model);
    // Rows beyond the table are refused.
    EXPECT_EQ(doc.DeleteGridRows(8, 3), 0);
    EXPECT_EQ(doc.SaveDocumentData(), model);
}

TEST_F(GridServices, ResultRowsAreNeitherAddedNorDeleted)
{
    AddFrame(2);
    doc.m_GridKind = CZUV3Doc::kGridStresses;
    doc.m_StrsArray.Add(new CStrs);
    doc.m_bResults = TRUE;
    EXPECT_EQ(doc.DeleteGridRows(0, 1), 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"このデータは（ここでは）削除できません。"));
    EXPECT_EQ(doc.SetGridCellText(0, 1, L"5", 1), 1);
    EXPECT_EQ(doc.GetGridRowCount(), 1);
}

TEST_F(GridServices, SelectingAStressRowBeyondTheMembersSelectsItsWall)
{
    AddFrame(3); // two members
    const int corners[4] = {0, 1, 2, 0};
    CWall none(L"W1", CWall::kNone, 0, corners, 20.0, 1.0);
    CWall effective(L"W2", CWall::kElement, 0, corners, 20.0, 1.0);
    doc.AddWall(effective);
    doc.AddWall(none);
    doc.AddWall(effective);
    ASSERT_FALSE(doc.m_WallArray[1]->IsEffective());
    const int elements = 2 + 2; // members and effective walls per load case
    for (int i = 0; i < 2 * elements; ++i)
        doc.m_StrsArray.Add(new CStrs);
    doc.m_bResults = TRUE;
    doc.m_GridKind = CZUV3Doc::kGridStresses;
    const struct {
        int row;
        int member; // -1: none
        int wall;   // -1: none
    } cases[] = {
        {1, 1, -1},
        {2, -1, 0},
        {3, -1, 2}, // the wall without effect has no row
        {elements + 3, -1, 2},
        {elements, 0, -1},
    };
    for (const auto& c : cases) {
        for (CWall* w : {doc.m_WallArray[0], doc.m_WallArray[1], doc.m_WallArray[2]})
            w->m_bSelected = false;
        for (int m = 0; m < 2; ++m)
            doc.m_MembArray[m]->m_bSelected = false;
        doc.m_nSelWall = doc.m_nSelMemb = 0;
        windows.calls.clear();
        doc.SelectGridRowElements(c.row);
        for (int w = 0; w < 3; ++w)
            EXPECT_EQ(doc.m_WallArray[w]->m_bSelected, w == c.wall) << c.row << " wall " << w;
        for (int m = 0; m < 2; ++m)
            EXPECT_EQ(doc.m_MembArray[m]->m_bSelected, m == c.member) << c.row << " member " << m;
        EXPECT_EQ(doc.m_nSelWall, c.wall >= 0 ? 1 : 0) << c.row;
        EXPECT_EQ(doc.m_nSelMemb, c.member >= 0 ? 1 : 0) << c.row;
        EXPECT_EQ(windows.calls, Calls{"redraw"}) << c.row;
    }
}

TEST_F(GridServices, TogglingOneOfTwoSelectedNodesKeepsTheSelectionFlag)
{
    AddFrame(3);
    for (int i = 0; i < 3; ++i)
        doc.m_NodeArray[i]->m_nState |= 1; // displayed
    doc.m_GridKind = CZUV3Doc::kGridNodes;
    doc.SelectGridRowElements(0);
    doc.SelectGridRowElements(2);
    EXPECT_EQ(doc.m_nSelNode, 1);
    doc.SelectGridRowElements(0);
    EXPECT_FALSE(doc.m_NodeArray[0]->IsSelected());
    EXPECT_EQ(doc.m_nSelNode, 1);
    doc.SelectGridRowElements(2);
    EXPECT_EQ(doc.m_nSelNode, 0);
}

namespace {

int LeadingInt(const CString& text)
{
    return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}

} // namespace

TEST_F(GridServices, ColumnChoicesMatchTheirCountAndPointAtTheCellsValue)
{
    AddFrame(2);
    for (int kind : {CZUV3Doc::kGridSprings, CZUV3Doc::kGridGroups, CZUV3Doc::kGridMemberLoads,
                     CZUV3Doc::kGridRigidFloorLoads, CZUV3Doc::kGridOutputLoads, CZUV3Doc::kGridFloorLoads,
                     CZUV3Doc::kGridFloorFramings, CZUV3Doc::kGridFloorFramings}) {
        doc.m_GridKind = kind;
        ASSERT_EQ(doc.AppendGridRow(1), 1) << kind;
    }
    // The second framing's first panel is the first framing.
    doc.PeekRecord<CSlab>(1)->m_nPanel[0] = -1;
    const struct {
        int kind;
        int column;
        int count; // 0: free text
        int row = 0;
    } cases[] = {
        {CZUV3Doc::kGridNodes, CNode::kColRestraintX, 2},
        {CZUV3Doc::kGridNodes, CNode::kColX, 0},
        {CZUV3Doc::kGridFloorFramings, CSlab::kColPanel1, 4, 1}, // none, one floor load, two framings
        {CZUV3Doc::kGridFloorFramings, CSlab::kColPanel1, 4, 0},
        {CZUV3Doc::kGridMaterials, 1, 0},
        {CZUV3Doc::kGridMaterials, 2, 5},
        {CZUV3Doc::kGridGroups, 3, 3},
        {CZUV3Doc::kGridGroups, 4, 2},
        {CZUV3Doc::kGridMemberLoads, 4, 10},
        {CZUV3Doc::kGridMemberLoads, 5, 6},
        {CZUV3Doc::kGridMemberLoads, 13, 2},
        {CZUV3Doc::kGridMemberLoads, 6, 0},
        {CZUV3Doc::kGridRigidFloorLoads, 2, 1}, // one per group
        {CZUV3Doc::kGridOutputLoads, 22, 2},
        {CZUV3Doc::kGridSprings, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " column " << c.column);
        doc.m_GridKind = c.kind;
        EXPECT_EQ(doc.GetGridColumnChoiceCount(c.row, c.column), c.count);
        EXPECT_EQ(doc.GetGridColumnChoiceCount(-1, c.column), 0);
        EXPECT_EQ(doc.GetGridColumnChoiceCount(doc.GetGridRowCount(), c.column), 0);
        ChoiceList choices;
        const int current = doc.GetGridColumnChoices(c.row, c.column, choices);
        if (c.count == 0) {
            EXPECT_EQ(choices.GetCount(), 0);
            if (c.kind == CZUV3Doc::kGridSprings) {
                EXPECT_EQ(current, -1);
            }
            continue;
        }
        ASSERT_EQ(choices.GetCount(), c.count);
        ASSERT_GE(current, 0);
        ASSERT_LT(current, c.count);
        // The chosen item carries the number the cell shows.
        EXPECT_EQ(LeadingInt(choices[current]), LeadingInt(Cell(c.row, c.column)));
    }
}

TEST_F(GridServices, ColumnWidthsAreClampedStoredPerKindAndScaledOnReading)
{
    const struct {
        int kind;
        int column;
        int width;
        int scale;
        int expected;
    } cases[] = {
        {CZUV3Doc::kGridNodes, 1, 80, 100, 80},
        {CZUV3Doc::kGridNodes, 1, 80, 150, 120},
        {CZUV3Doc::kGridMembers, 2, 3, 100, 10},     // narrower than allowed
        {CZUV3Doc::kGridMembers, 2, 300, 100, 255},  // wider than a width can be
        {CZUV3Doc::kGridMembers, 2, 200, 200, 255},  // scaled beyond the widest
        {CZUV3Doc::kGridMaterials, 0, 201, 50, 100}, // truncated
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " width " << c.width << " scale " << c.scale);
        doc.m_GridKind = c.kind;
        doc.m_nGridColWidthScale = c.scale;
        doc.SetGridColWidth(c.column, c.width);
        EXPECT_EQ(doc.GetGridColWidth(c.column), c.expected);
    }
}

TEST_F(GridServices, AWidthOutsideTheKindsColumnsTouchesNoOtherKind)
{
    doc.m_nGridColWidthScale = 100;
    doc.m_GridKind = CZUV3Doc::kGridMembers;
    doc.SetGridColWidth(0, 77);
    doc.m_GridKind = CZUV3Doc::kGridNodes;
    const int nodeColumns = doc.m_GridColCounts[CZUV3Doc::kGridNodes];
    for (int column : {-1, nodeColumns}) {
        doc.SetGridColWidth(column, 200);
        EXPECT_EQ(doc.GetGridColWidth(column), 0) << column;
    }
    doc.m_GridKind = CZUV3Doc::kGridMembers;
    EXPECT_EQ(doc.GetGridColWidth(0), 77);
}
