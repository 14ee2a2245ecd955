// The cases dialog of the steel member check list on the Qt backend
// (offscreen): its picture in the build folder for a reviewer, and a choice
// made with real clicks.
#include "tests/framework/qtui/QtPictures.h"

#include "framework/base/Services.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/ui/DesignDlg.h"
#include "zuv2/ui/PlaneDialogTemplates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

using namespace zuv2;
using namespace zuv2::designdlg;

class QtSteelCheckDialog : public ::testing::Test {
protected:
    void SetUp() override { RegisterPlaneDialogTemplates(); }
    ScriptedMessageBoxes boxes;
};

TEST_F(QtSteelCheckDialog, APictureAndAChoiceByClicks)
{
    {
        CDesignDlg dlg;
        dlg.m_outputLoads = {L"長期", L"長期+地震X"};
        dlg.m_nLongTerm = 0;
        dlg.m_nSeismic = 1;
        SaveModalPicture(dlg, "zuv2-dialog-steel-check");
    }
    CDesignDlg dlg;
    dlg.m_outputLoads = {L"長期", L"長期+地震X", L"長期-地震X"};
    dlg.m_nLongTerm = 0;
    dlg.m_nSeismic = 1;
    bool ran = false;
    auto steps = [&] {
        QWidget* window = WindowOf(&dlg);
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        auto* seismic = WidgetAs<QComboBox>(dlg.GetDlgItem(IDC_DESIGN_SEISMIC));
        ASSERT_NE(seismic, nullptr);
        EXPECT_EQ(seismic->count(), 3);
        EXPECT_EQ(seismic->currentIndex(), 1);
        seismic->setCurrentIndex(2);
        Q_EMIT seismic->activated(2);
        auto* detailed = WidgetAs<QCheckBox>(dlg.GetDlgItem(IDC_DESIGN_DETAILED));
        ASSERT_NE(detailed, nullptr);
        EXPECT_TRUE(detailed->isChecked());
        // On its box: the widget is wider than box and text.
        QTest::mouseClick(detailed, Qt::LeftButton, {}, QPoint(6, detailed->height() / 2));
        WidgetAs<QPushButton>(dlg.GetDlgItem(IDOK))->click();
        ran = true;
    };
    EXPECT_EQ(RunModalSteps(dlg, steps), IDOK);
    EXPECT_TRUE(ran);
    EXPECT_EQ(dlg.m_nSeismic, 2);
    EXPECT_EQ(dlg.m_nDetailed, 0);
    EXPECT_TRUE(boxes.Texts().empty());
}

} // namespace
