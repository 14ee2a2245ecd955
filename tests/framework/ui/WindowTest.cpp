// Windows and views: mouse capture, cursors, painting on demand, scroll bars,
// sizes, splitters and the clipboard.
#include "UiTestSupport.h"

#include "framework/ui/Clipboard.h"
#include "framework/ui/Controls.h"

namespace {

// A view that logs its mouse events and sets the size cursor near x = 50.
class MouseView : public LogView {
public:
    std::vector<std::string> log;
    void OnLButtonDown(UINT flags, CPoint p) override
    {
        log.push_back("down " + std::to_string(p.x) + "," + std::to_string(p.y) + " f" + std::to_string(flags));
        SetCapture();
    }
    void OnMouseMove(UINT, CPoint p) override { log.push_back("move " + std::to_string(p.x) + "," + std::to_string(p.y)); }
    void OnLButtonUp(UINT, CPoint p) override
    {
        log.push_back("up " + std::to_string(p.x) + "," + std::to_string(p.y));
        ReleaseCapture();
    }
    void OnContextMenu(CWnd*, CPoint) override { log.push_back("context"); }
    BOOL OnSetCursor(CWnd*, UINT, UINT) override
    {
        CPoint p;
        GetCursorPos(&p);
        ScreenToClient(&p);
        if (p.x >= 45 && p.x <= 55) {
            ::SetCursor(IDC_SIZEWE);
            return TRUE;
        }
        return FALSE;
    }
    void OnSize(UINT, int cx, int cy) override { sizes.push_back(CSize(cx, cy)); }
    std::vector<CSize> sizes;
};

class WindowTest : public HeadlessUiTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(L"frame", 0, CRect(100, 50, 700, 450), nullptr, 0));
        ASSERT_TRUE(splitter.CreateStatic(&frame, 1, 2));
        auto l = std::make_unique<MouseView>();
        auto r = std::make_unique<MouseView>();
        left = l.get();
        right = r.get();
        ASSERT_TRUE(splitter.CreateView(0, 0, std::move(l), CSize(160, 0), nullptr));
        ASSERT_TRUE(splitter.CreateView(0, 1, std::move(r), CSize(0, 0), nullptr));
        frame.RecalcLayout();
    }
    CFrameWnd frame;
    CSplitterWnd splitter;
    MouseView* left = nullptr;
    MouseView* right = nullptr;
};

TEST_F(WindowTest, TheLastSplitterColumnTakesWhatIsLeft)
{
    int cur = 0, min = 0;
    splitter.GetColumnInfo(0, cur, min);
    EXPECT_EQ(cur, 160);
    splitter.GetColumnInfo(1, cur, min);
    EXPECT_EQ(cur, 600 - 160 - CSplitterWnd::kBarSize);
    EXPECT_EQ(right->GetRectInParent().left, 160 + CSplitterWnd::kBarSize);
    // The frame grows: the first column keeps its width.
    frame.MoveWindow(CRect(100, 50, 900, 450));
    splitter.GetColumnInfo(0, cur, min);
    EXPECT_EQ(cur, 160);
    splitter.GetColumnInfo(1, cur, min);
    EXPECT_EQ(cur, 800 - 160 - CSplitterWnd::kBarSize);
    // The user drags the bar.
    splitter.NoteColumnSizes({220, 574});
    splitter.RecalcLayout();
    splitter.GetColumnInfo(0, cur, min);
    EXPECT_EQ(cur, 220);
    EXPECT_EQ(splitter.GetPane(0, 1), right);
    EXPECT_EQ(splitter.IdFromRowCol(0, 1), AFX_IDW_PANE_FIRST + 1u);
}

TEST_F(WindowTest, ASizeReachesOnSizeOncePerChange)
{
    right->sizes.clear();
    frame.MoveWindow(CRect(100, 50, 800, 450));
    frame.MoveWindow(CRect(100, 50, 800, 450));
    ASSERT_EQ(right->sizes.size(), 1u);
    EXPECT_EQ(right->sizes[0], CSize(700 - 160 - CSplitterWnd::kBarSize, 400));
}

TEST_F(WindowTest, TheCaptureTakesTheMouseUntilItIsReleased)
{
    ui.Mouse(*left, CWnd::MouseAction::LButtonDown, CPoint(10, 20), MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(CWnd::GetCapture(), left);
    // Moves over the other view go to the capturing one, in its coordinates.
    ui.Mouse(*right, CWnd::MouseAction::Move, CPoint(5, 5));
    ui.Mouse(*right, CWnd::MouseAction::LButtonUp, CPoint(6, 7));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    int dx = right->GetRectInParent().left;
    EXPECT_EQ(left->log, (std::vector<std::string>{"down 10,20 f5", "move " + std::to_string(5 + dx) + ",5",
                                                   "up " + std::to_string(6 + dx) + ",7"}));
    EXPECT_TRUE(right->log.empty());
}

TEST_F(WindowTest, OnSetCursorChoosesTheCursorElseTheWindowsOwn)
{
    ui.Mouse(*left, CWnd::MouseAction::Move, CPoint(50, 10));
    EXPECT_EQ(ui.LastCursor(), static_cast<UINT>(IDC_SIZEWE));
    ui.Mouse(*left, CWnd::MouseAction::Move, CPoint(80, 10));
    EXPECT_EQ(ui.LastCursor(), static_cast<UINT>(IDC_ARROW));
    // A program cursor is shown as the standard shape it registered.
    RegisterCursor(223, IDC_CROSS);
    EXPECT_EQ(LoadCursorId(223), static_cast<HCURSOR>(IDC_CROSS));
    EXPECT_EQ(LoadCursorId(224), static_cast<HCURSOR>(IDC_ARROW));
    // A cursor with a picture goes to the backend by its own id, which
    // draws it or shows its standard shape.
    RegisterCursorPicture(226, {CSize(16, 16), CPoint(8, 8), [](CDC& dc) { dc.Ellipse(0, 0, 16, 16); }}, IDC_HAND);
    EXPECT_EQ(LoadCursorId(226), static_cast<HCURSOR>(226));
    EXPECT_EQ(ResolveCursor(226), static_cast<UINT>(IDC_HAND));
    ::SetCursor(LoadCursorId(226));
    EXPECT_EQ(ui.LastCursor(), 226u);
    ASSERT_NE(FindCursorPicture(226), nullptr);
    EXPECT_EQ(FindCursorPicture(226)->hotSpot, CPoint(8, 8));
    EXPECT_EQ(FindCursorPicture(223), nullptr);
}

TEST_F(WindowTest, TheRightButtonsReleaseAsksForTheContextMenu)
{
    ui.Mouse(*left, CWnd::MouseAction::RButtonDown, CPoint(3, 3));
    ui.Mouse(*left, CWnd::MouseAction::RButtonUp, CPoint(3, 3));
    EXPECT_EQ(left->log, std::vector<std::string>{"context"});
}

TEST_F(WindowTest, InvalidatedViewsPaintOnUpdateWindowOnly)
{
    left->draws = 0;
    left->ValidateRect(nullptr);
    left->UpdateWindow();
    EXPECT_EQ(left->draws, 0);
    CRect part(10, 10, 30, 40);
    left->InvalidateRect(&part, FALSE);
    CRect update;
    ASSERT_TRUE(left->GetUpdateRect(&update));
    EXPECT_EQ(update, part);
    left->UpdateWindow();
    EXPECT_EQ(left->draws, 1);
    EXPECT_FALSE(left->GetUpdateRect(&update));
    // The picture is the view's drawing.
    left->Invalidate();
    auto picture = ui.Paint(*left);
    ASSERT_EQ(picture->GetRecords().size(), 1u);
    EXPECT_EQ(picture->GetRecords()[0].text, CString(L"view"));
}

TEST_F(WindowTest, ScrollPositionsStayInsideTheRangeLessThePage)
{
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 1;
    si.nMax = 100;
    si.nPage = 10;
    si.nPos = 200;
    left->SetScrollInfo(SB_VERT, &si);
    EXPECT_EQ(left->GetScrollPos(SB_VERT), 91);
    EXPECT_EQ(left->SetScrollPos(SB_VERT, -5), 91);
    EXPECT_EQ(left->GetScrollPos(SB_VERT), 1);
    left->SetScrollRange(SB_HORZ, 1, 5);
    left->SetScrollPos(SB_HORZ, 3);
    EXPECT_EQ(left->GetScrollPos(SB_HORZ), 3);
    int lo = 0, hi = 0;
    left->GetScrollRange(SB_HORZ, &lo, &hi);
    EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(1, 5));
}

TEST_F(WindowTest, EditFieldsCopyAndPasteThroughTheClipboard)
{
    CEdit one, many;
    ASSERT_TRUE(one.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &frame, 1));
    ASSERT_TRUE(many.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 80, 60), &frame, 2));
    many.SetWindowText(L"line 1\r\nline 2");
    many.SetSel(0, -1);
    many.Copy();
    EXPECT_EQ(ui.GetClipboard().text, CString(L"line 1\r\nline 2"));
    // A one-line field takes the first line.
    one.Paste();
    EXPECT_EQ(one.GetWindowTextValue(), CString(L"line 1"));
    // Nothing selected: nothing copied.
    one.SetSel(0, 0);
    ui.GetClipboard().text = L"kept";
    one.Copy();
    EXPECT_EQ(ui.GetClipboard().text, CString(L"kept"));
}

TEST_F(WindowTest, AClipboardSessionFailsWhileTheClipboardCannotBeHad)
{
    ui.GetClipboard().available = false;
    EXPECT_FALSE(CopyTextToClipboard(L"x"));
    ui.GetClipboard().available = true;
    CClipboard first;
    ASSERT_TRUE(first.Open(&frame));
    CClipboard second;
    EXPECT_FALSE(second.Open(&frame)) << "one session at a time";
    EXPECT_TRUE(first.Empty());
    EXPECT_TRUE(first.SetText(L"部材"));
    first.Close();
    CString text;
    EXPECT_TRUE(PasteTextFromClipboard(text));
    EXPECT_EQ(text, CString(L"部材"));
}

TEST_F(WindowTest, ListsAndCombosKeepTheirChoiceThroughInsertionsAndDeletions)
{
    CComboBox sorted;
    ASSERT_TRUE(sorted.Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 80, 100), &frame, 3));
    for (const wchar_t* s : {L"Y2", L"X1", L"Z3"})
        sorted.AddString(s);
    EXPECT_EQ(sorted.GetLBTextValue(0), CString(L"X1"));
    sorted.SetCurSel(1); // Y2
    sorted.InsertString(0, L"A0");
    EXPECT_EQ(sorted.GetWindowTextValue(), CString(L"Y2"));
    sorted.DeleteString(2);
    EXPECT_EQ(sorted.GetCurSel(), -1);
    // Prefix search wraps around from the item after the start.
    EXPECT_EQ(sorted.FindString(1, L"a"), 0);
    EXPECT_EQ(sorted.FindStringExact(-1, L"z3"), 2);

    CListBox multi;
    ASSERT_TRUE(multi.Create(WS_CHILD | LBS_MULTIPLESEL, CRect(0, 0, 80, 100), &frame, 4));
    for (int i = 1; i <= 5; ++i)
        multi.AddString(CString::Formatted(L"%i", i));
    multi.SetSel(1);
    multi.SetSel(3);
    multi.DeleteString(0);
    EXPECT_EQ(multi.GetSelectedIndexes(), (std::vector<int>{0, 2}));
    EXPECT_EQ(multi.GetSelCount(), 2);
    EXPECT_EQ(multi.SetCurSel(0), LB_ERR) << "multiple selection has no single choice";
}

TEST_F(WindowTest, ProgressPositionsStayInTheRange)
{
    CProgressCtrl bar;
    ASSERT_TRUE(bar.Create(WS_CHILD, CRect(0, 0, 100, 10), &frame, 5));
    bar.SetRange(0, 100);
    EXPECT_EQ(bar.SetPos(150), 0);
    EXPECT_EQ(bar.GetPos(), 100);
    bar.SetPos(-3);
    EXPECT_EQ(bar.GetPos(), 0);
}

} // namespace
