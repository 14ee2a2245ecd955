// Members on the frame view: clear span, end conditions, rigid zones, the
// design information and restraint-change marks, picking, and the section
// outlines of the solid view.
#include "ViewTestSupport.h"

#include "zuv_common/records/DLenb.h"
#include "zuv3/model/SolidOutline.h"
#include "zuv3/view/MembDrawer.h"

#include <cstring>

namespace {

// A beam of 6 m along X in the front view with the model origin at the
// device's origin: node i at (0, 0), node j at (226, 0).
class MembDrawing : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        FrontView();
        // The frame display with rigid-zone lengths, stiffness ratios and
        // stiff members drawn thick; no section labels.
        doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] = 1 | (1 << 6) | (1 << 8) | (1 << 16);
        Node(0, 0, 0);
        Node(600, 0, 0);
        beam = Member(0, 1, Section());
    }
    CMemb& Beam() { return *doc.m_MembArray[beam]; }
    // Draws the beam; the recording.
    void Draw(CRecordingDC& dc, bool printing = false)
    {
        DrawingPass ctx(doc, dc, visible, printing);
        MembDrawer(ctx).Draw(Beam());
    }
    int beam = 0;
};

} // namespace

TEST_F(MembDrawing, PinnedEndLeavesAGapOf2point5Mm)
{
    std::strcpy(Beam().m_szEndCodeI, "010");
    CRecordingDC dc;
    Draw(dc);
    const auto lines = Calls(dc, Op::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->points[0], CPoint(9, 0)); // 25 x 96 / 254 = 9.4
    EXPECT_EQ(lines[0]->points[1], CPoint(226, 0));
    EXPECT_TRUE(Calls(dc, Op::Ellipse).empty());
}

TEST_F(MembDrawing, PinOnTheFaceOfARigidZone)
{
    std::strcpy(Beam().m_szEndCodeI, "011");
    Beam().m_nRigidZone[1] = Beam().m_nRigidZone[2] = 3000; // 30 cm
    CRecordingDC dc;
    Draw(dc);
    const auto lines = Calls(dc, Op::Line);
    ASSERT_EQ(lines.size(), 2u);
    // The clear span from the face (30 / 600 of 226 = 11.3), then the rigid
    // zone with the rigid-zone pen (2.5 pt: 3 units at 96 dpi).
    EXPECT_EQ(lines[0]->points[0], CPoint(11, 0));
    EXPECT_EQ(lines[1]->points[0], CPoint(0, 0));
    EXPECT_EQ(lines[1]->points[1], CPoint(11, 0));
    EXPECT_EQ(lines[1]->state.pen.width, 3);
    // The pin is a circle of radius 3 on the face; the label of equal zones.
    const auto circles = Calls(dc, Op::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0]->rect, CRect(8, -3, 14, 3));
    EXPECT_EQ(Texts(dc), std::vector<CString>{L"30"}); // 3000 hundredths of a cm
}

TEST_F(MembDrawing, RigidZoneTexts)
{
    EXPECT_EQ(RigidZoneText(30, 30), CString(L"0.3"));
    EXPECT_EQ(RigidZoneText(30, 40), CString(L"0.3/0.4"));
    EXPECT_EQ(RigidZoneText(0, 40), CString(L"0/0.4"));
    EXPECT_TRUE(RigidZoneText(0, 0).IsEmpty());
}

TEST_F(MembDrawing, FrameDisplayOffDrawsOnlyTheLineNodeToNode)
{
    Beam().m_nRigidZone[4] = 5000;
    std::strcpy(Beam().m_szEndCodeJ, "011");
    doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] &= ~1;
    CRecordingDC dc;
    Draw(dc);
    ASSERT_EQ(dc.GetRecords().size(), 1u);
    EXPECT_EQ(Calls(dc, Op::Line)[0]->points[1], CPoint(226, 0));
}

TEST_F(MembDrawing, StiffMemberIsDrawnThickWithPins)
{
    Beam().m_dStiffnessFactor[4] = 40;
    std::strcpy(Beam().m_szEndCodeJ, "010");
    CRecordingDC dc;
    Draw(dc);
    const auto lines = Calls(dc, Op::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->points[0], CPoint(0, 0));
    EXPECT_EQ(lines[1]->points[1], CPoint(226, 0));
    EXPECT_EQ(lines[1]->state.pen.width, 3);
    // The pin of a member drawn thick: a circle of radius 5 on the node.
    const auto circles = Calls(dc, Op::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0]->rect, CRect(221, -5, 231, 5));
    // The stiffness ratios at the middle.
    EXPECT_EQ(Texts(dc), std::vector<CString>{L"1,1,1/1,40,1"});
}

TEST_F(MembDrawing, SelectedMemberInTheSelectionPenOnScreenOnly)
{
    Beam().m_bSelected = true;
    for (bool printing : {false, true}) {
        CRecordingDC dc;
        Draw(dc, printing);
        const PenDesc& pen = Calls(dc, Op::Line)[0]->state.pen;
        EXPECT_EQ(pen.color, printing ? RGB(0, 0, 0) : RGB(255, 0, 0)) << printing;
        EXPECT_EQ(pen.width, printing ? 0 : 3) << printing;
    }
}

TEST_F(MembDrawing, MembersOnTheSamePointDrawNothing)
{
    Node(0, 300, 0); // behind node 0 in the front view
    const int m = Member(0, 2, 0);
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    MembDrawer d(ctx);
    d.Draw(*doc.m_MembArray[m]);
    d.DrawInfo(*doc.m_MembArray[m]);
    EXPECT_TRUE(dc.GetRecords().empty());
    // A bad end node draws nothing either, without a message box per member.
    Beam().m_nNodeJ = 77;
    d.Draw(Beam());
    d.DrawLine(Beam());
    EXPECT_TRUE(dc.GetRecords().empty());
}

TEST_F(MembDrawing, WeightLabelAtThreeQuarters)
{
    Beam().m_dWeightPerLength = 0.015; // kN/cm: 1.5 kN/m
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    MembDrawer(ctx).DrawWeightLabel(Beam(), 2.0);
    const Record* text = FindText(dc, L"3(kN/m)");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->points[0], CPoint(170, 0));
}

TEST_F(MembDrawing, LateralRestraintBeyondTheLengthShowsTheNote)
{
    CDLenb d;
    d.m_nLb[0] = 700000; // 700 cm on a member of 600 cm
    doc.AddDLenb(d);
    Beam().m_nLateralRestraint = 1;
    doc.m_ViewPos.m_nGroup[CViewPos::DesignGroup] = ~0;
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    MembDrawer(ctx).DrawInfo(Beam());
    const Record* note = FindText(dc, L"横つなぎ位置が部材長以上です。");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->points[0], CPoint(113, 0));
    EXPECT_TRUE(Calls(dc, Op::Polygon).empty());
    // Within the length: the marks at 200 and 400 cm, no note.
    doc.m_DLenbArray[0]->m_nLb[0] = 200000;
    doc.m_DLenbArray[0]->m_nLb[1] = 200000;
    dc.Clear();
    MembDrawer(ctx).DrawInfo(Beam());
    const auto marks = Calls(dc, Op::Polygon);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0]->state.brush.style, BS_NULL);
    EXPECT_EQ(marks[0]->points[0], CPoint(75 - 5, -5));
}

TEST_F(MembDrawing, ReleaseMarksOfTheFactorsBelowOne)
{
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    const float axialOnly[7] = {0, 1, 1, 1, 1, 1, 1};
    MembDrawer(ctx).DrawReleaseMarks(Beam(), axialOnly);
    // A square of half size 5 at the middle and nothing at the ends.
    ASSERT_EQ(dc.GetRecords().size(), 1u);
    EXPECT_EQ(Calls(dc, Op::Polygon)[0]->points[0], CPoint(108, -5));
    dc.Clear();
    const float ends[7] = {1, 0.5f, 1, 1, 0, 1, 1};
    MembDrawer(ctx).DrawReleaseMarks(Beam(), ends);
    EXPECT_EQ(Calls(dc, Op::Line).size(), 4u); // crosses 25 from each end
    const auto circles = Calls(dc, Op::Ellipse);
    ASSERT_EQ(circles.size(), 1u); // i end bending only
    EXPECT_EQ(circles[0]->rect, CRect(5, -5, 15, 5));
    EXPECT_EQ(circles[0]->state.brush.color, RGB(64, 64, 64));
}

TEST_F(MembDrawing, HitTestAndScreenRectangle)
{
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible); // projects the nodes
    struct Case {
        int x, y, result;
    };
    const Case cases[] = {{100, 0, 0}, {100, 15, 15}, {100, -15, 15}, {100, 16, -1}, {-16, 0, -1}, {240, 3, -1}, {220, 3, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(MembDrawer::HitTest(doc, Beam(), c.x, c.y), c.result) << c.x << "," << c.y;
    EXPECT_EQ(MembDrawer::GetScreenRect(doc, Beam()), CRect(-50, -50, 276, 50));
    EXPECT_TRUE(MembDrawer::IsVisible(doc, Beam()));
    doc.m_rcVisible = CRect(300, 300, 400, 400);
    EXPECT_FALSE(MembDrawer::IsVisible(doc, Beam()));
}

namespace {

struct OutlineCase {
    const char* name;
    int shape;
    int dims[5];
    const wchar_t* designation;
    int count, kind;
    CPoint first, second, last;
};

const OutlineCase kOutlines[] = {
    {"pipe", 2, {20000, 1000, 0, 0, 0}, L"", 62, SolidOutline::kPipe, {9000, 0}, {10000, 0}, {10000, 0}},
    {"box", 3, {20000, 10000, 900, 900, 0}, L"", 10, SolidOutline::kBox, {-4100, 9100}, {-5000, 10000}, {-5000, 10000}},
    {"rounded box", 3, {20000, 10000, 900, 900, 2000}, L"", 50, SolidOutline::kBox, {-3000, 9100}, {-3000, 10000},
     {-3000, 10000}},
    {"H", 4, {30000, 15000, 650, 900, 0}, L"", 16, SolidOutline::kH, {0, 15000}, {-7500, 15000}, {7500, 15000}},
    {"filleted H", 4, {30000, 15000, 650, 900, 1300}, L"", 28, SolidOutline::kH, {0, 15000}, {-7500, 15000},
     {7500, 15000}},
    {"weak H", 5, {30000, 15000, 650, 900, 0}, L"", 16, SolidOutline::kWeakH, {-15000, 0}, {-15000, -7500},
     {-15000, 7500}},
    {"T", 6, {30000, 1200, 0, 0, 0}, L"", 4, SolidOutline::kTee, {-600, 15000}, {-600, -15000}, {600, 15000}},
    {"rectangle", 0, {60000, 30000, 0, 0, 0}, L"", 4, SolidOutline::kRectangle, {-15000, 30000}, {-15000, -30000},
     {15000, 30000}},
    {"circle", 1, {40000, 0, 0, 0, 0}, L"", 30, SolidOutline::kCircle, {20000, 0}, {19562, 4158}, {19562, -4158}},
    {"lipped channel", 7, {15000, 6500, 2000, 320, 0}, L"C-150x65x20x3.2", 28, SolidOutline::kLippedChannel,
     {-2930, 5500}, {-2930, 6860}, {-3250, 5500}},
    {"angle", 7, {10000, 10000, 0, 1000, 0}, L"L-100x100x10", 10, SolidOutline::kAngle, {5000, 5000},
     {-5000, 5000}, {5000, -5000}},
    {"unknown direct", 7, {20000, 10000, 0, 0, 0}, L"XYZ", 4, SolidOutline::kRectangle, {-5000, 10000},
     {-5000, -10000}, {5000, 10000}},
};

class Outlines : public ::testing::TestWithParam<OutlineCase> {};

} // namespace

TEST_P(Outlines, PointsOfTheSection)
{
    const OutlineCase& c = GetParam();
    CSect s;
    s.m_byShapeCode = static_cast<BYTE>(c.shape);
    for (int i = 0; i < 5; ++i)
        s.m_nDimension[i] = c.dims[i];
    s.m_strCatalogueName = c.designation;
    SolidOutline o;
    EXPECT_EQ(GetSectionOutline(&s, o), c.count);
    EXPECT_EQ(o.count, c.count);
    EXPECT_EQ(o.kind, c.kind);
    EXPECT_EQ(o.points[0], c.first);
    EXPECT_EQ(o.points[1], c.second);
    EXPECT_EQ(o.points[o.count - 1], c.last);
    EXPECT_EQ(o.dimension[0], c.dims[0]);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Outlines, ::testing::ValuesIn(kOutlines),
                         [](const ::testing::TestParamInfo<OutlineCase>& i) {
                             std::string n = i.param.name;
                             for (char& ch : n)
                                 if (ch == ' ')
                                     ch = '_';
                             return n;
                         });

TEST(Outline, MissingSectionAndArcPoints)
{
    SolidOutline o;
    EXPECT_EQ(GetSectionOutline(nullptr, o), 4);
    EXPECT_EQ(o.points[0], CPoint(-5000, 10000));
    EXPECT_EQ(o.points[2], CPoint(5000, -10000));
    // A quarter of 3 steps from the quadrant's start to its end.
    CPoint p[8];
    EXPECT_EQ(BuildArcPoints(CPoint(100, 100), 50, 3, 1, p), 4);
    EXPECT_EQ(p[0], CPoint(100, 150));
    EXPECT_EQ(p[3], CPoint(150, 100));
    EXPECT_EQ(BuildArcPoints(CPoint(0, 0), 50, 3, 3, p), 4);
    EXPECT_EQ(p[0], CPoint(0, -50));
    EXPECT_EQ(BuildArcPoints(CPoint(0, 0), 50, 0, 1, p), 0);
}
