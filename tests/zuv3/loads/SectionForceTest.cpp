#include "LoadShape.h"
#include "LoadTestModel.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/model/Memb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A namespace of its own: the tests build in batches with their neighbours.
namespace zuv3_section_force_test {

namespace {

constexpr double Lt = 500;

class SectionForcesTest : public LoadTestModel {
protected:
    void SetUp() override
    {
        LoadTestModel::SetUp();
        Section(20500, 7900, 1.2e-5, 100, 60, 40, 5000, 20000, 8000);
        const int i = Node(0);
        member = Member(i, Node(Lt));
    }
    SectionForces At(CMLoad* load, double x, double f = 1.0)
    {
        SectionForces s;
        EXPECT_EQ(load->AddSectionForces(doc, x, f, s), 1);
        return s;
    }
    int member = 0;
};

} // namespace

TEST_F(SectionForcesTest, TransverseLoadsFollowTheSimpleSpanCurves)
{
    const std::vector<double> params[10] = {
        {},
        {12, 130, -5, 400},
        {},
        {-0.2},
        {-0.1, -0.3, 50, 120},
        {90, 2, -0.001, -0.05},
        {-0.2, 180},
        {-0.1, -0.25, 100, 150},
        {-0.3, 120, 80, 60},
        {-0.1, -0.2, 60, 70, 40, 30},
    };
    // Rigid zones do not change the simple span across the member.
    Memb(member).m_nRigidZone[1] = 3000;
    Memb(member).m_nRigidZone[5] = 4500;
    const double f = 1.5;
    for (int type : {1, 3, 4, 5, 6, 7, 8, 9}) {
        for (int direction : {4, 5}) {
            CMLoad* load = AddLoad(member, type, direction, {});
            std::copy(params[type].begin(), params[type].end(), load->m_dP);
            const LoadShape shape = ShapeOf(type, load->m_dP, Lt);
            for (double x : {0.0, 37.5, 130.0, 250.0, 333.3, 400.0, 499.0, 500.0}) {
                const SectionForces s = At(load, x, f);
                double Q, M;
                shape.SimpleSectionForces(x, Q, M);
                const std::string what = "type " + std::to_string(type) + " direction " + std::to_string(direction) +
                                         " x " + std::to_string(x);
                const double tolQ = 1e-9 * (1 + std::fabs(shape.Resultant()));
                const double tolM = tolQ * Lt;
                if (direction == 5) {
                    EXPECT_NEAR(s.Qz, f * Q, tolQ) << what;
                    EXPECT_NEAR(s.My, f * M, tolM) << what;
                    EXPECT_EQ(s.Qy, 0) << what;
                } else {
                    EXPECT_NEAR(s.Qy, f * Q, tolQ) << what;
                    EXPECT_NEAR(s.Mz, f * M, tolM) << what;
                    EXPECT_EQ(s.Qz, 0) << what;
                }
                EXPECT_EQ(s.N, 0) << what;
                EXPECT_EQ(s.T, 0) << what;
            }
        }
    }
}

TEST_F(SectionForcesTest, UniformLoadAlongMemberZ)
{
    Memb(member).m_nRigidZone[1] = 5000;
    const double w = -0.2;
    CMLoad* load = AddLoad(member, 3, 5, {w});
    EXPECT_NEAR(At(load, 0).Qz, -w * Lt / 2, 1e-12);
    EXPECT_NEAR(At(load, Lt).Qz, w * Lt / 2, 1e-12);
    EXPECT_NEAR(At(load, 100).My, w * 100 * (Lt - 100) / 2, 1e-9);
}

TEST_F(SectionForcesTest, PointLoadAtTheSectionCountsAsRightOfIt)
{
    const double P = 10, p = 200;
    CMLoad* load = AddLoad(member, 1, 5, {P, p, 0, 0});
    const SectionForces s = At(load, p);
    EXPECT_NEAR(s.Qz, -P * (Lt - p) / Lt, 1e-12);
    EXPECT_NEAR(s.My, P * (Lt - p) / Lt * p, 1e-9);
    EXPECT_NEAR(At(load, p + 1e-9).Qz, P * p / Lt, 1e-9);
}

TEST_F(SectionForcesTest, CoupleAcrossTheMemberJumpsTheMoment)
{
    // A couple M about member z at p: constant shear M/Lt, the moment drops
    // from -M p/Lt to M (Lt - p)/Lt at p.
    const double M = 600, p = 100;
    CMLoad* load = AddLoad(member, 2, 5, {M, p, 0, 0});
    const SectionForces before = At(load, p), after = At(load, p + 1e-9);
    EXPECT_NEAR(before.Qy, M / Lt, 1e-12);
    EXPECT_NEAR(before.Mz, -M * p / Lt, 1e-9);
    EXPECT_NEAR(after.Mz, M * (Lt - p) / Lt, 1e-6);
    EXPECT_NEAR(after.Mz - before.Mz, M, 1e-6);
    // Along the member the couple is a torsion shared by the lever rule.
    load->m_nDirection = CMLoad::kMemberX;
    EXPECT_NEAR(At(load, 50).T, -M * (Lt - p) / Lt, 1e-9);
    EXPECT_NEAR(At(load, 300).T, M * p / Lt, 1e-9);
}

TEST_F(SectionForcesTest, AxialLoadsShareByTheLeverRuleOverTheClearSpan)
{
    CMemb& m = Memb(member);
    // Axial rigid zones are the means of the two planes: (40 + 20) / 2 = 30
    // at i, (0 + 20) / 2 = 10 at j.
    m.m_nRigidZone[1] = 4000;
    m.m_nRigidZone[2] = 2000;
    m.m_nRigidZone[4] = 0;
    m.m_nRigidZone[5] = 2000;
    const double ri = 30, rj = 10, L = Lt - ri - rj, w = -0.2;
    CMLoad* load = AddLoad(member, 3, 3, {w});
    EXPECT_NEAR(At(load, ri + L / 2).N, 0, 1e-12);
    EXPECT_NEAR(At(load, 0).N, -w * (L / 2 + ri), 1e-12);
    // A point load along the member inside rigid zone i goes to node i.
    CMLoad* point = AddLoad(member, 1, 3, {8, 20, 0, 0});
    EXPECT_NEAR(At(point, 10).N, -8, 1e-12);
    EXPECT_NEAR(At(point, 30).N, 0, 1e-12);
    // On the clear span the split uses the node-to-node length.
    point->m_dP[1] = 200;
    EXPECT_NEAR(At(point, 100).N, -8 * (Lt - 200) / Lt, 1e-12);
    EXPECT_NEAR(At(point, 300).N, 8 * 200 / Lt, 1e-12);
    // A linear load along the member from -0.1 at 50 to -0.3 at 380: N(x) =
    // -Ni + (load between node i and x), Ni by the lever rule over the
    // clear span.
    CMLoad* linear = AddLoad(member, 4, 3, {-0.1, -0.3, 50, 120});
    auto q = [](double t) { return -0.1 - 0.2 * (t - 50) / 330; };
    auto simpson = [](auto g, double a, double b) { return (b - a) / 6 * (g(a) + 4 * g((a + b) / 2) + g(b)); };
    const double Ni = simpson([&](double t) { return q(t) * (L - (t - ri)) / L; }, 50, 380);
    EXPECT_NEAR(At(linear, 20).N, -Ni, 1e-12);
    EXPECT_NEAR(At(linear, 200).N, -Ni + simpson(q, 50, 200), 1e-12);
    EXPECT_NEAR(At(linear, Lt).N, -Ni + simpson(q, 50, 380), 1e-12);
}

TEST_F(SectionForcesTest, EnteredCmqGivesLinesAndTheMidSpanTriangle)
{
    CMLoad* load = AddLoad(member, 0, 2, {});
    load->m_Cmq[0] = 4;   // Ni
    load->m_Cmq[6] = 6;   // Nj
    load->m_Cmq[2] = -3;  // Qzi
    load->m_Cmq[8] = -1;  // Qzj
    load->m_Cmq[4] = 99;  // end moments do not enter
    load->m_Cmq[16] = 10; // Myc
    load->m_Cmq[17] = 2;  // Mzc
    const double f = 2;
    EXPECT_NEAR(At(load, 0, f).N, -8, 1e-12);
    EXPECT_NEAR(At(load, Lt, f).N, 12, 1e-12);
    EXPECT_NEAR(At(load, Lt / 2, f).Qz, f * (3 + (-4) * 0.5), 1e-12);
    EXPECT_NEAR(At(load, Lt / 2, f).My, 20, 1e-12);
    EXPECT_NEAR(At(load, Lt / 4, f).My, 10, 1e-12);
    EXPECT_NEAR(At(load, 0, f).My, 0, 1e-12);
    EXPECT_NEAR(At(load, Lt, f).My, 0, 1e-12);
    EXPECT_NEAR(At(load, Lt / 2, f).Mz, -4, 1e-12);
}

TEST_F(SectionForcesTest, TinyDirectionComponentsAddNothing)
{
    CMLoad* load = AddLoad(member, 3, CMLoad::kVector, {-0.2});
    load->SetDirectionVector(0, 5e-6, 1);
    const SectionForces s = At(load, 100);
    EXPECT_EQ(s.Qy, 0);
    EXPECT_EQ(s.Mz, 0);
    EXPECT_NE(s.My, 0);
    // The fixed-end forces include the small component.
    MemberForceVector q{};
    ASSERT_EQ(load->ComputeCmq(doc, q), 1);
    EXPECT_NE(q[1], 0);
}

TEST_F(SectionForcesTest, InvalidLoadsShowTheirMessage)
{
    CMLoad* load = AddLoad(member, 4, 5, {0, 0, 10, 10});
    SectionForces s;
    EXPECT_EQ(load->AddSectionForces(doc, 100, 1, s), 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"不等分布荷重の作用位置に誤りがある"));
    const struct {
        int type;
        std::vector<double> p;
        const wchar_t* text;
    } cases[] = {{1, {1, 600, 0, 0}, L"集中荷重の作用位置に誤りがある"},
                 {2, {1, -1, 0, 0}, L"集中曲げの作用位置に誤りがある"},
                 {11, {1}, L"部材荷重タイプに誤りがある"}};
    for (const auto& c : cases) {
        boxes.Clear();
        CMLoad* l = AddLoad(member, c.type, 5, {});
        std::copy(c.p.begin(), c.p.end(), l->m_dP);
        EXPECT_EQ(l->AddSectionForces(doc, 100, 1, s), 0);
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0], CString(c.text));
    }
}

} // namespace zuv3_section_force_test
