// The load, spring, support and wall dialogs on real Qt widgets: the member
// load's picture follows its type on screen and is painted again after the
// window was covered, and a picture of every dialog goes into the build
// folder for a reviewer.
#include "tests/zuv3/ui/QtSupport.h"
#include "tests/zuv3/ui/UiFixture.h"

#include "zuv3/ui/CombDlg.h"
#include "zuv3/ui/LoadDlgs.h"
#include "zuv3/ui/SupportDlgs.h"
#include "zuv3/ui/UiIds.h"

#include <QComboBox>
#include <QImage>
#include <QTest>

using namespace zuv3ui;

namespace {

// Gives every test the dialog resources, the program folder set to the resource folder and unit
// system 1, and clears the folder again in TearDown so later tests do not inherit it.
class QtLoadDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterZuv3UiResources();
        SetProgramFolder(ResourceFolder());
        UnitSystem::Select(1);
    }
    void TearDown() override { SetProgramFolder(CString()); }
    // Test fixture members are built before SetUp and destroyed after TearDown, so the profile
    // scope and the scripted message boxes cover the whole test body, including every dialog shown
    // in it.
    ScopedProfile profile;
    ScriptedMessageBoxes boxes;
};

// The checks run in the lambda given to Later, while DoModal below shows the dialog; ran proves
// that the lambda ran before DoModal returned, since a check that never runs cannot fail.
TEST_F(QtLoadDialogs, TheMemberLoadPictureFollowsTheTypeAndSurvivesCovering)
{
    CMLoadDlg dlg;
    dlg.m_nType = 1;
    bool ran = false;
    Later([&] {
        QWidget* window = WindowOf(&dlg);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        auto* type = WidgetAs<QComboBox>(dlg.GetDlgItem(IDC_MLOAD_TYPE));
        ASSERT_NE(type, nullptr);
        // The pixels at type 1 are kept as point, the reference that the picture must change away
        // from.
        const QImage point = PixelsOf(&dlg.m_picture);
        ASSERT_FALSE(point.isNull());
        // setCurrentIndex alone does not emit activated, which Qt sends only for a choice made by
        // the user, so it is emitted by hand to make the dialog react as it would to a click.
        type->setCurrentIndex(3);
        Q_EMIT type->activated(3);
        const QImage uniform = PixelsOf(&dlg.m_picture);
        EXPECT_NE(point, uniform) << "the picture follows the type";
        SavePicture(window, "zuv3-dialog-member-load-uniform");
        // Covered by another window and uncovered: painted the same again.
        QWidget cover;
        cover.setGeometry(window->geometry());
        cover.show();
        QApplication::processEvents();
        cover.hide();
        QApplication::processEvents();
        EXPECT_EQ(PixelsOf(&dlg.m_picture), uniform);
        ran = true;
        window->close();
    });
    dlg.DoModal();
    EXPECT_TRUE(ran);
}

// Each dialog lives in its own block, so it is destroyed before the next one is built, and its
// fields are set before SaveModalPicture so that the picture shows filled-in values rather than
// defaults.
TEST_F(QtLoadDialogs, PicturesOfEveryDialog)
{
    {
        CNLoadDlg dlg;
        dlg.m_nLoadNo = 1;
        dlg.m_dValue[2] = -30;
        dlg.m_strForceUnit = L"kN";
        dlg.m_strMomentUnit = L"kN･m";
        SaveModalPicture(dlg, "zuv3-dialog-nodal-load");
    }
    {
        CNDispDlg dlg;
        dlg.m_dValue[2] = -1.5;
        SaveModalPicture(dlg, "zuv3-dialog-forced-disp");
    }
    {
        CGLoadDlg dlg;
        dlg.m_strName = L"EX";
        dlg.m_groups = {L"1:2F", L"2:RF"};
        dlg.m_nGroup = 1;
        dlg.m_dPx = 120;
        dlg.m_strForceUnit = L"kN";
        SaveModalPicture(dlg, "zuv3-dialog-rigid-floor-load");
    }
    {
        CMLoadDlg dlg;
        dlg.m_nType = 0;
        dlg.m_dDirect[2] = 15;
        dlg.m_dDirect[8] = 15;
        SaveModalPicture(dlg, "zuv3-dialog-member-load");
    }
    {
        CTLoadDlg dlg;
        const double values[6] = {60, 30, 15, 35, 35, 15};
        // Copies the six values into the first six elements of m_dValue.
        std::copy(std::begin(values), std::end(values), dlg.m_dValue);
        SaveModalPicture(dlg, "zuv3-dialog-temperature-load");
    }
    {
        CSLoadDlg dlg;
        dlg.m_strName = L"S1";
        dlg.m_nTransfer = 0;
        dlg.m_strUnit = L"kN/m2";
        dlg.m_dLoad = 6.5;
        dlg.m_dLoad2 = 4.0;
        SaveModalPicture(dlg, "zuv3-dialog-floor-load");
    }
    {
        CSlabDlg dlg;
        dlg.m_strName = L"F001";
        dlg.m_strWeightCaption = L"小梁自重:kN/m";
        dlg.m_nBeamCount = 2;
        dlg.m_nNodeCount = 12;
        const int corners[4] = {1, 2, 6, 5};
        // Copies the four corner numbers into the first four elements of m_nCorner.
        std::copy(std::begin(corners), std::end(corners), dlg.m_nCorner);
        SaveModalPicture(dlg, "zuv3-dialog-floor-framing");
    }
    {
        CNodeKDlg dlg;
        SaveModalPicture(dlg, "zuv3-dialog-node-seismic-loads");
    }
    {
        CSprgDlg dlg;
        dlg.m_dSpring[2] = 100;
        dlg.m_strForceUnit = L"kN/cm";
        dlg.m_strMomentUnit = L"kN･m/rad";
        SaveModalPicture(dlg, "zuv3-dialog-spring");
    }
    {
        CWallDlg dlg;
        dlg.m_strName = L"W20";
        dlg.m_dThickness = 20;
        dlg.m_materials = {L"1:Fc21", L"新規材料"};
        dlg.m_nMethod = 4;
        dlg.m_strWeightUnit = L"kN/m2";
        SaveModalPicture(dlg, "zuv3-dialog-wall");
    }
    {
        CSprtDlg dlg;
        dlg.m_strNodes = L"節点,1 ,2 ";
        SaveModalPicture(dlg, "zuv3-dialog-support");
    }
    {
        CSelectCombDlg dlg;
        dlg.m_names = {L"G", L"X", L"Y"};
        SaveModalPicture(dlg, "zuv3-dialog-load-selection");
    }
    {
        CCombDlg dlg;
        dlg.m_strName = L"G+0.5L";
        dlg.m_nLoad[1] = 1;
        dlg.m_dFactor[1] = 0.5;
        dlg.m_nLoadLimit = 2;
        SaveModalPicture(dlg, "zuv3-dialog-output-load");
    }
}

} // namespace
