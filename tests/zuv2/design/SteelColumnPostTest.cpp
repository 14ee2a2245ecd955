// The plane program's steel column and general steel member checks
// (zuv2::CSColumn, zuv2::CSPost) on small frames analysed by the plane
// analysis and gathered by the real check objects: values computed by hand
// (the calculation beside each), members drawn backwards, check groups, the
// fallbacks where a check cannot judge, and the sheets as the design window
// draws them against the golden files in tests/zuv2/design/golden
// (README.md says what each shows).
#include "tests/zuv2/document/DocumentFixture.h"
#include "tests/zuv2/support/DesignFrameParts.h"
#include "tests/zuv2/support/PlaneAnalysis.h"

#include "tests/support/GoldenFile.h"
#include "tests/support/SheetText.h"
#include "tests/support/TestPaths.h"

#include "framework/gdi/RecordingDC.h"
#include "zuv2/design/DesignSheetKinds.h"
#include "zuv2/design/SColumn.h"
#include "zuv2/design/SPost.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/DStrs.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/design/DesignSheetLayout.h"
#include "zuv_common/design/SClmSet.h"
#include "zuv_common/design/SGrdSet.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/design/SteelAllowables.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#ifndef ZUV2_DESIGN_GOLDEN_DIR
#error "ZUV2_DESIGN_GOLDEN_DIR names the folder of the golden sheets"
#endif

namespace zuv2_steel_column_post_test {

using namespace zuv2;
using K = DesignSheetKind;

constexpr double kTol = 0.0005;

void ExpectGoldenSheet(const std::string& name, const std::string& text)
{
    ExpectGoldenBytes(text, std::string(TestPath(ZUV2_DESIGN_GOLDEN_DIR)) + "/" + name);
}

// The sheet's lines that start with a text (the row of a heading).
std::vector<std::string> LinesStartingWith(const std::string& sheet, const std::string& start)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < sheet.size()) {
        const size_t end = sheet.find('\n', at);
        const std::string line = sheet.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (line.rfind(start, 0) == 0)
            lines.push_back(line);
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return lines;
}

class PlaneSteelChecks : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        UnitSystem::Select(1);
        doc.m_Unit[0] = 1;
        SetProgramFolder(CString()); // the catalogue files beside the test program
        RemoveSectionsAndMaterials(doc);
    }
    void TearDown() override { UnitSystem::Select(1); }

    int Steel(const wchar_t* grade)
    {
        doc.AddMate(CMate(grade, CMate::kSteel, 1, 0));
        return doc.GetRecordCount<CMate>() - 1;
    }
    // A section of the member kind (stiffness of the box column below)
    // whose design text names the designation in all three blocks, or
    // another one in the j-end block.
    int SteelSection(const wchar_t* name, int material, BYTE kind, const wchar_t* designation,
                     const wchar_t* jEnd = nullptr)
    {
        CSect s(name, 138.24, 72.0, 19143.48);
        s.m_nMaterial = material;
        s.m_byMemberKind = kind;
        DesignTextBlock blocks[3];
        for (DesignTextBlock& b : blocks) {
            b.shape = designation;
            b.number = -1;
            b.grade = doc.GetMate(material)->GetName();
        }
        if (jEnd)
            blocks[2].shape = jEnd;
        s.m_strDesignText = CSectBase::FormatDesignText(blocks, 0.0);
        doc.AddSect(s);
        return doc.GetRecordCount<CSect>() - 1;
    }
    // A node at (x, z) cm on a Z frame.
    int NodeAt(int x, int z, int floor, int restraint = 0)
    {
        const int n = Node(x * 100, z * 100);
        doc.PeekRecord<CNode>(n)->frameZ = static_cast<uint8_t>(floor);
        doc.PeekRecord<CNode>(n)->restraint = restraint;
        return n;
    }
    // A member with the buckling factors 1.0 about both axes.
    int Member(int i, int j, int section)
    {
        CMemb* m = Memb(i, j, section);
        m->buckling[0] = m->buckling[1] = 1000;
        return doc.GetRecordCount<CMemb>() - 1;
    }
    void Force(int node, int load, double px, double pz) { AddNodalForce(doc, node, px, pz, load); }
    // The orthogonal-direction forces of a member in a basic load (kN,
    // kN·cm).
    void Ortho(int member, int load, double qyi, double mzi, double qyj, double mzj, double mzc)
    {
        CDStrs d;
        d.member = member;
        d.loadNo = load;
        d.qyi = qyi, d.mzi = mzi, d.qyj = qyj, d.mzj = mzj, d.mzc = mzc;
        doc.AddDStrs(d);
    }
    // Output load cases (name, basic load, factor, load kind) chosen as the
    // design load rows in order, as the section check run leaves them;
    // returns the case indexes.
    std::vector<int> Rows(std::vector<std::tuple<const wchar_t*, int, double, int>> rows)
    {
        std::vector<int> cases;
        DesignLoadSelection sel;
        for (int& i : sel.index)
            i = -1;
        DesignSheetState& sheet = records.run.sheet;
        for (size_t k = 0; k < rows.size(); ++k) {
            const auto& [name, load, factor, kind] = rows[k];
            if (!FindComb(name))
                doc.AddComb(name, load, factor);
            cases.push_back(FindComb(name));
            sel.index[k] = cases.back() - 1;
            sel.kind[k] = kind;
            sheet.rowKind[k] = kind;
            sheet.rowName[k] = name;
        }
        for (int& c : cases)
            --c;
        doc.m_DesignLoads = sel;
        sheet.rowCount = static_cast<int>(rows.size());
        return cases;
    }
    // The index + 1 of the output load case of the name, 0 for none.
    int FindComb(const wchar_t* name)
    {
        for (int c = 0; c < doc.GetRecordCount<CComb>(); ++c)
            if (doc.GetComb(c)->GetName() == name)
                return c + 1;
        return 0;
    }
    CSClmSet& ColumnSetting() { return *static_cast<CSClmSet*>(doc.FindSetting(CSetting::kSteelColumn, 0)); }
    // Analyses the frame and builds the window's lists and bracing.
    void AnalyseAndList()
    {
        ASSERT_TRUE(RunPlaneAnalysis(doc).ok());
        ASSERT_TRUE(doc.HasResults());
        BuildMemberLists(doc, records);
    }
    // One kind's sheets as the design window draws them on the screen.
    std::string Screen(DesignSheetKind kind)
    {
        DesignSheetShown shown{};
        shown[static_cast<size_t>(kind)] = true;
        CRecordingDC dc;
        DrawDesignScreenOf(doc, PlaneDesignSheetCatalogue(), records, shown, dc, CPoint(0, 0),
                           CRect(0, 0, 100000, 100000));
        return SheetText(dc);
    }
    const DesignRunState& Run() const { return records.run; }

    // Two BCR295 box columns □-300x300x12x12 (formula shape), 350 cm high,
    // fixed at their feet on floor 1, their heads on floor 2: column A drawn
    // upwards at x = 0, column B 600 cm beside it drawn from its head down.
    // Basic load 0: 500 kN down at each head; basic load 1: 40 kN along X at
    // each head and, across the frame, 20 kN of shear with 70 kN·m at the
    // foot (CDStrs). Rows L (long-term) and E (seismic, floor 2's factor
    // 1.25); inner diaphragms (tube factor of BCR 1.2), kMe 1.5 both ways.
    struct BoxColumns {
        int up = -1, down = -1;
    };
    BoxColumns BoxColumnFrame(const wchar_t* designation = L"□-300x300x12x12", const wchar_t* jEnd = nullptr)
    {
        const int s = SteelSection(L"C1", Steel(L"BCR295"), CSect::kColumn, designation, jEnd);
        BoxColumns c;
        const int footA = NodeAt(0, 0, 1, 7), headA = NodeAt(0, 350, 2);
        // The document puts a member's lower-numbered node first: B's head
        // is numbered before its foot.
        const int headB = NodeAt(600, 350, 2), footB = NodeAt(600, 0, 1, 7);
        c.up = Member(footA, headA, s);
        c.down = Member(headB, footB, s);
        for (int head : {headA, headB}) {
            Force(head, 0, 0, -500);
            Force(head, 1, 40, 0);
        }
        Ortho(c.up, 1, 20, 7000, 20, 0, 3500);
        Ortho(c.down, 1, 20, 0, 20, -7000, -3500);
        const std::vector<int> cases = Rows({{L"L", 0, 1.0, 0}, {L"E", 1, 1.0, 1}});
        doc.GetComb(cases[1])->m_nStoryFactor[1] = 12500;
        ColumnSetting().m_nStkrIncrease = 1;
        ColumnSetting().m_dFactorBendingX = ColumnSetting().m_dFactorBendingY = 1.5;
        return c;
    }

    // A general member (section kind "その他") H-400x200x8x13 SS400 of 800 cm
    // along X at 300 cm, a cantilever fixed at its root x cm from the
    // origin, its tip 800 cm to the right (on floor 2), drawn from the root
    // or from the tip; lkx = 800, lky = 400 (0.5 about z). Basic load 0: 20
    // kN down and 100 kN pushing at the tip, 8 kN·m across the frame at the
    // root falling to 0 at the tip (4 at the centre, 1 kN of shear); basic
    // load 1: 30 kN down at the tip. Rows L and E (seismic).
    int Cantilever(int rootX = 0, bool fromTip = false, const wchar_t* designation = L"H-400x200x8x13")
    {
        const int s = SteelSection(L"P1", Steel(L"SS400"), CSect::kOtherMember, designation);
        // Drawn from the tip: the tip numbered first.
        const int tip = fromTip ? NodeAt(rootX + 800, 300, 2) : -1;
        const int root = NodeAt(rootX, 300, 2, 7);
        const int tipNode = fromTip ? tip : NodeAt(rootX + 800, 300, 2);
        const int m = fromTip ? Member(tipNode, root, s) : Member(root, tipNode, s);
        doc.GetMemb(m)->buckling[1] = 500;
        Force(tipNode, 0, -100, -20);
        Force(tipNode, 1, 0, -30);
        if (fromTip)
            Ortho(m, 0, 1, 0, 1, -800, -400);
        else
            Ortho(m, 0, 1, 800, 1, 0, 400);
        Rows({{L"L", 0, 1.0, 0}, {L"E", 1, 1.0, 1}});
        return m;
    }

    DesignWindowRecords records;
};

// The allowable compression stress of the column sheets at F = 235.
TEST(PlaneSteelColumnAllowables, CompressionAtTheSlendernessesOfTheTable)
{
    const struct {
        double lambda, fcL, fcS;
    } rows[] = {{100, 86.319, 129.479}, {150, 41.538, 62.308}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lambda);
        const double fcL = GetCompressionAllowable(235, r.lambda);
        EXPECT_NEAR(fcL, r.fcL, kTol);
        EXPECT_NEAR(1.5 * fcL, r.fcS, kTol);
    }
}

TEST_F(PlaneSteelChecks, BoxColumnUnderLongTermAndSeismicRows)
{
    const BoxColumns c = BoxColumnFrame();
    AnalyseAndList();
    ASSERT_EQ(records.List(K::SteelColumn), (std::vector<int>{c.up, c.down}));
    CSColumn column(doc, Run(), c.up);
    EXPECT_EQ(column.m_floorI, 1);
    EXPECT_EQ(column.m_floorJ, 2);
    EXPECT_DOUBLE_EQ(column.GetData().storyHeight, 350.0);
    const SteelColumnResult& r = column.Check();
    // A = 30² - 27.6² = 138.24 cm²; I = (30⁴ - 27.6⁴) / 12 = 19143.48 cm⁴;
    // Z = 2 I / 30 = 1276.23 cm³; i = √(I / A) = 11.768 cm; As = 2 x 30 x 1.2
    // = 72 cm². F = 295: Λ = 1500 / √196.67 = 106.96; λ = 350 / 11.768 =
    // 29.74; fcL = 295 (1 - 0.4 μ²) / (1.5 + 2/3 μ²) = 184.25, fcS = 276.38;
    // fb = ftL = 196.67 (closed section), fbS = min(1.5 x 196.67, 295) = 295.
    for (int e = 0; e < 4; ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(r.A[e], 138.24, kTol);
        EXPECT_NEAR(r.Z[e], 1276.2317, kTol);
        EXPECT_NEAR(r.i[e], 11.76775, kTol);
        EXPECT_NEAR(r.As[e], 72.0, kTol);
        EXPECT_NEAR(r.lambda[e], 29.7423, kTol);
        EXPECT_NEAR(r.fcL[e], 184.2523, kTol);
        EXPECT_NEAR(r.fcS[e], 276.3784, kTol);
        EXPECT_NEAR(r.fbL[e], 196.6667, kTol);
        EXPECT_EQ(r.fbS[e], 295);
        // Long-term: N = 500 kN, σ = 500 x 10 / 138.24 = 36.169; no moment:
        // 36.169 / 184.25 = 0.1963 and 36.169 / 196.67 = 0.1839.
        EXPECT_NEAR(r.N[0][e], 500, 1e-6);
        EXPECT_NEAR(r.combined[0][e], 0.19630, kTol);
        EXPECT_NEAR(r.equivalent[0][e], 0.18391, kTol);
        // Seismic row: tube factor 1.2, floor 2's factor 1.25 at both ends.
        EXPECT_EQ(r.tubeFactor[1][e], 1.2);
        EXPECT_NEAR(r.N[1][e], 500, 1e-6);
    }
    EXPECT_EQ(r.floorFactor[1], 1.25);
    // At the foot: in the plane 40 x 3.5 = 140 kN·m, across it 70 kN·m,
    // times kMe 1.5 x 1.25 x 1.2 = 2.25: 315 and 157.5 kN·m, σb = 246.82 and
    // 123.41; each direction adds the other's: 36.169 / 276.38 + 246.82 /
    // 295 + 123.41 / 295 = 1.38589. Shear 40 (20) x 2.25 = 90 (45) kN with
    // kQe 1.0: 40 x 1.25 x 1.2 = 60 (30) kN, τ = 8.333 (4.167):
    // √((36.169 + 246.82)² + 3 x 8.333²) / 295 = 0.96053; across it
    // √((36.169 + 123.41)² + 3 x 4.167²) / 295 = 0.54150.
    EXPECT_NEAR(std::fabs(r.M[1][0]), 315.0, 1e-6);
    EXPECT_NEAR(r.M[1][2], 157.5, 1e-6);
    EXPECT_NEAR(std::fabs(r.Q[1][0]), 60.0, 1e-6);
    EXPECT_NEAR(std::fabs(r.Q[1][2]), 30.0, 1e-6);
    EXPECT_NEAR(r.combined[1][0], 1.38589, kTol);
    EXPECT_NEAR(r.combined[1][2], 1.38589, kTol);
    EXPECT_NEAR(r.equivalent[1][0], 0.96053, kTol);
    EXPECT_NEAR(r.equivalent[1][2], 0.54150, kTol);
    // The head carries no moment: 36.169 / 276.38 = 0.13087.
    EXPECT_NEAR(r.combined[1][1], 0.13087, kTol);
    EXPECT_EQ(std::vector<int>(r.failures, r.failures + 4), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(r.rankText[0], L"FA/FA");
    EXPECT_EQ(r.warnings, L"検定値が1.0を超えています。");

    // column-seismic.txt: both columns, "*NG*" at the foot of each (the
    // i end of A, the j end of B drawn downwards), one designation and
    // "      同 上".
    const std::string sheet = Screen(K::SteelColumn);
    EXPECT_EQ(LinesStartingWith(sheet, " 　　　　:i端").size(), 1u);
    EXPECT_NE(sheet.find("      同 上 |       同 上"), std::string::npos);
    ExpectGoldenSheet("column-seismic.txt", sheet);
}

// A column drawn from its head down keeps its ends (the head is its i end)
// and its moments change sign: its foot, at the j end, shows what the
// upward column shows at its i end.
TEST_F(PlaneSteelChecks, ColumnDrawnDownwardsTurnsItsMoments)
{
    const BoxColumns c = BoxColumnFrame();
    AnalyseAndList();
    CSColumn up(doc, Run(), c.up), down(doc, Run(), c.down);
    const SteelColumnResult& a = up.Check();
    const SteelColumnResult& b = down.Check();
    ASSERT_GT(std::fabs(a.M[1][0]), 300.0);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        for (int e = 0; e < 4; ++e) {
            const int other = e ^ 1; // the same direction at the other end
            EXPECT_NEAR(b.M[k][other], a.M[k][e], 1e-6) << e;
            EXPECT_NEAR(b.N[k][other], a.N[k][e], 1e-6) << e;
            EXPECT_NEAR(b.combined[k][other], a.combined[k][e], 1e-9) << e;
        }
    }
    EXPECT_EQ(std::vector<int>(b.failures, b.failures + 4), (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(PlaneSteelChecks, ColumnWithTheLongTermRowAlone)
{
    const BoxColumns c = BoxColumnFrame();
    Rows({{L"L", 0, 1.0, 0}});
    AnalyseAndList();
    CSColumn column(doc, Run(), c.up);
    const SteelColumnResult& r = column.Check();
    EXPECT_EQ(std::vector<int>(r.failures, r.failures + 4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(r.warnings.IsEmpty());
    // column-long-term-only.txt: both columns with dashes in every
    // short-term row, all "OK".
    const std::string sheet = Screen(K::SteelColumn);
    EXPECT_EQ(LinesStartingWith(sheet, " NSd(kN) | ").size(), 1u);
    EXPECT_NE(sheet.find(" NSd(kN) |       ---      ---      ---      --- |       ---"), std::string::npos);
    ExpectGoldenSheet("column-long-term-only.txt", sheet);
}

// The check does not depend on the unit system the document shows: in the
// tf system the design forces come in kN and kN·m all the same.
TEST_F(PlaneSteelChecks, ColumnInTheTonneForceSystem)
{
    const BoxColumns c = BoxColumnFrame();
    AnalyseAndList();
    const SteelColumnResult kn = CSColumn(doc, Run(), c.up).Check();
    UnitSystem::Select(0);
    doc.m_Unit[0] = 0;
    CSColumn column(doc, Run(), c.up);
    const SteelColumnResult& tf = column.Check();
    for (int k = 0; k < 2; ++k)
        for (int e = 0; e < 4; ++e) {
            EXPECT_NEAR(tf.N[k][e], kn.N[k][e], 1e-9) << k << e;
            EXPECT_NEAR(tf.Q[k][e], kn.Q[k][e], 1e-9) << k << e;
            EXPECT_NEAR(tf.M[k][e], kn.M[k][e], 1e-9) << k << e;
        }
    EXPECT_NEAR(tf.M[1][2], 157.5, 1e-9);
}

// A check group of two columns, cut at half the storey, stands for one
// column of the whole storey: its head, forces and storey height are the
// group's and give the single column's check.
TEST_F(PlaneSteelChecks, ColumnGroupChecksAsOneColumn)
{
    const BoxColumns c = BoxColumnFrame();
    const int s = doc.GetMemb(c.up)->section;
    const int foot = NodeAt(1200, 0, 1, 7), cut = NodeAt(1200, 175, 2), head = NodeAt(1200, 350, 2);
    const int lower = Member(foot, cut, s), upper = Member(cut, head, s);
    for (int m : {lower, upper})
        doc.GetMemb(m)->checkGroup = 0;
    Force(head, 0, 0, -500);
    Force(head, 1, 40, 0);
    Ortho(lower, 1, 20, 7000, 20, 0, 3500);
    AnalyseAndList();
    ASSERT_EQ(records.List(K::SteelColumn), (std::vector<int>{c.up, c.down, lower}));
    CSColumn single(doc, Run(), c.up), group(doc, Run(), lower);
    EXPECT_DOUBLE_EQ(group.m_length, 350.0);
    EXPECT_DOUBLE_EQ(group.GetData().storyHeight, 350.0);
    const SteelColumnResult& a = single.Check();
    const SteelColumnResult& b = group.Check();
    for (int k = 0; k < 2; ++k)
        for (int e = 0; e < 4; ++e) {
            EXPECT_NEAR(b.N[k][e], a.N[k][e], 1e-6) << k << e;
            EXPECT_NEAR(b.M[k][e], a.M[k][e], 1e-6) << k << e;
            EXPECT_NEAR(b.combined[k][e], a.combined[k][e], 1e-9) << k << e;
        }
    EXPECT_EQ(std::vector<int>(b.failures, b.failures + 4), (std::vector<int>{1, 0, 1, 0}));
}

// Sections that differ print the j end first, then the i end, each with
// its rank; a designation the section library cannot read is "*NG*" at
// every end with a warning naming it, never "OK".
TEST_F(PlaneSteelChecks, ColumnSectionsByEnd)
{
    {
        SCOPED_TRACE("different ends");
        const BoxColumns c = BoxColumnFrame(L"□-300x300x12x12", L"□-300x300x9x9");
        AnalyseAndList();
        CSColumn column(doc, Run(), c.up);
        CRecordingDC dc;
        CPoint cursor(0, 0);
        column.CheckAndPrint(dc, cursor, nullptr);
        const std::string sheet = SheetText(dc);
        const size_t j = sheet.find(" □-300x300x9x9("), i = sheet.find(" □-300x300x12x12(FA/FA)\n");
        ASSERT_NE(j, std::string::npos);
        ASSERT_NE(i, std::string::npos);
        EXPECT_LT(j, i);
        EXPECT_EQ(sheet.find("同 上"), std::string::npos);
        EXPECT_NEAR(column.GetResult().A[1], 30 * 30 - 28.2 * 28.2, kTol); // the j end
    }
    {
        SCOPED_TRACE("unreadable designation");
        doc.OnNewDocument();
        RemoveSectionsAndMaterials(doc);
        records = DesignWindowRecords();
        const BoxColumns c = BoxColumnFrame(L"ZZ-300x300");
        AnalyseAndList();
        CSColumn column(doc, Run(), c.up);
        const SteelColumnResult& r = column.Check();
        // Both rows of every end have no number and fail.
        EXPECT_EQ(std::vector<int>(r.failures, r.failures + 4), (std::vector<int>{2, 2, 2, 2}));
        EXPECT_EQ(r.warnings.Find(L"鋼材表にZZ-300x300(-1)の行がありません。\n\r"), 0);
        const std::string sheet = Screen(K::SteelColumn);
        EXPECT_EQ(sheet.find(" OK "), std::string::npos);
        EXPECT_EQ(sheet.find("nan"), std::string::npos);
        EXPECT_NE(sheet.find("! 鋼材表にZZ-300x300(-1)の行がありません。"), std::string::npos);
        EXPECT_EQ(LinesStartingWith(sheet, " 判定結果 | ").at(0),
                  " 判定結果 |      *NG*     *NG*     *NG*     *NG* |      *NG*     *NG*     *NG*     *NG*");
    }
}

// A member whose design-condition number has no record is checked with
// number 0's and says so.
TEST_F(PlaneSteelChecks, MissingConditionFallsBackToNumberZero)
{
    const BoxColumns c = BoxColumnFrame();
    doc.GetMemb(c.up)->reserved = 4;
    AnalyseAndList();
    CSColumn column(doc, Run(), c.up);
    const SteelColumnResult& r = column.Check();
    EXPECT_EQ(r.tubeFactor[1][0], 1.2); // number 0's inner diaphragms
    EXPECT_EQ(r.warnings.Find(L"設計条件4がないため設計条件0で検定します。\n\r"), 0);
}

// The general member's cantilever: the in-plane forces at i end, centre
// and j end on the sheet's x direction, the orthogonal ones on y, the
// unbraced lengths without bracing the length itself.
TEST_F(PlaneSteelChecks, GeneralMemberCantilever)
{
    const int m = Cantilever();
    AnalyseAndList();
    ASSERT_EQ(records.List(K::GeneralMember), (std::vector<int>{m}));
    CSPost post(doc, Run(), m);
    const SteelPostResult& r = post.Check();
    // Long-term: N = 100 kN pushing; in the plane M = 20 x 8 = 160, 80, 0
    // kN·m and Q = 20 kN; across it Mz 8, 4, 0 kN·m and Qy 1 kN (1 at the
    // centre, the larger end shear). E adds 30 kN at the tip: M 400, 200, 0.
    const double M[2][3] = {{160, 80, 0}, {400, 200, 0}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(r.N[0][k], 100.0, 1e-6);
        EXPECT_NEAR(r.N[1][k], 100.0, 1e-6);
        for (int c = 0; c < 2; ++c) {
            EXPECT_NEAR(std::fabs(r.M[c][k]), M[c][k], 1e-6);
            EXPECT_NEAR(std::fabs(r.Q[c][k]), c == 0 ? 20.0 : 50.0, 1e-6);
            EXPECT_NEAR(r.M[c][k + 3], (8.0 - 4.0 * k), 1e-6);
            EXPECT_NEAR(r.Q[c][k + 3], 1.0, 1e-6);
        }
        EXPECT_EQ(r.lb[k], 800.0);
        EXPECT_EQ(r.lb[k + 3], 800.0);
    }
    EXPECT_EQ(r.lkx, 800.0);
    EXPECT_EQ(r.lky, 400.0);
    // i end, long-term (A = 81.92, Zx = 973.865 at the ends with the web
    // left out and welded, Zy = 173.333, ib = 5.3495, 89000 Af/h = 57850):
    // fb1 = 57850 / 800 = 72.3125, fb2 = 235 (2/3 - 4/15 (800 / 5.3495 /
    // 119.84)²) = 59.080, fbxL = 72.3125; about y fbyL = ftL = 156.667; λ =
    // max(800 / 16.743, 400 / 4.602) = 86.919, fcL = 100.2605. σc = 1000 /
    // 81.92 = 12.207, σbx = 160000 / 973.865 = 164.294, σby = 8000 /
    // 173.333 = 46.154: 12.207 / 100.2605 + 164.294 / 72.3125 + 46.154 /
    // 156.667 = 2.68835. The centre (Zx = 1148.243 whole): 12.207 / 100.2605
    // + 69.672 / 72.3125 + 23.077 / 156.667 = 1.23253.
    EXPECT_NEAR(r.fbL[0], 72.3125, kTol);
    EXPECT_NEAR(r.fb2[0], 59.0799, kTol);
    EXPECT_NEAR(r.interaction[0][0], 2.68835, kTol);
    EXPECT_NEAR(r.interaction[0][1], 1.23253, kTol);
    EXPECT_EQ(r.failures[0], 2);
    EXPECT_EQ(r.failures[1], 2);
    EXPECT_EQ(r.failures[2], 0); // the tip carries no moment
    // post-seismic.txt: the cantilever under L and E, "*NG*" at the i end
    // and the centre.
    ExpectGoldenSheet("post-seismic.txt", Screen(K::GeneralMember));

    Rows({{L"L", 0, 1.0, 0}});
    // post-long-term-only.txt: the same member with dashes in every
    // short-term row.
    ExpectGoldenSheet("post-long-term-only.txt", Screen(K::GeneralMember));
}

// A general member whose section the library cannot read is "*NG*" at all
// three positions with the warning naming it.
TEST_F(PlaneSteelChecks, GeneralMemberWithAnUnreadableSection)
{
    Cantilever(0, false, L"ZZ-400x200");
    AnalyseAndList();
    const std::string sheet = Screen(K::GeneralMember);
    EXPECT_EQ(LinesStartingWith(sheet, " 判定結果 | ").at(0), " 判定結果 |      *NG*     *NG*     *NG*");
    EXPECT_NE(sheet.find("! 鋼材表にZZ-400x200(-1)の行がありません。"), std::string::npos);
    EXPECT_EQ(sheet.find("nan"), std::string::npos);
}

// A general member drawn from right to left keeps its ends and its moments
// change sign; a check group of two members is checked with the group's
// forces along the chain, never with zeros.
TEST_F(PlaneSteelChecks, GeneralMemberReversedAndGrouped)
{
    {
        SCOPED_TRACE("drawn from the tip");
        const int forward = Cantilever();
        const int reversed = Cantilever(2000, true);
        AnalyseAndList();
        CSPost a(doc, Run(), forward), b(doc, Run(), reversed);
        const SteelPostResult& ra = a.Check();
        const SteelPostResult& rb = b.Check();
        // The reversed member's i end is its tip: its j end holds the
        // forward one's i end, the centre stays.
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(rb.M[c][2 - k], ra.M[c][k], 1e-6) << c << k;
                EXPECT_NEAR(rb.M[c][5 - k], ra.M[c][k + 3], 1e-6) << c << k;
                EXPECT_NEAR(rb.N[c][2 - k], ra.N[c][k], 1e-6) << c << k;
            }
    }
    {
        SCOPED_TRACE("check group");
        doc.OnNewDocument();
        RemoveSectionsAndMaterials(doc);
        records = DesignWindowRecords();
        const int whole = Cantilever();
        const int s = doc.GetMemb(whole)->section;
        // The same cantilever again 1000 cm lower, cut at 300 cm into a
        // group.
        const int root = NodeAt(0, -700, 1, 7), cut = NodeAt(300, -700, 1), tip = NodeAt(800, -700, 1);
        const int first = Member(root, cut, s), second = Member(cut, tip, s);
        for (int m : {first, second}) {
            doc.GetMemb(m)->checkGroup = 0;
            doc.GetMemb(m)->buckling[1] = 500;
        }
        Force(tip, 0, -100, -20);
        Force(tip, 1, 0, -30);
        Ortho(first, 0, 1, 800, 1, 0, 400);
        AnalyseAndList();
        ASSERT_EQ(records.List(K::GeneralMember), (std::vector<int>{whole, first}));
        CSPost single(doc, Run(), whole), group(doc, Run(), first);
        const SteelPostResult& rs = single.Check();
        const SteelPostResult& rg = group.Check();
        EXPECT_DOUBLE_EQ(group.m_length, 800.0);
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(rg.M[c][k], rs.M[c][k], 1e-6) << c << k;
                EXPECT_NEAR(rg.Q[c][k], rs.Q[c][k], 1e-6) << c << k;
                EXPECT_NEAR(rg.N[c][k], rs.N[c][k], 1e-6) << c << k;
            }
        EXPECT_NEAR(std::fabs(rg.M[1][0]), 400.0, 1e-6);
        EXPECT_EQ(std::vector<int>(rg.failures, rg.failures + 3), std::vector<int>(rs.failures, rs.failures + 3));
    }
}

} // namespace zuv2_steel_column_post_test
