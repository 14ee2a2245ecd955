// The bundled sample as a new user meets it: opened from a copy, F5, the
// section check on the load rows the sample stores (OK in the dialog), and
// the design-check window's sheets of every kind.
#include "UiFixture.h"

#include "tests/support/GoldenFile.h"
#include "tests/support/SampleSheets.h"
#include "tests/support/TestFolder.h"

#include "framework/headless/DialogDriver.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/ui/DesignStressDlg.h"
#include "zuv3/ui/DesignWindow.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3DocTarget.h"
#include "zuv_ui/DesignFrame.h"
#include "zuv_ui/DesignView.h"
#include "zuv_ui/WindowIds.h"

using namespace designdlg;

namespace {

class SampleDesignCheckTest : public Zuv3ProgramTest {};

} // namespace

// The sample's first check passes: its rows are the long-term case and the
// seismic cases alone (the check adds the long-term forces to them), and
// every sheet kind has items with numbers, "OK" at every position and no
// warning.
TEST_F(SampleDesignCheckTest, FirstDesignCheckOnTheSamplePassesOnEverySheetKind)
{
    Start();
    TestFolder folder;
    const CString sample = folder.Path() + L"Sample3.zu3";
    CFile::ReplaceWithCopy(sample, ResourceFolder() + L"samples/Sample3.zu3");
    ASSERT_TRUE(app->GetDocTarget()->OpenDocumentFile(sample));
    doc = app->GetDocument();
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
