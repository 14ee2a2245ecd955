// The plane program's generation and geometric editing dialogs on the Qt
// backend (offscreen) with its templates: a picture of each of the nine in
// the build folder for a reviewer, and the rotation dialog's count field
// following the "元ﾃﾞｰﾀを残す。" box and refusing a count out of range
// through its real widgets, and the batch dialog refusing an Fc of zero or
// below.
#include "tests/framework/qtui/QtPictures.h"

#include "framework/base/Services.h"
#include "zuv2/resources/StringTable.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv2/ui/ToolDlgs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace zuv2;
using namespace zuv2::tooldlg;

namespace {

// The strings are registered before the templates, and every dialog here is built after both.
class QtPlaneToolDlgs : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterZuv2Strings();
        RegisterPlaneDialogTemplates();
    }
    ScriptedMessageBoxes boxes;
};

// first holds a fresh set of starting values for several dialogs. The remaining dialogs get their
// fields set directly, so each picture shows typical content.
TEST_F(QtPlaneToolDlgs, PicturesOfTheNineDialogs)
{
    const GenerationDialogMemory first = NewPlaneToolMemory();
    {
        CArchDlg dlg;
        dlg.m_v = first.arch;
        SaveModalPicture(dlg, "zuv2-dialog-arc");
    }
    {
        CAutoMakeDlg dlg;
        dlg.m_v = first.autoMake;
        SaveModalPicture(dlg, "zuv2-dialog-frame-generation");
    }
    {
        CAutoMake2Dlg dlg;
        dlg.m_v.concrete = L"21 24";
        dlg.m_v.steel[0] = 1;
        dlg.m_v.sections[0] = L"1 2";
        dlg.m_v.prefix = L"SB";
        dlg.m_v.prefixSections = L"1";
        SaveModalPicture(dlg, "zuv2-dialog-materials-sections");
    }
    {
        CCantiDlg dlg;
        dlg.m_sections = {L"C1", L"G1"};
        dlg.m_nSection = 1;
        SaveModalPicture(dlg, "zuv2-dialog-cantilever");
    }
    {
        // The constructor argument selects the copy mode; the same class is pictured again below
        // as the member copy.
        CCopyDlg dlg(CCopyDlg::kNodeCopy);
        dlg.m_v = first.nodeCopy;
        SaveModalPicture(dlg, "zuv2-dialog-copy-nodes");
    }
    {
        CCopyDlg dlg(CCopyDlg::kMemberCopy);
        dlg.m_v.increment[0] = 600;
        dlg.m_v.count = 3;
        SaveModalPicture(dlg, "zuv2-dialog-copy-members");
    }
    {
        CDivideDlg dlg;
        dlg.m_v = first.divide;
        SaveModalPicture(dlg, "zuv2-dialog-divide");
    }
    {
        CMirrorDlg dlg;
        dlg.m_v.direction = 1;
        dlg.m_v.position = 300;
        SaveModalPicture(dlg, "zuv2-dialog-mirror");
    }
    {
        CRoutDlg dlg;
        dlg.m_v = first.rotation;
        SaveModalPicture(dlg, "zuv2-dialog-rotation");
    }
    {
        CChakuDlg dlg;
        dlg.m_v.use[2] = 1;
        dlg.m_v.position[0] = 150;
        dlg.m_v.position[2] = 300;
        SaveModalPicture(dlg, "zuv2-dialog-points-of-interest");
    }
}

// The count field is enabled only while the keep box is in its starting state. Two clicks return
// the box there, which is why keep ends at 1. Then 101 is refused, one above the 1 to 100 of the
// message, and 4 is accepted.
TEST_F(QtPlaneToolDlgs, TheRotationCountFollowsTheKeepBoxAndRefusesOutOfRange)
{
    CRoutDlg dlg;
    bool ran = false;
    auto steps = [&] {
        QWidget* window = WindowOf(&dlg);
        ASSERT_NE(window, nullptr);
        // Only exposure is awaited here, since the steps click and set the focus explicitly.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        auto* keep = WidgetAs<QCheckBox>(dlg.GetDlgItem(IDC_ROUT_KEEP));
        auto* count = WidgetAs<QLineEdit>(dlg.GetDlgItem(IDC_ROUT_COUNT));
        auto* ok = WidgetAs<QPushButton>(dlg.GetDlgItem(IDOK));
        ASSERT_TRUE(keep && count && ok);
        EXPECT_TRUE(count->isEnabled());
        keep->click();
        EXPECT_FALSE(count->isEnabled());
        keep->click();
        EXPECT_TRUE(count->isEnabled());
        count->setFocus();
        // Selecting all makes "101" replace the current count rather than join it.
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("101"));
        ok->click();
        // After the refusal the dialog is still open, so the loop continues.
        EXPECT_TRUE(dlg.IsCreated() && !dlg.IsEnded());
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"1 から 100 までの整数を入力してください。"});
        SavePicture(window, "zuv2-dialog-rotation-refusal");
        count->selectAll();
        // 4 lies inside 1 to 100, so the next click ends the dialog with IDOK.
        QTest::keyClicks(count, QStringLiteral("4"));
        ok->click();
        ran = true;
    };
    EXPECT_EQ(RunModalSteps(dlg, steps), IDOK);
    EXPECT_TRUE(ran);
    EXPECT_EQ(dlg.m_v.count, 4);
    EXPECT_EQ(dlg.m_v.keep, 1);
}

// A negative second value, a zero and a non-number after a comma are each refused with the same
// range message while the focus stays in Fc. Afterwards "21 24.5" is accepted.
TEST_F(QtPlaneToolDlgs, AnFcOfZeroOrBelowIsRefusedWithTheRangeMessage)
{
    // A negative or zero strength would give the concrete material a
    // Young's modulus that is no number.
    CAutoMake2Dlg dlg;
    bool ran = false;
    auto steps = [&] {
        QWidget* window = WindowOf(&dlg);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        auto* fc = WidgetAs<QLineEdit>(dlg.GetDlgItem(IDC_AUTO2_FC));
        auto* ok = WidgetAs<QPushButton>(dlg.GetDlgItem(IDOK));
        ASSERT_TRUE(fc && ok);
        // SCOPED_TRACE names the typed text in any failure of that round.
        for (const char* typed : {"21 -24", "0", "21,abc"}) {
            SCOPED_TRACE(typed);
            fc->setFocus();
            fc->selectAll();
            QTest::keyClicks(fc, QString::fromLatin1(typed));
            ok->click();
            EXPECT_TRUE(dlg.IsCreated() && !dlg.IsEnded());
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"1 から 2147483647 までの整数を入力してください。"});
            EXPECT_TRUE(fc->hasFocus());
            // Clearing the boxes makes the next round's comparison see only its own message.
            boxes.Clear();
        }
        fc->selectAll();
        QTest::keyClicks(fc, QStringLiteral("21 24.5"));
        ok->click();
        ran = true;
    };
    EXPECT_EQ(RunModalSteps(dlg, steps), IDOK);
    EXPECT_TRUE(ran);
    // The accepted text is kept exactly as typed, spaces and decimal included.
    EXPECT_EQ(dlg.m_v.concrete, CString(L"21 24.5"));
}

} // namespace
