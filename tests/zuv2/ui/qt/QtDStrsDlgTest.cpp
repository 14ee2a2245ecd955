// The orthogonal stresses' dialog on the Qt backend (offscreen): its picture
// in the build folder for a reviewer, the unit texts and the greyed Mzc on
// real widgets, and a value typed with real keys taken on OK.
#include "tests/framework/qtui/QtPictures.h"

#include "framework/base/Services.h"
#include "zuv2/ui/DStrsDlg.h"
#include "zuv2/ui/LoadDlgs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace zuv2;
using namespace zuv2::dstrsdlg;

class QtDStrsDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterPlaneLoadDlgs();
        RegisterDStrsDlg();
    }
    ScriptedMessageBoxes boxes;
};

TEST_F(QtDStrsDialog, APictureAndAValueTypedWithKeys)
{
    CDStrsDlg dlg;
    dlg.m_nLoadNo = 2;
    dlg.m_dValue[0] = 12.5;
    dlg.m_dValue[4] = 30;
    dlg.m_strForceUnit = L"tf";
    dlg.m_strMomentUnit = L"tf･m";
    bool ran = false;
    auto steps = [&] {
        QWidget* window = ActiveWindowOf(&dlg);
        ASSERT_NE(window, nullptr);
        SavePicture(window, "zuv2-dialog-orthogonal-stresses");
        auto* force = WidgetAs<QLabel>(dlg.GetDlgItem(IDC_DSTRS_FORCE_UNIT));
        ASSERT_NE(force, nullptr);
        EXPECT_EQ(force->text(), QString("tf"));
        auto* mzc = WidgetAs<QLineEdit>(dlg.GetDlgItem(kValueControls[4]));
        ASSERT_NE(mzc, nullptr);
        EXPECT_FALSE(mzc->isEnabled());
        EXPECT_EQ(mzc->text(), QString("30"));
        auto* mzj = WidgetAs<QLineEdit>(dlg.GetDlgItem(kValueControls[3]));
        ASSERT_NE(mzj, nullptr);
        mzj->setFocus();
        mzj->selectAll();
        QTest::keyClicks(mzj, "-7.25");
        WidgetAs<QPushButton>(dlg.GetDlgItem(IDOK))->click();
        ran = true;
    };
    EXPECT_EQ(RunModalSteps(dlg, steps), IDOK);
    EXPECT_TRUE(ran);
    EXPECT_EQ(dlg.m_dValue[3], -7.25);
    EXPECT_EQ(dlg.m_dValue[0], 12.5);
    EXPECT_EQ(dlg.m_nLoadNo, 2);
    EXPECT_TRUE(boxes.Texts().empty());
}

} // namespace
