// The plane program's steel brace (CSBrace) and steel joint (CSPanel) check
// objects on small frames analysed by the plane engine, against values
// computed by hand (the calculation beside each); their sheets drawn
// through the design window's kinds (the catalogue entry's headings and
// column) against the golden files in tests/zuv2/design/golden (README.md
// says what each shows); and where a check cannot judge: an unreadable
// section or a grade without F is never "OK".
#include "tests/zuv2/document/DocumentFixture.h"

#include "tests/support/DesignRows.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/SheetText.h"
#include "tests/support/TestPaths.h"
#include "tests/zuv2/support/DesignFrameParts.h"
#include "tests/zuv2/support/PlaneAnalysis.h"

#include "framework/base/Services.h"
#include "framework/gdi/RecordingDC.h"
#include "zuv2/design/DesignSheetKinds.h"
#include "zuv2/design/SBrace.h"
#include "zuv2/design/SPanel.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/design/SBrcSet.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/design/SteelRanks.h"
#include "zuv_common/design/SteelSection.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#ifndef ZUV2_DESIGN_GOLDEN_DIR
#error "ZUV2_DESIGN_GOLDEN_DIR names the folder of the golden sheets"
#endif

namespace zuv2_steel_brace_joint_test {

using namespace zuv2;
using K = DesignSheetKind;

constexpr double kTol = 0.0005;

class PlaneBraceJoint : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        SetProgramFolder(CString()); // the catalogue files beside the test program
        UnitSystem::Select(1);
        doc.m_Unit[0] = 1;
        RemoveSectionsAndMaterials(doc);
        run.sheet.lineHeight = 20;
    }
    void TearDown() override { UnitSystem::Select(1); }

    int Steel(const wchar_t* grade)
    {
        doc.AddMate(CMate(grade, CMate::kSteel, 1, 0));
        return doc.GetRecordCount<CMate>() - 1;
    }
    // A section of the member kind whose design text names the designation
    // (catalogue number) in its three blocks, or jEnd in the j-end block;
    // its analysis values A, As and I given.
    int SteelSection(const wchar_t* name, int material, BYTE kind, const wchar_t* designation, int catalogue = -1,
                     const wchar_t* jEnd = nullptr, double A = 50, double I = 20000)
    {
        CSect s(name, A, A / 2, I);
        s.m_nMaterial = material;
        s.m_byMemberKind = kind;
        DesignTextBlock blocks[3];
        for (DesignTextBlock& b : blocks) {
            b.shape = designation;
            b.number = catalogue;
            b.grade = doc.GetMate(material)->GetName();
        }
        if (jEnd)
            blocks[2].shape = jEnd;
        s.m_strDesignText = CSectBase::FormatDesignText(blocks, 0.0);
        doc.AddSect(s);
        return doc.GetRecordCount<CSect>() - 1;
    }
    int At(int xCm, int zCm, int restraint = 0, int floor = 0)
    {
        const int n = Node(xCm * 100, zCm * 100);
        doc.PeekRecord<CNode>(n)->restraint = restraint;
        doc.PeekRecord<CNode>(n)->frameZ = static_cast<uint8_t>(floor);
        return n;
    }
    // Output load cases (name, basic load, factor, load kind) as the design
    // rows in order, the first the long-term row; made before the analysis.
    void Rows(std::vector<std::tuple<const wchar_t*, int, double, int>> rows)
    {
        while (doc.GetRecordCount<CComb>() > 0)
            doc.RemoveRecord<CComb>(doc.GetRecordCount<CComb>() - 1);
        ChooseDesignRows<CComb>(doc, run, rows);
    }
    void Analyse()
    {
        ASSERT_TRUE(RunPlaneAnalysis(doc).ok());
        ASSERT_TRUE(doc.HasResults());
        run.bracing.assign(static_cast<size_t>(doc.GetRecordCount<CMemb>()), CLenbMemb());
    }
    CSBrcSet& BraceSetting() { return *static_cast<CSBrcSet*>(doc.FindSetting(CSetting::kSteelBrace, 0)); }

    // The kind's headings and the entry's column as the design window draws
    // them (its catalogue entry), read back one line per sheet row.
    std::string Sheet(K kind, int entry)
    {
        const DesignSheetKindOf<CZUV2Doc>* info = PlaneDesignSheetCatalogue().Find(kind);
        EXPECT_NE(info, nullptr);
        if (!info)
            return {};
        CRecordingDC dc;
        CPoint cursor(50, 0);
        info->printRowLabels(dc, cursor, run.sheet);
        EXPECT_EQ(cursor.y, info->lines * run.sheet.lineHeight);
        cursor.y = 0;
        info->withColumn(doc, run, entry, [&](DesignSheetColumn& column) {
            EXPECT_EQ(column.Width(), info->width(doc, run, entry));
            column.CheckAndPrint(dc, cursor, nullptr);
        });
        EXPECT_EQ(cursor.y, info->lines * run.sheet.lineHeight);
        return SheetText(dc);
    }
    static void ExpectGoldenSheet(const std::string& name, const std::string& text)
    {
        ExpectGoldenBytes(text, std::string(TestPath(ZUV2_DESIGN_GOLDEN_DIR)) + "/" + name);
    }

    // An equal angle Ｌ-65x65x6 of catalogue 2005 (A 7.526, ix = iy = 1.98,
    // iv 1.27 cm) as a brace of 150 cm along X from a fixed node on floor 2
    // to a node on floor 3 free along X alone, pinned at both ends, lkx =
    // lky = 2.0 x 150 (drawn backwards with reversed). Basic load 0: push
    // along X of push kN towards the fixed node; basic load 1: 60 kN
    // pulling. Rows "L" (load 0) and the seismic "E" (load 1) with the
    // per-floor factor 1.1 in slot 2; tension area loss 20 %.
    int AngleBrace(int catalogue = 2005, const wchar_t* grade = L"SS400", bool reversed = false, double push = 5.0)
    {
        // A member runs from its lower node index: the far node made first
        // turns it.
        const int b0 = reversed ? At(150, 0, 6, 3) : -1;
        const int a = At(0, 0, 7, 2), b = reversed ? b0 : At(150, 0, 6, 3);
        const int s = SteelSection(L"V1", Steel(grade), CSect::kBrace, L"Ｌ-65x65x6", catalogue);
        CMemb* m = Memb(a, b, s);
        m->endCode[0] = m->endCode[1] = CMemb::kPin;
        m->buckling[0] = m->buckling[1] = 2000;
        AddNodalForce(doc, b, -push, 0);
        CNLoad pull;
        pull.m_nNode = b;
        pull.m_nLoadNo = 1;
        pull.m_dPX = 60;
        doc.AddNLoad(pull);
        Rows({{L"L", 0, 1.0, 0}, {L"E", 1, 1.0, 1}});
        Analyse();
        doc.GetComb(1)->m_nStoryFactor[2] = 11000;
        BraceSetting().m_dTensionAreaLoss = 20;
        return doc.GetRecordCount<CMemb>() - 1;
    }

    DesignRunState run;
};

// The brace drawn either way: λ from iv, the compression of the long-term
// row and the tension of the seismic row at both ends, rank BB.
TEST_F(PlaneBraceJoint, AngleBraceUnderLongTermAndSeismicRows)
{
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "drawn backwards" : "drawn forwards");
        SetUp(); // a new document
        const int m = AngleBrace(2005, L"SS400", reversed);
        CSBrace brace(doc, run, m);
        EXPECT_EQ(brace.m_floorI, reversed ? 3 : 2);
        EXPECT_EQ(brace.m_length, 150.0);
        const SteelBraceResult& r = brace.Check();
        EXPECT_NEAR(r.A, 7.526, 1e-9);
        EXPECT_NEAR(r.Aet, 0.8 * 7.526, 1e-9); // the catalogue's Ae is A
        // lkx = lky = 300 and iv = 1.27 differs from ix = iy = 1.98: λ = 300 /
        // 1.27 = 236.22 about both axes. Beyond Λ = 1500 / √(235 / 1.5) =
        // 119.84: fcL = 18 x 235 / (65 (236.22 / 119.84)²) = 16.749, fcS =
        // 25.124.
        EXPECT_NEAR(r.lambdaX, 236.2205, kTol);
        EXPECT_NEAR(r.lambdaY, 236.2205, kTol);
        EXPECT_NEAR(r.fcL, 16.7493, kTol);
        EXPECT_NEAR(r.fcS, 25.1240, kTol);
        // Long-term compression 5 kN on A: σ = 50 / 7.526 = 6.644, 6.644 /
        // 16.749 = 0.3967 at both ends.
        for (int e = 0; e < 2; ++e) {
            EXPECT_NEAR(r.N[0][e], 5.0, 1e-6);
            EXPECT_NEAR(r.ratio[0][e], 0.39666, kTol);
        }
        // Seismic row: floors 2 and 3 take slot 2 (1.1): 5 - 1.1 x 60 = -61 kN
        // on Aet = 6.0208: σ = -101.32, 101.32 / ftS 235 = 0.4311.
        EXPECT_EQ(r.phi[1], 1.1);
        EXPECT_NEAR(r.N[1][0], -61.0, 1e-6);
        EXPECT_NEAR(r.sigma[1][1], -101.3154, kTol);
        EXPECT_NEAR(r.ratio[1][1], 0.43113, kTol);
        // Rank from λ = max(300 / 1.98, 300 / 1.98) = 151.5 >= 1980 / √235.
        EXPECT_EQ(r.rankText, L"BB");
        EXPECT_EQ(r.rank, 2);
        EXPECT_EQ(r.failures[0] + r.failures[1], 0);
        EXPECT_TRUE(r.warnings.IsEmpty()) << r.warnings.ToUtf8();
        if (!reversed) // plane-brace-angle.txt: both ends "OK".
            ExpectGoldenSheet("plane-brace-angle.txt", Sheet(K::SteelBrace, m));
    }
}

TEST_F(PlaneBraceJoint, BraceWithTheLongTermRowAloneShowsDashes)
{
    const int m = AngleBrace();
    run.sheet.rowCount = 1;
    doc.m_DesignLoads.index[1] = -1;
    const std::string sheet = Sheet(K::SteelBrace, m);
    EXPECT_EQ(sheet.find("E "), std::string::npos); // no case name of a row not chosen
    // plane-brace-long-term-only.txt: dashes in every short-term row.
    ExpectGoldenSheet("plane-brace-long-term-only.txt", sheet);
}

// A brace of two members in one check group stands for the group: its
// length, its buckling lengths over that length and the forces at the
// chain's ends.
TEST_F(PlaneBraceJoint, BraceGroupTakesTheGroupsLengthAndEnds)
{
    // The second member runs from b, its lower node index, against the chain.
    const int a = At(0, 0, 7, 2), b = At(300, 0, 6, 3), mid = At(150, 0, 6);
    const int s = SteelSection(L"V1", Steel(L"SS400"), CSect::kBrace, L"Ｌ-65x65x6", 2005);
    for (CMemb* m : {Memb(a, mid, s), Memb(b, mid, s)}) {
        m->endCode[0] = m->endCode[1] = CMemb::kPin;
        m->buckling[0] = m->buckling[1] = 1000;
        m->checkGroup = 0;
    }
    AddNodalForce(doc, b, -5, 0);
    Rows({{L"L", 0, 1.0, 0}});
    Analyse();
    DesignWindowRecords records;
    records.run = run;
    BuildMemberLists(doc, records);
    ASSERT_EQ(records.List(K::SteelBrace), std::vector<int>{0});
    CSBrace brace(doc, records.run, 0);
    EXPECT_EQ(brace.m_length, 300.0);
    EXPECT_EQ(brace.GetData().lkx, 300.0);
    // 5 kN of compression along the whole chain, at both of its ends.
    EXPECT_NEAR(brace.GetData().forces[0][0], 5.0, 1e-6);
    EXPECT_NEAR(brace.GetData().forces[0][1], 5.0, 1e-6);
    EXPECT_EQ(brace.m_floorI, 2);
}

// A tension-only brace whose buckling lengths differ has no slenderness and
// so fcL = 0.00001: a compression below 0.01 kN counts as none, one of 0.02
// kN fails by far.
TEST_F(PlaneBraceJoint, TensionOnlyBraceTakesNoCompression)
{
    const struct {
        double push;
        double ratio; // long-term, at both ends
        bool fails;
    } cases[] = {
        {0.005, 0.0, false}, {0.02, 0.02 * 10 / 7.526 / 1e-5, true}, // σ = 0.026575, over 0.00001
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.push);
        SetUp();
        const int m = AngleBrace(2005, L"SS400", false, c.push);
        doc.GetSect(doc.GetMemb(m)->GetSectionIndex())->m_nTensionOnly = 1;
        doc.GetMemb(m)->buckling[1] = 1000; // lkx 300, lky 150: no λ from iv
        CSBrace brace(doc, run, m);
        const SteelBraceResult& r = brace.Check();
        EXPECT_EQ(r.lambdaX, 0.0);
        EXPECT_EQ(r.fcL, 1e-5);
        EXPECT_NEAR(r.ratio[0][0], c.ratio, c.ratio * 1e-6 + 1e-12);
        EXPECT_EQ(r.failures[0] > 0, c.fails);
        EXPECT_EQ(r.warnings.Find(L"検定値が1.0を超えています。") >= 0, c.fails);
    }
}

// A section the check cannot read, a grade without F, or a condition
// number without a record: never "OK" without a judgement, and the red
// warning says why.
TEST_F(PlaneBraceJoint, BraceThatCannotBeReadIsNeverOk)
{
    const struct {
        const char* name;
        int catalogue;
        const wchar_t* grade;
        const wchar_t* warning;
    } cases[] = {
        {"a row of another size", 2006, L"SS400", L"鋼材表の行(2006)がＬ-65x65x6と一致しません。"},
        {"a row past the file's end", 2999, L"SS400", L"鋼材表にＬ-65x65x6(2999)の行がありません。"},
        {"a grade without F", 2005, L"SN400X", L"鋼材SN400Xの基準強度Fが不明です。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int m = AngleBrace(c.catalogue, c.grade);
        const std::string sheet = Sheet(K::SteelBrace, m);
        CSBrace brace(doc, run, m);
        const SteelBraceResult& r = brace.Check();
        EXPECT_GT(r.failures[0], 0);
        EXPECT_GT(r.failures[1], 0);
        EXPECT_GE(r.warnings.Find(c.warning), 0) << r.warnings.ToUtf8();
        EXPECT_EQ(sheet.find("nan"), std::string::npos) << sheet;
        EXPECT_EQ(sheet.find("inf"), std::string::npos) << sheet;
        EXPECT_EQ(sheet.find(" OK"), std::string::npos) << sheet;
        if (c.catalogue == 2006) // plane-brace-unreadable.txt: '#', "*NG*" and the warning.
            ExpectGoldenSheet("plane-brace-unreadable.txt", sheet);
    }

    // Condition number 4 has no record: number 0's, with the warning.
    SetUp();
    const int m = AngleBrace();
    doc.GetMemb(m)->reserved = 4;
    CSBrace brace(doc, run, m);
    EXPECT_EQ(brace.GetData().setting.m_dTensionAreaLoss, 20.0);
    EXPECT_EQ(brace.Check().warnings.Find(L"設計条件4がないため設計条件0で検定します。"), 0);
}

// The brace ranks at F = 235: BA up to λ = 495 / √235 = 32.290, BB up to 890
// / √235 = 58.057 and from 1980 / √235 = 129.161, BC between.
TEST_F(PlaneBraceJoint, BraceRanksAtTheirLimits)
{
    const double root = std::sqrt(235.0);
    const struct {
        double lambda;
        const wchar_t* rank;
    } cases[] = {
        {495 / root, L"BA"},
        {495 / root + 1e-9, L"BB"},
        {890 / root, L"BB"},
        {890 / root + 1e-9, L"BC"},
        {1980 / root - 1e-9, L"BC"},
        {1980 / root, L"BB"},
        {32.290, L"BA"},
        {58.057, L"BB"},
        {129.161, L"BB"},
    };
    for (const auto& c : cases) {
        std::wstring text;
        GetBraceRank(kSteelAngle, 5, 5, 235, c.lambda, false, text);
        EXPECT_EQ(text, c.rank) << c.lambda;
    }
}

// ---- the steel joint ----

class PlaneSteelJoint : public PlaneBraceJoint {
protected:
    // BCR295 box columns □-300x300x12x12 (sharp corners) from a fixed foot
    // to the joint 350 cm up and on to a head 350 cm higher; SS400 beams
    // of 600 cm on both sides, their far ends held along X alone (no moment
    // reaches them): the left one drawn towards the joint with its j-end
    // block H-400x200x8x13 and the other blocks H-300x150x6.5x9, the right
    // one from the joint, H-400x200x8x13 throughout. Basic load 0: 1200 kN
    // down at the head and 1000 kN at the joint; basic load 1: 300 kN down
    // at the joint and 2 kN along X at the head (7 kN·m in both columns at
    // the joint). Rows "L" (load 0), "EX" (load 1 x 0, seismic), "EY" (load
    // 1, seismic) and "S" (load 1, snow). Returns the joint.
    int BoxJoint()
    {
        // Node order: the left beam's far end first, so that the beam runs
        // towards the joint (a member runs from its lower node index).
        const int leftEnd = At(-600, 350, 1), foot = At(0, 0, 7), joint = At(0, 350), head = At(0, 700);
        const int tube = Steel(L"BCR295"), ss = Steel(L"SS400");
        const int column = SteelSection(L"C1", tube, CSect::kColumn, L"□-300x300x12x12", -1, nullptr, 138.24, 19000);
        doc.GetSect(column)->m_byShapeCode = kShapeBox;
        const int right = SteelSection(L"G1", ss, CSect::kBeam, L"H-400x200x8x13");
        const int left = SteelSection(L"G2", ss, CSect::kBeam, L"H-300x150x6.5x9", -1, L"H-400x200x8x13");
        Memb(foot, joint, column);
        Memb(joint, head, column);
        Memb(leftEnd, joint, left);
        Memb(joint, At(600, 350, 1), right);
        AddNodalForce(doc, head, 0, -1200);
        AddNodalForce(doc, joint, 0, -1000);
        for (const auto& [node, px, pz] : {std::tuple{joint, 0.0, -300.0}, std::tuple{head, 2.0, 0.0}}) {
            CNLoad l;
            l.m_nNode = node;
            l.m_nLoadNo = 1;
            l.m_dPX = px;
            l.m_dPZ = pz;
            doc.AddNLoad(l);
        }
        Rows({{L"L", 0, 1.0, 0}, {L"EX", 1, 0.0, 1}, {L"EY", 1, 1.0, 1}, {L"S", 1, 1.0, 2}});
        Analyse();
        return joint;
    }
};

TEST_F(PlaneSteelJoint, JointOfTwoBoxColumnsAndTwoHBeams)
{
    const int joint = BoxJoint();
    // The moment flags are judged in kN·m: 7 kN·m counts in the tf system
    // too, where it shows as 0.714 tf·m.
    for (int unit : {1, 0}) {
        SCOPED_TRACE(unit);
        UnitSystem::Select(unit);
        CSPanel panel(doc, run, joint);
        EXPECT_EQ(panel.GetColumn(0), 0);
        EXPECT_EQ(panel.GetColumn(1), 1);
        EXPECT_EQ(panel.GetBeam(0), 2);
        EXPECT_EQ(panel.GetBeam(1), 3);
        EXPECT_EQ(panel.GetBeam(2), -1);
        const SteelJointResult& r = panel.Check();
        EXPECT_TRUE(panel.GetData().column[0].flag[0]);
        EXPECT_TRUE(panel.GetData().column[1].flag[0]);
        // Columns: A = 30² - 27.6² = 138.24 cm², Zp = 28.8 x 1.2 x 30 + 1.2 x
        // 27.6² / 2 = 1493.856 cm³, Fyc = 295; nothing in Y. NL 2200 kN below
        // the joint, 1200 above.
        for (int c = 0; c < 2; ++c) {
            EXPECT_NEAR(r.A[c], 138.24, kTol);
            EXPECT_NEAR(r.Zpc[0][c], 1493.856, kTol);
            EXPECT_EQ(r.Zpc[1][c], 0.0);
            EXPECT_EQ(r.Fyc[c], 295.0);
        }
        EXPECT_NEAR(r.NL[0], 2200.0, 1e-6);
        EXPECT_NEAR(r.NL[1], 1200.0, 1e-6);
        // Beams at the joint: the left one's j-end block, the right one's
        // i-end block, both H-400x200x8x13: Zp = 38.7 x 1.3 x 20 + 18.7² x
        // 0.8 = 1285.952, Mpb = 235 Zp / 1000 = 302.1987 kN·m, all in X.
        for (int b = 0; b < 2; ++b) {
            EXPECT_NEAR(r.Zpb[b], 1285.952, kTol);
            EXPECT_NEAR(r.Mpbx[b], 302.19872, kTol);
            EXPECT_EQ(r.Mpby[b], 0.0);
        }
        EXPECT_NEAR(r.sumMpb[0], 604.39744, kTol);
        // Row EX: no axial force of its own; nd = NSd x 10 / (138.24 x 295) =
        // 0.53947 below (above 0.5: νi = 4 (1 - nd) / 3 = 0.61404) and 0.29426
        // above (νi = 1 - 4 nd² / 3 = 0.88455); Mpc = νi x 295 x 1493.856 /
        // 1000 = 270.600 and 389.811: 660.411 / 604.397 = 1.09268. Row EY adds
        // 300 kN below: nd 0.61303, νi 0.51596, Mpc 227.375: (227.375 +
        // 389.811) / 604.397 = 1.02116, the smallest. Row S is snow: the
        // long-term force alone, row EX again. Y: no beams, 100 in every row.
        const double ratio[4] = {0, 1.09268, 1.02116, 1.09268};
        for (int k = 1; k < 4; ++k) {
            EXPECT_NEAR(r.ratio[k][0], ratio[k], 5e-5) << k;
            EXPECT_EQ(r.ratio[k][1], 100.0) << k;
        }
        EXPECT_NEAR(r.nu[2][0], 0.51596, 5e-5);
        EXPECT_NEAR(r.NSd[3][0], 2200.0, 1e-6);
        EXPECT_EQ(r.governing[0], 2);
        EXPECT_EQ(r.governing[1], 1);
        EXPECT_EQ(r.warnings, L"柱梁耐力比が1.5未満です。\n\r");
        if (unit == 1) // plane-steel-joint.txt: row EY governs X, Y reads 100.000, the warning.
            ExpectGoldenSheet("plane-steel-joint.txt", Sheet(K::SteelJoint, joint));
    }
}

// With the long-term row alone no ratio: dashes, no warning, no case name.
TEST_F(PlaneSteelJoint, JointWithTheLongTermRowAlone)
{
    const int joint = BoxJoint();
    run.sheet.rowCount = 1;
    for (int k = 1; k < 10; ++k)
        doc.m_DesignLoads.index[k] = -1;
    CComb* longTerm = doc.GetComb(0);
    longTerm->m_nLoad[1] = 1; // load 1 too, so that both columns bend
    longTerm->m_dFactor[1] = 1.0;
    CSPanel panel(doc, run, joint);
    const SteelJointResult& r = panel.Check();
    EXPECT_TRUE(panel.GetData().column[0].flag[0]);
    EXPECT_TRUE(panel.GetData().column[1].flag[0]);
    EXPECT_FALSE(r.hasRatio);
    EXPECT_TRUE(r.warnings.IsEmpty());
    const std::string sheet = Sheet(K::SteelJoint, joint);
    EXPECT_EQ(sheet.find("EX"), std::string::npos);
    // plane-steel-joint-long-term-only.txt: dashes from "加力方向" to the ratio.
    ExpectGoldenSheet("plane-steel-joint-long-term-only.txt", sheet);
}

// One column at the head: "柱頭/柱脚" and never the warning; a beam pinned at
// the joint is left out; a column that is no box takes no part.
TEST_F(PlaneSteelJoint, JointWarnsOnlyBetweenTwoBoxColumns)
{
    const int joint = BoxJoint();
    const int head = joint + 1;
    {
        CSPanel panel(doc, run, head);
        EXPECT_EQ(panel.GetColumn(1), -1);
        EXPECT_NE(panel.m_position.Find(L"  柱頭/柱脚"), -1);
        EXPECT_TRUE(panel.Check().warnings.IsEmpty());
    }
    doc.GetMemb(2)->endCode[1] = CMemb::kPin; // the left beam at the joint
    {
        CSPanel panel(doc, run, joint);
        EXPECT_EQ(panel.GetBeam(0), 3);
        EXPECT_EQ(panel.GetBeam(1), -1);
    }
    doc.GetSect(doc.GetMemb(1)->GetSectionIndex())->m_byShapeCode = kShapeDirect;
    CSPanel panel(doc, run, joint);
    const SteelJointResult& r = panel.Check();
    EXPECT_EQ(r.Zpc[0][0] + r.Zpc[0][1], 0.0); // both columns share the section
    EXPECT_TRUE(r.warnings.IsEmpty());
}

// νi at the limits of its two formulas: 2/3 at nd = 0.5, 4 (1 - nd) / 3
// above, negative beyond nd = 1; a tension force takes 1 - 4 nd² / 3.
TEST_F(PlaneSteelJoint, AxialReductionOfTheColumns)
{
    const double squash = 138.24 * 295 / 10; // nd = 1: 4078.08 kN
    const struct {
        double nd, nu;
    } cases[] = {{0.5, 2.0 / 3}, {0.6, 4 * 0.4 / 3}, {1.2, 4 * -0.2 / 3}, {-0.3, 1 - 4 * 0.09 / 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nd);
        SteelJointData d;
        d.column[0].present = true;
        d.column[0].block =
            CSectBase::FormatDesignText({DesignTextBlock{L"□-300x300x12x12", -1, L"BCR295"}, {}, {}}, 0.0)
                .Left(CSectBase::kDesignBlockLength);
        d.column[0].flag[0] = true;
        d.column[0].axial[1] = c.nd * squash;
        DesignSheetState state;
        state.rowCount = 2;
        SteelJointResult r;
        CheckSteelJoint(d, state, r);
        EXPECT_NEAR(r.nd[1][0], c.nd, 1e-9);
        EXPECT_NEAR(r.nu[1][0], c.nu, 1e-9);
    }
}

} // namespace zuv2_steel_brace_joint_test
