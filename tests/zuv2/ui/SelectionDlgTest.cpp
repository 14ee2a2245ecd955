// The plane program's selection, ordering and naming dialogs driven
// headless with its numbering: the list of the pickers, the selected-or-all
// choice, the sort list's buttons, the data sort's choices, the self-weight
// factors with their ranges and remembered values, and the frame names with
// the check of both edits before any name is written. Then the commands of
// the real program that reach them through its menus.
#include "tests/framework/ui/CommandStates.h"
#include "tests/support/ScopedProfile.h"
#include "tests/zuv2/document/DocumentFixture.h"
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/headless/DialogDriver.h"
#include "framework/headless/HeadlessBackend.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/ui/EditCommands.h"
#include "zuv2/ui/MainFrame.h"
#include "zuv2/ui/SelectionDlgs.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/UiResources.h"
#include "zuv2/ui/ZUV2App.h"
#include "zuv_ui/FrameNameDlg.h"
#include "zuv_ui/RenumDlg.h"
#include "zuv_ui/SelectDlg.h"
#include "zuv_ui/SelfLoadDlg.h"
#include "zuv_ui/SortDataDlg.h"
#include "zuv_ui/WindowIds.h"
#include "tests/support/CStringPrinter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A namespace of its own: the tests build in batches with their neighbours.
namespace zuv2_selection_dlg_test {

using namespace zuv2;
using namespace zuv2::selectiondlg;

namespace {

class PlaneSelectionDlgs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program's templates and numbering, once in the run.
        RegisterZuv2UiResources();
    }
    void TearDown() override
    {
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted dialog never came";
    }
    HeadlessBackend ui;
    ScriptedMessageBoxes boxes;
};

// ---- the list of the pickers ----

TEST_F(PlaneSelectionDlgs, TheListShowsTheNamesInOrderFirstPreselectedAndCancelChoosesNone)
{
    const std::vector<CString> names = {L"C1", L"G1", L"V1"};
    struct Case {
        const char* name;
        std::function<void(DialogDriver&)> script;
        int expected;
    };
    const Case cases[] = {
        {"OK on the preselected line", [](DialogDriver& d) { d.PressOK(); }, 0},
        {"the third line", [](DialogDriver& d) { d.Select(zuv2ui::IDC_LIST, 2); d.PressOK(); }, 2},
        {"Cancel after choosing", [](DialogDriver& d) { d.Select(zuv2ui::IDC_LIST, 1); d.PressCancel(); }, -1},
    };
    for (const Case& c : cases) {
        ui.ExpectDialog(zuvui::IDD_SELLIST, [&](DialogDriver& d) {
            EXPECT_EQ(d.Dialog().GetWindowTextValue(), CString(L"選択")) << c.name;
            EXPECT_EQ(d.Items(zuv2ui::IDC_LIST), names) << c.name;
            EXPECT_EQ(d.Selection(zuv2ui::IDC_LIST), 0) << c.name;
            // No help topics: the button stays grey whatever the context.
            EXPECT_FALSE(d.IsEnabled(IDHELP)) << c.name;
            c.script(d);
        });
        EXPECT_EQ(ChooseInListDialog(names, 0x18030), c.expected) << c.name;
    }
}

TEST_F(PlaneSelectionDlgs, TheSelectedOrAllChoiceTakesTheCallersTexts)
{
    CSelectDlg dlg;
    dlg.m_strCaption1 = L"選択された鉄骨造柱部材";
    dlg.m_strCaption2 = L"全ての鉄骨造柱部材";
    ui.ExpectDialog(zuvui::IDD_SELECT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(zuv2ui::IDC_SELECT_SELECTED), CString(L"選択された鉄骨造柱部材"));
        EXPECT_EQ(d.Text(zuv2ui::IDC_SELECT_ALL), CString(L"全ての鉄骨造柱部材"));
        EXPECT_EQ(d.Check(zuv2ui::IDC_SELECT_SELECTED), 1);
        d.Click(zuv2ui::IDC_SELECT_ALL);
        d.PressOK();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nChoice, 1);

    // Without texts the template's stand.
    CSelectDlg plain;
    ui.ExpectDialog(zuvui::IDD_SELECT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(zuv2ui::IDC_SELECT_SELECTED), CString(L"選択された部材のみ"));
        EXPECT_EQ(d.Text(zuv2ui::IDC_SELECT_ALL), CString(L"全ての部材"));
        d.PressCancel();
    });
    EXPECT_EQ(plain.DoModal(), IDCANCEL);
}

// ---- the sort list ----

TEST_F(PlaneSelectionDlgs, TheSortListsButtonsFollowTheSelectionAndOKReturnsTheNewOrder)
{
    {
        // One item: up and down grey, delete usable; deleting it greys all.
        std::vector<CString> lines = {L"1 : 南面"};
        CSortDataDlg dlg(lines);
        ui.ExpectDialog(zuvui::IDD_SORTDATA, [](DialogDriver& d) {
            EXPECT_FALSE(d.IsEnabled(zuvui::IDC_BUTTON_1));
            EXPECT_FALSE(d.IsEnabled(zuvui::IDC_BUTTON_2));
            EXPECT_TRUE(d.IsEnabled(zuvui::IDC_BUTTON_3));
            d.Click(zuvui::IDC_BUTTON_3);
            EXPECT_TRUE(d.Items(zuv2ui::IDC_LIST).empty());
            EXPECT_FALSE(d.IsEnabled(zuvui::IDC_BUTTON_1));
            EXPECT_FALSE(d.IsEnabled(zuvui::IDC_BUTTON_2));
            EXPECT_FALSE(d.IsEnabled(zuvui::IDC_BUTTON_3));
            d.PressOK();
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_TRUE(lines.empty());
    }
    {
        // The last item moved up twice.
        std::vector<CString> lines = {L"1 : 南面", L"2 : 東面", L"3 : 俯瞰"};
        CSortDataDlg dlg(lines);
        ui.ExpectDialog(zuvui::IDD_SORTDATA, [](DialogDriver& d) {
            d.Select(zuv2ui::IDC_LIST, 2);
            EXPECT_TRUE(d.IsEnabled(zuvui::IDC_BUTTON_1));
            EXPECT_FALSE(d.IsEnabled(zuvui::IDC_BUTTON_2));
            d.Click(zuvui::IDC_BUTTON_1);
            d.Click(zuvui::IDC_BUTTON_1);
            EXPECT_EQ(d.Selection(zuv2ui::IDC_LIST), 0);
            EXPECT_FALSE(d.IsEnabled(zuvui::IDC_BUTTON_1));
            d.PressOK();
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(lines, (std::vector<CString>{L"3 : 俯瞰", L"1 : 南面", L"2 : 東面"}));
    }
}

// ---- the data sort ----

TEST_F(PlaneSelectionDlgs, TheDataSortShowsThePresetAndReturnsTheChoices)
{
    struct Case {
        const char* name;
        std::function<void(DialogDriver&)> script;
        bool ok;
        SortDataInput expected;
    };
    const Case cases[] = {
        {"OK on the preset", [](DialogDriver& d) { d.PressOK(); }, true, {1, 1, true}},
        {"frames and no sections",
         [](DialogDriver& d) {
             d.Click(IDC_RENUM_NODES + 2);
             d.Click(IDC_RENUM_MEMBERS + 2);
             d.Click(IDC_RENUM_SECTIONS);
             d.PressOK();
         },
         true,
         {2, 2, false}},
        {"keep both", [](DialogDriver& d) {
             d.Click(IDC_RENUM_NODES);
             d.Click(IDC_RENUM_MEMBERS);
             d.PressOK();
         },
         true, {0, 0, true}},
        {"Cancel after clicking",
         [](DialogDriver& d) {
             d.Click(IDC_RENUM_NODES);
             d.PressCancel();
         },
         false,
         {1, 1, true}},
    };
    for (const Case& c : cases) {
        SortDataInput input{1, 1, true}; // the plane command's preset
        ui.ExpectDialog(IDD_RENUM, [&](DialogDriver& d) {
            EXPECT_EQ(d.Dialog().GetWindowTextValue(), CString(L"データの並び替え")) << c.name;
            EXPECT_EQ(d.Check(IDC_RENUM_NODES + 1), 1) << c.name;
            EXPECT_EQ(d.Check(IDC_RENUM_MEMBERS + 1), 1) << c.name;
            EXPECT_EQ(d.Check(IDC_RENUM_SECTIONS), 1) << c.name;
            c.script(d);
        });
        EXPECT_EQ(AskSortData(input), c.ok) << c.name;
        EXPECT_EQ(input.nodeOrder, c.expected.nodeOrder) << c.name;
        EXPECT_EQ(input.memberOrder, c.expected.memberOrder) << c.name;
        EXPECT_EQ(input.sections, c.expected.sections) << c.name;
    }
}

// ---- self-weight factors ----

TEST_F(PlaneSelectionDlgs, SelfWeightFactorsKeepTheirRangeTheWallGreyAndComeBackNextTime)
{
    SelfWeightFactors remembered; // 1.2, 1.1, 1, 1, 1 at the program's start
    ui.ExpectDialog(IDD_SELFLOAD, [](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowTextValue(), CString(L"自重の割増率"));
        const wchar_t* const shown[5] = {L"1.2", L"1.1", L"1", L"1", L"1"};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(d.Text(kSelfLoadControls[k]), CString(shown[k])) << k;
        EXPECT_FALSE(d.IsEnabled(kSelfLoadControls[4])) << "the wall's factor is not typed";
        // Below 0 and above 1e20 are refused, the dialog stays open.
        d.Type(kSelfLoadControls[0], L"-0.1");
        d.PressOK();
        EXPECT_TRUE(d.IsOpen());
        d.Type(kSelfLoadControls[0], L"2e20");
        d.PressOK();
        EXPECT_TRUE(d.IsOpen());
        d.Type(kSelfLoadControls[0], L"1.3");
        d.Type(kSelfLoadControls[2], L"0");
        d.Type(kSelfLoadControls[3], L"1e20");
        d.PressOK();
    });
    ASSERT_TRUE(AskSelfWeightFactors(remembered));
    EXPECT_EQ(boxes.Texts().size(), 2u) << "one refusal each";
    const double entered[5] = {1.3, 1.1, 0, 1e20, 1};
    for (int k = 0; k < 5; ++k)
        EXPECT_DOUBLE_EQ(remembered.factor[k], entered[k]) << k;

    // The next use shows what was entered; Cancel keeps it.
    ui.ExpectDialog(IDD_SELFLOAD, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(kSelfLoadControls[0]), CString(L"1.3"));
        EXPECT_EQ(d.Text(kSelfLoadControls[2]), CString(L"0"));
        d.Type(kSelfLoadControls[1], L"5");
        d.PressCancel();
    });
    EXPECT_FALSE(AskSelfWeightFactors(remembered));
    EXPECT_DOUBLE_EQ(remembered.factor[1], 1.1);
}

// ---- frame names ----

class PlaneFrameNames : public PlaneSelectionDlgs {
protected:
    void SetUp() override
    {
        PlaneSelectionDlgs::SetUp();
        for (int a = 0; a < 2; ++a)
            for (int i = 0; i < 256; ++i)
                names[a][i].Format(L"%c%i", L"XZ"[a], i);
        names[0][3] = L"通り芯A";
    }
    CString names[2][256];
};

TEST_F(PlaneFrameNames, ListsEditsChangeAndDoubleClickWriteTheNamesOnOK)
{
    ui.ExpectDialog(IDD_FRAMENAME, [](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowTextValue(), CString(L"フレーム名称"));
        ASSERT_EQ(d.Items(IDC_FRAME_LIST_X).size(), 256u);
        ASSERT_EQ(d.Items(IDC_FRAME_LIST_Z).size(), 256u);
        EXPECT_EQ(d.Items(IDC_FRAME_LIST_Z)[255], CString(L"Z255"));
        // A selected name goes into the edit below; "変更" puts the edit's
        // text in its place and keeps it selected.
        d.Select(IDC_FRAME_LIST_Z, 1);
        EXPECT_EQ(d.Text(IDC_FRAME_EDIT_Z), CString(L"Z1"));
        d.Type(IDC_FRAME_EDIT_Z, L"1階");
        d.Click(IDC_FRAME_CHANGE_Z);
        EXPECT_EQ(d.Items(IDC_FRAME_LIST_Z)[1], CString(L"1階"));
        EXPECT_EQ(d.Selection(IDC_FRAME_LIST_Z), 1);
        // A double click on the fourth X entry gives it its default name.
        d.DoubleClick(IDC_FRAME_LIST_X, 3);
        EXPECT_EQ(d.Items(IDC_FRAME_LIST_X)[3], CString(L"X3"));
        EXPECT_EQ(d.Selection(IDC_FRAME_LIST_X), 3);
        EXPECT_EQ(d.Text(IDC_FRAME_EDIT_X), CString(L"X3"));
        d.PressOK();
    });
    ASSERT_TRUE(AskFrameNames(names));
    EXPECT_EQ(names[1][1], CString(L"1階"));
    EXPECT_EQ(names[0][3], CString(L"X3"));
    EXPECT_EQ(names[0][4], CString(L"X4"));
}

TEST_F(PlaneFrameNames, AnElevenCharacterNameIsRefusedBeforeAnyNameIsWritten)
{
    ui.ExpectDialog(IDD_FRAMENAME, [](DialogDriver& d) {
        // A name changed in the list, then eleven characters in the X edit
        // (put there past the edit's limit, as a program can).
        d.DoubleClick(IDC_FRAME_LIST_X, 3);
        d.Control(IDC_FRAME_EDIT_X)->SetWindowText(L"ABCDEFGHIJK");
        d.PressOK();
        EXPECT_TRUE(d.IsOpen()) << "refused on OK";
        // "変更" refuses it too.
        d.Select(IDC_FRAME_LIST_X, 5);
        d.Control(IDC_FRAME_EDIT_X)->SetWindowText(L"ABCDEFGHIJK");
        d.Click(IDC_FRAME_CHANGE_X);
        EXPECT_EQ(d.Items(IDC_FRAME_LIST_X)[5], CString(L"X5"));
        d.PressCancel();
    });
    EXPECT_FALSE(AskFrameNames(names));
    EXPECT_EQ(boxes.Texts().size(), 2u);
    // Nothing was written: the double click's name went with Cancel.
    EXPECT_EQ(names[0][3], CString(L"通り芯A"));

    // The user types at most ten characters.
    ui.ExpectDialog(IDD_FRAMENAME, [](DialogDriver& d) {
        d.Select(IDC_FRAME_LIST_Z, 0);
        d.Type(IDC_FRAME_EDIT_Z, L"ABCDEFGHIJKL");
        EXPECT_EQ(d.Text(IDC_FRAME_EDIT_Z), CString(L"ABCDEFGHIJ"));
        d.Click(IDC_FRAME_CHANGE_Z);
        d.PressOK();
    });
    ASSERT_TRUE(AskFrameNames(names));
    EXPECT_EQ(names[1][0], CString(L"ABCDEFGHIJ"));
}

// ---- the commands in the real program ----

class PlaneSelectionProgram : public HeadlessPlaneProgram {
protected:
    bool MenuGrey(UINT id) { return MenuItemGrey(ui, *frame, id); }
    std::vector<int> SelectedMembers()
    {
        std::vector<int> selected;
        doc->ForEachRecord<CMemb>([&](const CMemb& m, int i) {
            if (m.m_bSelected)
                selected.push_back(i);
        });
        return selected;
    }
};

TEST_F(PlaneSelectionProgram, TheMenusReachTheSelectionCommandsTheirListAndTheDataSort)
{
    CSect column, beam;
    column.SetName(L"C1");
    beam.SetName(L"G1");
    beam.m_byMemberKind = 1;
    doc->AddSect(column);
    doc->AddSect(beam);
    doc->AddNode(CNode(0, 0));
    doc->AddNode(CNode(0, 40000));
    doc->AddNode(CNode(60000, 40000));
    doc->AddMemb(CMemb(0, 1, 0, 0.0));
    doc->AddMemb(CMemb(1, 2, 1, 0.0));

    // Beams: a button of toolbar 109.
    frame->OnCommand(zuv2ui::ID_SELECT_BEAMS, 0, nullptr);
    EXPECT_EQ(SelectedMembers(), (std::vector<int>{1}));
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_SELECT_INVERT));
    EXPECT_EQ(SelectedMembers(), (std::vector<int>{0}));

    // The section from the list: the program's list dialog.
    ui.ExpectDialog(zuvui::IDD_SELLIST, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(zuv2ui::IDC_LIST), (std::vector<CString>{L"C1", L"G1"}));
        d.Select(zuv2ui::IDC_LIST, 1);
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_SELECT_BY_SECTION));
    EXPECT_EQ(SelectedMembers(), (std::vector<int>{1}));
    EXPECT_FALSE(MenuGrey(zuv2ui::ID_CHANGE_SECTION));

    // The list cancelled: the member keeps its flag, but no member selection
    // is in effect, so the commands on selected members are grey.
    ui.ExpectDialog(zuvui::IDD_SELLIST, [](DialogDriver& d) { d.PressCancel(); });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_SELECT_BY_SECTION));
    EXPECT_EQ(SelectedMembers(), (std::vector<int>{1}));
    EXPECT_EQ(doc->m_nSelMemb, 0);
    EXPECT_TRUE(MenuGrey(zuv2ui::ID_CHANGE_SECTION));

    // The data sort: the nodes by coordinates, Z first, then X.
    doc->AddNode(CNode(30000, 0));
    ui.ExpectDialog(IDD_RENUM, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_RENUM_NODES + 1), 1);
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_TOOL_SORT_DATA));
    std::vector<int> xs;
    doc->ForEachRecord<CNode>([&](const CNode& n, int) { xs.push_back(n.x); });
    EXPECT_EQ(xs, (std::vector<int>{0, 30000, 0, 60000}));
}

} // namespace
} // namespace zuv2_selection_dlg_test
