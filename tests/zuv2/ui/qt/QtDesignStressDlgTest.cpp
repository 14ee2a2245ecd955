// The load-selection dialog of the section check on the Qt backend
// (offscreen): its picture in the build folder for a reviewer, and a second
// row opened by typing the count and chosen in its lists.
#include "tests/framework/qtui/QtPictures.h"

#include "framework/base/Services.h"
#include "zuv2/resources/StringTable.h"
#include "zuv2/ui/DesignStressDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace zuv2::planedesigndlg;

// Each dialog is filled with three load names and a single row that uses load 0, so the second
// row's load list starts disabled.
class QtDesignStressDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        zuv2::RegisterZuv2Strings();
        zuv2::RegisterPlaneDesignStressDlg();
    }
    void Fill(CDesignStressDlg& dlg)
    {
        dlg.m_names = {L"長期", L"長期+地震X", L"長期-地震X"};
        dlg.m_nCount = 3;
        dlg.m_nLoad[0] = 0;
        dlg.m_nRows = 1;
    }
    ScriptedMessageBoxes boxes;
};

TEST_F(QtDesignStressDialog, APictureAndASecondRowTypedAndChosen)
{
    {
        CDesignStressDlg dlg;
        Fill(dlg);
        // The picture is taken from a dialog of its own, so the dialog the steps drive starts
        // fresh from Fill.
        SaveModalPicture(dlg, "zuv2-dialog-design-stress");
    }
    CDesignStressDlg dlg;
    Fill(dlg);
    bool ran = false;
    auto steps = [&] {
        QWidget* window = WindowOf(&dlg);
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        // The steps wait until the window is active before typing into the count field.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        // IDC_DESIGN_LOAD_FIRST + 1 is the second row's load list, which row count 2 enables.
        auto* load = WidgetAs<QComboBox>(dlg.GetDlgItem(IDC_DESIGN_LOAD_FIRST + 1));
        auto* kind = WidgetAs<QComboBox>(dlg.GetDlgItem(IDC_DESIGN_KIND_FIRST));
        auto* count = WidgetAs<QLineEdit>(dlg.GetDlgItem(IDC_DESIGN_ROW_COUNT));
        ASSERT_TRUE(load && kind && count);
        EXPECT_FALSE(load->isEnabled());
        count->selectAll();
        // Typing 2 over the selected count opens the second row: its load list turns on and the
        // kind list offers four entries.
        QTest::keyClicks(count, "2");
        EXPECT_TRUE(load->isEnabled());
        EXPECT_TRUE(kind->isEnabled());
        EXPECT_EQ(kind->count(), 4);
        load->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated, which Qt sends only on a user's choice,
        // so the signal is emitted by hand, as a user pick would emit it.
        Q_EMIT load->activated(1);
        kind->setCurrentIndex(0);
        Q_EMIT kind->activated(0);
        WidgetAs<QPushButton>(dlg.GetDlgItem(IDOK))->click();
        ran = true;
    };
    EXPECT_EQ(RunModalSteps(dlg, steps), IDOK);
    EXPECT_TRUE(ran);
    EXPECT_EQ(dlg.m_nRows, 2);
    // Load 1 is the second name, 長期+地震X.
    EXPECT_EQ(dlg.m_nLoad[1], 1);
    EXPECT_EQ(dlg.m_nKind[1], 0);
    // The empty list shows that no message box came up on the way.
    EXPECT_TRUE(boxes.Texts().empty());
}

} // namespace
