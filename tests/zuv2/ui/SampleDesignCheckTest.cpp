// The bundled sample as a new user meets it: the program started on a copy,
// F5, the section check on the load rows the sample stores (OK in the
// dialog), and the design-check window's sheets of every kind; the storey
// share factors after its Z frame numbers change with the results kept.
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"

#include "tests/support/GoldenFile.h"
#include "tests/support/SampleSheets.h"
#include "tests/zuv_ui/DesignWindowOnReplacement.h"
#include "tests/zuv_ui/StoreyShareAfterRenumber.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Node.h"
#include "zuv2/ui/DesignStressDlg.h"
#include "zuv2/ui/DesignWindow.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2DocTarget.h"
#include "zuv_ui/DesignFrame.h"
#include "zuv_ui/DesignView.h"

#include <gtest/gtest.h>

namespace zuv2_sample_design_check_test {

using namespace zuv2;
using namespace zuv2::planedesigndlg;

using PlaneSampleDesignCheck = HeadlessPlaneProgramOnSample;

// The sample's first check passes: its rows are the long-term case and the
// seismic case alone in both senses (the check adds the long-term forces to
// them), and every sheet kind has items with numbers, "OK" at every
// position and no warning.
TEST_F(PlaneSampleDesignCheck, FirstDesignCheckOnTheSamplePassesOnEverySheetKind)
{
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_CALC_STRESS));
    ASSERT_TRUE(doc->m_bResults);
    EXPECT_TRUE(boxes.Texts().empty());

    const std::vector<CString> rows = {L"長期", L"地震X", L"地震-X"};
    ui.ExpectDialog(IDD_DESIGN_STRESS, [&](DialogDriver& d) {
        ExpectStoredRowsAndPressOK(d, IDC_DESIGN_ROW_COUNT, IDC_DESIGN_LOAD_FIRST, IDC_DESIGN_KIND_FIRST, rows);
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_DESIGN_CHECK));
    ui.Pump();
    EXPECT_TRUE(boxes.Texts().empty());
    auto* design = dynamic_cast<CDesignFrame*>(app->GetDocTarget()->DesignWindow().GetDesignFrame());
    ASSERT_NE(design, nullptr);
    ExpectSeismicRowsAlone(*doc, design->Records().run.sheet, rows);

    auto* view = dynamic_cast<CDesignView*>(design->Panes().at(0));
    ASSERT_NE(view, nullptr);
    const auto sheets = ExpectDesignedBuilding(
        *design, *view, [&](CDesignView& v) { return SheetText(*ui.Paint(v)); }, 4);
    // Every item where the sample's grid lines and floors name it.
    ExpectGoldenBytes(PositionRows(sheets), ZUV2_UI_GOLDEN_DIR "/sample-positions.txt");
}

// Another file opened from the menu, and a recent file: the design window
// of the document that went closes at once and prints nothing meanwhile.
TEST_F(PlaneSampleDesignCheck, OpeningAnotherFileOrARecentOneClosesTheDesignWindow)
{
    const CString checked = doc->GetPathName();
    const CString other = folder.Path() + L"Other.zu2";
    CFile::ReplaceWithCopy(other, checked);
    const design_window_replaced::Program program{
        ui,
        boxes,
        *frame,
        *app->GetDocTarget(),
        [&]() -> CFrameWnd* {
            doc->m_bBackup = FALSE;
            if (!ui.ChooseMenuCommand(*frame, zuv2ui::ID_CALC_STRESS) || !doc->m_bResults)
                return nullptr;
            ui.ExpectDialog(IDD_DESIGN_STRESS, [](DialogDriver& d) { d.PressOK(); });
            ui.ChooseMenuCommand(*frame, zuv2ui::ID_DESIGN_CHECK);
            ui.Pump();
            return app->GetDocTarget()->DesignWindow().GetDesignFrame();
        },
        [&] { return app->GetDocTarget()->DesignWindow().GetDesignFrame(); }};
    design_window_replaced::ExpectOpeningAFileOrARecentOneClosesTheDesignWindow(program, checked, other);
}

// The storey share factors after Z frame numbers change with the results
// kept (storey_share::ExpectTheFactorsOfTheNewStoreys), with the share
// ratio of 地震X on and node 7 typed in the node table: the factors, the
// rebuilt sheets and the report's share table equal those of F5 and the
// check run afresh; undo and redo take the factors along.
TEST_F(PlaneSampleDesignCheck, ShareFactorsFollowTheStoreysWhenTheirFrameNumbersChange)
{
    storey_share::Course course;
    course.calc = zuv2ui::ID_CALC_STRESS;
    course.designCheck = zuv2ui::ID_DESIGN_CHECK;
    course.designDialog = IDD_DESIGN_STRESS;
    course.changeFrameNumber = zuv2ui::ID_CHANGE_FRAME_NUMBER;
    course.autoFrameNumbers = zuv2ui::ID_TOOL_AUTO_FRAME_NUMBERS;
    course.inputText = zuv2ui::IDC_TEXT;
    course.nodeTable = CZUV2Doc::kGridNodes;
    course.zColumn = CNode::kColFrameZ;
    course.seismicCase = L"地震X";
    course.reportPath = folder.Path() + L"Sample2.txt";
    course.tableNode = 6;
    storey_share::ExpectTheFactorsOfTheNewStoreys<CComb, CNode>(
        ui, boxes, *frame, *doc, [this] { return app->GetDocTarget()->DesignWindow().GetDesignFrame(); }, course,
        [](const CNode& n) { return n.z; });
}

} // namespace zuv2_sample_design_check_test
