// The plane program's RC column check object on small frames analysed by
// the plane stress calculation: the values against a hand calculation (the
// calculation beside each), the beams' yield strengths capping the seismic
// design shear at the head, a column drawn downwards read at the same ends,
// the fallbacks where a check cannot judge, and its sheets, drawn through
// the design window's RC column kind, against the golden files in
// tests/zuv2/design/golden (README.md says what each shows).
#include "tests/support/GoldenFile.h"
#include "tests/support/SheetText.h"
#include "tests/support/TestPaths.h"
#include "tests/zuv2/document/DocumentFixture.h"
#include "tests/zuv2/support/DesignFrameParts.h"
#include "tests/zuv2/support/PlaneAnalysis.h"

#include "framework/gdi/RecordingDC.h"
#include "zuv2/design/CheckGroups.h"
#include "zuv2/design/DesignSheetKinds.h"
#include "zuv2/design/RColumn.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/DStrs.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/RClmSet.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>
#include <string>
#include <vector>

#ifndef ZUV2_DESIGN_GOLDEN_DIR
#error "ZUV2_DESIGN_GOLDEN_DIR names the folder of the golden sheets"
#endif

namespace zuv2_rc_column_test {

using namespace zuv2;

constexpr double kRColTol = 0.0005;

// A column 60 x 60 cm of FC24 with 5-D25 on each face both ways and hoops
// 43-D13-100, 350 cm high, fixed at its foot (0, 0), its head (0, 350) held
// against sway; RC beams 40 x 80 cm with 3-D22 top and bottom and stirrups
// 2-D10-200 frame into the head from (-600, 350) and towards (600, 350),
// their far ends free (they carry nothing); the column's faces at its head
// 40 cm. Load 0: 1000 kN down at the head; load 1: a moment of 500 kN·m at
// the head. Rows: "L" (long-term, load 0) and, unless longTermOnly, "E"
// (seismic, load 1).
class PlaneRcColumnTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        UnitSystem::Select(1);
        doc.m_Unit[0] = 1;
        RemoveSectionsAndMaterials(doc);
        doc.AddMate(CMate(L"FC24", CMate::kRC, 1, 0));
        run.sheet.lineHeight = 20;
    }
    void TearDown() override { UnitSystem::Select(1); }

    int RcSection(const wchar_t* name, int kind, double b, double D, const wchar_t* bars1, const wchar_t* bars2,
                  const wchar_t* shear)
    {
        // A shear area far beyond the section leaves shear deformation out, so
        // the numbers are those of bending alone.
        CSect s(name, b * D, 1.0e12, b * D * D * D / 12);
        s.m_nMaterial = 0;
        s.m_byMemberKind = static_cast<BYTE>(kind);
        s.m_byShapeCode = 0;
        DesignTextBlock blocks[3];
        for (DesignTextBlock& blk : blocks) {
            blk.b = b * 10;
            blk.D = D * 10;
            blk.concrete = L"FC24";
            blk.bars1 = bars1;
            blk.bars2 = bars2;
            blk.barGrade = L"SD345";
            blk.shear = shear;
            blk.shearGrade = L"SD295";
        }
        s.m_strDesignText = CSectBase::FormatDesignText(blocks, 4.0);
        doc.AddSect(s);
        return doc.GetRecordCount<CSect>() - 1;
    }

    struct Frame {
        int column, left, right, foot, head;
    };
    // x: where the column stands (hundredths of a cm); split: the column
    // as two members of the next check group meeting at mid-height.
    Frame ColumnFrame(bool drawnDownwards = false, bool longTermOnly = false, const wchar_t* columnBars = L"5-D25",
                      int x = 0, bool split = false)
    {
        const int cs = RcSection(L"C1", CSect::kColumn, 60, 60, columnBars, L"5-D25", L"43-D13-100");
        const int gs = RcSection(L"G1", CSect::kBeam, 40, 80, L"3-D22", L"3-D22", L"2-D10-200");
        Frame f{};
        // The analysis turns a member whose i node comes after its j node:
        // a column drawn downwards has its head numbered first.
        if (drawnDownwards) {
            f.head = Node(x, 35000);
            f.foot = Node(x, 0);
        } else {
            f.foot = Node(x, 0);
            f.head = Node(x, 35000);
        }
        const int left = Node(x - 60000, 35000), right = Node(x + 60000, 35000);
        doc.PeekRecord<CNode>(f.foot)->restraint = 7;
        doc.PeekRecord<CNode>(f.head)->restraint = 1;
        const int first = drawnDownwards ? f.head : f.foot, last = drawnDownwards ? f.foot : f.head;
        f.column = doc.GetRecordCount<CMemb>();
        if (split) {
            const int mid = Node(x, 17500);
            const int group = static_cast<int>(run.groups.size());
            Memb(first, mid, cs)->checkGroup = group;
            Memb(mid, last, cs)->checkGroup = group;
        } else {
            Memb(first, last, cs);
        }
        const int columns = doc.GetRecordCount<CMemb>() - f.column;
        Memb(left, f.head, gs);
        f.left = f.column + columns;
        Memb(f.head, right, gs);
        f.right = f.left + 1;
        // The faces at the head.
        for (int m = f.column; m < f.column + columns; ++m)
            for (int end = 0; end < 2; ++end)
                if (doc.GetMemb(m)->GetNodeIndex(end) == f.head)
                    doc.GetMemb(m)->face[end] = doc.GetMemb(m)->face[2 + end] = 4000;
        AddNodalForce(doc, f.head, 0, -1000);
        CNLoad moment;
        moment.m_nNode = f.head;
        moment.m_nLoadNo = 1;
        moment.m_dMY = 50000;
        doc.AddNLoad(moment);
        if (doc.GetRecordCount<CComb>() == 0) {
            doc.AddComb(L"L", 0, 1.0);
            doc.AddComb(L"E", 1, 1.0);
        }
        EXPECT_TRUE(RunPlaneAnalysis(doc).ok());
        if (split) {
            run.groups.emplace_back();
            run.groups.back().m_group = static_cast<int>(run.groups.size()) - 1;
            EXPECT_TRUE(BuildGroupMemberList(doc, run.groups.back()));
        }
        run.sheet.rowCount = longTermOnly ? 1 : 2;
        run.sheet.rowName[0] = L"L";
        run.sheet.rowName[1] = L"E";
        run.sheet.rowKind[0] = DesignSheetState::kLongTerm;
        run.sheet.rowKind[1] = DesignSheetState::kSeismic;
        for (int k = 0; k < 10; ++k)
            doc.m_DesignLoads.index[k] = k < run.sheet.rowCount ? k : -1;
        return f;
    }

    // The RC column sheet of a member drawn as the design window draws it:
    // the kind's headings, then its column object.
    std::string Sheet(int member)
    {
        const DesignSheetKindOf<CZUV2Doc>* kind = nullptr;
        for (const auto& k : PlaneDesignSheetCatalogue().kinds)
            if (k.kind == DesignSheetKind::RcColumn)
                kind = &k;
        EXPECT_NE(kind, nullptr);
        CRecordingDC dc;
        CPoint cursor(50, 0);
        kind->printRowLabels(dc, cursor, run.sheet);
        EXPECT_EQ(cursor.y, 63 * 20);
        cursor.y = 0;
        const int x = cursor.x;
        kind->withColumn(doc, run, member,
                         [&](DesignSheetColumn& column) { column.CheckAndPrint(dc, cursor, nullptr); });
        EXPECT_EQ(cursor.x - x, kind->width(doc, run, member));
        return SheetText(dc);
    }

    DesignRunState run;
};

void ExpectGoldenSheet(const std::string& name, const std::string& text)
{
    ExpectGoldenBytes(text, std::string(TestPath(ZUV2_DESIGN_GOLDEN_DIR)) + "/" + name);
}

TEST_F(PlaneRcColumnTest, SeismicShearAtTheHeadIsCappedByTheBeams)
{
    const Frame f = ColumnFrame();
    CRColumn column(doc, run, f.column);
    // Both beams frame into the head in the frame plane; none across.
    EXPECT_EQ(column.GetBeam(1, 0), f.left);
    EXPECT_EQ(column.GetBeam(1, 1), f.right);
    EXPECT_EQ(column.GetBeam(1, 2), -1);
    EXPECT_EQ(column.GetBeam(0, 0), -1);
    EXPECT_EQ(column.GetColumn(1), -1);
    EXPECT_EQ(column.GetData().geometry.lowerEnd, 0);
    const RcColumnResult& r = column.Check();
    const RcColumnSection& s = r.section;
    // Hoops 43-D13-100: 4-D13 across X, 3-D13 across Y, 100 mm, dh = 1.3.
    EXPECT_EQ(s.hoop[0], L"4-D13");
    EXPECT_EQ(s.hoop[2], L"3-D13");
    // d = 60 - (4 + 1.1 x (1.3 + 2.5 / 2)) = 53.195, j = 46.546; 16 bars
    // of D25: pg = 81.12 / 36 = 2.253 %.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(r.d[k], 53.195, 1e-9);
        EXPECT_NEAR(s.pg[k], 81.12 / 36, 1e-9);
        EXPECT_NEAR(r.N[0][k], 1000, 1e-6);
        // Qc = 74 x (1 + 1000 x 1000 / (1500 x 3600)) x 60 x 46.546 x 0.065
        // x 0.72 / (310 / 106.39 + 1.7) / 10; the seismic row's axial
        // force is 1000 + α1 x 0.
        EXPECT_NEAR(r.Qc[0][k], 248.44738, kRColTol);
        EXPECT_NEAR(r.Qc[1][k], 248.44738, kRColTol);
        // Ma at N = 1000 kN with 25.35 cm² on each face; QaL = 1.0 x 0.73
        // x 60 x 46.546 / 10.
        EXPECT_NEAR(r.Ma[0][k], 245.43812, kRColTol);
        EXPECT_NEAR(r.Ma[1][k], 520.22674, kRColTol);
        EXPECT_NEAR(r.Qa[0][k], 203.86984, kRColTol);
    }
    // Seismic row, X: the head's 500 kN·m carries half over to the fixed
    // foot: 500 and 250 kN·m in double curvature, shear 750 / 3.5 =
    // 214.29 kN. Ultimate moments at N = 1000: 0.5 x 1000 x 0.6 (1 - 1000 /
    // 8640) + 0.8 x 25.35e-4 x 345000 x 0.6 = 685.074 kN·m; the head's is
    // capped by the two beams' yield strengths (one with its top bars, one
    // with its bottom bars in tension), 2 x 0.9 x 11.61e-4 x 345000 x
    // 0.7369 = 531.291 kN·m. ① = 2 x 214.29 = 428.57; ② = 100 x (685.074 +
    // 531.291) / 310 = 392.376: ③ takes ②.
    EXPECT_NEAR(std::fabs(r.M[1][1]), 500, 1e-6);
    EXPECT_NEAR(std::fabs(r.M[1][0]), 250, 1e-6);
    EXPECT_LT(r.M[1][0] * r.M[1][1], 0.0);
    EXPECT_NEAR(std::fabs(r.QS[1][1]), 214.28571, kRColTol);
    EXPECT_NEAR(std::fabs(r.sumC[1][1]), 685.07378, kRColTol);
    EXPECT_NEAR(std::fabs(r.sumG[1][1]), 531.29090, kRColTol);
    EXPECT_NEAR(r.Mu[1][1], r.sumG[1][1], 1e-12);
    EXPECT_NEAR(std::fabs(r.QSd[1][1]), 392.37570, kRColTol);
    EXPECT_NEAR(std::fabs(r.QSd[1][0]), 392.37570, kRColTol);
    // QaS = 60 x 46.546 (1.095 + 0.5 x 295 x (0.008467 - 0.002)) / 10 =
    // 572.185; M/Ma = 500 / 520.227.
    EXPECT_NEAR(r.Qa[1][1], 572.18537, kRColTol);
    EXPECT_NEAR(r.rQ[1][1], 392.37570 / 572.18537, kRColTol);
    EXPECT_NEAR(r.rM[1][1], 500 / 520.22674, kRColTol);
    // The plane has no beams across: no strength sum, no beam depth and no
    // anchorage in Y. X at the head: two beams, lb = 0.7 x 345 x 2.5 / (10
    // x 1.5) = 40.25, La = 80 - 7.
    EXPECT_EQ(r.sumG[1][3], 0.0);
    EXPECT_NEAR(r.lb[1], 40.25, 1e-9);
    EXPECT_EQ(r.lb[3], 0.0);
    EXPECT_NEAR(r.La[1], 73.0, 1e-9);
    EXPECT_EQ(r.La[3], 0.0);
    // Development length at the head in X: 0.25 x 1.1 x 345 x 2.5 / (2.215
    // x 1.2) = 89.24, plus 60 - 4 - 1.1 x (1.25 + 1.3) = 53.195 in the
    // seismic row, whose |QSd| exceeds Qc.
    EXPECT_NEAR(r.ld[1], 142.43033, kRColTol);
    EXPECT_EQ(r.gLd[1], 1);
    EXPECT_EQ(std::vector<int>(r.failures, r.failures + 4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(r.warnings.IsEmpty()) << r.warnings.ToUtf8();

    // rc-column-seismic.txt: this column under L and E, the head's design shear capped by the beams, all "OK".
    ExpectGoldenSheet("rc-column-seismic.txt", Sheet(f.column));
}

// Drawn from its head down to its foot the column keeps its ends (end i is
// now the head) and its moments turn: end i of the reversed column shows
// what end j of an upright one beside it shows, the beams' cap included.
TEST_F(PlaneRcColumnTest, ColumnDrawnDownwardsReadsTheSameAtItsHead)
{
    const Frame up = ColumnFrame();
    const Frame down = ColumnFrame(true, false, L"5-D25", 300000);
    CRColumn upright(doc, run, up.column);
    CRColumn reversed(doc, run, down.column);
    EXPECT_EQ(reversed.GetData().geometry.lowerEnd, 1);
    EXPECT_EQ(reversed.GetBeam(0, 0), down.left);
    EXPECT_EQ(reversed.GetBeam(0, 1), down.right);
    const RcColumnResult& u = upright.Check();
    const RcColumnResult& r = reversed.Check();
    const double pairs[][2] = {{u.M[0][1], r.M[0][0]},       {u.M[1][1], r.M[1][0]},
                               {u.M[1][0], r.M[1][1]},       {std::fabs(u.QSd[1][1]), std::fabs(r.QSd[1][0])},
                               {u.sumG[1][1], r.sumG[1][0]}, {u.rM[1][1], r.rM[1][0]},
                               {u.rQ[1][1], r.rQ[1][0]},     {u.ld[1], r.ld[0]}};
    for (const auto& p : pairs)
        EXPECT_NEAR(p[1], p[0], 1e-6) << &p - pairs;
    EXPECT_NEAR(std::fabs(r.sumG[1][0]), 531.29090, kRColTol);
    EXPECT_NEAR(std::fabs(r.M[1][0]), 500, 1e-6);
}

// Across the frame (Y) the seismic row takes the orthogonal-direction
// stresses; no beam frames in across the plane, so the head's ultimate
// moment in Y is capped to nothing and formula ② takes the foot's alone.
TEST_F(PlaneRcColumnTest, AcrossTheFrameTheHeadHasNoBeamStrength)
{
    CDStrs across;
    across.member = 0; // the column, the first member
    across.loadNo = 1;
    across.qyi = across.qyj = 150.0;
    across.mzi = 20000.0;  // 200 kN·m at the foot
    across.mzj = -40000.0; // -400 kN·m at the head
    doc.AddDStrs(across);
    const Frame f = ColumnFrame();
    ASSERT_EQ(f.column, 0);
    CRColumn column(doc, run, f.column);
    const RcColumnResult& r = column.Check();
    EXPECT_NEAR(r.M[1][2], 200.0, 1e-6);
    EXPECT_NEAR(r.M[1][3], -400.0, 1e-6);
    // The ultimate moments are those of X (the square section, the same
    // bars): 685.074 at the foot; the head's is capped by ΣgMyu = 0. ② =
    // 100 x 1.0 x 685.074 / 310 = 220.992; ① = 0 + 2 x 150 = 300: ③ takes ②.
    EXPECT_NEAR(std::fabs(r.sumC[1][3]), 685.07378, kRColTol);
    EXPECT_EQ(r.sumG[1][3], 0.0);
    EXPECT_EQ(r.Mu[1][3], 0.0);
    EXPECT_NEAR(std::fabs(r.QSd[1][2]), 685.07378 / 3.1, kRColTol);
    EXPECT_NEAR(std::fabs(r.QSd[1][3]), 685.07378 / 3.1, kRColTol);
}

// A check group of two members stands for the whole column: its chain's
// ends, height and faces. Upright, it reads as the single column; with its
// nodes numbered from the head down its chain runs downwards (reversed),
// its moments turn and end i is the head, as for a single column drawn
// downwards.
TEST_F(PlaneRcColumnTest, ColumnGroupReadsAsOneColumnEitherWay)
{
    const Frame single = ColumnFrame();
    const Frame up = ColumnFrame(false, false, L"5-D25", 300000, true);
    CRColumn one(doc, run, single.column);
    CRColumn upright(doc, run, up.column);
    EXPECT_EQ(upright.m_position, run.groups[0].m_position);
    EXPECT_DOUBLE_EQ(upright.m_length, 350.0);
    EXPECT_DOUBLE_EQ(upright.GetData().geometry.height, 350.0);
    EXPECT_DOUBLE_EQ(upright.GetData().geometry.face[1], 40.0);
    EXPECT_EQ(upright.GetData().geometry.lowerEnd, 0);
    const RcColumnResult& s = one.Check();
    const RcColumnResult& u = upright.Check();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(u.M[1][k], s.M[1][k], 1e-6);
        EXPECT_NEAR(u.QSd[1][k], s.QSd[1][k], 1e-6);
        EXPECT_NEAR(u.sumG[1][k], s.sumG[1][k], 1e-6);
    }

    const Frame down = ColumnFrame(true, false, L"5-D25", 600000, true);
    ASSERT_TRUE(run.groups[1].m_reversed);
    CRColumn reversed(doc, run, down.column);
    EXPECT_EQ(reversed.GetData().geometry.lowerEnd, 1);
    const RcColumnResult& r = reversed.Check();
    EXPECT_NEAR(r.M[1][0], s.M[1][1], 1e-6);
    EXPECT_NEAR(r.M[1][1], s.M[1][0], 1e-6);
    EXPECT_NEAR(r.sumG[1][0], s.sumG[1][1], 1e-6);
    EXPECT_NEAR(r.rQ[1][0], s.rQ[1][1], 1e-6);
}

// One load row: the short-term rows show dashes, no axial-force warning.
TEST_F(PlaneRcColumnTest, LongTermRowAloneShowsDashes)
{
    const Frame f = ColumnFrame(false, true);
    const std::string sheet = Sheet(f.column);
    EXPECT_NE(sheet.find("      ---"), std::string::npos);
    EXPECT_EQ(sheet.find("*NG*"), std::string::npos);
    // rc-column-long-term-only.txt: the column under L alone, dashes in the short-term rows, all "OK".
    ExpectGoldenSheet("rc-column-long-term-only.txt", sheet);
}

// A column whose X bars cannot be read is never "OK": its X ends are "*NG*"
// with the warning naming the cause.
TEST_F(PlaneRcColumnTest, ColumnWithoutReadableBarsIsNg)
{
    const Frame f = ColumnFrame(false, false, L"");
    CRColumn column(doc, run, f.column);
    const RcColumnResult& r = column.Check();
    EXPECT_GE(r.failures[0], 1);
    EXPECT_GE(r.failures[1], 1);
    EXPECT_NE(r.warnings.Find(rcwarn::kNoMainBars), -1) << r.warnings.ToUtf8();
    const std::string sheet = Sheet(f.column);
    EXPECT_NE(sheet.find("*NG*"), std::string::npos);
    EXPECT_EQ(sheet.find("nan"), std::string::npos);
    EXPECT_EQ(sheet.find("inf"), std::string::npos);
}

// A condition number without a record: number 0, and the sheet says so.
TEST_F(PlaneRcColumnTest, MissingDesignConditionFallsBackToNumberZero)
{
    const Frame f = ColumnFrame();
    auto* set = dynamic_cast<CRClmSet*>(doc.FindSetting(CSetting::kRcColumn, 0));
    ASSERT_NE(set, nullptr);
    set->m_dN = 3.0;
    doc.GetMemb(f.column)->reserved = 7;
    CRColumn column(doc, run, f.column);
    EXPECT_EQ(column.GetData().setting.m_dN, 3.0);
    EXPECT_EQ(column.Check().warnings.Find(L"設計条件7がないため設計条件0で検定します。"), 0);
}

} // namespace zuv2_rc_column_test
