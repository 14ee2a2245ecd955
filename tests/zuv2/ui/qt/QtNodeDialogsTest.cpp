// The plane program's node, spring, support and wall dialogs on the Qt
// backend (offscreen) with its templates: a picture of each in the build
// folder for a reviewer, and the node dialog enabling the skew angle through
// its real check boxes.
#include "tests/framework/qtui/QtPictures.h"
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/ui/NodeDlg.h"
#include "zuv2/ui/NodeEditDlg.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv2/ui/SupportDlgs.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace zuv2;

namespace {

// Each test registers the plane dialog templates first. boxes collects message boxes instead of
// showing them.
class QtPlaneNodeDialogs : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RegisterPlaneDialogTemplates();
    }
    ScriptedMessageBoxes boxes;
};

TEST_F(QtPlaneNodeDialogs, PicturesOfEveryDialog)
{
    {
        CNodeDlg dlg;
        dlg.m_nNumber = 12;
        dlg.m_dX = 600;
        dlg.m_dZ = 350.5;
        // Only entry 1 of m_bFix is set, with a skew angle of 30 and an uplift value, so the
        // picture shows those fields filled.
        dlg.m_bFix[1] = 1;
        dlg.m_dAngle = 30;
        dlg.m_bUplift = 1;
        dlg.m_dUplift = 120;
        dlg.m_strForceUnit = L"kN";
        SaveModalPicture(dlg, "zuv2-dialog-node");
    }
    {
        CNodeEditDlg dlg;
        dlg.m_strName = L"床1";
        dlg.m_bTie[0] = 1;
        dlg.m_nNodeCount = 24;
        // Group and selection node lists shown in the group dialog, out of 24 nodes.
        dlg.m_groupNodes = {4, 5, 6, 7};
        dlg.m_selectedNodes = {8};
        SaveModalPicture(dlg, "zuv2-dialog-group");
    }
    {
        CSprgDlg dlg;
        dlg.m_dSpring[0] = 1000;
        dlg.m_dSpring[2] = 25000;
        dlg.m_strForceUnit = L"kN/cm";
        dlg.m_strMomentUnit = L"kN･m/rad";
        SaveModalPicture(dlg, "zuv2-dialog-spring");
    }
    {
        CSprtDlg dlg;
        // Prompt text listing the chosen nodes.
        dlg.m_strNodes = L"節点,1 ,5 ,9 ";
        dlg.m_nPattern = 2;
        // Both entries 0 and 1 of m_bFix are set for the support picture.
        dlg.m_bFix[0] = dlg.m_bFix[1] = 1;
        SaveModalPicture(dlg, "zuv2-dialog-support");
    }
    {
        CWallDlg dlg;
        dlg.m_strName = L"W18";
        dlg.m_dThickness = 18;
        // Three material entries for the wall dialog's list; m_nMaterial picks one of them.
        dlg.m_materials = {L"1:SS400", L"2:Fc21", L"新規材料"};
        dlg.m_nMaterial = 1;
        dlg.m_nMethod = 1;
        dlg.m_nLoadRule = 1;
        dlg.m_dWeight = 4.5;
        dlg.m_strWeightUnit = L"kN/㎡";
        dlg.m_dHead = 30;
        dlg.m_dFoot = 30;
        SaveModalPicture(dlg, "zuv2-dialog-wall");
    }
}

TEST_F(QtPlaneNodeDialogs, TheSkewAngleFollowsTheRestraintBoxesClickedWithTheMouse)
{
    CNodeDlg dlg;
    // A new node dialog with no restraint ticked: the angle edit starts disabled.
    dlg.m_nNumber = 1;
    bool ran = false;
    auto steps = [&] {
        QWidget* window = WindowOf(&dlg);
        ASSERT_NE(window, nullptr);
        auto* fixX = WidgetAs<QCheckBox>(dlg.GetDlgItem(nodedlg::IDC_NODE_FIX_X));
        auto* fixZ = WidgetAs<QCheckBox>(dlg.GetDlgItem(nodedlg::IDC_NODE_FIX_Z));
        auto* angle = WidgetAs<QLineEdit>(dlg.GetDlgItem(nodedlg::IDC_NODE_ANGLE));
        ASSERT_TRUE(fixX && fixZ && angle);
        EXPECT_FALSE(angle->isEnabled());
        // A real click on the X box gives one restraint, which enables the angle edit.
        QTest::mouseClick(fixX, Qt::LeftButton);
        EXPECT_TRUE(angle->isEnabled()) << "one restraint: a skewed support";
        SavePicture(window, "zuv2-dialog-node-skew");
        // Ticking Z as well restrains both directions, and the angle edit is disabled again.
        QTest::mouseClick(fixZ, Qt::LeftButton);
        EXPECT_FALSE(angle->isEnabled()) << "both restrained";
        ran = true;
        // Closing the window, without OK, ends the modal loop. The return of RunModalSteps is not
        // checked.
        window->close();
    };
    RunModalSteps(dlg, steps);
    EXPECT_TRUE(ran);
    // The X box's state is still read back into m_bFix[0] after the close.
    EXPECT_EQ(dlg.m_bFix[0], 1);
}

} // namespace
