// The steel column, beam and brace checks on small models analysed by the
// stress calculation and gathered by the real check objects, against values
// computed by hand (the calculation beside each); their sheets against the
// golden files in tests/zuv3/design/golden (README.md says what each shows);
// and the sound behaviour where a check cannot judge: an unreadable section
// or an unknown grade is never "OK", a missing design condition falls back
// to number 0 with a warning.
#include "DesignFixture.h"

#include "zuv3/design/SBrace.h"
#include "zuv3/design/SColumn.h"
#include "zuv3/design/SGrider.h"

#include <set>

namespace {

constexpr double kTol = 0.0005;

bool NearPair(double a, double b, double x, double y, double tol)
{
    return (std::fabs(std::fabs(a) - x) < tol && std::fabs(std::fabs(b) - y) < tol) ||
           (std::fabs(std::fabs(a) - y) < tol && std::fabs(std::fabs(b) - x) < tol);
}

class SteelChecks : public DesignFixture {
protected:
    // A BCR295 box column 300 x 300 x 12 with sharp corners (formula
    // shape), 350 cm high, fixed at its foot on floor 1, its head on
    // floor 2, lk = 350 both ways. Basic load 0: 500 kN down at the head;
    // basic load 1: 40 kN along X and 20 kN along Y at the head.
    int BoxColumn()
    {
        const int foot = Node(0, 0, 0, 63), head = Node(0, 0, 350);
        doc.GetNode(foot)->m_byFrame[2] = 1;
        doc.GetNode(head)->m_byFrame[2] = 2;
        const int s = SteelSection(L"C1", Steel(L"BCR295"), CSect::kColumn, L"□-300x300x12x12");
        const int m = Member(foot, head, s);
        Memb(m).m_nBucklingFactor[0] = Memb(m).m_nBucklingFactor[1] = 1000;
        NodalLoad(head, 0, {0, 0, -500, 0, 0, 0});
        NodalLoad(head, 1, {40, 20, 0, 0, 0, 0});
        EXPECT_TRUE(Run());
        const std::vector<int> cases = Rows({{L"L", 0, 1.0, 0}, {L"E", 1, 1.0, 1}});
        Case(cases[1]).m_nStoryFactor[1] = 12500;
        CSClmSet& set = Setting<CSClmSet>(CSetting::kSteelColumn);
        set.m_nStkrIncrease = 1;
        set.m_dFactorBendingX = set.m_dFactorBendingY = 1.5;
        EmptyBracing();
        return m;
    }
    // An H-400x200x8x13 (no fillet) SS400 beam of 800 cm, fixed at both
    // ends, under 30 kN/m: a haunch of 50 cm beyond a face of 20 cm at the i
    // end and one of 40 cm at the j end, splices 100 cm from both ends,
    // bracing points at 150 and 400 cm,
    // lk = 800 both ways. Rows: L (the load) and S, a snow row of 0.3 times
    // the load.
    int FixedBeam()
    {
        const int a = Node(0, 0, 300, 63), b = Node(800, 0, 300, 63);
        const int s = SteelSection(L"G1", Steel(L"SS400"), CSect::kBeam, L"H-400x200x8x13", -1, 50, 40);
        const int m = Member(a, b, s);
        CMemb& memb = Memb(m);
        memb.m_nBucklingFactor[0] = memb.m_nBucklingFactor[1] = 1000;
        memb.m_nFaceY[0] = 2000;
        memb.m_nSpliceI = memb.m_nSpliceJ = 10000;
        UniformLoad(m, 0, -0.3);
        EXPECT_TRUE(Run());
        Rows({{L"L", 0, 1.0, 0}, {L"S", 0, 0.3, 2}});
        EmptyBracing();
        run.bracing[static_cast<size_t>(m)].m_points[0] = {15000, 40000};
        return m;
    }
    // An equal angle Ｌ-65x65x6 SS400 of catalogue 2005 (A 7.526, ix = iy =
    // 1.98, iv 1.27 cm²/cm) as a pin-ended brace of 150 cm along X between
    // floors 2 and 3, lkx = lky = 2.0 x 150. Basic load 0: 5 kN pushing the
    // far end towards the fixed one; basic load 1: 60 kN pulling. Tension
    // area loss 20 %.
    int AngleBrace(int catalogue = 2005, const wchar_t* grade = L"SS400")
    {
        const int a = Node(0, 0, 0, 63), b = Node(150, 0, 0, 62);
        doc.GetNode(a)->m_byFrame[2] = 2;
        doc.GetNode(b)->m_byFrame[2] = 3;
        const int s = SteelSection(L"V1", Steel(grade), CSect::kBrace, L"Ｌ-65x65x6", catalogue);
        const int m = Bar(a, b, s);
        NodalLoad(b, 0, {-5, 0, 0, 0, 0, 0});
        NodalLoad(b, 1, {60, 0, 0, 0, 0, 0});
        EXPECT_TRUE(Run());
        const std::vector<int> cases = Rows({{L"L", 0, 1.0, 0}, {L"E", 1, 1.0, 1}});
        Case(cases[1]).m_nStoryFactor[2] = 11000;
        Setting<CSBrcSet>(CSetting::kSteelBrace).m_dTensionAreaLoss = 20;
        EmptyBracing();
        return m;
    }
    // The row labels and one column drawn as the design window draws them.
    template <class Check>
    std::string Sheet(Check& check)
    {
        CRecordingDC dc;
        CPoint cursor(50, 0);
        Check::PrintRowLabels(dc, cursor, run.sheet);
        cursor.y = 0;
        check.CheckAndPrint(dc, cursor, nullptr);
        return SheetText(dc);
    }
};

TEST_F(SteelChecks, BoxColumnUnderLongTermAndSeismicRows)
{
    const int m = BoxColumn();
    CSColumn column(doc, run, m);
    const SteelColumnResult& r = column.Check();
    // A = 30² - 27.6² = 138.24 cm²; I = (30⁴ - 27.6⁴) / 12 = 19143.48 cm⁴;
    // Z = 2 I / 30 = 1276.23 cm³; i = √(I / A) = 11.768 cm; As = 2 x 30 x 1.2
    // = 72 cm² (no ib, no 89000 Af/h: a closed section).
    for (int e = 0; e < 4; ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(r.A[e], 138.24, kTol);
        EXPECT_NEAR(r.Z[e], 1276.2317, kTol);
        EXPECT_NEAR(r.i[e], 11.76775, kTol);
        EXPECT_NEAR(r.As[e], 72.0, kTol);
        // F = 295: Λ = 1500 / √196.67 = 106.96; λ = 350 / 11.768 = 29.74;
        // fcL = 295 (1 - 0.4 μ²) / (1.5 + 2/3 μ²) = 184.25, fcS = 276.38; fb =
        // ftL = 196.67, fbS = min(1.5 x 196.67, 295) = 295.
        EXPECT_NEAR(r.lambda[e], 29.7423, kTol);
        EXPECT_NEAR(r.fcL[e], 184.2523, kTol);
        EXPECT_NEAR(r.fcS[e], 276.3784, kTol);
        EXPECT_NEAR(r.fbL[e], 196.6667, kTol);
        EXPECT_EQ(r.fbS[e], 295);
        // Long-term: N = 500 kN, σ = 500 x 10 / 138.24 = 36.169; no moment:
        // 36.169 / 184.25 = 0.1963 and √(36.169²) / 196.67 = 0.1839.
        EXPECT_NEAR(r.N[0][e], 500, 1e-6);
        EXPECT_NEAR(r.sigma[0][e], 36.1690, kTol);
        EXPECT_NEAR(r.combined[0][e], 0.19630, kTol);
        EXPECT_NEAR(r.equivalent[0][e], 0.18391, kTol);
        // Seismic row: the tube increase of BCR with inner diaphragms (1.2)
        // and the floor factor of floor 2 (slot 1: 1.25) at both ends.
        EXPECT_EQ(r.tubeFactor[1][e], 1.2);
        EXPECT_NEAR(r.N[1][e], 500, 1e-6); // no seismic axial force
        EXPECT_EQ(r.governing[e], 1);
    }
    EXPECT_EQ(r.floorFactor[1], 1.25);
    // At the foot the seismic moments 40 x 3.5 = 140 and 20 x 3.5 = 70 kN·m
    // times kMe 1.5 x 1.25 x 1.2: 315 and 157.5 kN·m, σb = M x 1000 / Z =
    // 246.82 and 123.41; each direction's ratio adds the other's
    // (biaxial): 36.169 / 276.38 + 246.82 / 295 + 123.41 / 295 = 1.3859.
    EXPECT_TRUE(NearPair(r.M[1][0], r.M[1][2], 315.0, 157.5, 1e-6));
    EXPECT_TRUE(NearPair(r.sigmaB[1][0], r.sigmaB[1][2], 246.8204, 123.4102, kTol));
    EXPECT_NEAR(r.combined[1][0], 1.38589, kTol);
    EXPECT_NEAR(r.combined[1][2], 1.38589, kTol);
    // Shear 40 (or 20) x 1.25 x 1.2 = 60 (30) kN: τ = 8.333 (4.167);
    // √((36.169 + 246.82)² + 3 x 8.333²) / 295 = 0.96053, the other 0.54150.
    EXPECT_TRUE(NearPair(r.equivalent[1][0], r.equivalent[1][2], 0.96053, 0.54150, kTol));
    // The head carries no moment: 36.169 / 276.38 = 0.13087.
    EXPECT_NEAR(r.combined[1][1], 0.13087, kTol);
    EXPECT_NEAR(r.M[1][1], 0.0, 1e-6);
    EXPECT_EQ(std::vector<int>(r.failures, r.failures + 4), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(r.rankText[0], L"FA/FA"); // 25 <= 33 √(235/295)
    EXPECT_EQ(r.warnings, L"検定値が1.0を超えています。");

    // column-box.txt: this column's sheet, "*NG*" at both i-end cells.
    ExpectGoldenSheet("column-box.txt", Sheet(column));
}

TEST_F(SteelChecks, HBeamWithHaunchSplicesAndBracing)
{
    const int m = FixedBeam();
    CSGrider beam(doc, run, m);
    EXPECT_EQ(beam.GetSheetWidth(), static_cast<int>(20 * 0.53 * 63)); // every position shown
    const SteelBeamResult& r = beam.Check();
    EXPECT_EQ(std::vector<int>(r.shown, r.shown + 7), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(std::vector<double>(r.distance, r.distance + 7), (std::vector<double>{0, 70, 100, 400, 100, 40, 0}));
    // Fixed-end moments of 30 kN/m on 8 m: M(x) = w (6 L x - 6 x² - L²) / 12:
    // -160, -83.35, -55, 80, -55, -114.4 and -160 kN·m at 0, 70, 100, 400,
    // 700, 760, 800 cm (hogging against sagging); shears w (L/2 - x): 120,
    // 99, 90, 0, 90, 108, 120 kN.
    const int at[7] = {0, 1, 2, 3, 4, 5, 6};
    const double M[7] = {160, 83.35, 55, 80, 55, 114.4, 160}, Q[7] = {120, 99, 90, 0, 90, 108, 120};
    for (int k = 0; k < 7; ++k) {
        EXPECT_NEAR(std::fabs(r.M[0][at[k]]), M[k], 1e-6) << at[k];
        EXPECT_NEAR(std::fabs(r.Q[0][at[k]]), Q[k], 1e-6) << at[k];
        // The snow row adds 0.3 times the same without any factor.
        EXPECT_NEAR(r.M[1][at[k]], 1.3 * r.M[0][at[k]], 1e-6) << at[k];
    }
    EXPECT_LT(r.M[0][0] * r.M[0][3], 0.0);
    // Sections (no fillet): ends with the web left out of Z and welded
    // flanges, Z = B (H³ - hw³) / (6 H) = 973.86 cm³, As = 0.8 (37.4 - 2 x 3.5)
    // x 0.85 = 20.672 cm²; splices with bolted flanges (net width 20 - 2 x 2.2
    // = 15.6) and web: Z = 759.61, As = 0.8 x 37.4 x 0.8 x 0.85 = 20.346;
    // haunches and centre whole: Z = 2 I / H = 1148.24, As = 29.92.
    const double Z[7] = {973.8647, 1148.2434, 759.6144, 1148.2434, 759.6144, 1148.2434, 973.8647};
    const double As[7] = {20.672, 29.92, 20.3456, 29.92, 20.3456, 29.92, 20.672};
    // Unbraced lengths from the points at 150 and 400: 150 up to the first
    // point, 400 (the longer segment) at the centre on the second point, 400
    // beyond it. ib = 5.3495 (flange and a sixth of the web), so λb = 28.04
    // and 74.77; fb1 = 89000 x 20 x 1.3 / 40 / lb = 385.7 (capped at ftL =
    // 156.67) and 144.63; fb2 = 235 (2/3 - 4/15 (λb / 119.84)²) = 153.24 and
    // 132.27.
    const double lb[7] = {150, 150, 150, 400, 400, 400, 400};
    const double fbL[7] = {156.6667, 156.6667, 156.6667, 144.625, 144.625, 144.625, 144.625};
    const double fb2[7] = {153.2359, 153.2359, 153.2359, 132.2700, 132.2700, 132.2700, 132.2700};
    // Ratios: |σb / fb| (no axial force) and |τ / fs| (fsL = 90.45, fsS =
    // 135.68); the snow row 1.3 times the forces over the short-term values
    // (fbS = 235 and 216.94).
    const double r1L[7] = {1.04868, 0.46333, 0.46216, 0.48174, 0.50064, 0.68889, 1.13600};
    const double r1S[7] = {0.90886, 0.40156, 0.40054, 0.41751, 0.43389, 0.59704, 0.98453};
    const double r2L[7] = {0.64177, 0.36581, 0.48905, 0.0, 0.48905, 0.39907, 0.64177};
    const double r2S[7] = {0.55620, 0.31704, 0.42385, 0.0, 0.42385, 0.34586, 0.55620};
    for (int k = 0; k < 7; ++k) {
        const int p = at[k];
        SCOPED_TRACE(p);
        EXPECT_NEAR(r.Z[p], Z[k], kTol);
        EXPECT_NEAR(r.As[p], As[k], kTol);
        EXPECT_EQ(r.lb[p], lb[k]);
        EXPECT_NEAR(r.fbL[p], fbL[k], kTol);
        EXPECT_NEAR(r.fb2[p], fb2[k], kTol);
        EXPECT_NEAR(r.combined[0][p], r1L[k], kTol);
        EXPECT_NEAR(r.combined[1][p], r1S[k], kTol);
        EXPECT_NEAR(r.shear[0][p], r2L[k], kTol);
        EXPECT_NEAR(r.shear[1][p], r2S[k], kTol);
        // λ = 800 / iy = 800 / 4.602 = 173.84 (the weak axis governs).
        EXPECT_NEAR(r.lambda[p], 173.8378, kTol);
        EXPECT_NEAR(r.radius[p], 4.60199, kTol);
    }
    // Deflection from the long-term moments: M0 = 80 + 160 = 240, δ = (5 x 240
    // / 48 - 320 / 16) x 100 x 800² / (20500 x 22964.87) = 0.6797 cm (wL⁴ /
    // 384 EI): L / δ = 1177, no warning.
    EXPECT_NEAR(std::fabs(r.deflection), 0.67972, kTol);
    EXPECT_NEAR(std::fabs(r.deflectionRatio), 1176.95, 0.01);
    // Braces: ⌈(173.84 - 170) / 20⌉ = 1 against the two points designed.
    EXPECT_EQ(r.requiredBraces, 1);
    EXPECT_EQ(beam.GetData().bracingPoints, 2);
    // Both ends fail in the long-term row.
    EXPECT_EQ(std::vector<int>(r.failures, r.failures + 7), (std::vector<int>{1, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(r.warnings, L"検定値が1.0を超えています。");

    // beam-haunch-splices.txt: this beam's sheet, seven positions, "*NG*" at both ends.
    ExpectGoldenSheet("beam-haunch-splices.txt", Sheet(beam));
}

TEST_F(SteelChecks, AngleBraceFromTheCatalogue)
{
    const int m = AngleBrace();
    CSBrace brace(doc, run, m);
    const SteelBraceResult& r = brace.Check();
    EXPECT_NEAR(r.A, 7.526, 1e-9);
    EXPECT_NEAR(r.Aet, 0.8 * 7.526, 1e-9); // the catalogue's Ae is A
    // lkx = lky = 300 and iv = 1.27 differs from ix = iy = 1.98: λ = 300 /
    // 1.27 = 236.22 about both axes. Beyond Λ = 119.84: fcL = 18 x 235 / (65
    // (236.22 / 119.84)²) = 16.749, fcS = 25.124.
    EXPECT_NEAR(r.lambdaX, 236.2205, kTol);
    EXPECT_NEAR(r.lambdaY, 236.2205, kTol);
    EXPECT_NEAR(r.fcL, 16.7493, kTol);
    EXPECT_NEAR(r.fcS, 25.1240, kTol);
    // Long-term compression 5 kN on A: σ = 6.644, 6.644 / 16.749 = 0.3967.
    EXPECT_NEAR(r.N[0][0], 5.0, 1e-6);
    EXPECT_NEAR(r.N[0][1], 5.0, 1e-6);
    EXPECT_NEAR(r.ratio[0][0], 0.39666, kTol);
    // Seismic row: floors 2 and 3 take slot 2 (1.1): 5 - 1.1 x 60 = -61 kN on
    // Aet = 6.0208: σ = -101.32, 101.32 / 235 = 0.4311.
    EXPECT_EQ(r.phi[1], 1.1);
    EXPECT_NEAR(r.N[1][0], -61.0, 1e-6);
    EXPECT_NEAR(r.sigma[1][1], -101.3154, kTol);
    EXPECT_NEAR(r.ratio[1][1], 0.43113, kTol);
    // Rank from λ = max(300 / 1.98, 300 / 1.98) = 151.5 >= 1980 / √235.
    EXPECT_EQ(r.rankText, L"BB");
    EXPECT_EQ(r.rank, 2);
    EXPECT_EQ(std::vector<int>(r.failures, r.failures + 2), (std::vector<int>{0, 0}));
    EXPECT_TRUE(r.warnings.IsEmpty());

    // brace-angle.txt: this brace's sheet, both ends "OK".
    ExpectGoldenSheet("brace-angle.txt", Sheet(brace));
}

TEST_F(SteelChecks, LongTermRowAloneShowsDashes)
{
    const int m = AngleBrace();
    Rows({{L"L", 0, 1.0, 0}});
    CSBrace brace(doc, run, m);
    // brace-long-term-only.txt: the brace's sheet with dashes in every short-term row.
    ExpectGoldenSheet("brace-long-term-only.txt", Sheet(brace));
}

// A section the check cannot read, or a grade without F, never reads "OK":
// every end of it is "*NG*" and the red warning says why.
TEST_F(SteelChecks, UnreadableSectionIsNeverOk)
{
    struct Case {
        const char* name;
        int catalogue;
        const wchar_t* grade;
        const wchar_t* warning;
    } cases[] = {
        {"a row of another size", 2006, L"SS400", L"鋼材表の行(2006)がＬ-65x65x6と一致しません。"},
        {"a row past the file's end", 2999, L"SS400", L"鋼材表にＬ-65x65x6(2999)の行がありません。"},
        {"a catalogue file that is missing", 12005, L"SS400", L"STEEL13.DAT"},
        {"a grade without F", 2005, L"SN400X", L"鋼材SN400Xの基準強度Fが不明です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp(); // a new document
        const int m = AngleBrace(c.catalogue, c.grade);
        CSBrace brace(doc, run, m);
        const SteelBraceResult& r = brace.Check();
        EXPECT_GT(r.failures[0], 0);
        EXPECT_GT(r.failures[1], 0);
        EXPECT_GE(r.warnings.Find(c.warning), 0) << r.warnings.ToUtf8();
        EXPECT_GE(r.warnings.Find(L"検定値が1.0を超えています。"), 0);
        const std::string sheet = Sheet(brace);
        EXPECT_EQ(sheet.find("nan"), std::string::npos) << sheet;
        EXPECT_EQ(sheet.find("inf"), std::string::npos) << sheet;
        EXPECT_NE(sheet.find("*NG*"), std::string::npos);
        if (c.catalogue == 2006) // brace-unreadable.txt: '#' for no number, "*NG*" and the warning.
            ExpectGoldenSheet("brace-unreadable.txt", sheet);
    }
}

TEST_F(SteelChecks, MissingDesignConditionFallsBackToNumberZero)
{
    const int m = BoxColumn();
    Memb(m).m_nDesignSettingNo = 7;
    CSColumn column(doc, run, m);
    EXPECT_EQ(column.GetData().setting.m_dFactorBendingX, 1.5); // number 0's
    EXPECT_EQ(column.Check().warnings.Find(L"設計条件7がないため設計条件0で検定します。"), 0);
    // Without number 0 either: the defaults.
    for (CSetting* s : doc.m_SettingList)
        s->m_nNumber = 99;
    CSColumn bare(doc, run, m);
    EXPECT_EQ(bare.GetData().setting.m_dFactorBendingX, 1.0);
    EXPECT_EQ(bare.GetData().setting.m_nStkrIncrease, 2);
    EXPECT_GE(bare.Check().warnings.Find(L"既定値"), 0);
}

TEST_F(SteelChecks, ColumnOutsideTheClipIsNotDrawnButTheCursorMoves)
{
    const int m = BoxColumn();
    CSColumn column(doc, run, m);
    CRecordingDC dc;
    CPoint cursor(5000, 0);
    const CRect clip(0, 0, 800, 600);
    column.CheckAndPrint(dc, cursor, &clip);
    EXPECT_TRUE(dc.GetRecords().empty());
    EXPECT_EQ(cursor, CPoint(5000 + static_cast<int>(20 * 0.53 * 36), 50 * 20));
    cursor = CPoint(100, 0);
    column.CheckAndPrint(dc, cursor, &clip);
    EXPECT_FALSE(dc.GetRecords().empty());
    EXPECT_EQ(cursor, CPoint(100 + static_cast<int>(20 * 0.53 * 36), 50 * 20));
}

} // namespace
