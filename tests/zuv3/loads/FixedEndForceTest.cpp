#include "LoadShape.h"
#include "LoadTestModel.h"

#include "zuv3/loads/MemberEndReleases.h"
#include "zuv_common/loads/EndForceFormulas.h"
#include "zuv3/model/Memb.h"
#include "zuv_common/messages/WarningOnceScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double Lt = 600; // the member from (0,0,0) to (600,0,0)

class FixedEndForces : public LoadTestModel {
protected:
    void SetUp() override
    {
        LoadTestModel::SetUp();
        section = Section(20500, 7900, 1.2e-5, 100, 60, 40, 5000, 20000, 8000);
        const int i = Node(0);
        member = Member(i, Node(Lt));
    }
    MemberForceVector Cmq(int type, int direction, std::initializer_list<double> p)
    {
        CMLoad* load = AddLoad(member, type, direction, p);
        MemberForceVector q{};
        EXPECT_EQ(load->ComputeCmq(doc, q), 1);
        return q;
    }
    int section = 0, member = 0;
};

void ExpectNear(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

} // namespace

// ---- textbook values of a member fixed at both ends ----

TEST_F(FixedEndForces, UniformLoadFollowsTheSignConvention)
{
    const double w = -0.2, L = Lt;
    MemberForceVector q = Cmq(3, 5, {w});
    ExpectNear(q[2], w * L / 2, "Qzi");
    ExpectNear(q[8], w * L / 2, "Qzj");
    ExpectNear(q[4], -w * L * L / 12, "Myi");
    ExpectNear(q[10], w * L * L / 12, "Myj");
    ExpectNear(q[16], w * L * L / 8, "Myc");
    for (int s : {0, 1, 3, 5, 6, 7, 9, 11, 12, 13, 14, 15, 17})
        EXPECT_EQ(q[s], 0) << s;
    q = Cmq(3, 4, {w});
    ExpectNear(q[1], w * L / 2, "Qyi");
    ExpectNear(q[5], w * L * L / 12, "Mzi");
    ExpectNear(q[11], -w * L * L / 12, "Mzj");
    ExpectNear(q[17], -w * L * L / 8, "Mzc");
}

TEST_F(FixedEndForces, TransverseLoadsMatchTextbookValues)
{
    const double L = Lt, w = -0.2;
    struct Case {
        const char* name;
        int type;
        std::vector<double> p;
        double Mi, Mj, Ri, Rj, mid; // fixed-end moments as magnitudes of wL2 etc., simple mid moment
    };
    const double a = 200, b = L - a, P = 10;
    const double A = 150; // start of a partial load
    const double t = 120;                    // ramps of the trapezoid
    const double M = 500;                    // a couple at mid-span
    const double trap = w * (L * L * L - 2 * t * t * L + t * t * t) / (12 * L);
    const Case cases[] = {
        {"point", 1, {P, a, 0, 0}, P * a * b * b / (L * L), P * a * a * b / (L * L), P * b * b * (3 * a + b) / (L * L * L),
         P * a * a * (a + 3 * b) / (L * L * L), P * a / 2},
        {"triangle rising to j", 6, {w, L}, w * L * L / 30, w * L * L / 20, 3 * w * L / 20, 7 * w * L / 20, w * L * L / 16},
        {"symmetric triangle", 6, {w, L / 2}, 5 * w * L * L / 96, 5 * w * L * L / 96, w * L / 4, w * L / 4, w * L * L / 12},
        {"linear rising to j", 4, {0, w, 0, 0}, w * L * L / 30, w * L * L / 20, 3 * w * L / 20, 7 * w * L / 20, w * L * L / 16},
        {"trapezoid", 7, {w, w, t, t}, trap, trap, w * (L - t) / 2, w * (L - t) / 2, w * (3 * L * L - 4 * t * t) / 24},
        {"slab, one panel, pointed", 5, {400, 0, -0.001, 0}, 5 * (-0.001 * L / 2) * L * L / 96,
         5 * (-0.001 * L / 2) * L * L / 96, -0.001 * L / 2 * L / 4, -0.001 * L / 2 * L / 4, -0.001 * L / 2 * L * L / 12},
        {"slab, secondary beam only", 5, {80, 1, 0, -0.05}, 80 * -0.05 * L / 8, 80 * -0.05 * L / 8, 80 * -0.05 / 2,
         80 * -0.05 / 2, 80 * -0.05 * L / 4},
    };
    for (const Case& k : cases) {
        CMLoad* load = AddLoad(member, k.type, 5, {});
        std::copy(k.p.begin(), k.p.end(), load->m_dP);
        MemberForceVector q{};
        ASSERT_EQ(load->ComputeCmq(doc, q), 1) << k.name;
        // Along member z the fixed-end moment at i is negative, at j positive.
        ExpectNear(q[4], -k.Mi, k.name);
        ExpectNear(q[10], k.Mj, k.name);
        ExpectNear(q[2], k.Ri, k.name);
        ExpectNear(q[8], k.Rj, k.name);
        ExpectNear(q[16], k.mid, k.name);
    }
    // A uniform load over the part of the span next to node j.
    const double cc = L - A;
    MemberForceVector q = Cmq(4, 5, {w, w, A, 0});
    ExpectNear(q[4], -w * cc * cc * cc * (4 * L - 3 * cc) / (12 * L * L), "partial Myi");
    ExpectNear(q[10], w * cc * cc * (6 * L * L - 8 * L * cc + 3 * cc * cc) / (12 * L * L), "partial Myj");
    // A slab strip narrower than half a panel: a trapezoid with ramps d.
    const double d = 100;
    q = Cmq(5, 5, {d, 0, -0.001, 0});
    const double v = -0.001 * d;
    ExpectNear(q[10], v * (L * L * L - 2 * d * d * L + d * d * d) / (12 * L), "slab trapezoid");
    // A couple at mid-span about member z: M/4 at each end, 3M/(2L) across.
    q = Cmq(2, 5, {M, L / 2, 0, 0});
    ExpectNear(q[5], -M / 4, "couple Mzi");
    ExpectNear(q[11], -M / 4, "couple Mzj");
    ExpectNear(q[1], -3 * M / (2 * L), "couple Qyi");
    ExpectNear(q[7], 3 * M / (2 * L), "couple Qyj");
    ExpectNear(q[17], M / 2, "couple Mzc"); // at the middle the moment counts as right of it
}

TEST_F(FixedEndForces, AxialAndTorsionalLoadsUseTheLeverRule)
{
    const double L = Lt;
    MemberForceVector q = Cmq(1, 3, {12, 150, 0, 0});
    ExpectNear(q[0], 12 * (L - 150) / L, "Ni");
    ExpectNear(q[6], 12 * 150 / L, "Nj");
    for (int s = 1; s < 18; ++s) {
        if (s != 6) {
            EXPECT_EQ(q[s], 0) << s;
        }
    }
    q = Cmq(3, 0, {-0.3});
    ExpectNear(q[0], -0.3 * L / 2, "uniform Ni");
    ExpectNear(q[6], -0.3 * L / 2, "uniform Nj");
    q = Cmq(2, 3, {400, 450, 0, 0});
    ExpectNear(q[3], 400 * 150 / L, "Ti");
    ExpectNear(q[9], 400 * 450 / L, "Tj");
    for (int s : {0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 16, 17})
        EXPECT_EQ(q[s], 0) << s;
}

TEST_F(FixedEndForces, GlobalDirectionsProjectOntoAnInclinedMember)
{
    // A member rising 3 in X over 4 in Z: global Z has 0.8 along member x
    // and 0.6 along member z.
    const int bottom = Node(0, 500);
    const int m = Member(bottom, Node(300, 500, 400));
    CMLoad* load = AddLoad(m, 3, 2, {-0.1});
    MemberForceVector q{};
    ASSERT_EQ(load->ComputeCmq(doc, q), 1);
    const double L = 500;
    ExpectNear(q[0], 0.8 * -0.1 * L / 2, "Ni");
    ExpectNear(q[2], 0.6 * -0.1 * L / 2, "Qzi");
    ExpectNear(q[4], -0.6 * -0.1 * L * L / 12, "Myi");
    EXPECT_NEAR(q[1], 0, 1e-12);
    // The direction vector (0, 0, 1) is the same load; the zero vector none.
    load->m_nDirection = CMLoad::kVector;
    load->SetDirectionVector(0, 0, 1);
    MemberForceVector v{};
    ASSERT_EQ(load->ComputeCmq(doc, v), 1);
    for (int s = 0; s < 18; ++s)
        EXPECT_NEAR(v[s], q[s], 1e-9) << s;
    load->SetDirectionVector(0, 0, 0);
    ASSERT_EQ(load->ComputeCmq(doc, v), 1);
    for (int s = 0; s < 18; ++s)
        EXPECT_EQ(v[s], 0) << s;
}

// ---- every type, direction, end condition and rigid zone ----

TEST_F(FixedEndForces, EveryLoadIsStaticallyEquivalentToItsEndForces)
{
    const std::vector<std::vector<double>> params[10] = {
        {},
        {{10, 20, -4, 590}, {10, 150, -4, 420}},
        {{500, 250, -300, 480}, {200, 10, 0, 0}},
        {{-0.2}},
        {{-0.1, -0.3, 50, 120}, {0.2, 0, 10, 580}},
        {{120, 2, -0.001, -0.05}, {60, 1, -0.001, -0.05}},
        {{-0.2, 250}, {-0.2, 15}},
        {{-0.1, -0.25, 100, 150}},
        {{-0.3, 120, 80, 60}},
        {{-0.1, -0.2, 60, 70, 40, 30}},
    };
    struct Ends {
        const char *i, *j;
    } ends[] = {{"000", "000"}, {"011", "000"}, {"000", "122"}, {"111", "111"}, {"022", "022"}, {"022", "011"}};
    const int32_t zones[2][6] = {{0, 0, 0, 0, 0, 0}, {3500, 3000, 4000, 3500, 2000, 5000}};
    doc.ShearDeformationMode() = 0;
    CMemb& m = Memb(member);
    m.m_dEndSpring[1] = m.m_dEndSpring[2] = 5e6;
    m.m_dEndSpring[4] = m.m_dEndSpring[5] = 2e7;
    for (const auto& zone : zones) {
        std::copy(std::begin(zone), std::end(zone), m.m_nRigidZone);
        for (const Ends& e : ends) {
            std::copy(e.i, e.i + 3, m.m_szEndCodeI);
            std::copy(e.j, e.j + 3, m.m_szEndCodeJ);
            for (int type = 1; type <= 9; ++type) {
                for (const auto& p : params[type]) {
                    for (int direction = 0; direction <= 5; ++direction) {
                        CMLoad* load = AddLoad(member, type, direction, {});
                        std::copy(p.begin(), p.end(), load->m_dP);
                        MemberForceVector q{};
                        const std::string what = "type " + std::to_string(type) + " direction " +
                                                 std::to_string(direction) + " ends " + e.i + "/" + e.j +
                                                 " zones " + std::to_string(zone[1]);
                        ASSERT_EQ(load->ComputeCmq(doc, q), 1) << what;
                        const LoadShape s = ShapeOf(type, load->m_dP, Lt);
                        const double R = s.Resultant(), Mx = s.FirstMoment(), C = s.MomentSum();
                        const double tol = 1e-9 * (1 + std::fabs(R) * Lt + std::fabs(C));
                        const int axis = direction % 3; // member x, y, z on this member
                        if (type == 2) {
                            if (axis == 0) {
                                EXPECT_NEAR(q[3] + q[9], C, tol) << what;
                            } else if (axis == 1) {
                                EXPECT_NEAR(q[2] + q[8], 0, tol) << what;
                                EXPECT_NEAR(q[4] + q[10] - Lt * q[8], C, tol) << what;
                            } else {
                                EXPECT_NEAR(q[1] + q[7], 0, tol) << what;
                                EXPECT_NEAR(q[5] + q[11] + Lt * q[7], C, tol) << what;
                            }
                            continue;
                        }
                        if (axis == 0) {
                            EXPECT_NEAR(q[0] + q[6], R, tol) << what;
                        } else if (axis == 1) {
                            EXPECT_NEAR(q[1] + q[7], R, tol) << what;
                            EXPECT_NEAR(q[5] + q[11] + Lt * q[7], Mx, tol) << what;
                            EXPECT_NEAR(q[17], -s.SimpleMidMoment(), tol) << what;
                        } else {
                            EXPECT_NEAR(q[2] + q[8], R, tol) << what;
                            EXPECT_NEAR(q[4] + q[10] - Lt * q[8], -Mx, tol) << what;
                            EXPECT_NEAR(q[16], s.SimpleMidMoment(), tol) << what;
                        }
                    }
                }
            }
        }
    }
}

// ---- end releases ----

TEST_F(FixedEndForces, PinnedEndsAboutYAndZMoveTheMomentToTheOtherEnd)
{
    // The example of a uniform load along member y with end i pinned about
    // y and z, shear deformation ignored.
    std::copy_n("011", 3, Memb(member).m_szEndCodeI);
    const double w = -0.2, L = Lt;
    const MemberForceVector q = Cmq(3, 4, {w});
    EXPECT_NEAR(q[5], 0, 1e-9);
    ExpectNear(q[11], -w * L * L / 12 - w * L * L / 24, "Mzj");
    ExpectNear(q[11], -w * L * L / 8, "Mzj = -wL2/8");
    ExpectNear(q[1], w * L / 2 - w * L / 8, "Qyi");
    ExpectNear(q[7], w * L / 2 + w * L / 8, "Qyj");
}

TEST_F(FixedEndForces, TorsionPinCarriesAllTorsionToEndJ)
{
    std::copy_n("100", 3, Memb(member).m_szEndCodeJ);
    const MemberForceVector q = Cmq(2, 3, {400, 200, 0, 0});
    EXPECT_EQ(q[3], 0);
    ExpectNear(q[9], 400, "Tj");
}

TEST_F(FixedEndForces, PinnedBothEndsGivesSimpleBeamShears)
{
    std::copy_n("011", 3, Memb(member).m_szEndCodeI);
    std::copy_n("011", 3, Memb(member).m_szEndCodeJ);
    const double P = 10, a = 200, L = Lt;
    const MemberForceVector q = Cmq(1, 5, {P, a, 0, 0});
    EXPECT_NEAR(q[4], 0, 1e-9);
    EXPECT_NEAR(q[10], 0, 1e-9);
    ExpectNear(q[2], P * (L - a) / L, "Qzi");
    ExpectNear(q[8], P * a / L, "Qzj");
}

TEST_F(FixedEndForces, SemiRigidEndsFollowTheSlopeDeflectionEquations)
{
    // Springs about z at both ends; the end moments solve
    //   -Ki ti = 4EI/L ti + 2EI/L tj + Fi,  -Kj tj = 2EI/L ti + 4EI/L tj + Fj.
    CMemb& m = Memb(member);
    std::copy_n("002", 3, m.m_szEndCodeI);
    std::copy_n("002", 3, m.m_szEndCodeJ);
    const double EI = 20500 * 8000, L = Lt;
    const double Ki = 3e6, Kj = 9e6;
    m.m_dEndSpring[2] = Ki;
    m.m_dEndSpring[5] = Kj;
    const double P = 8, a = 180;
    const double Fi = P * a * (L - a) * (L - a) / (L * L), Fj = -P * a * a * (L - a) / (L * L); // Mz along +y
    const double k4 = 4 * EI / L, k2 = 2 * EI / L;
    // (k4 + Ki) ti + k2 tj = -Fi;  k2 ti + (k4 + Kj) tj = -Fj
    const double det = (k4 + Ki) * (k4 + Kj) - k2 * k2;
    const double ti = (-Fi * (k4 + Kj) + Fj * k2) / det, tj = (-Fj * (k4 + Ki) + Fi * k2) / det;
    const MemberForceVector q = Cmq(1, 4, {P, a, 0, 0});
    ExpectNear(q[5], -Ki * ti, "Mzi");
    ExpectNear(q[11], -Kj * tj, "Mzj");
    // One semi-rigid end with spring ratio 1: half the moment stays, a
    // quarter of it goes to the rigid end.
    std::copy_n("000", 3, m.m_szEndCodeJ);
    m.m_dEndSpring[2] = 4 * EI / L;
    const MemberForceVector r = Cmq(1, 4, {P, a, 0, 0});
    ExpectNear(r[5], Fi / 2, "Mzi with kappa 1");
    ExpectNear(r[11], Fj - Fi / 4, "Mzj with kappa 1");
}

TEST_F(FixedEndForces, ShearDeformationChangesTheCarryOverOfAPin)
{
    // Timoshenko carry-over from a pinned end: (2 - phi) / (4 + phi) with
    // phi = 12 E I / (G As L2).
    doc.ShearDeformationMode() = 0;
    std::copy_n("010", 3, Memb(member).m_szEndCodeI);
    const double w = -0.2, L = Lt, E = 20500, G = 7900, Iy = 20000, Asz = 40;
    const double phi = 12 * E * Iy / (G * Asz * L * L);
    const MemberForceVector q = Cmq(3, 5, {w});
    EXPECT_NEAR(q[4], 0, 1e-9);
    ExpectNear(q[10], w * L * L / 12 + (2 - phi) / (4 + phi) * (w * L * L / 12), "Myj");
}

// ---- rigid zones ----

TEST_F(FixedEndForces, RigidZonesCarryTheirLoadToTheNodesAndShiftTheFaceMoments)
{
    CMemb& m = Memb(member);
    const double ri = 40, rj = 60;
    m.m_nRigidZone[1] = 4000; // end i, about y
    m.m_nRigidZone[4] = 6000; // end j, about y
    const double w = -0.2, L = Lt - ri - rj;
    const MemberForceVector q = Cmq(3, 5, {w});
    ExpectNear(q[2], w * L / 2 + w * ri, "Qzi");
    ExpectNear(q[8], w * L / 2 + w * rj, "Qzj");
    ExpectNear(q[4], -w * L * L / 12 - w * L / 2 * ri - w * ri * ri / 2, "Myi");
    ExpectNear(q[10], w * L * L / 12 + w * L / 2 * rj + w * rj * rj / 2, "Myj");
    ExpectNear(q[16], w * Lt * Lt / 8, "Myc over the node-to-node length");
}

TEST_F(FixedEndForces, PointLoadInsideRigidZoneGoesToItsNodeOnly)
{
    Memb(member).m_nRigidZone[1] = 5000;
    const double P = 10, x = 30;
    const MemberForceVector q = Cmq(1, 5, {P, x, 0, 0});
    ExpectNear(q[2], P, "Qzi");
    ExpectNear(q[4], -P * x, "Myi");
    EXPECT_EQ(q[8], 0);
    EXPECT_EQ(q[10], 0);
    ExpectNear(q[16], P * x / 2, "the mid-span moment still counts");
}

TEST_F(FixedEndForces, ConcentratedMomentSpansBetweenTheRigidZonesOfItsBendingPlane)
{
    // Rigid zones only for bending about z: a couple about member y sees the
    // whole length, and its end forces stay equivalent to the couple.
    CMemb& m = Memb(member);
    m.m_nRigidZone[2] = m.m_nRigidZone[5] = 10000;
    const double M = 500, L = Lt;
    const MemberForceVector q = Cmq(2, 4, {M, L / 2, 0, 0});
    ExpectNear(q[4], -M / 4, "Myi");
    ExpectNear(q[10], -M / 4, "Myj");
    ExpectNear(q[2], 3 * M / (2 * L), "Qzi");
    ExpectNear(q[4] + q[10] - L * q[8], M, "equivalence");
}

TEST_F(FixedEndForces, EnteredCmqIsFinal)
{
    CMemb& m = Memb(member);
    std::copy_n("011", 3, m.m_szEndCodeI);
    m.m_nRigidZone[1] = m.m_nRigidZone[2] = 3000;
    CMLoad* load = AddLoad(member, 0, 2, {});
    for (int s = 0; s < 18; ++s)
        load->m_Cmq[s] = s + 1;
    MemberForceVector q{};
    ASSERT_EQ(load->ComputeCmq(doc, q), 1);
    for (int s = 0; s < 18; ++s)
        EXPECT_EQ(q[s], s + 1);
}

// ---- refusals ----

TEST_F(FixedEndForces, InvalidPositionsAreRefusedWithTheTypeInTheMessage)
{
    CMLoad* load = AddLoad(member, 4, 5, {0, 0, 10, 10});
    for (int s = 0; s < 18; ++s)
        load->m_Cmq[s] = 7;
    MemberForceVector q;
    q.fill(3);
    EXPECT_EQ(load->ComputeCmq(doc, q), 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"4:不等分布の作用位置に誤りがある。"));
    EXPECT_EQ(boxes.Flags()[0] & MB_ICONMASK, static_cast<unsigned>(MB_ICONEXCLAMATION));
    for (int s = 0; s < 18; ++s) {
        EXPECT_EQ(q[s], 0) << s;
        EXPECT_EQ(load->m_Cmq[s], 7) << s;
    }
    const struct {
        int type;
        std::vector<double> p;
    } bad[] = {{1, {5, 601, 0, 0}}, {2, {5, 10, 5, -1}}, {5, {-1, 2, 1, 1}}, {6, {1, 700}},
               {7, {1, 1, 300, 301}}, {8, {1, 200, 200, 201}}, {9, {0, 0, 1, 1, 1, 1}}, {9, {1, 1, 100, 100, 200, 201}}};
    for (const auto& b : bad) {
        boxes.Clear();
        CMLoad* l = AddLoad(member, b.type, 5, {});
        std::copy(b.p.begin(), b.p.end(), l->m_dP);
        EXPECT_EQ(l->ComputeCmq(doc, q), 0) << b.type;
        ASSERT_EQ(boxes.Texts().size(), 1u) << b.type;
        EXPECT_EQ(boxes.Texts()[0].Left(2), CString::Formatted(L"%i:", b.type));
    }
    boxes.Clear();
    CMLoad* unknown = AddLoad(member, 12, 5, {1});
    EXPECT_EQ(unknown->ComputeCmq(doc, q), 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"部材荷重タイプ"));
}

TEST_F(FixedEndForces, AcceptedEdgeCases)
{
    // A triangle of value 0 and a uniform load of any value are accepted.
    MemberForceVector q = Cmq(6, 5, {0, 200});
    for (double v : q)
        EXPECT_EQ(v, 0);
    Cmq(3, 5, {1e9});
    EXPECT_TRUE(boxes.Texts().empty());
    // A load spread over a chain has no fixed-end forces of its own.
    CMLoad* chain = AddLoad(member, 3, 5, {1});
    chain->m_nMember = -1;
    q.fill(5);
    EXPECT_EQ(chain->ComputeCmq(doc, q), 0);
    EXPECT_EQ(q[0], 5);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(FixedEndForces, FractionalSecondaryBeamCountUsesItsIntegerPart)
{
    const MemberForceVector a = Cmq(5, 5, {90, 2.7, -0.001, -0.04});
    const MemberForceVector b = Cmq(5, 5, {90, 2, -0.001, -0.04});
    for (int s = 0; s < 18; ++s)
        EXPECT_EQ(a[s], b[s]) << s;
}

TEST_F(FixedEndForces, EndShearsOfAPlainSpan)
{
    CMLoad load;
    load.m_nType = CMLoad::kPoint;
    const double p[6] = {10, 100, 0, 0, 0, 0};
    std::copy(std::begin(p), std::end(p), load.m_dP);
    double qi = 0, qj = 0;
    ASSERT_EQ(load.ComputeEndShears(400, qi, qj), 1);
    // Fixed-fixed: P b2 (3a + b) / L3 and P a2 (a + 3b) / L3.
    EXPECT_NEAR(qi, 10 * 300.0 * 300 * (300 + 300) / (400.0 * 400 * 400), 1e-12);
    EXPECT_NEAR(qj, 10 * 100.0 * 100 * (100 + 900) / (400.0 * 400 * 400), 1e-12);
    load.m_nType = CMLoad::kDirect;
    EXPECT_EQ(load.ComputeEndShears(400, qi, qj), 0);
}

// ---- warnings once per command ----

TEST_F(FixedEndForces, RepeatedWarningsShowOncePerCommand)
{
    CMLoad* a = AddLoad(member, 1, 5, {5, 900, 0, 0});
    CMLoad* b = AddLoad(member, 1, 5, {5, 800, 0, 0});
    MemberForceVector q{};
    {
        CWarningOnceScope command;
        for (int k = 0; k < 3; ++k) {
            a->ComputeCmq(doc, q);
            b->ComputeCmq(doc, q);
        }
        // A bad member index warns once as well.
        a->m_nMember = 40;
        a->ComputeCmq(doc, q);
        a->ComputeCmq(doc, q);
    }
    EXPECT_EQ(boxes.Texts().size(), 2u);
    a->m_nMember = member;
    a->ComputeCmq(doc, q);
    a->ComputeCmq(doc, q);
    EXPECT_EQ(boxes.Texts().size(), 4u);
}
