// The design forces of the load rows: the slots of each layout, the rows
// the selection fills, the same forces in the kN and the tf system, check
// groups walked against a member's direction, and the columns at a joint.
#include "DesignFixture.h"

#include "zuv3/design/DesignForces.h"
#include "zuv3/design/DesignModel.h"

namespace {

constexpr double kUntouched = 777.0;

class DesignForces : public DesignFixture {
protected:
    // A steel beam of 600 cm along X, fixed at both ends, under 20 kN/m.
    int Beam(double y = 0)
    {
        const int a = Node(0, y, 300, 63), b = Node(600, y, 300, 63);
        const int s = SteelSection(L"G", Steel(L"SS400"), CSect::kBeam, L"H-400x200x8x13");
        const int m = Member(a, b, s);
        UniformLoad(m, 0, -0.2);
        return m;
    }
    std::vector<double> Table(int values)
    {
        return std::vector<double>(static_cast<size_t>(10 * values), kUntouched);
    }
};

TEST_F(DesignForces, SteelBeamFillsThePositionsItHas)
{
    const int m = Beam();
    ASSERT_TRUE(Run());
    Rows({{L"L", 0, 1.0, 0}, {L"H", 0, 0.5, 2}});
    std::vector<double> t = Table(kSteelBeamForceValues);
    const double face[2] = {30, 30};
    GetMemberDesignForces(doc, m, t.data(), nullptr, face, 600);
    // Faces 30/30 without splices: i end, face i, centre, face j, j end in
    // slots 0, 3, 9, 15, 18; the splice slots 6 and 12 keep their values.
    for (int slot : {6, 7, 8, 12, 13, 14})
        EXPECT_EQ(t[slot], kUntouched) << slot;
    // M(x) = w (6 L x - 6 x² - L²) / 12 of 0.2 kN/cm on 600 cm: -60 kN·m at
    // the ends, -42.9 at the faces, 30 at the centre.
    const double M[5] = {60, 42.9, 30, 42.9, 60};
    const int slots[5] = {0, 3, 9, 15, 18};
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(std::fabs(t[slots[k] + 2]), M[k], 1e-6) << slots[k];
        EXPECT_NEAR(t[slots[k]], 0.0, 1e-9);
        EXPECT_NEAR(t[21 + slots[k] + 2], 0.5 * t[slots[k] + 2], 1e-9); // row 2: its own case
    }
    EXPECT_NEAR(std::fabs(t[1]), 60, 1e-6); // shear at the i end
    EXPECT_EQ(t[2 * 21], kUntouched);       // row 3 is not chosen
}

TEST_F(DesignForces, SameForcesInTheKilonewtonAndTheTonForceSystem)
{
    const int m = Beam();
    const int foot = Node(0, 0, 0, 63);
    const int top = doc.GetMemb(m)->GetNodeIndex(0);
    doc.GetNode(top)->m_nRestraint = 0; // the beam's i end rests on the column
    const int c = Member(foot, top, SteelSection(L"C", Steel(L"BCR295"), CSect::kColumn, L"□-300x300x12x12"));
    ASSERT_TRUE(Run());
    Rows({{L"L", 0, 1.0, 0}});
    const double splice[2] = {100, 100}, face[2] = {30, 30};
    std::vector<double> kn = Table(kSteelBeamForceValues), tf = kn, cKn = Table(kColumnForceValues), cTf = cKn;
    GetMemberDesignForces(doc, m, kn.data(), splice, face, 600);
    GetMemberDesignForces(doc, c, cKn.data(), nullptr, nullptr, 300);
    UnitSystem::Select(0);
    GetMemberDesignForces(doc, m, tf.data(), splice, face, 600);
    GetMemberDesignForces(doc, c, cTf.data(), nullptr, nullptr, 300);
    UnitSystem::Select(1);
    for (size_t i = 0; i < kn.size(); ++i)
        EXPECT_NEAR(tf[i], kn[i], 1e-9 * std::max(1.0, std::fabs(kn[i]))) << i;
    for (size_t i = 0; i < cKn.size(); ++i)
        EXPECT_NEAR(cTf[i], cKn[i], 1e-9 * std::max(1.0, std::fabs(cKn[i]))) << i;
    EXPECT_GT(std::fabs(cKn[4]) + std::fabs(cKn[5]), 1.0); // the column takes the beam's end moment
    // A column's table never carries torsion.
    EXPECT_EQ(cKn[3], 0.0);
    EXPECT_EQ(cKn[9], 0.0);
}

TEST_F(DesignForces, RowsStopAtTheFirstRowWithoutACase)
{
    const int m = Beam();
    ASSERT_TRUE(Run());
    const std::vector<int> cases = Rows({{L"L", 0, 1.0, 0}, {L"A", 0, 2.0, 1}, {L"B", 0, 3.0, 1}});
    doc.m_DesignLoads.index[1] = -1;
    std::vector<double> t = Table(kSteelBeamForceValues);
    GetMemberDesignForces(doc, m, t.data(), nullptr, nullptr, 600);
    EXPECT_NE(t[2], kUntouched);
    EXPECT_EQ(t[21 + 2], kUntouched);
    EXPECT_EQ(t[42 + 2], kUntouched); // row 3 holds a case, yet after an empty row
}

// Two beam groups of two members each, loaded alike: in the second the
// first member is drawn from the middle node to the outer one.
TEST_F(DesignForces, GroupWalkedAgainstAMemberGivesTheSameForces)
{
    const int s = SteelSection(L"G", Steel(L"SS400"), CSect::kBeam, L"H-400x200x8x13");
    int group = 0;
    std::vector<int> members;
    for (bool reversed : {false, true}) {
        const double y = 1000.0 * group;
        const int a = Node(0, y, 300, 63), b = Node(300, y, 300), c = Node(600, y, 300, 63);
        const int m1 = reversed ? Member(b, a, s) : Member(a, b, s);
        const int m2 = Member(b, c, s);
        for (int mm : {m1, m2}) {
            Memb(mm).m_nDesignGroup = group;
            UniformLoad(mm, 0, -0.2);
        }
        members.push_back(m1);
        ++group;
    }
    ASSERT_TRUE(Run());
    Rows({{L"L", 0, 1.0, 0}});
    std::vector<std::vector<double>> tables;
    for (int g = 0; g < 2; ++g) {
        CGroupMembInfo info(g);
        ASSERT_TRUE(BuildGroupMemberList(doc, info));
        EXPECT_EQ(info.m_length, 600);
        info.m_spliceStart = 100;
        info.m_haunchStart = 50;
        std::vector<double> t = Table(kSteelBeamForceValues);
        GetGroupDesignForces(doc, info, t.data());
        tables.push_back(t);
    }
    for (int i = 0; i < 21; ++i) {
        if (i >= 12 && i < 18)
            continue; // no splice or haunch at the j side
        EXPECT_NEAR(tables[1][static_cast<size_t>(i)], tables[0][static_cast<size_t>(i)], 1e-6) << i;
    }
    // The centre lies on the middle node: it is taken at the start of the
    // second member. M = w (6 L x - 6 x² - L²) / 12 at x = 300 of 600: 30.
    EXPECT_NEAR(std::fabs(tables[0][11]), 30, 1e-6);
    EXPECT_NEAR(std::fabs(tables[0][1]), 60, 1e-6); // shear at the chain's start
    EXPECT_EQ(tables[0][12], kUntouched);
}

TEST_F(DesignForces, JointColumnsLowerFirstWithAxialForcesInKilonewtons)
{
    const int col = SteelSection(L"C", Steel(L"BCR295"), CSect::kColumn, L"□-300x300x12x12");
    const int beam = SteelSection(L"G", Steel(L"SS400"), CSect::kBeam, L"H-400x200x8x13");
    const int foot = Node(0, 0, 0, 63), joint = Node(0, 0, 350), top = Node(0, 0, 700), far = Node(600, 0, 350, 63);
    const int upper = Member(joint, top, col);
    const int lower = Member(foot, joint, col);
    const int g = Member(joint, far, beam);
    Memb(g).m_szEndCodeJ[CMemb::kSlotAboutY] = CMemb::kEndPin;
    NodalLoad(top, 0, {0, 0, -100, 0, 0, 0});
    NodalLoad(joint, 0, {0, 0, -50, 0, 0, 0});
    ASSERT_TRUE(Run());
    Rows({{L"L", 0, 1.0, 0}});
    for (int unit : {1, 0}) {
        UnitSystem::Select(unit);
        int columns[2] = {-1, -1}, beams[8] = {-1, -1, -1, -1, -1, -1, -1, -1}, flags[4] = {0, 0, 0, 0};
        double axial[20] = {};
        GetJointDesignForces(doc, joint, columns, beams, axial, flags);
        EXPECT_EQ(columns[0], lower);
        EXPECT_EQ(columns[1], upper);
        EXPECT_EQ(beams[0], g);
        // The upper column carries the 100 kN at its free head alone; the
        // lower one that and the joint's 50 kN less what the beam takes to
        // its far support. kN in both unit systems.
        EXPECT_NEAR(axial[10], 100.0, 1e-6);
        EXPECT_GT(axial[0], 100.0);
        EXPECT_LT(axial[0], 150.0);
        EXPECT_EQ(axial[1], 0.0); // one row only
    }
    UnitSystem::Select(1);
}

} // namespace
