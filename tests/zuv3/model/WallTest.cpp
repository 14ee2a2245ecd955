#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "support/DocumentArchive.h"
#include "tests/support/ByteFixture.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class WallRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        UnitSystem::Select(1);
        // A 600 x 300 cm wall in the X-Z plane: nodes 0, 1 at the foot, 2, 3
        // at the head.
        Node(0, 0);
        Node(600, 0);
        Node(0, 300);
        Node(600, 300);
        CMate concrete;
        concrete.SetName(L"Fc21");
        concrete.m_dYoungModulus = 2300;
        concrete.m_dShearModulus = 1000;
        doc.AddMate(concrete);
        CMate other;
        other.SetName(L"2Fc");
        doc.AddMate(other);
    }
    void TearDown() override { UnitSystem::Select(1); }
    void Node(double x, double z)
    {
        CNode n;
        n.m_nX = static_cast<int>(x * 100);
        n.m_nZ = static_cast<int>(z * 100);
        doc.AddNode(n);
    }
    CWall Sample() const
    {
        const int corners[4] = {0, 1, 2, 3};
        CWall w(L"EW1", CWall::kElement, 0, corners, 18.0, 0.25);
        w.m_nLoadRule = CWall::kColumns;
        w.m_nRigidZoneFoot = 1500;
        w.m_nRigidZoneHead = -250;
        w.m_dWeightPerArea = 0.0005;
        w.m_dReserved[0] = 1.5;
        w.m_dReserved[1] = -2.5;
        w.m_dSectionA = 111;
        w.m_dSectionAs = 222;
        w.m_dSectionI = 333;
        w.m_nFlags = 0x5;
        return w;
    }
    // The fields of a wall record from the name to the rigid zones.
    static ByteFixture& Head(ByteFixture& b, const wchar_t* name, int method, double weight)
    {
        b.str(name).u8(static_cast<uint8_t>(method)).i32(1).f64(15.0).f64(weight).i32(3);
        b.i32(3).i32(2).i32(1).i32(0).i32(700).i32(800);
        return b.f64(0.125).f64(7).f64(8);
    }
    CWall* Read(const ByteFixture& b, const wchar_t* file)
    {
        DocumentLoadingArchive in(b.bytes(), file, doc);
        auto* w = static_cast<CWall*>(in.ar.ReadObject(RUNTIME_CLASS(CWall)));
        EXPECT_EQ(in.ar.BytesRemaining(), 0u);
        return w;
    }
    CZUV3Doc doc;
    ScriptedMessageBoxes boxes;
};

} // namespace

TEST_F(WallRecord, NewWallDefaults)
{
    const CWall w;
    EXPECT_EQ(w.GetName(), CString(L"W20"));
    EXPECT_EQ(w.m_dThickness, 20.0);
    EXPECT_EQ(w.m_byMethod, CWall::kBrace);
    EXPECT_EQ(w.m_nLoadRule, CWall::kBeams);
    EXPECT_EQ(w.m_nFlags, 0x7FFFFFFFu);
    CString text;
    w.GetCellText(doc, 13, text);
    EXPECT_EQ(text, CString(L"1:上下梁"));
    w.GetCellText(doc, 17, text);
    EXPECT_EQ(text, CString(L"1:する"));
    EXPECT_EQ(CWall(L"ABCDEFGHIJKL").GetName(), CString(L"ABCDEFGHIJ"));
}

TEST_F(WallRecord, CopyLeavesFlagsAndSelectionBehind)
{
    CWall a = Sample();
    a.m_bSelected = true;
    CWall b;
    b = a;
    EXPECT_EQ(b.GetName(), CString(L"EW1"));
    EXPECT_EQ(b.m_nRigidZoneHead, -250);
    EXPECT_EQ(b.m_dReserved[1], -2.5);
    EXPECT_EQ(b.m_dSectionI, 333);
    EXPECT_EQ(b.m_nFlags, CWall::kDefaultFlags);
    EXPECT_FALSE(b.m_bSelected);
}

TEST_F(WallRecord, CurrentLayoutIsTheHandBuiltOneAndReadsBack)
{
    const CWall w = Sample();
    ByteFixture expected;
    expected.newClass("CWall", 3);
    expected.str(L"EW1").u8(1).i32(0).f64(18.0).f64(0.0005).i32(2);
    expected.i32(0).i32(1).i32(2).i32(3).i32(1500).i32(-250);
    expected.f64(0.25).f64(1.5).f64(-2.5).f64(111).f64(222).f64(333).i32(5);
    CMemFile f;
    f.SetFilePath(L"a.zu3");
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(&w);
    }
    EXPECT_EQ(f.Data(), expected.bytes());

    CWall* back = Read(expected, L"a.zu3");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetName(), CString(L"EW1"));
    EXPECT_EQ(back->m_dWeightPerArea, 0.0005);
    EXPECT_EQ(back->m_nRigidZoneHead, -250);
    EXPECT_EQ(back->m_dSectionAs, 222);
    EXPECT_EQ(back->m_nFlags, 5u);
    delete back;
}

TEST_F(WallRecord, SchemaOneKeepsZeroSectionAndOldFilesConvertTheWeightOnce)
{
    UnitSystem::Select(0); // tf system
    doc.m_nFileDataVersion = 202;
    ByteFixture b;
    b.newClass("CWall", 1);
    Head(b, L"LongWallName12", CWall::kElementDirect, 0.3).i32(0x2);
    CWall* w = Read(b, L"old.zu3");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetName(), CString(L"LongWallNa"));
    EXPECT_EQ(w->m_dSectionA, 0);
    EXPECT_EQ(w->m_dSectionI, 0);
    EXPECT_EQ(w->m_nFlags, 0x3u); // shown again
    EXPECT_DOUBLE_EQ(w->m_dWeightPerArea, 0.3 * 0.000980665);
    EXPECT_EQ(w->m_nCorner[0], 3);
    EXPECT_EQ(w->m_nRigidZoneHead, 800);
    delete w;

    doc.m_nFileDataVersion = 203;
    ByteFixture c;
    c.newClass("CWall", 3);
    Head(c, L"W", 1, 0.3).f64(1).f64(2).f64(3).i32(0);
    w = Read(c, L"new.zu3");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_dWeightPerArea, 0.3);
    EXPECT_EQ(w->m_dSectionAs, 2);
    delete w;
}

TEST_F(WallRecord, UnknownSchemaEndsTheLoad)
{
    ByteFixture b;
    b.newClass("CWall", 2);
    Head(b, L"W", 0, 0).f64(1).f64(2).f64(3).i32(0);
    DocumentLoadingArchive in(b.bytes(), L"x.zu3", doc);
    EXPECT_THROW(in.ar.ReadObject(RUNTIME_CLASS(CWall)), CArchiveException);
}

TEST_F(WallRecord, PlaneFrameRecordIsReadAsStoredWhateverItsSchema)
{
    doc.m_nFileDataVersion = 150;
    ByteFixture b;
    b.newClass("CWall", 1);
    Head(b, L"PW", 4, 0.4).f64(10).f64(20).f64(30).i32(0x2);
    CWall* w = Read(b, L"frame.zu2");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_byMethod, 4);
    EXPECT_EQ(w->m_dSectionA, 10);
    EXPECT_EQ(w->m_dSectionI, 30);
    EXPECT_EQ(w->m_nFlags, 0x2u);      // no display fix
    EXPECT_EQ(w->m_dWeightPerArea, 0.4); // no unit conversion
    delete w;
}

TEST_F(WallRecord, GridCellsAcceptAndRefuseAsTheColumnsSay)
{
    CWall w = Sample();
    w.m_byMethod = CWall::kBrace;
    CString text;
    // A brace shows no rigid zones but takes them; they appear with method 1.
    w.GetCellText(doc, 9, text);
    EXPECT_EQ(text, CString(L"-"));
    EXPECT_EQ(w.SetCellText(doc, 9, L"-12.3456"), CellChange::ResultsDiscarded);
    EXPECT_EQ(w.m_nRigidZoneFoot, 1235);
    EXPECT_EQ(w.SetCellText(doc, 2, L"1"), CellChange::ResultsDiscarded);
    w.GetCellText(doc, 9, text);
    EXPECT_EQ(text, CString(L"12.35"));

    const struct {
        int column;
        const wchar_t* text;
        int result;
    } cases[] = {
        {1, L"EW1", 0},          {1, L"NEW", 2},          {2, L"5", 0},           {2, L"-3", 1},
        {4, L"-25", 1},          {4, L"25", 0},           {5, L"4", 1},           {5, L"5", 0},
        {6, L"0", 0},            {11, L"1.5", 1},         {11, L"7", 0},          {12, L"7", 1},
        {13, L"4", 1},           {13, L"5", 0},           {14, L"100", 1},        {15, L"100", 0},
        {17, L"1", 2},           {17, L"1", 0},           {18, L"1", 0},          {0, L"1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(w.SetCellText(doc, c.column, c.text), static_cast<CellChange>(c.result)) << c.column << " " << CString(c.text).ToUtf8();
    EXPECT_EQ(w.m_byMethod, CWall::kBraceDirect);
    EXPECT_EQ(w.m_dThickness, 25);
    EXPECT_EQ(w.m_nCorner[0], 3);
    EXPECT_EQ(w.m_dOpeningReduction, 1.0);
    EXPECT_DOUBLE_EQ(w.m_dWeightPerArea, 0.0007);
    EXPECT_EQ(w.m_dSectionA, 100);
    EXPECT_EQ(w.m_nFlags & 2u, 2u);
    EXPECT_EQ(w.SetCellText(doc, 11, L"-0.2"), CellChange::ResultsDiscarded);
    EXPECT_EQ(w.m_dOpeningReduction, -0.2);

    // A material is found by its name, also when the name begins with a
    // number; otherwise by its number from 1.
    EXPECT_EQ(w.SetCellText(doc, 3, L"2Fc"), CellChange::ResultsDiscarded);
    EXPECT_EQ(w.m_nMaterial, 1);
    EXPECT_EQ(w.SetCellText(doc, 3, L"1:Fc21"), CellChange::ResultsDiscarded);
    EXPECT_EQ(w.m_nMaterial, 0);
    EXPECT_EQ(w.SetCellText(doc, 3, L"0"), CellChange::Unchanged);
    w.GetCellText(doc, 3, text);
    EXPECT_EQ(text, CString(L"1:Fc21"));
    w.m_nMaterial = 7;
    w.GetCellText(doc, 3, text);
    EXPECT_EQ(text, CString(L"8: ?"));
    w.GetCellText(doc, 18, text);
    EXPECT_EQ(text, CString());
    w.m_byMethod = 9;
    w.GetCellText(doc, 2, text);
    EXPECT_EQ(text, CString(L"???"));
}

TEST_F(WallRecord, ChoiceLists)
{
    ChoiceList c;
    EXPECT_EQ(CWall::GetColumnChoices(doc, 2, c), 5);
    EXPECT_EQ(c[4], CString(L"4:エレメント直接"));
    EXPECT_EQ(CWall::GetColumnChoices(doc, 3, c), 3);
    EXPECT_EQ(CWall::GetColumnChoiceCount(doc, 3), 3);
    EXPECT_EQ(c[0], CString(L"0:新規"));
    EXPECT_EQ(c[2], CString(L"2:2Fc"));
    EXPECT_EQ(CWall::GetColumnChoices(doc, 13, c), 5);
    EXPECT_EQ(CWall::GetColumnChoices(doc, 17, c), 2);
    EXPECT_EQ(CWall::GetColumnChoiceCount(doc, 4), 0);
}

TEST_F(WallRecord, ReportRowsCarryTheEquivalentSection)
{
    const int corners[4] = {0, 1, 2, 3};
    // Method 1 on the 600 x 300 wall, t = 20: A = 12000, As = 12000 * 130 /
    // 153, I = 20 * 600^3 / 12.
    CWall element(L"EW1", CWall::kElement, 0, corners, 20.0, 0.0);
    element.m_nRigidZoneFoot = 1500;
    element.m_nRigidZoneHead = 2550;
    EXPECT_EQ(element.GetReportText(doc),
              CString(L"    EW1          1-     2-     3-     4     Fc21      20.00    15.00   25.50   0.0000\n"
                      L"  エレメント    等価断面性能 A= 12000.0(cm2)   As= 10196.1(cm2)   Iw=   360000000(cm4)\n"));
    EXPECT_EQ(element.GetReportHtml(doc),
              CString(L"<tr><td rowspan=\"2\">EW1</td><td>1</td><td>2</td><td>3</td><td>4</td><td>Fc21</td><td>20</td>"
                      L"<td>15</td><td>25.5</td><td>0.0000</td></tr>"
                      L"<tr><td colspan=\"4\">置換方法：エレメント</td><td colspan=\"5\" class = \"textl\">等価断面性能 "
                      L"A=12000(cm<sup>2</sup>)、As=10196(cm<sup>2</sup>)、Iw=360000000(cm<sup>4</sup>)</td></tr>\n"));

    // Method 3 with A = 5000 and r = 0.2: the brace area is 4000.
    CWall brace(L"B<1>", CWall::kBraceDirect, 5, corners, 15.0, 0.2);
    brace.m_dSectionA = 5000;
    EXPECT_EQ(brace.GetReportText(doc),
              CString(L"    B<1>         1-     2-     3-     4  Undefined    15.00      --      --    0.2000\n"
                      L"   ブレース     等価断面性能 A=  4000.0(cm2)   As=     0.0(cm2)   Iw=           0(cm4)\n"));
    EXPECT_EQ(brace.GetReportHtml(doc),
              CString(L"<tr><td rowspan=\"2\">B&lt;1&gt;</td><td>1</td><td>2</td><td>3</td><td>4</td><td>Undefined</td>"
                      L"<td>15</td><td>-</td><td>-</td><td>0.2000</td></tr>"
                      L"<tr><td colspan=\"4\">置換方法：ブレース</td><td colspan=\"5\" class = \"textl\">等価断面性能 "
                      L"A=4000.0(cm<sup>2</sup>)</td></tr>\n"));

    CWall none(L"N", CWall::kNone, 0, corners, 15.0, 0.0);
    EXPECT_TRUE(none.GetReportText(doc).IsEmpty());
    EXPECT_TRUE(none.GetReportHtml(doc).IsEmpty());
}

TEST_F(WallRecord, CornersGivenInAnyOrderAreSorted)
{
    const int orders[][4] = {{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 3, 1}, {1, 3, 0, 2}, {3, 0, 2, 1}};
    for (const auto& o : orders) {
        CWall w(L"W", 0, 0, o, 20, 0);
        EXPECT_TRUE(w.SortCorners(doc));
        EXPECT_EQ(w.m_nCorner[0], 0);
        EXPECT_EQ(w.m_nCorner[1], 1);
        EXPECT_EQ(w.m_nCorner[2], 2);
        EXPECT_EQ(w.m_nCorner[3], 3);
    }
}

TEST_F(WallRecord, ScreenHelpersUseTheCornerPoints)
{
    const int corners[4] = {0, 1, 2, 3};
    CWall w(L"W", 0, 0, corners, 20, 0);
    const CPoint pts[4] = {{10, 50}, {90, 52}, {12, 5}, {95, 3}};
    for (int i = 0; i < 4; ++i)
        doc.m_NodeArray[i]->m_ptScreen = pts[i];
    EXPECT_EQ(w.GetScreenCenter(doc), CPoint(51, 27));
    const CRect r = w.GetScreenRect(doc);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 3);
    EXPECT_EQ(r.right, 95);
    EXPECT_EQ(r.bottom, 52);
    doc.m_rcVisible = CRect(0, 0, 100, 100);
    EXPECT_TRUE(w.IsVisible(doc));
    doc.m_rcVisible = CRect(0, 0, 95, 100); // the right edge lies outside
    EXPECT_FALSE(w.IsVisible(doc));
    doc.m_rcVisible = CRect(0, 0, 100, 100);
    w.m_nFlags = 0;
    EXPECT_FALSE(w.IsVisible(doc));
}
