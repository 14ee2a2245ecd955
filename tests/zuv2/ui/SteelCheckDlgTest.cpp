// The steel member check list in the program started headless on its
// sample: the cases dialog, and the command from its menu, grey without
// results, after F5 the dialog, the list beside the sample and the section
// editor started on it.
#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "tests/support/ReportFiles.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TestPaths.h"
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Memb.h"
#include "zuv2/ui/DesignDlg.h"
#include "zuv2/ui/UiIds.h"
#include "tests/support/CStringPrinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace zuv2_steel_check_dlg_test {

using namespace zuv2;
using namespace zuv2::designdlg;

// The program started on a copy of its sample, the section editor set.
class SteelCheckCommand : public HeadlessPlaneProgram {
protected:
    void SetUp() override
    {
        sample = folder.Path() + L"Sample2.zu2";
        CFile::ReplaceWithCopy(sample, CString::FromUtf8(TestPath(ZUV2_RESOURCE_DIR "/samples/Sample2.zu2")));
        arguments = {sample};
        HeadlessPlaneProgram::SetUp();
        doc->m_strSectionEditor = L"/usr/bin/editor";
        ui.Pump();
    }

    TestFolder folder;
    RecordedOutsidePrograms programs;
    CString sample;
};

TEST_F(SteelCheckCommand, TheDialogShowsTheCasesAndReturnsTheChoices)
{
    SteelCheckCasesInput input;
    input.names = {L"長期", L"長期+地震X", L"長期-地震X"};
    ui.ExpectDialog(IDD_DESIGN, [](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowTextValue(), CString(L"断面設計"));
        EXPECT_EQ(d.Text(IDOK), CString(L"作成"));
        for (UINT id : {IDC_DESIGN_LONG_TERM, IDC_DESIGN_SEISMIC})
            EXPECT_EQ(d.Items(id), (std::vector<CString>{L"長期", L"長期+地震X", L"長期-地震X"}));
        EXPECT_EQ(d.Selection(IDC_DESIGN_LONG_TERM), 0);
        EXPECT_EQ(d.Selection(IDC_DESIGN_SEISMIC), 1);
        EXPECT_EQ(d.Check(IDC_DESIGN_DETAILED), 1);
        d.Select(IDC_DESIGN_SEISMIC, 2);
        d.Click(IDC_DESIGN_DETAILED);
        d.PressOK();
    });
    ASSERT_TRUE(AskSteelCheckCases(input));
    EXPECT_EQ(input.longTerm, 0);
    EXPECT_EQ(input.seismic, 2);
    EXPECT_FALSE(input.detailed);

    // One case: the seismic list selects nothing. Cancel leaves the input.
    SteelCheckCasesInput one;
    one.names = {L"長期"};
    ui.ExpectDialog(IDD_DESIGN, [](DialogDriver& d) {
        EXPECT_EQ(d.Selection(IDC_DESIGN_LONG_TERM), 0);
        EXPECT_EQ(d.Selection(IDC_DESIGN_SEISMIC), -1);
        d.Select(IDC_DESIGN_SEISMIC, 0);
        d.PressCancel();
    });
    EXPECT_FALSE(AskSteelCheckCases(one));
    EXPECT_EQ(one.seismic, 1);
    ui.ExpectDialog(IDD_DESIGN, [](DialogDriver& d) { d.PressOK(); });
    ASSERT_TRUE(AskSteelCheckCases(one));
    EXPECT_EQ(one.longTerm, 0);
    EXPECT_EQ(one.seismic, -1);
}

TEST_F(SteelCheckCommand, TheMenuCommandWritesTheListAndOpensTheEditor)
{
    // Without results the command is grey.
    EXPECT_FALSE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_CALC_STEEL_CHECK));
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_CALC_STRESS));
    ASSERT_TRUE(doc->m_bResults);

    ui.ExpectDialog(IDD_DESIGN, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_DESIGN_SEISMIC),
                  (std::vector<CString>{L"長期", L"地震X", L"地震-X", L"長期+地震X", L"長期-地震X"}));
        EXPECT_EQ(d.Selection(IDC_DESIGN_SEISMIC), 1);
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_CALC_STEEL_CHECK));
    ui.Pump();
    const CString path = folder.Path() + L"Sample2-sd.txt";
    ASSERT_TRUE(CFile::Exists(path));
    EXPECT_GE(ReadCp932File(path).Find(L"部材符号：C1(1-6)"), 0);
    ASSERT_EQ(programs.started.size(), 1u);
    EXPECT_EQ(programs.started[0].first, CString(L"/usr/bin/editor"));
    EXPECT_EQ(programs.started[0].second, std::vector<CString>{path});
    // The sample's members pass: the first is not selected.
    EXPECT_FALSE(doc->PeekRecord<CMemb>(0)->m_bSelected);
}

} // namespace zuv2_steel_check_dlg_test
