// Picking in the graphic view: the node or grid point under the cursor, the
// click selection (a node before the members under it, Ctrl switching the
// first element hit, a click on nothing clearing) and the rubber band
// (members by both ends or by the centre of their screen box, Ctrl
// switching what is inside).
#include "ViewTestSupport.h"

#include "zuv3/view/ViewPick.h"
#include "zuv3/view/ViewZoom.h"

namespace {

// Front view at 1 : 100, 96 dpi: a model point (x, 0, z) in cm lies at
// device ((x + 100) * 96 / 254, (500 - z) * 96 / 254).
class ViewPickTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        FrontView(100, CPoint(-100, 500));
        doc.m_OutputDpi[0] = doc.m_OutputDpi[1] = 96;
        doc.m_rcVisible = CRect(0, 0, 800, 600);
        doc.m_bShowGrid = FALSE;
        Section();
        Node(0, 0, 0);    // n0 (37, 188)
        Node(1000, 0, 0); // n1 (415, 188)
        Node(500, 0, 0);  // n2 (226, 188), on member 0
        Node(0, 0, 400);  // n3 (37, 37)
        Member(0, 1);     // m0 horizontal
        Member(0, 3);     // m1 vertical
        RecomputeExtents(doc);
    }
    CNode& N(int i) { return *doc.m_NodeArray[i]; }
    CMemb& M(int i) { return *doc.m_MembArray[i]; }
    // The selected nodes and members as "n0 m1 ...".
    std::string Selection()
    {
        std::string s;
        for (int i = 0; i < doc.m_ZUV.m_nNode; ++i)
            if (N(i).m_bSelected)
                s += (s.empty() ? "n" : " n") + std::to_string(i);
        for (int i = 0; i < doc.m_ZUV.m_nMemb; ++i)
            if (M(i).m_bSelected)
                s += (s.empty() ? "m" : " m") + std::to_string(i);
        return s;
    }
    // A case of the selection tables: the selection before, the flags, the
    // point clicked (the area's top-left corner) or the band, the selection
    // after.
    struct SelectCase {
        const char* what;
        std::initializer_list<int> nodes, members;
        unsigned flags;
        CRect area;
        const char* expect;
    };
    static CRect At(int x, int y) { return CRect(x, y, x, y); }
    void Select(std::initializer_list<int> nodes, std::initializer_list<int> members)
    {
        for (int i = 0; i < doc.m_ZUV.m_nNode; ++i)
            N(i).m_bSelected = false;
        for (int i = 0; i < doc.m_ZUV.m_nMemb; ++i)
            M(i).m_bSelected = false;
        for (int i : nodes)
            N(i).m_bSelected = true;
        for (int i : members)
            M(i).m_bSelected = true;
    }
};

TEST_F(ViewPickTest, ClicksSelectWhatLiesUnderThePoint)
{
    ASSERT_EQ(N(2).m_ptScreen, CPoint(226, 188));
    const SelectCase cases[] = {
        {"a member line away from nodes", {}, {}, 0, At(320, 190), "m0"},
        {"a node on a member line: the node only", {}, {}, 0, At(228, 190), "n2"},
        {"nothing: everything cleared", {0, 1, 2, 3}, {0, 1}, 0, At(600, 400), ""},
        {"a selected node elsewhere loses it, the member is taken", {3}, {}, 0, At(320, 186), "m0"},
        {"Ctrl switches the member only", {0}, {0}, kPickToggle, At(320, 190), "n0"},
        {"Ctrl switches the first element hit: the node", {}, {0}, kPickToggle, At(226, 188), "n2 m0"},
        {"Ctrl on nothing changes nothing", {1}, {1}, kPickToggle, At(600, 400), "n1 m1"},
    };
    for (const auto& c : cases) {
        Select(c.nodes, c.members);
        PickAt(doc, c.flags, c.area.TopLeft());
        EXPECT_EQ(Selection(), c.expect) << c.what;
    }
    // The summary follows the last pick.
    EXPECT_EQ(doc.m_nSelNode, 1);
    EXPECT_EQ(doc.m_nSelMemb, 1);
    PickAt(doc, 0, CPoint(600, 400));
    EXPECT_EQ(doc.m_nSelNode, 0);
    EXPECT_EQ(doc.m_nSelMemb, 0);
}

TEST_F(ViewPickTest, BandsSelectByBothEndsOrByTheCentre)
{
    const SelectCase cases[] = {
        {"both ends of the vertical member", {1}, {0}, 0, CRect(30, 30, 45, 195), "n0 n3 m1"},
        {"corners in any order", {}, {}, 0, CRect(45, 195, 30, 30), "n0 n3 m1"},
        {"one end only takes no member", {}, {}, 0, CRect(200, 150, 250, 220), "n2"},
        {"by the centre of the screen box", {}, {}, kPickByCentre, CRect(200, 150, 250, 220), "n2 m0"},
        {"Ctrl switches what is inside only", {1}, {1, 0}, kPickToggle, CRect(30, 30, 45, 195), "n0 n1 n3 m0"},
    };
    for (const auto& c : cases) {
        Select(c.nodes, c.members);
        SelectInRect(doc, c.flags, c.area);
        EXPECT_EQ(Selection(), c.expect) << c.what;
    }
}

TEST_F(ViewPickTest, HiddenNodesAndMembersAreNotPicked)
{
    N(2).m_nState &= ~1;
    M(0).m_nFlags &= ~1;
    PickAt(doc, 0, CPoint(226, 188));
    EXPECT_EQ(Selection(), "");
    SelectInRect(doc, 0, CRect(0, 0, 800, 600));
    EXPECT_EQ(Selection(), "n0 n1 n3 m1");
}

TEST_F(ViewPickTest, PickNodeTakesTheNearestNodeOrTheGridPoint)
{
    // Grid hidden: the nearest displayed node however far.
    CPoint p(700, 500);
    ModelPoint m = PickNode(doc, p);
    EXPECT_EQ(p, N(1).m_ptScreen);
    EXPECT_EQ(m, (ModelPoint{100000, 0, 0}));
    // A hidden node is passed over.
    N(1).m_nState &= ~1;
    p = CPoint(131, 188); // nearer to n0 (37) than to n2 (226)
    PickNode(doc, p);
    EXPECT_EQ(p, N(0).m_ptScreen);
    p = CPoint(500, 188);
    PickNode(doc, p);
    EXPECT_EQ(p, N(2).m_ptScreen);

    // Grid shown at 1 m (a cell of 37 units here): a node within the
    // squared distance 500, else the snapped point of the working plane.
    doc.m_bShowGrid = TRUE;
    doc.m_GridDiv[0] = doc.m_GridDiv[1] = doc.m_GridDiv[2] = 100;
    p = CPoint(226 + 15, 188 + 15);
    PickNode(doc, p);
    EXPECT_EQ(p, N(2).m_ptScreen);
    p = CPoint(265, 204); // 601 cm, -40 cm
    m = PickNode(doc, p);
    EXPECT_EQ(m, (ModelPoint{60000, 0, 0}));
    EXPECT_EQ(p, doc.ProjectToScreen(60000, 0, 0));
}

TEST_F(ViewPickTest, TheWorkingPlaneKeepsTheViewsGivenCoordinate)
{
    doc.m_nWorkZ = 25000;
    ModelPoint m;
    // Front view: y is the working plane's.
    ASSERT_TRUE(ScreenToWorkPlane(doc, CPoint(226, 188), m));
    EXPECT_EQ(m.y, 25000);
    EXPECT_NEAR(m.x, 50000, 300);
    EXPECT_NEAR(m.z, 0, 300);
    // Plan view: z.
    doc.m_ViewPos.m_nTilt = -90;
    ASSERT_TRUE(ScreenToWorkPlane(doc, CPoint(226, 188), m));
    EXPECT_EQ(m.z, 25000);
}

} // namespace
