// Commands go from the active view to its document, the frame and the
// application; update-UI asks the same way and greys what nobody handles.
#include "UiTestSupport.h"

#include "framework/ui/WinApp.h"

namespace {

std::vector<std::string> g_log;

// Each layer handles the ids from 100 to its last one and updates the ids
// from 200 to its last one + 100 (the view 100 and 200, the document 100,
// 101, 200 and 201 ...): the layer that takes an id shows the order.
void DeclareLayer(CommandMap& map, const char* name, UINT last)
{
    map.OnRange(100, last, [name](UINT id) { g_log.push_back(std::string(name) + ":" + std::to_string(id)); });
    map.OnUpdateRange(200, last + 100, [name](CCmdUI* ui) { ui->SetText(CString::FromUtf8(name)); });
}

class RoutingApp : public CWinApp {
protected:
    void DeclareCommands(CommandMap& map) override { DeclareLayer(map, "app", 103); }
};

class RoutingDoc : public CDocument {
protected:
    void DeclareCommands(CommandMap& map) override { DeclareLayer(map, "doc", 101); }
};

class RoutingView : public LogView {
protected:
    void DeclareCommands(CommandMap& map) override { DeclareLayer(map, "view", 100); }
};

class RoutingFrame : public CFrameWnd {
public:
    bool modeChecked = true;

protected:
    void DeclareCommands(CommandMap& map) override
    {
        CFrameWnd::DeclareCommands(map);
        DeclareLayer(map, "frame", 102);
        map.On(300, [] { g_log.push_back("frame:300"); });
        map.OnUpdate(300, [this](CCmdUI* ui) { ui->SetCheck(modeChecked); });
        map.On(301, [] { g_log.push_back("frame:301"); });
        map.OnUpdate(301, [](CCmdUI* ui) { ui->Enable(FALSE); });
        map.OnUpdate(302, [](CCmdUI* ui) { ui->SetRadio(TRUE); });
        // An empty handler keeps the item enabled.
        map.On(1003, [] {});
    }
};

// A frame whose derived class replaces one handler of its base.
class DerivedFrame : public RoutingFrame {
protected:
    void DeclareCommands(CommandMap& map) override
    {
        RoutingFrame::DeclareCommands(map);
        map.On(300, [] { g_log.push_back("derived:300"); });
    }
};

constexpr UINT kMenuId = 9100;
constexpr UINT kToolbarId = 9101;

void RegisterResources()
{
    RegisterMenu(kMenuId, {MenuPopup(L"ファイル(&F)", {MenuItem(L"A", 100), MenuItem(L"B", 104), MenuSeparator(),
                                                      MenuPopup(L"サブ", {MenuItem(L"C", 301), MenuItem(L"D", 103)}),
                                                      MenuItem(L"システム", 0xF060), MenuItem(L"E", 300),
                                                      MenuItem(L"F", 302), MenuItem(L"G", 200),
                                                      MenuPopup(L"灰", {MenuItem(L"H", 104), MenuItem(L"I", 301)}),
                                                      MenuPopup(L"外", {MenuItem(L"J", 104),
                                                                        MenuPopup(L"内", {MenuItem(L"K", 100)})})})});
    RegisterToolbar(kToolbarId, {{100, ID_SEPARATOR, 104, 300, 301}});
}

class CommandRoutingTest : public HeadlessUiTest {
protected:
    void SetUp() override
    {
        g_log.clear();
        RegisterResources();
    }
    template <class Frame>
    void Open(Frame& frame)
    {
        CCreateContext context;
        context.m_pCurrentDoc = &doc;
        context.m_newView = [] { return std::make_unique<RoutingView>(); };
        ASSERT_TRUE(frame.LoadFrame(kMenuId, 0, nullptr, &context));
        frame.InitialUpdateFrame();
        app.m_pMainWnd = &frame;
    }
    RoutingApp app;
    RoutingDoc doc;
};

TEST_F(CommandRoutingTest, CommandsGoViewDocumentFrameApplicationInThisOrder)
{
    RoutingFrame frame;
    Open(frame);
    ASSERT_NE(frame.GetActiveView(), nullptr);
    struct Case {
        UINT id;
        const char* handler; // empty: nobody
    } cases[] = {{100, "view:100"}, {101, "doc:101"}, {102, "frame:102"}, {103, "app:103"}, {104, ""}};
    for (const Case& c : cases) {
        g_log.clear();
        BOOL handled = frame.OnCommand(c.id, CN_COMMAND, nullptr);
        EXPECT_EQ(handled != FALSE, *c.handler != 0) << c.id;
        EXPECT_EQ(g_log, *c.handler ? std::vector<std::string>{c.handler} : std::vector<std::string>{}) << c.id;
    }
}

TEST_F(CommandRoutingTest, UpdateHandlersAreAskedInTheSameOrder)
{
    RoutingFrame frame;
    Open(frame);
    struct Case {
        UINT id;
        const wchar_t* text;
    } cases[] = {{200, L"view"}, {201, L"doc"}, {202, L"frame"}, {203, L"app"}};
    for (const Case& c : cases) {
        CCmdUI ui;
        ui.m_nID = c.id;
        EXPECT_TRUE(ui.DoUpdate(&frame, true)) << c.id;
        ASSERT_TRUE(ui.m_text.has_value()) << c.id;
        EXPECT_EQ(*ui.m_text, CString(c.text));
    }
}

TEST_F(CommandRoutingTest, AMenuCommandWhoseUpdateDisablesItDoesNotRun)
{
    RoutingFrame frame;
    Open(frame);
    frame.OnCommand(301, CN_COMMAND, nullptr);
    EXPECT_TRUE(g_log.empty());
    // A control's notification is not a menu command: it is not held back.
    frame.OnCommand(301, CN_COMMAND, &frame);
    EXPECT_EQ(g_log, std::vector<std::string>{"frame:301"});
}

TEST_F(CommandRoutingTest, ADerivedClassReplacesItsBaseHandler)
{
    DerivedFrame frame;
    Open(frame);
    frame.OnCommand(300, CN_COMMAND, nullptr);
    EXPECT_EQ(g_log, std::vector<std::string>{"derived:300"});
}

TEST_F(CommandRoutingTest, AnOpeningMenuTakesTheStatesOfTheUpdateHandlers)
{
    RoutingFrame frame;
    Open(frame);
    CMenu* popup = ui.OpenMenu(frame, 0);
    ASSERT_NE(popup, nullptr);
    MenuSnapshot menu = SnapshotMenu(*popup);
    struct Case {
        UINT id;
        bool enabled, checked, radio;
    } cases[] = {
        {100, true, false, false},   // a handler in the view
        {104, false, false, false},  // nobody: greyed
        {0xF060, true, false, false}, // a system command is never greyed
        {300, true, true, false},    // checked by its update handler
        {302, true, true, true},     // a radio mark
        {301, false, false, false},  // disabled by its update handler
        {103, true, false, false},   // the application's
        {200, true, false, false},   // an update handler answers, though no command handler exists
    };
    for (const Case& c : cases) {
        const MenuSnapshot::Item* item = menu.Find(c.id);
        ASSERT_NE(item, nullptr) << c.id;
        EXPECT_EQ(item->enabled, c.enabled) << c.id;
        EXPECT_EQ(item->checked, c.checked) << c.id;
        EXPECT_EQ(item->radio, c.radio) << c.id;
    }
}

// A popup is enabled when any of its items is: its first item may be grey
// (a "クリア" with nothing to clear) while the others can run.
TEST_F(CommandRoutingTest, AnOpeningMenuEnablesEachPopupWithAnEnabledItem)
{
    RoutingFrame frame;
    Open(frame);
    CMenu* popup = ui.OpenMenu(frame, 0);
    ASSERT_NE(popup, nullptr);
    MenuSnapshot menu = SnapshotMenu(*popup);
    struct Case {
        const wchar_t* popup;
        bool enabled;
    } cases[] = {
        {L"サブ", true}, // C is disabled by its handler, D is the application's
        {L"灰", false},  // H has no handler, I is disabled
        {L"外", true},   // J has no handler, K in the popup inside is the view's
    };
    for (const Case& c : cases) {
        const MenuSnapshot::Item* item = nullptr;
        for (const MenuSnapshot::Item& i : menu.items)
            if (i.text == c.popup)
                item = &i;
        ASSERT_NE(item, nullptr) << CString(c.popup).ToUtf8();
        EXPECT_EQ(item->id, static_cast<UINT>(-1));
        EXPECT_EQ(item->enabled, c.enabled) << CString(c.popup).ToUtf8();
    }
}

TEST_F(CommandRoutingTest, AGreyedMenuItemCannotBeChosen)
{
    RoutingFrame frame;
    Open(frame);
    EXPECT_FALSE(ui.ChooseMenuCommand(frame, 104));
    EXPECT_FALSE(ui.ChooseMenuCommand(frame, 301));
    EXPECT_TRUE(ui.ChooseMenuCommand(frame, 100));
    EXPECT_EQ(g_log, std::vector<std::string>{"view:100"});
}

TEST_F(CommandRoutingTest, IdleUpdateSetsToolbarButtonsAndStatusPanes)
{
    RoutingFrame frame;
    Open(frame);
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&frame));
    ASSERT_TRUE(bar.LoadToolBar(kToolbarId));
    CStatusBar status;
    ASSERT_TRUE(status.Create(&frame));
    const UINT panes[] = {ID_SEPARATOR, 1003, 1004, ID_INDICATOR_CAPS};
    ASSERT_TRUE(status.SetIndicators(panes, 4));
    status.SetPaneText(1, L"X:   +1.00 Y:   +2.00");
    status.SetPaneText(2, L"1/100");
    ui.SetKeyToggled(VK_CAPITAL, true);

    ui.Pump();
    struct Case {
        int index;
        bool enabled, checked;
    } buttons[] = {{0, true, false}, {2, false, false}, {3, true, true}, {4, false, false}};
    for (const Case& c : buttons) {
        EXPECT_EQ(bar.IsButtonEnabled(c.index), c.enabled) << c.index;
        EXPECT_EQ(bar.IsButtonChecked(c.index), c.checked) << c.index;
    }
    // A button its handler checks shows the check as a check box button (the
    // window's peer makes its action checkable); the others stay push buttons.
    EXPECT_NE(bar.GetButtonStyle(3) & TBBS_CHECKBOX, 0u);
    EXPECT_EQ(bar.GetButtonStyle(0) & TBBS_CHECKBOX, 0u);
    EXPECT_EQ(status.GetShownText(1), CString(L"X:   +1.00 Y:   +2.00"));
    EXPECT_EQ(status.GetShownText(2), CString()); // no handler: the pane is disabled and shows nothing
    EXPECT_EQ(status.GetShownText(3), CString(L"CAP"));

    // The states follow the program at the next idle.
    frame.modeChecked = false;
    ui.SetKeyToggled(VK_CAPITAL, false);
    ui.Pump();
    EXPECT_FALSE(bar.IsButtonChecked(3));
    EXPECT_EQ(status.GetShownText(3), CString());
}

TEST_F(CommandRoutingTest, ToolbarClicksRunTheCommandUnlessTheButtonIsDisabled)
{
    RoutingFrame frame;
    Open(frame);
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&frame));
    ASSERT_TRUE(bar.LoadToolBar(kToolbarId));
    ui.Pump();
    bar.UserClicked(0);
    bar.UserClicked(2); // greyed: no handler
    bar.UserClicked(4); // greyed by its update handler
    EXPECT_EQ(g_log, std::vector<std::string>{"view:100"});
}

TEST_F(CommandRoutingTest, CheckGroupButtonsBehaveAsOnePairOfRadioButtons)
{
    RoutingFrame frame;
    Open(frame);
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&frame));
    const UINT ids[] = {100, 102, ID_SEPARATOR, 103};
    bar.SetButtons(ids, 4);
    bar.SetButtonStyle(0, TBBS_CHECKGROUP);
    bar.SetButtonStyle(1, TBBS_CHECKGROUP);
    bar.UserClicked(1);
    EXPECT_FALSE(bar.IsButtonChecked(0));
    EXPECT_TRUE(bar.IsButtonChecked(1));
    bar.UserClicked(0);
    EXPECT_TRUE(bar.IsButtonChecked(0));
    EXPECT_FALSE(bar.IsButtonChecked(1));
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame:102", "view:100"}));
}

TEST_F(CommandRoutingTest, ToolbarComboBoxesNotifyTheFrameAndFollowTheirCommandsEnabling)
{
    struct ComboFrame : RoutingFrame {
        std::vector<int> changes;
        void DeclareCommands(CommandMap& map) override
        {
            RoutingFrame::DeclareCommands(map);
            map.OnNotify(40001, CBN_SELCHANGE, [this] { changes.push_back(1); });
            map.OnNotify(40001, CBN_SELENDOK, [this] { changes.push_back(2); });
            map.On(40001, [] {});
        }
    } frame;
    Open(frame);
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&frame));
    const UINT ids[] = {40001, 40002};
    bar.SetButtons(ids, 2);
    CComboBox* viewpoints = bar.ReplaceWithComboBox(40001, 150, CBS_DROPDOWNLIST);
    CComboBox* other = bar.ReplaceWithComboBox(40002, 100, CBS_DROPDOWN);
    ASSERT_NE(viewpoints, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(bar.ReplaceWithComboBox(49999, 80, CBS_DROPDOWN), nullptr);
    viewpoints->AddString(L"1:視点1");
    viewpoints->UserSelected(0);
    viewpoints->UserConfirmed();
    EXPECT_EQ(frame.changes, (std::vector<int>{1, 2}));
    ui.Pump();
    EXPECT_TRUE(viewpoints->IsWindowEnabled());
    EXPECT_FALSE(other->IsWindowEnabled()); // no handler of 40002
}

} // namespace
