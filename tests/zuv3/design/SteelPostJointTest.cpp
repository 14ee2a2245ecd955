// The general steel member check and the steel beam-column joint check on
// small models analysed by the stress calculation and gathered by the real
// check objects (CSPost, CSPanel), against values computed by hand (the
// calculation beside each); their sheets against the golden files in
// tests/zuv3/design/golden (README.md says what each shows).
#include "DesignFixture.h"

#include "zuv3/design/DesignModel.h"
#include "zuv3/design/SPanel.h"
#include "zuv3/design/SPost.h"
#include "zuv_common/sections/SectionProperties.h"

namespace {

constexpr double kPostTol = 0.0005;

class SteelPostJoint : public DesignFixture {
protected:
    // A uniform member load along global Y (kN/cm).
    void UniformLoadY(int member, int load, double w)
    {
        CMLoad l(doc, member, load, CMLoad::kUniform);
        l.m_nDirection = CMLoad::kGlobalY;
        l.m_dP[0] = w;
        doc.AddMLoad(l);
    }

    // A general member (section kind "その他") H-400x200x8x13 SS400 of 800
    // cm along X at 300 cm, fixed at its i end, at its j end held in every
    // way but along X: both ends clamped for bending, the axial load passing
    // through. lkx = 800 (factor 1.0 about y), lky = 400 (0.5 about z);
    // bracing against the y direction at 240 and 400 cm, none against z.
    // Basic load 0: 15 kN/m down, 1 kN/m along Y, 100 kN pushing the j end
    // along the member; basic load 1: 3 kN/m along Y, 200 kN pushing.
    // Rows: L (load 0) and E (load 1, seismic).
    int GeneralMember()
    {
        const int a = Node(0, 0, 300, 63), b = Node(800, 0, 300, 62);
        const int s = SteelSection(L"P1", Steel(L"SS400"), CSect::kOtherMember, L"H-400x200x8x13");
        const int m = Member(a, b, s);
        Memb(m).m_nBucklingFactor[0] = 1000;
        Memb(m).m_nBucklingFactor[1] = 500;
        UniformLoad(m, 0, -0.15);
        UniformLoadY(m, 0, 0.01);
        NodalLoad(b, 0, {-100, 0, 0, 0, 0, 0});
        UniformLoadY(m, 1, 0.03);
        NodalLoad(b, 1, {-200, 0, 0, 0, 0, 0});
        EXPECT_TRUE(Run());
        Rows({{L"L", 0, 1.0, 0}, {L"E", 1, 1.0, 1}});
        EmptyBracing();
        run.bracing[static_cast<size_t>(m)].m_points[0] = {24000, 40000};
        return m;
    }

    // A box column section of BCR295, depth x width x 12 mm (shape box, so
    // the analysis takes its properties from the dimensions).
    int BoxColumnSection(const wchar_t* designation = L"□-300x300x12x12", int width = 300)
    {
        const int s = SteelSection(L"C1", Steel(L"BCR295"), CSect::kColumn, designation);
        MakeBox(s, 300, width, 12);
        return s;
    }

    // The joint J at 350 cm between two box columns (the lower one from a
    // clamped foot, the upper one up to its free head T at 700 cm) and four
    // H-beams of 600 cm: H-400x200x8x13 along +X and -X, H-300x150x6.5x9
    // along +Y and -Y, all SS400, their far ends held in every way but
    // vertically, so that they take no shear and the columns' axial forces
    // are what the loads say. Basic loads: 0: 1200 kN down at T and 1000 kN
    // down at J; 1: 100 kN along X at T; 2: 100 kN along Y and 300 kN down
    // at T; 3: 500 kN down at T. Rows: L, EX and EY (seismic), S (snow).
    // upper: the upper column's section when it is another one, turned by
    // its code angle (hundredths of a degree).
    int BoxJoint(int beamsMember[4], int upper = -1, int32_t upperAngle = 0)
    {
        const int col = BoxColumnSection();
        const int wide = SteelSection(L"G1", Steel(L"SS400"), CSect::kBeam, L"H-400x200x8x13");
        const int narrow = SteelSection(L"G2", Steel(L"SS400"), CSect::kBeam, L"H-300x150x6.5x9");
        const int foot = Node(0, 0, 0, 63), joint = Node(0, 0, 350), top = Node(0, 0, 700);
        const int hold = 63 & ~4;
        const int ends[4] = {Node(600, 0, 350, hold), Node(-600, 0, 350, hold), Node(0, 600, 350, hold),
                             Node(0, -600, 350, hold)};
        Member(foot, joint, col);
        Memb(Member(joint, top, upper >= 0 ? upper : col)).m_nAxisAngle = upperAngle;
        for (int k = 0; k < 4; ++k)
            beamsMember[k] = Member(joint, ends[k], k < 2 ? wide : narrow);
        NodalLoad(top, 0, {0, 0, -1200, 0, 0, 0});
        NodalLoad(joint, 0, {0, 0, -1000, 0, 0, 0});
        NodalLoad(top, 1, {100, 0, 0, 0, 0, 0});
        NodalLoad(top, 2, {0, 100, -300, 0, 0, 0});
        NodalLoad(top, 3, {0, 0, -500, 0, 0, 0});
        EXPECT_TRUE(Run());
        Rows({{L"L", 0, 1.0, 0}, {L"EX", 1, 1.0, 1}, {L"EY", 2, 1.0, 1}, {L"S", 3, 1.0, 2}});
        EmptyBracing();
        return joint;
    }
};

TEST_F(SteelPostJoint, GeneralMemberUnderBiaxialBending)
{
    const int m = GeneralMember();
    CSPost post(doc, run, m);
    const SteelPostResult& r = post.Check();
    // Sections (no fillet): A = 2 x 20 x 1.3 + 37.4 x 0.8 = 81.92 cm²; Ix =
    // (20 x 40³ - 19.2 x 37.4³) / 12 = 22964.87, Iy = 2 x 1.3 x 20³ / 12 +
    // 37.4 x 0.8³ / 12 = 1734.93 cm⁴; ix = 16.7431, iy = 4.6020 cm. The
    // ends take the steel-beam conditions' end data (web left out, welded,
    // shear area less 15 %): Zx = 20 (40³ - 37.4³) / 240 = 973.865, Asy =
    // 0.8 (37.4 - 2 x 3.5) x 0.85 = 20.672; the centre is whole: Zx = 2 Ix /
    // 40 = 1148.243, Asy = 0.8 x 37.4 = 29.92. About y: Zy = 2 x 1.3 x 20² /
    // 6 = 173.333, Asx = 2 x 20 x 1.3 / 1.5 = 34.667.
    const double Zx[3] = {973.8647, 1148.2434, 973.8647}, Asy[3] = {20.672, 29.92, 20.672};
    // Bracing at 240 and 400 cm: 240 at the i end, 400 at the centre (the
    // segment after the point at mid-length, not shorter than the 160
    // before it), 400 at the j end; 800 against z. ib = √(I / A) of the
    // flange and the web down to H/6: √(866.896 / 30.2933) = 5.3495, 89000
    // Af/h = 57850: fb1 = min(57850 / lb, ftL = 156.667) = 156.667, 144.625,
    // 144.625; fb2 = 235 (2/3 - 4/15 (lb / ib / Λ)²) with Λ = 119.840: 147.884,
    // 132.270, 132.270. About y no lateral buckling: fbL = ftL.
    const double lbx[3] = {240, 400, 400}, fbxL[3] = {156.6667, 144.625, 144.625};
    const double fb2x[3] = {147.8839, 132.2700, 132.2700}, fbxS[3] = {235, 216.9375, 216.9375};
    // λ = max(800 / 16.7431, 400 / 4.6020) = max(47.78, 86.919): about z,
    // buckling length 400; μ = 0.72529, fcL = 235 (1 - 0.4 μ²) / (1.5 + 2/3
    // μ²) = 100.2606, fcS = 150.3908.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(r.A[k], 81.92, kPostTol);
        EXPECT_NEAR(r.Z[k], Zx[k], kPostTol);
        EXPECT_NEAR(r.Z[k + 3], 173.3333, kPostTol);
        EXPECT_NEAR(r.As[k], Asy[k], kPostTol);
        EXPECT_NEAR(r.As[k + 3], 34.6667, kPostTol);
        EXPECT_NEAR(r.radius[k], 16.74314, kPostTol);
        EXPECT_NEAR(r.radius[k + 3], 4.60199, kPostTol);
        EXPECT_NEAR(r.ib[k], 5.34946, kPostTol);
        EXPECT_EQ(r.ib[k + 3], 0.0);
        EXPECT_EQ(r.lb[k], lbx[k]);
        EXPECT_EQ(r.lb[k + 3], 800.0);
        EXPECT_NEAR(r.fbL[k], fbxL[k], kPostTol);
        EXPECT_NEAR(r.fb2[k], fb2x[k], kPostTol);
        EXPECT_NEAR(r.fbS[k], fbxS[k], kPostTol);
        EXPECT_NEAR(r.fbL[k + 3], 156.6667, kPostTol);
        EXPECT_NEAR(r.lambda[k], 86.91888, kPostTol);
        EXPECT_EQ(r.lk[k], 400.0);
        EXPECT_NEAR(r.fcL[k], 100.26056, kPostTol);
        EXPECT_NEAR(r.fcS[k], 150.39084, kPostTol);
        EXPECT_EQ(r.rankText[k], L"FA/FA"); // b/2t = 7.69 <= 9, d/t = 46.75 <= 60
    }
    EXPECT_NEAR(r.Ix, 22964.8683, kPostTol);
    EXPECT_NEAR(r.Iy, 1734.9291, kPostTol);

    // Clamped at both ends under w: end moments w L² / 12, w L² / 24 at the
    // centre the other way, shears w L / 2. Long-term: My 80 / 40 kN·m, Qz
    // 60 kN (15 kN/m); Mz 5.333 / 2.667, Qy 4 (1 kN/m); N 100 kN. Short-term
    // E adds 3 kN/m and 200 kN: Mz 21.333 / 10.667, Qy 16, N 300.
    const double My[3] = {80, 40, 80}, MzL[3] = {5.3333, 2.6667, 5.3333}, MzS[3] = {21.3333, 10.6667, 21.3333};
    const double Qz[3] = {60, 0, 60}, QyL[3] = {4, 0, 4}, QyS[3] = {16, 0, 16};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(r.N[0][k], 100.0, 1e-6);
        EXPECT_NEAR(r.N[1][k], 300.0, 1e-6);
        for (int c = 0; c < 2; ++c) {
            EXPECT_NEAR(std::fabs(r.M[c][k]), My[k], kPostTol);
            EXPECT_NEAR(std::fabs(r.M[c][k + 3]), c == 0 ? MzL[k] : MzS[k], kPostTol);
            EXPECT_NEAR(std::fabs(r.Q[c][k]), Qz[k], kPostTol);
            EXPECT_NEAR(std::fabs(r.Q[c][k + 3]), c == 0 ? QyL[k] : QyS[k], kPostTol);
        }
    }
    EXPECT_LT(r.M[0][0] * r.M[0][1], 0.0); // hogging at the ends, sagging between
    EXPECT_LT(r.M[0][3] * r.M[0][4], 0.0);

    // Ratios. i end, long-term: σc = 100 x 10 / 81.92 = 12.207, σbx = 80000 /
    // 973.865 = 82.147, σby = 5333.3 / 173.333 = 30.769: 12.207 / 100.261 +
    // 82.147 / 156.667 + 30.769 / 156.667 = 0.84249; τ = 60 x 10 / 20.672 =
    // 29.025: √((12.207 + 82.147)² + 3 x 29.025²) / 156.667 = 0.68241.
    // Short-term E: σc = 36.621, σby = 123.077: 36.621 / 150.391 + 82.147 /
    // 235 + 123.077 / 235 = 1.11680; about y √((36.621 + 123.077)² + 3 x
    // 4.615²) / 235 = 0.68042. The centre: 12.207 / 100.261 + 34.836 /
    // 144.625 + 15.385 / 156.667 = 0.46082 and 36.621 / 150.391 + 34.836 /
    // 216.938 + 61.538 / 235 = 0.66595. The j end as the i end but fbx =
    // 144.625 (216.938): 0.88615 and 1.14590.
    const double interaction[2][3] = {{0.84249, 0.46082, 0.88615}, {1.11680, 0.66595, 1.14590}};
    const double combined[2][3] = {{0.68241, 0.30027, 0.68241}, {0.68042, 0.41770, 0.68042}};
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(r.interaction[c][k], interaction[c][k], kPostTol) << c << k;
            EXPECT_NEAR(r.combined[c][k], combined[c][k], kPostTol) << c << k;
        }
    EXPECT_EQ(std::vector<int>(r.governing, r.governing + 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(std::vector<int>(r.failures, r.failures + 3), (std::vector<int>{1, 0, 1}));

    // Mid-span deflections w L⁴ / (384 E I): 0.15 x 800⁴ / (384 x 20500 x
    // 22964.87) = 0.33986 cm, L/δ = 2353.9; 0.01 x 800⁴ / (384 x 20500 x
    // 1734.93) = 0.29991 cm, L/δ = 2667.5. No deflection warning.
    EXPECT_NEAR(std::fabs(r.deflection[0]), 0.33986, kPostTol);
    EXPECT_NEAR(std::fabs(r.deflectionRatio[0]), 2353.90, 0.01);
    EXPECT_NEAR(std::fabs(r.deflection[1]), 0.29991, kPostTol);
    EXPECT_NEAR(std::fabs(r.deflectionRatio[1]), 2667.45, 0.01);
    EXPECT_EQ(r.warnings, L"検定値が1.0を超えています。");

    // post-biaxial.txt: this member's sheet, "*NG*" at both ends under E.
    ExpectGoldenSheet("post-biaxial.txt", Sheet(post));
}

TEST_F(SteelPostJoint, GeneralMemberWithTheLongTermRowAlone)
{
    const int m = GeneralMember();
    Rows({{L"L", 0, 1.0, 0}});
    CSPost post(doc, run, m);
    const SteelPostResult& r = post.Check();
    EXPECT_EQ(std::vector<int>(r.failures, r.failures + 3), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(r.warnings.IsEmpty());
    // post-long-term-only.txt: the same member with dashes in every short-term row, all "OK".
    ExpectGoldenSheet("post-long-term-only.txt", Sheet(post));
}

TEST_F(SteelPostJoint, GeneralMemberWithoutItsConditionUsesNumberZero)
{
    const int m = GeneralMember();
    Setting<CSGrdSet>(CSetting::kSteelBeam).m_nWebModulusEnd = 0; // the web in Zx at the ends
    Memb(m).m_nDesignSettingNo = 4;
    CSPost post(doc, run, m);
    const SteelPostResult& r = post.Check();
    EXPECT_NEAR(r.Z[0], 1148.2434, kPostTol); // number 0's end data
    EXPECT_EQ(r.warnings.Find(L"設計条件4がないため設計条件0で検定します。\n\r"), 0);
}

// A check group of two members stands for one member of their whole length:
// the same model cut at 300 cm gives the single member's check.
TEST_F(SteelPostJoint, GeneralMemberGroupChecksAsOneMember)
{
    const int m = GeneralMember();
    CSPost single(doc, run, m);
    const SteelPostResult whole = single.Check();

    SetUp();
    const int a = Node(0, 0, 300, 63), mid = Node(300, 0, 300), b = Node(800, 0, 300, 62);
    const int s = SteelSection(L"P1", Steel(L"SS400"), CSect::kOtherMember, L"H-400x200x8x13");
    // The lower-indexed member runs against the chain: the group is read in
    // its direction, its moments turned.
    const int first = Member(mid, a, s), second = Member(mid, b, s);
    for (int k : {first, second}) {
        Memb(k).m_nBucklingFactor[0] = 1000;
        Memb(k).m_nBucklingFactor[1] = 500;
        Memb(k).m_nDesignGroup = 0;
        UniformLoad(k, 0, -0.15);
        UniformLoadY(k, 0, 0.01);
        UniformLoadY(k, 1, 0.03);
    }
    NodalLoad(b, 0, {-100, 0, 0, 0, 0, 0});
    NodalLoad(b, 1, {-200, 0, 0, 0, 0, 0});
    ASSERT_TRUE(Run());
    Rows({{L"L", 0, 1.0, 0}, {L"E", 1, 1.0, 1}});
    EmptyBracing();
    run.groups.assign(1, CGroupMembInfo(0));
    ASSERT_TRUE(BuildGroupMemberList(doc, run.groups[0]));
    run.bracing[static_cast<size_t>(first)].m_length = 800;
    run.bracing[static_cast<size_t>(first)].m_points[0] = {24000, 40000};
    CSPost group(doc, run, first);
    EXPECT_EQ(group.m_length, 800.0);
    const SteelPostResult& r = group.Check();
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(r.N[c][k], whole.N[c][k], 1e-6) << c << k;
            EXPECT_NEAR(std::fabs(r.M[c][k]), std::fabs(whole.M[c][k]), 1e-6) << c << k;
            EXPECT_NEAR(std::fabs(r.M[c][k + 3]), std::fabs(whole.M[c][k + 3]), 1e-6) << c << k;
            EXPECT_NEAR(r.interaction[c][k], whole.interaction[c][k], 1e-9) << c << k;
            EXPECT_NEAR(r.combined[c][k], whole.combined[c][k], 1e-9) << c << k;
        }
    EXPECT_NEAR(std::fabs(r.deflection[0]), std::fabs(whole.deflection[0]), 1e-9);
    EXPECT_NEAR(std::fabs(r.deflection[1]), std::fabs(whole.deflection[1]), 1e-9);
}

TEST_F(SteelPostJoint, JointOfTwoBoxColumnsAndFourHBeams)
{
    int beams[4];
    const int joint = BoxJoint(beams);
    for (int unit : {1, 0}) {
        SCOPED_TRACE(unit);
        UnitSystem::Select(unit); // the axial forces are kN in both unit systems
        CSPanel panel(doc, run, joint);
        EXPECT_EQ(panel.GetColumn(0), 0);
        EXPECT_EQ(panel.GetColumn(1), 1);
        EXPECT_EQ(std::vector<int>(beams, beams + 4), std::vector<int>({panel.GetBeam(0), panel.GetBeam(1),
                                                                        panel.GetBeam(2), panel.GetBeam(3)}));
        const SteelJointResult& r = panel.Check();
        // Columns: A = 30² - 27.6² = 138.24 cm², Zp = 28.8 x 1.2 x 30 + 1.2 x
        // 27.6² / 2 = 1493.856 cm³ about both axes (both bend both ways in
        // the seismic rows), Fyc = 295. NL: 1200 + 1000 = 2200 kN below the
        // joint, 1200 above.
        for (int c = 0; c < 2; ++c) {
            EXPECT_NEAR(r.A[c], 138.24, kPostTol);
            EXPECT_NEAR(r.Zpc[0][c], 1493.856, kPostTol);
            EXPECT_NEAR(r.Zpc[1][c], 1493.856, kPostTol);
            EXPECT_EQ(r.Fyc[c], 295.0);
        }
        EXPECT_NEAR(r.NL[0], 2200.0, 1e-6);
        EXPECT_NEAR(r.NL[1], 1200.0, 1e-6);
        // Beams: Zp = 38.7 x 1.3 x 20 + 18.7² x 0.8 = 1285.952 (X) and 29.1 x
        // 0.9 x 15 + 14.1² x 0.65 = 522.0765 (Y); Mpb = 235 Zp / 1000 =
        // 302.1987 and 122.6880 kN·m, each wholly in its direction: ΣMpbX =
        // 604.3974, ΣMpbY = 245.3760.
        for (int b = 0; b < 4; ++b) {
            SCOPED_TRACE(b);
            EXPECT_NEAR(r.Zpb[b], b < 2 ? 1285.952 : 522.0765, kPostTol);
            EXPECT_NEAR(r.Mpbx[b], b < 2 ? 302.19872 : 0.0, kPostTol);
            EXPECT_NEAR(r.Mpby[b], b < 2 ? 0.0 : 122.68798, kPostTol);
        }
        EXPECT_NEAR(r.sumMpb[0], 604.39744, kPostTol);
        EXPECT_NEAR(r.sumMpb[1], 245.37596, kPostTol);
        // Row EX: no axial force of its own. nd = NSd x 10 / (138.24 x 295):
        // 0.53947 below (above 0.5: νi = 4 (1 - nd) / 3 = 0.61404) and 0.29426
        // above (νi = 1 - 4 nd² / 3 = 0.88455); Mpc = νi x 295 x 1493.856 /
        // 1000 = 270.600 and 389.811: X 660.411 / 604.397 = 1.09268, Y 660.411
        // / 245.376 = 2.69142. Row EY adds 300 kN: nd 0.61303 and 0.36782, νi
        // 0.51596 and 0.81961, Mpc 227.375 and 361.192: X 0.97381, Y 2.39864.
        // Row S is snow: the long-term force alone, so row EX again (its own
        // 500 kN would have made it the smallest).
        const double nd[4][2] = {{0, 0}, {0.53947, 0.29426}, {0.61303, 0.36782}, {0.53947, 0.29426}};
        const double nu[4][2] = {{0, 0}, {0.61404, 0.88455}, {0.51596, 0.81961}, {0.61404, 0.88455}};
        const double ratio[4][2] = {{0, 0}, {1.09268, 2.69142}, {0.97381, 2.39864}, {1.09268, 2.69142}};
        for (int k = 1; k < 4; ++k)
            for (int c = 0; c < 2; ++c) {
                EXPECT_NEAR(r.nd[k][c], nd[k][c], 5e-5) << k << c;
                EXPECT_NEAR(r.nu[k][c], nu[k][c], 5e-5) << k << c;
                EXPECT_NEAR(r.ratio[k][c], ratio[k][c], 5e-5) << k << c;
            }
        EXPECT_NEAR(r.NSd[3][0], 2200.0, 1e-6);
        EXPECT_NEAR(r.Mpc[2][0][0], 227.375, 0.001);
        EXPECT_NEAR(r.Mpc[2][1][1], 361.192, 0.001);
        EXPECT_EQ(r.governing[0], 2);
        EXPECT_EQ(r.governing[1], 2);
        // Two box columns bending in X with 0.974 < 1.5.
        EXPECT_EQ(r.warnings, L"柱梁耐力比が1.5未満です。\n\r");
        if (unit == 1) // steel-joint.txt: this joint's sheet with the warning.
            ExpectGoldenSheet("steel-joint.txt", Sheet(panel));
    }
    UnitSystem::Select(1);
}

// An upper column of 300 x 200 turned by 90° resists the first column's X
// direction with its Zpy and the Y direction with its Zpx.
TEST_F(SteelPostJoint, JointColumnTurnedAgainstTheFirst)
{
    int beams[4];
    const int joint = BoxJoint(beams, BoxColumnSection(L"□-300x200x12x12", 200), 9000);
    CSPanel panel(doc, run, joint);
    const SteelJointResult& r = panel.Check();
    const SteelJointColumn& upper = panel.GetData().column[1];
    EXPECT_NEAR(upper.cosine[0][0], 0.0, 1e-12);
    EXPECT_NEAR(upper.cosine[0][1], 1.0, 1e-12);
    EXPECT_NEAR(upper.cosine[1][0], 1.0, 1e-12);
    EXPECT_NEAR(upper.cosine[1][1], 0.0, 1e-12);
    // The upper column: A = 30 x 20 - 27.6 x 17.6 = 114.24 cm², Zpx = 28.8 x
    // 1.2 x 20 + 1.2 x 27.6² / 2 = 1148.256, Zpy = 18.8 x 30 x 1.2 + 1.2 x
    // 17.6² / 2 = 862.656 cm³. Row EY: nd = 1500 x 10 / (114.24 x 295) =
    // 0.44509, νi = 1 - 4 nd² / 3 = 0.73586: X takes νi x 295 x 862.656 / 1000
    // = 187.263, Y νi x 295 x 1148.256 / 1000 = 249.261 kN·m. With the lower
    // column's 227.375: X (227.375 + 187.263) / 604.397 = 0.68604, Y
    // (227.375 + 249.261) / 245.376 = 1.94247.
    EXPECT_NEAR(r.A[1], 114.24, kPostTol);
    EXPECT_NEAR(r.nd[2][1], 0.44509, 5e-5);
    EXPECT_NEAR(r.Mpc[2][0][1], 187.263, 0.001);
    EXPECT_NEAR(r.Mpc[2][1][1], 249.261, 0.001);
    EXPECT_NEAR(r.ratio[2][0], 0.68604, 5e-5);
    EXPECT_NEAR(r.ratio[2][1], 1.94247, 5e-5);
    EXPECT_EQ(r.governing[0], 2);
    EXPECT_EQ(r.governing[1], 2);
}

// With the long-term row alone no short-term row exists: no ratio, dashes,
// no warning (two box columns bend at the joint all the same).
TEST_F(SteelPostJoint, JointWithTheLongTermRowAlone)
{
    int beams[4];
    const int joint = BoxJoint(beams);
    // The long-term row takes the gravity loads and load 1's push along X,
    // so both columns bend at the joint.
    CComb& longTerm = Case(Rows({{L"L", 0, 1.0, 0}})[0]);
    longTerm.m_nLoad[1] = 1;
    longTerm.m_dFactor[1] = 1.0;
    CSPanel panel(doc, run, joint);
    const SteelJointResult& r = panel.Check();
    EXPECT_TRUE(panel.GetData().column[0].flag[0]);
    EXPECT_TRUE(panel.GetData().column[1].flag[0]);
    EXPECT_FALSE(r.hasRatio);
    EXPECT_TRUE(r.warnings.IsEmpty());
    // steel-joint-long-term-only.txt: dashes from "加力方向" to the ratio.
    ExpectGoldenSheet("steel-joint-long-term-only.txt", Sheet(panel));
}

// A joint with one column is no joint between two columns; a column that is
// no box takes no part: never the warning.
TEST_F(SteelPostJoint, JointWarnsOnlyBetweenTwoBoxColumns)
{
    int beams[4];
    const int joint = BoxJoint(beams);
    {
        CSPanel panel(doc, run, joint + 1); // the head: one column
        EXPECT_EQ(panel.GetColumn(1), -1);
        EXPECT_NE(panel.m_position.Find(L"  柱頭/柱脚"), -1);
        EXPECT_TRUE(panel.Check().warnings.IsEmpty());
    }
    doc.GetSect(Memb(1).GetSectionIndex())->m_byShapeCode = kShapeDirect;
    CSPanel panel(doc, run, joint);
    const SteelJointResult& r = panel.Check();
    for (int dir = 0; dir < 2; ++dir)
        EXPECT_EQ(r.Zpc[dir][0] + r.Zpc[dir][1], 0.0); // both columns share the section
    EXPECT_TRUE(r.warnings.IsEmpty());
}

template <class Check>
void ExpectHiddenColumnOnlyMovesTheCursor(Check& check, int lines, int characters)
{
    const CRect clip(0, 0, 800, 600);
    CRecordingDC dc;
    CPoint cursor(5000, 0);
    check.CheckAndPrint(dc, cursor, &clip);
    EXPECT_TRUE(dc.GetRecords().empty());
    EXPECT_EQ(cursor, CPoint(5000 + static_cast<int>(20 * 0.53 * characters), lines * 20));
}

TEST_F(SteelPostJoint, OutsideTheClipNothingIsDrawnButTheCursorMoves)
{
    const int m = GeneralMember();
    CSPost post(doc, run, m);
    ExpectHiddenColumnOnlyMovesTheCursor(post, 68, 27);
    SetUp();
    int beams[4];
    const int joint = BoxJoint(beams);
    CSPanel panel(doc, run, joint);
    ExpectHiddenColumnOnlyMovesTheCursor(panel, 35, 36);
}

} // namespace
