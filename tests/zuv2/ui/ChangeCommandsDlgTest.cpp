// The attribute changes of the selection in the plane program started
// headless: the menu commands open the real dialogs the program installs
// (the end restraints' pictures, the rigid zones with the lengths typed
// last), and the toolbar's section box gives its section to the selected
// members when the user chooses one there, not when the box is refilled.
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/ui/MembToolDlgs.h"
#include "zuv2/ui/UiIds.h"
#include "tests/support/CStringPrinter.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace zuv2;
using namespace zuv2ui;
using namespace zuv2::membtool;

namespace {

class PlaneChangeCommandsTest : public HeadlessPlaneProgram {
protected:
    // The program on an empty document, then a 600 cm beam (member 1), an
    // 800 cm beam (member 2) and a 300 cm column (member 3) on sections C1
    // and G1.
    void SetUp() override
    {
        HeadlessPlaneProgram::SetUp();
        if (!doc)
            return;
        for (auto [x, z] : {std::pair{0, 0}, {60000, 0}, {140000, 0}, {0, 30000}})
            doc->AddNode(CNode(x, z));
        for (auto [i, j] : {std::pair{0, 1}, {1, 2}, {0, 3}})
            doc->AddMemb(CMemb(i, j, 0, 0.0));
        for (const wchar_t* name : {L"C1", L"G1"}) {
            CSect s;
            s.SetName(name);
            doc->AddSect(s);
        }
        doc->FillSectionCombo(0);
    }
    CMemb& Member(int m) { return *doc->PeekRecord<CMemb>(m); }
    void SelectMembers(std::initializer_list<int> members)
    {
        for (int m : members)
            Member(m).SetSelected(TRUE);
        doc->UpdateSelectionFlags();
    }
    std::array<int32_t, 2> Ends(int m) { return {Member(m).endCode[0], Member(m).endCode[1]}; }
    std::array<int32_t, 2> Zones(int m) { return {Member(m).rigidZone[0], Member(m).rigidZone[1]}; }
};

TEST_F(PlaneChangeCommandsTest, TheEndRestraintPictureChosenGoesToTheSelectedMembers)
{
    SelectMembers({0, 2});
    ui.ExpectDialog(IDD_MEMBPIN, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_PIN_PROMPT), CString(L"部材,1 ,3 "));
        d.Click(IDC_PIN_RESTRAINT + 3); // rigid - pinned
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_CHANGE_END_RESTRAINT));
    EXPECT_EQ(Ends(0), (std::array<int32_t, 2>{CMemb::kRigid, CMemb::kPin}));
    EXPECT_EQ(Ends(2), (std::array<int32_t, 2>{CMemb::kRigid, CMemb::kPin}));
    EXPECT_EQ(Ends(1), (std::array<int32_t, 2>{CMemb::kRigid, CMemb::kRigid}));
    EXPECT_EQ(doc->m_GridKind, CZUV2Doc::kGridMembers);
    EXPECT_TRUE(doc->IsNodePinned(3)) << "the column's pinned top is its node's only member end";
    EXPECT_TRUE(boxes.Texts().empty());
}

// 300 and 400 do not fit the 600 cm beam; the 800 cm beam takes them. The
// next opening offers the lengths typed with both boxes off.
TEST_F(PlaneChangeCommandsTest, TheRigidZoneDialogSetsWhatFitsAndOffersTheLengthsAgain)
{
    SelectMembers({0, 1});
    ui.ExpectDialog(IDD_RIGID, [](DialogDriver& d) {
        d.Click(IDC_PAIR_START_ON);
        d.Type(IDC_PAIR_START, L"300");
        d.Click(IDC_PAIR_END_ON);
        d.Type(IDC_PAIR_END, L"400");
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_CHANGE_RIGID_ZONE));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"両端の剛域長さの合計が部材長を越えています。"});
    EXPECT_EQ(Zones(0), (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(Zones(1), (std::array<int32_t, 2>{30000, 40000}));
    const UINT level = doc->m_nUndoLevel;
    ui.ExpectDialog(IDD_RIGID, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_PAIR_START_ON), 0);
        EXPECT_EQ(d.Check(IDC_PAIR_END_ON), 0);
        EXPECT_EQ(d.Text(IDC_PAIR_START), CString(L"300"));
        EXPECT_EQ(d.Text(IDC_PAIR_END), CString(L"400"));
        d.Click(IDC_PAIR_START_ON);
        d.Type(IDC_PAIR_START, L"10");
        d.PressCancel();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_CHANGE_RIGID_ZONE));
    EXPECT_EQ(doc->m_nUndoLevel, level) << "Cancel changes nothing";
    EXPECT_EQ(Zones(1), (std::array<int32_t, 2>{30000, 40000}));
}

TEST_F(PlaneChangeCommandsTest, TheSectionBoxAsksOnlyWhenTheUserChoosesASection)
{
    CComboBox* box = frame->Combo(ID_COMBO_SECTION);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetCount(), 2);
    // Nothing selected: the section only becomes the standard one.
    box->UserSelected(1);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(doc->m_nCurSect, 1);
    SelectMembers({0, 2});
    boxes.Plan(IDYES);
    boxes.Plan(IDYES);
    box->UserSelected(0);
    box->UserSelected(1);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>(2, L"選択されている部材断面を変更しますか。"));
    EXPECT_EQ(Member(0).section, 1) << "the first choice was the section they had";
    EXPECT_EQ(Member(2).section, 1);
    EXPECT_EQ(Member(1).section, 0);
    // A new section refills the box and chooses it: no question.
    boxes.Clear();
    CSect s;
    s.SetName(L"B1");
    doc->AddSect(s);
    doc->FillSectionCombo(2);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(box->GetCurSel(), 2);
    EXPECT_EQ(doc->m_nCurSect, 2);
    EXPECT_EQ(Member(0).section, 1);
}

} // namespace
