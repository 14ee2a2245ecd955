/*
 * Deletes nodes, lateral bracings, sections, materials and members in the plane document and
 * checks how every table that refers to them is renumbered or loses the records standing on them.
 * The Deletion fixture lays out a row of nodes, and the fixture's Node, Memb and Sect helpers add
 * the rest. Undo is checked by comparing TableBytes before and after, with PushUndoLevel called
 * first. The section and material deletions read a planned answer from ScriptedMessageBoxes, so
 * Plan must come before each call that asks.
 */
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"

#include <string>

using namespace zuv2;

namespace {
class Deletion : public DocumentFixture {
protected:
    // Nodes 0 .. 9 in a row.
    void Nodes(int n)
    {
        // Node k sits at x = 100 * k, so its index is k.
        for (int k = 0; k < n; ++k)
            Node(100 * k, 0);
    }
};
} // namespace

// Deleting node 3 of ten shifts every later index down by one (7 to 6, 8 to 7, 9 to 8). Member 1
// (3 to 7), its restraint change and temperature load, the member load 3 to 7, the spring on node
// 3 and the wall with corner 3 are removed. Group {9, 3, 1} becomes {8, 1}.
TEST_F(Deletion, DeletingANodeMovesLaterReferencesAndTakesWhatStandsOnIt)
{
    Nodes(10);
    Memb(2, 7);                 // member 0: 2 -> 7
    Memb(3, 7);                 // member 1: on node 3
    CHinji hinji;
    hinji.member = 1;
    doc.AddHinji(hinji);
    CTLoad tload;
    tload.m_nMember = 1;
    doc.AddTLoad(tload);
    tload.m_nMember = 0;
    doc.AddTLoad(tload);
    CMLoad mload;
    mload.m_nNodeI = 3;
    mload.m_nNodeJ = 7;
    doc.AddMLoad(mload);
    mload.m_nNodeI = 2;
    doc.AddMLoad(mload);
    CSprg sprg;
    sprg.node = 3;
    doc.AddSprg(sprg);
    sprg.node = 9;
    doc.AddSprg(sprg);
    CWall wall;
    const int32_t corners[4] = {2, 3, 7, 8};
    std::copy(std::begin(corners), std::end(corners), wall.m_nCorner);
    doc.AddWall(wall);
    CGroup only3;
    only3.m_Nodes.Add(3);
    doc.AddGroup(only3);
    doc.AddGroup(only3);
    CGroup mixed;
    mixed.m_Nodes.Add(9);
    mixed.m_Nodes.Add(3);
    mixed.m_Nodes.Add(1);
    doc.AddGroup(mixed);

    // The member 2 to 7 stays as 2 to 6, the member 3 to 7 is gone.
    ASSERT_EQ(doc.DeleteNode(3), 1);
    ASSERT_EQ(doc.GetRecordCount<CMemb>(), 1);
    EXPECT_EQ(doc.GetMemb(0)->nodeI, 2);
    EXPECT_EQ(doc.GetMemb(0)->nodeJ, 6);
    // The member on node 3 went with its restraint change and temperature
    // load; the load on the remaining member follows its index.
    EXPECT_EQ(doc.GetRecordCount<CHinji>(), 0);
    ASSERT_EQ(doc.GetRecordCount<CTLoad>(), 1);
    EXPECT_EQ(doc.GetTLoad(0)->m_nMember, 0);
    ASSERT_EQ(doc.GetRecordCount<CMLoad>(), 1);
    EXPECT_EQ(doc.GetMLoad(0)->m_nNodeI, 2);
    EXPECT_EQ(doc.GetMLoad(0)->m_nNodeJ, 6);
    ASSERT_EQ(doc.GetRecordCount<CSprg>(), 1);
    EXPECT_EQ(doc.GetSprg(0)->node, 8);
    EXPECT_EQ(doc.GetRecordCount<CWall>(), 0);
    // Both groups that held only node 3 went; the other lost it.
    ASSERT_EQ(doc.GetRecordCount<CGroup>(), 1);
    ASSERT_EQ(doc.GetGroup(0)->m_Nodes.GetSize(), 2);
    EXPECT_EQ(doc.GetGroup(0)->m_Nodes[0], 8u);
    EXPECT_EQ(doc.GetGroup(0)->m_Nodes[1], 1u);
    for (int i = 0; i < doc.GetRecordCount<CNode>(); ++i)
        EXPECT_EQ(doc.GetNode(i)->number, i + 1);
    // Counts and slots stay in step.
    EXPECT_EQ(doc.m_NodeArray.GetSize(), 100);
    EXPECT_EQ(doc.m_NodeArray[9], nullptr);
}

// The group lists node 3 between 5 and 0; after undo it must be back in the middle, not moved to
// the end.
TEST_F(Deletion, UndoOfANodeDeletionRestoresEverythingInItsPlace)
{
    Nodes(6);
    Memb(0, 3);
    Memb(3, 5);
    Memb(1, 2);
    CGroup g;
    g.m_Nodes.Add(5);
    g.m_Nodes.Add(3);
    g.m_Nodes.Add(0);
    doc.AddGroup(g);
    const auto before = TableBytes();
    // The level is pushed before the change, so undo returns to the state taken here.
    doc.PushUndoLevel(1);
    doc.DeleteNode(3);
    doc.OnEditUndo();
    EXPECT_EQ(TableBytes(), before);
    ASSERT_EQ(doc.GetGroup(0)->m_Nodes.GetSize(), 3);
    EXPECT_EQ(doc.GetGroup(0)->m_Nodes[1], 3u);
}

// A lateral-bracing number is +-(index + 1); the side is its sign.
TEST_F(Deletion, DeletingALateralBracingRenumbersTheMembers)
{
    Nodes(2);
    // Members 0 to 4 refer to bracings 1, 1, 2, 2 and 0 with the side as the sign; the last member
    // has none.
    const int32_t numbers[] = {2, -2, 3, -3, 1, 0};
    for (int32_t n : numbers)
        Memb(0, 1)->lateralRestraint = n;
    for (int k = 0; k < 3; ++k)
        doc.AddDLenb(CDLenb());
    // Bracing 1 (numbers 2 and -2) goes: those members drop to 0, numbers 3 and -3 become 2 and
    // -2, and number 1 (index 0) is unchanged.
    ASSERT_EQ(doc.DeleteDLenb(1), 1);
    const int32_t expected[] = {0, 0, 2, -2, 1, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(doc.GetMemb(i)->lateralRestraint, expected[i]) << "member " << i;
    EXPECT_EQ(doc.GetRecordCount<CDLenb>(), 2);
}

// Members 0 to 3 use sections 0 to 3. Deleting section 2 sends its member to section 1 and shifts
// section 3 to 2, giving {0, 1, 1, 2}. Deleting section 0 leaves its member on 0, since no section
// comes before it. The members on section 1 shift to 0, giving {0, 0, 0, 1}, and C2 becomes
// section 0.
TEST_F(Deletion, MembersOfADeletedSectionFallBackToTheOneBefore)
{
    ScriptedMessageBoxes boxes;
    Nodes(2);
    for (const wchar_t* name : {L"C1", L"C2", L"C3", L"C4"})
        Sect(name);
    const int32_t sections[] = {0, 1, 2, 3};
    for (int32_t s : sections)
        Memb(0, 1, s);
    // No: the deletion is forced.
    boxes.Plan(IDNO);
    ASSERT_EQ(doc.DeleteSect(2), 1);
    const int32_t afterTwo[] = {0, 1, 1, 2};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(doc.GetMemb(i)->section, afterTwo[i]);
    boxes.Plan(IDNO);
    ASSERT_EQ(doc.DeleteSect(0), 1);
    const int32_t afterZero[] = {0, 0, 0, 1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(doc.GetMemb(i)->section, afterZero[i]);
    EXPECT_EQ(doc.GetSect(0)->GetName(), CString(L"C2"));
    // Yes: nothing is deleted and the members of the section are selected.
    boxes.Plan(IDYES);
    // With Yes the return is 0, both sections stay, and only member 3, the one on section 1, is
    // selected.
    EXPECT_EQ(doc.DeleteSect(1), 0);
    EXPECT_EQ(doc.GetRecordCount<CSect>(), 2);
    EXPECT_TRUE(doc.GetMemb(3)->IsSelected());
    EXPECT_FALSE(doc.GetMemb(0)->IsSelected());
}

// Material 1 is used by a section and a wall. Yes keeps both materials; No deletes material 1 and
// both references fall back to material 0.
TEST_F(Deletion, AMaterialInUseIsKeptOnYes)
{
    ScriptedMessageBoxes boxes;
    doc.AddMate(CMate());
    doc.AddMate(CMate());
    Sect(L"C1", 1);
    CWall w;
    w.m_nMaterial = 1;
    doc.AddWall(w);
    boxes.Plan(IDYES);
    EXPECT_EQ(doc.DeleteMate(1), 0);
    EXPECT_EQ(doc.GetRecordCount<CMate>(), 2);
    boxes.Plan(IDNO);
    EXPECT_EQ(doc.DeleteMate(1), 1);
    EXPECT_EQ(doc.GetSect(0)->m_nMaterial, 0);
    EXPECT_EQ(doc.GetWall(0)->m_nMaterial, 0);
}

// Member ends are ordered low to high; what belongs to an end goes with it.
TEST_F(Deletion, NormalizingMemberEndsExchangesWhatBelongsToTheEnds)
{
    // Member 0 is stored from node 3 to node 1 with a pin at end I, a rigid zone at end J and
    // bracing side -2.
    Nodes(4);
    CMemb* m = Memb(1, 3);
    m->nodeI = 3;
    m->nodeJ = 1;
    m->endCode[0] = CMemb::kPin;
    m->rigidZone[1] = 500;
    m->lateralRestraint = -2;
    // A member from node 2 to itself, accepted by the helper and given a member load below.
    CMemb* loop = Memb(2, 2);
    ASSERT_NE(loop, nullptr);
    Memb(0, 2);
    CTLoad t;
    t.m_nMember = 0;
    t.m_dTU = 20;
    t.m_dTB = -5;
    doc.AddTLoad(t);
    CHinji h;
    h.member = 0;
    h.factor[CMemb::kMomentFactorI] = 0.25f;
    h.factor[CMemb::kMomentFactorJ] = 0.75f;
    doc.AddHinji(h);
    CMLoad onLoop;
    onLoop.m_nNodeI = 2;
    onLoop.m_nNodeJ = 2;
    onLoop.m_nMember = 1;
    doc.AddMLoad(onLoop);

    doc.NormalizeMemberEnds();
    ASSERT_EQ(doc.GetRecordCount<CMemb>(), 2);
    const CMemb& n = *doc.GetMemb(0);
    EXPECT_EQ(n.nodeI, 1);
    EXPECT_EQ(n.nodeJ, 3);
    EXPECT_EQ(n.endCode[1], CMemb::kPin);
    EXPECT_EQ(n.rigidZone[0], 500);
    EXPECT_EQ(n.lateralRestraint, 2);
    EXPECT_EQ(doc.GetTLoad(0)->m_dTU, -5);
    EXPECT_EQ(doc.GetTLoad(0)->m_dTB, 20);
    EXPECT_FLOAT_EQ(doc.GetHinji(0)->factor[CMemb::kMomentFactorI], 0.75f);
    EXPECT_FLOAT_EQ(doc.GetHinji(0)->factor[CMemb::kMomentFactorJ], 0.25f);
    // The member on one node went with the loads placed on it.
    EXPECT_EQ(doc.GetRecordCount<CMLoad>(), 0);
    EXPECT_EQ(doc.GetMemb(1)->nodeJ, 2);
}

// A member stored with its ends the other way round comes back as it was.
TEST_F(Deletion, UndoPutsBackAReversedMemberAsItWas)
{
    // After the swap, member 0 runs from node 2 to node 0 with its pin at end J.
    Nodes(3);
    CMemb* m = Memb(0, 2);
    std::swap(m->nodeI, m->nodeJ);
    m->endCode[1] = CMemb::kPin;
    const auto before = TableBytes();
    doc.PushUndoLevel(1);
    // Both the node deletion and the member deletion fall in the one level pushed above, so one
    // undo takes back both.
    doc.DeleteNode(1);
    doc.DeleteMemb(0);
    doc.OnEditUndo();
    EXPECT_EQ(TableBytes(), before);
    // Undo brings back the stored order 2 to 0, not the order that normalizing would give.
    EXPECT_EQ(doc.GetMemb(0)->nodeI, 2);
}

// The delete command takes the selected members before the nodes: a member
// selected with its end nodes goes alone; nodes alone go with their members.
TEST_F(Deletion, TheDeleteCommandTakesMembersBeforeNodes)
{
    const struct {
        bool member, nodes;
        int nodesLeft, membersLeft;
    } cases[] = {{true, true, 3, 1}, {false, true, 1, 0}, {true, false, 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.member) + std::to_string(c.nodes));
        // Each case starts from an empty document so the previous case's records and undo levels
        // are not counted.
        doc.DeleteContents();
        Nodes(3);
        Memb(0, 1);
        Memb(1, 2);
        if (c.member)
            doc.GetMemb(0)->SetSelected(TRUE);
        if (c.nodes) {
            doc.GetNode(0)->SetSelected(TRUE);
            doc.GetNode(1)->SetSelected(TRUE);
        }
        doc.OnDeleteSelected();
        EXPECT_EQ(doc.GetRecordCount<CNode>(), c.nodesLeft);
        EXPECT_EQ(doc.GetRecordCount<CMemb>(), c.membersLeft);
        // One undo restores the full bay, so the command deletes everything within a single undo
        // step.
        doc.OnEditUndo();
        EXPECT_EQ(doc.GetRecordCount<CNode>(), 3);
        EXPECT_EQ(doc.GetRecordCount<CMemb>(), 2);
    }
}

TEST_F(Deletion, DeletingOnlyALabelKeepsTheResults)
{
    // With at set to -1, InsertLabel is given no place to put the label.
    int at = -1;
    doc.InsertLabel(at)->SetSelected(TRUE);
    // The results flag is set directly, without an analysis, so HasResults can be checked after
    // the deletion.
    doc.m_bResults = TRUE;
    doc.OnDeleteSelected();
    EXPECT_EQ(doc.m_LabelArray.GetSize(), 0);
    EXPECT_TRUE(doc.HasResults());
    // Nothing selected: nothing happens, no undo step.
    const unsigned level = doc.m_nUndoLevel;
    doc.OnDeleteSelected();
    EXPECT_EQ(doc.m_nUndoLevel, level);
}
