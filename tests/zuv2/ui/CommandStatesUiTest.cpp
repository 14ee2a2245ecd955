// The document's command rules drive the menus, the toolbar and the view's
// context menu of the plane program started headless: a command is enabled
// exactly when its rule allows it and something handles it, so a command
// without its selection is grey, the load commands are grey while the loads
// are hidden, and the render command carries its check mark.
#include "framework/base/Services.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/CommonDialogs.h"
#include "tests/framework/ui/CommandStates.h"
#include "tests/support/ScopedProfile.h"
#include "tests/support/TestPaths.h"
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/MainFrame.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2App.h"
#include "zuv2/ui/ZUV2View.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace zuv2;
using namespace zuv2ui;

namespace {

class PlaneCommandStatesUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetProgramFolder(CString::FromUtf8(TestPath(ZUV2_RESOURCE_DIR "/")));
        app = std::make_unique<CZUV2App>();
        ASSERT_TRUE(app->InitInstance());
        frame = app->GetMainFrame();
        doc = app->GetDocument();
        // Two nodes and a member on a section and a material, a nodal load,
        // a forced displacement and a member load.
        doc->AddMate(CMate());
        doc->AddSect(CSect());
        doc->AddNode(CNode(0, 0));
        doc->AddNode(CNode(60000, 0));
        doc->AddMemb(CMemb(0, 1, 0, 0.0));
        doc->AddNLoad(CNLoad());
        doc->AddNDisp(CNDisp());
        CMLoad load;
        load.m_nNodeI = 0;
        load.m_nNodeJ = 1;
        doc->AddMLoad(load);
    }
    void TearDown() override
    {
        if (app)
            app->ExitInstance();
        app.reset();
        SetProgramFolder(CString());
        ForgetPrinterSettings();
    }
    // Whether something along the frame's routing handles the command.
    bool Handled(UINT id) { return frame->OnCmdMsg(id, CN_COMMAND, nullptr, true); }
    // The item of the command in the menu bar, its popups opened as the user
    // opens them.
    UINT MenuState(UINT id)
    {
        for (int i = 0; i < frame->GetMenu()->GetMenuItemCount(); ++i)
            ui.OpenMenu(*frame, i);
        return frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND);
    }
    CToolBar* BarOf(UINT resource)
    {
        for (int i = 0; i < 5; ++i)
            if (frame->Bar(i).GetResourceId() == resource)
                return &frame->Bar(i);
        return nullptr;
    }

    ScopedProfile profile;
    HeadlessBackend ui;
    ScriptedMessageBoxes boxes;
    std::unique_ptr<CZUV2App> app;
    CMainFrame* frame = nullptr;
    CZUV2Doc* doc = nullptr;
};

using UiState = std::function<void(CZUV2Doc&)>;

void SelectNode(CZUV2Doc& d) { d.PeekRecord<CNode>(0)->SetSelected(TRUE); }
void SelectMember(CZUV2Doc& d) { d.PeekRecord<CMemb>(0)->SetSelected(TRUE); }
void HideLoads(CZUV2Doc& d) { d.m_ViewPos.m_nGroup[CViewPos::LoadGroup] &= ~1; }
void ShowLoads(CZUV2Doc& d) { d.m_ViewPos.m_nGroup[CViewPos::LoadGroup] |= 1; }
UiState With(std::initializer_list<UiState> steps)
{
    std::vector<UiState> list(steps);
    return [list](CZUV2Doc& d) {
        for (const UiState& s : list)
            s(d);
    };
}

TEST_F(PlaneCommandStatesUi, TheRulesDriveTheMenusOfTheFrame)
{
    // The commands built so far that the cases lean on are handled.
    for (UINT id : {32788u, 32932u, 32837u, 32944u, 32943u, 34000u, 32960u, 32968u, 57643u, 32859u})
        EXPECT_TRUE(Handled(id)) << id;

    const struct {
        const char* state;
        UiState setup;
        UINT command;
        bool allowed; // by the rule
    } cases[] = {
        {"nothing selected", With({}), ID_ADD_RIGID_ZONES, false},
        {"nothing selected", With({}), ID_CHANGE_RESTRAINT, false},
        {"nothing selected", With({}), ID_TOOL_SWAP_NODES, false},
        {"nothing selected", With({}), ID_DELETE_SELECTED, false},
        {"nothing selected", With({}), ID_CHANGE_SECTION, false},
        {"nothing selected", With({}), ID_TOOL_DELETE_UNUSED_NODES, true},
        {"nothing selected", With({}), ID_TOOL_RENUMBER_NODES, true},
        {"nothing selected", With({}), ID_FILE_DXF, true},
        {"nothing selected", With({}), ID_EDIT_UNDO, false},
        {"a node", With({&SelectNode}), ID_ADD_RIGID_ZONES, true},
        {"a node", With({&SelectNode}), ID_CHANGE_RESTRAINT, true},
        {"a node", With({&SelectNode}), ID_TOOL_SWAP_NODES, true},
        {"a node", With({&SelectNode}), ID_DELETE_SELECTED, true},
        {"a node", With({&SelectNode}), ID_CHANGE_SECTION, false},
        {"a node", With({&SelectNode}), ID_DELETE_MEMBER_LOADS, false},
        {"a node, loads shown", With({&SelectNode, &ShowLoads}), ID_DELETE_NODAL_LOADS, true},
        {"a node, loads shown", With({&SelectNode, &ShowLoads}), ID_CHANGE_FORCED_DISPS, true},
        {"a node, loads hidden", With({&SelectNode, &HideLoads}), ID_DELETE_NODAL_LOADS, false},
        {"a node, loads hidden", With({&SelectNode, &HideLoads}), ID_CHANGE_NODAL_LOADS, false},
        {"a node, loads hidden", With({&SelectNode, &HideLoads}), ID_DELETE_FORCED_DISP, false},
        {"a node, loads hidden", With({&SelectNode, &HideLoads}), ID_CHANGE_FORCED_DISPS, false},
        {"a node, loads hidden", With({&SelectNode, &HideLoads}), ID_ADD_RIGID_ZONES, true},
        {"a member, loads shown", With({&SelectMember, &ShowLoads}), ID_DELETE_MEMBER_LOADS, true},
        {"a member, loads hidden", With({&SelectMember, &HideLoads}), ID_DELETE_MEMBER_LOADS, false},
        {"a member, loads hidden", With({&SelectMember, &HideLoads}), ID_CHANGE_MEMBER_LOADS, false},
        {"a member", With({&SelectMember}), ID_CHANGE_RESTRAINT, false},
        {"a member", With({&SelectMember}), ID_VIEW_DETAIL_STRESS, false},
        {"a member and results", With({&SelectMember, [](CZUV2Doc& d) { d.m_bResults = TRUE; }}),
         ID_VIEW_DETAIL_STRESS, true},
        {"an undo level", With({[](CZUV2Doc& d) { d.PushUndoLevel(0); }}), ID_EDIT_UNDO, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.state << ", command " << c.command);
        doc->ForEachRecord<CNode>([](CNode& n, int) { n.SetSelected(FALSE); });
        doc->ForEachRecord<CMemb>([](CMemb& m, int) { m.SetSelected(FALSE); });
        doc->m_bResults = FALSE;
        ShowLoads(*doc);
        c.setup(*doc);
        doc->UpdateSelectionFlags();
        const UINT state = MenuState(c.command);
        ASSERT_NE(state, static_cast<UINT>(-1)) << "not in the menus";
        EXPECT_EQ((state & MF_GRAYED) == 0, c.allowed && Handled(c.command));
    }
}

TEST_F(PlaneCommandStatesUi, TheRenderCommandShowsItsCheckMark)
{
    for (int rendering : {0, 1}) {
        doc->m_ViewPos.m_nRendering = rendering;
        const UINT state = MenuState(ID_VIEW_RENDER);
        EXPECT_EQ((state & MF_CHECKED) != 0, rendering != 0);
        EXPECT_EQ(state & MF_GRAYED, 0u);
    }
}

// The tool bar of the attribute changes and the view's node popup follow
// the same rules.
TEST_F(PlaneCommandStatesUi, TheToolbarAndTheNodePopupFollowTheRules)
{
    CToolBar* tools = BarOf(IDR_TOOLBAR2);
    ASSERT_NE(tools, nullptr);
    const int restraint = tools->CommandToIndex(ID_CHANGE_RESTRAINT);
    ASSERT_GE(restraint, 0);
    tools->OnUpdateCmdUI(frame, TRUE);
    EXPECT_TRUE(tools->GetButtonStyle(restraint) & TBBS_DISABLED);
    SelectNode(*doc);
    doc->UpdateSelectionFlags();
    tools->OnUpdateCmdUI(frame, TRUE);
    EXPECT_FALSE(tools->GetButtonStyle(restraint) & TBBS_DISABLED);

    auto* view = dynamic_cast<CZUV2View*>(frame->GraphicPane());
    ASSERT_NE(view, nullptr);
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "loads shown" : "loads hidden");
        (shown ? ShowLoads : HideLoads)(*doc);
        view->OnContextMenu(view, CPoint(20, 20));
        const MenuSnapshot& popup = ui.LastPopup();
        ASSERT_NE(popup.Find(ID_CHANGE_RESTRAINT), nullptr);
        EXPECT_TRUE(popup.Find(ID_CHANGE_RESTRAINT)->enabled);
        for (UINT id : {ID_DELETE_NODAL_LOADS, ID_CHANGE_NODAL_LOADS, ID_DELETE_FORCED_DISP, ID_CHANGE_FORCED_DISPS}) {
            ASSERT_NE(popup.Find(id), nullptr) << id;
            EXPECT_EQ(popup.Find(id)->enabled, shown && Handled(id)) << id;
        }
    }
}

// Member self weight, arcs and merging: handled, and enabled by their
// rules (the self weight with members, sections and materials, the arc with
// a selected member, the merges with a selected node, the node merge also in
// the view's node popup).
TEST_F(PlaneCommandStatesUi, TheMemberShapeToolsAreHandledAndFollowTheirRules)
{
    for (UINT id : {ID_TOOL_MEMBER_WEIGHT, ID_TOOL_ARC_MEMBERS, ID_TOOL_MERGE_MEMBERS, ID_TOOL_JOIN_NODES})
        EXPECT_TRUE(Handled(id)) << id;
    EXPECT_EQ(MenuState(ID_TOOL_MEMBER_WEIGHT) & MF_GRAYED, 0u);
    EXPECT_NE(MenuState(ID_TOOL_ARC_MEMBERS) & MF_GRAYED, 0u);
    EXPECT_NE(MenuState(ID_TOOL_MERGE_MEMBERS) & MF_GRAYED, 0u);
    SelectMember(*doc);
    doc->UpdateSelectionFlags();
    EXPECT_EQ(MenuState(ID_TOOL_ARC_MEMBERS) & MF_GRAYED, 0u);
    doc->PeekRecord<CMemb>(0)->SetSelected(FALSE);
    SelectNode(*doc);
    doc->UpdateSelectionFlags();
    EXPECT_EQ(MenuState(ID_TOOL_MERGE_MEMBERS) & MF_GRAYED, 0u);
    EXPECT_EQ(MenuState(ID_TOOL_JOIN_NODES) & MF_GRAYED, 0u);
    auto* view = dynamic_cast<CZUV2View*>(frame->GraphicPane());
    ASSERT_NE(view, nullptr);
    view->OnContextMenu(view, CPoint(20, 20));
    const MenuSnapshot& popup = ui.LastPopup();
    ASSERT_NE(popup.Find(ID_TOOL_JOIN_NODES), nullptr);
    EXPECT_TRUE(popup.Find(ID_TOOL_JOIN_NODES)->enabled);
}

// The frame generation, the batch materials and sections and the text
// import are handled and enabled whatever is selected.
TEST_F(PlaneCommandStatesUi, TheGenerationAndImportCommandsAreHandled)
{
    for (UINT id : {ID_TOOL_GENERATE_FRAME, ID_TOOL_GENERATE_SECTIONS, ID_FILE_IMPORT_TEXT}) {
        SCOPED_TRACE(::testing::Message() << "command " << id);
        const UINT state = MenuState(id);
        ASSERT_NE(state, static_cast<UINT>(-1)) << "not in the menus";
        EXPECT_EQ(state & MF_GRAYED, 0u);
        EXPECT_TRUE(Handled(id));
    }
}

// The program on a copy of its sample: before and after F5, with and
// without a selection, every command the rules govern is enabled exactly
// when its rule allows it and something handles it, whichever pane handles
// it, as a menu item, a key or a tool-bar button asks.
using PlaneCommandRulesOnSample = HeadlessPlaneProgramOnSample;

TEST_F(PlaneCommandRulesOnSample, EveryRuleHoldsBeforeAndAfterF5WithAndWithoutASelection)
{
    for (const bool results : {false, true}) {
        if (results) {
            frame->GraphicPane()->SetFocus();
            ui.PressKey(VK_F5);
            ASSERT_TRUE(doc->m_bResults);
        }
        for (const bool selected : {false, true}) {
            SCOPED_TRACE(::testing::Message() << (results ? "after F5" : "before F5") << ", "
                                              << (selected ? "a node and a member selected" : "nothing selected"));
            doc->PeekRecord<CNode>(0)->SetSelected(selected ? TRUE : FALSE);
            doc->PeekRecord<CMemb>(0)->SetSelected(selected ? TRUE : FALSE);
            doc->UpdateSelectionFlags();
            ExpectEveryRuleHolds(*frame, *doc);
        }
    }
}

// The bars' buttons of the ruled commands stay buttons: only the render
// command shows a check mark.
TEST_F(PlaneCommandRulesOnSample, RuledToolbarButtonsStayButtons)
{
    std::vector<CToolBar*> bars = {&frame->MainToolBar()};
    for (int i = 0; i < 5; ++i)
        bars.push_back(&frame->Bar(i));
    for (const BOOL selected : {FALSE, TRUE}) {
        doc->PeekRecord<CNode>(0)->SetSelected(selected);
        doc->PeekRecord<CMemb>(0)->SetSelected(selected);
        doc->UpdateSelectionFlags();
        ExpectRuledButtonsStayButtons(*frame, *doc, bars, ID_VIEW_RENDER);
    }
}

} // namespace
