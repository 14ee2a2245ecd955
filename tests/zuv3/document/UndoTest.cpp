#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "tests/support/UndoBytes.h"
#include "tests/zuv3/support/ModelBuilder.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/document/NodeNumbering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <vector>

namespace {

class Undo : public ::testing::Test {
protected:
    void SetUp() override { doc.OnNewDocument(); }

    // A front view at full size on a device of 254 dpi with the origin at
    // the device's origin: a node at (x, y, z) stands at (x, -z).
    void UseFullSizeElevation()
    {
        CViewPos& v = doc.m_ViewPos;
        v.m_nTilt = v.m_nInPlane = v.m_nPlan = 0;
        v.m_nScale = 1;
        v.m_ptOrigin = CPoint(0, 0);
        doc.m_OutputDpi[0] = doc.m_OutputDpi[1] = 254;
    }

    CNode* Add(int x, int index = -1)
    {
        CNode n;
        n.m_nX = x;
        n.m_nY = 2 * x;
        n.m_nRestraint = x % 64;
        return doc.AddNode(n, index);
    }

    // The model as stored: the live nodes, the labels and the registered
    // views in their file layouts, with the node numbers and the counts.
    std::vector<uint8_t> Model()
    {
        CMemFile f;
        f.SetFilePath(L"m.zu3");
        {
            CArchive ar(&f, CArchive::store);
            ar << doc.m_ZUV.m_nNode;
            for (int i = 0; i < doc.m_ZUV.m_nNode; ++i)
                ar.WriteObject(doc.m_NodeArray[i]);
            ar << static_cast<int32_t>(doc.m_LabelArray.GetSize());
            for (CLabel* l : doc.m_LabelArray)
                ar.WriteObject(l);
            ar << static_cast<int32_t>(doc.m_ViewPosArray.GetSize());
            for (CViewPos* v : doc.m_ViewPosArray)
                ar.WriteObject(v);
            doc.m_ViewPos.Serialize(ar);
        }
        return f.Data();
    }

    CZUV3Doc doc;
};

} // namespace

TEST_F(Undo, AddChangeAndDeleteAreUndoneAndRedone)
{
    const auto empty = Model();

    doc.PushUndoLevel(1);
    Add(100);
    Add(200);
    Add(300);
    Add(150, 1);
    const auto added = Model();

    doc.PushUndoLevel(1);
    doc.RecordChange<CNode>(2);
    CNode* n = doc.GetNode(2);
    n->m_nZ = 999;
    n->m_nRestraint = 63;
    n->m_bySkewOrder = 4;
    const auto changed = Model();

    doc.PushUndoLevel(1);
    ASSERT_EQ(doc.DeleteNode(1), 1);
    ASSERT_EQ(doc.DeleteNode(0), 1);
    const auto deleted = Model();
    EXPECT_EQ(doc.m_ZUV.m_nNode, 2);
    EXPECT_EQ(doc.m_NodeArray[0]->m_nNumber, 1);
    EXPECT_EQ(doc.m_NodeArray[0]->m_nZ, 999);

    doc.OnEditUndo();
    EXPECT_EQ(Model(), changed);
    doc.OnEditUndo();
    EXPECT_EQ(Model(), added);
    doc.OnEditUndo();
    EXPECT_EQ(Model(), empty);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_TRUE(doc.CanRedo());

    doc.OnEditRedo();
    EXPECT_EQ(Model(), added);
    doc.OnEditRedo();
    EXPECT_EQ(Model(), changed);
    doc.OnEditRedo();
    EXPECT_EQ(Model(), deleted);
    EXPECT_FALSE(doc.CanRedo());

    // And back once more: the records alternate between the two directions.
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_EQ(Model(), added);
}

TEST_F(Undo, UndoCountKeepsTheNewestLevels)
{
    ASSERT_EQ(doc.m_nUndoCount, 15);
    std::vector<std::vector<uint8_t>> states{Model()};
    for (int step = 0; step < 16; ++step) {
        EXPECT_EQ(doc.PushUndoLevel(1), step < 15 ? step + 1 : 15);
        Add(step * 10);
        states.push_back(Model());
    }
    // The first step is gone: fifteen undos lead to the model after it.
    for (int k = 0; k < 15; ++k) {
        ASSERT_TRUE(doc.CanUndo()) << k;
        doc.OnEditUndo();
        EXPECT_EQ(Model(), states[15 - k]);
    }
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(doc.m_ZUV.m_nNode, 1);
    doc.OnEditUndo(); // disabled: nothing happens
    EXPECT_EQ(doc.m_ZUV.m_nNode, 1);
    for (const auto& u : doc.GetUndoList())
        EXPECT_GE(u->m_nLevel, 1u);
}

TEST_F(Undo, SmallUndoCountTrimsTheOldestRecords)
{
    // A document keeps its undo count in the profile when it goes: the
    // documents of later tests must not start with the small one.
    struct RestoreCount {
        CZUV3Doc& doc;
        int32_t count;
        ~RestoreCount() { doc.m_nUndoCount = count; }
    } restore{doc, doc.m_nUndoCount};
    doc.m_nUndoCount = 2;
    for (int step = 0; step < 4; ++step) {
        doc.PushUndoLevel(0);
        Add(step);
        Add(step + 100);
    }
    EXPECT_EQ(doc.m_nUndoLevel, 2u);
    ASSERT_EQ(doc.GetUndoList().size(), 4u);
    EXPECT_EQ(doc.GetUndoList()[0]->m_nLevel, 1u);
    EXPECT_EQ(doc.GetUndoList()[0]->m_nIndex, 4);
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(doc.m_ZUV.m_nNode, 4);
}

TEST_F(Undo, NewChangeAfterUndoDropsTheRedoHistory)
{
    doc.PushUndoLevel(0);
    Add(1);
    doc.PushUndoLevel(0);
    Add(2);
    doc.OnEditUndo();
    ASSERT_TRUE(doc.CanRedo());
    doc.PushUndoLevel(0);
    EXPECT_FALSE(doc.CanRedo());
    Add(3);
    for (const auto& u : doc.GetUndoList()) {
        if (u->m_nLevel == 2) {
            EXPECT_EQ(u->Value<CNode>()->m_nX, 3);
        }
    }
    EXPECT_EQ(doc.GetUndoList().size(), 2u);
    doc.OnEditRedo(); // nothing to redo
    EXPECT_EQ(doc.m_ZUV.m_nNode, 2);
}

TEST_F(Undo, SuspendedRecordingOpensNoLevelAndRecordsNothing)
{
    doc.m_bUndoSuspended = TRUE;
    EXPECT_EQ(doc.PushUndoLevel(1), -1);
    Add(5);
    doc.AddLabel(L"x", CRect(), nullptr);
    EXPECT_EQ(doc.m_nUndoLevel, 0u);
    EXPECT_TRUE(doc.GetUndoList().empty());
}

TEST_F(Undo, LabelAddMoveAndDeleteAreUndone)
{
    doc.PushUndoLevel(0);
    doc.AddLabel(L"one", CRect(0, 0, 10, 10), nullptr);
    CLabel tmpl;
    tmpl.m_block.colour = 0x00FF00;
    doc.AddLabel(L"two\r\nlines", CRect(5, 5, 80, 40), &tmpl);
    const auto added = Model();

    doc.PushUndoLevel(0);
    doc.AddUndoValue(kUndoLabelRect, doc.m_LabelArray[1]->m_block.rect, 1);
    doc.m_LabelArray[1]->m_block.rect.OffsetRect(30, 7);
    const auto moved = Model();

    doc.PushUndoLevel(0);
    ASSERT_EQ(doc.DeleteLabel(0), 1);
    const auto deleted = Model();
    ASSERT_EQ(doc.m_LabelArray.GetSize(), 1);

    doc.OnEditUndo();
    EXPECT_EQ(Model(), moved);
    EXPECT_EQ(doc.m_LabelArray[0]->GetText(), CString(L"one"));
    doc.OnEditUndo();
    EXPECT_EQ(Model(), added);
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_LabelArray.GetSize(), 0);
    doc.OnEditRedo();
    EXPECT_EQ(Model(), added);
    EXPECT_EQ(doc.m_LabelArray[1]->m_block.colour, 0x00FF00u);
    doc.OnEditRedo();
    doc.OnEditRedo();
    EXPECT_EQ(Model(), deleted);
}

TEST_F(Undo, LabelOnlyUndoStillDiscardsResults)
{
    doc.PushUndoLevel(0);
    doc.AddLabel(L"x", CRect(), nullptr);
    doc.m_bResults = TRUE;
    doc.OnEditUndo();
    EXPECT_FALSE(doc.m_bResults);
}

TEST_F(Undo, FieldExchangesOfNodesAndDisplay)
{
    UseFullSizeElevation();
    CNode* n = Add(10);
    n->SetCoords(doc, 10, 20, 30);
    n->m_byFrame[2] = 4;
    n->m_nFloorHeight = 50;

    doc.PushUndoLevel(1);
    doc.AddUndoValue(kUndoNodeCoords, std::array<int32_t, 3>{10, 20, 30}, 0);
    n->SetCoords(doc, 70, 80, 90);
    doc.AddUndoValue(kUndoNodeRestraint, n->m_nRestraint, 0);
    n->m_nRestraint = 7;
    doc.AddUndoValue(kUndoNodeFrames, std::array<BYTE, 3>{0, 0, 4}, 0);
    n->m_byFrame[0] = 9;
    doc.AddUndoValue(kUndoNodeFloorHeight, n->m_nFloorHeight, 0);
    n->m_nFloorHeight = -5;
    doc.AddUndoValue(kUndoNodeState, n->m_nState, 0);
    n->m_nState = 0;
    doc.AddUndoValue(kUndoPrintRange, doc.m_ViewPos.m_rcPrint, -1);
    doc.m_ViewPos.m_rcPrint = CRect(1, 1, 2, 2);

    doc.OnEditUndo();
    EXPECT_EQ(n->m_nX, 10);
    EXPECT_EQ(n->m_nZ, 30);
    EXPECT_EQ(n->m_ptScreen, CPoint(10, -30));
    EXPECT_EQ(n->m_nRestraint, 10);
    EXPECT_EQ(n->m_byFrame[0], 0);
    EXPECT_EQ(n->m_byFrame[2], 4);
    EXPECT_EQ(n->m_nFloorHeight, 50);
    EXPECT_EQ(n->m_nState, CNode::kDefaultState);
    EXPECT_TRUE(doc.m_ViewPos.m_rcPrint.IsRectNull());

    doc.OnEditRedo();
    EXPECT_EQ(n->m_nY, 80);
    EXPECT_EQ(n->m_ptScreen, CPoint(70, -90));
    EXPECT_EQ(n->m_nRestraint, 7);
    EXPECT_EQ(n->m_byFrame[0], 9);
    EXPECT_EQ(n->m_nFloorHeight, -5);
    EXPECT_EQ(n->m_nState, 0);
    EXPECT_EQ(doc.m_ViewPos.m_rcPrint, CRect(1, 1, 2, 2));
}

TEST_F(Undo, ChangeOfANodeRecomputesItsScreenPosition)
{
    CNode* n = Add(10);
    UseFullSizeElevation();
    doc.PushUndoLevel(1);
    doc.RecordChange<CNode>(0);
    n->m_nX = 500;
    n->m_nZ = 40;
    n->m_ptScreen = CPoint(-1, -1);
    doc.OnEditUndo();
    EXPECT_EQ(n->m_nX, 10);
    EXPECT_EQ(n->m_ptScreen, CPoint(10, 0));
    doc.OnEditRedo();
    EXPECT_EQ(n->m_ptScreen, CPoint(500, -40));
}

TEST_F(Undo, SelectionFlagsAreRecomputed)
{
    CNode* a = Add(1);
    Add(2);
    doc.m_nSelSLoad = 1;
    doc.PushUndoLevel(0);
    doc.RecordChange<CNode>(0);
    a->m_nX = 5;
    a->SetSelected(TRUE);
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_nSelNode, 1); // the flag lives in memory, not in the snapshot
    a->SetSelected(FALSE);
    doc.OnEditRedo();
    EXPECT_EQ(doc.m_nSelNode, 0);
    // Hidden nodes do not count.
    a->SetSelected(TRUE);
    a->m_nState &= ~1;
    doc.UpdateSelectionFlags();
    EXPECT_EQ(doc.m_nSelNode, 0);
    EXPECT_EQ(doc.m_nSelSLoad, 1);
}

TEST_F(Undo, UnknownCodesChangeNothing)
{
    Add(1);
    const auto before = Model();
    doc.PushUndoLevel(0);
    doc.AddUndoValue(999, 5, 0);
    doc.AddUndo(80, nullptr, 0); // a kind without a table
    doc.OnEditUndo();
    doc.OnEditRedo();
    EXPECT_EQ(Model(), before);
}

// ---- undo gives back what the change stored ----

namespace {

// A model that undo and redo must give back exactly, compared as saved.
class ExactUndo : public ::testing::Test {
protected:
    void SetUp() override { doc.OnNewDocument(); }
    std::vector<uint8_t> Bytes() { return ModelBytes(doc); }

    ScriptedMessageBoxes boxes;
    CZUV3Doc doc;
};

} // namespace

TEST_F(ExactUndo, EmptyGroupRowInsertedAndNodeRowAppendedUndoneKeepTheRigidFloor)
{
    ModelBuilder b(doc);
    for (int x : {0, 600, 1200})
        b.Node(x, 0, 400);
    CGroup floor(L"2F", CGroup::kRigidFloorBit | 3);
    for (int n : {0, 1, 2})
        floor.AddNode(n);
    doc.AddGroup(floor);
    ForgetUndo(doc);
    const std::vector<uint8_t> before = Bytes();

    doc.m_GridKind = CZUV3Doc::kGridGroups;
    ASSERT_EQ(doc.InsertGridRow(0, 1), 1);
    doc.m_GridKind = CZUV3Doc::kGridNodes;
    ASSERT_EQ(doc.AppendGridRow(TRUE), 1);
    const std::vector<uint8_t> after = Bytes();
    ASSERT_EQ(doc.m_nUndoLevel, 2u);

    doc.OnEditUndo();
    EXPECT_EQ(doc.GetRecordCount<CGroup>(), 2) << "the empty group stays until its own step is undone";
    doc.OnEditRedo();
    ExpectUndoneAndRedone(doc, before, after);
    ASSERT_EQ(doc.GetRecordCount<CGroup>(), 2);
    EXPECT_EQ(doc.PeekRecord<CGroup>(1)->GetName(), CString(L"2F"));
    EXPECT_EQ(doc.PeekRecord<CGroup>(1)->m_Nodes.GetSize(), 3);
}

TEST_F(ExactUndo, DeletingANodeDeletesOnlyTheGroupsItEmptied)
{
    ModelBuilder b(doc);
    for (int x : {0, 600})
        b.Node(x);
    doc.AddGroup(CGroup(L"empty", 3));
    CGroup lone(L"lone", 3);
    lone.AddNode(1);
    doc.AddGroup(lone);
    doc.PushUndoLevel(1);
    ASSERT_EQ(doc.DeleteNode(1), 1);
    ASSERT_EQ(doc.GetRecordCount<CGroup>(), 1);
    EXPECT_EQ(doc.PeekRecord<CGroup>(0)->GetName(), CString(L"empty"));
}

TEST_F(ExactUndo, SectionsDeletedInUseByForceAndMadeAnewComeBackOnRedo)
{
    ModelBuilder b(doc);
    b.Material(20500, 7900);
    b.Section(0, 100, 50, 50, 500, 4000, 3000, L"C1");
    b.Section(0, 50, 25, 25, 200, 2000, 1000, L"G1");
    for (int x : {0, 600, 1200})
        b.Node(x);
    b.Member(0, 1, 0);
    b.Member(1, 2, 1);
    ForgetUndo(doc);
    const std::vector<uint8_t> before = Bytes();

    // Both sections erased, the question of each answered No (force), and
    // two new ones made: the members are on the first new one.
    boxes.Plan(IDNO);
    boxes.Plan(IDNO);
    doc.PushUndoLevel(1);
    ASSERT_EQ(doc.DeleteSect(1), 1);
    ASSERT_EQ(doc.DeleteSect(0), 1);
    doc.AddSect(CSect(L"N1", 0, 10, 5, 5, 20, 40, 30));
    doc.AddSect(CSect(L"N2", 0, 20, 5, 5, 20, 40, 30));
    const std::vector<uint8_t> after = Bytes();
    ExpectUndoneAndRedone(doc, before, after);
    EXPECT_EQ(doc.PeekRecord<CMemb>(0)->m_nSection, 0);
    EXPECT_EQ(doc.PeekRecord<CMemb>(1)->m_nSection, 0);
}

TEST_F(ExactUndo, OutputLoadRowInsertedAndUndoneGivesTheEccentricityCasesBack)
{
    doc.AddComb(L"C1", 0, 1.0);
    doc.AddComb(L"C2", 1, 1.0);
    // The flag, then the cases of the eccentricity command; case 2 is not
    // made yet.
    const int32_t ecc[] = {0, 0, 1, 2};
    std::copy(std::begin(ecc), std::end(ecc), doc.m_EccChoices);
    ForgetUndo(doc);
    const std::vector<uint8_t> before = Bytes();
    doc.m_GridKind = CZUV3Doc::kGridOutputLoads;
    ASSERT_EQ(doc.InsertGridRow(1, 1), 1);
    const std::vector<uint8_t> after = Bytes();
    doc.OnEditUndo();
    EXPECT_EQ(std::vector<int32_t>(doc.m_EccChoices, doc.m_EccChoices + 4), std::vector<int32_t>(ecc, ecc + 4));
    doc.OnEditRedo();
    ExpectUndoneAndRedone(doc, before, after);
}

namespace {

// A point load along a chain of two members on a line, nodes 0, 1, 2 from
// x = 1033.1 cm down to 0: the load runs from node 0 to node 2 with its
// force at 1.402 cm and 700.3 cm.
void ChainLoadModel(CZUV3Doc& doc)
{
    ModelBuilder b(doc);
    b.Material(20500, 7900);
    b.Section(0, 100, 50, 50, 500, 4000, 3000, L"C1");
    for (double x : {1033.1, 410.7, 0.0})
        b.Node(x);
    b.Member(0, 1, 0);
    b.Member(1, 2, 0);
    CMLoad load;
    load.m_nNodeI = 0;
    load.m_nNodeJ = 2;
    load.m_nType = CMLoad::kPoint;
    load.m_nDirection = CMLoad::kGlobalZ;
    load.m_dP[0] = -10;
    load.m_dP[1] = 1.402;
    load.m_dP[2] = -5;
    load.m_dP[3] = 700.3;
    doc.AddMLoad(load);
    doc.BuildMemberLengthGraph();
}

} // namespace

TEST_F(ExactUndo, NodeOrderCommandsUndoneGiveTheChainLoadPositionsBack)
{
    const struct {
        const char* command;
        std::function<void(CZUV3Doc&)> run;
    } cases[] = {
        {"node number swap", [](CZUV3Doc& d) { ASSERT_TRUE(d.SwapNodeNumbers(0, 2)); }},
        {"renumbering", [](CZUV3Doc& d) { ASSERT_TRUE(RenumberNodesFrom(d, 2)); }},
        {"data sort by coordinates", [](CZUV3Doc& d) { d.SortData(1, 1, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        doc.OnNewDocument();
        ChainLoadModel(doc);
        ForgetUndo(doc);
        const std::vector<uint8_t> before = Bytes();
        c.run(doc);
        const std::vector<uint8_t> after = Bytes();
        // The load now runs from the new node 0 to node 2, mirrored over the
        // chain.
        const CMLoad& load = *doc.PeekRecord<CMLoad>(0);
        EXPECT_LT(load.m_nNodeI, load.m_nNodeJ);
        EXPECT_NEAR(load.m_dP[1], 1033.1 - 1.402, 1e-9);
        ExpectUndoneAndRedone(doc, before, after);
        EXPECT_EQ(doc.PeekRecord<CMLoad>(0)->m_dP[1], load.m_dP[1]);
        doc.OnEditUndo();
        EXPECT_EQ(doc.PeekRecord<CMLoad>(0)->m_dP[1], 1.402);
        EXPECT_EQ(doc.PeekRecord<CMLoad>(0)->m_dP[3], 700.3);
    }
}
