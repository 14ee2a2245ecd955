// The document's command rules in the running program, started headless on
// the bundled sample: before and after F5, with and without a selection,
// every command the rules govern is enabled exactly when its rule allows it
// and something handles it, whichever pane or window handles it; the
// registered views and the detailed stresses through their menus and key;
// the section list of "断面部材" cancelled.
#include "tests/zuv3/ui/UiFixture.h"

#include "framework/base/File.h"
#include "framework/ui/Menu.h"
#include "tests/framework/ui/CommandStates.h"
#include "tests/support/TestFolder.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/view/DetailStrsDlg.h"
#include "framework/headless/DialogDriver.h"
#include "zuv_ui/WindowIds.h"

#include <vector>

using namespace zuv3ui;

namespace {

class Zuv3CommandRules : public Zuv3ProgramTest {
protected:
    void SetUp() override
    {
        Zuv3ProgramTest::SetUp();
        const CString sample = folder.Path() + L"Sample3.zu3";
        CFile::ReplaceWithCopy(sample, ResourceFolder() + L"samples/Sample3.zu3");
        app = std::make_unique<CZUV3App>();
        app->SetArguments({sample});
        ASSERT_TRUE(app->InitInstance());
        frame = app->GetMainFrame();
        doc = app->GetDocument();
        doc->m_bBackup = FALSE; // no copy into the user's cache folder
        ui.Pump();
    }
    // The first displayed node and member selected, or nothing.
    void Select(bool selected)
    {
        doc->PeekRecord<CNode>(0)->m_bSelected = selected;
        doc->PeekRecord<CMemb>(0)->m_bSelected = selected;
        doc->UpdateSelectionFlags();
    }
    bool MenuGrey(UINT id) { return MenuItemGrey(ui, *frame, id); }

    TestFolder folder;
};

TEST_F(Zuv3CommandRules, EveryRuleHoldsBeforeAndAfterF5WithAndWithoutASelection)
{
    ASSERT_EQ(doc->m_ViewPosArray.GetSize(), 0) << "the sample registers no view";
    for (const bool results : {false, true}) {
        if (results) {
            ui.PressKey(VK_F5);
            ASSERT_TRUE(doc->m_bResults);
        }
        for (const bool selected : {false, true}) {
            SCOPED_TRACE(::testing::Message() << (results ? "after F5" : "before F5") << ", "
                                              << (selected ? "a node and a member selected" : "nothing selected"));
            Select(selected);
            ExpectEveryRuleHolds(*frame, *doc);
        }
    }
}

// The bars' buttons of the ruled commands stay buttons; the render command's
// button shows its check mark while the view renders.
TEST_F(Zuv3CommandRules, RuledToolbarButtonsStayButtonsAndRenderShowsItsCheck)
{
    std::vector<CToolBar*> bars = {&frame->MainToolBar()};
    for (int i = 0; i < 5; ++i)
        bars.push_back(&frame->Bar(i));
    for (const bool selected : {false, true}) {
        Select(selected);
        ExpectRuledButtonsStayButtons(*frame, *doc, bars, ID_VIEW_RENDER);
    }
    CToolBar* display = frame->FindBar(zuvui::IDR_DISPLAYBAR);
    ASSERT_NE(display, nullptr);
    const int render = display->CommandToIndex(ID_VIEW_RENDER);
    ASSERT_GE(render, 0);
    for (const int rendering : {1, 0}) {
        doc->m_ViewPos.m_nRendering = rendering;
        display->OnUpdateCmdUI(frame, TRUE);
        EXPECT_EQ((display->GetButtonStyle(render) & TBBS_CHECKED) != 0, rendering != 0);
    }
}

// The commands the update handlers once left out, in the menus and by key.
TEST_F(Zuv3CommandRules, RegisteredViewsAndTheDetailedStressesFollowTheirRulesInTheMenus)
{
    // No registered view: both view commands grey; one registered: offered.
    EXPECT_TRUE(MenuGrey(ID_VIEWPOINT_EDIT));
    EXPECT_TRUE(MenuGrey(ID_VIEWPOINT_SORT));
    doc->AddViewPos(L"A");
    EXPECT_FALSE(MenuGrey(ID_VIEWPOINT_EDIT));
    EXPECT_FALSE(MenuGrey(ID_VIEWPOINT_SORT));

    // The detailed stresses: a selected member before F5 is not enough;
    // Ctrl+1 opens nothing.
    const struct {
        bool results, selected, offered;
    } states[] = {{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& s : states) {
        SCOPED_TRACE(::testing::Message() << "results " << s.results << ", member selected " << s.selected);
        if (s.results && !doc->m_bResults)
            ui.PressKey(VK_F5);
        ASSERT_EQ(doc->m_bResults != FALSE, s.results);
        Select(s.selected);
        EXPECT_EQ(MenuGrey(ID_VIEW_DETAIL_STRESS), !s.offered);
        if (s.offered)
            ui.ExpectDialog(detailstrs::IDD_DETAIL_STRESS, [](DialogDriver& d) { d.Close(); });
        frame->GraphicPane()->SetFocus(); // the user works in the graphic view
        ui.PressKey('1', FCONTROL);
        EXPECT_EQ(ui.PendingScripts(), 0u) << "the detailed stress window opens";
        EXPECT_TRUE(ui.Unscripted().empty()) << "nothing else opens";
    }
}

// The section list of "断面部材" cancelled: the members keep their flags,
// but no member selection is in effect, so the commands on selected members
// wait until the selection changes again.
TEST_F(Zuv3CommandRules, CancellingTheSectionListOfSectionMembersClearsTheMemberSelection)
{
    ui.ExpectDialog(zuvui::IDD_SELLIST, [](DialogDriver& d) {
        d.Select(IDC_LIST, 1);
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_SELECT_BY_SECTION));
    std::vector<int> selected;
    doc->ForEachRecord<CMemb>([&](const CMemb& m, int i) {
        if (m.m_bSelected)
            selected.push_back(i);
    });
    ASSERT_FALSE(selected.empty());
    EXPECT_FALSE(MenuGrey(ID_CHANGE_SECTION));

    ui.ExpectDialog(zuvui::IDD_SELLIST, [](DialogDriver& d) { d.PressCancel(); });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_SELECT_BY_SECTION));
    std::vector<int> after;
    doc->ForEachRecord<CMemb>([&](const CMemb& m, int i) {
        if (m.m_bSelected)
            after.push_back(i);
    });
    EXPECT_EQ(after, selected);
    EXPECT_EQ(doc->m_nSelMemb, 0);
    EXPECT_TRUE(MenuGrey(ID_CHANGE_SECTION));
}

} // namespace
