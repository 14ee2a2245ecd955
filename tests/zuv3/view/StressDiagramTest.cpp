// The stress diagrams of members and walls: label texts and sides, the
// orientation flag, the scaling against the largest value of the analysis.
#include "ViewTestSupport.h"

#include "zuv3/model/Wall.h"
#include "zuv3/view/StressDiagram.h"

using namespace stressbit;

namespace {

class StressDiagram : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        FrontView();
        // A beam of 6 m along X, seen from the front: its local z axis points
        // up the screen, its local y axis at the viewer.
        const int a = Node(0, 0, 0), b = Node(600, 0, 0);
        beam = Member(a, b, Section());
        largest[0] = 100;  // kN
        largest[1] = 50;   // kN
        largest[2] = 1e4;  // kN cm
        std::copy(largest, largest + 3, doc.m_ZUV.m_dMaxStrs);
    }
    const CMemb& Beam() { return *doc.m_MembArray[beam]; }

    int beam = 0;
    double largest[3] = {};
    CPoint p1{100, 300}, p2{500, 300};
};

} // namespace

TEST_F(StressDiagram, OrientationFlagByTheDeviceAngle)
{
    struct Case {
        CPoint a, b;
        bool flip;
    };
    const Case cases[] = {
        {{0, 0}, {100, 0}, false},   // to the right: theta 0
        {{100, 0}, {0, 0}, true},    // to the left: pi exceeds 3.141
        {{0, 0}, {0, 100}, false},   // down the screen: pi / 2
        {{0, 100}, {0, 0}, true},    // up: -pi / 2
        {{0, 0}, {-10000, 3}, true}, // between 3.141 and pi
        {{0, 0}, {-1000, 1}, false}, // just below 3.141
    };
    for (const Case& c : cases) {
        StressFrame f;
        ASSERT_TRUE(f.Make(c.a, c.b));
        EXPECT_EQ(f.flip, c.flip) << c.b.x << "," << c.b.y;
    }
    StressFrame none;
    EXPECT_FALSE(none.Make(CPoint(5, 5), CPoint(5, 5)));
    // The label points: one fifth from each end and the quarter points.
    StressFrame f;
    f.Make(CPoint(0, 0), CPoint(100, 0));
    EXPECT_EQ(f.Pi, CPoint(20, 0));
    EXPECT_EQ(f.Pj, CPoint(80, 0));
    EXPECT_EQ(f.Ti, CPoint(25, 0));
    EXPECT_EQ(f.Tj, CPoint(75, 0));
}

TEST_F(StressDiagram, AxialLabels)
{
    struct Case {
        double Ni, Nj;
        bool largerOnly;
        std::vector<CString> texts;
        UINT firstAlign;
    };
    const Case cases[] = {
        // Equal and opposite: one label, two blanks (literal and sign place).
        {12.5, -12.5, false, {L"  12.50C"}, TA_LEFT | TA_TOP},
        // The larger one only; on a tie end j and its own rule decide.
        {10, -10, true, {L"  10.00C"}, TA_LEFT | TA_TOP},
        {-12, 5, true, {L"  12.00T"}, TA_LEFT | TA_TOP},
        // Both ends: end i left-bottom, end j left-top on a rightward member.
        {3, 4, false, {L"  3.00C", L"  4.00T"}, TA_LEFT | TA_BOTTOM},
    };
    for (const Case& c : cases) {
        CRecordingDC dc;
        doc.m_ViewPos.m_nGroup[CViewPos::StressGroup] = c.largerOnly ? (1 << 11) | 1 : 1;
        DrawingPass ctx(doc, dc, visible);
        MemberForceVector V{};
        V[kCmqNi] = c.Ni;
        V[kCmqNj] = c.Nj;
        DrawMemberStressDiagram(ctx, V, kNi | kNj, 50, Beam(), p1, p2);
        EXPECT_EQ(Texts(dc), c.texts);
        EXPECT_EQ(Calls(dc, Op::TextOut)[0]->state.textAlign, c.firstAlign);
        EXPECT_EQ(Calls(dc, Op::TextOut)[0]->points[0], CPoint(300, 300));
    }
}

TEST_F(StressDiagram, LabelsChangeSidesWithTheDirectionTheMemberWasDrawn)
{
    MemberForceVector V{};
    V[kCmqQzi] = -3.2;
    V[kCmqMyi] = 12.4;
    for (bool leftward : {false, true}) {
        CRecordingDC dc;
        DrawingPass ctx(doc, dc, visible);
        DrawMemberStressDiagram(ctx, V, kQzi | kMyi, 50, Beam(), leftward ? p2 : p1, leftward ? p1 : p2);
        const Record* shear = FindText(dc, L"(-3.20)");
        const Record* moment = FindText(dc, L" +12.40 ");
        ASSERT_TRUE(shear && moment);
        EXPECT_EQ(shear->state.textAlign, leftward ? TA_RIGHT | TA_BOTTOM : TA_LEFT | TA_TOP);
        EXPECT_EQ(moment->state.textAlign, leftward ? TA_RIGHT | TA_TOP : TA_LEFT | TA_BOTTOM);
    }
}

TEST_F(StressDiagram, DecimalsOfTheView)
{
    doc.m_ViewPos.m_strDecimals = L"302222222";
    MemberForceVector V{};
    V[kCmqMyj] = 12.4;
    V[kCmqQyj] = 0.6;
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    DrawMemberStressDiagram(ctx, V, kMyj | kQyj, 50, Beam(), p1, p2);
    EXPECT_EQ(Texts(dc), (std::vector<CString>{L"(+1)", L" +12 "}));
}

TEST_F(StressDiagram, MomentDiagramScalesAgainstTheLargestMoment)
{
    // My of 0 at the ends and 5000 kN cm (50 kN m) at mid-span: the mid
    // ordinate is S x 50 x 100 / 10000 = 25 device units for S = 50, drawn
    // up the screen (local z).
    MemberForceVector V{};
    V[kCmqMyc] = 50;
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    DrawMemberStressDiagram(ctx, V, kDiagramMy | kMyc, 50, Beam(), p1, p2);
    const auto lines = Calls(dc, Op::Line);
    ASSERT_EQ(lines.size(), 4u); // the polyline's two pieces and the two end lines
    EXPECT_EQ(lines[0]->points[0], p1);
    EXPECT_EQ(lines[0]->points[1], CPoint(300, 275));
    EXPECT_EQ(lines[1]->points[1], p2);
    // The mid-span label stands at the diagram's centre point.
    EXPECT_EQ(FindText(dc, L" +50.00 ")->points[0], CPoint(300, 275));
    // The local y axis points at the viewer: no Mz or Qy diagram.
    dc.Clear();
    V[kCmqMzc] = 50;
    V[kCmqQyi] = 10;
    DrawMemberStressDiagram(ctx, V, kDiagramMz | kDiagramQy, 50, Beam(), p1, p2);
    EXPECT_TRUE(dc.GetRecords().empty());
}

TEST_F(StressDiagram, TinyLargestValueDrawsNoDiagramButTheValues)
{
    doc.m_ZUV.m_dMaxStrs[2] = 0.005;
    MemberForceVector V{};
    V[kCmqMyi] = 0.004;
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    DrawMemberStressDiagram(ctx, V, kDiagramMy | kMyi, 50, Beam(), p1, p2);
    EXPECT_TRUE(Calls(dc, Op::Line).empty());
    EXPECT_EQ(Texts(dc), std::vector<CString>{L" +0.00 "});
    // No results of a kind at all (largest 0): the labels, no division by 0.
    doc.m_ZUV.m_dMaxStrs[2] = 0;
    dc.Clear();
    V[kCmqMyc] = 3;
    DrawMemberStressDiagram(ctx, V, kDiagramMy | kMyc, 50, Beam(), p1, p2);
    EXPECT_EQ(FindText(dc, L" +3.00 ")->points[0], CPoint(300, 300));
}

TEST_F(StressDiagram, AxialDiagramFacesUpWhicheverWayTheMemberRuns)
{
    // A compression of 50 kN (half the largest) stands 25 units above a
    // horizontal member drawn either way.
    MemberForceVector V{};
    V[kCmqNi] = 50;
    V[kCmqNj] = -50;
    for (bool leftward : {false, true}) {
        CRecordingDC dc;
        DrawingPass ctx(doc, dc, visible);
        DrawMemberStressDiagram(ctx, V, kDiagramN, 50, Beam(), leftward ? p2 : p1, leftward ? p1 : p2);
        const auto lines = Calls(dc, Op::Line);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0]->points[1].y, 275) << leftward;
        EXPECT_EQ(lines[1]->points[1].y, 275) << leftward;
    }
}

TEST_F(StressDiagram, WallMomentDiagramNeedsAValueBit)
{
    const int c[4] = {0, 1, Node(0, 0, 300), Node(600, 0, 300)};
    doc.AddWall(CWall(L"W1", CWall::kElement, 0, c, 20, 0));
    const CWall& wall = *doc.m_WallArray[0];
    MemberForceVector V{};
    V[kCmqMyi] = 40;
    V[kCmqMyj] = -40;
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    const CPoint foot(300, 300), head(300, 100);
    DrawWallStressDiagram(ctx, V, kDiagramMy, 50, wall, foot, head);
    EXPECT_TRUE(dc.GetRecords().empty());
    DrawWallStressDiagram(ctx, V, kDiagramMy | kMyi, 50, wall, foot, head);
    EXPECT_EQ(Calls(dc, Op::Line).size(), 4u);
    // Wall labels stand at the middle; the axial value keeps its sign.
    dc.Clear();
    V[kCmqNi] = -7.5;
    DrawWallStressDiagram(ctx, V, kNi, 50, wall, foot, head);
    EXPECT_EQ(Texts(dc), std::vector<CString>{L" -7.50T"});
    EXPECT_EQ(Calls(dc, Op::TextOut)[0]->points[0], CPoint(300, 200));
}
