#include "framework/base/File.h"
#include "support/DocumentArchive.h"
#include "tests/support/ByteFixture.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Node.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

class NodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        UnitSystem::Select(1);
    }
    void TearDown() override { UnitSystem::Select(1); }
    CZUV3Doc doc;
};

CNode SampleNode()
{
    CNode n;
    n.m_nNumber = 12;
    n.m_nX = 1234;
    n.m_nY = -50;
    n.m_nZ = 30000;
    n.m_nRestraint = 0x407;
    n.m_nSkew[0] = 3000;
    n.m_nSkew[1] = -1550;
    n.m_nSkew[2] = 0;
    n.m_nReserved = 77;
    n.m_byFrame[0] = 1;
    n.m_byFrame[1] = 2;
    n.m_byFrame[2] = 250;
    n.m_bySkewOrder = 5;
    n.m_dWeight = 12.5;
    n.m_dCalcWeight = 3.25;
    n.m_dUplift = 40;
    n.m_nFloorHeight = -150;
    n.m_nState = 0x7;
    n.UpdateReactionBits();
    return n;
}

void ExpectSameStoredFields(const CNode& a, const CNode& b)
{
    EXPECT_EQ(a.m_nNumber, b.m_nNumber);
    EXPECT_EQ(a.m_nX, b.m_nX);
    EXPECT_EQ(a.m_nY, b.m_nY);
    EXPECT_EQ(a.m_nZ, b.m_nZ);
    EXPECT_EQ(a.m_nRestraint, b.m_nRestraint);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a.m_nSkew[i], b.m_nSkew[i]);
        EXPECT_EQ(a.m_byFrame[i], b.m_byFrame[i]);
    }
    EXPECT_EQ(a.m_nReserved, b.m_nReserved);
    EXPECT_EQ(a.m_bySkewOrder, b.m_bySkewOrder);
    EXPECT_EQ(a.m_dWeight, b.m_dWeight);
    EXPECT_EQ(a.m_dCalcWeight, b.m_dCalcWeight);
    EXPECT_EQ(a.m_dUplift, b.m_dUplift);
    EXPECT_EQ(a.m_nFloorHeight, b.m_nFloorHeight);
    EXPECT_EQ(a.m_nState, b.m_nState);
}

} // namespace

// ---- file layouts ----

TEST_F(NodeTest, CurrentLayoutIsTheHandBuiltOneAndReadsBack)
{
    const CNode n = SampleNode();
    ByteFixture expected;
    expected.newClass("CNode", 2);
    expected.i32(12).i32(1234).i32(-50).i32(30000).i32(0x407);
    expected.i32(3000).i32(-1550).i32(0).i32(77);
    expected.u8(1).u8(2).u8(250).u8(5);
    expected.f64(12.5).f64(3.25).f64(40).i32(-150).i32(n.m_nState).i32(0).i32(0).i32(0);

    CMemFile f;
    f.SetFilePath(L"a.zu3");
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(&n);
    }
    EXPECT_EQ(f.Data(), expected.bytes());

    DocumentLoadingArchive in(f.Data(), L"a.zu3", doc);
    CNode* back = static_cast<CNode*>(in.ar.ReadObject(RUNTIME_CLASS(CNode)));
    ASSERT_NE(back, nullptr);
    ExpectSameStoredFields(*back, n);
    EXPECT_FALSE(back->m_bSelected);
    delete back;
}

TEST_F(NodeTest, SchemaOneRecordGetsSkewOrderAndDerivedBits)
{
    ByteFixture b;
    b.newClass("CNode", 1);
    b.i32(3).i32(100).i32(200).i32(300).i32(0x3B); // restraint X, Y, rotations
    b.i32(0).i32(0).i32(4500);                     // rz = 45 degrees, no reserved field
    b.u8(7).u8(8).u8(9).u8(0);                     // frames, skew order 0
    b.f64(1.5).f64(2.5).f64(3.5).i32(25).i32(0);   // no spare fields
    DocumentLoadingArchive in(b.bytes(), L"old.zu3", doc);
    CNode* n = static_cast<CNode*>(in.ar.ReadObject(RUNTIME_CLASS(CNode)));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->m_nSkew[2], 4500);
    EXPECT_EQ(n->m_bySkewOrder, 1);
    EXPECT_EQ(n->m_nReserved, 0);
    EXPECT_EQ(n->m_byFrame[2], 9);
    EXPECT_EQ(n->m_dUplift, 3.5);
    EXPECT_EQ(n->m_nFloorHeight, 25);
    // Displayed; a skewed support carries all three reaction forces.
    EXPECT_EQ(n->m_nState, 1 | (0x7 << 16) | (0x7 << 19));
    EXPECT_EQ(in.ar.BytesRemaining(), 0u);
    delete n;
}

TEST_F(NodeTest, UnknownSkewOrderIsClearedOnLoading)
{
    CNode n = SampleNode();
    n.m_bySkewOrder = 9;
    n.m_nRestraint = 0x3; // X and Y fixed
    CMemFile f;
    f.SetFilePath(L"a.zu3");
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(&n);
    }
    DocumentLoadingArchive in(f.Data(), L"a.zu3", doc);
    CNode* back = static_cast<CNode*>(in.ar.ReadObject(RUNTIME_CLASS(CNode)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_bySkewOrder, 0);
    // Not skewed: the reactions follow the restraint bits.
    EXPECT_EQ((back->m_nState >> 16) & 0x3F, 0x3);
    delete back;
}

TEST_F(NodeTest, PlaneFrameRecordMapsIntoTheXZPlane)
{
    ByteFixture b;
    b.newClass("CNode", 1);
    b.i32(7).i32(500).i32(300);         // number, x, z
    b.i32(0x405);                       // plane restraint: x, rotation, uplift
    b.f64(12.345);                      // skew angle in degrees
    b.u8(2).u8(4);                      // frame X, frame Z
    b.f64(1).f64(2).f64(3).i32(25).i32(0);
    DocumentLoadingArchive in(b.bytes(), L"frame.ZU2", doc);
    CNode* n = static_cast<CNode*>(in.ar.ReadObject(RUNTIME_CLASS(CNode)));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->m_nNumber, 7);
    EXPECT_EQ(n->m_nX, 500);
    EXPECT_EQ(n->m_nY, 0);
    EXPECT_EQ(n->m_nZ, 300);
    EXPECT_EQ(n->m_nRestraint, 59 | 0x400);
    EXPECT_EQ(n->m_nSkew[1], -1234);
    EXPECT_EQ(n->m_bySkewOrder, 3);
    EXPECT_EQ(n->m_byFrame[0], 2);
    EXPECT_EQ(n->m_byFrame[1], 0);
    EXPECT_EQ(n->m_byFrame[2], 4);
    EXPECT_EQ(n->m_dCalcWeight, 2);
    EXPECT_EQ(n->m_nFloorHeight, 25);
    EXPECT_EQ(n->m_nState, 2147483647);
    EXPECT_EQ(in.ar.BytesRemaining(), 0u);
    delete n;
}

TEST_F(NodeTest, PlaneFrameNodeWithoutZRestraintIsRestraint59)
{
    ByteFixture b;
    b.newClass("CNode", 1);
    b.i32(1).i32(0).i32(0).i32(0x5).f64(0).u8(0).u8(0).f64(0).f64(0).f64(0).i32(0).i32(0);
    DocumentLoadingArchive in(b.bytes(), L"x.zu2", doc);
    CNode* n = static_cast<CNode*>(in.ar.ReadObject(RUNTIME_CLASS(CNode)));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->m_nRestraint, 59);
    EXPECT_EQ(n->m_bySkewOrder, 0);
    delete n;
}

// ---- skewed supports ----

TEST_F(NodeTest, SkewTransformOfOrderOneAboutX)
{
    CNode n;
    n.m_nRestraint = 7;
    n.m_bySkewOrder = 1;
    n.m_nSkew[0] = 9000;
    Matrix6 T;
    ASSERT_TRUE(n.GetSkewTransform(T));
    const double R[9] = {1, 0, 0, 0, 0, -1, 0, 1, 0};
    for (int b = 0; b < 2; ++b)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(T.data()[(b * 3 + i) * 6 + b * 3 + j], R[i * 3 + j], 1e-12);
    EXPECT_EQ(T.data()[0 * 6 + 3], 0.0);
    EXPECT_EQ(T.data()[4 * 6 + 1], 0.0);
}

TEST_F(NodeTest, SkewTransformComposesInTheListedOrder)
{
    // Order 3 (y->x->z): T = Ry * Rx * Rz, with ry = 90 and rz = 90 degrees.
    // Ry(90) = [[0,0,1],[0,1,0],[-1,0,0]], Rz(90) = [[0,-1,0],[1,0,0],[0,0,1]],
    // Ry * Rz = [[0,0,1],[1,0,0],[0,1,0]].
    CNode n;
    n.m_nRestraint = 63;
    n.m_bySkewOrder = 3;
    n.m_nSkew[1] = 9000;
    n.m_nSkew[2] = 9000;
    Matrix6 T;
    ASSERT_TRUE(n.GetSkewTransform(T));
    const double R[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(T.data()[i * 6 + j], R[i * 3 + j], 1e-12);
            EXPECT_NEAR(T.data()[(i + 3) * 6 + j + 3], R[i * 3 + j], 1e-12);
        }
}

TEST_F(NodeTest, NoSkewTransformWithoutOrderOrAngles)
{
    CNode n;
    n.m_nSkew[0] = 1000;
    Matrix6 T;
    T.Fill(5);
    EXPECT_FALSE(n.GetSkewTransform(T));
    EXPECT_EQ(T.data()[0], 5);
    n.m_bySkewOrder = 2;
    n.m_nSkew[0] = 0;
    EXPECT_FALSE(n.GetSkewTransform(T));
    EXPECT_FALSE(n.IsSkewSupport());
}

TEST_F(NodeTest, DxfPointFollowsTheViewAngles)
{
    CNode n;
    n.m_nX = 1000;
    n.m_nY = 2000;
    n.m_nZ = 3000;
    doc.m_ViewPos.m_nTilt = 0;
    doc.m_ViewPos.m_nInPlane = 0;
    doc.m_ViewPos.m_nPlan = 0;
    DxfPoint p = n.GetDxfPoint(doc.m_ViewPos, 10);
    EXPECT_NEAR(p.x, 100, 1e-9);
    EXPECT_NEAR(p.y, 300, 1e-9);
    // A plan rotation of 90 degrees looks along -X: Y runs to the right.
    doc.m_ViewPos.m_nPlan = 90;
    p = n.GetDxfPoint(doc.m_ViewPos, 10);
    EXPECT_NEAR(p.x, 200, 1e-9);
    EXPECT_NEAR(p.y, 300, 1e-9);
    // A tilt of 90 degrees looks from above: y = -v = X' after the plan turn.
    doc.m_ViewPos.m_nTilt = 90;
    p = n.GetDxfPoint(doc.m_ViewPos, 10);
    EXPECT_NEAR(p.x, 200, 1e-9);
    EXPECT_NEAR(p.y, 100, 1e-9);
}

// ---- grid ----

namespace {
struct CellCase {
    const char* what;
    int column;
    const wchar_t* text;
    int result;
    std::function<bool(const CNode&)> stored;
};
} // namespace

TEST_F(NodeTest, CellsParseRefuseAndAnswerInTheKiloNewtonSystem)
{
    const CellCase cases[] = {
        {"x rounded", 1, L"12.345", 1, [](const CNode& n) { return n.m_nX == 1235; }},
        {"x unchanged", 1, L"1.00", 0, [](const CNode& n) { return n.m_nX == 100; }},
        {"text reads 0", 2, L"abc", 0, [](const CNode& n) { return n.m_nY == 0; }},
        {"z negative", 3, L"-0.005", 1, [](const CNode& n) { return n.m_nZ == -1; }},
        // A coordinate past the int range stops at its end, and one past the
        // double range with it; hexadecimal reads as its leading 0.
        {"x past the int range", 1, L"1e308", 1, [](const CNode& n) { return n.m_nX == INT32_MAX; }},
        {"x past the double range", 1, L"1e400", 1, [](const CNode& n) { return n.m_nX == INT32_MAX; }},
        {"y past the double range", 2, L"-1e400", 1, [](const CNode& n) { return n.m_nY == INT32_MIN; }},
        {"hexadecimal", 1, L"0x10", 1, [](const CNode& n) { return n.m_nX == 0; }},
        {"restraint set", 6, L"1:固定", 1, [](const CNode& n) { return n.m_nRestraint == 0x7; }},
        {"restraint same", 4, L"1", 0, [](const CNode& n) { return n.m_nRestraint == 0x3; }},
        {"restraint cleared", 5, L"0:自由", 1, [](const CNode& n) { return n.m_nRestraint == 0x1; }},
        {"order refused", 10, L"7", 0, [](const CNode& n) { return n.m_bySkewOrder == 2; }},
        {"order set", 10, L"6:z->y->x", 1, [](const CNode& n) { return n.m_bySkewOrder == 6; }},
        {"angle wraps", 11, L"190", 1, [](const CNode& n) { return n.m_nSkew[0] == 1000; }},
        {"angle wraps negative", 12, L"-190", 1, [](const CNode& n) { return n.m_nSkew[1] == -1000; }},
        {"angle same", 13, L"5", 0, [](const CNode& n) { return n.m_nSkew[2] == 500; }},
        {"frame low byte", 14, L"X300", 2, [](const CNode& n) { return n.m_byFrame[0] == 44; }},
        {"frame without letter", 15, L"-5", 2, [](const CNode& n) { return n.m_byFrame[1] == 5; }},
        {"frame same", 16, L"Z3", 0, [](const CNode& n) { return n.m_byFrame[2] == 3; }},
        {"displacement values off", 17, L"0:しない", 2, [](const CNode& n) { return (n.m_nState & 2) == 0; }},
        {"reaction values same", 18, L"1", 0, [](const CNode& n) { return (n.m_nState & 4) != 0; }},
        {"weight absolute", 19, L"-12.5", 2, [](const CNode& n) { return n.m_dWeight == 12.5; }},
        {"floor height", 20, L"15", 3, [](const CNode& n) { return n.m_nFloorHeight == 1500; }},
        {"floor height same value", 20, L"0", 3, [](const CNode& n) { return n.m_nFloorHeight == 0; }},
        {"uplift on", 21, L"1", 2, [](const CNode& n) { return (n.m_nRestraint & 0x400) != 0; }},
        {"uplift resistance", 22, L"-2", 2, [](const CNode& n) { return n.m_dUplift == 2.0; }},
        {"unknown column", 23, L"5", 0, [](const CNode&) { return true; }},
    };
    for (const CellCase& c : cases) {
        CNode n;
        n.m_nX = 100;
        n.m_nRestraint = 0x3;
        n.m_bySkewOrder = 2;
        n.m_nSkew[2] = 500;
        n.m_byFrame[2] = 3;
        EXPECT_EQ(n.SetCellText(doc, c.column, c.text), static_cast<CellChange>(c.result)) << c.what;
        EXPECT_TRUE(c.stored(n)) << c.what;
    }
}

TEST_F(NodeTest, CellsUseTheForceFactorOfTheTonForceSystem)
{
    UnitSystem::Select(0);
    CNode n;
    EXPECT_EQ(n.SetCellText(doc, 19, L"10"), CellChange::ResultsKept);
    EXPECT_DOUBLE_EQ(n.m_dWeight, 98.0665);
    EXPECT_EQ(n.SetCellText(doc, 22, L"-0.5"), CellChange::ResultsKept);
    EXPECT_DOUBLE_EQ(n.m_dUplift, 4.903325);
    CString text;
    n.m_dWeight = 19.6133;
    n.GetCellText(19, text);
    EXPECT_EQ(text, CString(L"2"));
    n.GetCellText(22, text);
    EXPECT_EQ(text, CString(L"0.5"));
}

TEST_F(NodeTest, FloorHeightInvalidatesResultsOnlyWhenTheModelHasWalls)
{
    CNode n;
    doc.m_ZUV.m_nWall = 1;
    EXPECT_EQ(n.SetCellText(doc, 20, L"2.5"), CellChange::ResultsDiscarded);
    EXPECT_EQ(n.m_nFloorHeight, 250);
}

TEST_F(NodeTest, SkewAnglesClearWhenTheRestraintBecomesStandard)
{
    CNode n;
    n.m_nRestraint = 0x3E; // all but X fixed
    n.m_bySkewOrder = 1;
    n.m_nSkew[0] = 1000;
    n.m_nSkew[2] = -200;
    EXPECT_EQ(n.SetCellText(doc, 4, L"1"), CellChange::ResultsDiscarded);
    EXPECT_EQ(n.m_nRestraint, 63);
    EXPECT_EQ(n.m_nSkew[0], 0);
    EXPECT_EQ(n.m_nSkew[2], 0);

    // Uplift does not count: 7 with uplift is a pin.
    CNode m;
    m.m_nRestraint = 0x403;
    m.m_nSkew[1] = 700;
    EXPECT_EQ(m.SetCellText(doc, 6, L"1"), CellChange::ResultsDiscarded);
    EXPECT_EQ(m.m_nSkew[1], 0);

    // A restraint outside the standard set keeps the angles.
    CNode k;
    k.m_nRestraint = 0x1;
    k.m_nSkew[1] = 700;
    EXPECT_EQ(k.SetCellText(doc, 5, L"1"), CellChange::ResultsDiscarded);
    EXPECT_EQ(k.m_nSkew[1], 700);
}

TEST_F(NodeTest, FrameCellRaisesTheLargestFrameAndRefillsTheCombo)
{
    struct Combo : DocumentObserver {
        int refills = 0;
        void OnRefreshFrameCombo(int) override { ++refills; }
    } combo;
    doc.AddObserver(&combo);
    doc.m_MaxFrame[1] = 3;
    doc.AddNode(CNode());
    // The node reports the change; the document's cell edit takes up the
    // largest frame number and refills the combo.
    EXPECT_EQ(doc.EditRecordCell<CNode>(0, 15, L"Y12"), CellChange::ResultsKept);
    EXPECT_EQ(doc.m_MaxFrame[1], 12);
    EXPECT_EQ(combo.refills, 1);
    CNode loose;
    EXPECT_EQ(loose.SetCellText(doc, 15, L"Y20"), CellChange::ResultsKept);
    EXPECT_EQ(doc.m_MaxFrame[1], 12);
    EXPECT_EQ(combo.refills, 1);
    doc.RemoveObserver(&combo);
}

TEST_F(NodeTest, CellTextsAndChoices)
{
    CNode n = SampleNode();
    const struct {
        int column;
        const wchar_t* text;
    } cells[] = {{1, L"12.34"}, {2, L"-0.50"}, {3, L"300.00"}, {4, L"1:固定"}, {7, L"0:自由"},
                 {10, L"5:z->x->y"}, {11, L"30.00"}, {12, L"-15.50"}, {14, L"X1"}, {16, L"Z250"},
                 {17, L"1:する"}, {18, L"1:する"}, {19, L"12.5"}, {20, L"-1.50"}, {21, L"1:する"},
                 {22, L"40"}, {0, L"??"}, {23, L"??"}};
    for (auto c : cells) {
        CString text;
        const int length = n.GetCellText(c.column, text);
        EXPECT_EQ(length, text.GetLength());
        EXPECT_EQ(text, CString(c.text)) << c.column;
    }

    EXPECT_EQ(CNode::GetColumnChoiceCount(4), 2);
    EXPECT_EQ(CNode::GetColumnChoiceCount(10), 7);
    EXPECT_EQ(CNode::GetColumnChoiceCount(16), 256);
    EXPECT_EQ(CNode::GetColumnChoiceCount(21), 2);
    EXPECT_EQ(CNode::GetColumnChoiceCount(1), 0);
    EXPECT_EQ(CNode::GetColumnChoiceCount(19), 0);

    ChoiceList list;
    EXPECT_EQ(n.GetColumnChoices(16, list), 250);
    ASSERT_EQ(list.GetCount(), 256);
    EXPECT_EQ(list[0], CString(L"Z0"));
    EXPECT_EQ(list[255], CString(L"Z255"));
    EXPECT_EQ(n.GetColumnChoices(10, list), 5);
    ASSERT_EQ(list.GetCount(), 7);
    EXPECT_EQ(list[3], CString(L"3:y->x->z"));
    EXPECT_EQ(n.GetColumnChoices(8, list), 0);
    EXPECT_EQ(list[1], CString(L"1:固定"));
    EXPECT_EQ(n.GetColumnChoices(1, list), -1);
    EXPECT_EQ(list.GetCount(), 0);
}

// ---- reports ----

TEST_F(NodeTest, ReportRowsOfAnOrdinaryNode)
{
    CNode n;
    n.m_nNumber = 3;
    n.m_nX = 1234;
    n.m_nY = -50;
    n.m_nZ = 30000;
    n.m_nRestraint = 0x7;
    EXPECT_EQ(n.GetReportText(),
              CString(L"    3         12.34      -0.50     300.00   1 - 1 - 1 - 0 - 0 - 0     --        --    \n"));
    EXPECT_EQ(n.GetReportHtml(),
              CString(L"<tr><td>3</td><td>12.34</td><td>-0.5</td><td>300</td><td>1</td><td>1</td><td>1</td>"
                      L"<td>0</td><td>0</td><td>0</td><td>-</td><td>-</td><td>-</td><td>-</td><td>-</td></tr>\n"));
}

TEST_F(NodeTest, ReportRowsOfASkewedSupportWithUplift)
{
    UnitSystem::Select(0);
    CNode n;
    n.m_nNumber = 12;
    n.m_nX = 100;
    n.m_nY = 0;
    n.m_nZ = -200;
    n.m_nRestraint = 0x407;
    n.m_bySkewOrder = 1;
    n.m_nSkew[0] = 3000;
    n.m_nSkew[1] = -1550;
    n.m_dUplift = 9.80665;
    EXPECT_EQ(n.GetReportText(),
              CString(L"   12          1.00       0.00      -2.00   1 - 1 - 1 - 0 - 0 - 0      1.0   1:x->y->z\n"
                      L"                                   支点傾斜角度(度)： rx=30.00   ry=-15.50  rz=0.00   \n"));
    EXPECT_EQ(n.GetReportHtml(),
              CString(L"<tr><td>12</td><td>1</td><td>0</td><td>-2</td><td>1</td><td>1</td><td>1</td><td>0</td>"
                      L"<td>0</td><td>0</td><td>1</td><td>1:x-&gt;y-&gt;z</td><td>30</td><td>-15.5</td><td>0</td>"
                      L"</tr>\n"));
}

TEST_F(NodeTest, ReportLinesReachTheTextFile)
{
    char path[] = "/tmp/zuv3-node-report-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    CNode n;
    n.m_nNumber = 1;
    {
        CStdioFile f;
        ASSERT_TRUE(f.Open(CString::FromUtf8(path), CFile::modeCreate | CFile::modeWrite));
        n.WriteReportText(f);
        f.Close();
    }
    CStdioFile f;
    ASSERT_TRUE(f.Open(CString::FromUtf8(path), CFile::modeRead));
    CString line;
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_EQ(line + L"\n", n.GetReportText());
    f.Close();
    std::remove(path);
}
