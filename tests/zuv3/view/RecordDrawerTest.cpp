// The drawers of nodes, springs, forced displacements, loads, groups, walls,
// labels, floor loads and framings on the frame view, and the choice of the
// result values each element shows.
#include "ViewTestSupport.h"

#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv3/view/CombDrawer.h"
#include "zuv3/view/GLoadDrawer.h"
#include "zuv3/view/GroupDrawer.h"
#include "zuv3/view/LabelDrawer.h"
#include "zuv3/view/MLoadDrawer.h"
#include "zuv3/view/NDispDrawer.h"
#include "zuv3/view/NLoadDrawer.h"
#include "zuv3/view/NodeDrawer.h"
#include "zuv3/view/SLoadDrawer.h"
#include "zuv3/view/SlabDrawer.h"
#include "zuv3/view/SprgDrawer.h"
#include "zuv3/view/StressDiagram.h"
#include "zuv3/view/TLoadDrawer.h"
#include "zuv3/view/WallDrawer.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// The front view, 1 : 100, the model origin at device (100, 300).
class RecordDrawing : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        FrontView(100, CPoint(-265, 794)); // 265 x 96 / 254 = 100.2, 794 x 96 / 254 = 300.1
    }
};

std::vector<CPoint> Pts(std::initializer_list<CPoint> l) { return l; }

} // namespace

TEST_F(RecordDrawing, SupportSymbols)
{
    struct Case {
        int restraint;
        Op op;
        std::vector<CPoint> points;
        std::vector<CString> texts;
    };
    const Case cases[] = {
        {4, Op::Polygon, Pts({{100, 300}, {96, 308}, {104, 308}}), {}},                   // roller
        {4 | CNode::kUpliftMask, Op::Polygon, Pts({{100, 300}, {96, 308}, {104, 308}}), {}},
        {7, Op::Polygon, Pts({{100, 300}, {95, 310}, {105, 310}}), {}},                   // pin
        {63, Op::Line, Pts({{92, 300}, {108, 300}}), {}},                                 // fixed
        {3, Op::Polygon, Pts({{96, 296}, {104, 296}, {104, 304}, {96, 304}}), {L"xxoooo"}}, // the code
    };
    const int n = Node(0, 0, 0);
    doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] = 1 | (1 << 3);
    for (const Case& c : cases) {
        doc.m_NodeArray[n]->m_nRestraint = c.restraint;
        CRecordingDC dc;
        DrawingPass ctx(doc, dc, visible);
        NodeDrawer(ctx).Draw(*doc.m_NodeArray[n]);
        const auto calls = Calls(dc, c.op);
        ASSERT_FALSE(calls.empty()) << c.restraint;
        // The node's own mark is the first polygon; the support follows.
        EXPECT_EQ((c.op == Op::Line ? calls.front() : calls.back())->points, c.points) << c.restraint;
        EXPECT_EQ(Texts(dc), c.texts) << c.restraint;
        if (c.restraint == 63) {
            EXPECT_EQ(Calls(dc, Op::Line).size(), 5u);
        }
    }
}

TEST_F(RecordDrawing, NodeMarksNumbersAndSkewAngles)
{
    const int n = Node(0, 0, 0, 7);
    CNode& node = *doc.m_NodeArray[n];
    node.m_bySkewOrder = 1;
    node.m_nSkew[0] = 1000;
    node.m_nSkew[2] = -250;
    node.m_bSelected = true;
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    NodeDrawer(ctx).Draw(node);
    // A selected node: the node size 2 mm, half 1 mm (3 units); the number;
    // the pin; the skew angles two font heights (8 pt: 10 units) below.
    EXPECT_EQ(Calls(dc, Op::Polygon)[0]->points[0], CPoint(97, 297));
    EXPECT_EQ(Texts(dc), (std::vector<CString>{L" 1", L"rx=10 rz=-2.5"}));
    EXPECT_EQ(FindText(dc, L"rx=10 rz=-2.5")->points[0], CPoint(100, 320));
    // Hidden or outside the visible rectangle: nothing.
    dc.Clear();
    node.m_nState &= ~1;
    NodeDrawer(ctx).Draw(node);
    node.m_nState |= 1;
    doc.m_rcVisible = CRect(0, 0, 100, 100);
    NodeDrawer(ctx).Draw(node);
    EXPECT_TRUE(dc.GetRecords().empty());
}

TEST_F(RecordDrawing, SupportsInPrintWithoutTheFrameDrawing)
{
    const int n = Node(0, 0, 0, 63);
    doc.m_ViewPos.SetDisplayMode(31); // the stress drawing is active
    for (bool printing : {false, true}) {
        CRecordingDC dc;
        DrawingPass ctx(doc, dc, visible, printing);
        NodeDrawer(ctx).Draw(*doc.m_NodeArray[n]);
        EXPECT_EQ(Calls(dc, Op::Line).size(), printing ? 5u : 0u);
    }
}

TEST_F(RecordDrawing, SpringsAlongTheAxesWithTheirConstants)
{
    const int n = Node(0, 0, 0);
    CSprg s;
    s.m_nNode = n;
    s.m_dSpringConstant[0] = -5;  // read from a file: neither drawn nor labelled
    s.m_dSpringConstant[2] = 100; // kN/cm along Z
    s.m_dSpringConstant[4] = s.m_dSpringConstant[5] = 500;
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    SprgDrawer(ctx).Draw(s);
    const auto springs = Calls(dc, Op::Polyline);
    ASSERT_EQ(springs.size(), 1u);
    EXPECT_EQ(springs[0]->points.back(), CPoint(100, 328)); // below the node, against +Z
    EXPECT_EQ(Texts(dc), (std::vector<CString>{L"100kN/cm", L"Kr:5 kN･m"}));
    // A spring on a node that is not there draws nothing.
    s.m_nNode = 9;
    dc.Clear();
    SprgDrawer(ctx).Draw(s);
    EXPECT_TRUE(dc.GetRecords().empty());
}

TEST_F(RecordDrawing, ForcedDisplacementFollowsTheFactor)
{
    const int n = Node(0, 0, 0);
    CNDisp d;
    d.m_nNode = n;
    d.m_dDisplacement[0] = -0.3;
    struct Case {
        double factor;
        CPoint tail;
        const wchar_t* label;
    };
    // Forced displacements of 10 mm drawn 1 cm: 3 mm is 11 units, 6 mm 23.
    const Case cases[] = {{1.0, {111, 300}, L"3mm"}, {-2.0, {77, 300}, L"6mm"}};
    for (const Case& c : cases) {
        CRecordingDC dc;
        DrawingPass ctx(doc, dc, visible);
        NDispDrawer(ctx).Draw(d, c.factor);
        const auto arrows = Calls(dc, Op::Polyline);
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_EQ(arrows[0]->points[0], c.tail) << c.factor;
        EXPECT_EQ(Texts(dc), std::vector<CString>{c.label});
    }
    CNDisp none;
    none.m_nNode = n;
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    NDispDrawer(ctx).Draw(none, 1.0);
    EXPECT_TRUE(dc.GetRecords().empty());
}

TEST_F(RecordDrawing, NodalLoads)
{
    const int n = Node(0, 0, 0);
    CNLoad l;
    l.m_nNode = n;
    l.m_dLoad[4] = 250; // My only: no arrow, one arc
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    NLoadDrawer(ctx).Draw(l, 1.0);
    EXPECT_TRUE(Calls(dc, Op::Polyline).size() == 1u && Calls(dc, Op::Arc).size() == 1u);
    EXPECT_EQ(Texts(dc), std::vector<CString>{L"My:2.5 kN･m"});
    // A negative force points against its axis; the label shows its size.
    dc.Clear();
    CNLoad f;
    f.m_nNode = n;
    f.m_dLoad[0] = -10;
    NLoadDrawer(ctx).Draw(f, 1.0);
    const auto arrows = Calls(dc, Op::Polyline);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_GT(arrows[0]->points[0].x, 100); // the tail to the right, the tip at the node
    EXPECT_EQ(Texts(dc), std::vector<CString>{L"10kN"});
}

TEST_F(RecordDrawing, RigidFloorLoadAtTheCentreOfGravity)
{
    const int a = Node(0, 0, 300), b = Node(600, 0, 300), c = Node(600, 400, 400);
    CGroup floor(L"2F", CGroup::kRigidFloorBit);
    for (int k : {a, b, c})
        floor.m_Nodes.Add(k);
    floor.m_nCentre[0] = 30000;
    doc.AddGroup(floor);
    CGLoad l;
    l.m_nGroup = 0;
    l.m_nX = 5000;
    l.m_dFx = 10;
    l.m_dFz = 2; // read from a file: drawn, not analysed
    ModelPoint at;
    ASSERT_TRUE(GetRigidFloorLoadPoint(doc, l, at));
    EXPECT_EQ(at, (ModelPoint{35000, 0, 33333})); // mean height 1000 / 3
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    GLoadDrawer(ctx).Draw(l, 1.0);
    EXPECT_EQ(Calls(dc, Op::Polyline).size(), 2u);
    // The labels end in a blank: fixed arrows of 1 cm.
    EXPECT_EQ(Texts(dc), (std::vector<CString>{L"10kN ", L"2kN "}));
    // A group index that names no group: nothing.
    l.m_nGroup = 3;
    dc.Clear();
    GLoadDrawer(ctx).Draw(l, 1.0);
    EXPECT_TRUE(dc.GetRecords().empty());
}

TEST_F(RecordDrawing, TemperatureLabelOneFifthAlongTheMember)
{
    Node(0, 0, 0);
    Node(1000, 0, 0);
    Member(0, 1, Section());
    CTLoad t;
    t.m_dReference = 15;
    t.m_dUpper = t.m_dLower = 35;
    EXPECT_EQ(TemperatureLabel(t, 1.0), CString(L" 20℃"));
    t.m_dLower = 5;
    EXPECT_EQ(TemperatureLabel(t, 1.5), CString(L" 30 ~ -15℃"));
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    TLoadDrawer(ctx).Draw(t, 1.0);
    const auto texts = Calls(dc, Op::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->points[0], CPoint(100 + 377 / 5, 300));
    EXPECT_EQ(texts[0]->state.textAlign, TA_LEFT | TA_BOTTOM);
}

TEST_F(RecordDrawing, GroupsCircleTheirNodes)
{
    const int a = Node(0, 0, 0), b = Node(100, 0, 0);
    CGroup g(L"G1", 1);
    g.m_Nodes.Add(a);
    g.m_Nodes.Add(b);
    doc.AddGroup(g);
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    GroupDrawer(ctx).Draw(*doc.m_GroupArray[0]);
    const auto circles = Calls(dc, Op::Ellipse);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0]->rect, CRect(96, 296, 104, 304)); // 1 mm: 4 units
    EXPECT_EQ(FindText(dc, L"G1")->points[0], CPoint(100, 304));
    // A node index that is not a node: the group draws nothing.
    doc.m_GroupArray[0]->m_Nodes.Add(12);
    dc.Clear();
    GroupDrawer(ctx).Draw(*doc.m_GroupArray[0]);
    EXPECT_TRUE(dc.GetRecords().empty());
}

TEST_F(RecordDrawing, WallsByTheirSubstitution)
{
    const int c[4] = {Node(0, 0, 0), Node(600, 0, 0), Node(0, 0, 300), Node(600, 0, 300)};
    doc.AddMate(CMate(L"Fc24", 1, 1, 24.0));
    struct Case {
        int method;
        size_t lines;
    };
    for (const Case& k : {Case{CWall::kBrace, 2}, Case{CWall::kElement, 1}, Case{CWall::kNone, 0}}) {
        doc.DeleteWall(0);
        doc.AddWall(CWall(L"W1", k.method, 0, c, 20, 0));
        CRecordingDC dc;
        DrawingPass ctx(doc, dc, visible);
        WallDrawer(ctx).Draw(*doc.m_WallArray[0]);
        EXPECT_EQ(Calls(dc, Op::Line).size(), k.lines) << k.method;
        // The name always; the material not for a wall without substitution.
        EXPECT_EQ(Texts(dc), std::vector<CString>{k.method == CWall::kNone ? L"W1" : L"W1(Fc24)"}) << k.method;
    }
}

TEST_F(RecordDrawing, BadIndexesWarnOncePerPassAndDrawNothing)
{
    Node(0, 0, 0);
    Node(600, 0, 0);
    const int bad[4] = {0, 1, 7, 8};
    doc.AddWall(CWall(L"W1", CWall::kBrace, 0, bad, 20, 0));
    doc.AddWall(CWall(L"W2", CWall::kBrace, 0, bad, 20, 0));
    for (int pass = 1; pass <= 2; ++pass) {
        CRecordingDC dc;
        DrawingPass ctx(doc, dc, visible);
        WallDrawer walls(ctx);
        walls.Draw(*doc.m_WallArray[0]);
        walls.Draw(*doc.m_WallArray[1]);
        EXPECT_TRUE(dc.GetRecords().empty());
        EXPECT_EQ(boxes.Texts().size(), static_cast<size_t>(pass)); // one per pass, not per wall
    }
}

TEST_F(RecordDrawing, LabelFitsItsTextAndPrintsInItsModes)
{
    doc.m_ScreenDpi[0] = doc.m_ScreenDpi[1] = 96;
    doc.AddLabel(L"通り芯\r\nX1", CRect(10, 20, 11, 21), nullptr);
    CLabel& label = *doc.m_LabelArray[0];
    label.m_block.font.lfHeight = 90; // 9 points
    {
        CRecordingDC dc;
        DrawingPass ctx(doc, dc, visible);
        // Two lines of a 9-point font (12 units) and one millimetre (3).
        LabelDrawer(ctx).Draw(label, true);
        EXPECT_EQ(label.m_block.rect.Height(), 2 * 12 + 3);
        EXPECT_EQ(label.m_block.rect.Width(), 3 * 12 + 3);
        EXPECT_TRUE(dc.GetRecords().empty());
    }
    label.m_block.printModes = 0;
    for (bool printing : {false, true}) {
        CRecordingDC dc;
        DrawingPass ctx(doc, dc, visible, printing);
        const CRect drawn = LabelDrawer(ctx).Draw(label, false);
        EXPECT_EQ(drawn.IsRectEmpty(), printing);
        EXPECT_EQ(Texts(dc).size(), printing ? 0u : 2u);
    }
    // On a printer of 600 dpi the rectangle follows the resolution.
    label.m_block.printModes = 1;
    CRecordingDC paper(600, 600);
    DrawingPass ctx(doc, paper, CRect(0, 0, 5000, 7000), true);
    EXPECT_EQ(LabelDrawer(ctx).Draw(label, false), CRect(63, 125, 306, 294));
}

namespace {

// A square floor panel 600 x 600 cm at z = 0 seen from above.
class FloorDrawing : public RecordDrawing {
protected:
    void SetUp() override
    {
        RecordDrawing::SetUp();
        doc.m_ViewPos.m_nTilt = -90;
        for (auto [x, y] : {std::pair{0, 0}, {600, 0}, {600, 600}, {0, 600}})
            Node(x, y, 0);
        CSLoad load(L"S1", 0, 2, nullptr, 0.0005, 0);
        for (int k = 0; k < 4; ++k)
            load.m_nNode[k] = k;
        doc.AddSLoad(load);
    }
    CSLoad& Load() { return *doc.m_SLoadArray[0]; }
};

} // namespace

TEST_F(FloorDrawing, TributaryLinesValueAndSelection)
{
    Load().m_bSelected = true;
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    SLoadDrawer(ctx).Draw(Load(), true, true, 2.0);
    // The tint: a fill in the mask raster operation without an outline.
    const auto fills = Calls(dc, Op::Polygon);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0]->state.rop2, R2_MASKPEN);
    EXPECT_EQ(fills[0]->state.brush.color, RGB(220, 220, 255));
    EXPECT_EQ(fills[0]->state.pen.style, PS_NULL);
    // Both ways on a square: triangles meeting at the centre, three lines
    // per edge (two to the centre and one along the centre).
    EXPECT_EQ(Calls(dc, Op::Line).size(), 12u);
    EXPECT_EQ(Texts(dc), std::vector<CString>{L"10 kN/m2"});
    // Printing shows no selection.
    CRecordingDC paper;
    DrawingPass print(doc, paper, visible, true);
    SLoadDrawer(print).Draw(Load(), false, true, 1.0);
    EXPECT_TRUE(Calls(paper, Op::Polygon).empty());
}

TEST_F(FloorDrawing, ClockwiseFloorIsStillDivided)
{
    std::swap(Load().m_nNode[1], Load().m_nNode[3]);
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    SLoadDrawer(ctx).Draw(Load(), false, true, 1.0);
    EXPECT_EQ(Calls(dc, Op::Line).size(), 12u);
}

TEST_F(FloorDrawing, FewerThanThreeNodesDrawNothingAndNeverHit)
{
    // An empty slot ends the list: the nodes behind it do not count.
    struct Case {
        int emptySlot;
        bool drawn;
    };
    const Case cases[] = {{3, true}, {2, false}, {1, false}, {0, false}};
    for (const Case& c : cases) {
        CSLoad& load = Load();
        for (int k = 0; k < 4; ++k)
            load.m_nNode[k] = k == c.emptySlot ? -1 : k;
        load.m_bSelected = true;
        CRecordingDC dc;
        DrawingPass ctx(doc, dc, visible);
        SLoadDrawer drawer(ctx);
        drawer.Draw(load, true, true, 1.0);
        drawer.DrawName(load);
        EXPECT_EQ(dc.GetRecords().empty(), !c.drawn) << c.emptySlot;
        // Inside the triangle of the first three nodes.
        const CPoint a = doc.m_NodeArray[0]->m_ptScreen, b = doc.m_NodeArray[1]->m_ptScreen,
                     d = doc.m_NodeArray[2]->m_ptScreen;
        const CPoint inside((a.x + b.x + d.x) / 3, (a.y + b.y + d.y) / 3);
        EXPECT_EQ(SLoadDrawer::HitTest(doc, load, inside.x, inside.y), c.drawn) << c.emptySlot;
    }
}

TEST_F(FloorDrawing, HitTestByWinding)
{
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    const CPoint c = GetPolygonCentroidInt(std::vector<CPoint>{doc.m_NodeArray[0]->m_ptScreen, doc.m_NodeArray[1]->m_ptScreen,
                                                               doc.m_NodeArray[2]->m_ptScreen, doc.m_NodeArray[3]->m_ptScreen}
                                               .data(),
                                           4);
    EXPECT_TRUE(SLoadDrawer::HitTest(doc, Load(), c.x, c.y));
    EXPECT_FALSE(SLoadDrawer::HitTest(doc, Load(), c.x + 500, c.y));
    // A framing on the same corners, picked by the alternate rule; a corner
    // that is not a node never hits.
    CSlab slab(L"F1");
    for (int k = 0; k < 4; ++k)
        slab.m_nCorner[k] = k;
    EXPECT_TRUE(SlabDrawer::HitTest(doc, slab, c.x, c.y));
    EXPECT_FALSE(SlabDrawer::HitTest(doc, slab, c.x, c.y - 500));
    slab.m_nCorner[2] = -1;
    EXPECT_FALSE(SlabDrawer::HitTest(doc, slab, c.x, c.y));
}

TEST_F(FloorDrawing, FramingStripsBeamsAndNames)
{
    CSlab slab(L"F1");
    for (int k = 0; k < 4; ++k)
        slab.m_nCorner[k] = k;
    slab.m_nBeamCount = 1;
    slab.m_nPanel[0] = slab.m_nPanel[1] = 1; // both strips carry floor load S1
    slab.m_dBeamWeight[0] = 0;               // no label
    doc.AddSlab(slab);
    CSlab& s = *doc.m_SlabArray[0];
    s.m_bSelected = true;
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    SlabDrawer drawer(ctx);
    drawer.Draw(s, true, true, 1.0);
    const auto fills = Calls(dc, Op::Polygon);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0]->state.brush.color, RGB(220, 255, 220));
    // Two strips of 600 x 300: each divided and labelled.
    EXPECT_EQ(Texts(dc), (std::vector<CString>{L"5 kN/m2", L"5 kN/m2"}));
    dc.Clear();
    drawer.DrawSecondaryBeams(s, 1.0, true);
    // One beam, 2.5 mm short of each side; the strips' floor-load names.
    EXPECT_EQ(Calls(dc, Op::Line).size(), 1u);
    EXPECT_EQ(Texts(dc), (std::vector<CString>{L"S1", L"S1"}));
    // A framing without beams that lays another into its strip draws that
    // one's beams on its own corners.
    CSlab outer(L"F2");
    for (int k = 0; k < 4; ++k)
        outer.m_nCorner[k] = k;
    outer.m_nPanel[0] = -1;
    doc.AddSlab(outer);
    dc.Clear();
    drawer.DrawSecondaryBeams(*doc.m_SlabArray[1], 1.0, true);
    EXPECT_EQ(Calls(dc, Op::Line).size(), 1u);
}

namespace {

// A beam of 10 m along X in the front view, loaded along global Z.
class MemberLoads : public RecordDrawing {
protected:
    void SetUp() override
    {
        RecordDrawing::SetUp();
        Node(0, 0, 0);
        Node(1000, 0, 0);
        beam = Member(0, 1, Section());
        doc.m_ViewPos.m_nSetting[CViewPos::LineLoadScale] = 10; // 10 kN/m drawn 1 cm
    }
    CMLoad Load(int type, std::initializer_list<double> p)
    {
        CMLoad l(doc, beam, 0, type);
        int k = 0;
        for (double v : p)
            l.m_dP[k++] = v;
        return l;
    }
    int beam = 0;
};

} // namespace

TEST_F(MemberLoads, UniformLoadStandsOnTheSideItComesFrom)
{
    // -0.2 kN/cm (20 kN/m downwards): 2 cm high, 75 units above the beam.
    const CMLoad l = Load(CMLoad::kUniform, {-0.2});
    for (double factor : {1.0, -1.0}) {
        CRecordingDC dc;
        DrawingPass ctx(doc, dc, visible);
        MLoadDrawer(ctx).Draw(l, factor);
        const auto shapes = Calls(dc, Op::Polygon);
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_EQ(shapes[0]->points[1], CPoint(100, factor > 0 ? 300 - 75 : 300 + 75)) << factor;
        EXPECT_EQ(shapes[0]->state.brush.style, BS_HATCHED);
        EXPECT_EQ(shapes[0]->state.brush.hatch, HS_VERTICAL);
        // The label shows the size of the value times the factor.
        EXPECT_EQ(Texts(dc), std::vector<CString>{L"20kN/m"});
    }
    // A value of 0 draws nothing.
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    MLoadDrawer(ctx).Draw(Load(CMLoad::kUniform, {0}), 1.0);
    EXPECT_TRUE(dc.GetRecords().empty());
}

TEST_F(MemberLoads, ChainLoadPieceByPieceOrAsOneShape)
{
    // A second beam in line: a chain load from node 0 to node 2 over both.
    Node(2000, 0, 0);
    Member(1, 2, Section());
    doc.BuildMemberLengthGraph();
    CMLoad chain;
    chain.m_nNodeI = 0;
    chain.m_nNodeJ = 2;
    chain.m_nType = CMLoad::kUniform;
    chain.m_nDirection = CMLoad::kGlobalZ;
    chain.m_dP[0] = -0.1;
    CMLoad* l = doc.AddMLoad(chain);
    doc.ResolveLoadPaths(l);
    ASSERT_TRUE(l->IsChain());
    ASSERT_EQ(l->GetPieceCount(), 2);
    struct Case {
        int piecesFlag;
        bool viewPieces;
        size_t shapes;
    };
    // Piece by piece only when both the load and the view say so.
    const Case cases[] = {{1, true, 2}, {0, true, 1}, {1, false, 1}};
    for (const Case& c : cases) {
        l->m_nPiecesFlag = c.piecesFlag;
        int& loads = doc.m_ViewPos.m_nGroup[CViewPos::LoadGroup];
        loads = c.viewPieces ? loads | (1 << 6) : loads & ~(1 << 6);
        CRecordingDC dc;
        int x0 = 0, x1 = 0, x2 = 0;
        {
            DrawingPass ctx(doc, dc, visible);
            MLoadDrawer(ctx).Draw(*l, 1.0);
            x0 = doc.m_NodeArray[0]->m_ptScreen.x;
            x1 = doc.m_NodeArray[1]->m_ptScreen.x;
            x2 = doc.m_NodeArray[2]->m_ptScreen.x;
        }
        const auto shapes = Calls(dc, Op::Polygon);
        ASSERT_EQ(shapes.size(), c.shapes) << c.piecesFlag << c.viewPieces;
        EXPECT_EQ(Texts(dc).size(), c.shapes);
        // The shapes cover node 0 to node 2, split at node 1 when in pieces.
        auto span = [](const Record* r) {
            int lo = INT_MAX, hi = INT_MIN;
            for (const CPoint& p : r->points) {
                lo = std::min(lo, p.x);
                hi = std::max(hi, p.x);
            }
            return std::pair{lo, hi};
        };
        EXPECT_EQ(span(shapes.front()).first, x0);
        EXPECT_EQ(span(shapes.back()).second, x2);
        if (c.shapes == 2) {
            EXPECT_EQ(span(shapes[0]).second, x1);
            EXPECT_EQ(span(shapes[1]).first, x1);
        }
    }
}

TEST_F(MemberLoads, ShapesOfTheTypes)
{
    struct Case {
        int type;
        std::vector<double> p;
        size_t arrows, polygonPoints;
        std::vector<CString> texts;
    };
    const Case cases[] = {
        {CMLoad::kDirect, {}, 0, 0, {L"CMQ"}},
        {CMLoad::kPoint, {-10, 300, 0, 700}, 1, 0, {L"10kN"}},        // one force of two
        {CMLoad::kPartial, {-0.1, -0.3, 100, 200}, 0, 4, {L"10kN/m", L"30kN/m"}},
        {CMLoad::kTriangle, {-0.2, 400}, 0, 3, {L"20kN/m"}},
        {CMLoad::kMountain, {-0.1, -0.1, 200, 200}, 0, 4, {L"10kN/m", L"10kN/m"}},
    };
    for (const Case& c : cases) {
        CMLoad l(doc, beam, 0, c.type);
        std::copy(c.p.begin(), c.p.end(), l.m_dP);
        CRecordingDC dc;
        DrawingPass ctx(doc, dc, visible);
        MLoadDrawer(ctx).Draw(l, 1.0);
        EXPECT_EQ(Calls(dc, Op::Polyline).size(), c.arrows) << c.type;
        const auto shapes = Calls(dc, Op::Polygon);
        EXPECT_EQ(shapes.empty() ? 0u : shapes[0]->points.size(), c.polygonPoints) << c.type;
        EXPECT_EQ(Texts(dc), c.texts) << c.type;
    }
}

TEST_F(MemberLoads, MemberAxisLoadsHatchDiagonallyAndHiddenAxesDrawNoShape)
{
    CMLoad l = Load(CMLoad::kUniform, {-0.2});
    l.m_nDirection = CMLoad::kMemberY; // local y points at the viewer here
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    MLoadDrawer(ctx).Draw(l, 1.0);
    EXPECT_TRUE(Calls(dc, Op::Polygon).empty());
    l.m_nDirection = CMLoad::kMemberZ;
    MLoadDrawer(ctx).Draw(l, 1.0);
    const auto shapes = Calls(dc, Op::Polygon);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]->state.brush.hatch, HS_DIAGCROSS);
}

TEST(CombMasks, MemberValuesAndCurves)
{
    CViewPos view;
    view.m_nGroup[CViewPos::StressGroup] = 1 | 2 | 4 | 8; // N, Q and M values
    CMemb memb;
    MemberForceVector f{};
    for (double& v : f)
        v = 10;
    using namespace stressbit;
    // The end j switch off: no j values, the torsion included.
    memb.m_nFlags = 1 | 2 | 8;
    int m = MemberStressMask(view, memb, CSect::kBeam, f);
    EXPECT_EQ(m & (kNj | kQyj | kQzj | kTj | kMyj | kMzj), 0);
    EXPECT_NE(m & kTi, 0);
    // Shown stress N with the shear component: N labels, no curve.
    memb.m_nFlags = 15;
    view.m_nStressShown[CSect::kBeam] = 5;
    view.m_nStressComponent = 1;
    EXPECT_EQ(MemberStressMask(view, memb, CSect::kBeam, f), kNi | kNj);
    // All values: a column without the mid-height setting loses its
    // mid-span moments; a beam keeps them.
    view.m_nStressShown[CSect::kColumn] = view.m_nStressShown[CSect::kBeam] = 0;
    view.m_nStressComponent = 2;
    EXPECT_EQ(MemberStressMask(view, memb, CSect::kColumn, f) & (kMyc | kMzc), 0);
    EXPECT_EQ(MemberStressMask(view, memb, CSect::kBeam, f) & (kMyc | kMzc), kMyc | kMzc);
    EXPECT_EQ(MemberStressMask(view, memb, CSect::kBeam, f) & (kDiagramMy | kDiagramMz), kDiagramMy | kDiagramMz);
    // Pinned about y at both ends with the pin rule: no My, Qz, T, Myc.
    std::strcpy(memb.m_szEndCodeI, "010");
    std::strcpy(memb.m_szEndCodeJ, "010");
    view.m_nGroup[CViewPos::StressGroup] |= 1 << 7;
    m = MemberStressMask(view, memb, CSect::kBeam, f);
    EXPECT_EQ(m & (kMyi | kMyj | kQzi | kQzj | kTi | kTj | kMyc), 0);
    EXPECT_EQ(m & (kMzi | kQyi), kMzi | kQyi);
    // Values below the smallest shown get no label.
    view.m_dMinStress[2] = 11;
    EXPECT_EQ(MemberStressMask(view, memb, CSect::kBeam, f) & (kMzi | kMzj), 0);
}

TEST(CombMasks, WallLabelsTestTheValuesTheyPrint)
{
    CViewPos view;
    view.m_nGroup[CViewPos::StressGroup] = 1 | 2 | 4 | 8;
    view.m_dMinStress[1] = view.m_dMinStress[2] = 1;
    using namespace stressbit;
    MemberForceVector f{};
    // Qy and Mz large, Qz and My small: no shear or moment label.
    f[kCmqQyi] = f[kCmqMzi] = 50;
    f[kCmqQzi] = f[kCmqMyi] = f[kCmqMyj] = 0.5;
    EXPECT_EQ(WallStressMask(view, f) & (kQzi | kMyi | kMyj), 0);
    f[kCmqQzi] = f[kCmqMyj] = 5;
    EXPECT_EQ(WallStressMask(view, f) & (kQzi | kMyi | kMyj), kQzi | kMyj);
}

TEST(CombMasks, RestraintChangeMarksFollowTheAnalysisRule)
{
    // The case: load 0 x 1.0, load 2 x 0.0, load 3 x 1.5.
    CComb comb(L"C", 0, 1.0);
    comb.m_nLoad[1] = 2;
    comb.m_dFactor[1] = 0;
    comb.m_nLoad[2] = 3;
    comb.m_dFactor[2] = 1.5;
    struct Case {
        int loadNo, expected;
    };
    // Number 0 acts on case 0 only; k > 0 on the cases from k on; a pair
    // with factor 0 does not count.
    const Case cases[] = {{0, 0}, {1, 3}, {2, 3}, {3, 3}, {4, -1}};
    for (const Case& c : cases) {
        CHinji h;
        h.m_nLoadNo = c.loadNo;
        EXPECT_EQ(ReleaseMarkLoad(comb, h), c.expected) << c.loadNo;
    }
}
