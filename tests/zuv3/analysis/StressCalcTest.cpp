// The stress calculation against closed-form results: cantilevers, a propped
// cantilever, a portal frame, a rigid floor in torsion, a spring, a skewed
// support, a forced displacement, a tension-only X-brace and an uplifting
// support. Shear deformation is ignored, so the beam theory is Bernoulli's.
#include "EngineTestModel.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"
#include "zuv_common/units/Units.h"
#include "zuv3/model/Wall.h"

#include <array>

namespace {

using Loads = std::vector<std::pair<int, std::array<double, 6>>>;

using units::kPi;

} // namespace

// A cantilever along X, fixed at node 0, with a force or a moment at its tip
// in each of the six directions (one basic load case each).
class CantileverTest : public EngineModel {
protected:
    static constexpr double L = 300, A = 100, Iy = 2000, Iz = 3000, J = 500;
};

TEST_F(CantileverTest, TipForceAndMomentInEachDirection)
{
    const int fixed = Node(0, 0, 0, 63);
    const int tip = Node(L, 0, 0);
    Member(fixed, tip, Section(A, Iy, Iz, J));
    const double P = 10.0, M = 500.0;
    const double values[6] = {P, P, P, M, M, M};
    for (int k = 0; k < 6; ++k) {
        double v[6] = {};
        v[k] = values[k];
        NodalLoad(tip, k, {v[0], v[1], v[2], v[3], v[4], v[5]});
    }
    ASSERT_TRUE(Run());
    ASSERT_TRUE(boxes.Texts().empty());

    // Tip displacements (global) of each case.
    const double EA = kE * A, EIy = kE * Iy, EIz = kE * Iz, GJ = kG * J;
    const double expected[6][6] = {
        {P * L / EA, 0, 0, 0, 0, 0},
        {0, P * L * L * L / (3 * EIz), 0, 0, 0, P * L * L / (2 * EIz)},
        {0, 0, P * L * L * L / (3 * EIy), 0, -P * L * L / (2 * EIy), 0},
        {0, 0, 0, M * L / GJ, 0, 0},
        {0, 0, -M * L * L / (2 * EIy), 0, M * L / EIy, 0},
        {0, M * L * L / (2 * EIz), 0, 0, 0, M * L / EIz},
    };
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const double scale = std::fabs(*std::max_element(expected[k], expected[k] + 6, [](double a, double b) {
            return std::fabs(a) < std::fabs(b);
        }));
        for (int d = 0; d < 6; ++d) {
            EXPECT_REL(Disp(k, tip).m_dValue[d], expected[k][d], scale);
            EXPECT_EQ(Disp(k, fixed).m_dValue[d], 0.0);
        }
        // The support holds the load: the force and its moment about the support.
        std::array<double, 6> load{};
        load[size_t(k)] = values[k];
        ExpectEquilibrium(k, {{tip, load}}, P * L + M);
        // The member ends: node 0 puts the reaction on the member, node 1 the
        // load; member axes are the global axes here.
        const CStrs& f = Forces(k, 0);
        for (int d = 0; d < 6; ++d) {
            EXPECT_REL(f.m_dValue[d], Reaction(k, fixed).m_dValue[d], P * L + M);
            EXPECT_REL(f.m_dValue[6 + d], load[size_t(d)], P + M);
            // Rigid ends without rigid zones: the member end displacements are the nodes'.
            EXPECT_REL(f.m_dValue[24 + d], Disp(k, tip).m_dValue[d], scale);
        }
    }
    EXPECT_REL(Reaction(1, fixed).m_dValue[5], -P * L, P * L);
    EXPECT_REL(Reaction(2, fixed).m_dValue[4], P * L, P * L);
}

// Fixed at node 0, on a roller (Z held) at node 1, a uniform load w downwards.
TEST_F(EngineModel, ProppedCantileverUnderUniformLoad)
{
    const double L = 600, Iy = 8000, w = 0.2;
    const int a = Node(0, 0, 0, 63);
    const int b = Node(L, 0, 0, 4);
    const int m = Member(a, b, Section(120, Iy, 3000, 500));
    UniformLoad(m, 0, -w);
    ASSERT_TRUE(Run());
    ASSERT_TRUE(boxes.Texts().empty());

    const double wL = w * L;
    EXPECT_REL(Reaction(0, b).m_dValue[2], 3 * wL / 8, wL);
    EXPECT_REL(Reaction(0, a).m_dValue[2], 5 * wL / 8, wL);
    EXPECT_REL(Reaction(0, a).m_dValue[4], -wL * L / 8, wL * L);
    // The slope at the prop: w L^3 / (48 EI), the beam rising towards it.
    EXPECT_REL(Disp(0, b).m_dValue[4], -w * L * L * L / (48 * kE * Iy), 0.0);
    // The member's end moments: the fixed end's, none at the prop.
    const CStrs& f = Forces(0, m);
    EXPECT_REL(std::fabs(f.m_dValue[4]), wL * L / 8, wL * L);
    EXPECT_NEAR(f.m_dValue[10], 0.0, 1e-9 * wL * L);
    ExpectEquilibrium(0, {{a, {0, 0, -wL / 2, 0, 0, 0}}, {b, {0, 0, -wL / 2, 0, 0, 0}}}, wL * L);
}

// A portal frame in the X-Z plane with fixed bases under a horizontal load H
// at the top of its left column. Axial deformation of columns and beam is
// included: the load splits into a sway half and a symmetric half, each
// solved by hand on the left top node.
TEST_F(EngineModel, PortalFrameUnderLateralLoad)
{
    const double h = 400, b = 600, H = 20;
    const double Ac = 150, Ic = 12000, Ab = 100, Ib = 20000;
    const int n0 = Node(0, 0, 0, 63), n1 = Node(b, 0, 0, 63);
    const int n2 = Node(0, 0, h), n3 = Node(b, 0, h);
    const int column = Section(Ac, Ic, 8000, 3000);
    const int beam = Section(Ab, Ib, 5000, 2000);
    Member(n0, n2, column);
    Member(n1, n3, column);
    Member(n2, n3, beam);
    NodalLoad(n2, 0, {H, 0, 0, 0, 0, 0});
    ASSERT_TRUE(Run());
    ASSERT_TRUE(boxes.Texts().empty());

    const double EIc = kE * Ic, EIb = kE * Ib, EAc = kE * Ac, EAb = kE * Ab;
    // Sway: u2 = u3 = D, w2 = -w3 = v, theta2 = theta3 = t (counter-clockwise in X-Z).
    //   12EIc/h^3 D + 6EIc/h^2 t = H/2
    //   (EAc/h + 24EIb/b^3) v + 12EIb/b^2 t = 0
    //   6EIc/h^2 D + 12EIb/b^2 v + (4EIc/h + 6EIb/b) t = 0
    const double a11 = 12 * EIc / (h * h * h), a13 = 6 * EIc / (h * h);
    const double a22 = EAc / h + 24 * EIb / (b * b * b), a23 = 12 * EIb / (b * b);
    const double a33 = 4 * EIc / h + 6 * EIb / b;
    // From the second equation v = -a23/a22 t; then two equations in D and t.
    const double c33 = a33 - a23 * a23 / a22;
    const double t = -a13 * (H / 2) / (a11 * c33 - a13 * a13);
    const double D = (H / 2 - a13 * t) / a11;
    const double v = -a23 / a22 * t;
    // Symmetric half: u2 = -u3 = s, w = 0, theta2 = -theta3 = p.
    //   (12EIc/h^3 + 2EAb/b) s + 6EIc/h^2 p = H/2
    //   6EIc/h^2 s + (4EIc/h + 2EIb/b) p = 0
    const double b11 = a11 + 2 * EAb / b, b22 = 4 * EIc / h + 2 * EIb / b;
    const double p = -a13 * (H / 2) / (b11 * b22 - a13 * a13);
    const double s = (H / 2 - a13 * p) / b11;

    const double scale = std::fabs(D);
    EXPECT_REL(Disp(0, n2).m_dValue[0], D + s, scale);
    EXPECT_REL(Disp(0, n3).m_dValue[0], D - s, scale);
    EXPECT_REL(Disp(0, n2).m_dValue[2], v, scale);
    EXPECT_REL(Disp(0, n3).m_dValue[2], -v, scale);
    // A counter-clockwise turn in the X-Z plane is a negative rotation about Y.
    EXPECT_REL(Disp(0, n2).m_dValue[4], -(t + p), std::fabs(t));
    EXPECT_REL(Disp(0, n3).m_dValue[4], -(t - p), std::fabs(t));
    for (int node : {n2, n3})
        for (int d : {1, 3, 5})
            EXPECT_NEAR(Disp(0, node).m_dValue[d], 0.0, 1e-12 * scale);
    ExpectEquilibrium(0, {{n2, {H, 0, 0, 0, 0, 0}}}, H * h);
}

// Four cantilever columns at the corners of a square under a rigid floor,
// turned by two opposite forces on the floor: the floor rotates about the
// origin, resisted by the columns' bending and torsion. Beams along the
// floor's edges, bending in the floor's plane only (their ends free in
// torsion and about their y axes, so they hold no column top), move with it
// as a rigid body and change nothing.
class RigidFloorTest : public EngineModel, public ::testing::WithParamInterface<bool> {};

TEST_P(RigidFloorTest, RigidFloorUnderTorsion)
{
    const double a = 500, h = 350, I = 6000, J = 9000, F = 15, d = 200;
    const int column = Section(200, I, I, J);
    const double corners[4][2] = {{-a / 2, -a / 2}, {a / 2, -a / 2}, {a / 2, a / 2}, {-a / 2, a / 2}};
    int top[4];
    for (int c = 0; c < 4; ++c) {
        const int base = Node(corners[c][0], corners[c][1], 0, 63);
        top[c] = Node(corners[c][0], corners[c][1], h);
        Member(base, top[c], column);
    }
    if (GetParam()) {
        const int beam = Section(100, 5000, 7000, 800);
        for (int c = 0; c < 4; ++c) {
            CMemb& m = *doc.m_MembArray[Member(top[c], top[(c + 1) % 4], beam)];
            m.m_szEndCodeI[0] = m.m_szEndCodeJ[0] = m.m_szEndCodeI[1] = m.m_szEndCodeJ[1] = '1';
        }
    }
    CGroup floor(L"F1", CGroup::kRigidFloorBit);
    for (int c : top)
        floor.AddNode(c);
    doc.AddGroup(floor);
    for (int sign : {1, -1}) {
        CGLoad g;
        g.m_nGroup = 0;
        g.m_nLoadCase = 0;
        g.m_nY = static_cast<int>(sign * d * 100);
        g.m_dFx = sign * F;
        doc.AddGLoad(g);
    }
    ASSERT_TRUE(Run());
    ASSERT_TRUE(boxes.Texts().empty());

    const double T = -2 * d * F; // sum of x Fy - y Fx
    const double k = 3 * kE * I / (h * h * h);
    const double theta = T / (2 * k * a * a + 4 * kG * J / h);
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        const CDisp& r = Disp(0, top[c]);
        EXPECT_REL(r.m_dValue[0], -corners[c][1] * theta, a / 2 * std::fabs(theta));
        EXPECT_REL(r.m_dValue[1], corners[c][0] * theta, a / 2 * std::fabs(theta));
        EXPECT_NEAR(r.m_dValue[2], 0.0, 1e-9 * a * std::fabs(theta));
        EXPECT_REL(r.m_dValue[5], theta, 0.0);
    }
    // The floor's forces act on no node: the reactions hold the torque alone.
    ExpectEquilibrium(0, {{top[0], {0, 0, 0, 0, 0, T}}}, std::fabs(T));
}

INSTANTIATE_TEST_SUITE_P(EdgeBeams, RigidFloorTest, ::testing::Bool());

// A cantilever whose tip rests on a spring in Z: the spring and the beam
// share the tip load; the spring's stored reaction is -k w.
TEST_F(EngineModel, SpringSupport)
{
    const double L = 400, Iy = 5000, ks = 2.5, P = 12;
    const int a = Node(0, 0, 0, 63), b = Node(L, 0, 0);
    Member(a, b, Section(100, Iy, 3000, 500));
    Spring(b, 2, ks);
    NodalLoad(b, 0, {0, 0, -P, 0, 0, 0});
    ASSERT_TRUE(Run());
    ASSERT_TRUE(boxes.Texts().empty());

    const double w = -P / (ks + 3 * kE * Iy / (L * L * L));
    EXPECT_REL(Disp(0, b).m_dValue[2], w, 0.0);
    EXPECT_REL(Reaction(0, b).m_dValue[2], -ks * w, 0.0);
    EXPECT_REL(Reaction(0, a).m_dValue[2], P + ks * w, P);
    ExpectEquilibrium(0, {{b, {0, 0, -P, 0, 0, 0}}}, P * L);
}

// A cantilever whose tip is held only normal to a plane inclined by alpha
// about Y: the tip slides along the plane.
TEST_F(EngineModel, SkewedSupport)
{
    const double L = 300, A = 20, Iy = 4000, P = 8, alpha = 30.0;
    const int a = Node(0, 0, 0, 63), b = Node(L, 0, 0, 4);
    CNode& tip = *doc.m_NodeArray[b];
    tip.m_bySkewOrder = 1;
    tip.m_nSkew[1] = static_cast<int>(alpha * 100);
    Member(a, b, Section(A, Iy, 3000, 500));
    NodalLoad(b, 0, {0, 0, -P, 0, 0, 0});
    ASSERT_TRUE(Run());
    ASSERT_TRUE(boxes.Texts().empty());

    // The tip's own z axis n = (sin a, 0, cos a); it moves along t = (cos a, 0, -sin a).
    const double c = std::cos(alpha * kPi / 180), s = std::sin(alpha * kPi / 180);
    const double ka = kE * A / L, kb = 3 * kE * Iy / (L * L * L);
    const double along = P * s / (ka * c * c + kb * s * s);
    const double X = along * c, Z = -along * s;
    EXPECT_REL(Disp(0, b).m_dValue[0], X, std::fabs(Z));
    EXPECT_NEAR(Disp(0, b).m_dValue[1], 0.0, 1e-12 * std::fabs(Z));
    EXPECT_REL(Disp(0, b).m_dValue[2], Z, std::fabs(X));
    // The support pushes along n only: R = K d - F.
    const double Rx = ka * X, Rz = kb * Z + P;
    EXPECT_REL(Reaction(0, b).m_dValue[0], Rx, P);
    EXPECT_REL(Reaction(0, b).m_dValue[2], Rz, P);
    EXPECT_NEAR(Rx * c - Rz * s, 0.0, 1e-9 * P);
    ExpectEquilibrium(0, {{b, {0, 0, -P, 0, 0, 0}}}, P * L);
}

// The same tip on its inclined plane, the beam's fixed end settling by delta:
// the terms of the prescribed displacement reach the skewed support in its
// own axes. Relative to the moved end the tip, free to slide along t, takes
// no force along t: s (ka c^2 + kb s^2) + kb delta sin a = 0.
TEST_F(EngineModel, SkewedSupportNextToASettlement)
{
    const double L = 300, A = 20, Iy = 4000, delta = -0.8, alpha = 30.0;
    const int a = Node(0, 0, 0, 63), b = Node(L, 0, 0, 4);
    CNode& tip = *doc.m_NodeArray[b];
    tip.m_bySkewOrder = 1;
    tip.m_nSkew[1] = static_cast<int>(alpha * 100);
    Member(a, b, Section(A, Iy, 3000, 500));
    ForcedDisplacement(a, 0, 2, delta);
    ASSERT_TRUE(Run());
    ASSERT_TRUE(boxes.Texts().empty());

    const double c = std::cos(alpha * kPi / 180), s = std::sin(alpha * kPi / 180);
    const double ka = kE * A / L, kb = 3 * kE * Iy / (L * L * L);
    const double along = -kb * delta * s / (ka * c * c + kb * s * s);
    EXPECT_REL(Disp(0, b).m_dValue[0], along * c, std::fabs(delta));
    EXPECT_REL(Disp(0, b).m_dValue[2], -along * s, std::fabs(delta));
    // The tip's reaction is normal to its plane.
    const CSprt& r = Reaction(0, b);
    EXPECT_NEAR(r.m_dValue[0] * c - r.m_dValue[2] * s, 0.0, 1e-9 * kb * std::fabs(delta));
    ExpectEquilibrium(0, {}, kb * std::fabs(delta) * L);
}

// A beam fixed at both ends whose end 1 settles by delta.
TEST_F(EngineModel, ForcedDisplacement)
{
    const double L = 500, Iy = 7000, delta = -1.5;
    const int a = Node(0, 0, 0, 63), b = Node(L, 0, 0, 63);
    Member(a, b, Section(100, Iy, 3000, 500));
    ForcedDisplacement(b, 0, 2, delta);
    ASSERT_TRUE(Run());
    ASSERT_TRUE(boxes.Texts().empty());

    const double EI = kE * Iy;
    const double V = 12 * EI * delta / (L * L * L), M = 6 * EI * delta / (L * L);
    EXPECT_EQ(Disp(0, b).m_dValue[2], delta);
    EXPECT_REL(Reaction(0, b).m_dValue[2], V, 0.0);
    EXPECT_REL(Reaction(0, a).m_dValue[2], -V, 0.0);
    EXPECT_REL(Reaction(0, a).m_dValue[4], M, 0.0);
    EXPECT_REL(Reaction(0, b).m_dValue[4], M, 0.0);
    ExpectEquilibrium(0, {}, std::fabs(V) * L);
}

// A pin-jointed square panel with two tension-only diagonals under a
// horizontal load: the compressed diagonal is taken out and the case solved
// again as the statically determinate truss that remains.
TEST_F(EngineModel, TensionOnlyXBrace)
{
    const double b = 400, h = 300, Ld = 500, A = 10, H = 30;
    const int n0 = Node(0, 0, 0, 63), n1 = Node(b, 0, 0, 63);
    // The top nodes move in the X-Z plane only.
    const int n2 = Node(0, 0, h, 58), n3 = Node(b, 0, h, 58);
    const int bar = Section(A, 100, 100, 100);
    const int brace = Section(A, 100, 100, 100);
    doc.m_SectArray[brace]->m_nTensionOnly = 1;
    const int c02 = Bar(n0, n2, bar), c13 = Bar(n1, n3, bar), beam = Bar(n2, n3, bar);
    const int d03 = Bar(n0, n3, brace), d12 = Bar(n1, n2, brace);
    NodalLoad(n2, 0, {H, 0, 0, 0, 0, 0});
    ASSERT_TRUE(Run());
    ASSERT_TRUE(boxes.Texts().empty());

    const double EA = kE * A;
    const double Tb = -H, Tc2 = 0, Td = H * Ld / b, Tc3 = -H * h / b;
    const double w3 = Tc3 * h / EA;
    const double u3 = (H * Ld * Ld * Ld / (b * EA) - w3 * h) / b;
    const double u2 = u3 - Tb * b / EA;
    EXPECT_REL(Disp(0, n2).m_dValue[0], u2, u2);
    EXPECT_REL(Disp(0, n2).m_dValue[2], 0.0, u2);
    EXPECT_REL(Disp(0, n3).m_dValue[0], u3, u2);
    EXPECT_REL(Disp(0, n3).m_dValue[2], w3, u2);
    // Axial forces, tension positive (the end force N at end j).
    EXPECT_REL(Forces(0, beam).m_dValue[6], Tb, H);
    EXPECT_REL(Forces(0, c02).m_dValue[6], Tc2, H);
    EXPECT_REL(Forces(0, c13).m_dValue[6], Tc3, H);
    EXPECT_REL(Forces(0, d03).m_dValue[6], Td, H);
    // The released diagonal carries nothing.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Forces(0, d12).m_dValue[i], 0.0);
    EXPECT_EQ(doc.m_MembArray[d12]->m_byReleased, 0);
    ExpectEquilibrium(0, {{n2, {H, 0, 0, 0, 0, 0}}}, H * h);
    // One re-solution.
    ASSERT_GE(progress.statuses.size(), 2u);
    EXPECT_EQ(progress.statuses.back(), CString(L"レポートファイル作成中"));
    EXPECT_NE(std::find(progress.statuses.begin(), progress.statuses.end(), CString(L"応力計算 荷重:0/1 Retry:1")),
              progress.statuses.end());
}

// A cantilever fixed at node 1 whose other end rests on a support with
// uplift considered, pulled up by P; the support lifts off when its reaction
// pulls down by its resisting load (plus 0.01).
class UpliftTest : public EngineModel, public ::testing::WithParamInterface<std::pair<double, double>> {};

TEST_P(UpliftTest, SupportLiftsOffBeyondItsResistingLoad)
{
    const auto [P, resisting] = GetParam();
    const double L = 250, Iy = 3000;
    const int a = Node(0, 0, 0, 4 | CNode::kUpliftMask), b = Node(L, 0, 0, 63);
    doc.m_NodeArray[a]->m_dUplift = resisting;
    Member(a, b, Section(100, Iy, 3000, 500));
    NodalLoad(a, 0, {0, 0, P, 0, 0, 0});
    ASSERT_TRUE(Run());
    ASSERT_TRUE(boxes.Texts().empty());

    const bool lifts = -P + 0.01 <= -resisting;
    const double w = lifts ? (P - resisting) * L * L * L / (3 * kE * Iy) : 0.0;
    EXPECT_EQ(Reaction(0, a).m_nLifted, lifts ? 1 : 0);
    EXPECT_REL(Disp(0, a).m_dValue[2], w, 1e-9);
    EXPECT_REL(Reaction(0, a).m_dValue[2], lifts ? -resisting : -P, P);
    EXPECT_REL(Reaction(0, b).m_dValue[2], lifts ? resisting - P : 0.0, P);
    ExpectEquilibrium(0, {{a, {0, 0, P, 0, 0, 0}}}, P * L);
    EXPECT_EQ(doc.m_NodeArray[a]->m_nLifted, 0);
}

INSTANTIATE_TEST_SUITE_P(ResistingLoads, UpliftTest,
                         ::testing::Values(std::make_pair(20.0, 0.0), std::make_pair(20.0, 5.0),
                                           std::make_pair(50.005, 50.0), std::make_pair(50.02, 50.0),
                                           std::make_pair(20.0, 30.0)));

// Two parallel cantilevers whose tips are tied in Z: they share a tip load.
TEST_F(EngineModel, EqualDisplacementGroupSharesTheLoad)
{
    const double L = 300, Iy = 2500, P = 18;
    const int s = Section(100, Iy, 3000, 500);
    const int a0 = Node(0, 0, 0, 63), a1 = Node(L, 0, 0);
    const int b0 = Node(0, 200, 0, 63), b1 = Node(L, 200, 0);
    Member(a0, a1, s);
    Member(b0, b1, s);
    CGroup tie(L"G", 1u << 2);
    tie.AddNode(a1);
    tie.AddNode(b1);
    doc.AddGroup(tie);
    NodalLoad(a1, 0, {0, 0, -P, 0, 0, 0});
    ASSERT_TRUE(Run());
    ASSERT_TRUE(boxes.Texts().empty());

    const double w = -P / 2 * L * L * L / (3 * kE * Iy);
    EXPECT_REL(Disp(0, a1).m_dValue[2], w, 0.0);
    EXPECT_REL(Disp(0, b1).m_dValue[2], w, 0.0);
    EXPECT_REL(Disp(0, b1).m_dValue[4], P / 2 * L * L / (2 * kE * Iy), 0.0);
    EXPECT_REL(Reaction(0, a0).m_dValue[2], P / 2, P);
    EXPECT_REL(Reaction(0, b0).m_dValue[2], P / 2, P);
    // The tied degree of freedom is no support.
    EXPECT_EQ(Reaction(0, a1).m_dValue[2], 0.0);
    ExpectEquilibrium(0, {{a1, {0, 0, -P, 0, 0, 0}}}, P * L, true);
}

// A beam fixed at both ends under its own weight (basic load case 0).
TEST_F(EngineModel, SelfWeightOfAFixedBeam)
{
    const double L = 800, w = 0.05;
    const int a = Node(0, 0, 0, 63), b = Node(L, 0, 0, 63);
    const int m = Member(a, b, Section(100, 9000, 3000, 500));
    doc.m_MembArray[m]->m_dWeightPerLength = w;
    ASSERT_TRUE(Run());
    ASSERT_TRUE(boxes.Texts().empty());

    const double wL = w * L;
    EXPECT_REL(Reaction(0, a).m_dValue[2], wL / 2, wL);
    EXPECT_REL(Reaction(0, b).m_dValue[2], wL / 2, wL);
    EXPECT_REL(std::fabs(Reaction(0, a).m_dValue[4]), wL * L / 12, 0.0);
    EXPECT_REL(Reaction(0, b).m_dValue[4], -Reaction(0, a).m_dValue[4], wL * L);
    // The simple-beam moment less the end moments: w L^2 / 8 - w L^2 / 12.
    EXPECT_REL(std::fabs(Forces(0, m).m_dValue[16]), wL * L / 24, 0.0);
    ExpectEquilibrium(0, {{a, {0, 0, -wL / 2, 0, 0, 0}}, {b, {0, 0, -wL / 2, 0, 0, 0}}}, wL * L);
}

// A floor load on a square of four beams over fixed corners: the whole load
// of the floor reaches the supports.
TEST_F(EngineModel, FloorLoadReachesTheSupports)
{
    const double a = 600, q = 0.0005;
    const int s = Section(100, 9000, 9000, 500);
    int corner[4];
    const double xy[4][2] = {{0, 0}, {a, 0}, {a, a}, {0, a}};
    for (int c = 0; c < 4; ++c)
        corner[c] = Node(xy[c][0], xy[c][1], 0, 63);
    for (int c = 0; c < 4; ++c)
        Member(corner[c], corner[(c + 1) % 4], s);
    int slots[CSLoad::kSlotCount];
    std::fill(std::begin(slots), std::end(slots), -1);
    std::copy(std::begin(corner), std::end(corner), slots);
    doc.AddSLoad(CSLoad(L"F", CSLoad::kBothWays, CSLoad::kGlobalZ, slots, q, 0));
    ASSERT_TRUE(Run());
    ASSERT_TRUE(boxes.Texts().empty());

    double Rz = 0;
    for (int c : corner)
        Rz += Reaction(0, c).m_dValue[2];
    EXPECT_REL(Rz, q * a * a, 0.0);
    // Symmetric: each corner a quarter.
    for (int c : corner)
        EXPECT_REL(Reaction(0, c).m_dValue[2], q * a * a / 4, 0.0);
}

// A wall between two columns under a horizontal load at the top, modelled
// as elements or as braces. The wall's forces balance among its corners, and
// the moment at its foot is what the supports hold less the columns' part:
// their bending moments, and their axial forces too unless the wall takes
// them in.
class WallTest : public EngineModel, public ::testing::WithParamInterface<int> {};

TEST_P(WallTest, WallBetweenColumns)
{
    const double b = 400, h = 300, H = 50;
    const int s = Section(120, 8000, 8000, 3000);
    const int n0 = Node(0, 0, 0, 63), n1 = Node(b, 0, 0, 63), n2 = Node(0, 0, h), n3 = Node(b, 0, h);
    const int c0 = Member(n0, n2, s), c1 = Member(n1, n3, s);
    Member(n2, n3, s);
    const int corners[4] = {n0, n1, n2, n3};
    doc.AddWall(CWall(L"W", GetParam(), 0, corners, 15, 0));
    NodalLoad(n2, 0, {H, 0, 0, 0, 0, 0});

    double moment[2] = {};
    for (int withColumns : {0, 1}) {
        SCOPED_TRACE(withColumns);
        doc.m_CalcOption[4] = withColumns;
        ASSERT_TRUE(Run());
        ASSERT_TRUE(boxes.Texts().empty());
        ASSERT_EQ(doc.m_ZUV.m_nStrsPerLoad, 4);
        const CStrs& wall = Forces(0, 3);
        EXPECT_EQ(wall.m_nElement, 3);
        const double* R = wall.m_dValue;
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(R[i] + R[6 + i], 0.0, 1e-9 * H);
        EXPECT_EQ(R[16], (R[10] - R[4]) / 2);
        ExpectEquilibrium(0, {{n2, {H, 0, 0, 0, 0, 0}}}, H * h);

        // Column forces at the foot and at the head, in global axes (a
        // column's local x is Z, local y is Y and local z is -X): the end
        // moments about Y and the couples of the axial forces about the
        // mid-points of the wall's edges.
        double columnX = 0, footMoment = 0, footCouple = 0, headMoment = 0, headCouple = 0;
        for (int c : {c0, c1}) {
            const double* v = Forces(0, c).m_dValue;
            const double x = doc.m_NodeArray[doc.m_MembArray[c]->m_nNodeI]->m_nX / 100.0;
            columnX += -v[2];
            footMoment += v[4];
            footCouple += -(x - b / 2) * v[0];
            headMoment += v[10];
            headCouple += -(x - b / 2) * v[6];
        }
        const double footX = Reaction(0, n0).m_dValue[0] + Reaction(0, n1).m_dValue[0] - columnX;
        EXPECT_REL(std::fabs(R[2]), std::fabs(footX), H);
        // The wall's moments about Y, signed: what the edge's nodes hold less
        // the columns' part (their axial couple is the wall's own when the
        // option is on). The supports hold -H h about the foot's mid-point;
        // the head's nodes hold nothing (H acts along the head, and the beam
        // between them balances itself).
        const double foot = -H * h - footMoment - (withColumns ? 0.0 : footCouple);
        const double head = -headMoment - (withColumns ? 0.0 : headCouple);
        EXPECT_REL(R[4], foot, H * h);
        EXPECT_REL(R[10], head, H * h);
        moment[withColumns] = R[4];
    }
    EXPECT_NE(moment[0], moment[1]);
}

INSTANTIATE_TEST_SUITE_P(Methods, WallTest, ::testing::Values(int(CWall::kElement), int(CWall::kBrace)));
