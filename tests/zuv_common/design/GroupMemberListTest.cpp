// The check-group record built from a model through the design vocabulary:
// the chain, its ends and orientation, the design data at its two ends, the
// haunch rules, and the groups that are no single open chain. The model
// here is a small stand-in that answers the vocabulary as both programs'
// members do.
#include "zuv_common/design/GroupMemberList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TestMember {
    int node[2] = {0, 0};
    int section = 0;
    int group = -1;
    CString code[2] = {L"000", L"000"};
    double splice[2] = {0, 0};
    double face[2][2] = {{0, 0}, {0, 0}}; // [axis][end]
    double length = 100;

    int GetNodeIndex(int end) const { return node[end]; }
    int GetSectionIndex() const { return section; }
    bool IsEndPinned(int end) const { return code[end][1] == L'1'; }
    CString GetEndCodeText(int end) const { return code[end]; }
    int GetCheckGroup() const { return group; }
    int GetDesignSettingNo() const { return 0; }
    double GetBucklingFactor(int) const { return 1.0; }
    double GetSpliceDistance(int end) const { return splice[end]; }
    double GetFaceDistance(int axis, int end) const { return face[axis][end]; }
    double GetRigidZone(int, int) const { return 0.0; }
    int GetLateralRestraintRef() const { return 0; }
    int GetEndPosition(int) const { return 0; }
};
static_assert(DesignMember<TestMember>);

struct TestModel {
    std::vector<TestMember> members;
    std::vector<double> levels = std::vector<double>(12, 0.0);
    DesignHaunchRule rule = DesignHaunchRule::kNone;
    double haunch[2] = {0, 0};

    int MemberCount() const { return static_cast<int>(members.size()); }
    int NodeCount() const { return static_cast<int>(levels.size()); }
    const TestMember& Member(int i) const { return members[static_cast<size_t>(i)]; }
    double MemberLength(int i) const { return members[static_cast<size_t>(i)].length; }
    double NodeLevel(int n) const { return levels[static_cast<size_t>(n)]; }
    CString PositionText(int a, int b) const { return CString::Formatted(L"%i-%i", a + 1, b + 1); }
    bool SectionName(int s, CString& name) const
    {
        name = CString::Formatted(L"S%i", s);
        return s < 3;
    }
    DesignHaunchRule HaunchRule(int, double (&h)[2]) const
    {
        h[0] = haunch[0];
        h[1] = haunch[1];
        return rule;
    }
};
static_assert(DesignModelAccess<TestModel>);

TestMember M(int i, int j, int group, double length = 100)
{
    TestMember m;
    m.node[0] = i;
    m.node[1] = j;
    m.group = group;
    m.length = length;
    return m;
}

TEST(GroupMemberList, ChainRunsFromTheLowerChainEnd)
{
    // A (2-5), B (2-7), C (7-8): nodes 5 and 8 are the chain's ends.
    TestModel model;
    model.members = {M(0, 1, -1), M(2, 5, 0, 300), M(2, 7, 0, 200), M(7, 8, 0, 250)};
    model.members[1].code[1] = L"011";
    model.members[1].face[0][1] = 30;
    model.members[1].face[1][1] = 20;
    model.members[1].splice[1] = 90;
    model.members[3].code[1] = L"002";
    model.members[3].face[0][1] = 40;
    model.members[3].section = 1;
    model.levels[2] = 100;
    model.levels[7] = 350;
    CGroupMembInfo g(0);
    ASSERT_TRUE(BuildGroupMemberList(model, g));
    EXPECT_EQ(g.m_startNode, 5);
    EXPECT_EQ(g.m_endNode, 8);
    EXPECT_EQ(g.m_members, (std::vector<int32_t>{-2, +3, +4}));
    EXPECT_EQ(g.m_firstMember, 1);
    EXPECT_EQ(g.m_length, 750);
    EXPECT_EQ(g.m_floorHeight, 1.0 + 2.5 + 3.5); // |100 - 0|, |350 - 100|, |0 - 350| hundredths
    EXPECT_EQ(g.m_position, L"6-9[1]");
    EXPECT_EQ(g.m_sectionName, L"S0");
    // The start is A's j end, the end C's j end.
    EXPECT_EQ(g.m_startEndCode, L"011");
    EXPECT_EQ(g.m_endEndCode, L"002");
    EXPECT_EQ(g.m_startFace[0], 30);
    EXPECT_EQ(g.m_startFace[1], 20);
    EXPECT_EQ(g.m_endFace[0], 40);
    EXPECT_EQ(g.m_spliceStart, 90);
    EXPECT_EQ(g.m_clearLength[0], 750 - 30 - 40);
    EXPECT_EQ(g.m_clearLength[1], 750 - 20);
    // The group's first member runs against the chain; the chain is read
    // as it runs all the same (this model cannot tell a member drawn
    // backwards).
    EXPECT_FALSE(g.m_reversed);
}

TEST(GroupMemberList, OneMemberEitherWay)
{
    for (bool forward : {true, false}) {
        TestModel model;
        model.members = {M(0, 1, -1), forward ? M(4, 9, 2) : M(9, 4, 2)};
        CGroupMembInfo g(2);
        ASSERT_TRUE(BuildGroupMemberList(model, g));
        EXPECT_EQ(g.m_startNode, 4);
        EXPECT_EQ(g.m_endNode, 9);
        EXPECT_EQ(g.m_members, std::vector<int32_t>{forward ? 2 : -2});
        EXPECT_FALSE(g.m_reversed);
        EXPECT_EQ(g.m_position, L"5-10[3]");
    }
}

TEST(GroupMemberList, HaunchRulesOfSteelAndConcreteBeams)
{
    TestModel model;
    model.members = {M(1, 2, 0, 300), M(2, 3, 0, 300)};
    model.members[0].face[0][0] = 30;
    model.members[1].face[0][1] = 30;
    CGroupMembInfo g(0);
    // A concrete beam without haunches: a quarter of the clear span from
    // each face (600 - 60 = 540).
    model.rule = DesignHaunchRule::kRcBeam;
    ASSERT_TRUE(BuildGroupMemberList(model, g));
    EXPECT_EQ(g.m_haunchStart, 30 + 135);
    EXPECT_EQ(g.m_haunchEnd, 30 + 135);
    model.haunch[0] = 50;
    g.Reset(0);
    ASSERT_TRUE(BuildGroupMemberList(model, g));
    EXPECT_EQ(g.m_haunchStart, 80);
    EXPECT_EQ(g.m_haunchEnd, 165);
    // A steel beam: only where the section has a haunch.
    model.rule = DesignHaunchRule::kSteelBeam;
    g.Reset(0);
    ASSERT_TRUE(BuildGroupMemberList(model, g));
    EXPECT_EQ(g.m_haunchStart, 80);
    EXPECT_EQ(g.m_haunchEnd, 0);
    model.rule = DesignHaunchRule::kNone;
    g.Reset(0);
    ASSERT_TRUE(BuildGroupMemberList(model, g));
    EXPECT_EQ(g.m_haunchStart, 0);
}

TEST(GroupMemberList, GroupsThatAreNoOpenChainFail)
{
    struct Case {
        const char* name;
        std::vector<TestMember> members;
    } cases[] = {
        {"no member", {M(0, 1, -1)}},
        {"a branch", {M(1, 2, 0), M(2, 3, 0), M(2, 4, 0)}},
        {"a ring", {M(1, 2, 0), M(2, 3, 0), M(3, 1, 0)}},
        {"a chain and a separate ring", {M(1, 2, 0), M(2, 3, 0), M(5, 6, 0), M(6, 7, 0), M(7, 5, 0)}},
        {"two separate chains", {M(1, 2, 0), M(4, 5, 0)}},
    };
    for (const Case& c : cases) {
        TestModel model;
        model.members = c.members;
        CGroupMembInfo g(0);
        g.m_position = L"kept";
        EXPECT_FALSE(BuildGroupMemberList(model, g)) << c.name;
        EXPECT_EQ(g.m_position, L"kept") << c.name;
        EXPECT_TRUE(g.m_members.empty()) << c.name;
    }
}

TEST(GroupMemberList, GroupEndMember)
{
    TestModel model;
    model.members = {M(1, 2, 0), M(2, 3, 0)};
    CGroupMembInfo g(0);
    ASSERT_TRUE(BuildGroupMemberList(model, g));
    EXPECT_EQ(g.GetGroupEndMember(model, 1), 1);
    EXPECT_EQ(g.GetGroupEndMember(model, 2), 1); // both end members touch it: the first
    EXPECT_EQ(g.GetGroupEndMember(model, 3), 2);
    EXPECT_EQ(g.GetGroupEndMember(model, 7), 0);
    EXPECT_EQ(CGroupMembInfo(0).GetGroupEndMember(model, 1), 0);
}

} // namespace
