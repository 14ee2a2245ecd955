// The division and the crossing join in the plane program started headless:
// Ctrl+W and the member popup of the graphic view reach the division with
// the program's division dialog, the tools menu reaches the crossing join.
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/ui/ToolDlgs.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2View.h"

using namespace zuv2;
using namespace zuv2ui;

namespace {

class PlaneSplitMenuTest : public HeadlessPlaneProgram {
protected:
    // Only the member is selected.
    void SelectOnly(int member)
    {
        doc->ForEachRecord<CMemb>([member](CMemb& m, int i) { m.SetSelected(i == member); });
        doc->UpdateSelectionFlags();
    }
};

} // namespace

TEST_F(PlaneSplitMenuTest, CtrlWThePopupAndTheToolsMenuReachTheCommands)
{
    // A beam of 1000 cm.
    doc->AddNode(CNode(0, 0));
    doc->AddNode(CNode(100000, 0));
    doc->AddMemb(CMemb(0, 1, 0, 0.0));
    SelectOnly(0);
    ui.ExpectDialog(tooldlg::IDD_DIVIDE, [](DialogDriver& d) {
        d.Click(tooldlg::IDC_DIVIDE_POSITIONS_MODE);
        d.Type(tooldlg::IDC_DIVIDE_POSITIONS, L"0.25,0.5");
        d.PressOK();
    });
    ui.SetKeyDown(VK_CONTROL, true);
    ui.PressKey('W', FCONTROL);
    ui.SetKeyDown(VK_CONTROL, false);
    EXPECT_EQ(ui.PendingScripts(), 0u);
    ASSERT_EQ(doc->GetRecordCount<CMemb>(), 3);
    EXPECT_EQ(doc->m_nSelMemb, 0);

    // The first piece (250 cm) halved from the member popup.
    SelectOnly(0);
    ui.SetPopupChooser([](const MenuSnapshot& menu) {
        const auto* item = menu.Find(ID_TOOL_DIVIDE_MEMBERS);
        return item && item->enabled ? UINT{ID_TOOL_DIVIDE_MEMBERS} : 0u;
    });
    ui.ExpectDialog(tooldlg::IDD_DIVIDE, [](DialogDriver& d) {
        d.Click(tooldlg::IDC_DIVIDE_EQUAL);
        d.Type(tooldlg::IDC_DIVIDE_COUNT, L"2");
        d.PressOK();
    });
    auto* view = dynamic_cast<CZUV2View*>(frame->GraphicPane());
    ASSERT_NE(view, nullptr);
    view->OnContextMenu(view, CPoint(20, 20));
    EXPECT_EQ(ui.PendingScripts(), 0u);
    ASSERT_EQ(doc->GetRecordCount<CMemb>(), 4);
    EXPECT_EQ(doc->PeekRecord<CNode>(doc->PeekRecord<CMemb>(0)->nodeJ)->x, 12500);

    // A crossing pair above the beam, joined from the tools menu.
    for (const CPoint p : {CPoint(0, 50000), CPoint(60000, 90000), CPoint(0, 90000), CPoint(60000, 50000)})
        doc->AddNode(CNode(p.x, p.y));
    const int first = doc->GetRecordCount<CNode>() - 4;
    doc->AddMemb(CMemb(first, first + 1, 0, 0.0));
    doc->AddMemb(CMemb(first + 2, first + 3, 0, 0.0));
    doc->ForEachRecord<CMemb>([](CMemb& m, int i) { m.SetSelected(i >= 4); });
    doc->UpdateSelectionFlags();
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_TOOL_JOIN_CROSSING));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(doc->GetRecordCount<CMemb>(), 8);
    EXPECT_EQ(doc->GetRecordCount<CNode>(), first + 5);
}
