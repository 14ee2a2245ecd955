// The plane program's steel beam check (CSGrider): the formulas' numbers in
// tables, an H-beam with haunches, splices and bracing analysed by the
// stress calculation and gathered by the real check object against values
// computed by hand, beams drawn backwards, and the sheets drawn through the
// design window's own sheet kind against the golden files of
// tests/zuv2/design/golden (README.md says what each shows).
#include "tests/support/DesignRows.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/TestPaths.h"
#include "tests/zuv2/document/DocumentFixture.h"
#include "tests/zuv2/support/DesignFrameParts.h"
#include "tests/zuv2/support/PlaneAnalysis.h"
#include "tests/support/SheetText.h"

#include "framework/base/Services.h"
#include "framework/gdi/RecordingDC.h"
#include "zuv2/design/DesignForces.h"
#include "zuv2/design/DesignSheetKinds.h"
#include "zuv2/design/SGrider.h"
#include "zuv2/design/SteelCheckInputs.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/design/DesignForceLayout.h"
#include "zuv_common/design/SGrdSet.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/design/SteelBeamCheck.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#ifndef ZUV2_DESIGN_GOLDEN_DIR
#error "ZUV2_DESIGN_GOLDEN_DIR names the folder of the golden sheets"
#endif

namespace zuv2_steel_beam_sheet_test {

using namespace zuv2;

constexpr double kTol = 0.0005;

// The deflection of the long-term moments against L/250, and the lateral
// braces for uniform spacing.
TEST(SteelBeamFormulas, DeflectionAndLateralBraces)
{
    struct Deflection {
        double Mi, Mc, Mj, L, I;
        double shown, ratio;
        bool exceeds;
    } deflections[] = {
        // 5 x 100 x 100 x 600² / (48 x 20500 x 20000) = 0.91463 cm: L/656.
        {0, 100, 0, 600, 20000, -0.914634, -656.0, false},
        // 2.4 cm: exactly L/250 passes; a little more fails.
        {0, 262.4, 0, 600, 20000, -2.4, -250.0, false},
        {0, 262.5, 0, 600, 20000, -2.400915, -249.9048, true},
        // Hogging ends alone: M0 = 0 + 100 = 100, δ = (5 x 100 / 48 - 200 / 16)
        // x 100 x 600² / (20500 x 20000) = -0.182927, shown upwards.
        {-100, 0, -100, 600, 20000, 0.182927, 3280.0, false},
        // No moment: no deflection, the ratio capped at 9999, no warning.
        {0, 0, 0, 600, 20000, 0.0, 9999.0, false},
        // No moment of inertia (a section that could not be read): no
        // number, and the limit is not shown to hold.
        {0, 100, 0, 600, 0, NAN, NAN, true},
    };
    for (const Deflection& c : deflections) {
        SCOPED_TRACE(c.Mc);
        const SteelBeamDeflection d = GetSteelBeamDeflection(c.Mi, c.Mc, c.Mj, c.L, c.I);
        if (std::isnan(c.ratio)) {
            EXPECT_FALSE(std::isfinite(d.deflection));
            EXPECT_TRUE(std::isnan(d.ratio));
        } else {
            EXPECT_NEAR(d.deflection, c.shown, 1e-5);
            EXPECT_NEAR(d.ratio, c.ratio, 1e-3);
        }
        EXPECT_EQ(d.exceedsLimit, c.exceeds);
    }
    struct Braces {
        double L, iy, F;
        int required;
    } braces[] = {
        {600, 2.0, 235, 7}, // ⌈(300 - 170) / 20⌉ = ⌈6.5⌉
        {600, 2.0, 325, 9}, // ⌈(300 - 130) / 20⌉ = ⌈8.5⌉
        {600, 4.0, 235, 0}, // λy 150 below 170: none
        {600, 0.0, 235, 0}, // no radius: none
        {760, 4.0, 235, 1}, // ⌈(190 - 170) / 20⌉ = 1 exactly
    };
    for (const Braces& c : braces)
        EXPECT_EQ(RequiredLateralBraces(c.L, c.iy, c.F), c.required) << c.L << " " << c.iy << " " << c.F;
}

class PlaneSteelBeam : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        SetProgramFolder(CString()); // the catalogue files beside the test program
        UnitSystem::Select(1);
        doc.m_Unit[0] = 1;
        RemoveSectionsAndMaterials(doc);
        doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0));
        run.sheet.lineHeight = 20;
    }
    void TearDown() override { UnitSystem::Select(1); }

    // A steel beam section whose design text names the designation in all
    // three blocks (catalogue number, haunch lengths in cm).
    int BeamSection(const wchar_t* designation, int catalogue = -1, double haunchI = 0, double haunchJ = 0)
    {
        AddKindSection(doc, L"G1", CSect::kBeam, 0);
        const int s = doc.GetRecordCount<CSect>() - 1;
        DesignTextBlock blocks[3];
        for (DesignTextBlock& b : blocks) {
            b.shape = designation;
            b.number = catalogue;
            b.grade = L"SS400";
        }
        blocks[0].haunch = haunchI;
        blocks[2].haunch = haunchJ;
        doc.GetSect(s)->m_strDesignText = CSectBase::FormatDesignText(blocks, 0.0);
        return s;
    }
    // A member fixed at both ends from (x1, z1) to (x2, z2) cm under a
    // uniform load of w kN/cm in load case 0 (global Z, or the direction
    // given), lk = L both ways.
    int FixedBeam(int x1, int z1, int x2, int z2, int section, double w, int direction = CMLoad::kGlobalZ)
    {
        const int a = Node(x1 * 100, z1 * 100), b = Node(x2 * 100, z2 * 100);
        doc.PeekRecord<CNode>(a)->restraint = doc.PeekRecord<CNode>(b)->restraint = 7;
        Memb(a, b, section);
        const int m = doc.GetRecordCount<CMemb>() - 1;
        doc.GetMemb(m)->buckling[0] = doc.GetMemb(m)->buckling[1] = 1000;
        CMLoad load(doc, m, 0);
        load.m_nDirection = direction;
        load.m_nType = memberload::kUniform;
        load.m_dP[0] = w;
        doc.AddMLoad(load);
        return m;
    }
    // The H-400x200x8x13 SS400 beam of 800 cm, fixed at both ends, under 30
    // kN/m: a haunch of 50 cm beyond a face of 20 cm at the i end and one of
    // 40 cm at the j end, splices 100 cm from both ends, bracing points at
    // 150 and 400 cm; both ends on floor 2.
    int HaunchedBeam()
    {
        const int m = FixedBeam(0, 300, 800, 300, BeamSection(L"H-400x200x8x13", -1, 50, 40), -0.3);
        CMemb& memb = *doc.GetMemb(m);
        memb.face[0] = 2000;
        memb.spliceI = memb.spliceJ = 10000;
        for (int end = 0; end < 2; ++end)
            doc.PeekRecord<CNode>(memb.GetNodeIndex(end))->frameZ = 2;
        return m;
    }
    void Analyse()
    {
        ASSERT_TRUE(RunPlaneAnalysis(doc).ok());
        ASSERT_TRUE(doc.HasResults());
    }
    // Output load cases (name, basic load, factor, load kind) chosen as the
    // design rows in order; the first is the long-term row. Returns the
    // index of each case.
    std::vector<int> Rows(std::vector<std::tuple<const wchar_t*, int, double, int>> rows)
    {
        return ChooseDesignRows<CComb>(doc, run, rows);
    }
    void EmptyBracing() { SetEmptyDesignBracing<CMemb>(doc, run); }
    // The beam's sheet as the design window draws it: the headings and the
    // column of the steel beam kind of the plane catalogue.
    std::string Sheet(int member)
    {
        const DesignSheetKindOf<CZUV2Doc>* kind = PlaneDesignSheetCatalogue().Find(DesignSheetKind::SteelBeam);
        EXPECT_NE(kind, nullptr);
        CRecordingDC dc;
        CPoint cursor(50, 0);
        kind->printRowLabels(dc, cursor, run.sheet);
        cursor.y = 0;
        kind->withColumn(doc, run, member,
                         [&](DesignSheetColumn& column) { column.CheckAndPrint(dc, cursor, nullptr); });
        EXPECT_EQ(cursor.y, kSteelBeamSheetLines * run.sheet.lineHeight);
        return SheetText(dc);
    }
    void ExpectGoldenSheet(const std::string& name, const std::string& text)
    {
        ExpectGoldenBytes(text, std::string(TestPath(ZUV2_DESIGN_GOLDEN_DIR)) + "/" + name);
    }

    DesignRunState run;
};

TEST_F(PlaneSteelBeam, HBeamWithHaunchesSplicesAndBracing)
{
    const int m = HaunchedBeam();
    Analyse();
    // Rows: L (the load) and E, a seismic row of half the load, whose case
    // has 1.2 on floor 1 and 1.4 on floor 2.
    const std::vector<int> cases = Rows({{L"L", 0, 1.0, 0}, {L"E", 0, 0.5, 1}});
    doc.GetComb(cases[1])->m_nStoryFactor[1] = 12000;
    doc.GetComb(cases[1])->m_nStoryFactor[2] = 14000;
    CSGrdSet* set = static_cast<CSGrdSet*>(doc.FindSetting(CSetting::kSteelBeam, 0));
    ASSERT_NE(set, nullptr);
    set->m_dFactorShear = 1.5;
    set->m_dFactorBending = 2.0;
    EmptyBracing();
    run.bracing[static_cast<size_t>(m)].m_points[0] = {15000, 40000};

    CSGrider beam(doc, run, m);
    EXPECT_EQ(beam.GetSheetWidth(), static_cast<int>(20 * 0.53 * 63)); // every position shown
    const SteelBeamResult& r = beam.Check();
    EXPECT_EQ(std::vector<double>(r.distance, r.distance + 7), (std::vector<double>{0, 70, 100, 400, 100, 40, 0}));
    // Fixed-end moments of 30 kN/m on 8 m: M(x) = w (6 L x - 6 x² - L²) / 12:
    // -160, -83.35, -55, 80, -55, -114.4 and -160 kN·m at 0, 70, 100, 400,
    // 700, 760, 800 cm; shears w (L/2 - x): 120, 99, 90, 0, 90, 108, 120 kN.
    // Drawn left to right: hogging ends, sagging centre of opposite sign.
    const double M[7] = {160, 83.35, 55, 80, 55, 114.4, 160}, Q[7] = {120, 99, 90, 0, 90, 108, 120};
    // The seismic row: t = max((1.4 + 1.2) / 2, same) = 1.3 at both ends on
    // floor 2; M = ML + 2.0 x 1.3 x 0.5 ML = 2.3 ML, Q = ML + 1.5 x 1.3 x 0.5
    // QL = 1.975 QL.
    EXPECT_DOUBLE_EQ(beam.GetData().shareFactor[1], 1.3);
    for (int p = 0; p < 7; ++p) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(std::fabs(r.M[0][p]), M[p], 1e-6);
        EXPECT_NEAR(std::fabs(r.Q[0][p]), Q[p], 1e-6);
        EXPECT_NEAR(r.M[1][p], 2.3 * r.M[0][p], 1e-6);
        EXPECT_NEAR(r.Q[1][p], 1.975 * r.Q[0][p], 1e-6);
        EXPECT_EQ(r.N[0][p], 0.0); // axial force not considered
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
    // beyond it. fbL = max(fb1, fb2): 156.67 (ftL) and 89000 x 20 x 1.3 / 40
    // / 400 = 144.625; fbS = 235 and 1.5 x 144.625 = 216.94.
    const double lb[7] = {150, 150, 150, 400, 400, 400, 400};
    const double fbL[7] = {156.6667, 156.6667, 156.6667, 144.625, 144.625, 144.625, 144.625};
    // Ratios |σb / fb| and |τ / fs| (fsL = 90.45, fsS = 135.68): long-term at
    // the i end 160000 / 973.86 / 156.67 = 1.0487; seismic 2.3 x 160000 /
    // 973.86 / 235 = 1.6080 and 1.975 x 120 x 10 / 20.672 / 135.68 = 0.8450.
    const double r1L[7] = {1.04868, 0.46333, 0.46216, 0.48174, 0.50064, 0.68889, 1.13600};
    const double r2L[7] = {0.64177, 0.36581, 0.48905, 0.0, 0.48905, 0.39907, 0.64177};
    for (int p = 0; p < 7; ++p) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(r.Z[p], Z[p], kTol);
        EXPECT_NEAR(r.As[p], As[p], kTol);
        EXPECT_EQ(r.lb[p], lb[p]);
        EXPECT_NEAR(r.fbL[p], fbL[p], kTol);
        EXPECT_NEAR(r.fbS[p], std::min(1.5 * fbL[p], 235.0), kTol);
        EXPECT_NEAR(r.combined[0][p], r1L[p], kTol);
        EXPECT_NEAR(r.shear[0][p], r2L[p], kTol);
        EXPECT_NEAR(r.combined[1][p], 2.3 * r1L[p] * r.fbL[p] / r.fbS[p], kTol);
        EXPECT_NEAR(r.shear[1][p], 1.975 * r2L[p] / 1.5, kTol);
        // λ = 800 / iy = 800 / 4.602 = 173.84 (the weak axis governs).
        EXPECT_NEAR(r.lambda[p], 173.8378, kTol);
    }
    EXPECT_NEAR(r.combined[1][0], 1.60797, kTol);
    EXPECT_NEAR(r.shear[1][0], 0.84499, kTol);
    // Deflection from the long-term moments: M0 = 80 + 160 = 240, δ = (5 x 240
    // / 48 - 320 / 16) x 100 x 800² / (20500 x 22964.87) = 0.6797 cm (wL⁴ /
    // 384 EI): L / δ = 1177, no warning.
    EXPECT_NEAR(std::fabs(r.deflection), 0.67972, kTol);
    EXPECT_NEAR(std::fabs(r.deflectionRatio), 1176.95, 0.01);
    // Braces: ⌈(173.84 - 170) / 20⌉ = 1 against the two points designed.
    EXPECT_EQ(r.requiredBraces, 1);
    EXPECT_EQ(beam.GetData().bracingPoints, 2);
    // Every position fails in the seismic row but the centre (2.3 x 0.4817 x
    // 144.625 / 216.94 = 0.7386) and the splices (2.3 x 0.46216 x 156.67 /
    // 235 = 0.7087); the ends fail in the long-term row too.
    EXPECT_EQ(std::vector<int>(r.failures, r.failures + 7), (std::vector<int>{2, 0, 0, 0, 0, 1, 2}));
    EXPECT_EQ(r.warnings, L"検定値が1.0を超えています。");

    // steel-beam-seismic.txt: this beam's sheet, seven positions, row E governing.
    ExpectGoldenSheet("steel-beam-seismic.txt", Sheet(m));
}

TEST_F(PlaneSteelBeam, LongTermRowAloneShowsDashes)
{
    const int m = HaunchedBeam();
    Analyse();
    Rows({{L"L", 0, 1.0, 0}});
    EmptyBracing();
    const std::string sheet = Sheet(m);
    EXPECT_NE(sheet.find("      ---"), std::string::npos);
    // steel-beam-long-term-only.txt: dashes in every short-term row, only the ends "*NG*".
    ExpectGoldenSheet("steel-beam-long-term-only.txt", sheet);
}

// A column wholly outside the visible rectangle is neither checked nor
// drawn; the cursor moves by its width (27 characters and 9 for each of
// the two haunches) and 53 lines all the same.
TEST_F(PlaneSteelBeam, BeamOutsideTheClipIsNotDrawnButTheCursorMoves)
{
    const int m = HaunchedBeam();
    Analyse();
    Rows({{L"L", 0, 1.0, 0}});
    EmptyBracing();
    CSGrider beam(doc, run, m);
    const int width = static_cast<int>(20 * 0.53 * 63);
    const CRect clip(0, 0, 800, 600);
    CRecordingDC dc;
    CPoint cursor(5000, 0);
    beam.CheckAndPrint(dc, cursor, &clip);
    EXPECT_TRUE(dc.GetRecords().empty());
    EXPECT_EQ(beam.GetResult().shown[3], 0); // not checked
    EXPECT_EQ(cursor, CPoint(5000 + width, 53 * 20));
    cursor = CPoint(100, 0);
    beam.CheckAndPrint(dc, cursor, &clip);
    EXPECT_FALSE(dc.GetRecords().empty());
    EXPECT_EQ(beam.GetResult().shown[3], 1);
    EXPECT_EQ(cursor, CPoint(100 + width, 53 * 20));
}

// A beam drawn from right to left, or a vertical one drawn downwards, has
// the moments of its design forces turned; its positions keep their order
// (position 0 is its i end).
TEST_F(PlaneSteelBeam, BeamsDrawnBackwardsTurnTheirMoments)
{
    const int section = BeamSection(L"H-400x200x8x13", -1, 50, 0);
    struct Case {
        const char* name;
        int x1, z1, x2, z2;
        bool backwards;
    } cases[] = {
        {"left to right", 0, 300, 800, 300, false},
        {"right to left", 1800, 300, 1000, 300, true},
        {"upwards", 3000, 0, 3000, 800, false},
        {"downwards", 4000, 800, 4000, 0, true},
    };
    // Gravity across the horizontal beams, a wind load along X on the
    // vertical ones.
    std::vector<int> members;
    for (const Case& c : cases)
        members.push_back(
            FixedBeam(c.x1, c.z1, c.x2, c.z2, section, -0.3, c.x1 == c.x2 ? CMLoad::kGlobalX : CMLoad::kGlobalZ));
    Analyse();
    Rows({{L"L", 0, 1.0, 0}});
    EmptyBracing();
    double moments[4][7] = {};
    for (size_t k = 0; k < members.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        const int m = members[k];
        EXPECT_EQ(IsDrawnBackwards(doc, *doc.GetMemb(m)), c.backwards);
        std::vector<double> table(static_cast<size_t>(kSteelBeamForceValues) * 10, 0.0);
        CSGrider beam(doc, run, m);
        EXPECT_EQ(beam.GetData().haunch[0], 50.0); // no face given here
        GetMemberDesignForces(doc, m, table.data(), nullptr, beam.GetData().haunch, 800.0);
        const SteelBeamResult& r = beam.Check();
        EXPECT_EQ(std::vector<int>(r.shown, r.shown + 7), (std::vector<int>{1, 1, 0, 1, 0, 0, 1}));
        for (int p : {0, 1, 3, 6}) {
            const double raw = table[static_cast<size_t>(3 * p + 2)];
            EXPECT_NE(raw, 0.0) << p;
            EXPECT_DOUBLE_EQ(r.M[0][p], c.backwards ? -raw : raw) << p;
            moments[k][p] = r.M[0][p];
        }
    }
    // The same load on a beam and on its mirror image drawn the other way:
    // the same moments, sign included, read from each one's i end.
    for (int p : {0, 1, 3, 6}) {
        EXPECT_NEAR(moments[1][p], moments[0][p], 1e-6) << p;
        EXPECT_NEAR(moments[3][p], moments[2][p], 1e-6) << p;
    }
}

// A check group of two beams of 400 cm stands for one beam of 800 cm: its
// head is the group's, its forces the chain's, read from left to right
// whichever way the members were drawn and whichever end the chain starts
// from (the node order).
TEST_F(PlaneSteelBeam, CheckGroupReadsAsOneBeamFromLeftToRight)
{
    const int section = BeamSection(L"H-400x200x8x13");
    // Group 0: nodes left to right, its second member drawn right to left.
    // Group 1: nodes right to left (the chain starts at the right end).
    const int a0 = Node(0, 30000), b0 = Node(40000, 30000), c0 = Node(80000, 30000);
    const int c1 = Node(180000, 30000), b1 = Node(140000, 30000), a1 = Node(100000, 30000);
    for (int n : {a0, c0, a1, c1})
        doc.PeekRecord<CNode>(n)->restraint = 7;
    const int members[4][3] = {{a0, b0, 0}, {c0, b0, 0}, {a1, b1, 1}, {b1, c1, 1}};
    for (const auto& mb : members) {
        Memb(mb[0], mb[1], section);
        const int m = doc.GetRecordCount<CMemb>() - 1;
        doc.GetMemb(m)->checkGroup = mb[2];
        doc.GetMemb(m)->buckling[0] = doc.GetMemb(m)->buckling[1] = 1000;
        CMLoad load(doc, m, 0);
        load.m_nType = memberload::kUniform;
        load.m_dP[0] = -0.3;
        doc.AddMLoad(load);
    }
    Analyse();
    DesignWindowRecords records;
    BuildMemberLists(doc, records);
    ASSERT_EQ(records.List(DesignSheetKind::SteelBeam), (std::vector<int>{0, 2}));
    ASSERT_NE(records.run.GroupOf(1), nullptr);
    EXPECT_TRUE(records.run.GroupOf(1)->m_reversed);
    EXPECT_FALSE(records.run.GroupOf(0)->m_reversed);
    ChooseDesignRows<CComb>(doc, records.run, {{L"L", 0, 1.0, 0}});
    for (int entry : records.List(DesignSheetKind::SteelBeam)) {
        SCOPED_TRACE(entry);
        CSGrider beam(doc, records.run, entry);
        EXPECT_EQ(beam.m_length, 800.0);
        EXPECT_EQ(beam.m_position, records.run.GroupOf(doc.GetMemb(entry)->checkGroup)->m_position);
        const SteelBeamResult& r = beam.Check();
        // As the single beam drawn left to right: 160 kN·m at the ends, -80
        // at the centre (the joint of the two members); shears 120, 0, 120
        // (only the moments are turned: group 1's shears read from its
        // start at the right end).
        const int at[3] = {0, 3, 6};
        const double M[3] = {160, -80, 160}, Q[3] = {120, 0, 120};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(r.M[0][at[k]], M[k], 1e-6) << at[k];
            EXPECT_NEAR(std::fabs(r.Q[0][at[k]]), Q[k], 1e-6) << at[k];
        }
    }
}

// A section the check cannot read, or a grade without F, never reads "OK":
// every shown position is "*NG*" and the red warning says why; a member
// whose design condition has no record is checked with number 0 and says so.
TEST_F(PlaneSteelBeam, UnreadableSectionIsNeverOk)
{
    struct Case {
        const char* name;
        const wchar_t* designation;
        int catalogue;
        const wchar_t* grade;
        const wchar_t* warning;
    } cases[] = {
        {"a row past the file's end", L"Ｌ-65x65x6", 2999, L"SS400", L"鋼材表にＬ-65x65x6(2999)の行がありません。"},
        {"a catalogue file that is missing", L"Ｌ-65x65x6", 12005, L"SS400", L"STEEL13.DAT"},
        {"dimensions the formulas cannot use", L"H-400x0x8x13", -1, L"SS400",
         L"H-400x0x8x13の断面性能が求められません。"},
        {"a grade without F", L"H-400x200x8x13", -1, L"SN400X", L"鋼材SN400Xの基準強度Fが不明です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp(); // a new document
        const int section = BeamSection(c.designation, c.catalogue);
        if (std::wstring(c.grade) != L"SS400") {
            doc.AddMate(CMate(c.grade, CMate::kSteel, 1, 0));
            doc.GetSect(section)->m_nMaterial = doc.GetRecordCount<CMate>() - 1;
        }
        const int m = FixedBeam(0, 300, 600, 300, section, -0.1);
        doc.GetMemb(m)->reserved = 7; // design condition 7: no such record
        Analyse();
        Rows({{L"L", 0, 1.0, 0}, {L"E", 0, 0.5, 1}});
        EmptyBracing();
        CSGrider beam(doc, run, m);
        const SteelBeamResult& r = beam.Check();
        for (int p : {0, 3, 6})
            EXPECT_GT(r.failures[p], 0) << p;
        EXPECT_GE(r.warnings.Find(c.warning), 0) << r.warnings.ToUtf8();
        EXPECT_EQ(r.warnings.Find(L"設計条件7がないため設計条件0で検定します。"), 0) << r.warnings.ToUtf8();
        EXPECT_GE(r.warnings.Find(L"検定値が1.0を超えています。"), 0);
        const std::string sheet = Sheet(m);
        EXPECT_EQ(sheet.find("nan"), std::string::npos) << sheet;
        EXPECT_EQ(sheet.find("inf"), std::string::npos) << sheet;
        EXPECT_EQ(sheet.find("OK"), std::string::npos) << sheet;
        if (c.catalogue == 2999) // steel-beam-unreadable.txt: '#' for no number, "*NG*" and the warnings.
            ExpectGoldenSheet("steel-beam-unreadable.txt", sheet);
    }
}

} // namespace zuv2_steel_beam_sheet_test
