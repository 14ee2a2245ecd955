// The eigen data written from the eigen stiffness: which unknowns take part
// and in what order, the masses of nodes and groups, a rigid floor taken at
// its centre of mass, and the map that the list reads the shapes through.
#include "EigenTestModel.h"

#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/analysis/ZUVEngineSupport.h"
#include "zuv3/analysis/ZUVWork.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Node.h"

#include <cstring>

namespace {

constexpr double kH = 400.0;
constexpr double kI = 20000.0;
constexpr double kJ = 500.0;

class EigenDataTest : public EigenModel {
protected:
    void TearDown() override
    {
        run.ReleaseWork();
        EigenModel::TearDown();
    }
    // The steps of the eigenvalue command up to the eigen data; the result of
    // WriteEigenData, with the stiffness (n x n) and the masses read back.
    int Write()
    {
        EXPECT_TRUE(run.CheckData().ok());
        EXPECT_TRUE(run.BuildEigenStiffness().ok());
        const CString path = folder.WPath("eigen.dat");
        const StepStatus written = run.WriteEigenData(path, n, nonzero, map);
        // 1 with a problem to solve, 0 without degrees of freedom or masses,
        // -1 when the file could not be written.
        const int r = !written.ok() ? -1 : n != 0 && nonzero != 0 ? 1 : 0;
        const std::string bytes = TempDir::ReadAll(path.ToUtf8());
        EXPECT_EQ(bytes.size(), (size_t(n) * n + n) * sizeof(double));
        values.resize(bytes.size() / sizeof(double));
        if (!bytes.empty())
            std::memcpy(values.data(), bytes.data(), bytes.size());
        return r;
    }
    double K(int i, int j) const { return values[size_t(i) * n + j]; }
    double Mass(int i) const { return values[size_t(n) * n + i]; }
    int Eq(int node, int d) const { return 6 * run.GetNodeMap()[size_t(node)] + d; }
    int Border(int b) const { return 6 * doc.m_ZUV.m_nNode + b; }

    TempDir folder;
    int n = -1, nonzero = -1;
    std::vector<int> map;
    std::vector<double> values;
    StressCalcRun run{doc};
};

} // namespace

TEST_F(EigenDataTest, FreeNodeOfACantilever)
{
    // 98.0665 kN weigh 0.1 kN s^2/cm; the base is held in all six directions.
    const int base = Node(0, 0, 0, 63);
    const int tip = WeightedNode(0, 0, 300, 90.0);
    doc.m_NodeArray[tip]->m_dCalcWeight = 8.0665;
    Member(base, tip, Section(100, kI, kI, kJ));
    Spring(tip, 0, 5.0);
    NodalLoad(tip, 0, {1, 0, 0, 0, 0, 0});
    ASSERT_EQ(Write(), 1);
    EXPECT_EQ(n, 6);
    EXPECT_EQ(nonzero, 3);
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(map[size_t(Eq(base, d))], -1);
        EXPECT_EQ(map[size_t(Eq(tip, d))], d);
        EXPECT_NEAR(Mass(d), d < 3 ? 0.1 : 0.0, 1e-15);
    }
    // The tip's block of the band, the spring included: X with the tip's
    // rotation held takes 12 E I / L^3.
    EXPECT_NEAR(K(0, 0), 12 * kE * kI / (300.0 * 300 * 300) + 5.0, 1e-9);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(K(i, j), *run.StiffnessAt(Eq(tip, i), Eq(tip, j)));
}

TEST_F(EigenDataTest, NothingFreeOrNothingWeighs)
{
    const int base = Node(0, 0, 0, 63);
    const int tip = Node(0, 0, 300, 63);
    Member(base, tip, Section(100, kI, kI, kJ));
    NodalLoad(tip, 0, {1, 0, 0, 0, 0, 0});
    EXPECT_EQ(Write(), 0);
    EXPECT_EQ(n, 0);
    run.ReleaseWork();
    doc.m_NodeArray[tip]->m_nRestraint = 0; // free, but without weight
    EXPECT_EQ(Write(), 0);
    EXPECT_EQ(n, 6);
    EXPECT_EQ(nonzero, 0);
}

TEST_F(EigenDataTest, RigidFloorAndGroups)
{
    // Four columns under a rigid floor of 10, 10, 30 and 30 kN (centre of
    // mass at (450, 200) on the 600 x 400 plan), an equal-displacement group
    // tying Z of two of them, and an invalid group tying X of the others.
    const int s = Section(100, kI, kI, kJ);
    const double at[4][2] = {{0, 0}, {0, 400}, {600, 0}, {600, 400}};
    const double weight[4] = {10, 10, 30, 30};
    int top[4];
    for (int c = 0; c < 4; ++c) {
        const int base = Node(at[c][0], at[c][1], 0, 63);
        top[c] = WeightedNode(at[c][0], at[c][1], kH, weight[c]);
        Member(base, top[c], s);
    }
    NodalLoad(top[0], 0, {1, 0, 0, 0, 0, 0});
    const int floor = RigidFloor({top[0], top[1], top[2], top[3]});
    CGroup tie(L"Z", 1u << 2);
    tie.AddNode(top[0]);
    tie.AddNode(top[1]);
    tie.m_dAddedWeight = 5.0;
    doc.AddGroup(tie);
    CGroup off(L"OFF", CGroup::kInvalidBit | 1u);
    off.AddNode(top[2]);
    off.AddNode(top[3]);
    off.m_dWeight = 7.0;
    doc.AddGroup(off);
    ASSERT_EQ(Write(), 1);

    // Nodes: Z, Rx and Ry of the four tops less the two tied Z; border: the
    // floor's X, Y, Rz and the group's Z. The invalid group takes no part.
    ASSERT_EQ(n, 4 * 3 - 2 + 4);
    EXPECT_EQ(nonzero, 2 + 1 + 3);
    const int fx = map[size_t(Border(0))], fy = map[size_t(Border(1))], fr = map[size_t(Border(2))];
    const int gz = map[size_t(Border(3))];
    EXPECT_EQ(fx, n - 4);
    EXPECT_EQ(gz, n - 1);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(map[size_t(Eq(top[c], 0))], fx);
        EXPECT_EQ(map[size_t(Eq(top[c], 1))], fy);
        EXPECT_EQ(map[size_t(Eq(top[c], 5))], fr);
        const int z = map[size_t(Eq(top[c], 2))];
        if (c < 2) {
            EXPECT_EQ(z, gz);
        } else {
            ASSERT_GE(z, 0);
            EXPECT_NEAR(Mass(z), weight[c] * kMassOf, 1e-15);
        }
        EXPECT_GE(map[size_t(Eq(top[c], 3))], 0);
    }
    // Group weights are recomputed from the nodes; the invalid one is left alone.
    EXPECT_DOUBLE_EQ(doc.GetGroup(floor)->m_dWeight, 80.0);
    EXPECT_DOUBLE_EQ(doc.GetGroup(1)->m_dWeight, 20.0);
    EXPECT_DOUBLE_EQ(doc.GetGroup(2)->m_dWeight, 7.0);
    EXPECT_NEAR(Mass(fx), 80 * kMassOf, 1e-15);
    EXPECT_NEAR(Mass(fy), 80 * kMassOf, 1e-15);
    EXPECT_NEAR(Mass(gz), 25 * kMassOf, 1e-15);
    // The rotation about the centre of mass: polar moment of the node masses,
    // and the stiffness of the columns' sway and twist about it.
    const double xc = 450, yc = 200;
    double J = 0, Ktt = 0, Kyt = 0;
    const double k = 12 * kE * kI / (kH * kH * kH);
    for (int c = 0; c < 4; ++c) {
        const double dx = at[c][0] - xc, dy = at[c][1] - yc;
        J += weight[c] * kMassOf * (dx * dx + dy * dy);
        Ktt += k * (dx * dx + dy * dy) + kG * kJ / kH;
        Kyt += k * dx;
    }
    EXPECT_NEAR(Mass(fr), J, 1e-12 * J);
    EXPECT_NEAR(K(fr, fr), Ktt, 1e-9 * Ktt);
    EXPECT_NEAR(K(fy, fr), Kyt, 1e-9 * Ktt / 100);
    EXPECT_NEAR(K(fr, fy), Kyt, 1e-9 * Ktt / 100);
    EXPECT_NEAR(K(fx, fr), 0.0, 1e-9 * Ktt / 100);
    EXPECT_NEAR(K(fx, fx), 4 * k, 1e-9 * k);
}
