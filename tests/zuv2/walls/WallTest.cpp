// The wall record of the plane frame: its stored layouts, its grid cells
// and its report rows.
#include "tests/zuv2/support/CellRows.h"
#include "tests/zuv2/support/RecordBytes.h"
#include "tests/zuv2/walls/WallModel.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

using namespace zuv2;

namespace {

// Sets every stored field to a distinct non-default value, so a field written in the wrong place
// or dropped by a layout shows up in the byte comparisons.
CWall FilledWall()
{
    const int32_t corner[4] = {3, 4, 7, 8};
    CWall w(L"W-A", CWall::kElementDirect, 2, 18.5, 0.25, corner);
    w.m_dWeightPerArea = 0.00042;
    w.m_nLoadRule = CWall::kColumns;
    w.m_nRigidZoneFoot = 2550;
    w.m_nRigidZoneHead = 4000;
    w.m_dReserved[0] = 1.5;
    w.m_dReserved[1] = -2.5;
    w.m_dSectionA = 900;
    w.m_dSectionAs = 700;
    w.m_dSectionI = 3.5e7;
    w.m_nFlags = 0x12;
    return w;
}

// The bytes of the name, the method, the material, the thickness and the
// weight: the start of every layout.
ByteFixture& Head(ByteFixture& b, const CWall& w)
{
    return b.str(L"W-A").u8(w.m_byMethod).i32(w.m_nMaterial).f64(w.m_dThickness).f64(w.m_dWeightPerArea);
}

// Schema 3 stores, after the shared head, the load rule, the four corners, both rigid zones, the
// opening reduction, the two reserved values, the three typed sections and the flags. The load
// rule 2 is what FilledWall's kColumns stores as.
TEST(PlaneWallRecord, WritesSchemaThreeAndReadsEverySchema)
{
    const CWall w = FilledWall();
    ByteFixture three;
    Head(three.newClass("CWall", 3), w).i32(2).i32(3).i32(4).i32(7).i32(8).i32(2550).i32(4000);
    three.f64(0.25).f64(1.5).f64(-2.5).f64(900).f64(700).f64(3.5e7).i32(0x12);
    CWall stored = w;
    stored.m_nFlags = w.m_nFlags; // the copy keeps its own flags
    EXPECT_EQ(Stored(stored), three.bytes());
    // Reading the bytes back and storing again must give the same bytes, so every schema-3 field
    // survives a round trip.
    const auto back = Loaded<CWall>(three.bytes());
    ASSERT_TRUE(back);
    EXPECT_EQ(Stored(*back), three.bytes());

    // Schema 2 is schema 3 without the three sections, which load as 0 while the other fields keep
    // their values.
    ByteFixture two;
    Head(two.newClass("CWall", 2), w).i32(2).i32(3).i32(4).i32(7).i32(8).i32(2550).i32(4000);
    two.f64(0.25).f64(1.5).f64(-2.5).i32(0x12);
    const auto old2 = Loaded<CWall>(two.bytes());
    ASSERT_TRUE(old2);
    EXPECT_EQ(old2->m_nLoadRule, 2);
    EXPECT_EQ(old2->m_nRigidZoneHead, 4000);
    EXPECT_EQ(old2->m_dSectionA, 0);
    EXPECT_EQ(old2->m_dSectionI, 0);
    EXPECT_EQ(old2->m_nFlags, 0x12u);

    // Schema 1 also lacks the load rule and the rigid zones. Those fields come back as kBeams and
    // 0, and the corners follow the head directly.
    ByteFixture one;
    Head(one.newClass("CWall", 1), w).i32(3).i32(4).i32(7).i32(8).f64(0.25).f64(1.5).f64(-2.5).i32(0x12);
    const auto old1 = Loaded<CWall>(one.bytes());
    ASSERT_TRUE(old1);
    EXPECT_EQ(old1->m_nLoadRule, CWall::kBeams);
    EXPECT_EQ(old1->m_nRigidZoneFoot, 0);
    EXPECT_EQ(old1->m_nCorner[3], 8);
    EXPECT_EQ(old1->m_dOpeningReduction, 0.25);
    EXPECT_EQ(old1->m_dReserved[1], -2.5);

    // A schema above 3 is refused with CArchiveException. The delete would free the object if
    // ReadObject returned one.
    ByteFixture four;
    Head(four.newClass("CWall", 4), w);
    LoadingArchive in(four.bytes(), L"a.zu2");
    EXPECT_THROW(delete in.ar.ReadObject(nullptr), CArchiveException);
}

// Assigning a wall copies its record data, here the name and the sections, but the target keeps
// its own flags and the weight loads it computed before.
TEST(PlaneWallRecord, CopyKeepsTheTargetsFlagsAndLoads)
{
    WallTestModel model;
    int32_t corner[4];
    model.AddPanel(600, 400, corner);
    // The four sides as member paths let the boundary trace succeed, so UpdateWeightLoads yields
    // two loads to check after the assignment.
    model.paths = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
    CWall target(L"T", 0, 0, 20, 0, corner);
    target.m_dWeightPerArea = 0.0003;
    target.m_nFlags = 0x5;
    ASSERT_EQ(target.UpdateWeightLoads(model), 2);
    target = FilledWall();
    EXPECT_EQ(target.GetName(), CString(L"W-A"));
    EXPECT_EQ(target.m_dSectionI, 3.5e7);
    EXPECT_EQ(target.m_nFlags, 0x5u);
    EXPECT_EQ(target.GetWeightLoadCount(), 2);
}

// UnitSystem::Select is a static call, so its choice outlives a test. SetUp and TearDown both
// select system 1, which keeps the switch to 0 in WeightInTheTfSystem from leaking into other
// tests.
class PlaneWallGrid : public testing::Test {
protected:
    void SetUp() override
    {
        UnitSystem::Select(1);
        model.AddPanel(600, 400, corner);
        model.paths = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
    }
    void TearDown() override { UnitSystem::Select(1); }
    WallTestModel model;
    int32_t corner[4];
};

// The rows run in order on one wall, so each row sees what earlier rows left.
TEST_F(PlaneWallGrid, CellsOfEveryColumn)
{
    CWall w(L"W20", CWall::kBrace, 0, 20, 0, corner);
    auto set = [&](int column, const CString& text) { return w.SetCellText(model, column, text); };
    auto get = [&](int column) { return w.GetCellText(model, column); };
    using C = CellChange;
    // Each row holds the column, the typed text, the expected change and the cell's text
    // afterwards. Out-of-range choices are refused unchanged: method 7, load rule 5, and node 9 of
    // a four-node model. Nodes show one-based. Negative thickness, rigid zone and section A are
    // taken as positive, while the opening reduction keeps its sign and is capped at 1. Section A
    // is ignored until the method is a direct one.
    ExpectCellRows({
                       {CWall::kColName, L"LONGWALLNAME1", C::ResultsKept, L"LONGWALLNA"},
                       {CWall::kColName, L"LONGWALLNA", C::Unchanged, L"LONGWALLNA"},
                       {CWall::kColMethod, L"7", C::Unchanged, L"0:ブレース"},
                       {CWall::kColMethod, L"-1", C::ResultsDiscarded, L"1:エレメント"},
                       {CWall::kColMaterial, L"FC21", C::Unchanged, L"1:FC21"},
                       {CWall::kColMaterial, L"3", C::ResultsDiscarded, L"3: ?"},
                       {CWall::kColMaterial, L"FC21", C::ResultsDiscarded, L"1:FC21"},
                       {CWall::kColThickness, L"-25", C::ResultsDiscarded, L"25"},
                       {CWall::kColNode2, L"2", C::Unchanged, L"2"},
                       {CWall::kColNode2, L"9", C::Unchanged, L"2"},
                       {CWall::kColNode2, L"3", C::ResultsDiscarded, L"3"},
                       {CWall::kColRigidZoneFoot, L"-12.345", C::ResultsDiscarded, L"12.35"},
                       {CWall::kColOpeningReduction, L"1.5", C::ResultsDiscarded, L"1"},
                       {CWall::kColOpeningReduction, L"-0.2", C::ResultsDiscarded, L"-0.2"},
                       {CWall::kColOpeningReduction, L"1e400", C::ResultsDiscarded, L"1"}, // at most 1, as 1e308
                       {CWall::kColWeight, L"3", C::ResultsDiscarded, L"3"},
                       {CWall::kColLoadRule, L"5", C::Unchanged, L"1:上下梁"},
                       {CWall::kColLoadRule, L"3", C::ResultsDiscarded, L"3:上梁"},
                       {CWall::kColSectionA, L"400", C::Unchanged, L"0"},
                       {CWall::kColMethod, L"4", C::ResultsDiscarded, L"4:エレメント直接"},
                       {CWall::kColSectionA, L"-400", C::ResultsDiscarded, L"400"},
                       {CWall::kColSectionI, L"2e6", C::ResultsDiscarded, L"2e+06"},
                       {CWall::kColLabels, L"0", C::ResultsKept, L"0:しない"},
                       {CWall::kColLabels, L"0", C::Unchanged, L"0:しない"},
                       {18, L"1", C::Unchanged, L""},
                   },
                   set, get);
    EXPECT_DOUBLE_EQ(w.m_dWeightPerArea, 3.0 / 10000); // kN/m² to kN/cm²
    // The rigid zone is kept in hundredths of the shown value: 12.345 rounds to 1235 and shows as
    // 12.35.
    EXPECT_EQ(w.m_nRigidZoneFoot, 1235);
}

// A brace shows its rigid zones as "-", yet still accepts and stores them. They appear once the
// method is an element.
TEST_F(PlaneWallGrid, RigidZonesShowOnlyForElements)
{
    CWall w(L"W", CWall::kBrace, 0, 20, 0, corner);
    EXPECT_EQ(w.GetCellText(model, CWall::kColRigidZoneHead), CString(L"-"));
    EXPECT_EQ(w.SetCellText(model, CWall::kColRigidZoneHead, L"40"), CellChange::ResultsDiscarded);
    EXPECT_EQ(w.m_nRigidZoneHead, 4000);
    w.m_byMethod = CWall::kElement;
    EXPECT_EQ(w.GetCellText(model, CWall::kColRigidZoneHead), CString(L"40.00"));
}

TEST_F(PlaneWallGrid, WeightInTheTfSystem)
{
    UnitSystem::Select(0);
    CWall w(L"W", CWall::kBrace, 0, 20, 0, corner);
    EXPECT_EQ(w.SetCellText(model, CWall::kColWeight, L"2"), CellChange::ResultsDiscarded);
    // In the tf system 2 tf/m² becomes 2 × 9.80665 kN per 10000 cm², and it reads back as 2.
    EXPECT_NEAR(w.m_dWeightPerArea, 2 * 9.80665 / 10000, 1e-15);
    EXPECT_EQ(w.GetCellText(model, CWall::kColWeight), CString(L"2"));
}

// Each wall gives a fixed-width text entry of two lines and an HTML entry of two table rows.
// Braces print "--" for rigid zones and only A; elements print A, As and Iw.
TEST_F(PlaneWallGrid, ReportRows)
{
    // A 600 x 400 cm panel of E 2050, G 880: brace A = 5365.5 cm² at r 0.2;
    // element A = 20 x 600, As = A x 130 / 153, Iw = 20 x 600³ / 12.
    CWall brace(L"W20", CWall::kBrace, 0, 20, 0.2, corner);
    EXPECT_EQ(brace.GetReportText(model),
              CString(L" W20              1-     2-     3-     4  FC21          20.00      --      --    0.2000\n"
                      L"  ブレース       等価断面性能 A=  5365.5(cm2)   As=     0.0(cm2)   Iw=           0(cm4)\n"));
    EXPECT_EQ(brace.GetReportHtml(model),
              CString(L"<tr><td rowspan=\"2\">W20</td><td>1</td><td>2</td><td>3</td><td>4</td><td>FC21</td><td>20</td>"
                      L"<td>-</td><td>-</td><td>0.2000</td></tr><tr><td colspan=\"4\">置換方法：ブレース</td>"
                      L"<td colspan=\"5\" class = \"textl\">等価断面性能 A=5365.5(cm<sup>2</sup>)</td></tr>\n"));

    // A = 20 × 600 = 12000, As = 12000 × 130 / 153 ≈ 10196.1 and Iw = 20 × 216e6 / 12 = 360000000.
    // The rigid zones 2500 and 3000 print as 25.00 and 30.00.
    CWall element(L"E1", CWall::kElement, 0, 20, 0, corner);
    element.m_nRigidZoneFoot = 2500;
    element.m_nRigidZoneHead = 3000;
    EXPECT_EQ(element.GetReportText(model),
              CString(L" E1               1-     2-     3-     4  FC21          20.00    25.00   30.00   0.0000\n"
                      L"  エレメント     等価断面性能 A= 12000.0(cm2)   As= 10196.1(cm2)   Iw=   360000000(cm4)\n"));
    EXPECT_EQ(element.GetReportHtml(model),
              CString(L"<tr><td rowspan=\"2\">E1</td><td>1</td><td>2</td><td>3</td><td>4</td><td>FC21</td><td>20</td>"
                      L"<td>25</td><td>30</td><td>0.0000</td></tr><tr><td colspan=\"4\">置換方法：エレメント</td>"
                      L"<td colspan=\"5\" class = \"textl\">等価断面性能 A=12000.0(cm<sup>2</sup>)、"
                      L"As=10196.1(cm<sup>2</sup>)、Iw=360000000(cm<sup>4</sup>)</td></tr>\n"));

    // A wall with method kNone writes nothing in either report.
    CWall none(L"N", CWall::kNone, 0, 20, 0, corner);
    EXPECT_TRUE(none.GetReportText(model).IsEmpty());
    EXPECT_TRUE(none.GetReportHtml(model).IsEmpty());
}

} // namespace
