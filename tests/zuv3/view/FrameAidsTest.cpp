// The orientation aids of the frame drawing (axis symbol, dimension lines)
// and the section-check marks of member groups.
#include "ViewTestSupport.h"

#include "zuv_common/records/DLenb.h"
#include "zuv3/view/ZUVDrawer.h"

#include <algorithm>

namespace {

class FrameAids : public DrawingTest {};

// The dimension-line cases of the views.
struct ViewCase {
    const char* name;
    int tilt, roll, plan;
    bool x, y, z;
};

} // namespace

TEST_F(FrameAids, DimensionLineThroughNodesAt0_600_1200)
{
    FrontView();
    for (double x : {0.0, 600.0, 1200.0})
        Node(x, 0, 0);
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    ZUVDrawer(ctx).DrawGridLinesX(doc.m_Font[7]);
    // Two segments, each labelled with its spacing in cm at its middle,
    // 13.5 mm (51 units) below the nodes; squares at the three stations.
    EXPECT_EQ(Texts(dc), (std::vector<CString>{L"600", L"600"}));
    const auto labels = Calls(dc, Op::TextOut);
    EXPECT_EQ(labels[0]->points[0], CPoint(113, 51));
    EXPECT_EQ(labels[1]->points[0], CPoint(339, 51));
    EXPECT_EQ(labels[0]->state.textAlign, TA_CENTER | TA_BOTTOM);
    const auto squares = Calls(dc, Op::Polygon);
    ASSERT_EQ(squares.size(), 3u);
    EXPECT_EQ(squares[0]->points[0], CPoint(-1, 50));
    EXPECT_EQ(squares[2]->points[0], CPoint(452, 50));
    // Per segment its line and a 4 mm tick (15 units) up at both ends.
    const auto lines = Calls(dc, Op::Line);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]->points[0], CPoint(0, 51));
    EXPECT_EQ(lines[0]->points[1], CPoint(226, 51));
    EXPECT_EQ(lines[1]->points[1], CPoint(0, 36));
    // The text font is turned along the line (horizontal: 0) and given back.
    EXPECT_EQ(labels[0]->state.font.lfEscapement, 0);
    EXPECT_EQ(dc.GetCurrentFont(), GetStockObject(SYSTEM_FONT));
}

TEST_F(FrameAids, WhichViewsShowWhichDimensionLines)
{
    Node(0, 0, 0);
    EXPECT_FALSE(HasDimensionLine(doc, 0)); // one node: none
    Node(600, 400, 300);
    const ViewCase cases[] = {
        {"front", 0, 0, 0, true, false, true},   {"back", 0, 0, 180, true, false, true},
        {"left", 0, 0, -90, false, true, true},  {"right", 0, 0, 90, false, true, true},
        {"plan", -90, 0, 0, true, true, false},  {"3-D", -15, 0, -15, true, true, true},
    };
    for (const ViewCase& c : cases) {
        CViewPos& v = doc.m_ViewPos;
        v.m_nTilt = c.tilt;
        v.m_nInPlane = c.roll;
        v.m_nPlan = c.plan;
        EXPECT_EQ(HasDimensionLine(doc, 0), c.x) << c.name;
        EXPECT_EQ(HasDimensionLine(doc, 1), c.y) << c.name;
        EXPECT_EQ(HasDimensionLine(doc, 2), c.z) << c.name;
    }
}

TEST_F(FrameAids, LeftViewPutsTheYLineBelowTheModel)
{
    doc.m_ViewPos.m_nTilt = doc.m_ViewPos.m_nInPlane = 0;
    doc.m_ViewPos.m_nPlan = -90;
    for (double y : {0.0, 500.0, 800.0})
        Node(0, y, 0);
    Node(0, 0, 350);
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    int lowestNode = INT_MIN;
    doc.ForEachRecord<CNode>([&](CNode& n, int) { lowestNode = std::max(lowestNode, n.m_ptScreen.y); });
    ZUVDrawer(ctx).DrawGridLinesY(doc.m_Font[7]);
    ASSERT_FALSE(dc.GetRecords().empty());
    for (const Record& r : dc.GetRecords())
        for (const CPoint& p : r.points)
            EXPECT_GT(p.y, lowestNode);
    EXPECT_EQ(Texts(dc), (std::vector<CString>{L"500", L"300"}));
}

TEST_F(FrameAids, StationsComeFromDisplayedNodesOnly)
{
    for (double x : {0.0, 600.0, 1200.0})
        Node(x, 0, 0);
    const int hidden = Node(900, 0, 0);
    doc.m_NodeArray[hidden]->m_nState &= ~1;
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible); // the pass measures the extents
    EXPECT_EQ(DimensionStations(doc, 0), (std::vector<int>{0, 60000, 120000}));
}

TEST_F(FrameAids, AxisTriadLinesAre10MmAtAnyScale)
{
    FrontView(250);
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    ZUVDrawer(ctx).DrawAxisTriad(80, 400);
    const auto lines = Calls(dc, Op::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->points[1], CPoint(80 + 37, 400)); // 100 tenths of a mm at 96 dpi
    EXPECT_EQ(lines[1]->points[1], CPoint(80, 400));      // Y at the viewer
    EXPECT_EQ(lines[2]->points[1], CPoint(80, 400 - 37));
    EXPECT_EQ(Texts(dc), (std::vector<CString>{L"X", L"Y", L"Z"}));
}

namespace {

// A column of three members in one design group, 3 x 350 cm, with its
// face, splice and buckling data on the end members.
class MemberGroups : public FrameAids {
protected:
    void SetUp() override
    {
        FrameAids::SetUp();
        FrontView();
        column = Section(L"C1", CSect::kColumn);
        for (int k = 0; k < 4; ++k)
            Node(0, 0, 350.0 * k);
        for (int k = 0; k < 3; ++k) {
            const int m = Member(k, k + 1, column);
            doc.m_MembArray[m]->m_nDesignGroup = 0;
        }
        doc.m_MembArray[0]->m_nFaceY[0] = 4000;  // 40 cm at the foot
        doc.m_MembArray[2]->m_nFaceY[1] = 3000;  // 30 cm at the head
        doc.m_MembArray[0]->m_nSpliceI = 0;
        doc.m_MembArray[2]->m_nSpliceJ = 105000; // the whole length: not drawn
        doc.m_MembArray[0]->m_nBucklingFactor[0] = 1500;
        doc.m_MembArray[0]->m_nBucklingFactor[1] = 1000;
        doc.BuildMemberLengthGraph();
    }
    static std::vector<MemberGroupMark::Kind> Kinds(const std::vector<MemberGroupMark>& marks)
    {
        std::vector<MemberGroupMark::Kind> k;
        for (const MemberGroupMark& m : marks)
            k.push_back(m.kind);
        return k;
    }
    int column = 0;
};

} // namespace

TEST_F(MemberGroups, RouteAndMarksAlongTheGroup)
{
    const auto routes = FindMemberGroupRoutes(doc);
    ASSERT_EQ(routes.size(), 1u);
    const MemberGroupRoute& r = routes[0];
    EXPECT_EQ(r.route, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_DOUBLE_EQ(r.length, 1050);
    EXPECT_EQ(r.segmentEnds, (std::vector<double>{350, 700, 1050}));
    // Buckling factors at L / 2 = 525 on the middle segment; faces at 40 and
    // 1050 - 30; the splice value equal to L draws nothing.
    const int design = 1 | (1 << 1) | (1 << 2) | (1 << 3) | (1 << 5);
    const auto marks = MemberGroupMarks(doc, r, design);
    EXPECT_EQ(Kinds(marks), (std::vector<MemberGroupMark::Kind>{MemberGroupMark::FaceYStart, MemberGroupMark::Buckling,
                                                                 MemberGroupMark::FaceYEnd}));
    EXPECT_EQ(marks[0].segment, 0);
    EXPECT_EQ(marks[1].segment, 1);
    EXPECT_EQ(marks[1].text, CString(L"1.500/1.000"));
    EXPECT_DOUBLE_EQ(marks[2].distance, 1020);
    // Without buckling bits nothing stands at the middle.
    EXPECT_EQ(Kinds(MemberGroupMarks(doc, r, 1 | (1 << 3))),
              (std::vector<MemberGroupMark::Kind>{MemberGroupMark::FaceYStart, MemberGroupMark::FaceYEnd}));
}

TEST_F(MemberGroups, UngroupedMembersAndClosedRingsHaveNoMarks)
{
    for (int k = 0; k < 3; ++k)
        doc.m_MembArray[k]->m_nDesignGroup = -1;
    EXPECT_TRUE(FindMemberGroupRoutes(doc).empty());
    // A ring: every node is used twice.
    const int a = Node(600, 0, 0), b = Node(600, 0, 350);
    for (int m : {Member(0, a, column), Member(a, b, column), Member(b, 1, column), Member(0, 1, column)})
        doc.m_MembArray[m]->m_nDesignGroup = 5;
    doc.BuildMemberLengthGraph();
    EXPECT_TRUE(FindMemberGroupRoutes(doc).empty());
}

TEST_F(MemberGroups, ShorterPathOfOtherMembersIsFollowedWhileTheLengthStays)
{
    // A group of two members bent at a right angle (400 + 300 cm) and a
    // member that is not in it joining its ends straight (500 cm): the
    // marks follow the straight member, the group length stays 700.
    for (int k = 0; k < 3; ++k)
        doc.m_MembArray[k]->m_nDesignGroup = -1;
    const int p = Node(1000, 0, 0), q = Node(1000, 0, 400), r = Node(1300, 0, 400);
    doc.m_MembArray[Member(p, q, column)]->m_nDesignGroup = 2;
    doc.m_MembArray[Member(q, r, column)]->m_nDesignGroup = 2;
    Member(p, r, column);
    doc.BuildMemberLengthGraph();
    const auto routes = FindMemberGroupRoutes(doc);
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(routes[0].route, (std::vector<int>{p, r}));
    EXPECT_DOUBLE_EQ(routes[0].length, 700);
    EXPECT_EQ(routes[0].segmentEnds, std::vector<double>{500});
}

TEST_F(MemberGroups, BranchTakesTheTwoLowestEndsUsedOnce)
{
    // A branch from node 1 to a new node: nodes 0, 3 and the new one are
    // used once; the ends are 0 and 3.
    const int n = Node(300, 0, 350);
    doc.m_MembArray[Member(1, n, column)]->m_nDesignGroup = 0;
    doc.BuildMemberLengthGraph();
    const auto routes = FindMemberGroupRoutes(doc);
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(routes[0].ends[0], 0);
    EXPECT_EQ(routes[0].ends[1], 3);
    EXPECT_DOUBLE_EQ(routes[0].length, 1350);
}

TEST_F(MemberGroups, LateralTiesOfColumnsAndBeams)
{
    CDLenb ties;
    ties.m_nLb[0] = 300000; // 300 cm about y
    ties.m_nLb[4] = 500000; // 500 cm about z (columns only)
    doc.AddDLenb(ties);
    doc.m_MembArray[0]->m_nLateralRestraint = 1;
    const int design = 1 | (1 << 7);
    auto marks = MemberGroupMarks(doc, FindMemberGroupRoutes(doc)[0], design);
    EXPECT_EQ(Kinds(marks), (std::vector<MemberGroupMark::Kind>{MemberGroupMark::TieY, MemberGroupMark::TieZ}));
    EXPECT_DOUBLE_EQ(marks[0].distance, 300);
    EXPECT_DOUBLE_EQ(marks[1].distance, 500);
    EXPECT_EQ(marks[1].segment, 1);
    // The column's z marks are grey and a quarter turn further.
    {
        CRecordingDC dc;
        doc.m_ViewPos.m_nGroup[CViewPos::DesignGroup] = design;
        DrawingPass ctx(doc, dc, visible);
        ZUVDrawer(ctx).DrawFrame();
        const auto bows = Calls(dc, Op::Polygon);
        ASSERT_EQ(bows.size(), 2u);
        EXPECT_EQ(bows[0]->state.brush.style, BS_NULL);
        EXPECT_EQ(bows[1]->state.brush.color, RGB(128, 128, 128));
        EXPECT_NE(bows[0]->points, bows[1]->points);
    }
    // A beam group uses only its y spacings.
    doc.m_SectArray[column]->m_byMemberKind = CSect::kBeam;
    marks = MemberGroupMarks(doc, FindMemberGroupRoutes(doc)[0], design);
    EXPECT_EQ(Kinds(marks), std::vector<MemberGroupMark::Kind>{MemberGroupMark::TieY});
    // Spacings that reach the length: the note once per segment.
    doc.m_DLenbArray[0]->m_nLb[0] = 1100000;
    marks = MemberGroupMarks(doc, FindMemberGroupRoutes(doc)[0], design);
    ASSERT_EQ(marks.size(), 3u);
    for (const MemberGroupMark& m : marks) {
        EXPECT_EQ(m.kind, MemberGroupMark::TiesDoNotFit);
        EXPECT_EQ(m.text, CString(L"横つなぎ位置が部材長以上です。"));
    }
}
