/*
 * Checks the document's undo and redo by comparing table or model bytes taken before and after a
 * change. Each command runs inside one level opened with PushUndoLevel; the test then undoes and
 * redoes it and requires the bytes to match exactly. Other tests cover several rules: recording
 * stops while undo is suspended, the undo count limits how many levels are kept, a new command
 * drops the redo history, results are discarded, and grid cell edits are taken back through their
 * own table. The ExactUndo tests use ModelBytes around grid row, node, section and node-order
 * commands, with the exact stored numbers expected back.
 */
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "tests/support/UndoBytes.h"

#include <functional>
#include <string>

using namespace zuv2;

namespace {

// Fixture whose Model gives each command below records to change and cross-references to shift.
// Undo must restore those references along with the records themselves.
class Undo : public DocumentFixture {
protected:
    // A model with a record of every kind the document adds and references
    // between them.
    void Model()
    {
        // The indices used below (nodes up to 3, members up to 2) rely on what Frame(4) adds.
        Frame(4);
        CMate mate;
        doc.AddMate(mate);
        Sect(L"C1");
        Sect(L"C2");
        // Member 2 refers to section 1, so inserting or deleting a section changes a member field
        // that undo has to give back.
        doc.GetMemb(2)->section = 1;
        CSprg sprg;
        // Spring, wall, loads, displacement and group all refer to nodes 1, 2 or 3. Deleting node
        // 1 or node 3 therefore reaches into several tables at once.
        sprg.node = 3;
        doc.AddSprg(sprg);
        CWall wall;
        const int32_t corners[4] = {0, 1, 3, 2};
        std::copy(std::begin(corners), std::end(corners), wall.m_nCorner);
        doc.AddWall(wall);
        CNLoad nload;
        nload.m_nNode = 2;
        doc.AddNLoad(nload);
        CMLoad mload;
        mload.m_nNodeI = 1;
        mload.m_nNodeJ = 2;
        doc.AddMLoad(mload);
        CTLoad tload;
        tload.m_nMember = 2;
        tload.m_dTU = 10;
        doc.AddTLoad(tload);
        CNDisp ndisp;
        ndisp.node = 1;
        doc.AddNDisp(ndisp);
        doc.AddComb(L"LC1", 0, 1.0);
        CGroup group;
        // Nodes are added out of order (3, then 1), so an undone deletion must restore the list in
        // this order, not sorted.
        group.m_Nodes.Add(3);
        group.m_Nodes.Add(1);
        doc.AddGroup(group);
        doc.AddDLenb(CDLenb());
        doc.AddDLenb(CDLenb());
        doc.GetMemb(0)->lateralRestraint = 2;
        doc.GetMemb(1)->lateralRestraint = -1;
        CHinji hinji;
        hinji.member = 1;
        doc.AddHinji(hinji);
        int at = -1;
        CLabel* label = doc.InsertLabel(at);
        label->m_strText = L"ABCDEFGH";
        label->m_block.rect = CRect(1, 2, 30, 40);
        doc.BuildMemberLengthGraph();
    }
};

// One entry of the family list: the name goes to SCOPED_TRACE, and run makes the change on the
// document.
struct Command {
    const char* name;
    std::function<void(CZUV2Doc&)> run;
};

} // namespace

// Every operation undone gives the tables back byte for byte, and redone
// gives the state after the operation again.
TEST_F(Undo, EveryFamilyUndoneAndRedoneReturnsTheSameTables)
{
    // One scripted box set serves every round; each round plans two No answers before its command
    // runs.
    ScriptedMessageBoxes boxes;
    // Insertions at index 0 or 1 shift the indices that other records hold. Undo must shift them
    // back, not just remove the new row.
    const Command commands[] = {
        {"node inserted at 0", [](CZUV2Doc& d) { d.AddNode(CNode(-100, 0), 0); }},
        {"member inserted at 1", [](CZUV2Doc& d) { d.AddMemb(CMemb(3, 0, 1, 0.5), 1); }},
        {"section inserted at 0", [](CZUV2Doc& d) { d.AddSect(*d.GetSect(1), 0); }},
        {"material inserted at 0", [](CZUV2Doc& d) { d.AddMate(*d.GetMate(0), 0); }},
        {"group appended with nodes",
         [](CZUV2Doc& d) {
             CGroup g;
             g.m_Nodes.Add(2);
             g.m_Nodes.Add(0);
             d.AddGroup(g);
         }},
        {"lateral bracing inserted at 0", [](CZUV2Doc& d) { d.AddDLenb(CDLenb(), 0); }},
        {"node 1 deleted", [](CZUV2Doc& d) { d.DeleteNode(1); }},
        {"node 3 deleted", [](CZUV2Doc& d) { d.DeleteNode(3); }},
        {"member 1 deleted with loads", [](CZUV2Doc& d) { d.DeleteMemb(1, true); }},
        {"section 0 deleted", [](CZUV2Doc& d) { d.DeleteSect(0); }},
        {"material 0 deleted", [](CZUV2Doc& d) { d.DeleteMate(0); }},
        {"group deleted", [](CZUV2Doc& d) { d.DeleteGroup(0); }},
        {"lateral bracing 0 deleted", [](CZUV2Doc& d) { d.DeleteDLenb(0); }},
        {"output load deleted", [](CZUV2Doc& d) { d.DeleteComb(0); }},
        {"spring, loads, displacement, wall, restraint change deleted",
         [](CZUV2Doc& d) {
             // Seven deletions share the single level opened before run, so one undo has to bring
             // all of them back together.
             d.DeleteSprg(0);
             d.DeleteNLoad(0);
             d.DeleteMLoad(0);
             d.DeleteTLoad(0);
             d.DeleteNDisp(0);
             d.DeleteWall(0);
             d.DeleteHinji(0);
         }},
        {"member changed", [](CZUV2Doc& d) {
             // RecordChange comes before the edits, so the level stores member 2's old values. If
             // it were recorded after, undo would store and restore the new ones.
             d.RecordChange<CMemb>(2);
             d.GetMemb(2)->weight = 7.5;
             d.GetMemb(2)->endCode[1] = CMemb::kPin;
         }},
        {"member reversed", [](CZUV2Doc& d) { d.ReverseMember(2); }},
        {"member ends normalized",
         [](CZUV2Doc& d) {
             // Member 0 is reversed and member 1 is given the same node at both ends, each
             // recorded first. NormalizeMemberEnds then has two members to act on, all within one
             // level.
             d.RecordChange<CMemb>(0);
             std::swap(d.GetMemb(0)->nodeI, d.GetMemb(0)->nodeJ);
             d.RecordChange<CMemb>(1);
             d.GetMemb(1)->nodeJ = d.GetMemb(1)->nodeI;
             d.NormalizeMemberEnds();
         }},
        {"label deleted", [](CZUV2Doc& d) { d.DeleteLabel(0); }},
        {"label added", [](CZUV2Doc& d) { d.AddLabel(L"A", CRect(5, 5, 50, 20), d.m_LabelArray[0]); }},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        // Each round starts from an empty document and the same model, so no command sees
        // another's changes.
        doc.DeleteContents();
        Model();
        // Sections and materials in use are deleted by force.
        boxes.Plan(IDNO);
        boxes.Plan(IDNO);
        const std::vector<uint8_t> before = TableBytes();
        // Opens the level that the command's records go into; the round stops if no level opens.
        ASSERT_GE(doc.PushUndoLevel(1), 1);
        c.run(doc);
        const std::vector<uint8_t> after = TableBytes();
        // The command must change something; otherwise the equality checks after undo would prove
        // nothing.
        EXPECT_NE(after, before);
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before);
        doc.OnEditRedo();
        EXPECT_EQ(TableBytes(), after);
        // A second undo after redo checks that redo left records a further undo can use.
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before);
    }
}

TEST_F(Undo, NothingIsRecordedWhileUndoApplies)
{
    // With undo suspended, PushUndoLevel refuses with -1, and the node added afterwards leaves no
    // record and no level.
    doc.m_bUndoSuspended = TRUE;
    EXPECT_EQ(doc.PushUndoLevel(0), -1);
    Node(0, 0);
    EXPECT_TRUE(doc.GetUndoList().empty());
    EXPECT_EQ(doc.m_nUndoLevel, 0u);
}

// With an undo count of n, the (n + 1)th command drops the first one's
// records and moves the others down one level.
TEST_F(Undo, TheUndoCountBoundsTheLevelsKept)
{
    const struct {
        int undoCount;
        int commands;
        unsigned levels;
    } cases[] = {{15, 16, 15}, {15, 15, 15}, {3, 5, 3}, {0, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.undoCount);
        doc.DeleteContents();
        doc.m_nUndoCount = c.undoCount;
        for (int k = 0; k < c.commands; ++k) {
            doc.PushUndoLevel(0);
            Node(100 * k, 0);
        }
        EXPECT_EQ(doc.m_nUndoLevel, c.levels);
        // One record a command: those of the levels kept, at levels 1 to n.
        std::vector<unsigned> levels;
        for (const auto& u : doc.GetUndoList())
            if (u->m_nLevel > 0)
                levels.push_back(u->m_nLevel);
        std::vector<unsigned> expected;
        for (unsigned l = 1; l <= c.levels; ++l)
            expected.push_back(l);
        EXPECT_EQ(levels, expected);
        // The records kept are those of the last commands: undoing every
        // level removes exactly the nodes they added.
        while (doc.CanUndo())
            doc.OnEditUndo();
        EXPECT_EQ(doc.GetRecordCount<CNode>(), c.commands - static_cast<int>(c.levels));
        // The node left at index 0 has x = 0, the first command's node. This shows that the levels
        // dropped were the oldest ones.
        if (c.commands > static_cast<int>(c.levels)) {
            EXPECT_EQ(doc.GetNode(0)->x, 0);
        }
    }
}

TEST_F(Undo, ANewCommandAfterAnUndoDropsTheRedoHistory)
{
    doc.PushUndoLevel(0);
    Node(0, 0);
    doc.PushUndoLevel(0);
    Node(100, 0);
    doc.OnEditUndo();
    EXPECT_TRUE(doc.CanRedo());
    // The third command comes after the second was undone. Redo is gone, two levels remain, and
    // redoing both gives x = 200 at node 1, not the undone 100.
    doc.PushUndoLevel(0);
    Node(200, 0);
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_EQ(doc.m_nUndoLevel, 2u);
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetRecordCount<CNode>(), 0);
    doc.OnEditRedo();
    doc.OnEditRedo();
    ASSERT_EQ(doc.GetRecordCount<CNode>(), 2);
    EXPECT_EQ(doc.GetNode(1)->x, 200);
}

TEST_F(Undo, UndoAndRedoDiscardTheResults)
{
    doc.PushUndoLevel(0);
    Node(0, 0);
    // A results flag and a displacement row are set after the command; undo must clear both.
    doc.m_bResults = TRUE;
    doc.m_DispArray.Add(new CDisp);
    doc.OnEditUndo();
    EXPECT_FALSE(doc.HasResults());
    EXPECT_EQ(doc.m_DispArray.GetSize(), 0);
}

// A cell edit is undone through the table's own cell operation, which also
// makes the table current again.
TEST_F(Undo, ACellEditIsUndoneThroughItsTable)
{
    Frame(2);
    doc.m_GridKind = CZUV2Doc::kGridNodes;
    CString before;
    doc.GetGridCellText(1, CNode::kColX, before);
    // The text 250 (cm) is stored in hundredths as 25000.
    ASSERT_EQ(doc.SetGridCellText(1, CNode::kColX, L"250", 1), 1);
    EXPECT_EQ(doc.GetNode(1)->x, 25000);
    ASSERT_FALSE(doc.GetUndoList().empty());
    EXPECT_EQ(doc.GetUndoList().back()->m_nCode, kUndoGridCell);
    // The current table is switched away, so the undo is seen switching it back to nodes.
    doc.m_GridKind = CZUV2Doc::kGridMembers;
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridNodes);
    EXPECT_EQ(doc.GetNode(1)->x, 100);
    doc.OnEditRedo();
    EXPECT_EQ(doc.GetNode(1)->x, 25000);
}

// A label text grows from one character to eight and back: undo and redo
// give each text back whole.
TEST_F(Undo, LabelTextsOfAnyLengthComeBack)
{
    // at goes in as -1 and comes back as the new label's index, which the loop and checks use.
    int at = -1;
    doc.InsertLabel(at)->m_strText = L"A";
    const CString texts[] = {L"ABCDEFGH", L"A"};
    for (const CString& t : texts) {
        // Each round stores the old text before replacing it: first A, then ABCDEFGH. Undo
        // therefore gives ABCDEFGH, then A; two redos give A again, and one undo gives ABCDEFGH.
        doc.PushUndoLevel(0);
        doc.AddUndoValue(kUndoLabelText, doc.m_LabelArray[at]->m_strText, at);
        doc.m_LabelArray[at]->m_strText = t;
    }
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_LabelArray[at]->m_strText, CString(L"ABCDEFGH"));
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_LabelArray[at]->m_strText, CString(L"A"));
    doc.OnEditRedo();
    doc.OnEditRedo();
    EXPECT_EQ(doc.m_LabelArray[at]->m_strText, CString(L"A"));
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_LabelArray[at]->m_strText, CString(L"ABCDEFGH"));
}

// A cell edit undone and redone gives back the values the record held, not
// what its cells show: a value with more digits than its cell shows, the
// properties typed into a direct section whose shape changes (undo used to
// compute them again from the dimensions), a number beyond the cell's
// format and a dimension the shape does not show (redo used to type the
// cell as shown). The saved bytes before the edit come back after Undo, and
// those after it after Redo.
TEST_F(Undo, ACellEditComesBackExactlyInBothDirections)
{
    struct Case {
        const char* name;
        int table;
        int column;
        std::function<void(CZUV2Doc&)> prepare;
        const wchar_t* typed;
    };
    const Case cases[] = {
        {"material Young's modulus", CZUV2Doc::kGridMaterials, CMate::kColYoungModulus,
         [](CZUV2Doc& d) { d.GetMate(0)->m_dYoungModulus = 1.23456789; }, L"2"},
        {"member weight", CZUV2Doc::kGridMembers, 13, [](CZUV2Doc& d) { d.GetMemb(0)->weight = 1.23456789; }, L"2"},
        {"member weight beyond the cell's format", CZUV2Doc::kGridMembers, 13, [](CZUV2Doc&) {}, L"2147483649"},
        {"shape of a direct section", CZUV2Doc::kGridSections, CSect::kColShape,
         [](CZUV2Doc& d) {
             CSect* s = d.GetSect(0);
             s->m_byShapeCode = kShapeDirect;
             s->m_dProp[kPlanePropA] = 1.23456789;
             s->m_dProp[kPlanePropAs] = 2.3456789;
             s->m_dProp[kPlanePropI] = 3.456789;
         },
         L"0"},
        {"a dimension the shape does not show", CZUV2Doc::kGridSections, CSect::kColP4,
         [](CZUV2Doc& d) { d.GetSect(0)->m_byShapeCode = kShapeRectangle; }, L"5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.OnNewDocument();
        Frame(2);
        doc.AddMate(CMate());
        Sect(L"C1");
        c.prepare(doc);
        doc.m_GridKind = c.table;
        // The whole saved document is compared, so any value that differs from what the record
        // held shows, even if its cell would display the same.
        const std::vector<uint8_t> before = doc.SaveDocumentData();
        // SetGridCellText returns 1 when the edit is taken; the case stops if it is refused.
        ASSERT_EQ(doc.SetGridCellText(0, c.column, c.typed, 1), 1);
        const std::vector<uint8_t> after = doc.SaveDocumentData();
        ASSERT_NE(after, before);
        doc.OnEditUndo();
        EXPECT_EQ(doc.SaveDocumentData(), before);
        doc.OnEditRedo();
        EXPECT_EQ(doc.SaveDocumentData(), after);
    }
}

// ---- undo gives back what the change stored ----

namespace {

// Compares model bytes from ModelBytes; boxes answer any message a test plans for.
class ExactUndo : public DocumentFixture {
protected:
    std::vector<uint8_t> Bytes() { return ModelBytes(doc); }

    ScriptedMessageBoxes boxes;
};

// A point load along a chain of two members on a line, nodes 0, 1, 2 from
// x = 1033.1 cm down to 0: from node 0 to node 2 with its forces at 1.402 cm
// and 700.3 cm.
void ChainLoadModel(CZUV2Doc& doc)
{
    doc.AddMate(CMate());
    CSect sect;
    sect.SetName(L"C1");
    doc.AddSect(sect);
    // x in hundredths of a cm: 1033.1, 410.7 and 0 cm. Member 0 is therefore 622.4 cm long, and
    // the force at 700.3 cm lies on member 1.
    for (int x : {103310, 41070, 0})
        doc.AddNode(CNode(x, 0));
    doc.AddMemb(CMemb(0, 1, 0, 0.0));
    doc.AddMemb(CMemb(1, 2, 0, 0.0));
    CMLoad load;
    load.m_nNodeI = 0;
    load.m_nNodeJ = 2;
    load.m_nType = memberload::kPoint;
    load.m_nDirection = CMLoad::kGlobalZ;
    load.m_dP[0] = -10;
    load.m_dP[1] = 1.402;
    load.m_dP[2] = -5;
    load.m_dP[3] = 700.3;
    doc.AddMLoad(load);
    doc.BuildMemberLengthGraph();
}

} // namespace

TEST_F(ExactUndo, EmptyGroupRowInsertedAndNodeRowAppendedUndoneKeepTheGroup)
{
    Frame(3);
    CGroup group;
    group.SetName(L"2F");
    group.m_nFlags = 1;
    for (unsigned n : {0u, 1u, 2u})
        group.m_Nodes.Add(n);
    doc.AddGroup(group);
    ForgetUndo(doc);
    const std::vector<uint8_t> before = Bytes();

    doc.m_GridKind = CZUV2Doc::kGridGroups;
    // An empty group row inserted at 0 pushes 2F to index 1. Appending a node row then opens a
    // second level, so two undos are needed.
    ASSERT_EQ(doc.InsertGridRow(0, 1), 1);
    doc.m_GridKind = CZUV2Doc::kGridNodes;
    ASSERT_EQ(doc.AppendGridRow(TRUE), 1);
    const std::vector<uint8_t> after = Bytes();
    ASSERT_EQ(doc.m_nUndoLevel, 2u);
    doc.OnEditUndo();
    // Undoing only the node row must not remove the empty group, which belongs to the first level.
    EXPECT_EQ(doc.GetRecordCount<CGroup>(), 2) << "the empty group stays until its own step is undone";
    doc.OnEditRedo();
    ExpectUndoneAndRedone(doc, before, after);
    ASSERT_EQ(doc.GetRecordCount<CGroup>(), 2);
    EXPECT_EQ(doc.PeekRecord<CGroup>(1)->GetName(), CString(L"2F"));
    EXPECT_EQ(doc.PeekRecord<CGroup>(1)->m_Nodes.GetSize(), 3);
}

TEST_F(ExactUndo, DeletingANodeDeletesOnlyTheGroupsItEmptied)
{
    Frame(2);
    CGroup empty;
    empty.SetName(L"empty");
    // The group with no nodes is there before the deletion; only lone loses its single node, so
    // lone alone goes.
    doc.AddGroup(empty);
    CGroup lone;
    lone.SetName(L"lone");
    lone.m_Nodes.Add(1);
    doc.AddGroup(lone);
    doc.PushUndoLevel(1);
    ASSERT_EQ(doc.DeleteNode(1), 1);
    ASSERT_EQ(doc.GetRecordCount<CGroup>(), 1);
    EXPECT_EQ(doc.PeekRecord<CGroup>(0)->GetName(), CString(L"empty"));
}

TEST_F(ExactUndo, SectionsDeletedInUseByForceAndMadeAnewComeBackOnRedo)
{
    doc.AddMate(CMate());
    Sect(L"C1");
    Sect(L"G1");
    Frame(3);
    doc.GetMemb(1)->section = 1;
    ForgetUndo(doc);
    const std::vector<uint8_t> before = Bytes();

    boxes.Plan(IDNO);
    boxes.Plan(IDNO);
    // Both deletions and two new sections share one level. The new sections take indices 0 and 1
    // again, so undo and redo must tell them apart from C1 and G1.
    doc.PushUndoLevel(1);
    ASSERT_EQ(doc.DeleteSect(1), 1);
    ASSERT_EQ(doc.DeleteSect(0), 1);
    Sect(L"N1");
    Sect(L"N2");
    const std::vector<uint8_t> after = Bytes();
    ExpectUndoneAndRedone(doc, before, after);
    EXPECT_EQ(doc.GetMemb(0)->section, 0);
    EXPECT_EQ(doc.GetMemb(1)->section, 0);
}

TEST_F(ExactUndo, NodeOrderCommandsUndoneGiveTheChainLoadPositionsBack)
{
    const struct {
        const char* command;
        std::function<void(CZUV2Doc&)> run;
    } cases[] = {
        {"node number swap", [](CZUV2Doc& d) { ASSERT_TRUE(d.SwapNodeNumbers(0, 2)); }},
        {"renumbering", [](CZUV2Doc& d) { ASSERT_TRUE(d.RenumberNodesFrom(2)); }},
        {"data sort by coordinates",
         [](CZUV2Doc& d) { d.SortData(CZUV2Doc::NodeOrder::Coordinates, CZUV2Doc::MembOrder::Nodes, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        doc.OnNewDocument();
        ChainLoadModel(doc);
        ForgetUndo(doc);
        const std::vector<uint8_t> before = Bytes();
        // Each command reverses the chain's node order. The load is then expected with nodeI below
        // nodeJ and its first position measured from the other end: 1033.1 − 1.402 = 1031.698.
        c.run(doc);
        const std::vector<uint8_t> after = Bytes();
        const CMLoad& load = *doc.PeekRecord<CMLoad>(0);
        EXPECT_LT(load.m_nNodeI, load.m_nNodeJ);
        EXPECT_NEAR(load.m_dP[1], 1033.1 - 1.402, 1e-9);
        ExpectUndoneAndRedone(doc, before, after);
        // The final checks use EXPECT_EQ, not EXPECT_NEAR. The positions must come back as stored,
        // 1.402 and 700.3, not recomputed as 1033.1 − 1031.698.
        doc.OnEditUndo();
        EXPECT_EQ(doc.PeekRecord<CMLoad>(0)->m_dP[1], 1.402);
        EXPECT_EQ(doc.PeekRecord<CMLoad>(0)->m_dP[3], 700.3);
    }
}
