// The shared RC beam, column and joint checks on plain data: the reading of
// design-text blocks, the rules of the checks at their numbers, and the
// sound behaviour where a check cannot judge (no bars, one bar in a layer,
// no hoops, an unreadable concrete or grade): the position is "*NG*" with a
// warning that names the cause, and the sheet shows no "nan" or "inf".
#include "DrawnText.h"
#include "zuv_common/design/RcBeamCheck.h"
#include "zuv_common/design/RcColumnCheck.h"
#include "zuv_common/design/RcFormulas.h"
#include "zuv_common/design/RcJointCheck.h"
#include "zuv_common/design/SteelCheckSupport.h"

#include "framework/gdi/RecordingDC.h"
#include "zuv_common/records/SectBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// A design-text block of b x D mm with the two bar fields and the stirrups
// or hoops.
CString Block(double b, double D, const wchar_t* bars1, const wchar_t* bars2, const wchar_t* shear,
              const wchar_t* concrete = L"FC24", const wchar_t* barGrade = L"SD345",
              const wchar_t* shearGrade = L"SD295")
{
    DesignTextBlock blocks[3];
    blocks[0].b = b;
    blocks[0].D = D;
    blocks[0].concrete = concrete;
    blocks[0].bars1 = bars1;
    blocks[0].bars2 = bars2;
    blocks[0].barGrade = barGrade;
    blocks[0].shear = shear;
    blocks[0].shearGrade = shearGrade;
    return CSectBase::FormatDesignText(blocks, 0).Left(CSectBase::kDesignBlockLength);
}

// Every text a sheet drew, one per line.
void ExpectNoNumberWords(const std::string& sheet)
{
    EXPECT_EQ(sheet.find("nan"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("inf"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("*NG*"), std::string::npos) << sheet;
}

TEST(RcSection, BarFieldsAndShearReinforcement)
{
    struct Case {
        const wchar_t* field;
        const wchar_t* layer1;
        const wchar_t* layer2;
    } cases[] = {
        {L"5-D25/3-D25", L"5-D25", L"3-D25"},
        {L"12-D25/4-D25", L"12-D25", L"4-D25"}, // "/" six characters in
        {L"5-D25", L"5-D25", L""},
        {L"5-D25  /3-D2", L"5-D25", L""},       // "/" seven in: no split
        {L"", L"", L""},
    };
    for (const Case& c : cases) {
        CString l1, l2;
        RcBarLayers(Block(600, 600, c.field, L"", L""), rcblock::kBars1, l1, l2);
        EXPECT_EQ(l1, c.layer1) << CString(c.field).ToUtf8();
        EXPECT_EQ(l2, c.layer2) << CString(c.field).ToUtf8();
    }
    struct Shear {
        const wchar_t* field;
        const wchar_t* text;
        double spacing, diameter;
    } shears[] = {
        {L"2-D10-200", L"2-D10", 200, 1.0},
        {L"2-D13-100", L"2-D13", 100, 1.3},
        {L"43-D13-100", L"43-D13", 100, 1.3},
        {L"2-D10", L"", 0, 0.0}, // no hyphen before a spacing
    };
    for (const Shear& c : shears) {
        CString text;
        double spacing = -1;
        RcShearField(Block(400, 800, L"", L"", c.field), text, spacing);
        EXPECT_EQ(text, c.text) << CString(c.field).ToUtf8();
        EXPECT_EQ(spacing, c.spacing) << CString(c.field).ToUtf8();
        EXPECT_EQ(RcBarDiameter(text), c.diameter) << CString(c.field).ToUtf8();
    }
}

TEST(RcSection, ColumnSections)
{
    // Rectangular 60 x 60 with 5-D25 both ways: the Y faces add 5 - 2
    // corner bars each, 16 bars of D25 in all; hoops 43-D13-100 give 4-D13
    // across X and 3-D13 across Y.
    RcColumnGeometry g;
    g.block[0] = g.block[1] = Block(600, 600, L"5-D25", L"5-D25", L"43-D13-100");
    g.cover = 4;
    RcColumnSection s;
    ParseRcColumnSection(g, s);
    EXPECT_FALSE(s.circular);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(s.pg[k], 16 * 5.07 / 36, 1e-12) << k;
        EXPECT_NEAR(s.d[k], 60 - (4 + 1.1 * (1.3 + 1.25)), 1e-12) << k;
    }
    EXPECT_EQ(s.hoop[0], L"4-D13");
    EXPECT_EQ(s.hoop[3], L"3-D13");
    // With a second X layer the Y faces lose the bars it puts at their
    // ends: 2 x (5 + 3) + 2 x (5 - 2 - 2) bars.
    g.block[0] = g.block[1] = Block(600, 600, L"5-D25/3-D25", L"5-D25", L"43-D13-100");
    ParseRcColumnSection(g, s);
    EXPECT_NEAR(s.pg[0], 18 * 5.07 / 36, 1e-12);
    EXPECT_EQ(s.layer2[1], L"3-D25");
    EXPECT_EQ(s.layer2[3], L"");

    // Circular, D 60 with 12-D25: the square of equal area has the side
    // √π / 2 x 60 = 53.17; the Y bars are the X bars, a quarter of them in
    // tension; pg = 12 x 5.07 / (π x 3600 / 400).
    g.block[0] = g.block[1] = Block(0, 600, L"12-D25", L"9-D19", L"22-D10-100");
    ParseRcColumnSection(g, s);
    EXPECT_TRUE(s.circular);
    EXPECT_NEAR(s.side[0], 53.1736, 1e-4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(s.b[k], 0.0);
        EXPECT_EQ(s.D[k], 60.0);
        EXPECT_EQ(s.layer1[k], L"12-D25");
        EXPECT_EQ(s.layer2[k], L"");
        EXPECT_NEAR(s.at[k], 0.25 * 12 * 5.07, 1e-12);
        EXPECT_NEAR(s.psi[k], 0.25 * 12 * 8.0, 1e-12);
        EXPECT_NEAR(s.pg[k], 12 * 5.07 / (3.14159265358979 * 3600 / 400), 1e-12);
    }
    EXPECT_EQ(s.hoop[2], L"2-D10");
}

TEST(RcSection, BeamSections)
{
    // 3-D22 with cover 4 and D10 stirrups: dt = 4 + 1.1 (1.0 + 1.1) =
    // 6.31; a second layer 2-D22 a clear 1.5 db further: y2 = 6.31 + 3.3 +
    // 2.2 = 11.81, dt = (11.61 x 6.31 + 7.74 x 11.81) / 19.35 = 8.51.
    RcBeamGeometry g;
    g.block[0] = Block(400, 800, L"4-D22/2-D22", L"2-D22", L"2-D10-200");
    g.block[1] = Block(400, 800, L"3-D22", L"3-D22", L"2-D10-100");
    g.block[2] = Block(400, 800, L"3-D22/2-D22", L"3-D22", L"2-D10-200");
    g.cover = 4;
    g.length = 800;
    g.face[0] = g.face[1] = 30;
    g.position[0] = g.position[1] = 215;
    RcBeamSection s;
    ParseRcBeamSection(g, s);
    EXPECT_NEAR(s.dt[2], 6.31, 1e-12);
    EXPECT_NEAR(s.dt[4], (11.61 * 6.31 + 7.74 * 11.81) / 19.35, 1e-12);
    EXPECT_EQ(s.Kt2[2], 1.0e30); // no second layer
    EXPECT_EQ(s.top2[4], L"2-D22");
    // The intermediate positions of an unhaunched beam take, top and bottom
    // apart, the bars of whichever of end and centre has the smaller area
    // (the end on a tie), and the stirrups of the smaller ratio.
    EXPECT_EQ(s.top1[1], L"3-D22");    // centre's 3 against the end's 6
    EXPECT_EQ(s.bottom1[1], L"2-D22"); // end's 2 against the centre's 3
    EXPECT_EQ(s.top1[3], L"3-D22");    // centre's 3 against the end's 5
    EXPECT_EQ(s.bottom1[3], L"3-D22"); // a tie: the end's
    EXPECT_NEAR(s.psiT[1], 21.0, 1e-12);
    EXPECT_EQ(s.spacing[1], 200);
    EXPECT_EQ(s.spacing[3], 200);
    // Under a haunch (end sections deeper) the bars of the end up to the
    // quarter point, of the centre beyond it.
    g.block[0] = Block(400, 1000, L"5-D22", L"4-D22", L"2-D10-200");
    g.position[0] = 214;
    g.position[1] = 215;
    g.block[2] = Block(400, 1000, L"5-D22", L"4-D22", L"2-D10-200");
    ParseRcBeamSection(g, s);
    EXPECT_EQ(s.top1[1], L"5-D22");
    EXPECT_EQ(s.top1[3], L"3-D22");
}

TEST(RcRules, NumbersOfTheRules)
{
    // Slenderness amplification by min(b, D) / h.
    struct Slender {
        double q, f;
    } slender[] = {{0.06, 1.1}, {0.045, 1.5}, {0.03, 99.9}, {1.0 / 15, 1.0}, {0.2, 1.0}, {0.05, 1.25}};
    for (const Slender& c : slender)
        EXPECT_NEAR(RcSlendernessFactor(c.q), c.f, 1e-12) << c.q;
    EXPECT_NEAR(RcSlendernessFactor(1.0 / 18), 1.167, 5e-4); // between 1/20 and 1/15
    // Qc of Fc 24, N = 0, b = D = 60, d = 53 (j = 46.375), h' = 300: h' / 2d
    // = 2.83, 74 x 60 x 46.375 x 0.0468 / 4.530 / 10 = 212.7.
    EXPECT_NEAR(RcColumnShearCrack(24, 0, 3600, 60, 46.375, 300, 53), 212.7, 0.05);
    // lb with sft 345, db 2.5, fb 1.5: a beam on one side, on both, none.
    EXPECT_NEAR(RcColumnAnchorage(true, false, 345, 2.5, 1.5), 71.875, 1e-12);
    EXPECT_NEAR(RcColumnAnchorage(true, true, 345, 2.5, 1.5), 40.25, 1e-12);
    EXPECT_EQ(RcColumnAnchorage(false, false, 345, 2.5, 1.5), 0.0);
    // The shear span factor at M / (Q d) = 0, 1, 3 (beam limit 2), and 4
    // for a column (limit 1.5): 0.8 raised to 1.
    EXPECT_EQ(RcShearSpanFactor(0, 100, 50, 2.0), 2.0);
    EXPECT_EQ(RcShearSpanFactor(50, 100, 50, 2.0), 2.0);
    EXPECT_EQ(RcShearSpanFactor(150, 100, 50, 2.0), 1.0);
    EXPECT_EQ(RcShearSpanFactor(100, 50, 50, 1.5), 1.0);
    EXPECT_EQ(RcShearSpanFactor(100, 0, 50, 2.0), 1.0);
    // The design shear: ③ takes the smaller in absolute value, ② on a tie;
    // single curvature always ①.
    struct Shear {
        int formula;
        double q1, q2;
        bool single;
        double QSd;
    } shear[] = {
        {2, -120, 95, false, 95}, {2, 95, -95, false, -95}, {2, 80, 95, false, 80},
        {0, -120, 95, false, -120}, {1, 80, 95, false, 95}, {1, 80, 95, true, 80}, {2, -120, 95, true, -120},
    };
    for (const Shear& c : shear)
        EXPECT_EQ(RcDesignShear(c.formula, c.q1, c.q2, c.single), c.QSd) << c.formula << " " << c.q1;
}

TEST(RcRules, JointShapeFactors)
{
    struct Case {
        bool two, above, across;
        double kappaA, kappa, phi;
    } cases[] = {
        {true, true, true, 10, 1.0, 1.0}, {true, false, false, 7, 0.7, 0.85},
        {false, true, true, 5, 0.7, 1.0}, {false, false, false, 3, 0.4, 0.85},
    };
    for (const Case& c : cases) {
        double kA = 0, k = 0, phi = 0;
        RcJointShapeFactors(c.two, c.above, c.across, kA, k, phi);
        EXPECT_EQ(kA, c.kappaA);
        EXPECT_EQ(k, c.kappa);
        EXPECT_EQ(phi, c.phi);
    }
    // Exactly 1.0 passes, as in every other check; no number fails.
    EXPECT_FALSE(RcJointRatioFails(1.0));
    EXPECT_TRUE(RcJointRatioFails(1.0001));
    EXPECT_TRUE(RcJointRatioFails(std::numeric_limits<double>::quiet_NaN()));
}

// A column 60 x 60 of 350 cm under 1000 kN, the long-term row only.
RcColumnData ColumnData(const CString& block)
{
    RcColumnData d;
    d.geometry.block[0] = d.geometry.block[1] = block;
    d.geometry.cover = 4;
    d.geometry.length = d.geometry.height = 350;
    d.geometry.lowerEnd = 0;
    d.forces[0][0] = d.forces[0][6] = 1000;
    return d;
}

TEST(RcColumnCheck, AllowablesHoopSpacingAndDashes)
{
    DesignSheetState state;
    RcColumnResult r;
    // D29 main bars take the long-term 195 of the shear-reinforcement
    // table; D25 bars of SD345 take 215.
    CheckRcColumn(ColumnData(Block(600, 600, L"5-D29", L"5-D29", L"43-D13-100")), state, r);
    EXPECT_EQ(r.lft, 195);
    EXPECT_EQ(r.sft, 345);
    CheckRcColumn(ColumnData(Block(600, 600, L"5-D25", L"5-D25", L"43-D13-100")), state, r);
    EXPECT_EQ(r.lft, 215);
    EXPECT_TRUE(r.warnings.IsEmpty()) << r.warnings.ToUtf8();
    // A hoop spacing of 100 mm is within the limit, 101 mm is not.
    CheckRcColumn(ColumnData(Block(600, 600, L"5-D25", L"5-D25", L"43-D13-101")), state, r);
    EXPECT_EQ(r.warnings.Find(rcwarn::kHoopSpacing), 0) << r.warnings.ToUtf8();
    // A column of 60 cm on 1000 cm: 1/16.7 below 1/15 amplifies N and M by
    // 1 + (1/15 - 0.06) x 15 = 1.1 and warns; the long-term row alone never
    // warns of the axial force.
    RcColumnData slender = ColumnData(Block(600, 600, L"5-D25", L"5-D25", L"43-D13-100"));
    slender.geometry.length = 1000;
    slender.forces[0][0] = slender.forces[0][6] = 3000;
    CheckRcColumn(slender, state, r);
    EXPECT_NEAR(r.factor, 1.1, 1e-12);
    EXPECT_NEAR(r.N[0][0], 3300, 1e-9);
    EXPECT_NEAR(r.Nmax[0], 3000, 1e-9);
    EXPECT_GE(r.warnings.Find(rcwarn::kSlender), 0);
    EXPECT_LT(r.warnings.Find(rcwarn::kAxialForce), 0);
    CRecordingDC dc;
    CPoint cursor(0, 0);
    DrawRcColumnSheet(dc, cursor, CDMemb(), slender, r, state);
    const std::string sheet = DrawnText(dc);
    // Rows 30 to 33, 37 to 42 and the short-term rows show dashes.
    size_t dashes = 0;
    for (size_t at = sheet.find("      ---      ---      ---      ---"); at != std::string::npos;
         at = sheet.find("      ---      ---      ---      ---", at + 1))
        ++dashes;
    EXPECT_EQ(dashes, 4u + 6u + 8u);
}

// End moments of round-off size have no sense: whatever their signs, a
// seismic row does not take the column as in single curvature, so that its
// design shear is the same as with moments of exactly zero.
TEST(RcColumnCheck, RoundOffEndMomentsDoNotMakeSingleCurvature)
{
    DesignSheetState state;
    state.rowCount = 2;
    const double moments[][2] = {{0.0, 0.0}, {1e-12, 1e-12}, {-1e-12, -1e-12}, {1e-12, -1e-12}};
    double qsd[4] = {};
    for (int c = 0; c < 4; ++c) {
        RcColumnData d = ColumnData(Block(600, 600, L"5-D25", L"5-D25", L"43-D13-100"));
        d.forces[1][0] = d.forces[1][6] = 100; // N of the seismic row
        d.forces[1][2] = d.forces[1][8] = 50;  // Q along X
        d.forces[1][4] = moments[c][0];
        d.forces[1][10] = moments[c][1];
        RcColumnResult r;
        CheckRcColumn(d, state, r);
        qsd[c] = r.QSd[1][0];
    }
    for (int c = 1; c < 4; ++c)
        EXPECT_EQ(qsd[c], qsd[0]) << moments[c][0] << ", " << moments[c][1];
}

// A circular column checks the vector sum of X and Y at each end, in both
// directions, on the square of equal area.
TEST(RcColumnCheck, CircularColumnCombinesBothDirections)
{
    DesignSheetState state;
    RcColumnData d = ColumnData(Block(0, 600, L"12-D25", L"", L"22-D10-100"));
    d.forces[0][1] = 8;  // Qy at end i
    d.forces[0][2] = 6;  // Qz
    d.forces[0][4] = 30; // My
    d.forces[0][5] = 40; // Mz
    RcColumnResult r;
    CheckRcColumn(d, state, r);
    for (int k : {0, 2}) {
        EXPECT_NEAR(r.M[0][k], 50, 1e-12) << k;
        EXPECT_NEAR(r.QSd[0][k], 10, 1e-12) << k;
        EXPECT_NEAR(r.b[k], 53.1736, 1e-4) << k;
        EXPECT_NEAR(r.rM[0][k], 50 / r.Ma[0][k], 1e-12) << k; // no sum across
    }
    // Ma of the ring of 12-D25 at 1000 kN, its bars dt = 4 + 1.1 x (1.0 +
    // 1.25) = 6.475 cm inside the face.
    EXPECT_NEAR(r.dt[0], 6.475, 1e-12);
    EXPECT_DOUBLE_EQ(r.Ma[0][0], CalcCircleAllowableMoment(0.6, 0.06475, 12, 5.07e-4, 8000, 215000, 1000, 15));
    CDMemb head;
    head.m_sectionName = L"P1";
    CRecordingDC dc;
    CPoint cursor(0, 0);
    DrawRcColumnSheet(dc, cursor, head, d, r, state);
    const std::string sheet = DrawnText(dc);
    EXPECT_NE(sheet.find("円形断面"), std::string::npos);
    EXPECT_NE(sheet.find("(   53.2)(   53.2)(   53.2)(   53.2)"), std::string::npos) << sheet;
}

// A beam 40 x 80 of 800 cm with 3-D22 top and bottom, faces of 30 cm and
// the stirrups given, no forces.
RcBeamData BeamData(const wchar_t* stirrups)
{
    RcBeamData d;
    for (CString& b : d.geometry.block)
        b = Block(400, 800, L"3-D22", L"3-D22", stirrups);
    d.geometry.cover = 4;
    d.geometry.length = 800;
    d.geometry.face[0] = d.geometry.face[1] = 30;
    d.geometry.position[0] = d.geometry.position[1] = 215;
    return d;
}

// The stirrup ratio enters the long-term Qa up to 0.6 %, the short-term up
// to 1.2 %; a snow, wind or other row takes two thirds of sfs. With D13
// stirrups jm = 0.875 x (80 - 6.64) = 64.19 cm and α = 1 (no forces):
// b jm = 2567.6 cm².
TEST(RcBeamCheck, ShearAllowablesByStirrupRatioAndRowKind)
{
    DesignSheetState state;
    state.rowCount = 3;
    state.rowKind[1] = DesignSheetState::kSeismic;
    state.rowKind[2] = DesignSheetState::kWind;
    struct Case {
        const wchar_t* stirrups;
        double pw, QaL, QaSeismic, QaWind;
    } cases[] = {
        // pw 0.794 %: long-term 2567.6 (0.73 + 97.5 x 0.004) / 10, seismic
        // 2567.6 (1.095 + 147.5 x 0.0059375) / 10, wind with 0.73 for 1.095.
        {L"2-D13-80", 0.79375, 287.5712, 506.0177937, 412.3003937},
        // pw 2.54 %: 0.6 % and 1.2 %.
        {L"4-D13-50", 2.54, 287.5712, 2567.6 * (1.095 + 147.5 * 0.010) / 10, 2567.6 * (0.73 + 147.5 * 0.010) / 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.stirrups).ToUtf8());
        RcBeamResult r;
        CheckRcBeam(BeamData(c.stirrups), state, r);
        for (int p = 0; p < 5; ++p) {
            EXPECT_NEAR(r.pw[p], c.pw, 1e-12) << p;
            EXPECT_NEAR(r.Qa[0][p], c.QaL, 1e-6) << p;
            EXPECT_NEAR(r.Qa[1][p], c.QaSeismic, 1e-6) << p;
            EXPECT_NEAR(r.Qa[2][p], c.QaWind, 1e-6) << p;
        }
        EXPECT_LT(r.warnings.Find(rcwarn::kStirrupSpacing), 0) << r.warnings.ToUtf8();
    }
}

// Stirrups wider than 250 mm, or than half the depth, warn once; the
// mid-span deflection warns below L/250 and shows beyond L/10000 as 9999;
// the column is 27 cells wide and nine more per intermediate position.
TEST(RcBeamCheck, DetailingDeflectionAndWidth)
{
    DesignSheetState state;
    struct Spacing {
        double depth;
        const wchar_t* stirrups;
        bool warns;
    } spacings[] = {
        {800, L"2-D10-250", false}, {800, L"2-D10-260", true}, {400, L"2-D10-200", false}, {400, L"2-D10-210", true},
    };
    for (const Spacing& c : spacings) {
        RcBeamData d = BeamData(c.stirrups);
        for (CString& b : d.geometry.block)
            b = Block(400, c.depth, L"3-D22", L"3-D22", c.stirrups);
        RcBeamResult r;
        CheckRcBeam(d, state, r);
        const int at = r.warnings.Find(rcwarn::kStirrupSpacing);
        EXPECT_EQ(at >= 0, c.warns) << CString(c.stirrups).ToUtf8();
        if (at >= 0) { // once, however many positions exceed
            EXPECT_LT(r.warnings.Find(rcwarn::kStirrupSpacing, at + 1), 0);
        }
    }
    // A sagging centre moment alone: δ = kδ 5 L² Mc / (48 Ec Ic), so the
    // moment that gives L/δ = t is 48 Ec Ic / (5 kδ L t) (kN·cm).
    const double EcIc = GetConcreteYoung(L"FC24") * 40.0 * 80 * 80 * 80 / 12;
    struct Deflection {
        double target, shown;
        bool warns;
    } deflections[] = {
        {249, 249, true}, {251, 251, false}, {12000, 9999, false}, {-12000, 9999, false}, {-200, -200, true},
    };
    for (const Deflection& c : deflections) {
        RcBeamData d = BeamData(L"2-D10-200");
        d.forces[0][2][2] = -48.0 * EcIc / (5.0 * d.setting.m_dDeflectionFactor * 800 * c.target) / 100.0;
        RcBeamResult r;
        CheckRcBeam(d, state, r);
        EXPECT_NEAR(r.deflectionRatio, c.shown, 1e-6) << c.target;
        EXPECT_EQ(r.warnings.Find(rcwarn::kDeflection) >= 0, c.warns) << c.target;
    }
    state.lineHeight = 20;
    RcBeamGeometry g = BeamData(L"2-D10-200").geometry;
    EXPECT_EQ(RcBeamSheetWidth(g, state), static_cast<int>(20 * 0.53 * 45));
    g.position[1] = 0;
    EXPECT_EQ(RcBeamSheetWidth(g, state), static_cast<int>(20 * 0.53 * 36));
    g.position[0] = 0;
    EXPECT_EQ(RcBeamSheetWidth(g, state), static_cast<int>(20 * 0.53 * 27));
}

// What a beam or column check cannot read is never "OK".
TEST(RcChecks, UnreadableDataIsNeverOk)
{
    DesignSheetState state;
    state.rowCount = 2;
    state.rowName[0] = L"L";
    state.rowName[1] = L"E";
    struct BeamCase {
        const char* name;
        CString block;
        CString warning;
        bool allPositions;
    } beams[] = {
        {"no top bars", Block(400, 800, L"", L"3-D22", L"2-D10-200"), rcwarn::kNoTopBars, true},
        {"one bar in the first top layer", Block(400, 800, L"1-D22", L"3-D22", L"2-D10-200"), rcwarn::kSingleTopBar,
         false},
        {"no stirrups", Block(400, 800, L"3-D22", L"3-D22", L""), rcwarn::kNoStirrups, true},
        {"a section without width", Block(0, 800, L"3-D22", L"3-D22", L"2-D10-200"), rcwarn::kNoSize, true},
        {"a concrete without number", Block(400, 800, L"3-D22", L"3-D22", L"2-D10-200", L"FCxx"),
         rcwarn::Concrete(L"FCxx"), true},
        {"an unknown bar grade", Block(400, 800, L"3-D22", L"3-D22", L"2-D10-200", L"FC24", L"SR235"),
         rcwarn::BarGrade(L"SR235"), true},
    };
    for (const BeamCase& c : beams) {
        SCOPED_TRACE(c.name);
        RcBeamData d;
        for (CString& b : d.geometry.block)
            b = c.block;
        d.geometry.cover = 4;
        d.geometry.length = 800;
        d.geometry.face[0] = d.geometry.face[1] = 30;
        d.geometry.position[0] = d.geometry.position[1] = 215;
        for (int p = 0; p < 5; ++p) {
            d.forces[0][p][1] = 50;
            d.forces[0][p][2] = p == 2 ? -50 : 80;
            d.forces[1][p][1] = 20;
            d.forces[1][p][2] = 40;
        }
        RcBeamResult r;
        CheckRcBeam(d, state, r);
        for (int p = 0; p < 5; ++p) {
            if (c.allPositions || p == 0 || p == 4) {
                EXPECT_GT(r.failures[p], 0) << p;
            }
        }
        EXPECT_GE(r.warnings.Find(c.warning), 0) << r.warnings.ToUtf8();
        EXPECT_GE(r.warnings.Find(rcwarn::kRatioExceeded), 0);
        CRecordingDC dc;
        CPoint cursor(0, 0);
        DrawRcBeamSheet(dc, cursor, CDMemb(), d, r, state);
        ExpectNoNumberWords(DrawnText(dc));
    }
    struct ColumnCase {
        const char* name;
        CString block;
        CString warning;
        int end; // a check end that fails
    } columns[] = {
        {"no bars across Y", Block(600, 600, L"5-D25", L"", L"43-D13-100"), rcwarn::kNoMainBars, 2},
        {"one bar in the first layer", Block(600, 600, L"1-D25", L"5-D25", L"43-D13-100"), rcwarn::kSingleBar, 0},
        {"no hoops", Block(600, 600, L"5-D25", L"5-D25", L""), rcwarn::kNoHoops, 1},
        {"a lightweight concrete", Block(600, 600, L"5-D25", L"5-D25", L"43-D13-100", L"LC24"),
         rcwarn::Concrete(L"LC24"), 3},
        {"an unknown hoop grade", Block(600, 600, L"5-D25", L"5-D25", L"43-D13-100", L"FC24", L"SD345", L"SR235"),
         rcwarn::BarGrade(L"SR235"), 0},
    };
    for (const ColumnCase& c : columns) {
        SCOPED_TRACE(c.name);
        RcColumnData d = ColumnData(c.block);
        d.forces[1][4] = 100;
        d.forces[1][2] = 40;
        RcColumnResult r;
        CheckRcColumn(d, state, r);
        EXPECT_GT(r.failures[c.end], 0);
        EXPECT_GE(r.warnings.Find(c.warning), 0) << r.warnings.ToUtf8();
        EXPECT_GE(r.warnings.Find(rcwarn::kRatioExceeded), 0);
        CRecordingDC dc;
        CPoint cursor(0, 0);
        DrawRcColumnSheet(dc, cursor, CDMemb(), d, r, state);
        ExpectNoNumberWords(DrawnText(dc));
    }
}

// Two beams along X at a joint with columns below and above.
RcJointData JointData(double My)
{
    RcJointData d;
    for (RcJointColumn& c : d.column) {
        c.present = true;
        c.b = c.D = 60;
        c.length = c.floorHeight = 350;
    }
    for (int k = 0; k < 2; ++k) {
        RcJointBeam& b = d.beam[k];
        b.present = true;
        b.b = 40;
        b.D = 80;
        b.My[0] = b.My[1] = My;
        b.j[0] = b.j[1] = 64.47875;
        b.span = 600;
        b.clearSpan = 570;
    }
    d.concrete = L"FC24";
    return d;
}

TEST(RcJointCheck, VerdictWarningAndUnreadableConcrete)
{
    RcJointResult r;
    // Interior joint: κA 10, QAj = 10 x 0.595 x 50 x 60 / 10 = 1785; H =
    // 350, ξ = 64.479 / (0.9 x 350) = 0.2047: QDj = 2 My / 0.6448 x 0.7953.
    CheckRcJoint(JointData(300), r);
    EXPECT_NEAR(r.axis[0].QAj, 1785, 1e-9);
    EXPECT_NEAR(r.axis[0].QDj[0], 2 * 300 / 0.6447875 * (1 - 64.47875 / 315), 1e-9);
    EXPECT_TRUE(r.warnings.IsEmpty());
    // Yield moments that carry QDj beyond QAj: the ratio fails and the
    // warning says so.
    CheckRcJoint(JointData(900), r);
    EXPECT_GT(r.axis[0].ratio[0], 1.0);
    EXPECT_TRUE(RcJointRatioFails(r.axis[0].ratio[0]));
    EXPECT_EQ(r.warnings, rcwarn::kRatioExceeded);
    // A concrete without allowables shows no strength (not a negative one)
    // and fails with the warning naming it.
    RcJointData bad = JointData(300);
    bad.concrete = L"LC24";
    CheckRcJoint(bad, r);
    for (const RcJointAxis& a : r.axis) {
        EXPECT_TRUE(std::isnan(a.QAj));
        EXPECT_TRUE(std::isnan(a.Vju));
        EXPECT_TRUE(RcJointRatioFails(a.ratio[0]));
        EXPECT_TRUE(RcJointRatioFails(a.ratioU[1]));
    }
    EXPECT_EQ(r.warnings.Find(rcwarn::Concrete(L"LC24")), 0);
    EXPECT_GE(r.warnings.Find(rcwarn::kRatioExceeded), 0);
}

} // namespace
