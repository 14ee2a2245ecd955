// The reinforced-concrete beam, column and joint checks on small models
// analysed by the stress calculation and gathered by the real check objects,
// against values computed by hand (the calculation beside each); their
// sheets against the golden files in tests/zuv3/design/golden (README.md
// says what each shows); and the sound behaviour where a check cannot judge:
// a section it cannot read is never "OK".
#include "DesignFixture.h"

#include "zuv3/design/RColumn.h"
#include "zuv3/design/RGrider.h"
#include "zuv3/design/RPanel.h"
#include "zuv_common/design/RClmSet.h"
#include "zuv_common/design/RGrdSet.h"

namespace {

constexpr double kRcTol = 0.0005;

class RcChecks : public DesignFixture {
protected:
    // A beam 40 x 80 cm of FC24 with 3-D22 top and bottom and stirrups
    // 2-D10-200, 800 cm along X, fixed at its i end, held at its j end with
    // the rotation about Y free (a propped cantilever), faces of 30 cm at
    // both ends. Basic load 0: 15 kN/m down; basic load 1: a moment of 240
    // kN·m about Y at the j end. Rows: L (long-term) and E (seismic).
    int PropBeam()
    {
        const int a = Node(0, 0, 300, 63), b = Node(800, 0, 300, 63 - 16);
        const int s = RcSection(L"G1", Concrete(), CSect::kBeam, 40, 80, L"3-D22", L"3-D22", L"2-D10-200");
        const int m = Member(a, b, s);
        Memb(m).m_nFaceY[0] = Memb(m).m_nFaceY[1] = 3000;
        UniformLoad(m, 0, -0.15);
        NodalLoad(b, 1, {0, 0, 0, 0, -24000, 0});
        EXPECT_TRUE(Run());
        Rows({{L"L", 0, 1.0, 0}, {L"E", 1, 1.0, 1}});
        return m;
    }
    // A column 60 x 60 cm of FC24 with 5-D25 on each face both ways and
    // hoops 43-D13-100, 350 cm high, fixed at its foot, its head held
    // against sway along X and Y; two beams of PropBeam's section frame into
    // the head along X from -600 and to +600 cm, their far ends free (they
    // carry nothing), faces of 30 cm at the head; the column's faces at its
    // head 40 cm. Basic load 0: 1000 kN down at the head; basic load 1: a
    // moment of 500 kN·m about Y at the head. Rows: L and E (seismic).
    struct Frame {
        int column, left, right, head;
    };
    // With steelAcross, a steel beam also frames into the head along Y;
    // with diagonal, a third RC beam at 45° in plan.
    Frame ColumnFrame(bool steelAcross = false, bool diagonal = false)
    {
        const int c = Node(-600, 0, 350), foot = Node(0, 0, 0, 63), head = Node(0, 0, 350, 3), d = Node(600, 0, 350);
        const int concrete = Concrete();
        const int cs = RcSection(L"C1", concrete, CSect::kColumn, 60, 60, L"5-D25", L"5-D25", L"43-D13-100");
        const int gs = RcSection(L"G1", concrete, CSect::kBeam, 40, 80, L"3-D22", L"3-D22", L"2-D10-200");
        Frame f{Member(foot, head, cs), Member(c, head, gs), Member(head, d, gs), head};
        Memb(f.column).m_nFaceY[1] = Memb(f.column).m_nFaceZ[1] = 4000;
        Memb(f.left).m_nFaceY[1] = 3000;
        Memb(f.right).m_nFaceY[0] = 3000;
        NodalLoad(head, 0, {0, 0, -1000, 0, 0, 0});
        NodalLoad(head, 1, {0, 0, 0, 0, 50000, 0});
        if (steelAcross)
            Member(head, Node(0, 500, 350), SteelSection(L"S1", Steel(L"SS400"), CSect::kBeam, L"H-400x200x8x13"));
        if (diagonal)
            Member(head, Node(400, 400, 350), gs);
        EXPECT_TRUE(Run());
        Rows({{L"L", 0, 1.0, 0}, {L"E", 1, 1.0, 1}});
        return f;
    }
};

TEST_F(RcChecks, BeamUnderLongTermAndSeismicRows)
{
    const int m = PropBeam();
    CRGrider beam(doc, run, m);
    ASSERT_EQ(beam.m_memberIndex, m);
    // Intermediate positions a quarter of the clear span from the faces:
    // 30 + 0.25 x 740 = 215 cm from each end; all five shown (45 cells).
    EXPECT_EQ(beam.GetPosition(0), 215.0);
    EXPECT_EQ(beam.GetPosition(1), 215.0);
    EXPECT_EQ(beam.GetSheetWidth(), static_cast<int>(20 * 0.53 * 45));
    const RcBeamResult& r = beam.Check();
    const RcBeamSection& s = r.section;
    // Bars: dt = 4 + 1.1 x (1.0 + 2.2 / 2) = 6.31 cm, d = 73.69, j = 64.479;
    // at = 3 x 3.87 = 11.61 cm², pt = 11.61 / (40 x 73.69) = 0.394 %; pw =
    // 1000 x 1.42 / (200 x 40) = 0.1775 %.
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(r.shown[p], 1);
        EXPECT_NEAR(s.dt[p], 6.31, 1e-12);
        EXPECT_NEAR(s.dtb[p], 6.31, 1e-12);
        EXPECT_NEAR(r.jm[p], 64.47875, 1e-9);
        EXPECT_NEAR(s.at[p], 11.61, 1e-12);
        EXPECT_NEAR(r.ptT[p], 0.393880, 1e-6);
        EXPECT_NEAR(r.pw[p], 0.1775, 1e-12);
        // Qc = 0.065 x 0.72 x 74 / (min(370 / 73.69, 3) + 1.7) x 40 x 64.479 / 10.
        EXPECT_NEAR(r.Qc[p], 190.04494, kRcTol);
    }
    EXPECT_EQ(s.concrete, L"FC24");
    // Materials of FC24, SD345 main bars (D22 < D29) and SD295 stirrups.
    EXPECT_EQ(r.lft, 215);
    EXPECT_EQ(r.sft, 345);
    EXPECT_EQ(r.lwft, 195);
    EXPECT_EQ(r.swft, 295);
    // Yield strengths: 0.9 x 11.61e-4 x 345000 x (0.80 - 0.0631) = 265.645 kN·m.
    for (double My : r.My)
        EXPECT_NEAR(My, 265.64545, kRcTol);

    // Long-term: the propped cantilever under 15 kN/m: Ma = wL²/8 = 120
    // kN·m hogging at the fixed end, reactions 75 and 45 kN; M(x) = 120 -
    // 75 x + 7.5 x² (x in m): 120, -6.58, -60, -62.08, 0 at 0, 2.15, 4,
    // 5.85, 8 m; Q = 75, 42.75, 15, -12.75, -45; Qo = Q - (75 - 45) / 2.
    const double ML[5] = {120, -6.58125, -60, -62.08125, 0}, QL[5] = {75, 42.75, 15, -12.75, -45};
    // Seismic: the moment at the held end carries half over to the fixed
    // one: 120 and -240 kN·m, shear 1.5 x 240 / 8 = 45 kN all along.
    const double Mt1[5] = {240, 16.66875, -120, -205.33125, -240}, QS1[5] = {120, 87.75, 60, 32.25, 0};
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(r.ML[p], ML[p], 1e-6);
        EXPECT_NEAR(r.QL[p], QL[p], 1e-6);
        EXPECT_NEAR(r.Qo[p], QL[p] - 15, 1e-6);
        EXPECT_NEAR(r.Mt[1][p], Mt1[p], 1e-6);
        EXPECT_NEAR(r.QS[1][p], QS1[p], 1e-6);
        // Formula ③: ① = QL + 2 x 45; ② = Qo + (265.645 + 265.645) / 7.40
        // = Qo + 71.796 (both ends' strengths in the shear's sense), the
        // smaller: ② everywhere.
        EXPECT_NEAR(r.QSd[1][p], QL[p] - 15 + 71.79607, kRcTol);
    }
    // Allowable moments with compression bars (γ = 1, n = 15, pt =
    // 0.0039388): xn1 = pt (√(29² + 2/pt x 16.4) - 29) = 0.26292, S = 15 x
    // 0.73708 x 2.73708 - 14 x 0.16292 x 0.03708 = 30.177; the bars govern:
    // C = pt ft S / (3 n (1 - xn1)) = 0.77046 N/mm² long-term, 1.23633
    // short-term; Ma = C b d² = 167.352 and 268.541 kN·m.
    EXPECT_NEAR(r.MaL[0], 167.35155, kRcTol);
    EXPECT_NEAR(r.CL[0], 0.77046, kRcTol);
    EXPECT_NEAR(r.MaSu[0], 268.54086, kRcTol);
    EXPECT_NEAR(r.MaSd[4], 268.54086, kRcTol);
    // Shear: α = 4 / (120 / (75 x 0.7369) + 1) = 1.26133 long-term and 4 /
    // (240 / (120 x 0.7369) + 1) = 1.07698 seismic; pw' = 0.1775 % is below
    // 0.2 %: QaL = 40 x 64.479 (1.26133 x 0.73 + 0.5 x 195 x (-0.000225)) /
    // 10 = 231.822, QaS = 40 x 64.479 (1.07698 x 1.095 + 0.5 x 295 x
    // (-0.000225)) / 10 = 295.599 kN.
    EXPECT_NEAR(r.alpha[0][0], 1.26133, kRcTol);
    EXPECT_NEAR(r.alpha[1][0], 1.07698, kRcTol);
    EXPECT_NEAR(r.Qa[0][0], 231.82245, kRcTol);
    EXPECT_NEAR(r.Qa[1][0], 295.59921, kRcTol);
    // Ratios at the fixed end: 120 / 167.35 and 240 / 268.54 (top bars in
    // tension); 75 / 231.82 and 131.80 / 295.60; bond 750 / (64.479 x 21) /
    // 1.54 and 1200 / (64.479 x 21) / 2.31. At the held end the seismic
    // moment puts the bottom bars in tension: 240 / MaSd.
    EXPECT_NEAR(r.rM[0][0], 0.71705, kRcTol);
    EXPECT_NEAR(r.rMu[1][0], 0.89372, kRcTol);
    EXPECT_NEAR(r.rMd[1][4], 0.89372, kRcTol);
    EXPECT_NEAR(r.rQ[0][0], 0.32352, kRcTol);
    EXPECT_NEAR(r.rQ[1][0], 0.44586, kRcTol);
    EXPECT_NEAR(r.rB[0][0], 0.35967, kRcTol);
    EXPECT_NEAR(r.rB[1][0], 0.38365, kRcTol);
    EXPECT_EQ(r.gU[0], 1);
    EXPECT_EQ(r.gD[0], -1);
    EXPECT_EQ(r.gD[4], 1);
    EXPECT_EQ(r.gS[0], 1);
    // Anchorage of the top bars: Kt1 = min(0.3 (11 + 1.893) / 2.2 + 0.4,
    // 2.5) = 2.15818 (C = min(27 / 2 - 2.2, 16.2, 11) = 11, W = 80 x
    // 0.001775 x 40 / 3 = 1.893); |QSd| below Qc: ld = 1.1 x 345 x 2.2 / (4
    // x 2.15818 x 1.2) = 80.59 at the i end, 345 x ... = 73.27 at the j end;
    // Ld = 740 / 4 + 15 x 2.2 = 218. No second layer: 0.
    EXPECT_NEAR(s.Kt1[0], 2.15818, kRcTol);
    EXPECT_NEAR(r.ld[0], 80.59446, kRcTol);
    EXPECT_NEAR(r.ld[2], 73.26769, kRcTol);
    EXPECT_NEAR(r.Ld[0], 218.0, 1e-9);
    EXPECT_EQ(r.ld[1], 0.0);
    EXPECT_EQ(r.Ld[3], 0.0);
    // Deflection: 8 x (5 L² (-6000 - 6000) / 48 + L² x 12000 / 16) / (Ec
    // Ic) with Ec = 2266.895 and Ic = 40 x 80³ / 12 = 1706667: 0.6617 cm,
    // L/δ = 1209.
    EXPECT_NEAR(r.deflection, 0.66170, kRcTol);
    EXPECT_NEAR(r.deflectionRatio, 1209.010, 0.001);
    EXPECT_EQ(std::vector<int>(r.failures, r.failures + 5), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(r.warnings, L"pw が 0.20% 未満です。\n\r");

    // rc-beam.txt: this beam's sheet, five positions (45 cells), all "OK".
    ExpectGoldenSheet("rc-beam.txt", Sheet(beam));

    // With formula ① the design shear is QL + n QE everywhere.
    Setting<CRGrdSet>(CSetting::kRcBeam).m_nShearFormula = 0;
    CRGrider first(doc, run, m);
    for (int p = 0; p < 5; ++p)
        EXPECT_NEAR(first.Check().QSd[1][p], QL[p] + 90, 1e-6) << p;
}

TEST_F(RcChecks, ColumnWithBeamsAtItsHead)
{
    const Frame f = ColumnFrame();
    CRColumn column(doc, run, f.column);
    // Both beams frame into the head along the column's X direction.
    EXPECT_EQ(column.GetBeam(1, 0), f.left);
    EXPECT_EQ(column.GetBeam(1, 1), f.right);
    EXPECT_EQ(column.GetBeam(1, 2), -1);
    EXPECT_EQ(column.GetBeam(0, 0), -1);
    const RcColumnResult& r = column.Check();
    const RcColumnSection& s = r.section;
    // Hoops 43-D13-100: 4-D13 across X, 3-D13 across Y, 100 mm, dw = 1.3.
    EXPECT_EQ(s.hoop[0], L"4-D13");
    EXPECT_EQ(s.hoop[2], L"3-D13");
    EXPECT_EQ(s.spacing[3], 100);
    // d = 60 - (4 + 1.1 x (1.3 + 2.5 / 2)) = 53.195, j = 46.546; pw = 5.08 x
    // 1000 / (100 x 60) = 0.847 % (X), 3.81 ... = 0.635 % (Y); 16 bars of
    // D25 in all: pg = 81.12 / 36 = 2.253 %.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(r.d[k], 53.195, 1e-9);
        EXPECT_NEAR(r.j[k], 46.545625, 1e-9);
        EXPECT_NEAR(s.pg[k], 81.12 / 36, 1e-9);
        EXPECT_NEAR(r.pw[k], k < 2 ? 0.846667 : 0.635, 1e-6);
        // Long-term: 1000 kN, no moment.
        EXPECT_NEAR(r.N[0][k], 1000, 1e-6);
        // Qc = 74 x (1 + 1000 x 1000 / (1500 x 3600)) x 60 x 46.546 x 0.065 x
        // 0.72 / (310 / 106.39 + 1.7) / 10 (the seismic row's axial force
        // 1000 + α1 x 0).
        EXPECT_NEAR(r.Qc[0][k], 248.44738, kRcTol);
        EXPECT_NEAR(r.Qc[1][k], 248.44738, kRcTol);
        // Ma at N = 1000 kN of the section with 25.35 cm² on each face (the
        // concrete edge governs long-term, the tension bars short-term).
        EXPECT_NEAR(r.Ma[0][k], 245.43812, kRcTol);
        EXPECT_NEAR(r.Ma[1][k], 520.22674, kRcTol);
        // QaL = 1.0 x 0.73 x 60 x 46.546 / 10 (no long-term shear: α 1).
        EXPECT_NEAR(r.Qa[0][k], 203.86984, kRcTol);
        EXPECT_NEAR(r.axialRatio[k], 10000.0 / (3600 * 24), 1e-9);
    }
    EXPECT_EQ(r.factor, 1.0); // 60 / 350 above 1/15
    // Seismic row, X: the moment at the head carries half over to the foot
    // (double curvature): 500 and 250 kN·m, shear 1.5 x 500 / 3.5 =
    // 214.29 kN. Ultimate moments at N = 1000: 0.5 x 1000 x 0.6 (1 - 1000 /
    // 8640) + 0.8 x 25.35e-4 x 345000 x 0.6 = 685.074 kN·m at both ends; the
    // head's is capped by the two beams' yield strengths, 2 x 0.9 x 11.61e-4
    // x 345000 x 0.7369 = 531.291 kN·m. ① = 2 x 214.29 = 428.57; ② = 100 x
    // (685.074 + 531.291) / 310 = 392.376: ③ takes ②.
    EXPECT_NEAR(std::fabs(r.M[1][1]), 500, 1e-6);
    EXPECT_NEAR(std::fabs(r.M[1][0]), 250, 1e-6);
    EXPECT_LT(r.M[1][0] * r.M[1][1], 0.0);
    EXPECT_NEAR(std::fabs(r.QS[1][1]), 214.28571, kRcTol);
    EXPECT_NEAR(std::fabs(r.sumC[1][1]), 685.07378, kRcTol);
    EXPECT_NEAR(std::fabs(r.sumG[1][1]), 531.29090, kRcTol);
    EXPECT_NEAR(r.Mu[1][1], r.sumG[1][1], 1e-12);
    EXPECT_NEAR(std::fabs(r.sumB[1][1]), 685.07378, kRcTol);
    EXPECT_NEAR(std::fabs(r.QSd[1][1]), 392.37570, kRcTol);
    EXPECT_NEAR(std::fabs(r.QSd[1][0]), 392.37570, kRcTol);
    EXPECT_EQ(r.shownN[0], 2.0);
    EXPECT_EQ(r.shownAlpha[0], 1.0);
    // QaS = 60 x 46.546 (1.095 + 0.5 x 295 x (0.008467 - 0.002)) / 10 =
    // 572.185; Q/Qa = 0.68575; M/Ma = 500 / 520.227; bond 2142.9 / (40 x
    // 46.546) / 3.465.
    EXPECT_NEAR(r.Qa[1][1], 572.18537, kRcTol);
    EXPECT_NEAR(r.rQ[1][1], 0.68575, kRcTol);
    EXPECT_NEAR(r.rM[1][1], 500 / 520.22674, kRcTol);
    EXPECT_NEAR(r.rB[1][1], 0.33216, kRcTol);
    // Anchorage: two beams along X at the head: lb = 0.7 x 345 x 2.5 / (10
    // x 1.5) = 40.25; La = 80 - 7. Development length: 0.25 x 1.1 x 345 x
    // 2.5 / (2.215 x 1.2) = 89.24, plus 60 - 4 - 1.1 x (1.25 + 1.3) = 53.195
    // in the seismic row, whose |QSd| exceeds Qc: 142.43; Ld = 155 + 37.5.
    EXPECT_NEAR(r.lb[1], 40.25, 1e-9);
    EXPECT_EQ(r.lb[3], 0.0);
    EXPECT_EQ(r.lb[0], 0.0);
    EXPECT_NEAR(r.La[1], 73.0, 1e-9);
    EXPECT_EQ(r.La[3], 0.0);
    EXPECT_NEAR(s.K1[1], 2.215, 1e-9);
    EXPECT_NEAR(r.ld[1], 142.43033, kRcTol);
    EXPECT_EQ(r.gLd[1], 1);
    EXPECT_NEAR(r.ld[3], 89.98609, kRcTol);
    EXPECT_EQ(r.gLd[3], 0);
    EXPECT_NEAR(r.Ld[1], 192.5, 1e-9);
    // Bars through the foot (the lower end, no column below): db = 2.5, no
    // beam there.
    EXPECT_EQ(r.db[0], 2.5);
    EXPECT_EQ(r.Db[0], 0.0);
    EXPECT_EQ(r.db[1], 0.0);
    EXPECT_EQ(std::vector<int>(r.failures, r.failures + 4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(r.warnings.IsEmpty()) << r.warnings.ToUtf8();

    // rc-column.txt: this column's sheet, the head's shear capped by the beams, all "OK".
    ExpectGoldenSheet("rc-column.txt", Sheet(column));
}

// The head of ColumnFrame: a top-floor interior joint with two beams along
// X and one column below.
TEST_F(RcChecks, InteriorJointAtTheTopFloor)
{
    const Frame f = ColumnFrame();
    CRPanel joint(doc, run, f.head);
    EXPECT_EQ(joint.GetColumn(0), f.column);
    EXPECT_EQ(joint.GetColumn(1), -1);
    EXPECT_EQ(joint.GetBeam(0), f.left);
    EXPECT_EQ(joint.GetBeam(1), f.right);
    EXPECT_EQ(joint.GetBeam(2), -1);
    const RcJointResult& r = joint.Check();
    const RcJointData& d = joint.GetData();
    const RcJointAxis& X = r.axis[0];
    const RcJointAxis& Y = r.axis[1];
    // In sense 1 the left beam (the joint at its j end) has its top bars in
    // tension, the right one (joint at its i end) its bottom bars: My =
    // 265.645 kN·m each, j = 0.875 x (80 - 6.31) = 64.479, T = 265.645 x
    // 100 / 64.479 = 411.989 kN.
    for (int s = 0; s < 2; ++s) {
        EXPECT_NEAR(d.beam[0].My[s], 265.64545, kRcTol);
        EXPECT_NEAR(d.beam[1].j[s], 64.47875, 1e-9);
        EXPECT_NEAR(r.T[1][s], 411.98914, kRcTol);
    }
    EXPECT_NEAR(d.beam[0].clearSpan, 570, 1e-9);
    // FC24: fs = 1.095, Fj = 0.8 x 24^0.7 = 7.4001.
    EXPECT_EQ(r.Fc, 24);
    EXPECT_NEAR(r.fs, 1.095, 1e-12);
    EXPECT_NEAR(r.Fj, 7.40010, kRcTol);
    // X: two beams, no column above: κA 7, κ 0.7; no beams across: φ 0.85.
    EXPECT_EQ(X.kappaA, 7);
    EXPECT_EQ(X.kappa, 0.7);
    EXPECT_EQ(X.phi, 0.85);
    // bb = 40: ba1 + ba2 = 2 min(15, 5) = 10, bj = 50; QAj = 7 x (1.095 -
    // 0.5) x 50 x 60 / 10 = 1249.5. H = 350 / 2 (one column); ξ = 64.479 /
    // ((1 - 60 / 600) x 175) = 0.40939; QDj = 823.978 x (1 - ξ) = 486.651.
    EXPECT_NEAR(X.bj, 50, 1e-9);
    EXPECT_NEAR(X.QAj, 1249.5, 1e-9);
    EXPECT_NEAR(r.H, 175, 1e-9);
    EXPECT_NEAR(X.xi[0], 0.40939, kRcTol);
    EXPECT_NEAR(X.QDj[0], 486.65073, kRcTol);
    EXPECT_NEAR(X.QDj[1], 486.65073, kRcTol);
    EXPECT_NEAR(X.ratio[0], 0.38948, kRcTol);
    // Ultimate: Dj = 0.8 x 60 = 48 (κ below 1), bju = 40 + 2 min(5, 12) = 50;
    // Vju = 0.85 x 0.7 x 7.4001 x 50 x 48 / 10 = 1056.735; Qcu = 100 x 2 x
    // 265.645 x 600 / 570 / 175 = 319.573; QDjU = 1.1 x (823.978 - 319.573)
    // = 554.845.
    EXPECT_NEAR(X.Dj, 48, 1e-9);
    EXPECT_NEAR(X.Vju, 1056.73493, kRcTol);
    EXPECT_NEAR(X.Qcu[0], 319.57347, kRcTol);
    EXPECT_NEAR(X.QDjU[0], 554.84529, kRcTol);
    EXPECT_NEAR(X.ratioU[1], 0.52506, kRcTol);
    // Y: no beams: κA 3, κ 0.4, φ 1.0 (both X slots filled); bb = 0, bj =
    // 30, QAj = 3 x 0.595 x 30 x 60 / 10 = 321.3; nothing to carry.
    EXPECT_EQ(Y.kappaA, 3);
    EXPECT_EQ(Y.kappa, 0.4);
    EXPECT_EQ(Y.phi, 1.0);
    EXPECT_NEAR(Y.QAj, 321.3, 1e-9);
    EXPECT_EQ(Y.QDj[0], 0.0);
    EXPECT_EQ(Y.QDjU[0], 0.0);
    EXPECT_NEAR(Y.Vju, 340.99682, kRcTol);
    EXPECT_TRUE(r.warnings.IsEmpty());

    // rc-joint.txt: this joint's sheet, X beside Y, every verdict "OK".
    ExpectGoldenSheet("rc-joint.txt", Sheet(joint));
}

TEST_F(RcChecks, LongTermRowAloneShowsDashes)
{
    const int m = PropBeam();
    Rows({{L"L", 0, 1.0, 0}});
    CRGrider beam(doc, run, m);
    const RcBeamResult& r = beam.Check();
    // The governing rows keep their start values; the NG counts come from
    // row 0 alone.
    EXPECT_EQ(r.gU[0], -1);
    EXPECT_EQ(r.gM[0], 1);
    EXPECT_EQ(r.gS[0], 0);
    // rc-beam-long-term-only.txt: the beam's sheet with dashes in the short-term rows, the QS row blank under "L".
    ExpectGoldenSheet("rc-beam-long-term-only.txt", Sheet(beam));
}

TEST_F(RcChecks, MissingDesignConditionFallsBackToNumberZero)
{
    const Frame f = ColumnFrame();
    Setting<CRClmSet>(CSetting::kRcColumn).m_dN = 3.0;
    Setting<CRGrdSet>(CSetting::kRcBeam).m_dAlpha = 1.5;
    Memb(f.column).m_nDesignSettingNo = 7;
    Memb(f.left).m_nDesignSettingNo = 7;
    CRColumn column(doc, run, f.column);
    EXPECT_EQ(column.GetData().setting.m_dN, 3.0);
    EXPECT_EQ(column.Check().warnings.Find(L"設計条件7がないため設計条件0で検定します。"), 0);
    CRGrider beam(doc, run, f.left);
    EXPECT_EQ(beam.GetData().setting.m_dAlpha, 1.5);
    EXPECT_EQ(beam.Check().warnings.Find(L"設計条件7がないため設計条件0で検定します。"), 0);
    // A member that is not an RC beam makes no beam record.
    EXPECT_EQ(CRGrider(doc, run, f.column).m_memberIndex, -1);
}

TEST_F(RcChecks, SteelBeamAtTheJointIsSkipped)
{
    const Frame f = ColumnFrame(true);
    CRPanel joint(doc, run, f.head);
    EXPECT_EQ(joint.GetBeam(0), f.left);
    EXPECT_EQ(joint.GetBeam(1), f.right);
    EXPECT_EQ(joint.GetBeam(2), -1);
    const RcJointResult& r = joint.Check();
    EXPECT_EQ(r.axis[1].kappaA, 3);
    EXPECT_EQ(r.axis[1].bb, 0.0);
    EXPECT_EQ(r.axis[0].phi, 0.85);
    // Nor does the column take it for its beams.
    CRColumn column(doc, run, f.column);
    EXPECT_EQ(column.GetBeam(1, 2), -1);
}

// A beam at 45° in plan to the column's axes counts for the beam depth of
// both directions at the head: La = 80 - 7 across Y as well.
TEST_F(RcChecks, DiagonalBeamCountsInBothDirections)
{
    const Frame f = ColumnFrame(false, true);
    CRColumn column(doc, run, f.column);
    const RcColumnResult& r = column.Check();
    EXPECT_NEAR(r.La[1], 73.0, 1e-9);
    EXPECT_NEAR(r.La[3], 73.0, 1e-9);
    EXPECT_EQ(r.La[0], 0.0);
    EXPECT_EQ(r.La[2], 0.0);
}

// A sheet column wholly outside the clip is neither computed nor drawn, but
// the cursor moves by its width and height.
TEST_F(RcChecks, ColumnsOutsideTheClipAreNotDrawnButTheCursorMoves)
{
    const Frame f = ColumnFrame();
    CRGrider beam(doc, run, f.left);
    CRColumn column(doc, run, f.column);
    CRPanel joint(doc, run, f.head);
    const CRect clip(0, 0, 800, 600);
    const auto expectSkipped = [&](auto& check, int width, int lines) {
        CRecordingDC dc;
        CPoint cursor(5000, 0);
        check.CheckAndPrint(dc, cursor, &clip);
        EXPECT_TRUE(dc.GetRecords().empty());
        EXPECT_EQ(cursor, CPoint(5000 + width, lines * 20));
        cursor = CPoint(100, 0);
        check.CheckAndPrint(dc, cursor, &clip);
        EXPECT_FALSE(dc.GetRecords().empty());
        EXPECT_EQ(cursor, CPoint(100 + width, lines * 20));
    };
    expectSkipped(beam, static_cast<int>(20 * 0.53 * 45), 64);
    expectSkipped(column, static_cast<int>(20 * 0.53 * 36), 63);
    expectSkipped(joint, static_cast<int>(20 * 0.53 * 36), 46);
}

} // namespace
