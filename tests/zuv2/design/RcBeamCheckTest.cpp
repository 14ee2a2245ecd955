// The plane program's RC beam check (CRGrider) on frames analysed by the
// plane stress analysis and gathered by the real constructor, against values
// computed by hand (the calculation beside each); its sheets drawn through
// the design window's screen drawing into golden files
// (tests/zuv2/design/golden, README.md says what each shows); the rules
// where the plane check differs from the other program's; a reversed
// member; and a section the check cannot read, which is never "OK".
#include "tests/support/GoldenFile.h"
#include "tests/support/SheetText.h"
#include "tests/support/TestPaths.h"
#include "tests/zuv2/document/DocumentFixture.h"
#include "tests/zuv2/support/DesignFrameParts.h"
#include "tests/zuv2/support/PlaneAnalysis.h"

#include "framework/gdi/RecordingDC.h"
#include "zuv2/design/DesignSheetKinds.h"
#include "zuv2/design/RGrider.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/design/DesignSheetLayout.h"
#include "zuv_common/design/RGrdSet.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"

#include <string>
#include <utility>
#include <tuple>
#include <vector>

#ifndef ZUV2_DESIGN_GOLDEN_DIR
#error "ZUV2_DESIGN_GOLDEN_DIR names the folder of the golden sheets"
#endif

namespace zuv2_rc_beam_check_test {

using namespace zuv2;

constexpr double kTol = 0.0005;

// The design text of an RC beam b x D (cm) of FC24 (or the concrete given)
// with the same bars at the i end, the centre and the j end, SD345 main
// bars, cover 4 cm.
CString BeamDesignText(double b, double D, const wchar_t* top, const wchar_t* bottom, const wchar_t* stirrups,
                       const wchar_t* stirrupGrade = L"SD295", const wchar_t* concrete = L"FC24")
{
    DesignTextBlock blocks[3];
    for (DesignTextBlock& blk : blocks) {
        blk.b = b * 10;
        blk.D = D * 10;
        blk.concrete = concrete;
        blk.bars1 = top;
        blk.bars2 = bottom;
        blk.barGrade = L"SD345";
        blk.shear = stirrups;
        blk.shearGrade = stirrupGrade;
    }
    return CSectBase::FormatDesignText(blocks, 4.0);
}

// The beam data of a design text, 800 cm long with faces of 30 cm.
RcBeamData BeamData(const CString& text)
{
    RcBeamData data;
    for (int b = 0; b < 3; ++b)
        data.geometry.block[b] = text.Mid(CSectBase::kDesignBlockLength * b, CSectBase::kDesignBlockLength);
    data.geometry.cover = 4.0;
    data.geometry.length = 800;
    data.geometry.face[0] = data.geometry.face[1] = 30;
    data.geometry.position[0] = data.geometry.position[1] = 215;
    return data;
}

class PlaneRcBeam : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        UnitSystem::Select(1);
        doc.m_Unit[0] = 1;
        RemoveSectionsAndMaterials(doc);
        doc.AddMate(CMate(L"FC24", CMate::kRC, 1, 0));
    }
    void TearDown() override { UnitSystem::Select(1); }

    // An RC beam section b x D (cm) of FC24 (or the concrete given) with
    // the same bars at the i end, the centre and the j end, SD345 main bars
    // and SD295 stirrups, cover 4 cm.
    int BeamSection(const wchar_t* name, double b, double D, const wchar_t* top, const wchar_t* bottom,
                    const wchar_t* stirrups, const wchar_t* concrete = L"FC24")
    {
        // A shear area far above the area: shear deformation plays no part.
        CSect s(name, b * D, 1.0e9, b * D * D * D / 12);
        s.m_nMaterial = 0;
        s.m_byMemberKind = CSect::kBeam;
        s.m_strDesignText = BeamDesignText(b, D, top, bottom, stirrups, L"SD295", concrete);
        doc.AddSect(s);
        return doc.GetRecordCount<CSect>() - 1;
    }
    void Load(int node, int load, double pz, double my)
    {
        CNLoad l;
        l.m_nNode = node;
        l.m_nLoadNo = load;
        l.m_dPZ = pz;
        l.m_dMY = my;
        doc.AddNLoad(l);
    }
    // The output load cases (name, basic load, load kind) as the design
    // rows in order, the first the long-term row.
    void Rows(const std::vector<std::tuple<const wchar_t*, int, int>>& rows)
    {
        DesignSheetState& sheet = records.run.sheet;
        for (int& i : doc.m_DesignLoads.index)
            i = -1;
        for (size_t k = 0; k < rows.size(); ++k) {
            const auto& [name, load, kind] = rows[k];
            doc.AddComb(name, load, 1.0);
            doc.m_DesignLoads.index[k] = doc.GetRecordCount<CComb>() - 1;
            doc.m_DesignLoads.kind[k] = kind;
            sheet.rowKind[k] = kind;
            sheet.rowName[k] = name;
        }
        sheet.rowCount = static_cast<int>(rows.size());
        sheet.lineHeight = 20;
    }
    void Analyse()
    {
        ASSERT_TRUE(RunPlaneAnalysis(doc).ok());
        BuildMemberLists(doc, records);
    }

    // A beam 40 x 80 of 3-D22 top and bottom, stirrups 2-D10-200, over 800
    // cm from A (0, 300) to B (800, 300), both fixed, as a check group of
    // two members A -> C and C -> B meeting at C (400, 300); faces of 30 cm
    // at A and B. Basic load 0: 60 kN down at C; basic load 1: a moment of
    // 320 kN·m at C. Rows "L" (load 0, long-term) and "E" (load 1, seismic).
    int FixedBeamGroup(bool seismic = true)
    {
        const int s = BeamSection(L"G1", 40, 80, L"3-D22", L"3-D22", L"2-D10-200");
        const int a = Node(0, 30000), c = Node(40000, 30000), b = Node(80000, 30000);
        doc.PeekRecord<CNode>(a)->restraint = 7;
        doc.PeekRecord<CNode>(b)->restraint = 7;
        CMemb* left = Memb(a, c, s);
        CMemb* right = Memb(c, b, s);
        left->checkGroup = right->checkGroup = 0;
        left->face[0] = 3000;
        right->face[1] = 3000;
        Load(c, 0, -60.0, 0.0);
        Load(c, 1, 0.0, 32000.0);
        if (seismic)
            Rows({{L"L", 0, 0}, {L"E", 1, 1}});
        else
            Rows({{L"L", 0, 0}});
        Analyse();
        return 0;
    }

    // The RC beam sheets as the design window draws them on the screen,
    // the other kinds hidden.
    std::string WindowSheet()
    {
        CRecordingDC dc;
        DesignSheetShown shown{};
        shown[static_cast<size_t>(DesignSheetKind::RcBeam)] = true;
        DrawDesignScreenOf(doc, PlaneDesignSheetCatalogue(), records, shown, dc, CPoint(0, 0),
                           CRect(0, 0, 100000, 100000));
        return SheetText(dc);
    }
    void ExpectGolden(const std::string& name, const std::string& text)
    {
        ExpectGoldenBytes(text, std::string(TestPath(ZUV2_DESIGN_GOLDEN_DIR)) + "/" + name);
    }

    DesignWindowRecords records;
};

// A fixed-ended beam of two members under check as one group: the group's
// forces at the five positions, the seismic design shear by formula ③ and
// the ratios by hand; its sheet through the window with the seismic row.
TEST_F(PlaneRcBeam, FixedBeamGroupUnderLongTermAndSeismicRows)
{
    FixedBeamGroup();
    ASSERT_EQ(records.List(DesignSheetKind::RcBeam), (std::vector<int>{0}));
    CRGrider beam(doc, records.run, 0, true);
    ASSERT_EQ(beam.m_memberIndex, 0);
    // Positions a quarter of the clear span from the faces: 30 + 0.25 x 740
    // = 215 cm from each end; five cells of 9 characters.
    EXPECT_EQ(beam.GetPosition(0), 215.0);
    EXPECT_EQ(beam.GetPosition(1), 215.0);
    EXPECT_EQ(beam.Width(), static_cast<int>(20 * 0.53 * 45));
    const RcBeamResult& r = beam.Check();
    // Long-term: P = 60 kN at mid-span of a fixed beam of 8 m: PL/8 = 60
    // kN·m at the ends (top bars in tension, positive) and -60 at the
    // centre, 60 - 30 x 2.15 = -4.5 at the quarter positions; Q = ±30.
    // Seismic: 320 kN·m at mid-span: the ends take M/4 = ±80, the moment
    // runs at 1.5 x 320 / 8 = 60 kN·m/m: -49, 160 (the centre taken from
    // the second member), 49, -80; Q' = 60 all along.
    const double ML[5] = {60, -4.5, -60, -4.5, 60}, QL[5] = {30, 30, -30, -30, -30};
    const double ME[5] = {80, -49, 160, 49, -80};
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(r.ML[p], ML[p], 1e-6);
        EXPECT_NEAR(r.QL[p], QL[p], 1e-6);
        EXPECT_NEAR(r.Qo[p], QL[p], 1e-6); // (QL0 + QL4) / 2 = 0
        EXPECT_NEAR(r.Mt[1][p], ML[p] + ME[p], 1e-4);
        EXPECT_NEAR(r.QS[1][p], QL[p] + 60, 1e-4);
        // End strengths My = 0.9 x 11.61e-4 x 345000 x (0.80 - 0.0631) =
        // 265.645 kN·m both ways; the end moments' signs differ, so formula
        // ③ holds: ① = QL + 2 x 60, ② = Qo + (265.645 + 265.645) / 7.40 =
        // Qo + 71.796, the smaller: ②.
        EXPECT_NEAR(r.QSd[1][p], QL[p] + 71.79607, kTol);
    }
    // α = 4 / (M / (Q d) + 1), d = 0.7369 m: long-term 60 / (30 x 0.7369)
    // gives 1.07698; seismic 140 / (90 x 0.7369) gives 1.28578. QaL = 40 x
    // 64.479 (1.07698 x 0.73 + 0.5 x 195 (0.001775 - 0.002)) / 10 = 197.115;
    // QaS = 40 x 64.479 (1.28578 x 1.095 + 0.5 x 295 (0.001775 - 0.002)) /
    // 10 = 354.567 kN.
    EXPECT_NEAR(r.alpha[0][0], 1.07698, kTol);
    EXPECT_NEAR(r.alpha[1][0], 1.28578, kTol);
    EXPECT_NEAR(r.Qa[0][0], 197.11450, kTol);
    EXPECT_NEAR(r.Qa[1][0], 354.56728, kTol);
    // Ratios: bending 60 / MaL 167.352 = 0.35853; seismic 140 / MaSu 268.541
    // = 0.52134 at the i end, the bottom bars at the j end (60 - 80) / MaSd
    // = 0.07448; shear 30 / 197.115 = 0.15220 and 101.796 / 354.567 = 0.28710;
    // bond 300 / (64.479 x 21) / 1.54 = 0.14387 and 900 / (...) / 2.31 =
    // 0.28774.
    EXPECT_NEAR(r.rM[0][0], 0.35853, kTol);
    EXPECT_NEAR(r.rMu[1][0], 0.52134, kTol);
    EXPECT_NEAR(r.rMd[1][4], 0.07448, kTol);
    EXPECT_NEAR(r.rQ[0][0], 0.15220, kTol);
    EXPECT_NEAR(r.rQ[1][0], 0.28710, kTol);
    EXPECT_NEAR(r.rB[0][0], 0.14387, kTol);
    EXPECT_NEAR(r.rB[1][0], 0.28774, kTol);
    // Deflection: 8 x (5 L² (-6000 - 6000) / 48 + L² x 12000 / 16) / (Ec Ic)
    // with Ec = 2266.895 kN/cm² and Ic = 40 x 80³ / 12: 0.6617 cm, L/1209.
    EXPECT_NEAR(r.deflection, 0.66170, kTol);
    EXPECT_NEAR(r.deflectionRatio, 1209.010, 0.001);
    EXPECT_EQ(std::vector<int>(r.failures, r.failures + 5), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(r.warnings, L"pw が 0.20% 未満です。\n\r");

    // rc-beam-seismic.txt: the group's sheet with rows L and E.
    ExpectGolden("rc-beam-seismic.txt", WindowSheet());
}

// With the long-term row alone the short-term rows are dashes.
TEST_F(PlaneRcBeam, LongTermRowAloneShowsDashes)
{
    FixedBeamGroup(false);
    const std::string sheet = WindowSheet();
    EXPECT_NE(sheet.find(" MSu  (kN･m) |       ---      ---      ---      ---      ---"), std::string::npos) << sheet;
    // rc-beam-long-term-only.txt: the group's sheet with row L alone.
    ExpectGolden("rc-beam-long-term-only.txt", sheet);
}

// Two cantilevers of 500 cm fixed at their left ends with 20 kN at their
// tips, one drawn from its fixed end, the other from its tip (right to
// left): the reversed one's moments are negated, so both hog at the fixed
// end with the top bars in tension (+100 kN·m) and its positions run from
// its own i end.
TEST_F(PlaneRcBeam, ReversedMemberKeepsTopBarsInTension)
{
    const int s = BeamSection(L"G2", 40, 80, L"3-D22", L"3-D22", L"2-D10-200");
    const int a1 = Node(0, 30000), b1 = Node(50000, 30000);
    const int a2 = Node(100000, 30000), b2 = Node(150000, 30000);
    for (int fixed : {a1, a2})
        doc.PeekRecord<CNode>(fixed)->restraint = 7;
    Memb(a1, b1, s);
    // Laid from its tip as a file of an older version may hold it (adding
    // a member orders its ends).
    CMemb* back = Memb(a2, b2, s);
    std::swap(back->nodeI, back->nodeJ);
    ASSERT_TRUE(doc.GetMemb(1)->IsReversed(doc));
    Load(b1, 0, -20.0, 0.0);
    Load(b2, 0, -20.0, 0.0);
    Rows({{L"L", 0, 0}});
    Analyse();
    CRGrider forward(doc, records.run, 0, true), reversed(doc, records.run, 1, true);
    const RcBeamResult& f = forward.Check();
    const RcBeamResult& r = reversed.Check();
    // Quarter positions 125 cm from each end: M = 20 x 5 = 100 at the fixed
    // end, 20 x 3.75 = 75, 50, 25 and 0 towards the tip.
    const double hogging[5] = {100, 75, 50, 25, 0};
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(f.ML[p], hogging[p], 1e-6);
        EXPECT_NEAR(r.ML[p], hogging[4 - p], 1e-6);
    }
}

// A cantilever of FC30 30 x 60 with 6-D25 top and 3-D25 bottom bars (dt =
// 4 + 1.1 (1.0 + 2.5 / 2) = 6.475, d = 53.525 cm; at = 6 x 5.07 = 30.42,
// ac = 15.21 cm²), 400 cm long, 60 kN at its tip: 240 kN·m at the fixed end, the top
// bars in tension. The plane program's allowable moments take n = 15 at
// every concrete strength (the other program's 13 at FC30), with dc1 =
// 0.1, fc = Fc / 3 = 10 and 2 Fc / 3 = 20, ft = 215 and 345 N/mm²:
//
//            pt        γ    n(1+γ)-γ  n(1+γdc1)-γdc1  xn1       F         Cc       Ct       C        Ma (kN·m)
//   MaL   0.0189444  0.5    22.0       15.70        0.459897  20.98158  2.88096  3.51616  2.88096  247.612
//   MaSu  0.0189444  0.5    22.0       15.70        0.459897  20.98158  5.76192  5.64221  5.64221  484.936
//   MaSd  0.0094722  1.0    29.0       16.40        0.346712  26.16177  4.76495  2.90817  2.90817  249.951
//
// xn1 = pt (√(A² + 2 B / pt) - A), F = n (1 - xn1)(3 - xn1) - (n - 1) γ
// (xn1 - dc1)(3 dc1 - xn1), Cc = pt fc F / (3 xn1), Ct = pt ft F / (3 n (1 -
// xn1)), Ma = min(Cc, Ct) b d², C = Ma / (b d²). M / MaL = 240 / 247.612 =
// 0.96926: OK; with n = 13 MaL would be 230.367 (Cc = 2.68032) and the
// ratio 1.0418, NG.
TEST_F(PlaneRcBeam, BeamOfFc30TakesTheModularRatio15)
{
    doc.AddMate(CMate(L"FC30", CMate::kRC, 1, 0));
    const int s = BeamSection(L"G30", 30, 60, L"6-D25", L"3-D25", L"2-D10-200", L"FC30");
    doc.PeekRecord<CSect>(s)->m_nMaterial = doc.GetRecordCount<CMate>() - 1;
    const int a = Node(0, 30000), b = Node(40000, 30000);
    doc.PeekRecord<CNode>(a)->restraint = 7;
    Memb(a, b, s);
    Load(b, 0, -60.0, 0.0);
    Rows({{L"L", 0, 0}});
    Analyse();
    CRGrider beam(doc, records.run, 0, true);
    const RcBeamResult& r = beam.Check();
    EXPECT_EQ(r.nE, 15.0);
    EXPECT_NEAR(r.ML[0], 240.0, 1e-6);
    EXPECT_NEAR(r.MaL[0], 247.612, kTol);
    EXPECT_NEAR(r.MaSu[0], 484.936, kTol);
    EXPECT_NEAR(r.MaSd[0], 249.951, kTol);
    EXPECT_NEAR(r.CL[0], 2.88096, kTol);
    EXPECT_NEAR(r.CSu[0], 5.64221, kTol);
    EXPECT_NEAR(r.CSd[0], 2.90817, kTol);
    EXPECT_NEAR(r.rM[0][0], 0.96926, kTol);
    EXPECT_EQ(r.failures[0], 0);
    const std::string sheet = WindowSheet();
    EXPECT_NE(sheet.find(" MaL  (kN･m) |     247.6"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find(" M/Ma L  |     0.969"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find(" 判定結果 |       OK "), std::string::npos) << sheet;

    // The other program's rule on the same data: n by the concrete, 13.
    RcBeamData data = beam.GetData();
    data.rules = RcBeamRules();
    RcBeamResult other;
    CheckRcBeam(data, records.run.sheet, other);
    EXPECT_EQ(other.nE, 13.0);
    EXPECT_NEAR(other.MaL[0], 230.367, kTol);
}

// A section without top bars cannot be judged: its positions are "*NG*"
// and the warning names the cause.
TEST_F(PlaneRcBeam, SectionWithoutTopBarsIsNeverOk)
{
    const int s = BeamSection(L"G3", 40, 80, L"", L"3-D22", L"2-D10-200");
    const int a = Node(0, 30000), b = Node(50000, 30000);
    doc.PeekRecord<CNode>(a)->restraint = 7;
    Memb(a, b, s);
    Load(b, 0, -20.0, 0.0);
    Rows({{L"L", 0, 0}});
    Analyse();
    const std::string sheet = WindowSheet();
    EXPECT_NE(sheet.find(" 判定結果 |      *NG*     *NG*     *NG*     *NG*     *NG*"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("! 上端筋がない位置があります。"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("nan"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("inf"), std::string::npos) << sheet;
}

// A member whose condition number has no RC beam condition is checked with
// condition 0, and its sheet says so.
TEST_F(PlaneRcBeam, MissingConditionUsesNumberZero)
{
    const int s = BeamSection(L"G4", 40, 80, L"3-D22", L"3-D22", L"2-D10-200");
    const int a = Node(0, 30000), b = Node(50000, 30000);
    doc.PeekRecord<CNode>(a)->restraint = 7;
    Memb(a, b, s)->reserved = 5;
    Load(b, 0, -20.0, 0.0);
    Rows({{L"L", 0, 0}});
    Analyse();
    auto* zero = dynamic_cast<CRGrdSet*>(doc.FindSetting(CSetting::kRcBeam, 0));
    ASSERT_NE(zero, nullptr);
    zero->m_dN = 3.0;
    CRGrider beam(doc, records.run, 0, true);
    EXPECT_EQ(beam.GetData().setting.m_dN, 3.0);
    const std::string sheet = WindowSheet();
    EXPECT_NE(sheet.find("! 設計条件5がないため設計条件0で検定します。"), std::string::npos) << sheet;
}

// Where the plane check's rules differ from the other program's, on the
// same beam data: the long-term rule on the tension bars (ML = 140 kN·m,
// ratio 0.837 > 0.75, pt 0.394 % < 0.4 %) is freed by any short-term row
// with a larger ratio in the other program, but in the plane program only
// by a row after the first that becomes the governing one; its warning
// comes first.
TEST(PlaneRcBeamRules, LongTermRuleIsFreedOnlyByALaterGoverningRow)
{
    RcBeamData data = BeamData(BeamDesignText(40, 80, L"3-D22", L"3-D22", L"2-D10-200"));
    struct Case {
        const char* name;
        std::vector<double> seismic; // M' of rows 1, 2 ... at every position
        bool planeWarns, otherWarns;
    };
    // Mt / MaSu: 240 / 268.54 = 0.894 and 250 / 268.54 = 0.931, above the
    // long-term 140 / 167.35 = 0.837.
    const Case cases[] = {
        {"long-term row alone", {}, true, true},
        {"the first short-term row larger", {100}, true, false},
        {"a second row larger than the first", {100, 110}, false, false},
        {"a second row not larger than the first", {110, 100}, true, false},
    };
    const CString warning = L"長期応力が既定値(0.004bd,4/3Md)を超えています。\n\r";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignSheetState state;
        state.rowCount = 1 + static_cast<int>(c.seismic.size());
        for (int p = 0; p < 5; ++p)
            data.forces[0][p][2] = 140.0;
        for (size_t k = 0; k < c.seismic.size(); ++k) {
            state.rowKind[k + 1] = 1;
            for (int p = 0; p < 5; ++p)
                data.forces[k + 1][p][2] = c.seismic[k];
        }
        RcBeamResult plane, other;
        data.rules = PlaneRcBeamRules();
        CheckRcBeam(data, state, plane);
        EXPECT_EQ(plane.warnings.Find(warning) == 0, c.planeWarns) << plane.warnings.ToUtf8();
        data.rules = RcBeamRules();
        CheckRcBeam(data, state, other);
        EXPECT_EQ(other.warnings.Find(warning) >= 0, c.otherWarns) << other.warnings.ToUtf8();
    }
}

// Stirrups of D29 do not make the main bars take the allowables of D29 and
// larger in the plane check (the largest of the twenty main-bar texts
// decides); a D29 main bar does: long-term 195 N/mm² for SD345.
TEST(PlaneRcBeamRules, LargestMainBarChoosesTheAllowables)
{
    struct Case {
        const wchar_t* bars;
        const wchar_t* stirrups;
        double lft;
    };
    const Case cases[] = {
        {L"3-D25", L"2-D29-200", 215.0},
        {L"3-D29", L"2-D10-200", 195.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.bars).ToUtf8() + " " + CString(c.stirrups).ToUtf8());
        RcBeamData data = BeamData(BeamDesignText(40, 80, c.bars, c.bars, c.stirrups, L"SD345"));
        data.rules = PlaneRcBeamRules();
        DesignSheetState state;
        RcBeamResult r;
        CheckRcBeam(data, state, r);
        EXPECT_EQ(r.lft, c.lft);
    }
}

} // namespace zuv2_rc_beam_check_test
