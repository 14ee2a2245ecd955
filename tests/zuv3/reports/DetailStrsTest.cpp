#include "ReportTestModel.h"

#include "zuv3/loads/DetailStrs.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double L = 600; // cm

// One beam of 600 cm along X between two nodes, with results of one basic
// load case filled in by hand.
class DetailStrsTest : public ReportTestModel {
protected:
    void SetUp() override
    {
        ReportTestModel::SetUp();
        section = Section(L"G1", CSect::kBeam);
        const int i = Node(0, 0, 0), j = Node(L, 0, 0);
        member = Member(i, j, section);
    }
    // A load on the beam in member z (direction 5) of load case k.
    CMLoad* Load(int type, std::initializer_list<double> p, int loadCase = 0, int direction = CMLoad::kMemberZ)
    {
        CMLoad load(doc, member, loadCase, type);
        load.m_nDirection = direction;
        int k = 0;
        for (double v : p)
            load.m_dP[k++] = v;
        CMLoad* added = doc.AddMLoad(load);
        added->m_nMember = member;
        return added;
    }
    std::vector<int> Positions(const CDetailStrs& d)
    {
        std::vector<int> p;
        for (int i = 0; i < d.GetPositionCount(); ++i)
            p.push_back(d.GetPosition(i));
        return p;
    }
    std::vector<SectionForces> Forces(const CDetailStrs& d, double* maxima = nullptr, double* at = nullptr)
    {
        std::vector<SectionForces> out(static_cast<size_t>(d.GetPositionCount()));
        d.CalcStresses(doc, out.data(), maxima, at);
        return out;
    }
    int section = 0, member = 0;
};

} // namespace

TEST_F(DetailStrsTest, PositionsOfTheDiagramsAndTheirOrder)
{
    // A focus point on the mid-point appears once and positive; the middle
    // quarter point coinciding with it is dropped.
    Memb(member).m_nFocusPoint[0] = 30000;
    doc.m_ViewPos.m_strDecimals = L"35";
    CDetailStrs quarters(doc, member, nullptr, CDetailStrs::kFrameDiagram);
    EXPECT_EQ(Positions(quarters), (std::vector<int>{0, -15000, 30000, -45000, 60000}));
    EXPECT_EQ(quarters.GetDecimalsDigit(), L'5');

    // Focus points from the j end; one at or beyond the member is ignored.
    Memb(member).m_nFocusPoint[0] = 60000;
    Memb(member).m_nFocusPoint[3] = 10000; // 100 cm from j
    Memb(member).m_nFocusPoint[4] = 70000;
    CDetailStrs fromJ(doc, member, nullptr, CDetailStrs::kReport);
    EXPECT_EQ(Positions(fromJ), (std::vector<int>{0, 30000, 50000, 60000}));

    // A concentrated load adds its point and the point just past it; a
    // position is truncated, not rounded (0.29 x 100 is 28.999...).
    Memb(member).m_nFocusPoint[3] = Memb(member).m_nFocusPoint[4] = 0;
    Load(CMLoad::kPoint, {-10, 250, -5, 0.29});
    CDetailStrs points(doc, member, nullptr, CDetailStrs::kFrameDiagram);
    EXPECT_EQ(Positions(points), (std::vector<int>{0, 28, 29, -15000, 25000, 25001, 30000, -45000, 60000}));
    // The report lists the ends, the mid-point and focus points only.
    CDetailStrs report(doc, member, nullptr, CDetailStrs::kReport);
    EXPECT_EQ(Positions(report), (std::vector<int>{0, 30000, 60000}));

    // Load shapes with their own points.
    doc.DeleteMLoad(0);
    Load(CMLoad::kPartial, {-1, -2, 100, 150});      // from 100 cm to 150 cm before j
    Load(CMLoad::kTriangle2, {-1, 120, 80, 60});     // peak at 80 + 120
    Load(CMLoad::kMountain2, {-1, -2, 60, 70, 40, 30}); // 40 + 60, 600 - 70 - 30
    CDetailStrs shapes(doc, member, nullptr, CDetailStrs::kFrameDiagram);
    // The quarter point at 450 cm falls on the load point there.
    EXPECT_EQ(Positions(shapes), (std::vector<int>{0, 10000, -15000, 20000, 30000, 45000, 50000, 60000}));
}

TEST_F(DetailStrsTest, DesignConstructionsKeepTheirOrder)
{
    const CComb* none = nullptr;
    CDetailStrs one(doc, member, none, 0.0);
    EXPECT_EQ(Positions(one), (std::vector<int>{0, 0, 60000}));
    CDetailStrs offsets(doc, member, none, 50.0, 40.0, 20.0, 0.0, 300.0);
    // 0, bi, ai, m, L - aj, (bj = 0 left out), L.
    EXPECT_EQ(Positions(offsets), (std::vector<int>{0, 2000, 5000, 30000, 56000, 60000}));
    // AddPosition keeps the first entry of an absolute value with its sign.
    CDetailStrs list;
    list.AddPosition(-300);
    list.AddPosition(300);
    list.AddPosition(100);
    EXPECT_EQ(Positions(list), (std::vector<int>{100, -300}));
}

TEST_F(DetailStrsTest, SimplySupportedBeamUnderUniformLoad)
{
    // q = 0.2 kN/cm in member z on a simply supported span: the supports
    // push the member with -qL/2 at each end, the end moments are zero.
    const double q = 0.2;
    Load(CMLoad::kUniform, {q});
    PrepareResults(1);
    MemberForceVector v{};
    v[kCmqQzi] = v[kCmqQzj] = -q * L / 2;
    SetEndForces(0, member, v);
    const CComb* comb = Case(L"D", 0, 1.0);
    CDetailStrs d(doc, member, comb, CDetailStrs::kFrameDiagram);
    EXPECT_TRUE(d.HasLoads());
    double maxima[6] = {0, 0, 0, 0, 0, 0}, at[6] = {0, 0, 0, 0, 0, 0};
    const auto f = Forces(d, maxima, at);
    for (int k = 0; k < d.GetPositionCount(); ++k) {
        const double x = std::abs(d.GetPosition(k)) / 100.0;
        const SectionForces& s = f[static_cast<size_t>(k)];
        EXPECT_NEAR(s.Qz, -q * L / 2 + q * x, 1e-9) << x;
        // kN cm in the document, kN m in display units.
        EXPECT_NEAR(s.My, q * x * (L - x) / 2 / 100, 1e-9) << x;
        EXPECT_EQ(s.N, 0);
        EXPECT_EQ(s.Mz, 0);
    }
    // The largest moment is the mid-span qL^2/8; the largest shear qL/2 at
    // end i (a tie with end j keeps the earlier position).
    EXPECT_NEAR(maxima[4], q * L * L / 8 / 100, 1e-9);
    EXPECT_EQ(at[4], 300.0);
    EXPECT_NEAR(maxima[2], q * L / 2, 1e-9);
    EXPECT_EQ(at[2], 0.0);
}

TEST_F(DetailStrsTest, FixedBeamFromItsFixedEndForces)
{
    // A member fixed at both ends does not move: its end forces are its
    // fixed-end forces negated (K 0 - f). The section moments then follow
    // qx(L - x)/2 - qL^2/12 and the shears start at -qL/2.
    const double q = -0.15;
    CMLoad* load = Load(CMLoad::kUniform, {q});
    MemberForceVector cmq{};
    ASSERT_EQ(load->ComputeCmq(doc, cmq), 1);
    PrepareResults(1);
    for (double& v : cmq)
        v = -v;
    SetEndForces(0, member, cmq);
    const CComb* comb = Case(L"D", 0, 1.0);
    CDetailStrs d(doc, member, comb, CDetailStrs::kFrameDiagram);
    const auto f = Forces(d);
    for (int k = 0; k < d.GetPositionCount(); ++k) {
        const double x = std::abs(d.GetPosition(k)) / 100.0;
        const SectionForces& s = f[static_cast<size_t>(k)];
        EXPECT_NEAR(s.My, (q * x * (L - x) / 2 - q * L * L / 12) / 100, 1e-7) << x;
        EXPECT_NEAR(s.Qz, -q * L / 2 + q * x, 1e-9) << x;
    }
    // Ends and mid-span: -qL^2/12 and qL^2/24.
    EXPECT_NEAR(f.front().My, -q * L * L / 12 / 100, 1e-7);
    EXPECT_NEAR(f[static_cast<size_t>(d.GetPositionCount() / 2)].My, q * L * L / 24 / 100, 1e-7);
}

TEST_F(DetailStrsTest, ConcentratedLoadGivesAShearJumpAndAKink)
{
    // P = 12 kN at a = 250 cm, b = 350 cm, member y (direction 4), factor
    // 1.5 on a simply supported span.
    const double P = 12, a = 250, b = L - a, factor = 1.5;
    Load(CMLoad::kPoint, {P, a}, 0, CMLoad::kMemberY);
    PrepareResults(1);
    MemberForceVector v{};
    v[kCmqQyi] = -P * b / L;
    v[kCmqQyj] = -P * a / L;
    SetEndForces(0, member, v);
    const CComb* comb = Case(L"P", 0, factor);
    CDetailStrs d(doc, member, comb, CDetailStrs::kFrameDiagram);
    const auto f = Forces(d);
    bool sawLoadPoint = false;
    for (int k = 0; k < d.GetPositionCount(); ++k) {
        const double x = std::abs(d.GetPosition(k)) / 100.0;
        const SectionForces& s = f[static_cast<size_t>(k)];
        const double M = x <= a ? P * b * x / L : P * a * (L - x) / L;
        const double Q = x <= a ? -P * b / L : P * a / L;
        EXPECT_NEAR(s.Qy, factor * Q, 1e-9) << x;
        EXPECT_NEAR(s.Mz, factor * M / 100, 1e-9) << x;
        sawLoadPoint = sawLoadPoint || d.GetPosition(k) == 25001;
    }
    EXPECT_TRUE(sawLoadPoint);
}

TEST_F(DetailStrsTest, SelfWeightAndUnitSystem)
{
    // A member weight of 0.01 kN/cm acts in global -Z in the self-weight load
    // case; without that case in the output load case it adds nothing.
    Memb(member).m_dWeightPerLength = 0.01;
    doc.SelfWeightLoadNo() = 1;
    PrepareResults(2);
    const CComb* withWeight = Case(L"G", 1, 2.0);
    const CComb* without = Case(L"L", 0, 1.0);
    CDetailStrs d(doc, member, withWeight, CDetailStrs::kReport);
    EXPECT_FALSE(d.HasLoads()); // the self weight is no collected load
    auto f = Forces(d);
    EXPECT_NEAR(f[1].My, 2.0 * -0.01 * 300 * 300 / 2 / 100, 1e-9);
    EXPECT_NEAR(f[2].Qz - f[0].Qz, 2.0 * -0.01 * L, 1e-9);
    CDetailStrs none(doc, member, without, CDetailStrs::kReport);
    for (const SectionForces& s : Forces(none))
        EXPECT_EQ(s.My, 0);

    // The tf system divides forces and moments by its factors.
    UnitSystem::Select(0);
    f = Forces(d);
    EXPECT_NEAR(f[1].My, 2.0 * -0.01 * 300 * 300 / 2 / UnitSystem::Factor(UnitSystem::Moment), 1e-9);
    EXPECT_NEAR(f[2].Qz - f[0].Qz, 2.0 * -0.01 * L / UnitSystem::Factor(UnitSystem::Force), 1e-9);
}

TEST_F(DetailStrsTest, EndForcesAloneGiveStraightLines)
{
    // No load: N, Qy, Qz, T stay at the i-end values; My runs from -My_i to
    // My_j and Mz from Mz_i to -Mz_j.
    PrepareResults(1);
    MemberForceVector v{};
    v[kCmqNi] = 5, v[kCmqQyi] = -2, v[kCmqQzi] = 3, v[kCmqTi] = 400;
    v[kCmqMyi] = 1000, v[kCmqMzi] = -600, v[kCmqMyj] = 200, v[kCmqMzj] = 800;
    SetEndForces(0, member, v);
    const CComb* comb = Case(L"E", 0, 1.0);
    CDetailStrs d(doc, member, comb, CDetailStrs::kFrameDiagram);
    EXPECT_FALSE(d.HasLoads());
    const auto f = Forces(d);
    for (int k = 0; k < d.GetPositionCount(); ++k) {
        const double t = std::abs(d.GetPosition(k)) / 100.0 / L;
        const SectionForces& s = f[static_cast<size_t>(k)];
        EXPECT_DOUBLE_EQ(s.N, 5);
        EXPECT_DOUBLE_EQ(s.Qy, -2);
        EXPECT_DOUBLE_EQ(s.T, 4);
        EXPECT_NEAR(s.My, -10 + (10 + 2) * t, 1e-12);
        EXPECT_NEAR(s.Mz, -6 - (-6 + 8) * t, 1e-12);
    }
}

TEST_F(DetailStrsTest, LoadsCollectedByTheirCase)
{
    // A load of case 0 in a case of load 1 is not collected; one whose factor
    // is 0 neither.
    Load(CMLoad::kUniform, {-0.1}, 0);
    PrepareResults(2);
    CComb* other = Case(L"O", 1, 1.0);
    CComb* zero = Case(L"Z", 0, 0.0);
    EXPECT_FALSE(CDetailStrs(doc, member, other, CDetailStrs::kReport).HasLoads());
    EXPECT_FALSE(CDetailStrs(doc, member, zero, CDetailStrs::kReport).HasLoads());
    EXPECT_EQ(CDetailStrs(doc, member, zero, CDetailStrs::kReport).GetLoadCount(), 0);
    // Without a case every load on the member is collected.
    CDetailStrs window;
    window.SetMember(member);
    window.BuildPositions(doc, 8);
    EXPECT_EQ(window.GetLoadCount(), 1);
    EXPECT_FALSE(window.HasLoads());
    EXPECT_EQ(window.GetPositionCount(), 9);

    // The piece of a load spread over two members is collected by the chain
    // load's number.
    const int far = Node(2 * L, 0, 0);
    const int second = Member(1, far, section);
    CMLoad chain(doc, member, 1, CMLoad::kUniform);
    chain.m_nNodeI = 0;
    chain.m_nNodeJ = far;
    chain.m_dP[0] = -0.1;
    doc.AddMLoad(chain);
    doc.BuildMemberLengthGraph();
    ASSERT_EQ(doc.GetMLoad(1)->GetPieceCount(), 2);
    CDetailStrs onSecond(doc, second, other, CDetailStrs::kReport);
    EXPECT_TRUE(onSecond.HasLoads());
    ASSERT_EQ(onSecond.GetLoadCount(), 1);
    EXPECT_EQ(onSecond.GetLoad(0)->m_nMember, second);
}

TEST_F(DetailStrsTest, LoadsGatheredByMemberAsTheSweepFindsThem)
{
    // Loads of two cases on two members, entered out of member order: the
    // loads a member's diagram takes from the index, their order and the
    // positions they add are those of the sweep over all loads, for every
    // case and without one.
    const int other = Member(Node(L, 0, 0), Node(L, 0, 300), section);
    Load(CMLoad::kUniform, {-0.1}, 0);
    CMLoad* onOther = Load(CMLoad::kPoint, {5, 100}, 1);
    onOther->m_nMember = other;
    Load(CMLoad::kPoint, {3, 250}, 1, CMLoad::kMemberY);
    Load(CMLoad::kPartial, {-0.2, 0, 50, 120}, 0);
    PrepareResults(2);
    const CComb* cases[] = {nullptr, Case(L"A", 0, 1.0), Case(L"B", 1, 2.0)};
    const MemberLoadIndex index(doc);
    for (const int m : {member, other}) {
        for (const CComb* comb : cases) {
            const CDetailStrs swept(doc, m, comb, CDetailStrs::kFrameDiagram);
            const CDetailStrs indexed(doc, m, comb, CDetailStrs::kFrameDiagram, &index);
            SCOPED_TRACE(testing::Message() << "member " << m << (comb ? " case " : " no case"));
            ASSERT_EQ(indexed.GetLoadCount(), swept.GetLoadCount());
            for (int k = 0; k < swept.GetLoadCount(); ++k)
                EXPECT_EQ(indexed.GetLoad(k), swept.GetLoad(k)) << k;
            EXPECT_EQ(indexed.HasLoads(), swept.HasLoads());
            EXPECT_EQ(Positions(indexed), Positions(swept));
        }
    }
    // The case-1 point load is the other member's only load.
    ASSERT_EQ(CDetailStrs(doc, other, nullptr, CDetailStrs::kFrameDiagram, &index).GetLoadCount(), 1);
    EXPECT_EQ(CDetailStrs(doc, other, nullptr, CDetailStrs::kFrameDiagram, &index).GetLoad(0), onOther);
    // A member added after the index, which no load lies on, has none.
    const int bare = Member(Node(0, 0, 0), Node(0, 0, 300), section);
    EXPECT_EQ(CDetailStrs(doc, bare, cases[1], CDetailStrs::kFrameDiagram, &index).GetLoadCount(), 0);
}
