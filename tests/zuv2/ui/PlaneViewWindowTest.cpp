// The plane graphic view on the headless window system: the zoom ladder of
// the commands and keys, the wheel about the cursor, the middle-button pan
// that draws member lines only until the button comes up, the arrow keys,
// the fit and the zoom window, the diagram scales and font sizes, picking
// and band selection, member input with its snapping and its one undo step,
// the grid's labels when zoomed out, and the print-range bands.
#include "tests/zuv2/ui/PlaneViewFixture.h"

#include "framework/gdi/RecordingDC.h"
#include "framework/ui/CommonDialogs.h"
#include "zuv2/model/Label.h"
#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_ui/ViewCursors.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace zuv2;
using Op = CRecordingDC::Op;

class PlaneViewWindow : public PlaneViewFixture {
protected:
    // The number of line and figure calls of a paint.
    size_t Figures()
    {
        std::unique_ptr<CRecordingDC> dc = ui.Paint(*view);
        size_t n = 0;
        for (const auto& r : dc->GetRecords())
            n += r.op == Op::Line || r.op == Op::Polyline || r.op == Op::Rectangle || r.op == Op::Polygon ||
                 r.op == Op::Ellipse || r.op == Op::TextOut;
        return n;
    }
    CMemb& Member(int i) { return *doc.PeekRecord<CMemb>(i); }
    CNode& NodeRecord(int i) { return *doc.PeekRecord<CNode>(i); }
    // A new label at the rectangle (screen pixels), selected.
    CLabel* SelectedLabel(const CRect& rect, int& index)
    {
        CLabel* label = doc.InsertLabel(index);
        if (label) {
            label->m_block.rect = rect;
            label->m_bSelected = true;
        }
        return label;
    }
};

TEST_F(PlaneViewWindow, ZoomCommandsStepTheLadder)
{
    const struct {
        UINT command;
        int from, to;
    } cases[] = {
        {32988, 20, 10}, {32988, 10, 9},     {32988, 100, 90},     {32988, 1, 1},       {32985, 9, 10},
        {32985, 95, 100}, {32985, 480, 500}, {32985, 1950, 2000}, {32985, 2000, 2200},
    };
    for (const auto& c : cases) {
        doc.m_ViewPos.m_nScale = c.from;
        view->OnCommand(c.command, 0, nullptr);
        EXPECT_EQ(Scale(), c.to) << c.command << " from " << c.from;
    }
    // The keys step the same ladder.
    doc.m_ViewPos.m_nScale = 100;
    ui.PressKey(VK_NEXT);
    EXPECT_EQ(Scale(), 90);
    ui.PressKey(VK_PRIOR);
    ui.PressKey(VK_PRIOR);
    EXPECT_EQ(Scale(), 120);
}

TEST_F(PlaneViewWindow, ZoomingKeepsTheWindowCentreAndTheWheelTheCursor)
{
    // About the centre (400, 300): the model point there stays.
    const CPoint centre = PlaneScreenToModel(doc, CPoint(400, 300));
    view->OnCommand(32988, 0, nullptr);
    const CPoint after = PlaneModelToScreen(doc, centre);
    EXPECT_LE(std::abs(after.x - 400), 2);
    EXPECT_LE(std::abs(after.y - 300), 2);
    // The wheel about the node under the cursor; outside the window nothing.
    const CPoint node = NodeAt(1);
    ui.Mouse(*view, MA::Wheel, node, 0, 120);
    EXPECT_EQ(Scale(), 80);
    EXPECT_LE(std::abs(NodeAt(1).x - node.x), 2);
    EXPECT_LE(std::abs(NodeAt(1).y - node.y), 2);
    ui.Mouse(*view, MA::Wheel, node, 0, -120);
    EXPECT_EQ(Scale(), 90);
    ui.Mouse(*view, MA::Wheel, CPoint(900, 300), 0, 120);
    EXPECT_EQ(Scale(), 90);
}

TEST_F(PlaneViewWindow, ArrowKeysMoveTheOriginAndHomeFits)
{
    const struct {
        UINT key;
        bool ctrl;
        CPoint move;
    } cases[] = {
        {VK_LEFT, false, CPoint(-125, 0)}, {VK_UP, false, CPoint(0, 125)},  {VK_RIGHT, true, CPoint(25, 0)},
        {VK_DOWN, true, CPoint(0, -25)},   {VK_END, false, CPoint(0, 0)},
    };
    for (const auto& c : cases) {
        const CPoint before = Origin();
        ui.SetKeyDown(VK_CONTROL, c.ctrl);
        ui.PressKey(c.key, c.ctrl ? FCONTROL : 0);
        EXPECT_EQ(CPoint(Origin().x - before.x, Origin().y - before.y), c.move) << c.key;
    }
    ui.SetKeyDown(VK_CONTROL, false);
    // Home: the beam, wider than high, fills the width less the room of the
    // Z dimension lines, its left end that room and 30 units in.
    ui.PressKey(VK_HOME);
    const int room = MulDiv(doc.m_ViewPos.m_nLength[CViewPos::DimOffsetZ], 96, 254);
    EXPECT_NEAR(NodeAt(0).x, room + 30, 1);
    EXPECT_GT(NodeAt(1).x - NodeAt(0).x, 800 - room - 60 - 20);
    EXPECT_LE(NodeAt(1).x, 800);
    EXPECT_NEAR(NodeAt(0).y, 300 - 30, 1) << "centred vertically, raised by 30";
}

TEST_F(PlaneViewWindow, AHeldKeyAndTheMiddleButtonDrawMemberLinesOnlyUntilLetGo)
{
    const size_t full = Figures();
    view->DispatchKey(true, VK_RIGHT, 1, 0x4000);
    EXPECT_TRUE(view->IsSketch());
    EXPECT_LT(Figures(), full);
    view->DispatchKey(false, VK_RIGHT, 1, 0);
    EXPECT_FALSE(view->IsSketch());
    EXPECT_EQ(Figures(), full);

    const CPoint origin = Origin();
    ui.Mouse(*view, MA::MButtonDown, CPoint(100, 100), MK_MBUTTON);
    ui.Mouse(*view, MA::Move, CPoint(150, 120), MK_MBUTTON);
    EXPECT_TRUE(view->IsSketch());
    std::unique_ptr<CRecordingDC> sketch = ui.Paint(*view);
    size_t lines = 0, texts = 0;
    for (const auto& r : sketch->GetRecords()) {
        lines += r.op == Op::Line;
        texts += r.op == Op::TextOut;
    }
    EXPECT_EQ(lines, 1u) << "the member line alone";
    EXPECT_EQ(texts, 0u);
    ui.Mouse(*view, MA::Move, CPoint(190, 140), MK_MBUTTON);
    ui.Mouse(*view, MA::MButtonUp, CPoint(190, 140), 0);
    EXPECT_FALSE(view->IsSketch());
    EXPECT_EQ(Figures(), full);
    // The drawing moved right and down with the mouse.
    EXPECT_EQ(Origin(), CPoint(origin.x - MulDiv(50, 254, 96) - MulDiv(40, 254, 96),
                               origin.y + MulDiv(20, 254, 96) + MulDiv(20, 254, 96)));
}

TEST_F(PlaneViewWindow, DiagramScalesAndFontsStepWithinTheirLimits)
{
    const struct {
        UINT command;
        int length; // CViewPos::Length
        int from, to;
    } cases[] = {
        {32982, CViewPos::StressLength, 1005, 1005}, {32981, CViewPos::StressLength, 1005, 995},
        {32982, CViewPos::StressLength, 990, 1000},  {32982, CViewPos::StressLength, 1000, 1000},
        {32981, CViewPos::StressLength, 10, 10},     {32981, CViewPos::StressLength, 20, 10},
        {32962, CViewPos::DispLength, 50, 60},       {32961, CViewPos::DispLength, 50, 40},
    };
    for (const auto& c : cases) {
        doc.m_ViewPos.m_nLength[c.length] = c.from;
        view->OnCommand(c.command, 0, nullptr);
        EXPECT_EQ(doc.m_ViewPos.m_nLength[c.length], c.to) << c.command << " from " << c.from;
    }
    for (LOGFONT& f : doc.m_Font)
        f.lfHeight = 125;
    view->OnCommand(32963, 0, nullptr);
    for (const LOGFONT& f : doc.m_Font)
        EXPECT_EQ(f.lfHeight, 110);
    view->OnCommand(32964, 0, nullptr);
    EXPECT_EQ(doc.m_Font[0].lfHeight, 115);
}

TEST_F(PlaneViewWindow, TheZoomWindowFillsTheWindowAndReturnsToTheMode)
{
    doc.m_nMouseMode = 1;
    view->OnCommand(32986, 0, nullptr);
    EXPECT_EQ(doc.m_nMouseMode, 2);
    // A band twice as wide as high around the beam's left half: its width
    // governs, so the scale halves and the band's left edge comes to 0.
    Band(CPoint(57, 278), CPoint(457, 478));
    EXPECT_EQ(Scale(), 50);
    EXPECT_LE(std::abs(NodeAt(0).x), 2);
    EXPECT_EQ(doc.m_nMouseMode, 1);
}

// ---- painting ----

// The calls drawn with a pen of the colour.
size_t WithPen(const CRecordingDC& dc, Op op, COLORREF colour)
{
    size_t n = 0;
    for (const auto& r : dc.GetRecords())
        n += r.op == op && r.state.pen.color == colour;
    return n;
}

// The grid's labels of a paint (blue text) with their boxes by the
// recording's fixed metric and alignment.
struct GridLabel {
    CString text;
    CRect box;
    bool alongX; // a label of a vertical line, along the bottom edge
};
std::vector<GridLabel> GridLabels(const CRecordingDC& dc)
{
    std::vector<GridLabel> labels;
    for (const auto& r : dc.GetRecords()) {
        if (r.op != Op::TextOut || r.state.textColor != RGB(50, 100, 200))
            continue;
        const int h = std::abs(static_cast<int>(r.state.font.lfHeight)), w = r.text.Cp932Length() * h / 2;
        const CPoint at = r.points[0];
        const bool alongX = (r.state.textAlign & TA_CENTER) == TA_CENTER;
        labels.push_back({r.text,
                          alongX ? CRect(at.x - w / 2, at.y - h, at.x + w - w / 2, at.y) : CRect(at.x, at.y, at.x + w, at.y + h),
                          alongX});
    }
    return labels;
}

// Zoomed out with Page Up, the grid keeps its lines but leaves out the
// labels that would overlap or be cut by the edge: the labels left stand
// apart, at round coordinates; near in, every line has its label.
TEST_F(PlaneViewWindow, ZoomingOutLeavesOutGridLabelsThatWouldOverlap)
{
    doc.m_bShowGrid = TRUE;
    const std::vector<GridLabel> near = GridLabels(*ui.Paint(*view));
    const size_t nearX = std::count_if(near.begin(), near.end(), [](const GridLabel& l) { return l.alongX; });
    EXPECT_GE(nearX, 7u) << "a label on every line one metre apart";
    for (int k = 0; k < 30 && Scale() < 600; ++k)
        ui.PressKey(VK_PRIOR);
    ASSERT_GE(Scale(), 600);
    ASSERT_LT(Scale(), 910) << "the grid still shows";
    const std::vector<GridLabel> far = GridLabels(*ui.Paint(*view));
    size_t alongX = 0, alongZ = 0;
    CRect client;
    view->GetClientRect(&client);
    for (size_t i = 0; i < far.size(); ++i) {
        (far[i].alongX ? alongX : alongZ) += 1;
        // None cut by the client's edge (it would read as another number).
        EXPECT_TRUE(far[i].box.left >= client.left && far[i].box.right <= client.right) << far[i].text.ToUtf8();
        for (size_t j = i + 1; j < far.size(); ++j) {
            CRect both;
            EXPECT_FALSE(both.IntersectRect(far[i].box, far[j].box))
                << far[i].text.ToUtf8() << " and " << far[j].text.ToUtf8() << " at 1:" << Scale();
        }
    }
    EXPECT_GE(alongX, 3u);
    EXPECT_GE(alongZ, 2u);
}

TEST_F(PlaneViewWindow, TheGridShowsWhileItsLinesAreMoreThanAMillimetreApart)
{
    const COLORREF grid = RGB(200, 200, 200);
    doc.m_bShowGrid = TRUE;
    const struct {
        int scale;
        bool drawn;
    } cases[] = {{100, true}, {500, true}, {909, true}, {910, false}, {5000, false}};
    for (const auto& c : cases) {
        doc.m_ViewPos.m_nScale = c.scale;
        EXPECT_EQ(WithPen(*ui.Paint(*view), Op::Line, grid) > 0, c.drawn) << c.scale;
    }
    doc.m_ViewPos.m_nScale = 100;
    view->OnCommand(32966, 0, nullptr);
    EXPECT_FALSE(doc.m_bShowGrid);
    EXPECT_EQ(WithPen(*ui.Paint(*view), Op::Line, grid), 0u);
}

TEST_F(PlaneViewWindow, TheOriginMarkAndThePrintRangeOutline)
{
    std::unique_ptr<CRecordingDC> plain = ui.Paint(*view);
    doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] |= 0x800;
    doc.m_ViewPos.m_rcPrint = CRect(-10000, -5000, 50000, 10000);
    std::unique_ptr<CRecordingDC> dc = ui.Paint(*view);
    // A circle of 1 mm about the origin's device point (57, 378).
    const int r = MulDiv(10, 96, 254);
    bool mark = false;
    for (const auto& rec : dc->GetRecords())
        mark = mark || (rec.op == Op::Ellipse && rec.rect == CRect(57 - r, 378 - r, 57 + r, 378 + r));
    EXPECT_TRUE(mark);
    const COLORREF range = RGB(255, 128, 128);
    EXPECT_EQ(WithPen(*plain, Op::Rectangle, range), 0u);
    ASSERT_EQ(WithPen(*dc, Op::Rectangle, range), 1u);
    for (const auto& rec : dc->GetRecords())
        if (rec.op == Op::Rectangle && rec.state.pen.color == range) {
            EXPECT_EQ(rec.rect, ModelRectToDevice(doc, doc.m_ViewPos.m_rcPrint));
            EXPECT_EQ(rec.state.pen.style, PS_DOT);
        }
}

TEST_F(PlaneViewWindow, AnOutputLoadCaseThatCannotBeDrawnIsDropped)
{
    doc.m_ViewPos.m_nOutputLoad = 3; // no such case
    ui.Paint(*view);
    EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, -1);
}

// ---- picking ----

TEST_F(PlaneViewWindow, AClickOnAMemberWithANodeSelectedOnlyDeselectsTheNode)
{
    doc.m_nMouseMode = 1;
    Click(NodeAt(0));
    EXPECT_TRUE(Selected(NodeRecord(0)));
    EXPECT_FALSE(Selected(Member(0)));
    Click(CPoint(250, 379));
    EXPECT_FALSE(Selected(NodeRecord(0)));
    EXPECT_FALSE(Selected(Member(0))) << "the click only took the node's selection";
    Click(CPoint(250, 379));
    EXPECT_TRUE(Selected(Member(0)));
    EXPECT_NE(doc.m_nSelMemb, 0);
    Click(CPoint(600, 100));
    EXPECT_FALSE(Selected(Member(0)));
    EXPECT_EQ(doc.m_nSelMemb, 0);
}

TEST_F(PlaneViewWindow, CtrlTogglesOneElementTheNodeWinning)
{
    doc.m_nMouseMode = 1;
    ui.SetKeyDown(VK_CONTROL, true);
    Click(NodeAt(0), MK_CONTROL);
    EXPECT_TRUE(Selected(NodeRecord(0)));
    EXPECT_FALSE(Selected(Member(0))) << "the member under the node stays as it was";
    Click(CPoint(250, 379), MK_CONTROL);
    EXPECT_TRUE(Selected(Member(0)));
    EXPECT_TRUE(Selected(NodeRecord(0))) << "Ctrl keeps the rest";
    Click(NodeAt(0), MK_CONTROL);
    EXPECT_FALSE(Selected(NodeRecord(0)));
    EXPECT_TRUE(Selected(Member(0)));
    ui.SetKeyDown(VK_CONTROL, false);
}

TEST_F(PlaneViewWindow, ABandDraggedLeftTakesMembersByTheirCentre)
{
    doc.m_nMouseMode = 1;
    // Around the member's middle only.
    Band(CPoint(200, 340), CPoint(300, 420));
    EXPECT_FALSE(Selected(Member(0)));
    Band(CPoint(300, 420), CPoint(200, 340));
    EXPECT_TRUE(Selected(Member(0)));
    EXPECT_FALSE(Selected(NodeRecord(0)));
    // Left to right around the whole beam: both nodes and the member.
    Band(CPoint(20, 340), CPoint(500, 420));
    EXPECT_TRUE(Selected(Member(0)));
    EXPECT_TRUE(Selected(NodeRecord(0)));
    EXPECT_TRUE(Selected(NodeRecord(1)));
}

// ---- member input ----

TEST_F(PlaneViewWindow, AMemberDrawnWithTheMouseSnapsAndIsOneUndoStep)
{
    doc.m_nMouseMode = 0;
    const size_t undo = doc.GetUndoList().size();
    // From near node 1 to an empty spot 3 m up: the start snaps to the node,
    // the end is the point under the cursor.
    Click(CPoint(NodeAt(1).x + 3, NodeAt(1).y - 2));
    EXPECT_EQ(view->GetDrag(), CZUV2View::Drag::Member);
    EXPECT_EQ(view->GetMemberStart(), CPoint(100000, 0));
    const CPoint up(NodeAt(1).x + 20, NodeAt(1).y - 113);
    ui.Mouse(*view, MA::Move, up, 0);
    const CPoint free = view->GetMemberEnd();
    EXPECT_NE(free.x, 100000) << "without Shift the cursor point itself";
    // Shift: the coordinate that moved less keeps the start's value.
    ui.SetKeyDown(VK_SHIFT, true);
    ui.Mouse(*view, MA::Move, up, MK_SHIFT);
    EXPECT_EQ(view->GetMemberEnd().x, 100000);
    Click(up, MK_SHIFT);
    ui.SetKeyDown(VK_SHIFT, false);
    EXPECT_EQ(view->GetDrag(), CZUV2View::Drag::None);
    ASSERT_EQ(doc.GetRecordCount<CNode>(), 3);
    ASSERT_EQ(doc.GetRecordCount<CMemb>(), 2);
    EXPECT_EQ(NodeRecord(2).x, 100000);
    EXPECT_EQ(NodeRecord(2).z, free.y);
    // One undo takes the node and the member back.
    EXPECT_GT(doc.GetUndoList().size(), undo);
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetRecordCount<CNode>(), 2);
    EXPECT_EQ(doc.GetRecordCount<CMemb>(), 1);
}

TEST_F(PlaneViewWindow, MemberInputThatMakesNothingKeepsTheResultsAndTheUndoList)
{
    doc.m_nMouseMode = 0;
    doc.m_bResults = TRUE;
    const size_t undo = doc.GetUndoList().size();
    const struct {
        const char* what;
        CPoint from, to;
        UINT key; // 0: a second click ends it
    } cases[] = {
        {"the existing member again", NodeAt(0), NodeAt(1), 0},
        {"the end on the start", NodeAt(0), CPoint(NodeAt(0).x + 2, NodeAt(0).y), 0},
        {"Esc", NodeAt(0), CPoint(300, 100), VK_ESCAPE},
    };
    for (const auto& c : cases) {
        Click(c.from);
        ui.Mouse(*view, MA::Move, c.to, 0);
        if (c.key)
            ui.PressKey(c.key);
        else
            Click(c.to);
        EXPECT_EQ(view->GetDrag(), CZUV2View::Drag::None) << c.what;
        EXPECT_EQ(doc.GetRecordCount<CMemb>(), 1) << c.what;
        EXPECT_EQ(doc.GetRecordCount<CNode>(), 2) << c.what;
        EXPECT_TRUE(doc.m_bResults) << c.what;
        EXPECT_EQ(doc.GetUndoList().size(), undo) << c.what;
    }
}

TEST_F(PlaneViewWindow, MemberInputSnapsToTheGridWhenItIsShown)
{
    doc.m_bShowGrid = TRUE; // 1 m pitch: 1 cm on paper at 1 : 100
    doc.m_nMouseMode = 0;
    Click(NodeAt(0));
    // A point near the grid point (2 m, 1 m).
    const CPoint grid = PlaneModelToScreen(doc, CPoint(20000, 10000));
    ui.Mouse(*view, MA::Move, CPoint(grid.x + 2, grid.y - 1), 0);
    EXPECT_EQ(view->GetMemberEnd(), CPoint(20000, 10000));
    ui.PressKey(VK_ESCAPE);
}

// ---- print range ----

TEST_F(PlaneViewWindow, PrintRangeBandsSetClearAndRefuseSmallRanges)
{
    doc.m_nMouseMode = 1;
    const auto setRange = [&](CPoint from, CPoint to) {
        view->OnCommand(32884, 0, nullptr);
        EXPECT_EQ(doc.m_nMouseMode, 3);
        if (from == to)
            Click(from);
        else
            Band(from, to);
        EXPECT_EQ(doc.m_nMouseMode, 1) << "back to the mode before";
    };
    setRange(CPoint(50, 50), CPoint(450, 450));
    const CRect set = doc.m_ViewPos.m_rcPrint;
    EXPECT_FALSE(set.IsRectEmpty());
    EXPECT_EQ(set, DeviceRectToModel(doc, CRect(50, 50, 450, 450)));
    // 20 x 100 device units: too narrow, emptied.
    const size_t undo = doc.GetUndoList().size();
    setRange(CPoint(100, 100), CPoint(120, 200));
    EXPECT_TRUE(doc.m_ViewPos.m_rcPrint.IsRectEmpty());
    EXPECT_GT(doc.GetUndoList().size(), undo);
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_ViewPos.m_rcPrint, set);
    // A click without a band clears the range as one undo step.
    setRange(CPoint(300, 300), CPoint(300, 300));
    EXPECT_TRUE(doc.m_ViewPos.m_rcPrint.IsRectEmpty());
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_ViewPos.m_rcPrint, set);
}

TEST_F(PlaneViewWindow, TheCommonPrintRangeGoesToEveryRegisteredView)
{
    doc.AddViewPos(L"A");
    doc.AddViewPos(L"B");
    view->OnCommand(34039, 0, nullptr);
    EXPECT_EQ(doc.m_nMouseMode, 5);
    Band(CPoint(50, 50), CPoint(450, 450));
    EXPECT_EQ(doc.m_nMouseMode, 0);
    for (CViewPos* v : doc.m_ViewPosArray)
        EXPECT_EQ(v->m_rcPrint, doc.m_ViewPos.m_rcPrint);
    EXPECT_FALSE(doc.m_ViewPos.m_rcPrint.IsRectEmpty());
}

TEST_F(PlaneViewWindow, TheRightButtonSwitchesBetweenMemberInputAndSelection)
{
    doc.m_nMouseMode = 0;
    ui.Mouse(*view, MA::RButtonDown, CPoint(600, 100), MK_RBUTTON);
    EXPECT_EQ(doc.m_nMouseMode, 1);
    // With a selection it stays for the context menu.
    NodeRecord(0).m_bSelected = true;
    doc.UpdateSelectionFlags();
    ui.Mouse(*view, MA::RButtonDown, CPoint(600, 100), MK_RBUTTON);
    EXPECT_EQ(doc.m_nMouseMode, 1);
    NodeRecord(0).m_bSelected = false;
    doc.UpdateSelectionFlags();
    ui.Mouse(*view, MA::RButtonDown, CPoint(600, 100), MK_RBUTTON);
    EXPECT_EQ(doc.m_nMouseMode, 0);
}

TEST_F(PlaneViewWindow, EachMouseModeShowsItsCursor)
{
    int index = -1;
    CLabel* label = SelectedLabel(CRect(100, 100, 200, 140), index);
    ASSERT_NE(label, nullptr);
    doc.m_ViewPos.m_rcPrint = DeviceRectToModel(doc, CRect(300, 300, 500, 400));
    const CRect range = ModelRectToDevice(doc, doc.m_ViewPos.m_rcPrint);
    const struct {
        int mode;
        CPoint at;
        bool ctrl;
        UINT cursor;
    } cases[] = {
        {0, CPoint(150, 120), false, IDC_CROSS},          // member input, over a label too
        {2, CPoint(600, 500), false, kViewZoomCursor},    // zoom window
        {1, CPoint(600, 500), false, IDC_ARROW},          // selection, nothing under the mouse
        {1, CPoint(97, 97), false, IDC_SIZENWSE},         // a selected label's corner handle
        {1, CPoint(202, 120), false, IDC_SIZEWE},         // its right edge handle
        {1, CPoint(150, 120), false, IDC_SIZEALL},        // inside it: moved
        {1, CPoint(150, 120), true, kViewCopyCursor},     // inside it with Ctrl: copied
        {3, CPoint(150, 120), true, kViewCopyCursor},     // also while a print range is set
        {4, CPoint(150, 120), false, IDC_ARROW},          // adjusting the range: labels take no mouse
        {4, CPoint(range.right + 2, range.CenterPoint().y), false, IDC_SIZEWE},
        {4, range.CenterPoint(), false, IDC_SIZEALL},
    };
    for (const auto& c : cases) {
        doc.m_nMouseMode = c.mode;
        ui.SetKeyDown(VK_CONTROL, c.ctrl);
        ui.Mouse(*view, MA::Move, c.at, c.ctrl ? MK_CONTROL : 0);
        EXPECT_EQ(ui.LastCursor(), c.cursor) << "mode " << c.mode << " at " << c.at.x << "," << c.at.y;
    }
    ui.SetKeyDown(VK_CONTROL, false);

    // The pan holds the pan cursor until the middle button comes up.
    doc.m_nMouseMode = 0;
    ui.Mouse(*view, MA::MButtonDown, CPoint(600, 500), MK_MBUTTON);
    EXPECT_EQ(ui.LastCursor(), static_cast<UINT>(kViewPanCursor));
    ui.Mouse(*view, MA::Move, CPoint(620, 500), MK_MBUTTON);
    EXPECT_EQ(ui.LastCursor(), static_cast<UINT>(kViewPanCursor));
    ui.Mouse(*view, MA::MButtonUp, CPoint(620, 500), 0);
    EXPECT_EQ(ui.LastCursor(), static_cast<UINT>(IDC_CROSS));
}

TEST_F(PlaneViewWindow, ArrowKeysMoveSelectedLabelsAsOneUndoStep)
{
    int index = -1;
    CLabel* label = SelectedLabel(CRect(100, 100, 200, 140), index);
    ASSERT_NE(label, nullptr);
    const CPoint origin = Origin();
    ui.PressKey(VK_RIGHT);
    EXPECT_EQ(label->m_block.rect, CRect(105, 100, 205, 140));
    EXPECT_EQ(Origin(), origin) << "the drawing stays";
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_LabelArray[index]->m_block.rect, CRect(100, 100, 200, 140));
}

TEST_F(PlaneViewWindow, TheLabelFontCommandRestylesTheSelectedLabelsInOneUndoStep)
{
    int first = -1, second = -1;
    doc.InsertLabel(first)->m_bSelected = true;
    doc.InsertLabel(second)->m_bSelected = true;
    const LOGFONT before = doc.m_LabelArray[second]->m_block.font;
    const FontDialogHandler kept = SetFontDialogHandler([](FontDialogRequest& r) {
        r.font.lfWeight = FW_BOLD;
        r.color = RGB(0, 0, 255);
        r.pointSize = 140;
        return true;
    });
    const UINT levels = doc.m_nUndoLevel;
    view->OnCommand(34045, 0, nullptr);
    SetFontDialogHandler(kept);
    for (int i : {first, second}) {
        EXPECT_EQ(doc.m_LabelArray[i]->m_block.font.lfWeight, FW_BOLD);
        EXPECT_EQ(doc.m_LabelArray[i]->m_block.colour, RGB(0, 0, 255));
    }
    EXPECT_EQ(doc.m_nUndoLevel, levels + 1);
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_LabelArray[second]->m_block.font.lfWeight, before.lfWeight);
}

} // namespace
