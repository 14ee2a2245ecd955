// Zoom and fit of the graphic view on the document: the zoom ladder both
// ways, a scale change that keeps the point under the cursor, the zoom
// window, fitting the displayed nodes (the room left for the dimension
// lines, the smallest windows, nothing to fit) and the view directions.
#include "ViewTestSupport.h"

#include "zuv3/model/ViewPos.h"
#include "zuv3/view/ViewPick.h"
#include "zuv3/view/ViewZoom.h"

namespace {

TEST(ZoomLadder, StepsOutAndInFollowTheBands)
{
    const struct {
        int n, out;
    } outward[] = {{1, 2},       {9, 10},     {10, 20},     {99, 100},    {100, 120},  {119, 120},
                   {499, 500},   {500, 550},  {1999, 2000}, {2000, 2200}, {2100, 2200}};
    for (const auto& c : outward)
        EXPECT_EQ(ZoomOutStep(c.n), c.out) << "out from " << c.n;

    // 0: no step. 16 to 19 go to 15, the next denominator of the ladder
    // (the band rule of 10 would give 0 there).
    const struct {
        int n, in;
    } inward[] = {{1, 0},     {2, 1},       {15, 14},   {16, 15},   {19, 15},    {20, 10},   {100, 90},
                  {120, 100}, {110, 80},    {101, 80},  {500, 480}, {550, 500},  {510, 450}, {2000, 1950},
                  {2100, 1800}, {2001, 1800}};
    for (const auto& c : inward)
        EXPECT_EQ(ZoomInStep(c.n), c.in) << "in from " << c.n;
}

TEST(ZoomLadder, TheLargestDenominatorDoesNotWrapAround)
{
    EXPECT_GT(ZoomOutStep(2147483600), 0);
    EXPECT_GT(ZoomInStep(2147483600), 0);
}

class ViewZoomTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        FrontView(100, CPoint(0, 0));
        doc.m_OutputDpi[0] = doc.m_OutputDpi[1] = 96;
        doc.m_rcVisible = CRect(0, 0, 800, 600);
    }
    CPoint Screen(int node) const { return doc.m_NodeArray[node]->m_ptScreen; }
    // The model point under a device point in the front view (y = 0).
    ModelPoint Under(CPoint p) const
    {
        ModelPoint m;
        EXPECT_TRUE(doc.GetProjection().ScreenToModel(0, p.x, p.y, m));
        return m;
    }
    // Within the rounding: a device unit at the old scale grows k / n times.
    static void ExpectNear(CPoint a, CPoint b, const char* what, int k = 1, int n = 1)
    {
        const int tolerance = 2 + 2 * k / n;
        EXPECT_LE(std::abs(a.x - b.x), tolerance) << what << ": x " << a.x << " / " << b.x;
        EXPECT_LE(std::abs(a.y - b.y), tolerance) << what << ": y " << a.y << " / " << b.y;
    }
    int RoomLeft() const { return MulDiv(doc.m_ViewPos.m_nSetting[CViewPos::DimOffsetY], 96, 254); }
    int RoomBelow() const { return MulDiv(doc.m_ViewPos.m_nSetting[CViewPos::DimOffsetX], 96, 254); }
};

TEST_F(ViewZoomTest, ASetScaleKeepsTheModelPointUnderTheFixedPoint)
{
    const struct {
        int from, to;
        CPoint fixed;
    } cases[] = {{100, 50, CPoint(120, 80)},  {100, 500, CPoint(700, 500)}, {37, 1, CPoint(400, 300)},
                 {2000, 2200, CPoint(10, 590)}, {120, 0, CPoint(300, 200)}};
    for (const auto& c : cases) {
        doc.m_ViewPos.m_nScale = c.from;
        doc.m_ViewPos.m_ptOrigin = CPoint(-300, 700);
        const ModelPoint m = Under(c.fixed);
        SetScale(doc, c.to, &c.fixed);
        EXPECT_EQ(doc.m_ViewPos.m_nScale, std::max(1, c.to));
        ExpectNear(doc.GetProjection().ProjectToScreen(m), c.fixed, "fixed point", c.from, std::max(1, c.to));
    }
    // Without a point the centre of the visible rectangle stays.
    doc.m_ViewPos.m_nScale = 100;
    const ModelPoint centre = Under(CPoint(400, 300));
    SetScale(doc, 300);
    ExpectNear(doc.GetProjection().ProjectToScreen(centre), CPoint(400, 300), "centre", 100, 300);
}

TEST_F(ViewZoomTest, AZoomWindowFillsTheWindowWithItsGoverningSide)
{
    const struct {
        int scale;
        CRect band;      // as dragged (any corner order)
        CPoint anchor;   // a point of the band ...
        CPoint target;   // ... and where it goes
        int expectScale;
    } cases[] = {
        // Wider than the window's shape: the left edge to the left, centred vertically.
        {100, CRect(100, 100, 300, 150), CPoint(100, 125), CPoint(0, 300), 25},
        {100, CRect(300, 150, 100, 100), CPoint(100, 125), CPoint(0, 300), 25},
        // Higher: the top edge to the top, centred across.
        {100, CRect(100, 100, 150, 400), CPoint(125, 100), CPoint(400, 0), 50},
        // Smaller than the window at 1 : 1: the scale stays 1 and the band
        // is still placed by the width's rule.
        {1, CRect(100, 100, 300, 150), CPoint(100, 125), CPoint(0, 125 - 100 + (600 - 50) / 2), 1},
    };
    for (const auto& c : cases) {
        doc.m_ViewPos.m_nScale = c.scale;
        doc.m_ViewPos.m_ptOrigin = CPoint(0, 0);
        const ModelPoint m = Under(c.anchor);
        ZoomToRect(doc, c.band.left, c.band.top, c.band.right, c.band.bottom);
        EXPECT_EQ(doc.m_ViewPos.m_nScale, c.expectScale);
        ExpectNear(doc.GetProjection().ProjectToScreen(m), c.target, "anchor");
    }
}

TEST_F(ViewZoomTest, FittingLeavesTheRoomOfTheDimensionLines)
{
    // Wider than high: the left edge lies mh + 30 from the window's left.
    Node(0, 0, 0);
    Node(3000, 0, 500);
    ASSERT_TRUE(FitAll(doc));
    EXPECT_NEAR(Screen(0).x, RoomLeft() + 30, 1);
    EXPECT_LE(Screen(1).x, 800);
    const int q = MulDiv(300000, 96, 254) / (800 - RoomLeft() - 60);
    EXPECT_EQ(doc.m_ViewPos.m_nScale, q);

    // Higher than wide: the top lies 30 below the window's top.
    doc.m_NodeArray[1]->m_nX = 50000;
    doc.m_NodeArray[1]->m_nZ = 500000;
    ASSERT_TRUE(FitAll(doc));
    EXPECT_NEAR(Screen(1).y, 30, 1);
    EXPECT_NEAR((Screen(0).x + Screen(1).x) / 2, 400, 2) << "centred across";
}

TEST_F(ViewZoomTest, SmallWindowsAndSmallModelsGetTheirFixedScales)
{
    Node(0, 0, 0);
    Node(500, 0, 5000);
    const int roomH = RoomBelow() + 60, roomW = RoomLeft() + 60;
    const struct {
        int w, h;
        bool fixed; // 1 : 1000
    } windows[] = {
        // No room at all in height: the height governs (no division by zero).
        {800, roomH, true},
        // Lower and narrower than the room.
        {roomW - 1, roomH - 1, true},
        // Only lower: the width governs as usual.
        {800, roomH - 1, false},
    };
    for (const auto& w : windows) {
        doc.m_rcVisible = CRect(0, 0, w.w, w.h);
        ASSERT_TRUE(FitAll(doc)) << w.w << " x " << w.h;
        EXPECT_EQ(doc.m_ViewPos.m_nScale == 1000, w.fixed) << w.w << " x " << w.h;
    }
    // A model smaller than twice the usable window: 1 : 1.
    doc.m_rcVisible = CRect(0, 0, 800, 600);
    doc.m_NodeArray[1]->m_nX = 100;
    doc.m_NodeArray[1]->m_nZ = 300;
    ASSERT_TRUE(FitAll(doc));
    EXPECT_EQ(doc.m_ViewPos.m_nScale, 1);
}

TEST_F(ViewZoomTest, WithNoDisplayedNodeTheViewStaysAsItWas)
{
    Node(0, 0, 0);
    Node(1000, 0, 1000);
    for (CNode* n : doc.m_NodeArray)
        if (n)
            n->m_nState &= ~1;
    doc.m_ViewPos.m_nScale = 150;
    doc.m_ViewPos.m_ptOrigin = CPoint(-400, 850);
    EXPECT_FALSE(FitAll(doc));
    EXPECT_EQ(doc.m_ViewPos.m_nScale, 150);
    EXPECT_EQ(doc.m_ViewPos.m_ptOrigin, CPoint(-400, 850));
}

TEST_F(ViewZoomTest, ViewDirectionsSetTheAnglesAndFitWithTwoNodes)
{
    const struct {
        int a, b, c;
    } directions[] = {{-90, 0, 0}, {90, 0, 0}, {0, 0, 0}, {0, 0, 180}, {0, 0, -90}, {0, 0, 90}, {-15, 0, -15}};
    Node(0, 0, 0);
    for (const auto& d : directions) {
        // One node: the angles only.
        doc.m_ViewPos.m_nScale = 77;
        SetViewDirection(doc, d.a, d.b, d.c);
        EXPECT_EQ(doc.m_ViewPos.m_nTilt, d.a);
        EXPECT_EQ(doc.m_ViewPos.m_nInPlane, d.b);
        EXPECT_EQ(doc.m_ViewPos.m_nPlan, d.c);
        EXPECT_EQ(doc.m_ViewPos.m_nScale, 77);
        FitAllCommand(doc);
        EXPECT_EQ(doc.m_ViewPos.m_nScale, 77) << "F8 needs two nodes";
    }
    Node(2000, 1000, 3000);
    SetViewDirection(doc, -90, 0, 0);
    EXPECT_NE(doc.m_ViewPos.m_nScale, 77) << "fitted";
    const CRect vis = doc.m_rcVisible;
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(vis.PtInRect(Screen(i))) << i;
}

TEST_F(ViewZoomTest, TheDrawingBoundsHoldTheNodesTheDimensionRoomAndTheLabels)
{
    Node(0, 0, 0);
    Node(1000, 0, 1000);
    const CRect extents = doc.m_ZUV.ComputeExtents(doc, doc.m_MaxFrame);
    const CRect bounds = GetDrawingBounds(doc);
    EXPECT_LT(bounds.left, extents.left - RoomLeft());
    EXPECT_EQ(bounds.top, extents.top - RoomBelow() - 2);
    EXPECT_EQ(bounds.bottom, extents.bottom + RoomBelow() + 20 + 2);
    EXPECT_EQ(bounds.right, extents.right + RoomLeft() + 2);
}

} // namespace
