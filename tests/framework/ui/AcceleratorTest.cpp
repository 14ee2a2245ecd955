// Keys are looked up in the focused window's accelerator table before its
// frame's: the same key means one thing in the grid and another elsewhere.
#include "UiTestSupport.h"

namespace {

// The frame's accelerator table is registered under the same id that LoadFrame is given.
constexpr UINT kFrameId = 9200;
constexpr UINT kGridTable = 9201;
constexpr UINT kSelectAllRows = 34001;
constexpr UINT kDeleteRows = 34002;
// The frame's ids differ from the grid's, so g_ran shows which table translated a key.
constexpr UINT kSelectAllElements = 32898;
constexpr UINT kDeleteElements = 32859;

// Each handler appends "owner:action" here. SetUp and each loop round clear it, so a check sees
// only one key's handlers.
std::vector<CString> g_ran;

class KeyView : public LogView {
public:
    std::vector<UINT> keys;
    // A key lands here only when no table translated it.
    void OnKeyDown(UINT ch, UINT, UINT) override { keys.push_back(ch); }

protected:
    void DeclareCommands(CommandMap& map) override
    {
        // The lambda reads name when it runs, not when it is declared, so the grid's later rename
        // still labels its entries "grid:...".
        map.On(kSelectAllRows, [this] { g_ran.push_back(CString::Formatted(L"%s:rows", name)); });
        map.On(kDeleteRows, [this] { g_ran.push_back(CString::Formatted(L"%s:delete rows", name)); });
    }

public:
    const wchar_t* name = L"view";
};

class KeyFrame : public CFrameWnd {
protected:
    void DeclareCommands(CommandMap& map) override
    {
        // Base entries are declared first, so the frame keeps its inherited commands.
        CFrameWnd::DeclareCommands(map);
        map.On(kSelectAllElements, [] { g_ran.push_back(L"frame:elements"); });
        map.On(kDeleteElements, [] { g_ran.push_back(L"frame:delete elements"); });
        // Only the frame's table binds Ctrl+S, so in the grid that key falls through to the
        // frame's table.
        map.On(ID_FILE_SAVE, [] { g_ran.push_back(L"frame:save"); });
    }
};

class AcceleratorTest : public HeadlessUiTest {
protected:
    void SetUp() override
    {
        g_ran.clear();
        // Ctrl+A and Ctrl+Delete are in both tables with different commands, which is how each
        // test tells which table answered.
        RegisterAccelerators(kFrameId, {{FVIRTKEY | FCONTROL, 'A', kSelectAllElements},
                                        {FVIRTKEY | FCONTROL, VK_DELETE, kDeleteElements},
                                        {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE}});
        RegisterAccelerators(kGridTable, {{FVIRTKEY | FCONTROL, 'A', kSelectAllRows},
                                          {FVIRTKEY | FCONTROL, VK_DELETE, kDeleteRows}});
        ASSERT_TRUE(frame.LoadFrame(kFrameId));
        // Two rows and one column: the plain view is row 0 and the grid is row 1.
        ASSERT_TRUE(splitter.CreateStatic(&frame, 2, 1));
        // Raw pointers are taken before the views are moved into the splitter.
        auto g = std::make_unique<KeyView>();
        g->name = L"grid";
        grid = g.get();
        auto v = std::make_unique<KeyView>();
        view = v.get();
        ASSERT_TRUE(splitter.CreateView(0, 0, std::move(v), CSize(300, 300), nullptr));
        ASSERT_TRUE(splitter.CreateView(1, 0, std::move(g), CSize(300, 200), nullptr));
        // Only the grid gets its own table; keys in the plain view go straight to the frame's.
        ASSERT_TRUE(grid->LoadAccelTable(kGridTable));
    }
    KeyFrame frame;
    CSplitterWnd splitter;
    KeyView* view = nullptr;
    KeyView* grid = nullptr;
};

TEST_F(AcceleratorTest, TheFocusedWindowsTableWinsOverTheFrames)
{
    struct Row {
        bool gridFocused;
        UINT key;
        const wchar_t* ran;
    } rows[] = {
        {true, 'A', L"grid:rows"},
        {true, VK_DELETE, L"grid:delete rows"},
        {true, 'S', L"frame:save"}, // not in the grid's table: the frame's
        {false, 'A', L"frame:elements"},
        {false, VK_DELETE, L"frame:delete elements"},
    };
    for (const Row& r : rows) {
        g_ran.clear();
        (r.gridFocused ? grid : view)->SetFocus();
        ui.PressKey(r.key, FCONTROL);
        EXPECT_EQ(g_ran, std::vector<CString>{CString(r.ran)}) << r.gridFocused << " " << r.key;
        // Both views are checked, since a translated key must be typed into neither.
        EXPECT_TRUE(grid->keys.empty() && view->keys.empty()) << "a translated key is not typed";
    }
}

TEST_F(AcceleratorTest, KeysOutsideTheTablesReachTheFocusedWindow)
{
    grid->SetFocus();
    // Without Ctrl no entry matches, so both keys reach the grid's OnKeyDown in order.
    ui.PressKey('A');         // without Ctrl: not an accelerator
    ui.PressKey(VK_DELETE);   // without Ctrl
    EXPECT_EQ(grid->keys, (std::vector<UINT>{'A', VK_DELETE}));
    EXPECT_TRUE(g_ran.empty());
}

TEST_F(AcceleratorTest, AClickMakesAViewFocusedAndActive)
{
    // SetActiveView also moves the focus, as the next assertion requires.
    frame.SetActiveView(view);
    ASSERT_EQ(CWnd::GetFocus(), view);
    // The focus alone (given back when a window closes) changes nothing.
    grid->SetFocus();
    EXPECT_EQ(frame.GetActiveView(), view);
    // Unlike SetFocus, a click both focuses and activates the grid, so Ctrl+A now uses the grid's
    // table.
    ui.Mouse(*grid, CWnd::MouseAction::LButtonDown, CPoint(5, 5));
    EXPECT_EQ(CWnd::GetFocus(), grid);
    EXPECT_EQ(frame.GetActiveView(), grid);
    ui.PressKey('A', FCONTROL);
    EXPECT_EQ(g_ran, std::vector<CString>{L"grid:rows"});
}

} // namespace
