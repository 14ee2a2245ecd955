// The commands on the loads of the selection, the stiffness ratios and the
// frame information in the plane program started headless: the menus reach
// them and enable them by their rules, and they open the real dialogs the
// program installs.
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/ui/LoadDlgs.h"
#include "zuv2/ui/MembToolDlgs.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv2/ui/UiIds.h"
#include "zuv_common/records/Mate.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace zuv2;
using namespace zuv2ui;

namespace {

class PlaneSelectionLoadsTest : public HeadlessPlaneProgram {
protected:
    // Nodes 0, 1, 2 along X, members 0 (0-1) and 1 (1-2) on section C1;
    // nodal loads of loads 0 and 1 at node 1, a member load on member 0;
    // node 1 and member 0 selected, the loads shown.
    void SetUp() override
    {
        HeadlessPlaneProgram::SetUp();
        if (!doc)
            return;
        doc->AddMate(CMate());
        CSect s;
        s.SetName(L"C1");
        doc->AddSect(s);
        for (int k = 0; k < 3; ++k)
            doc->AddNode(CNode(60000 * k, 0));
        doc->AddMemb(CMemb(0, 1, 0, 0.0));
        doc->AddMemb(CMemb(1, 2, 0, 0.0));
        for (int load : {0, 1}) {
            CNLoad r;
            r.m_nNode = 1;
            r.m_nLoadNo = load;
            r.m_dPZ = -10;
            doc->AddNLoad(r);
        }
        CMLoad m;
        m.m_nNodeI = 0;
        m.m_nNodeJ = 1;
        m.m_dP[0] = -2;
        doc->AddMLoad(m);
        doc->BuildMemberLengthGraph();
        doc->PeekRecord<CNode>(1)->SetSelected(TRUE);
        doc->PeekRecord<CMemb>(0)->SetSelected(TRUE);
        doc->UpdateSelectionFlags();
        doc->m_ViewPos.m_nGroup[CViewPos::LoadGroup] |= 1;
        doc->m_ViewPos.m_nOutputLoad = -1;
        doc->UndoRecords().clear();
        doc->m_nUndoLevel = 0;
        doc->m_nRedoCount = 0;
    }
    UINT MenuState(UINT id)
    {
        for (int i = 0; i < frame->GetMenu()->GetMenuItemCount(); ++i)
            ui.OpenMenu(*frame, i);
        return frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND);
    }
};

TEST_F(PlaneSelectionLoadsTest, TheMenusReachTheCommandsByTheirRules)
{
    ASSERT_NE(doc, nullptr);
    for (UINT id :
         std::initializer_list<UINT>{ID_DELETE_NODAL_LOADS, ID_CHANGE_NODAL_LOADS, ID_DELETE_MEMBER_LOADS,
                                     ID_CHANGE_MEMBER_LOADS, ID_CHANGE_STIFFNESS_FACTOR, ID_CHANGE_MEMBER_WEIGHT,
                                     ID_CHANGE_SECTION_SHAPES, ID_FRAME_NAMES, ID_FRAME_INFO}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(frame->OnCmdMsg(id, CN_COMMAND, nullptr, true));
        EXPECT_EQ(MenuState(id) & MF_GRAYED, 0u);
    }
    // Without springs and forced displacements their commands stay grey.
    for (UINT id : std::initializer_list<UINT>{ID_DELETE_SPRINGS, ID_CHANGE_SPRINGS, ID_DELETE_FORCED_DISP,
                                               ID_CHANGE_FORCED_DISPS}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(frame->OnCmdMsg(id, CN_COMMAND, nullptr, true));
        EXPECT_NE(MenuState(id) & MF_GRAYED, 0u);
    }
}

TEST_F(PlaneSelectionLoadsTest, TheCommandsOpenTheDialogsTheProgramInstalls)
{
    ASSERT_NE(doc, nullptr);
    // The nodal loads of the selected node, one dialog after the other.
    ui.ExpectDialog(loaddlg::IDD_NLOAD, [](DialogDriver& d) { d.PressCancel(); });
    ui.ExpectDialog(loaddlg::IDD_NLOAD, [](DialogDriver& d) {
        d.Type(loaddlg::kNLoadControls[0], L"4");
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_CHANGE_NODAL_LOADS));
    EXPECT_EQ(doc->PeekRecord<CNLoad>(0)->m_dPX, 0.0);
    EXPECT_NE(doc->PeekRecord<CNLoad>(1)->m_dPX, 0.0);
    EXPECT_EQ(doc->m_nUndoLevel, 1u);

    // φIy alone.
    ui.ExpectDialog(membtool::IDD_MEMBFAI, [](DialogDriver& d) {
        d.Click(membtool::kFaiChecks[0]);
        d.Click(membtool::kFaiChecks[1]);
        d.Type(membtool::kFaiRatios[2], L"2");
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_CHANGE_STIFFNESS_FACTOR));
    const CMemb& m = *doc->PeekRecord<CMemb>(0);
    EXPECT_EQ(m.ratio[0], 1.0);
    EXPECT_EQ(m.ratio[1], 1.0);
    EXPECT_EQ(m.ratio[2], 2.0);
    EXPECT_EQ(doc->PeekRecord<CMemb>(1)->ratio[2], 1.0);
    EXPECT_EQ(doc->m_nUndoLevel, 2u);

    // The frame information on the document's counts.
    ui.ExpectDialog(smalldlg::IDD_INFO, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(smalldlg::kInfoControls[8]), CString(L" 2")) << "nodal loads";
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_FRAME_INFO));
    EXPECT_TRUE(boxes.Texts().empty());
}

} // namespace
