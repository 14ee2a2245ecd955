// The tree control: its items, the rows they take, the caret and what the
// user's clicks and keys do, and the notifications its parent hears.
#include "framework/ui/TreeCtrl.h"
#include "tests/framework/ui/UiTestSupport.h"

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>

namespace {

constexpr UINT kTree = 300;

// A frame that logs the tree's notifications with the caret's text.
class TreeFrame : public CFrameWnd {
public:
    CTreeCtrl tree;
    std::vector<std::string> log;

protected:
    void DeclareCommands(CommandMap& map) override
    {
        CFrameWnd::DeclareCommands(map);
        map.OnNotify(kTree, TVN_SELCHANGED, [this] { log.push_back("sel:" + tree.GetItemText(tree.GetSelectedItem()).ToUtf8()); });
        map.OnNotify(kTree, TVN_ITEMEXPANDED, [this] { log.push_back("expanded"); });
    }
};

class TreeCtrlTest : public HeadlessUiTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(L"frame", WS_VISIBLE, CRect(0, 0, 400, 400), nullptr, 0));
        // Ten rows of 20 pixels fit.
        ASSERT_TRUE(frame.tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, CRect(0, 0, 200, 200), &frame, kTree));
        frame.tree.SetItemHeight(20);
        // A          rows: A, A1, A2, B, B1, C
        //   A1
        //   A2
        // B
        //   B1
        //     B1x   (B1 collapsed)
        // C
        a = Add(L"A");
        a1 = Add(L"A1", a);
        a2 = Add(L"A2", a);
        b = Add(L"B");
        b1 = Add(L"B1", b);
        b1x = Add(L"B1x", b1);
        c = Add(L"C");
        frame.tree.Expand(a, TVE_EXPAND);
        frame.tree.Expand(b, TVE_EXPAND);
    }
    HTREEITEM Add(const wchar_t* text, HTREEITEM parent = TVI_ROOT)
    {
        return frame.tree.InsertItem(text, parent);
    }
    std::string Text(HTREEITEM item) const { return frame.tree.GetItemText(item).ToUtf8(); }
    std::vector<std::string> VisibleRows() const
    {
        std::vector<std::string> rows;
        for (HTREEITEM i = frame.tree.GetRootItem(); i; i = frame.tree.GetNextVisibleItem(i))
            rows.push_back(Text(i));
        return rows;
    }

    TreeFrame frame;
    HTREEITEM a = nullptr, a1 = nullptr, a2 = nullptr, b = nullptr, b1 = nullptr, b1x = nullptr, c = nullptr;
};

TEST_F(TreeCtrlTest, ItemsGoWhereTheyAreInsertedAndLeaveWithTheirChildren)
{
    CTreeCtrl& t = frame.tree;
    HTREEITEM first = t.InsertItem(L"A0", a, TVI_FIRST);
    HTREEITEM middle = t.InsertItem(L"A1b", a, a1);
    std::vector<std::string> children;
    for (HTREEITEM i = t.GetChildItem(a); i; i = t.GetNextSiblingItem(i))
        children.push_back(Text(i));
    EXPECT_EQ(children, (std::vector<std::string>{"A0", "A1", "A1b", "A2"}));
    EXPECT_EQ(t.GetPrevSiblingItem(middle), a1);
    EXPECT_EQ(t.GetParentItem(first), a);
    EXPECT_EQ(t.GetCount(), 9u);

    // A parent that is no item of the tree takes nothing.
    CTreeCtrl other;
    HTREEITEM stranger = other.InsertItem(L"X");
    EXPECT_EQ(t.InsertItem(L"lost", stranger), nullptr);

    EXPECT_TRUE(t.DeleteItem(b));
    EXPECT_FALSE(t.IsItem(b1x));
    EXPECT_FALSE(t.DeleteItem(b1)); // gone with its parent
    EXPECT_EQ(t.GetCount(), 6u);
    EXPECT_EQ(t.GetItemText(b1), CString()); // a stale handle reads nothing
}

TEST_F(TreeCtrlTest, CollapsedChildrenTakeNoRowAndPointsFindTheRowsItem)
{
    CTreeCtrl& t = frame.tree;
    EXPECT_EQ(VisibleRows(), (std::vector<std::string>{"A", "A1", "A2", "B", "B1", "C"}));
    CRect r;
    EXPECT_FALSE(t.GetItemRect(b1x, &r));
    ASSERT_TRUE(t.GetItemRect(b1, &r));
    EXPECT_EQ(r, CRect(0, 80, 200, 100));

    struct Case {
        int scroll;
        CPoint point;
        const char* item; // null: none
        UINT where;
    };
    const Case cases[] = {
        {0, {5, 0}, "A", TVHT_ONITEM},      {0, {150, 19}, "A", TVHT_ONITEM}, {0, {5, 20}, "A1", TVHT_ONITEM},
        {0, {5, 119}, "C", TVHT_ONITEM},    {0, {5, 120}, nullptr, TVHT_NOWHERE}, {0, {5, -1}, nullptr, TVHT_ABOVE},
        {0, {5, 200}, nullptr, TVHT_BELOW}, {0, {-1, 5}, nullptr, TVHT_NOWHERE},
    };
    for (const Case& k : cases) {
        t.SetScrollRow(k.scroll);
        UINT where = 0;
        HTREEITEM hit = t.HitTest(k.point, &where);
        EXPECT_EQ(hit ? Text(hit) : std::string("none"), k.item ? k.item : "none") << k.point.x << "," << k.point.y;
        EXPECT_EQ(where, k.where) << k.point.x << "," << k.point.y;
    }
}

// The rows the items take, worked out from their links and expanded states
// alone.
std::vector<HTREEITEM> RowsByLinks(const CTreeCtrl& t)
{
    std::vector<HTREEITEM> rows;
    std::function<void(HTREEITEM)> add = [&](HTREEITEM first) {
        for (HTREEITEM i = first; i; i = t.GetNextSiblingItem(i)) {
            rows.push_back(i);
            if (t.GetItemState(i, TVIS_EXPANDED))
                add(t.GetChildItem(i));
        }
    };
    add(t.GetRootItem());
    return rows;
}

// The tree keeps its rows while items come, go, open and close between
// questions about them: every item's row, the next and previous visible
// item and the item under a point stay those of its links.
TEST_F(TreeCtrlTest, RowsStayThoseOfTheItemsThroughAnyMixOfChanges)
{
    CTreeCtrl& t = frame.tree;
    std::vector<HTREEITEM> items{a, a1, a2, b, b1, b1x, c};
    std::mt19937 engine(20260301);
    auto below = [&](size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(engine) : 0; };
    auto any = [&] { return items.empty() ? nullptr : items[below(items.size())]; };
    for (int step = 0; step < 1500; ++step) {
        SCOPED_TRACE(step);
        // Insertions outnumber deletions (which take children too) until
        // the tree has a few hundred items.
        switch (below(items.size() < 300 ? 7 : 9)) {
        case 0:
        case 5:
        case 6: {
            // At the front, at the end or after a sibling; a root or a child.
            HTREEITEM parent = below(3) == 0 || items.empty() ? TVI_ROOT : any();
            const size_t where = below(3);
            HTREEITEM after = where == 0 ? TVI_FIRST : where == 1 ? TVI_LAST : t.GetChildItem(parent);
            items.push_back(t.InsertItem(L"x", parent, after ? after : TVI_LAST));
            break;
        }
        case 1: t.Expand(any(), TVE_TOGGLE); break;
        case 2: t.SelectItem(any()); break; // opens the item's parents
        case 3: t.SetScrollRow(static_cast<int>(below(items.size()))); break;
        default:
            if (HTREEITEM gone = any()) {
                t.DeleteItem(gone);
                std::erase_if(items, [&](HTREEITEM h) { return !t.IsItem(h); });
            }
            break;
        }
        const std::vector<HTREEITEM> rows = RowsByLinks(t);
        const int top = t.GetScrollRow();
        for (HTREEITEM item : items) {
            const auto at = std::find(rows.begin(), rows.end(), item);
            CRect r;
            ASSERT_EQ(t.GetItemRect(item, &r), at != rows.end() ? TRUE : FALSE);
            if (at == rows.end())
                continue;
            const int row = static_cast<int>(at - rows.begin());
            ASSERT_EQ(r.top, (row - top) * 20);
            ASSERT_EQ(t.GetNextVisibleItem(item), row + 1 < std::ssize(rows) ? rows[row + 1] : nullptr);
            ASSERT_EQ(t.GetPrevVisibleItem(item), row > 0 ? rows[row - 1] : nullptr);
            if (row >= top && row < top + 10) {
                ASSERT_EQ(t.HitTest(CPoint(5, (row - top) * 20 + 10)), item);
            }
        }
        ASSERT_EQ(t.GetFirstVisibleItem(), top < std::ssize(rows) ? rows[top] : nullptr);
    }
}

TEST_F(TreeCtrlTest, ScrollingMovesTheRowsAndStopsAtTheLastScreenful)
{
    CTreeCtrl& t = frame.tree;
    // Six rows in a 200 pixel window: nothing to scroll.
    t.SetScrollRow(3);
    EXPECT_EQ(t.GetScrollRow(), 0);
    // Forty rows: the top may go down to row 30.
    for (int i = 0; i < 34; ++i)
        t.InsertItem(L"more");
    t.SetScrollRow(3);
    EXPECT_EQ(t.GetFirstVisibleItem(), b);
    EXPECT_EQ(t.HitTest(CPoint(5, 5)), b);
    CRect r;
    ASSERT_TRUE(t.GetItemRect(a, &r));
    EXPECT_EQ(r.top, -60);
    t.SetScrollRow(100);
    EXPECT_EQ(t.GetScrollRow(), 30);
    // Selecting the first item brings it back into view.
    t.SelectItem(a1);
    EXPECT_EQ(t.GetScrollRow(), 1);
}

TEST_F(TreeCtrlTest, RowsAreAsHighAsTheBackendShowsThemUnlessAHeightIsSet)
{
    CTreeCtrl& t = frame.tree;
    // The backend's rows of 25 pixels win over the tree's own guess...
    CTreeCtrl shown;
    ASSERT_TRUE(shown.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &frame, kTree + 1));
    HTREEITEM one = shown.InsertItem(L"one");
    HTREEITEM two = shown.InsertItem(L"two");
    for (int i = 0; i < 8; ++i)
        shown.InsertItem(L"more");
    shown.NoteShownItemHeight(25);
    EXPECT_EQ(shown.GetItemHeight(), 25);
    EXPECT_EQ(shown.HitTest(CPoint(5, 24)), one);
    EXPECT_EQ(shown.HitTest(CPoint(5, 25)), two);
    // ... and so does scrolling: four rows fit, the top stops at row 6.
    shown.SetScrollRow(100);
    EXPECT_EQ(shown.GetScrollRow(), 6);
    // A height set by the program is the one the backend shows.
    t.NoteShownItemHeight(25);
    EXPECT_EQ(t.GetItemHeight(), 20);
    EXPECT_EQ(t.HitTest(CPoint(5, 20)), a1);
}

TEST_F(TreeCtrlTest, AnItemSelectedBeforeTheTreeIsShownComesIntoViewWhenItIs)
{
    TreeFrame hidden;
    ASSERT_TRUE(hidden.Create(L"hidden", 0, CRect(0, 0, 400, 400), nullptr, 0));
    ASSERT_TRUE(hidden.tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 30), &hidden, kTree));
    hidden.tree.SetItemHeight(20);
    std::vector<HTREEITEM> items;
    for (int i = 0; i < 40; ++i)
        items.push_back(hidden.tree.InsertItem(L"row"));
    // Not shown yet, the tree has no real size: it stays at its top.
    hidden.tree.SelectItem(items[15]);
    EXPECT_EQ(hidden.tree.GetScrollRow(), 0);
    // Shown at its size (ten rows), the item comes into view.
    hidden.ShowWindow(SW_SHOW);
    hidden.tree.MoveWindow(CRect(0, 0, 200, 200));
    EXPECT_EQ(hidden.tree.GetScrollRow(), 6);
    // A window that holds every row shows them from the top.
    hidden.tree.MoveWindow(CRect(0, 0, 200, 1000));
    EXPECT_EQ(hidden.tree.GetScrollRow(), 0);
}

TEST_F(TreeCtrlTest, TheParentHearsOfEveryChangeOfTheCaretOnce)
{
    CTreeCtrl& t = frame.tree;
    t.SelectItem(a1);
    t.SelectItem(a1);
    // A hidden item is shown when it is selected.
    t.SelectItem(b1x);
    EXPECT_TRUE(t.GetItemState(b1, TVIS_EXPANDED));
    // Collapsing hides the caret: it moves to the collapsed item.
    t.Expand(b, TVE_COLLAPSE);
    EXPECT_EQ(t.GetSelectedItem(), b);
    // Deleting the caret clears it.
    t.DeleteItem(b);
    EXPECT_EQ(t.GetSelectedItem(), nullptr);
    EXPECT_EQ(frame.log, (std::vector<std::string>{"sel:A1", "sel:B1x", "sel:B", "sel:"}));
}

TEST_F(TreeCtrlTest, KeysMoveTheCaretAndOpenOrCloseItems)
{
    struct Case {
        const char* start;
        UINT key;
        const char* caret;
        const char* checked; // the item whose expansion is checked after
        bool expanded;
    };
    const Case cases[] = {
        {"A", VK_DOWN, "A1", "A", true},   {"A2", VK_DOWN, "B", "A", true},  {"B", VK_UP, "A2", "A", true},
        {"A", VK_UP, "A", "A", true},      {"C", VK_DOWN, "C", "A", true},   {"B1", VK_HOME, "A", "B1", false},
        {"A", VK_END, "C", "A", true},     {"A", VK_LEFT, "A", "A", false},  {"A1", VK_LEFT, "A", "A", true},
        {"B1", VK_RIGHT, "B1", "B1", true}, {"B", VK_RIGHT, "B1", "B", true}, {"C", VK_RIGHT, "C", "A", true},
    };
    const std::map<std::string, HTREEITEM> items{{"A", a}, {"A1", a1}, {"A2", a2}, {"B", b}, {"B1", b1}, {"C", c}};
    for (const Case& k : cases) {
        CTreeCtrl& t = frame.tree;
        t.Expand(a, TVE_EXPAND);
        t.Expand(b, TVE_EXPAND);
        t.Expand(b1, TVE_COLLAPSE);
        t.SelectItem(items.at(k.start));
        t.SetFocus();
        ui.PressKey(k.key);
        EXPECT_EQ(Text(t.GetSelectedItem()), k.caret) << k.start << " key " << k.key;
        EXPECT_EQ(t.GetItemState(items.at(k.checked), TVIS_EXPANDED) != 0, k.expanded) << k.start << " key " << k.key;
    }
}

TEST_F(TreeCtrlTest, AClickSelectsTheItemAndADoubleClickOpensOrClosesIt)
{
    CTreeCtrl& t = frame.tree;
    ASSERT_TRUE(ui.ClickTreeItem(t, a2));
    EXPECT_EQ(t.GetSelectedItem(), a2);
    ASSERT_TRUE(ui.ClickTreeItem(t, b, true));
    EXPECT_FALSE(t.GetItemState(b, TVIS_EXPANDED));
    // A double click on an item without children changes nothing.
    ASSERT_TRUE(ui.ClickTreeItem(t, c, true));
    EXPECT_EQ(frame.log, (std::vector<std::string>{"sel:A2", "sel:B", "expanded", "sel:C"}));
    // A click below the last row selects nothing.
    ui.Mouse(t, CWnd::MouseAction::LButtonDown, CPoint(5, 190));
    EXPECT_EQ(t.GetSelectedItem(), c);
    CTreeCtrl other;
    EXPECT_FALSE(ui.ClickTreeItem(t, other.InsertItem(L"X")));
}

TEST_F(TreeCtrlTest, ItemsKeepTheirDataImagesAndChecks)
{
    CTreeCtrl& t = frame.tree;
    HTREEITEM item = t.InsertItem(L"x", 4, 5, a);
    t.SetItemData(item, 1015);
    t.SetCheck(item, TRUE);
    int image = 0, selected = 0;
    ASSERT_TRUE(t.GetItemImage(item, image, selected));
    EXPECT_EQ(std::make_pair(image, selected), std::make_pair(4, 5));
    EXPECT_EQ(t.GetItemData(item), 1015u);
    EXPECT_TRUE(t.GetCheck(item));
    t.SetCheck(item, FALSE);
    EXPECT_FALSE(t.GetCheck(item));
    EXPECT_FALSE(t.SetItemImage(nullptr, 1, 1));
    // The rows grow with the font when no height is set.
    t.SetItemHeight(0);
    CFont big;
    LOGFONT lf;
    lf.lfHeight = -30;
    big.CreateFontIndirect(&lf);
    t.SetFont(&big);
    EXPECT_EQ(t.GetItemHeight(), 34);
    t.SetFont(nullptr);
}

// A tree view gets its notifications in its own handlers.
class LoggingTreeView : public CTreeView {
public:
    std::vector<std::string> log;

protected:
    void OnSelChanged(HTREEITEM oldItem, HTREEITEM newItem) override
    {
        log.push_back(GetItemText(oldItem).ToUtf8() + ">" + GetItemText(newItem).ToUtf8());
    }
};

TEST_F(TreeCtrlTest, ATreeViewHearsItsOwnSelectionChangesAndTakesTheFocusOnAClick)
{
    auto view = std::make_unique<LoggingTreeView>();
    LoggingTreeView* v = view.get();
    ASSERT_TRUE(v->Create(&frame, 301, CRect(200, 0, 400, 200), nullptr));
    CWnd::AdoptChild(&frame, std::move(view));
    HTREEITEM one = v->InsertItem(L"one");
    HTREEITEM two = v->InsertItem(L"two");
    v->SelectItem(one);
    ASSERT_TRUE(ui.ClickTreeItem(*v, two));
    EXPECT_EQ(CWnd::GetFocus(), v);
    ui.PressKey(VK_UP);
    EXPECT_EQ(v->log, (std::vector<std::string>{">one", "one>two", "two>one"}));
}

TEST(ImageListTest, AStripIsCutIntoImagesOfTheListsWidth)
{
    CImageList list;
    EXPECT_FALSE(list.Create(0, 15, RGB(255, 0, 255)));
    ASSERT_TRUE(list.Create(4, 2, RGB(255, 0, 255)));
    // Ten pixels wide: two images, the last two columns dropped.
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 10; ++x)
            pixels.push_back(RGB(x, y, 0));
    CBitmap strip;
    strip.CreateBitmap(10, 2, pixels.data());
    EXPECT_EQ(list.Add(strip), 0);
    EXPECT_EQ(list.GetImageCount(), 2);
    EXPECT_EQ(list.GetPixel(1, 3, 1), RGB(7, 1, 0));
    EXPECT_EQ(list.GetPixel(0, 4, 0), RGB(255, 0, 255)); // outside the image
    EXPECT_EQ(list.GetPixels(2), nullptr);
    CBitmap narrow;
    narrow.CreateBitmap(3, 2);
    EXPECT_EQ(list.Add(narrow), -1);
    EXPECT_EQ(list.GetImageCount(), 2);
}

} // namespace
