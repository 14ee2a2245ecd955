// The check-group, face, splice and buckling-length commands of the plane
// program started headless: the design-tools menu reaches them, grey while
// no member is selected where their rule says so, and they open the real
// selection and joint dialogs with this program's numbers, which keep what
// was typed for the next use.
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/ui/MembToolDlgs.h"
#include "zuv2/ui/UiIds.h"
#include "zuv_common/records/Mate.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zuv2;
using namespace zuv2ui;
using namespace zuv2::membtool;

namespace {

// A steel column 0 (node 0 -> 1, 400 cm, fixed foot) and a steel beam 1
// (node 1 -> 2, 600 cm).
class PlaneDesignGroupsUi : public HeadlessPlaneProgram {
protected:
    void SetUp() override
    {
        HeadlessPlaneProgram::SetUp();
        CMate steel;
        steel.InitDefaults(L"SN400B", CMate::kSteel, 1, 0);
        doc->AddMate(steel);
        CSect column;
        column.SetName(L"C1");
        column.m_dProp[kPlanePropI] = 20000;
        doc->AddSect(column);
        CSect beam(column);
        beam.SetName(L"G1");
        beam.m_byMemberKind = CSect::kBeam;
        beam.m_dProp[kPlanePropI] = 40000;
        doc->AddSect(beam);
        doc->AddNode(CNode(0, 0));
        doc->AddNode(CNode(0, 40000));
        doc->AddNode(CNode(60000, 40000));
        doc->PeekRecord<CNode>(0)->restraint = 7;
        doc->AddMemb(CMemb(0, 1, 0, 0.0));
        doc->AddMemb(CMemb(1, 2, 1, 0.0));
    }
    void SelectMembers(const std::vector<int>& members)
    {
        doc->ForEachRecord<CMemb>([](CMemb& m, int) { m.SetSelected(FALSE); });
        for (int m : members)
            doc->PeekRecord<CMemb>(m)->SetSelected(TRUE);
        doc->UpdateSelectionFlags();
    }
    CMemb& M(int m) { return *doc->PeekRecord<CMemb>(m); }
};

TEST_F(PlaneDesignGroupsUi, TheMenuCommandsReachTheirDialogs)
{
    // Without a selection the group, splice and typed buckling commands are
    // grey.
    for (UINT id : {ID_DESIGN_GROUP_SET, ID_DESIGN_GROUP_CLEAR, ID_DESIGN_SPLICES, ID_BUCKLING_INPUT})
        EXPECT_FALSE(ui.ChooseMenuCommand(*frame, id)) << id;

    SelectMembers({0, 1});
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_DESIGN_GROUP_SET));
    EXPECT_EQ(M(0).checkGroup, 0);
    EXPECT_EQ(M(1).checkGroup, 0);
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_DESIGN_GROUP_CLEAR));
    EXPECT_EQ(M(1).checkGroup, -1);

    // The faces of all members: the selection dialog with its own texts.
    ui.ExpectDialog(zuvui::IDD_SELECT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SELECT_SELECTED), CString(L"選択された部材のみ"));
        EXPECT_EQ(d.Check(IDC_SELECT_SELECTED), 1);
        d.Click(IDC_SELECT_ALL);
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_DESIGN_FACES));
    EXPECT_EQ(M(1).face[0], 3000); // half the column's 600 mm

    // The splices in the joint dialog; the values typed are offered again.
    SelectMembers({1});
    ui.ExpectDialog(IDD_JOINT, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_PAIR_START_ON), 0);
        d.Click(IDC_PAIR_START_ON);
        d.Type(IDC_PAIR_START, L"120");
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_DESIGN_SPLICES));
    EXPECT_EQ(M(1).spliceI, 12000);
    ui.ExpectDialog(IDD_JOINT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_PAIR_START), L"120");
        d.PressCancel();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_DESIGN_SPLICES));

    // The typed buckling factors: the joint dialog under its own caption,
    // 2.1 and 2.1 at first.
    ui.ExpectDialog(IDD_JOINT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_PAIR_START_TITLE), L"z方向（y軸回り）");
        EXPECT_EQ(d.Text(IDC_PAIR_START), L"2.1");
        EXPECT_EQ(d.Text(IDC_PAIR_END), L"2.1");
        d.Click(IDC_PAIR_START_ON);
        d.Type(IDC_PAIR_START, L"1.5");
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_BUCKLING_INPUT));
    EXPECT_EQ(M(1).buckling[0], 1500);
    EXPECT_EQ(M(1).buckling[1], 2000);

    // The automatic factors: the scope under the steel columns' texts,
    // "all" at first and then what was chosen.
    ui.ExpectDialog(zuvui::IDD_SELECT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SELECT_SELECTED), CString(L"選択された鉄骨造柱部材"));
        EXPECT_EQ(d.Text(IDC_SELECT_ALL), CString(L"全ての鉄骨造柱部材"));
        EXPECT_EQ(d.Check(IDC_SELECT_ALL), 1);
        d.Click(IDC_SELECT_SELECTED);
        d.PressOK();
    });
    ui.ExpectDialog(zuvui::IDD_TEXTVIEWER, [](DialogDriver& d) { d.PressCancel(); });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_BUCKLING_AUTO));
    EXPECT_EQ(M(0).buckling[0], 2000); // not selected
    ui.ExpectDialog(zuvui::IDD_SELECT, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_SELECT_SELECTED), 1);
        d.Click(IDC_SELECT_ALL);
        d.PressOK();
    });
    ui.ExpectDialog(zuvui::IDD_TEXTVIEWER, [](DialogDriver& d) {
        EXPECT_NE(d.Text(IDC_TEXT).Find(L"  1-2   (C1)"), -1);
        d.PressCancel();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_BUCKLING_AUTO));
    EXPECT_NE(M(0).buckling[0], 2000);
    EXPECT_TRUE(boxes.Texts().empty());
}

} // namespace
