// The bundled sample as a new user meets it: opened from a copy, F5, the
// section check on the load rows the sample stores (OK in the dialog), and
// the design-check window's sheets of every kind; the storey share factors
// after its Z frame numbers change with the results kept.
#include "UiFixture.h"

#include "tests/support/GoldenFile.h"
#include "tests/support/SampleSheets.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv_ui/StoreyShareAfterRenumber.h"

#include "framework/headless/DialogDriver.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Node.h"
#include "zuv3/ui/DesignStressDlg.h"
#include "zuv3/ui/DesignWindow.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3DocTarget.h"
#include "zuv_ui/DesignFrame.h"
#include "zuv_ui/DesignView.h"
#include "zuv_ui/WindowIds.h"

using namespace designdlg;

namespace {

class SampleDesignCheckTest : public Zuv3ProgramTest {
protected:
    // The program started and a copy of its bundled sample opened.
    void StartOnSample()
    {
        Start();
        const CString sample = folder.Path() + L"Sample3.zu3";
        CFile::ReplaceWithCopy(sample, ResourceFolder() + L"samples/Sample3.zu3");
        ASSERT_TRUE(app->GetDocTarget()->OpenDocumentFile(sample));
        doc = app->GetDocument();
    }
    TestFolder folder;
};

} // namespace

// The sample's first check passes: its rows are the long-term case and the
// seismic cases alone (the check adds the long-term forces to them), and
// every sheet kind has items with numbers, "OK" at every position and no
// warning.
TEST_F(SampleDesignCheckTest, FirstDesignCheckOnTheSamplePassesOnEverySheetKind)
{
    ASSERT_NO_FATAL_FAILURE(StartOnSample());
    EXPECT_TRUE(app->GetDocTarget()->OnCmdMsg(zuvui::ID_CALC_STRESS, 0, nullptr, false));
    ASSERT_TRUE(doc->m_bResults);
    EXPECT_TRUE(boxes.Texts().empty());

    const std::vector<CString> rows = {L"長期", L"地震X", L"地震-X", L"地震Y", L"地震-Y"};
    ui.ExpectDialog(IDD_DESIGN_STRESS, [&](DialogDriver& d) {
        ExpectStoredRowsAndPressOK(d, IDC_DESIGN_ROW_COUNT, IDC_DESIGN_LOAD_FIRST, IDC_DESIGN_KIND_FIRST, rows);
    });
    EXPECT_TRUE(app->GetDocTarget()->OnCmdMsg(zuv3ui::ID_DESIGN_CHECK, 0, nullptr, false));
    EXPECT_TRUE(boxes.Texts().empty());
    auto* frame = dynamic_cast<CDesignFrame*>(app->GetDocTarget()->DesignWindow().GetDesignFrame());
    ASSERT_NE(frame, nullptr);
    ExpectSeismicRowsAlone(*doc, frame->Records().run.sheet, rows);

    auto* view = dynamic_cast<CDesignView*>(frame->Panes().at(0));
    ASSERT_NE(view, nullptr);
    const auto sheets = ExpectDesignedBuilding(
        *frame, *view, [&](CDesignView& v) { return SheetText(*ui.Paint(v)); }, 8);
    // Every item where the sample's grid lines and floors name it.
    ExpectGoldenBytes(PositionRows(sheets), ZUV3_UI_GOLDEN_DIR "/sample-positions.txt");
}

// The storey share factors after Z frame numbers change with the results
// kept (storey_share::ExpectTheFactorsOfTheNewStoreys), with the share
// ratio of 地震Y on and node 20 typed in the node table: the factors, the
// rebuilt sheets and the report's share table equal those of F5 and the
// check run afresh; undo and redo take the factors along.
TEST_F(SampleDesignCheckTest, ShareFactorsFollowTheStoreysWhenTheirFrameNumbersChange)
{
    ASSERT_NO_FATAL_FAILURE(StartOnSample());
    doc->m_bBackup = FALSE;
    storey_share::Course course;
    course.calc = zuvui::ID_CALC_STRESS;
    course.designCheck = zuv3ui::ID_DESIGN_CHECK;
    course.designDialog = IDD_DESIGN_STRESS;
    course.changeFrameNumber = zuv3ui::ID_CHANGE_FRAME_NUMBER;
    course.autoFrameNumbers = zuv3ui::ID_TOOL_AUTO_FRAME_NUMBERS;
    course.inputText = zuv3ui::IDC_TEXT;
    course.nodeTable = CZUV3Doc::kGridNodes;
    course.zColumn = CNode::kColFrameZ;
    course.seismicCase = L"地震Y";
    course.reportPath = folder.Path() + L"Sample3.txt";
    course.tableNode = 19;
    storey_share::ExpectTheFactorsOfTheNewStoreys<CComb, CNode>(
        ui, boxes, *frame, *doc, [this] { return app->GetDocTarget()->DesignWindow().GetDesignFrame(); }, course,
        [](const CNode& n) { return n.m_nZ; });
}
