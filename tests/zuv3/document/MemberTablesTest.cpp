// The document's tables of members, springs, forced displacements, node
// groups, lateral restraint spacings and restraint changes: references kept
// by insertions, the add and delete operations and their undo.
#include "framework/base/Services.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/records/DLenb.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

class MemberTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        doc.AddMate(CMate());
        doc.AddSect(CSect(L"S1", 0, 1, 1, 1, 1, 1, 1));
        doc.AddSect(CSect(L"S2", 0, 1, 1, 1, 1, 1, 1));
        for (int i = 0; i < 6; ++i) {
            CNode n;
            n.m_nX = 100 * i;
            doc.AddNode(n);
        }
    }
    CMemb* Memb(int i, int j, int section = 0) { return doc.AddMemb(CMemb(i, j, section, 0)); }
    CGroup* Group(std::vector<unsigned> nodes)
    {
        CGroup g;
        for (unsigned n : nodes)
            g.m_Nodes.Add(n);
        return doc.AddGroup(g);
    }
    std::vector<unsigned> GroupNodes(int g) { return doc.GetGroup(g)->m_Nodes.vec(); }
    CZUV3Doc doc;
};

} // namespace

TEST_F(MemberTables, InsertingANodeRenumbersEveryHolderOfANodeIndex)
{
    Memb(1, 4);
    CSprg s;
    s.m_nNode = 3;
    doc.AddSprg(s);
    CNDisp d;
    d.m_nNode = 0;
    doc.AddNDisp(d);
    Group({0, 2, 5});
    doc.AddNode(CNode(), 2);
    EXPECT_EQ(doc.GetMemb(0)->m_nNodeI, 1);
    EXPECT_EQ(doc.GetMemb(0)->m_nNodeJ, 5);
    EXPECT_EQ(doc.GetSprg(0)->m_nNode, 4);
    EXPECT_EQ(doc.GetNDisp(0)->m_nNode, 0);
    EXPECT_EQ(GroupNodes(0), std::vector<unsigned>({0, 3, 6}));
}

TEST_F(MemberTables, InsertingMembersSectionsAndSpacingsRenumbersTheirHolders)
{
    Memb(0, 1, 1);
    Memb(1, 2, 0);
    CHinji h;
    h.m_nMember = 1;
    doc.AddHinji(h);
    doc.AddMemb(CMemb(3, 4, 0, 0), 0);
    EXPECT_EQ(doc.GetHinji(0)->m_nMember, 2);

    doc.AddSect(CSect(L"S0", 0, 1, 1, 1, 1, 1, 1), 1);
    EXPECT_EQ(doc.GetMemb(1)->m_nSection, 2);
    EXPECT_EQ(doc.GetMemb(2)->m_nSection, 0);

    const int32_t refs[4] = {-3, 3, 2, -1};
    for (int k = 0; k < 3; ++k)
        doc.AddDLenb(CDLenb());
    for (int k = 0; k < 3; ++k)
        doc.GetMemb(k)->m_nLateralRestraint = refs[k];
    doc.AddMemb(CMemb(4, 5, 0, 0))->m_nLateralRestraint = refs[3];
    doc.AddDLenb(CDLenb(), 2);
    const int32_t want[4] = {-4, 4, 2, -1};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(doc.GetMemb(k)->m_nLateralRestraint, want[k]) << k;
}

TEST_F(MemberTables, AddMembOrdersTheEndsAndNumbersTheSlot)
{
    CMemb tmpl(4, 1, 0, 0);
    tmpl.m_nRigidZone[1] = 500;
    Memb(0, 1);
    CMemb* m = doc.AddMemb(tmpl);
    EXPECT_EQ(m->m_nNodeI, 1);
    EXPECT_EQ(m->m_nNodeJ, 4);
    EXPECT_EQ(m->m_nRigidZone[4], 500);
    EXPECT_EQ(m->m_nNumber, 1);
    EXPECT_EQ(doc.AddMemb(tmpl, 0)->m_nNumber, 0);
}

TEST_F(MemberTables, MemberLookups)
{
    Memb(2, 5);
    CMemb* reversed = doc.AddMemb(CMemb(0, 3, 0, 0));
    std::swap(reversed->m_nNodeI, reversed->m_nNodeJ); // stored as 3-0
    EXPECT_EQ(doc.FindMembByNodes(5, 2), doc.GetMemb(0));
    EXPECT_EQ(doc.FindMembByNodes(0, 3), nullptr);
    EXPECT_EQ(doc.FindMembIndex(0, 3), 1);
    EXPECT_EQ(doc.GetMemb(1)->m_nNumber, 1);
    EXPECT_EQ(FindMembByText(doc, L"6-3"), 0);
    EXPECT_EQ(FindMembByText(doc, L"3-6"), 0);
    EXPECT_EQ(FindMembByText(doc, L"4-1"), -1);
    EXPECT_EQ(FindMembByText(doc, L"6"), -1);
    EXPECT_EQ(FindMembByText(doc, L"a-b"), -1);
}

TEST_F(MemberTables, GettersWarnOutsideTheirTables)
{
    Memb(0, 1);
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(doc.GetMemb(3), doc.GetMemb(0));
    EXPECT_EQ(doc.GetGroup(0), nullptr); // an empty table has no element 0
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], LoadResString(3056));
    EXPECT_EQ(boxes.Texts()[1], LoadResString(3061));
}

TEST_F(MemberTables, GroupNodesComeWithTheirOwnUndoSteps)
{
    doc.PushUndoLevel(1);
    const size_t before = doc.GetUndoList().size();
    Group({4, 1, 4});
    EXPECT_EQ(GroupNodes(0), std::vector<unsigned>({4, 1}));
    const auto& list = doc.GetUndoList();
    ASSERT_EQ(list.size(), before + 3);
    EXPECT_EQ(list[before]->m_nCode, 13);
    EXPECT_EQ(list[before + 1]->m_nCode, 145);
    EXPECT_EQ(*list[before + 2]->Value<int>(), 1);

    doc.OnEditUndo();
    EXPECT_EQ(doc.m_ZUV.m_nGroup, 0);
    doc.OnEditRedo();
    ASSERT_EQ(doc.m_ZUV.m_nGroup, 1);
    EXPECT_EQ(GroupNodes(0), std::vector<unsigned>({4, 1}));

    // A template naming a node that does not exist adds no node at all.
    Group({2, 9});
    EXPECT_TRUE(doc.GetGroup(1)->m_Nodes.IsEmpty());
}

TEST_F(MemberTables, DeletingAGroupIsUndoneWithItsNodes)
{
    Group({0, 1});
    Group({3, 5, 2});
    doc.PushUndoLevel(1);
    EXPECT_EQ(doc.DeleteGroup(1), 1);
    EXPECT_EQ(doc.m_ZUV.m_nGroup, 1);
    doc.OnEditUndo();
    ASSERT_EQ(doc.m_ZUV.m_nGroup, 2);
    EXPECT_EQ(GroupNodes(1), std::vector<unsigned>({3, 5, 2}));
    doc.OnEditRedo();
    EXPECT_EQ(doc.m_ZUV.m_nGroup, 1);
    EXPECT_EQ(GroupNodes(0), std::vector<unsigned>({0, 1}));
}

TEST_F(MemberTables, DeletingASpacingRecordClearsAndMovesTheReferences)
{
    for (int k = 0; k < 3; ++k) {
        CDLenb d;
        d.m_nLb[0] = 1000 * (k + 1);
        doc.AddDLenb(d);
    }
    const int32_t refs[4] = {2, -2, -3, 1};
    for (int k = 0; k < 4; ++k)
        Memb(k, k + 1)->m_nLateralRestraint = refs[k];
    doc.PushUndoLevel(0);
    EXPECT_EQ(doc.DeleteDLenb(1), 1);
    const int32_t after[4] = {0, 0, -2, 1};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(doc.GetMemb(k)->m_nLateralRestraint, after[k]) << k;
    EXPECT_EQ(doc.GetDLenb(1)->m_nLb[0], 3000);

    doc.OnEditUndo();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(doc.GetMemb(k)->m_nLateralRestraint, refs[k]) << k;
    EXPECT_EQ(doc.GetDLenb(1)->m_nLb[0], 2000);
    doc.OnEditRedo();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(doc.GetMemb(k)->m_nLateralRestraint, after[k]) << k;
}

TEST_F(MemberTables, DeletingAMemberTakesItsRestraintChanges)
{
    Memb(0, 1);
    Memb(1, 2);
    Memb(2, 3);
    for (int m : {1, 2, 1}) {
        CHinji h;
        h.m_nMember = m;
        doc.AddHinji(h);
    }
    doc.PushUndoLevel(1);
    EXPECT_EQ(doc.DeleteMemb(1), 1);
    ASSERT_EQ(doc.m_ZUV.m_nHinji, 1);
    EXPECT_EQ(doc.GetHinji(0)->m_nMember, 1);
    doc.OnEditUndo();
    ASSERT_EQ(doc.m_ZUV.m_nHinji, 3);
    EXPECT_EQ(doc.GetHinji(0)->m_nMember, 1);
    EXPECT_EQ(doc.GetHinji(1)->m_nMember, 2);
    EXPECT_EQ(doc.GetHinji(2)->m_nMember, 1);
    EXPECT_EQ(doc.GetMemb(1)->m_nNodeI, 1);
    doc.OnEditRedo();
    EXPECT_EQ(doc.m_ZUV.m_nMemb, 2);
    ASSERT_EQ(doc.m_ZUV.m_nHinji, 1);
    EXPECT_EQ(doc.GetHinji(0)->m_nMember, 1);
}

TEST_F(MemberTables, MemberFieldStepsExchangeTheirValues)
{
    CMemb* m = Memb(0, 1);
    doc.PushUndoLevel(1);
    doc.AddUndoValue(kUndoMembEndCodes, std::array<char, 8>{'0', '0', '0', 0, '0', '0', '0', 0}, 0);
    std::strcpy(m->m_szEndCodeI, "011");
    doc.AddUndoValue(kUndoMembRigidZones, std::array<int32_t, 6>{0, 0, 0, 0, 0, 0}, 0);
    m->m_nRigidZone[4] = 700;
    doc.AddUndoValue(kUndoMembLateralRestraint, m->m_nLateralRestraint, 0);
    m->m_nLateralRestraint = -2;
    doc.OnEditUndo();
    EXPECT_STREQ(m->m_szEndCodeI, "000");
    EXPECT_EQ(m->m_nRigidZone[4], 0);
    EXPECT_EQ(m->m_nLateralRestraint, 0);
    doc.OnEditRedo();
    EXPECT_STREQ(m->m_szEndCodeI, "011");
    EXPECT_EQ(m->m_nRigidZone[4], 700);
    EXPECT_EQ(m->m_nLateralRestraint, -2);
}

TEST_F(MemberTables, ChangedRecordsAreExchangedWithTheirSnapshots)
{
    CSprg s;
    doc.AddSprg(s);
    doc.PushUndoLevel(1);
    doc.RecordChange<CSprg>(0);
    doc.GetSprg(0)->m_dSpringConstant[2] = 5;
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetSprg(0)->m_dSpringConstant[2], 0);
    doc.OnEditRedo();
    EXPECT_EQ(doc.GetSprg(0)->m_dSpringConstant[2], 5);
    EXPECT_EQ(doc.GetUndoList().back()->m_nCode, 69);
}

TEST_F(MemberTables, SelectionFlagCountsShownSelectedMembers)
{
    CMemb* m = Memb(0, 1);
    m->SetSelected(TRUE);
    doc.UpdateSelectionFlags();
    EXPECT_EQ(doc.m_nSelMemb, 1);
    m->m_nFlags &= ~1; // hidden by the frame filter
    doc.UpdateSelectionFlags();
    EXPECT_EQ(doc.m_nSelMemb, 0);
}
