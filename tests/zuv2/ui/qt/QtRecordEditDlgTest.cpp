// The plane program's lateral-restraint dialog on the Qt backend
// (offscreen) with its template: a picture in the build folder for a
// reviewer, and a spacing typed into its real field and confirmed.
#include "tests/framework/qtui/QtPictures.h"
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/ui/DLenbDlg.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv_common/records/DLenb.h"

#include <QLineEdit>
#include <QPushButton>

using namespace zuv2;

namespace {

class QtPlaneLateralRestraintDialog : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RegisterPlaneDialogTemplates();
    }
    ScriptedMessageBoxes boxes;
};

TEST_F(QtPlaneLateralRestraintDialog, PictureAndATypedSpacing)
{
    CDLenb r;
    r.m_nLb[0] = 500;
    r.m_nLb[1] = 200000;
    r.m_nLb[4] = 250;
    {
        CDLenbDlg dlg;
        dlg.FromDLenb(r);
        SaveModalPicture(dlg, "zuv2-dialog-lateral-restraint");
    }
    CDLenbDlg dlg;
    dlg.FromDLenb(r);
    bool ran = false;
    auto steps = [&] {
        QWidget* window = WindowOf(&dlg);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        auto* lb3 = WidgetAs<QLineEdit>(dlg.GetDlgItem(dlenbdlg::kDLenbControls[2]));
        auto* ok = WidgetAs<QPushButton>(dlg.GetDlgItem(IDOK));
        ASSERT_TRUE(lb3 && ok);
        EXPECT_EQ(lb3->text(), QStringLiteral("0"));
        lb3->setFocus();
        lb3->selectAll();
        QTest::keyClicks(lb3, QStringLiteral("0.3336"));
        ok->click();
        ran = true;
    };
    EXPECT_EQ(RunModalSteps(dlg, steps), IDOK);
    EXPECT_TRUE(ran);
    dlg.ToDLenb(r);
    EXPECT_EQ(r.m_nLb[2], 334) << "rounded half away from zero";
    EXPECT_EQ(r.m_nLb[1], 200000);
}

} // namespace
