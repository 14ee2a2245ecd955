// The plane program's options sheet and page setup on the Qt backend
// (offscreen): a picture of each page and of the dialog in the build folder
// for a reviewer, and the single-view check disabling the tiled printing
// through the real widgets.
#include "tests/framework/qtui/QtPictures.h"
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/ui/OptionSheet.h"
#include "zuv_ui/OptionSheet.h"
#include "zuv_ui/PageSetupDlg.h"

#include <QCheckBox>

#include <string>

using namespace zuv2;
namespace ps = zuv2::planepagesetup;

namespace {

// Each test registers the option-sheet and page-setup templates. It then sets both system font
// sizes of the document to 100 before any dialog reads it.
class QtPlaneOptions : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        planeoptions::RegisterTemplates();
        planepagesetup::RegisterTemplates();
        doc.m_SysFontSize[0] = doc.m_SysFontSize[1] = 100;
    }
    ScriptedMessageBoxes boxes;
};

TEST_F(QtPlaneOptions, PicturesOfTheFourPages)
{
    COptionSheet sheet;
    // The sheet starts from a copy of the document's option values.
    sheet.m_values = doc.GetOptionValues();
    bool shown = false;
    // DoModal blocks, so the page walk is queued with Later. Closing the window lets DoModal
    // return.
    Later([&] {
        QWidget* window = WindowOf(&sheet);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        // Each of the four pages is activated, then pictured into files numbered 1 to 4.
        for (int page = 0; page < 4; ++page) {
            ASSERT_TRUE(sheet.SetActivePage(page));
            SavePicture(window, ("zuv2-options-" + std::to_string(page + 1)).c_str());
        }
        shown = true;
        window->close();
    });
    sheet.DoModal();
    EXPECT_TRUE(shown);
}

TEST_F(QtPlaneOptions, ThePageSetupsSingleViewCheckDisablesTheTiledPrinting)
{
    CPrintDlg dlg;
    // The dialog is filled from the document's page setup for the form kind.
    dlg.FromEntry(PageSetupEntryOf(doc.GetPageSetup(), CZUV2Doc::kPageSetupForm));
    const int result = RunModalSteps(dlg, [&] {
        QWidget* window = WindowOf(&dlg);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        SavePicture(window, "zuv2-page-setup");
        auto* single = WidgetAs<QCheckBox>(dlg.GetDlgItem(ps::IDC_DISPLAYED_ONLY));
        QWidget* across = QtUiBackend::WidgetOf(dlg.GetDlgItem(ps::IDC_ACROSS));
        // Entry 5 of the drawing controls is watched, along with the tiled-printing control.
        QWidget* moments = QtUiBackend::WidgetOf(dlg.GetDlgItem(ps::kDrawingIds[5]));
        ASSERT_TRUE(single && across && moments);
        EXPECT_TRUE(across->isEnabled());
        // The click lands 6 pixels from the left at mid height, instead of QTest's default of the
        // widget's centre.
        QTest::mouseClick(single, Qt::LeftButton, {}, QPoint(6, single->height() / 2));
        // Lets the toggle's handlers run before the enabled states are read.
        QApplication::processEvents();
        EXPECT_TRUE(single->isChecked());
        EXPECT_FALSE(across->isEnabled());
        EXPECT_FALSE(moments->isEnabled());
        SavePicture(window, "zuv2-page-setup-single-view");
        // Ends the dialog with IDOK, which RunModalSteps returns.
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(result, IDOK);
}

} // namespace
