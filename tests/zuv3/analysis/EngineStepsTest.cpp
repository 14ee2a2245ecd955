// Single steps of the engine on small models: the equation numbering and the
// band layout (the free equations, and the layout that keeps every unknown),
// springs, the condensed loads of a rigid floor, rigid-floor loads, members
// taken from either end, walls that take no part.
#include "EngineTestModel.h"

#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/analysis/ZUVEngineSupport.h"
#include "zuv3/analysis/ZUVWork.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Wall.h"

class EngineStepTest : public EngineModel {
protected:
    // The data check, the work files, the assembly and the load vectors.
    void Assemble(bool loads = true)
    {
        // As the command does: the results of a run before are released first.
        doc.ClearResults();
        ASSERT_TRUE(run.CheckData().ok());
        ASSERT_TRUE(run.CreateWorkFiles().ok());
        ASSERT_TRUE(run.BuildStiffness(true).ok());
        if (!loads)
            return;
        doc.m_ZUV.m_nStrsPerLoad = doc.m_ZUV.m_nMemb;
        doc.m_DispArray.SetSize(doc.m_nBasicLoadCount * doc.m_ZUV.m_nNode);
        doc.m_SprtArray.SetSize(doc.m_nBasicLoadCount * doc.m_ZUV.m_nNode);
        doc.m_StrsArray.SetSize(doc.m_nBasicLoadCount * doc.m_ZUV.m_nMemb);
        ASSERT_TRUE(run.PrepareLoadCases().ok());
    }
    void TearDown() override
    {
        run.ReleaseWork();
        EngineModel::TearDown();
    }
    ZUVWork& Work() { return run.Work(); }

    StressCalcRun run{doc};
};

TEST_F(EngineStepTest, TwoNodesOneMember)
{
    const int a = Node(0, 0, 0, 63), b = Node(300, 0, 0);
    Member(a, b, Section(100, 2000, 3000, 500));
    NodalLoad(b, 0, {1, 0, 0, 0, 0, 0});
    // Keeping every unknown: twelve equations, the held ones identity rows later.
    EngineOptions every;
    every.everyUnknown = true;
    run.SetOptions(every);
    Assemble();
    StressCalcRun& zuv = run;
    EXPECT_EQ(zuv.GetHalfBand(), 12);
    EXPECT_EQ(zuv.GetTallColumnCount(), 0);
    EXPECT_EQ(zuv.GetEquationCount(), 12);
    EXPECT_EQ(Work().band.Width(), 12);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(zuv.StiffnessAt(i, j), zuv.StiffnessAt(j, i));
    // Axial stiffness between the X equations of the two nodes.
    const int ea = 6 * Work().nodeMap[size_t(a)], eb = 6 * Work().nodeMap[size_t(b)];
    EXPECT_DOUBLE_EQ(*zuv.StiffnessAt(ea, eb), -kE * 100 / 300);
    // Outside the unknowns: a cell reading 0 whose writes are lost.
    double* outside = zuv.StiffnessAt(0, 12);
    EXPECT_EQ(*outside, 0.0);
    *outside = 5.0;
    EXPECT_EQ(*zuv.StiffnessAt(0, 12), 0.0);
    run.ReleaseWork();

    // Free equations only: the held node has none, the free one six.
    run.SetOptions(EngineOptions());
    Assemble();
    EXPECT_EQ(zuv.GetEquationCount(), 6);
    EXPECT_EQ(zuv.GetHalfBand(), 6);
    EXPECT_DOUBLE_EQ(*zuv.StiffnessAt(eb, eb), kE * 100 / 300);
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(Work().EquationOf(ea + d), -1);
        EXPECT_EQ(Work().EquationOf(eb + d), d);
    }
    // A held unknown reads as the scratch cell.
    double* held = zuv.StiffnessAt(ea, eb);
    EXPECT_EQ(*held, 0.0);
    *held = 5.0;
    EXPECT_EQ(*zuv.StiffnessAt(eb, ea), 0.0);
}

TEST_F(EngineStepTest, GroupUnknownsFollowTheGroupsInOrder)
{
    // Three columns under a rigid floor, and a group tying Z of two columns.
    int top[4];
    const int s = Section(100, 2000, 3000, 500);
    for (int c = 0; c < 4; ++c) {
        const int base = Node(c * 300.0, 0, 0, 63);
        top[c] = Node(c * 300.0, 0, 300);
        Member(base, top[c], s);
    }
    CGroup floor(L"F", CGroup::kRigidFloorBit);
    for (int c = 0; c < 3; ++c)
        floor.AddNode(top[c]);
    doc.AddGroup(floor);
    CGroup tie(L"G", 1u << 2);
    tie.AddNode(top[2]);
    tie.AddNode(top[3]);
    doc.AddGroup(tie);
    NodalLoad(top[3], 0, {1, 0, 0, 0, 0, 0});
    Assemble();
    const int N6 = 6 * doc.m_ZUV.m_nNode;
    EXPECT_EQ(run.GetGroupUnknownCount(), 4);
    EXPECT_EQ(engine::GroupUnknownIndex(Work(), 0, 0), N6);
    EXPECT_EQ(engine::GroupUnknownIndex(Work(), 0, 1), N6 + 1);
    EXPECT_EQ(engine::GroupUnknownIndex(Work(), 0, 5), N6 + 2);
    EXPECT_EQ(engine::GroupUnknownIndex(Work(), 1, 2), N6 + 3);
    // Equations: Z, Rx and Ry of the floor nodes (the third without its tied
    // Z), all of the fourth top but Z, and the four group unknowns; the
    // supports and the tied directions have none.
    EXPECT_EQ(run.GetEquationCount(), 3 + 3 + 2 + 5 + 4);
    auto eq = [&](int node, int d) { return Work().EquationOf(6 * Work().nodeMap[size_t(node)] + d); };
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(eq(top[c], 2) < 0, c >= 2);
        for (int d : {0, 1, 5})
            EXPECT_EQ(eq(top[c], d) < 0, c < 3);
    }
    // The floor's unknowns come after the equations of its nodes (the
    // members reach only the supports, which have none).
    for (int d : {0, 1, 5}) {
        for (int c = 0; c < 3; ++c) {
            for (int k : {3, 4}) {
                EXPECT_GT(Work().EquationOf(engine::GroupUnknownIndex(Work(), 0, d)), eq(top[c], k));
            }
        }
    }
    run.ReleaseWork();

    // Keeping every unknown, the group unknowns follow all node equations.
    EngineOptions every;
    every.everyUnknown = true;
    run.SetOptions(every);
    Assemble();
    EXPECT_EQ(run.GetEquationCount(), N6 + 4);
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(Work().EquationOf(N6 + b), N6 + b);
}

TEST_F(EngineStepTest, RigidFloorLoadsUseTheLeverArmsOfTheNodes)
{
    // Floor nodes at X = 5 cm, Y = 3 cm and at the origin.
    const int s = Section(100, 2000, 3000, 500);
    const int n0 = Node(5, 3, 300), n1 = Node(0, 0, 300);
    Member(Node(5, 3, 0, 63), n0, s);
    Member(Node(0, 0, 0, 63), n1, s);
    CGroup floor(L"F", CGroup::kRigidFloorBit);
    floor.AddNode(n0);
    floor.AddNode(n1);
    doc.AddGroup(floor);
    NodalLoad(n0, 0, {0, 2, 0, 0, 0, 0});
    Assemble();
    double* P = Work().Load(0);
    const int e0 = 6 * Work().nodeMap[size_t(n0)];
    run.CondenseGroupLoads(P);
    const int br = engine::GroupUnknownIndex(Work(), 0, 5);
    EXPECT_DOUBLE_EQ(P[br], 10.0);
    EXPECT_DOUBLE_EQ(P[engine::GroupUnknownIndex(Work(), 0, 1)], 2.0);
    EXPECT_EQ(P[e0 + 1], 0.0);
}

TEST_F(EngineStepTest, RigidFloorLoadTurnsAboutTheFloorsReferencePoint)
{
    const int s = Section(100, 2000, 3000, 500);
    const int n0 = Node(0, 0, 300), n1 = Node(400, 0, 300);
    Member(Node(0, 0, 0, 63), n0, s);
    Member(Node(400, 0, 0, 63), n1, s);
    CGroup floor(L"F", CGroup::kRigidFloorBit);
    floor.AddNode(n0);
    floor.AddNode(n1);
    floor.m_nCentre[1] = 100;
    doc.AddGroup(floor);
    CGLoad g;
    g.m_nGroup = 0;
    g.m_nY = 200;
    g.m_dFx = 10;
    doc.AddGLoad(g);
    Assemble();
    const double* P = Work().Load(0);
    EXPECT_DOUBLE_EQ(P[engine::GroupUnknownIndex(Work(), 0, 5)], -(100 + 200) * 10 / 100.0);
    EXPECT_DOUBLE_EQ(P[engine::GroupUnknownIndex(Work(), 0, 0)], 10.0);
}

TEST_F(EngineStepTest, SpringAddsToItsDiagonalOnly)
{
    const int a = Node(0, 0, 0, 63), b = Node(300, 0, 0);
    Member(a, b, Section(100, 2000, 3000, 500));
    NodalLoad(b, 0, {1, 0, 0, 0, 0, 0});
    Assemble();
    std::vector<double> before;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            before.push_back(*run.StiffnessAt(i, j));
    run.ReleaseWork();
    Spring(b, 0, 1000);
    Assemble();
    const int e = 6 * Work().nodeMap[size_t(b)];
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(*run.StiffnessAt(i, j) - before[size_t(i * 12 + j)], i == e && j == e ? 1000.0 : 0.0);
}

// The band entry of a member is the same whether it is assembled from its i
// end or, when the numbering puts its j end first, from the copy turned end
// for end.
TEST_F(EngineStepTest, MemberTakenFromItsJEndGivesTheSameGlobalStiffness)
{
    const int a = Node(0, 0, 0, 63), b = Node(300, 200, 150);
    const int m = Member(a, b, Section(100, 2000, 3000, 500));
    CMemb& memb = *doc.m_MembArray[m];
    memb.m_nAxisAngle = 3000;
    memb.m_szEndCodeI[1] = '2';
    memb.m_dEndSpring[1] = 4e6;
    memb.m_szEndCodeJ[2] = '1';
    memb.m_nRigidZone[1] = memb.m_nRigidZone[2] = 2000;
    memb.m_fReleaseFactor[3] = 0.5f;
    const int forward[2] = {0, 1}, backward[2] = {1, 0};
    Matrix12 Kf, Kb;
    int lo, hi;
    ASSERT_TRUE(engine::GetBandMemberStiffness(doc, memb, forward, Kf, lo, hi));
    EXPECT_EQ(lo, 0);
    ASSERT_TRUE(engine::GetBandMemberStiffness(doc, memb, backward, Kb, lo, hi));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 1);
    // Kb's first node is the member's j end.
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            EXPECT_NEAR(Kb.data()[r * 12 + c], Kf.data()[((r + 6) % 12) * 12 + (c + 6) % 12], 1e-9 * std::fabs(Kf.data()[0]));
}

TEST_F(EngineStepTest, WallWithoutSubstitutionTakesNoPart)
{
    const int s = Section(100, 2000, 3000, 500);
    const int n0 = Node(0, 0, 0, 63), n1 = Node(400, 0, 0, 63), n2 = Node(0, 0, 300), n3 = Node(400, 0, 300);
    Member(n0, n2, s);
    Member(n1, n3, s);
    Member(n2, n3, s);
    NodalLoad(n2, 0, {1, 0, 0, 0, 0, 0});
    const int corners[4] = {n0, n1, n2, n3};
    doc.AddWall(CWall(L"W", CWall::kNone, 0, corners, 20, 0));
    // The layout that keeps every unknown, where the held corners count:
    // B from the members alone, 6 (largest span of equation nodes + 1).
    EngineOptions every;
    every.everyUnknown = true;
    run.SetOptions(every);
    Assemble(false);
    const std::vector<int>& map = run.GetNodeMap();
    auto span = [&](int a, int b) { return std::abs(map[size_t(a)] - map[size_t(b)]); };
    EXPECT_EQ(run.GetHalfBand(), 6 * (std::max({span(n0, n2), span(n1, n3), span(n2, n3)}) + 1));
    const BandMatrix none = Work().band;
    run.ReleaseWork();

    doc.DeleteWall(0);
    Assemble(false);
    ASSERT_EQ(Work().band.ValueCount(), none.ValueCount());
    for (size_t i = 0; i < none.ValueCount(); ++i)
        EXPECT_EQ(Work().band.Data()[i], none.Data()[i]);
    run.ReleaseWork();

    // The same wall as elements spans all four corners.
    doc.AddWall(CWall(L"W", CWall::kElement, 0, corners, 20, 0));
    Assemble(false);
    EXPECT_EQ(run.GetHalfBand(), 24);
    const std::vector<int>& order = run.GetNodeMap();
    EXPECT_NE(Work().band.Get(6 * order[size_t(n2)], 6 * order[size_t(n3)]),
              none.Get(6 * order[size_t(n2)], 6 * order[size_t(n3)]));
}
