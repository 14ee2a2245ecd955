// The load-selection dialog of the section check in the plane program
// started headless: filled from the request, the rows following the count
// as it is stepped or typed, a count outside 1 to 10 refused on OK with the
// dialog left open, and the choice returned; the section check run on the
// analysed sample with a long-term and a seismic row chosen in it.
#include "framework/base/Services.h"
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"
#include "zuv2/design/SectionCheckRun.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Memb.h"
#include "zuv2/ui/DesignStressDlg.h"
#include "zuv2/ui/UiIds.h"
#include "tests/support/CStringPrinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace zuv2_design_stress_dlg_test {

using namespace zuv2::planedesigndlg;

class PlaneDesignStressDlg : public HeadlessPlaneProgram {};

TEST_F(PlaneDesignStressDlg, RowsFollowTheTypedCountAndTheChoiceComesBack)
{
    LoadSelectionRequest request;
    request.names = {L"G", L"EX", L"EY"};
    std::fill(std::begin(request.index), std::end(request.index), -1);
    std::fill(std::begin(request.kind), std::end(request.kind), 0);
    request.index[0] = 0;
    request.index[1] = 1;
    request.kind[1] = 0; // seismic
    request.kind[2] = 3; // other
    request.rows = 2;
    ScriptedMessageBoxes boxes;
    ui.ExpectDialog(IDD_DESIGN_STRESS, [&](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowTextValue(), CString(L"断面検定"));
        EXPECT_EQ(d.Text(IDC_DESIGN_ROW_COUNT), CString(L"2"));
        EXPECT_EQ(d.Items(IDC_DESIGN_LOAD_FIRST + 9), (std::vector<CString>{L"G", L"EX", L"EY"}));
        EXPECT_EQ(d.Items(IDC_DESIGN_KIND_FIRST), (std::vector<CString>{L"地震", L"積雪", L"風圧", L"その他"}));
        EXPECT_EQ(d.Selection(IDC_DESIGN_LOAD_FIRST + 1), 1);
        EXPECT_EQ(d.Selection(IDC_DESIGN_LOAD_FIRST + 2), -1);
        EXPECT_EQ(d.Selection(IDC_DESIGN_KIND_FIRST + 1), 3);
        for (int r = 0; r < 10; ++r)
            EXPECT_EQ(d.IsEnabled(IDC_DESIGN_LOAD_FIRST + r), r < 2) << "load row " << r + 1;
        for (int r = 1; r < 10; ++r)
            EXPECT_EQ(d.IsEnabled(IDC_DESIGN_KIND_FIRST + r - 1), r < 2) << "kind row " << r + 1;
        d.Step(IDC_DESIGN_ROW_SPIN, 1);
        EXPECT_EQ(d.Text(IDC_DESIGN_ROW_COUNT), CString(L"3"));
        EXPECT_TRUE(d.IsEnabled(IDC_DESIGN_KIND_FIRST + 1));
        // Typed: the rows follow; a count out of range changes nothing
        // while typing and is refused on OK.
        d.Type(IDC_DESIGN_ROW_COUNT, L"4");
        EXPECT_TRUE(d.IsEnabled(IDC_DESIGN_LOAD_FIRST + 3));
        EXPECT_TRUE(d.IsEnabled(IDC_DESIGN_KIND_FIRST + 2));
        EXPECT_FALSE(d.IsEnabled(IDC_DESIGN_LOAD_FIRST + 4));
        d.Type(IDC_DESIGN_ROW_COUNT, L"11");
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_TRUE(d.IsEnabled(IDC_DESIGN_LOAD_FIRST + 3));
        d.PressOK();
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(boxes.Texts().size(), 1u);
        d.Type(IDC_DESIGN_ROW_COUNT, L"3");
        EXPECT_FALSE(d.IsEnabled(IDC_DESIGN_LOAD_FIRST + 3));
        d.Select(IDC_DESIGN_LOAD_FIRST + 2, 2);
        d.Select(IDC_DESIGN_KIND_FIRST + 1, 1); // snow
        d.PressOK();
    });
    ASSERT_TRUE(AskDesignLoadSelection(request));
    EXPECT_EQ(request.rows, 3);
    EXPECT_EQ(request.index[2], 2);
    EXPECT_EQ(request.kind[2], 1);
    EXPECT_EQ(request.index[1], 1);

    ui.ExpectDialog(IDD_DESIGN_STRESS, [](DialogDriver& d) { d.PressCancel(); });
    EXPECT_FALSE(AskDesignLoadSelection(request));
}

// The program on a copy of its sample, analysed by its menu command.
using PlaneSectionCheckOnSample = HeadlessPlaneProgramOnSample;

TEST_F(PlaneSectionCheckOnSample, ALongTermAndASeismicRowChosenInTheDialog)
{
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_CALC_STRESS));
    ASSERT_TRUE(doc->m_bResults);
    doc->SetModifiedFlag(FALSE);
    // The dialog opens on the sample's rows (the long-term case and the
    // seismic case alone in both senses); the user keeps two, the second
    // the seismic case in the other sense.
    ui.ExpectDialog(IDD_DESIGN_STRESS, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_DESIGN_LOAD_FIRST),
                  (std::vector<CString>{L"長期", L"地震X", L"地震-X", L"長期+地震X", L"長期-地震X"}));
        EXPECT_EQ(d.Text(IDC_DESIGN_ROW_COUNT), CString(L"3"));
        EXPECT_EQ(d.Selection(IDC_DESIGN_LOAD_FIRST + 1), 1);
        d.Step(IDC_DESIGN_ROW_SPIN, -1);
        d.Select(IDC_DESIGN_LOAD_FIRST + 1, 2);
        d.Select(IDC_DESIGN_KIND_FIRST, 0); // seismic
        d.PressOK();
    });
    DesignRunState run;
    ASSERT_TRUE(zuv2::RunSectionCheck(*doc, run, [](LoadSelectionRequest& r) { return AskDesignLoadSelection(r); }));
    EXPECT_EQ(doc->m_DesignLoads.index[1], 2);
    EXPECT_EQ(doc->m_DesignLoads.kind[1], DesignSheetState::kSeismic);
    EXPECT_EQ(doc->m_DesignLoads.index[2], -1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(run.sheet.rowCount, 2);
    EXPECT_EQ(run.sheet.rowName[0], CString(L"長期"));
    EXPECT_EQ(run.sheet.rowName[1], CString(L"地震-X"));
    EXPECT_TRUE(run.sheet.IsSeismic(1));
    EXPECT_EQ(run.bracing.size(), static_cast<size_t>(doc->GetRecordCount<zuv2::CMemb>()));
}

} // namespace zuv2_design_stress_dlg_test
