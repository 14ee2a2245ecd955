// The plane program's load dialogs on the Qt backend (offscreen) with its
// templates: the member load's picture follows the type chosen in its real
// list, and a picture of every dialog goes into the build folder for a
// reviewer (the member load with two types).
#include "tests/framework/qtui/QtPictures.h"
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/ui/LoadDlgs.h"
#include "zuv_common/loads/MemberLoadTypes.h"
#include "zuv_ui/LoadDlgs.h"

#include <QComboBox>
#include <QImage>

#include <algorithm>
#include <iterator>

using namespace zuv2;
using namespace zuv2::loaddlg;

namespace {

// Each test registers the plane program's load dialogs first. boxes collects any message box
// instead of showing it.
class QtPlaneLoadDialogs : public ::testing::Test {
protected:
    void SetUp() override { RegisterPlaneLoadDlgs(); }
    ScriptedMessageBoxes boxes;
};

TEST_F(QtPlaneLoadDialogs, TheMemberLoadPictureFollowsTheTypeChosenInItsList)
{
    CMLoadDlg dlg;
    dlg.m_nType = memberload::kUniform;
    dlg.m_nDirection = 1;
    dlg.m_nLoadNo = 1;
    dlg.m_dP[0] = -20;
    bool ran = false;
    // DoModal blocks, so the checks are queued with Later to run once the dialog's loop is going.
    // Closing the window at the end lets DoModal return.
    Later([&] {
        QWidget* window = WindowOf(&dlg);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        auto* type = WidgetAs<QComboBox>(dlg.GetDlgItem(IDC_MLOAD_TYPE));
        ASSERT_NE(type, nullptr);
        // Pixels of the load picture for the uniform type, kept to compare with those after the
        // change.
        const QImage uniform = PixelsOf(&dlg.m_picture);
        ASSERT_FALSE(uniform.isNull());
        SavePicture(window, "zuv2-dialog-member-load-uniform");
        type->setCurrentIndex(memberload::kMountain2);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so the signal is emitted here to run the dialog's handler as a real pick would.
        Q_EMIT type->activated(memberload::kMountain2);
        const QImage mountain = PixelsOf(&dlg.m_picture);
        // The picture must change and report the new type.
        EXPECT_NE(uniform, mountain) << "the picture follows the type";
        EXPECT_EQ(dlg.PictureType(), memberload::kMountain2);
        SavePicture(window, "zuv2-dialog-member-load-mountain2");
        ran = true;
        window->close();
    });
    dlg.DoModal();
    EXPECT_TRUE(ran);
}

TEST_F(QtPlaneLoadDialogs, PicturesOfEveryDialog)
{
    {
        CNLoadDlg dlg;
        dlg.m_nLoadNo = 1;
        // Only entries 1 and 2 are set; entry 0 keeps its default.
        dlg.m_dValue[1] = -30;
        dlg.m_dValue[2] = 12.5;
        dlg.m_strForceUnit = L"kN";
        dlg.m_strMomentUnit = L"kN･m";
        SaveModalPicture(dlg, "zuv2-dialog-nodal-load");
    }
    {
        CNDispDlg dlg;
        dlg.m_dValue[1] = -1.5;
        dlg.m_dValue[2] = 0.002;
        SaveModalPicture(dlg, "zuv2-dialog-forced-disp");
    }
    {
        CMLoadDlg dlg;
        dlg.m_nType = memberload::kDirect;
        // Direct type with values in entries 1, 3 and 5.
        dlg.m_dDirect[1] = 15;
        dlg.m_dDirect[3] = 45;
        dlg.m_dDirect[5] = 15;
        SaveModalPicture(dlg, "zuv2-dialog-member-load-direct");
    }
    {
        CTLoadDlg dlg;
        const double values[4] = {60, 15, 35, -5};
        // Copies the four temperature values into the dialog's own array.
        std::copy(std::begin(values), std::end(values), dlg.m_dValue);
        SaveModalPicture(dlg, "zuv2-dialog-temperature-load");
    }
}

} // namespace
