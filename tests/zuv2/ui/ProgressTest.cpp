// The progress window of long operations, driven headless: the percentage
// stays within 0 to 100 %, and while the window is up only its Cancel acts;
// what was posted to the main window and its panes waits for the end.
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Controls.h"
#include "framework/ui/Frame.h"
#include "framework/ui/WinApp.h"
#include "zuv_ui/ProgressDlg.h"
#include "zuv_ui/SharedDialogs.h"
#include "zuv_ui/WindowIds.h"

#include <gtest/gtest.h>

using namespace zuvui;

namespace {

constexpr UINT kProgressTestCommand = 32809;
constexpr UINT kProgressTestMessage = WM_APP + 7;

// A main window with one command and a pane that takes one message.
class CountingFrame : public CFrameWnd {
public:
    int commands = 0;

protected:
    void DeclareCommands(CommandMap& map) override
    {
        CFrameWnd::DeclareCommands(map);
        map.On(kProgressTestCommand, [this] { ++commands; });
    }
};

class CountingWindow : public CWnd {
public:
    int messages = 0;

protected:
    void DeclareCommands(CommandMap& map) override
    {
        CWnd::DeclareCommands(map);
        map.OnMessage(kProgressTestMessage, [this](WPARAM, LPARAM) {
            ++messages;
            return LRESULT(0);
        });
    }
};

class PlaneProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSharedDialogs(SharedDialogIds());
        ASSERT_TRUE(owner.LoadFrame(0));
        ASSERT_TRUE(pane.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &owner, 1));
        ASSERT_TRUE(other.Create(L"", 0, CRect(0, 0, 100, 100), nullptr, 0));
    }
    void TearDown() override
    {
        other.DestroyWindow();
        if (owner.IsCreated())
            owner.DestroyWindow();
    }

    HeadlessBackend ui;
    CountingFrame owner;
    CountingWindow pane;
    CountingWindow other;
};

TEST(ProgressPercentTest, StaysWithinTheRangeAndNeverDividesByZero)
{
    struct Case {
        int pos, lower, upper, percent;
    };
    const Case cases[] = {
        {0, 0, 100, 0},  {50, 0, 100, 50}, {100, 0, 100, 100}, {105, 0, 100, 100},
        {-3, 0, 100, 0}, {99, 0, 100, 99}, {15, 10, 20, 50},   {0, -32768, 32767, 50},
        {4, 5, 5, 0},    {5, 5, 5, 100},   {6, 5, 5, 100},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ProgressPercent(k.pos, k.lower, k.upper), k.percent) << k.pos << " of " << k.lower << ".." << k.upper;
}

TEST_F(PlaneProgressTest, ThePercentTextShowsPositionsWithinTheRange)
{
    struct Case {
        int pos;
        const wchar_t* shown;
    };
    const Case cases[] = {{0, L"0%"}, {50, L"50%"}, {100, L"100%"}, {105, L"100%"}};
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(&owner));
    for (const Case& k : cases) {
        dlg.SetPos(k.pos);
        EXPECT_EQ(dlg.GetDlgItemTextValue(IDC_PROGRESS_PERCENT), CString(k.shown)) << k.pos;
    }
}

TEST_F(PlaneProgressTest, WhileARunShowsItsWindowOnlyCancelActsAndThePostedWorkWaits)
{
    {
        ProgressWindow progress(&owner);
        ASSERT_TRUE(progress.Dialog().IsCreated());
        EXPECT_FALSE(owner.IsWindowEnabled());
        // Queued before the next position: a command, a pane's message, the
        // window's closing and a message to a window of its own.
        owner.PostMessage(WM_COMMAND, kProgressTestCommand);
        pane.PostMessage(kProgressTestMessage);
        owner.PostMessage(WM_CLOSE);
        other.PostMessage(kProgressTestMessage);
        CurrentProgress().SetPos(40);
        EXPECT_EQ(owner.commands, 0);
        EXPECT_EQ(pane.messages, 0);
        EXPECT_TRUE(owner.IsCreated());
        EXPECT_EQ(other.messages, 1);
        // Cancel acts at once.
        progress.Dialog().GetDlgItemAs<CButton>(IDCANCEL)->UserClicked();
        EXPECT_TRUE(CurrentProgress().CancelRequested());
        CurrentProgress().SetPos(60);
        EXPECT_EQ(owner.commands, 0);
        EXPECT_FALSE(HasPostedMessages());
    }
    // The run is over: what waited runs once, in its order.
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_TRUE(HasPostedMessages());
    ui.Pump();
    EXPECT_EQ(owner.commands, 1);
    EXPECT_EQ(pane.messages, 1);
    EXPECT_FALSE(owner.IsCreated());
    EXPECT_EQ(other.messages, 1);
}

} // namespace
