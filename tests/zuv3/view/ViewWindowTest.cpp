// The graphic view as a window on the headless window system: keys, the
// wheel and the scroll bars zoom, move and turn the view (a held key or a
// dragged bar draws the member lines only until it is let go), the middle
// button pans by the distance the mouse moved, and the left button picks,
// drags bands, zoom windows and print ranges and draws members (both new
// nodes and the member in one undo step).
#include "ViewTestSupport.h"

#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/View.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/view/ViewZoom.h"
#include "zuv3/view/ZUV3View.h"

#include <memory>

namespace {

using MA = CWnd::MouseAction;

// A fixture with two nodes joined by one member in the front view at 1 : 100, shown in an 800 x
// 600 CZUV3View on the headless backend. Tests drive it through ui and the view's Dispatch
// methods, then read the angles, scale and origin back from doc.m_ViewPos.
class ViewWindowTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // The screen positions noted beside the nodes follow from this origin scaled by 96/254,
        // the factor the pan test uses. 100·96/254 ≈ 37.8 and 500·96/254 ≈ 188.98, cut down to 37
        // and 188. Every click point below, such as (300, 189) and (38, 189), depends on these
        // numbers.
        FrontView(100, CPoint(-100, 500));
        Section();
        Node(0, 0, 0);    // (37, 188)
        Node(1000, 0, 0); // (415, 188)
        Member(0, 1);
        ASSERT_TRUE(parent.Create(L"", 0, CRect(0, 0, 800, 600), nullptr, 0));
        // The view is built on doc, the drawing document. The CDocument in the create context is a
        // separate object used only for window creation.
        owned = std::make_unique<CZUV3View>(doc);
        view = owned.get();
        CCreateContext context;
        context.m_pCurrentDoc = &target;
        ASSERT_TRUE(view->Create(&parent, 1, CRect(0, 0, 800, 600), &context));
        // PressKey is given no window, so the view must hold the focus before any key test. The
        // first paint fills the nodes' m_ptScreen, which the tests read.
        view->OnInitialUpdate();
        view->SetFocus();
        ui.Paint(*view);
    }
    void TearDown() override
    {
        // The windows go before DrawingTest::TearDown, so its counts of live and selected drawing
        // objects are taken after the view is gone.
        parent.DestroyWindow();
        DrawingTest::TearDown();
    }
    int Scale() const { return doc.m_ViewPos.m_nScale; }
    CPoint Origin() const { return doc.m_ViewPos.m_ptOrigin; }
    // The number of line and polyline calls of a paint.
    size_t Lines()
    {
        // Counts every recorded call except the two fill kinds. This is a measure of how much a
        // paint drew, which the sketch test compares.
        std::unique_ptr<CRecordingDC> dc = ui.Paint(*view);
        size_t n = 0;
        for (const Record& r : dc->GetRecords())
            n += r.op != Op::FillRect && r.op != Op::FillSolidRect;
        return n;
    }
    // The press reports the left button held and the release does not, as the button state is
    // after each event.
    void Click(CPoint p, UINT flags = 0)
    {
        ui.Mouse(*view, MA::LButtonDown, p, flags | MK_LBUTTON);
        ui.Mouse(*view, MA::LButtonUp, p, flags);
    }
    // A single move with the button held lies between press and release, so the view sees exactly
    // one intermediate position.
    void Band(CPoint from, CPoint to, UINT flags = 0)
    {
        ui.Mouse(*view, MA::LButtonDown, from, flags | MK_LBUTTON);
        ui.Mouse(*view, MA::Move, to, flags | MK_LBUTTON);
        ui.Mouse(*view, MA::LButtonUp, to, flags);
    }

    HeadlessBackend ui;
    CDocument target;
    CWnd parent;
    std::unique_ptr<CZUV3View> owned; // destroyed after its parent window
    CZUV3View* view = nullptr;
};

// On the ladder, 100 goes in to 90 and out through 100 to 120. At 1 : 1 there is no further step
// inward, and the origin must stay where it was.
TEST_F(ViewWindowTest, PageKeysStepTheZoomLadderAboutTheCentre)
{
    ui.PressKey(VK_NEXT);
    EXPECT_EQ(Scale(), 90);
    ui.PressKey(VK_PRIOR);
    ui.PressKey(VK_PRIOR);
    EXPECT_EQ(Scale(), 120);
    doc.m_ViewPos.m_nScale = 1;
    const CPoint origin = Origin();
    ui.PressKey(VK_NEXT);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(Origin(), origin) << "no step at 1 : 1";
}

TEST_F(ViewWindowTest, ArrowKeysMoveTheOriginAndShiftTurns)
{
    // Plain arrows move the origin by 125 and Ctrl arrows by 25. With Shift, left lowers the plan
    // angle by one degree and down raises the tilt by one degree.
    const struct {
        UINT key;
        bool ctrl, shift;
        CPoint move;
        int tilt, plan;
    } cases[] = {
        {VK_LEFT, false, false, CPoint(-125, 0), 0, 0}, {VK_UP, false, false, CPoint(0, 125), 0, 0},
        {VK_RIGHT, true, false, CPoint(25, 0), 0, 0},   {VK_DOWN, true, false, CPoint(0, -25), 0, 0},
        {VK_LEFT, false, true, CPoint(0, 0), 0, -1},    {VK_DOWN, false, true, CPoint(0, 0), 1, 0},
    };
    for (const auto& c : cases) {
        const CPoint before = Origin();
        const int tilt = doc.m_ViewPos.m_nTilt, plan = doc.m_ViewPos.m_nPlan;
        ui.SetKeyDown(VK_CONTROL, c.ctrl);
        ui.SetKeyDown(VK_SHIFT, c.shift);
        // The modifiers are given both as held keys and in the flag byte of the key event.
        ui.PressKey(c.key, static_cast<BYTE>((c.ctrl ? FCONTROL : 0) | (c.shift ? FSHIFT : 0)));
        EXPECT_EQ(CPoint(Origin().x - before.x, Origin().y - before.y), c.move) << c.key;
        EXPECT_EQ(doc.m_ViewPos.m_nTilt - tilt, c.tilt) << c.key;
        EXPECT_EQ(doc.m_ViewPos.m_nPlan - plan, c.plan) << c.key;
    }
    ui.SetKeyDown(VK_CONTROL, false);
    ui.SetKeyDown(VK_SHIFT, false);
    // After the turns the vertical bar shows the tilt and the horizontal bar the plan angle.
    EXPECT_EQ(view->GetScrollPos(SB_VERT), doc.m_ViewPos.m_nTilt);
    EXPECT_EQ(view->GetScrollPos(SB_HORZ), doc.m_ViewPos.m_nPlan);
}

TEST_F(ViewWindowTest, AHeldKeyDrawsTheSketchUntilItIsLetGo)
{
    // Bit 0x4000 of the key flags is the previous key state, so this key-down counts as a repeat
    // and switches the view to the sketch.
    view->DispatchKey(true, VK_RIGHT, 1, 0x4000);
    EXPECT_TRUE(view->IsSketch());
    const size_t sketch = Lines();
    EXPECT_GE(sketch, 1u) << "the member line";
    // Releasing the key leaves sketch mode. The next paint must draw well over ten more calls than
    // the sketch did.
    view->DispatchKey(false, VK_RIGHT, 1, 0);
    EXPECT_FALSE(view->IsSketch());
    EXPECT_GT(Lines(), sketch + 10) << "the whole drawing follows";
}

TEST_F(ViewWindowTest, HomeFitsTheModelIntoTheWindow)
{
    // The model must fit wholly inside the 800 x 600 client, and the scale must change from the
    // starting 100.
    ui.PressKey(VK_HOME);
    const CRect client(0, 0, 800, 600);
    for (CNode* n : doc.m_NodeArray)
        if (n) {
            EXPECT_TRUE(client.PtInRect(n->m_ptScreen));
        }
    EXPECT_NE(Scale(), 100);
}

TEST_F(ViewWindowTest, TheWheelZoomsAboutTheCursorOrTurnsWithShiftAndCtrl)
{
    // Plain: one step in about the cursor; the node under it stays.
    const CPoint node = doc.m_NodeArray[1]->m_ptScreen;
    // A delta of 120 is one wheel notch; a positive delta zooms in, from 100 to 90.
    ui.Mouse(*view, MA::Wheel, node, 0, 120);
    EXPECT_EQ(Scale(), 90);
    // Refreshes m_ptScreen without a paint. The node under the cursor may drift by two pixels
    // through rounding.
    RecomputeExtents(doc);
    EXPECT_LE(std::abs(doc.m_NodeArray[1]->m_ptScreen.x - node.x), 2);
    EXPECT_LE(std::abs(doc.m_NodeArray[1]->m_ptScreen.y - node.y), 2);
    ui.Mouse(*view, MA::Wheel, node, 0, -120);
    EXPECT_EQ(Scale(), 100);
    // Shift turns A, Ctrl turns C, a degree per notch; the sketch ends.
    const struct {
        UINT flags;
        short delta;
        int tilt, plan;
    } turns[] = {{MK_SHIFT, 120, -1, 0}, {MK_SHIFT, -120, 1, 0}, {MK_CONTROL, 120, 0, -1}, {MK_CONTROL, -120, 0, 1}};
    for (const auto& t : turns) {
        const int tilt = doc.m_ViewPos.m_nTilt, plan = doc.m_ViewPos.m_nPlan;
        ui.Mouse(*view, MA::Wheel, CPoint(400, 300), t.flags, t.delta);
        EXPECT_EQ(doc.m_ViewPos.m_nTilt - tilt, t.tilt);
        EXPECT_EQ(doc.m_ViewPos.m_nPlan - plan, t.plan);
        EXPECT_FALSE(view->IsSketch());
    }
    EXPECT_EQ(Scale(), 100);
}

TEST_F(ViewWindowTest, ScrollBarsTurnTheViewWithinTheirRange)
{
    // The tilt is clamped to -180…180. A line or page step moves one degree, and further steps at
    // either end leave it there. THUMBTRACK sets the angle to pos, while THUMBPOSITION with 10
    // leaves -44 unchanged.
    const struct {
        int bar;
        UINT code;
        int pos;
        int expect; // the angle afterwards
    } cases[] = {
        {SB_VERT, SB_LINEDOWN, 0, 1},  {SB_VERT, SB_PAGEDOWN, 0, 2},   {SB_VERT, SB_THUMBTRACK, 75, 75},
        {SB_VERT, SB_BOTTOM, 0, 180},  {SB_VERT, SB_LINEDOWN, 0, 180}, {SB_VERT, SB_PAGEDOWN, 0, 180},
        {SB_VERT, SB_TOP, 0, -180},    {SB_VERT, SB_LINEUP, 0, -180},  {SB_HORZ, SB_THUMBTRACK, -45, -45},
        {SB_HORZ, SB_LINERIGHT, 0, -44}, {SB_HORZ, SB_THUMBPOSITION, 10, -44},
    };
    for (const auto& c : cases) {
        view->DispatchScroll(c.bar, c.code, c.pos);
        const int angle = c.bar == SB_VERT ? doc.m_ViewPos.m_nTilt : doc.m_ViewPos.m_nPlan;
        EXPECT_EQ(angle, c.expect) << c.code;
        EXPECT_EQ(view->GetScrollPos(c.bar), c.expect);
        // Every scroll code short of SB_ENDSCROLL keeps the view in sketch mode.
        EXPECT_TRUE(view->IsSketch()) << "dragging draws the sketch";
    }
    view->DispatchScroll(SB_VERT, SB_ENDSCROLL, 0);
    EXPECT_FALSE(view->IsSketch());
    // A document update puts the bars back to the angles.
    doc.m_ViewPos.m_nTilt = -30;
    doc.m_ViewPos.m_nPlan = 60;
    // A document update sets the scroll bars from the angles, not the other way round.
    doc.UpdateAllViews();
    EXPECT_EQ(view->GetScrollPos(SB_VERT), -30);
    EXPECT_EQ(view->GetScrollPos(SB_HORZ), 60);
}

TEST_F(ViewWindowTest, PanningFollowsTheMouseDistanceNotTheNumberOfMoves)
{
    // Each pan starts from the same origin and ends at the same release point, (190, 140). The
    // intermediate points are cut down by integer division. With zero steps there is no move at
    // all, so the release alone must produce the pan.
    auto pan = [&](int steps) {
        doc.m_ViewPos.m_ptOrigin = CPoint(-100, 500);
        ui.Mouse(*view, MA::MButtonDown, CPoint(100, 100), MK_MBUTTON);
        for (int i = 1; i <= steps; ++i)
            ui.Mouse(*view, MA::Move, CPoint(100 + 90 * i / steps, 100 + 40 * i / steps), MK_MBUTTON);
        EXPECT_TRUE(view->IsSketch() || steps == 0);
        ui.Mouse(*view, MA::MButtonUp, CPoint(190, 140), 0);
        EXPECT_FALSE(view->IsSketch());
        return Origin();
    };
    // once == none shows the shift comes from the press-to-release distance. often may differ by
    // up to 30 units, since each of its steps is converted and rounded on its own.
    const CPoint once = pan(1), often = pan(30), none = pan(0);
    EXPECT_EQ(once, none);
    // Within the rounding of each converted step.
    EXPECT_LE(std::abs(often.x - once.x), 30);
    EXPECT_LE(std::abs(often.y - once.y), 30);
    // The drawing moved right and down with the mouse.
    EXPECT_EQ(once, CPoint(-100 - MulDiv(90, 254, 96), 500 + MulDiv(40, 254, 96)));
}

TEST_F(ViewWindowTest, AClickSelectsAndABandDraggedLeftTakesMembersByTheirCentre)
{
    doc.m_nPickMode = 1;
    // (300, 189) lies on the member line, which runs from x 37 to 415 at y 188. The click at (600,
    // 400) hits nothing and clears the selection.
    Click(CPoint(300, 189));
    EXPECT_TRUE(doc.m_MembArray[0]->m_bSelected);
    Click(CPoint(600, 400));
    EXPECT_FALSE(doc.m_MembArray[0]->m_bSelected);
    // Around the member's middle only: from left to right it takes nothing,
    // from right to left the member by the centre of its screen box.
    Band(CPoint(200, 150), CPoint(250, 230));
    EXPECT_FALSE(doc.m_MembArray[0]->m_bSelected);
    // The member's screen box centre is (226, 188), inside the band from 200 to 250 and from 150
    // to 230. Only this right-to-left drag takes the member by its centre.
    Band(CPoint(250, 230), CPoint(200, 150));
    EXPECT_TRUE(doc.m_MembArray[0]->m_bSelected);
    EXPECT_EQ(view->GetDrag(), CZUV3View::Drag::None);

    // While the band is dragged only its area is painted again, and the
    // band is drawn over the picture.
    ui.Paint(*view);
    ui.Mouse(*view, MA::LButtonDown, CPoint(200, 150), MK_LBUTTON);
    ui.Mouse(*view, MA::Move, CPoint(250, 230), MK_LBUTTON);
    CRect update;
    ASSERT_TRUE(view->GetUpdateRect(&update));
    // The invalidated area must cover the band with a margin of no more than five pixels on each
    // side.
    EXPECT_TRUE(CRect(195, 145, 255, 235).PtInRect(update.TopLeft()) &&
                CRect(195, 145, 256, 236).PtInRect(update.BottomRight()))
        << update.left << "," << update.top << "," << update.right << "," << update.bottom;
    std::unique_ptr<CRecordingDC> dc = ui.Paint(*view);
    bool band = false;
    for (const Record& r : dc->GetRecords())
        band = band || (r.op == Op::Rectangle && r.rect == CRect(200, 150, 250, 230) && r.state.pen.style == PS_DOT);
    EXPECT_TRUE(band);
    ui.Mouse(*view, MA::LButtonUp, CPoint(250, 230), 0);
}

TEST_F(ViewWindowTest, AMemberDrawnFromAnEmptySpotIsOneUndoStep)
{
    // Undo is switched on so the test can check that drawing the member was a single step.
    doc.m_bUndoSuspended = FALSE;
    doc.m_nPickMode = 0;
    const int nodes = doc.m_ZUV.m_nNode, members = doc.m_ZUV.m_nMemb;
    // From an empty spot to another: two nodes on the working plane and the
    // member between them.
    ui.Mouse(*view, MA::LButtonDown, CPoint(100, 400), MK_LBUTTON);
    ui.Mouse(*view, MA::LButtonUp, CPoint(100, 400), 0);
    EXPECT_EQ(view->GetDrag(), CZUV3View::Drag::Member);
    ui.Mouse(*view, MA::Move, CPoint(300, 400), 0);
    // The second press ends the drag and creates both end nodes and the member together.
    ui.Mouse(*view, MA::LButtonDown, CPoint(300, 400), MK_LBUTTON);
    EXPECT_EQ(view->GetDrag(), CZUV3View::Drag::None);
    ASSERT_EQ(doc.m_ZUV.m_nNode, nodes + 2);
    ASSERT_EQ(doc.m_ZUV.m_nMemb, members + 1);
    for (int i = nodes; i < nodes + 2; ++i)
        EXPECT_EQ(doc.m_NodeArray[i]->m_nY, doc.m_nWorkZ) << "on the working plane";
    const CMemb& m = *doc.m_MembArray[members];
    // The new member's ends are the two new nodes, in either order.
    EXPECT_EQ(std::min(m.m_nNodeI, m.m_nNodeJ), nodes);
    EXPECT_EQ(std::max(m.m_nNodeI, m.m_nNodeJ), nodes + 1);
    EXPECT_EQ(doc.m_GridKind, 0);
    // One undo removes both nodes and the member. CanUndo then finds nothing left.
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_ZUV.m_nNode, nodes);
    EXPECT_EQ(doc.m_ZUV.m_nMemb, members);
    EXPECT_FALSE(doc.CanUndo()) << "all of it was one step";

    // From a node to an empty spot: one new node; onto the start: nothing.
    ui.Mouse(*view, MA::LButtonDown, CPoint(38, 189), MK_LBUTTON);
    ui.Mouse(*view, MA::LButtonDown, CPoint(200, 300), MK_LBUTTON);
    EXPECT_EQ(doc.m_ZUV.m_nNode, nodes + 1);
    EXPECT_EQ(doc.m_ZUV.m_nMemb, members + 1);
    ui.Mouse(*view, MA::LButtonDown, CPoint(38, 189), MK_LBUTTON);
    // Ending on the starting node adds neither a node nor a member.
    ui.Mouse(*view, MA::LButtonDown, CPoint(37, 188), MK_LBUTTON);
    EXPECT_EQ(doc.m_ZUV.m_nNode, nodes + 1);
    EXPECT_EQ(doc.m_ZUV.m_nMemb, members + 1);
    // Escape and the right button cancel.
    ui.Mouse(*view, MA::LButtonDown, CPoint(100, 500), MK_LBUTTON);
    // After Escape, and after a right-button press during a drag, nothing is drawn. The node count
    // stays at nodes + 1.
    ui.PressKey(VK_ESCAPE);
    ui.Mouse(*view, MA::LButtonDown, CPoint(100, 500), MK_LBUTTON);
    ui.Mouse(*view, MA::RButtonDown, CPoint(300, 500), MK_RBUTTON);
    EXPECT_EQ(view->GetDrag(), CZUV3View::Drag::None);
    EXPECT_EQ(doc.m_ZUV.m_nNode, nodes + 1);
}

TEST_F(ViewWindowTest, ZoomWindowAndPrintRangesAreOneShotModes)
{
    // s_nPrevMouseMode is static and outlives the fixture, so the test sets it to 0 again at its
    // end.
    CZUV3View::s_nPrevMouseMode = 1;
    doc.m_nPickMode = 2;
    // A band of 200 x 50 in mode 2 zooms to 1 : 25, the same result the zoom tests expect. The
    // mode then returns to s_nPrevMouseMode.
    Band(CPoint(100, 100), CPoint(300, 150));
    EXPECT_EQ(Scale(), 25);
    EXPECT_EQ(doc.m_nPickMode, 1) << "back to the previous mode";

    doc.m_bUndoSuspended = FALSE;
    const struct {
        CPoint from, to;
        CRect expect;
    } ranges[] = {
        {CPoint(100, 100), CPoint(300, 250), CRect(100, 100, 300, 250)},
        // Dragged up and to the left: normalised and kept.
        {CPoint(300, 250), CPoint(100, 100), CRect(100, 100, 300, 250)},
        // Narrower than 30: emptied.
        {CPoint(100, 100), CPoint(129, 250), CRect()},
    };
    for (const auto& r : ranges) {
        // The placeholder rectangle makes the undo visible. After each band, one undo must restore
        // exactly this rectangle.
        doc.m_ViewPos.m_rcPrint = CRect(1, 2, 3, 4);
        doc.m_nPickMode = 3;
        Band(r.from, r.to);
        EXPECT_EQ(doc.m_ViewPos.m_rcPrint.IsRectEmpty(), r.expect.IsRectEmpty());
        if (!r.expect.IsRectEmpty()) {
            EXPECT_EQ(doc.m_ViewPos.m_rcPrint, r.expect);
        }
        EXPECT_EQ(doc.m_nPickMode, 1);
        doc.OnEditUndo();
        EXPECT_EQ(doc.m_ViewPos.m_rcPrint, CRect(1, 2, 3, 4)) << "one undo step";
    }
    // A click empties the range without an undo step; mode 5 copies the
    // range into every registered view.
    doc.m_nPickMode = 3;
    Click(CPoint(100, 100));
    EXPECT_TRUE(doc.m_ViewPos.m_rcPrint.IsRectEmpty());
    doc.AddViewPos(L"A");
    doc.m_nPickMode = 5;
    // In mode 5 the band is copied into the view position just added by AddViewPos.
    Band(CPoint(50, 60), CPoint(250, 260));
    EXPECT_EQ(doc.m_ViewPosArray[0]->m_rcPrint, CRect(50, 60, 250, 260));
    CZUV3View::s_nPrevMouseMode = 0;
}

TEST_F(ViewWindowTest, TheRightButtonSwitchesBetweenDrawingAndSelecting)
{
    doc.m_nPickMode = 0;
    // With nothing selected, the right button toggles between mode 0 and mode 1.
    ui.Mouse(*view, MA::RButtonDown, CPoint(600, 400), MK_RBUTTON);
    EXPECT_EQ(doc.m_nPickMode, 1);
    ui.Mouse(*view, MA::RButtonDown, CPoint(600, 400), MK_RBUTTON);
    EXPECT_EQ(doc.m_nPickMode, 0) << "nothing selected";
    doc.m_nPickMode = 1;
    Click(CPoint(300, 189));
    // With the member selected, the right button leaves mode 1 in place.
    ui.Mouse(*view, MA::RButtonDown, CPoint(300, 189), MK_RBUTTON);
    EXPECT_EQ(doc.m_nPickMode, 1) << "a selection keeps the mode for its menu";
}

} // namespace

namespace {

// Adds one label while undo is suspended, so creating it is not an undo step. Undo is then
// switched on and selecting mode is set.
class ViewLabelTest : public ViewWindowTest {
protected:
    void SetUp() override
    {
        ViewWindowTest::SetUp();
        doc.m_bUndoSuspended = TRUE;
        doc.AddLabel(L"ラベル", CRect(500, 400, 600, 440), nullptr);
        doc.m_bUndoSuspended = FALSE;
        doc.m_nPickMode = 1;
    }
    CLabel& Label(int i) { return *doc.m_LabelArray[i]; }
};

TEST_F(ViewLabelTest, ALabelIsDraggedByItsTrackerInOneUndoStep)
{
    // An inside drag by (-20, 30) moves the label to (480, 430). The handle at (602, 442), just
    // past the corner, drags the right and bottom edges by (50, 20). The left handle at 497 moves
    // the left edge by 20.
    const struct {
        const char* what;
        CPoint from, to;
        CRect expect;
    } drags[] = {
        {"inside: moved", CPoint(550, 420), CPoint(530, 450), CRect(480, 430, 580, 470)},
        {"the bottom-right handle outside the corner: resized", CPoint(602, 442), CPoint(652, 462),
         CRect(500, 400, 650, 460)},
        {"the left handle: resized", CPoint(497, 420), CPoint(517, 420), CRect(520, 400, 600, 440)},
    };
    for (const auto& d : drags) {
        Band(d.from, d.to);
        EXPECT_EQ(Label(0).m_block.rect, d.expect) << d.what;
        EXPECT_TRUE(Label(0).m_bSelected);
        doc.OnEditUndo();
        EXPECT_EQ(Label(0).m_block.rect, CRect(500, 400, 600, 440)) << d.what;
    }
    // Ctrl inside drags a copy; the original stays.
    Band(CPoint(550, 420), CPoint(550, 480), MK_CONTROL);
    ASSERT_EQ(doc.m_LabelArray.GetSize(), 2);
    EXPECT_EQ(Label(0).m_block.rect, CRect(500, 400, 600, 440));
    EXPECT_EQ(Label(1).m_block.rect, CRect(500, 460, 600, 500));
    EXPECT_EQ(Label(1).GetText(), CString(L"ラベル"));
}

TEST_F(ViewLabelTest, BandsAndArrowKeysActOnLabels)
{
    // A band takes the labels whose tracker lies wholly inside.
    Band(CPoint(480, 380), CPoint(603, 450));
    // The handles reach past the label's edges, so a band to (603, 450) does not hold the whole
    // tracker, while one to (620, 460) does.
    EXPECT_FALSE(Label(0).m_bSelected) << "the handles stick out";
    Band(CPoint(480, 380), CPoint(620, 460));
    EXPECT_TRUE(Label(0).m_bSelected);
    // Arrows move the selected labels by 5, 12 while the key repeats.
    ui.PressKey(VK_RIGHT);
    EXPECT_EQ(Label(0).m_block.rect, CRect(505, 400, 605, 440));
    view->DispatchKey(true, VK_UP, 1, 0x4000);
    EXPECT_EQ(Label(0).m_block.rect, CRect(505, 388, 605, 428));
    const CPoint origin = Origin();
    EXPECT_EQ(origin, CPoint(-100, 500)) << "the view did not move";
    // Each key move was its own undo step, so two undos bring the label back.
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_EQ(Label(0).m_block.rect, CRect(500, 400, 600, 440));
}

TEST_F(ViewLabelTest, ThePrintRangeIsAdjustedByItsTracker)
{
    doc.m_ViewPos.m_rcPrint = CRect(100, 100, 300, 200);
    CZUV3View::s_nPrevMouseMode = 1;
    doc.m_nPickMode = 4;
    // (303, 150) is just outside the range's right edge at 300. Dragging it 50 units moves the
    // right edge to 350.
    Band(CPoint(303, 150), CPoint(353, 150)); // the right handle
    EXPECT_EQ(doc.m_ViewPos.m_rcPrint, CRect(100, 100, 350, 200));
    EXPECT_EQ(doc.m_nPickMode, 1);
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_ViewPos.m_rcPrint, CRect(100, 100, 300, 200));
    // A press beside the tracker changes nothing and ends the mode.
    doc.m_nPickMode = 4;
    // Pressing away from the tracker ends mode 4 without adding an undo step. The earlier step has
    // already been undone, so CanUndo is false.
    Band(CPoint(500, 500), CPoint(550, 550));
    EXPECT_EQ(doc.m_ViewPos.m_rcPrint, CRect(100, 100, 300, 200));
    EXPECT_EQ(doc.m_nPickMode, 1);
    EXPECT_FALSE(doc.CanUndo());
    CZUV3View::s_nPrevMouseMode = 0;
}

} // namespace
