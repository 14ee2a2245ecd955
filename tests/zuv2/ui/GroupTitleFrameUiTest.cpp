// The data title, the equal-displacement group commands and the frame
// numbers in the plane program started headless: each runs from its menu
// (the frame number also from the node's context menu) with the real
// dialog the program installs.
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Node.h"
#include "zuv2/ui/NodeEditDlg.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2View.h"
#include "zuv_ui/WindowIds.h"
#include "tests/support/CStringPrinter.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zuv2;
using namespace zuv2ui;

namespace {

// Nodes 0 (0, 0), 1 (600, 0) and 2 (600, 450) in cm.
class PlaneGroupTitleFrameUi : public HeadlessPlaneProgram {
protected:
    void SetUp() override
    {
        HeadlessPlaneProgram::SetUp();
        if (!doc)
            return;
        for (auto [x, z] : {std::pair{0, 0}, {60000, 0}, {60000, 45000}})
            doc->AddNode(CNode(x, z));
    }
    void Select(std::initializer_list<int> nodes)
    {
        for (int n : nodes)
            doc->PeekRecord<CNode>(n)->SetSelected(TRUE);
        doc->UpdateSelectionFlags();
    }
};

TEST_F(PlaneGroupTitleFrameUi, TheTitleAndAGroupComeFromTheMenusWithTheirDialogs)
{
    ui.ExpectDialog(smalldlg::IDD_STRUCT, [](DialogDriver& d) {
        d.Type(smalldlg::IDC_STRUCT_PROJECT, L"倉庫新築工事");
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_CHANGE_TITLE));
    EXPECT_EQ(doc->m_ZUV.project, CString(L"倉庫新築工事"));
    EXPECT_FALSE(doc->CanUndo()) << "the title is no model change";

    // The group dialog opens on the template: its name and the selected
    // nodes chosen in the list; X ticked makes the group.
    Select({0, 2});
    ui.ExpectDialog(nodeeditdlg::IDD_NODEEDIT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(nodeeditdlg::IDC_GROUP_NAME), CString(L"Group:1"));
        EXPECT_EQ(d.Check(nodeeditdlg::IDC_GROUP_TIE_X), 0);
        d.Click(nodeeditdlg::IDC_GROUP_TIE_X);
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_ADD_GROUP));
    ASSERT_EQ(doc->GetRecordCount<CGroup>(), 1);
    const CGroup& group = *doc->PeekRecord<CGroup>(0);
    EXPECT_EQ(group.GetName(), CString(L"Group:1"));
    EXPECT_EQ(group.m_nFlags, 1);
    EXPECT_EQ(std::vector<unsigned>(group.m_Nodes.begin(), group.m_Nodes.end()), (std::vector<unsigned>{0, 2}));

    // With a group the change and delete commands are there; the list
    // cancelled changes nothing.
    for (UINT id : {ID_CHANGE_GROUP_NODES, ID_CHANGE_GROUP_DELETE}) {
        SCOPED_TRACE(id);
        boxes.Clear();
        ui.ExpectDialog(zuvui::IDD_SELLIST, [](DialogDriver& d) { d.PressCancel(); });
        ASSERT_TRUE(ui.ChooseMenuCommand(*frame, id));
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"変更されたデータはありませんでした。"});
        EXPECT_EQ(doc->GetRecordCount<CGroup>(), 1);
    }
}

TEST_F(PlaneGroupTitleFrameUi, FrameNumbersComeFromTheToolsAndTheNodeMenu)
{
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_TOOL_AUTO_FRAME_NUMBERS));
    EXPECT_EQ(doc->PeekRecord<CNode>(2)->frameX, 2);
    EXPECT_EQ(doc->PeekRecord<CNode>(2)->frameZ, 2);

    Select({1});
    auto* view = dynamic_cast<CZUV2View*>(frame->GraphicPane());
    ASSERT_NE(view, nullptr);
    ui.ExpectDialog(zuvui::IDD_INPUT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_INPUT_PROMPT),
                  CString(L"フレーム名称の変更 'X1'のように入力します。\n数値は0 ～ 255までとします。"));
        d.Type(IDC_TEXT, L"z7");
        d.PressOK();
    });
    ui.SetPopupChooser([](const MenuSnapshot& popup) {
        const auto* item = popup.Find(ID_CHANGE_FRAME_NUMBER);
        EXPECT_TRUE(item && item->enabled);
        return UINT(ID_CHANGE_FRAME_NUMBER);
    });
    view->OnContextMenu(view, CPoint(20, 20));
    EXPECT_EQ(doc->PeekRecord<CNode>(1)->frameZ, 7);
    EXPECT_EQ(doc->PeekRecord<CNode>(2)->frameZ, 2);
}

} // namespace
