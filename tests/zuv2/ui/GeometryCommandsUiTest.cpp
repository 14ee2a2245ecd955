// The node and member geometry commands of the plane program started
// headless, run from the frame's menu with the program's one-value input:
// its prompt, unit, proposed value and help context, a text that is no
// number refused and asked again, the change on the model and its undo.
#include "framework/base/InputRefusals.h"
#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "framework/headless/DialogDriver.h"
#include "framework/headless/HeadlessBackend.h"
#include "tests/support/ScopedProfile.h"
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/MainFrame.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2App.h"
#include "zuv_ui/InputDlg.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zuv2;
using namespace zuv2ui;

namespace {

using PlaneGeometryMenuTest = HeadlessPlaneProgram;

} // namespace

TEST_F(PlaneGeometryMenuTest, TheNodeMoveAsksInTheInputDialogUntilANumberIsTyped)
{
    doc->AddNode(CNode(100, 200));
    doc->AddNode(CNode(300, 200));
    doc->PeekRecord<CNode>(1)->m_bSelected = true;
    doc->UpdateSelectionFlags();
    CString prompt, unit, shown, again;
    UINT help = 0;
    ui.ExpectDialog(IDD_INPUT, [&](DialogDriver& d) {
        prompt = d.Text(IDC_INPUT_PROMPT);
        unit = d.Text(IDC_INPUT_UNIT);
        shown = d.Text(IDC_TEXT);
        help = static_cast<CInputDlg&>(d.Dialog()).m_nHelpId;
        d.Type(IDC_TEXT, L"1.5cm");
        d.PressOK();
    });
    ui.ExpectDialog(IDD_INPUT, [&](DialogDriver& d) {
        again = d.Text(IDC_TEXT);
        d.Type(IDC_TEXT, L"-0.005");
        d.PressOK();
    });
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_MOVE_NODES_X));
    EXPECT_EQ(ui.PendingScripts(), 0u);
    EXPECT_EQ(prompt, CString(L"節点の移動(X方向)"));
    EXPECT_EQ(unit, CString(L"cm"));
    EXPECT_EQ(shown, CString(L"0"));
    EXPECT_EQ(help, 0x1803Fu);
    EXPECT_EQ(again, CString(L"1.5cm"));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(kNotANumberText));
    EXPECT_EQ(doc->PeekRecord<CNode>(0)->x, 100);
    EXPECT_EQ(doc->PeekRecord<CNode>(1)->x, 299);
    EXPECT_EQ(doc->m_GridKind, CZUV2Doc::kGridNodes);

    // The coordinate input proposes the selected node's X; Undo takes the
    // move back.
    ui.ExpectDialog(IDD_INPUT, [&](DialogDriver& d) {
        shown = d.Text(IDC_TEXT);
        d.PressCancel();
    });
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_CHANGE_NODE_X));
    EXPECT_EQ(shown, CString(L"2.99"));
    doc->OnEditUndo();
    EXPECT_EQ(doc->PeekRecord<CNode>(1)->x, 300);
    EXPECT_FALSE(doc->CanUndo());
}
