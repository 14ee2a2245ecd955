// The incremental analysis's settings dialog and the member-strength dialog
// on the Qt backend (offscreen): a picture of each in the build folder for a
// reviewer, and a strength edit enabled by a real click on its box.
#include "tests/framework/qtui/QtPictures.h"

#include "framework/base/Services.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/MembStrengthDlg.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv2/ui/ZoubunDlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

using namespace zuv2;
using namespace zuv2::strengthdlg;

namespace {

// Each test registers the dialog templates first. boxes collects the texts of the message boxes
// shown, which the tests compare.
class QtIncrementalDialogs : public ::testing::Test {
protected:
    void SetUp() override { RegisterPlaneDialogTemplates(); }
    ScriptedMessageBoxes boxes;
};

TEST_F(QtIncrementalDialogs, PicturesOfBothDialogs)
{
    {
        CZoubunDlg dlg;
        IncrementalEntry entry;
        entry.outputLoads = {L"長期", L"長期+地震X"};
        entry.longTerm = 0;
        entry.incrementLoad = 1;
        entry.driftDenominator = 100;
        dlg.FromEntry(entry);
        SaveModalPicture(dlg, "zuv2-dialog-incremental");
    }
    {
        CMembStrengthDlg dlg;
        StrengthEntry entry;
        // Eight strengths shown. All boxes are ticked except 1 and 5, so the picture shows both
        // states.
        const double shown[8] = {3600, 3600, 1000, 1000, 420, 420, 420, 420};
        for (int k = 0; k < 8; ++k) {
            entry.value[k] = shown[k];
            entry.checked[k] = k != 1 && k != 5;
        }
        dlg.FromEntry(entry);
        SaveModalPicture(dlg, "zuv2-dialog-member-strength");
    }
}

TEST_F(QtIncrementalDialogs, AClickOnAStrengthsBoxEnablesItsEditAlone)
{
    CMembStrengthDlg dlg;
    // The test expects every strength edit to start disabled with a default entry.
    dlg.FromEntry(StrengthEntry{});
    bool ran = false;
    // Runs inside the dialog's modal loop started by RunModalSteps. ran proves that it reached its
    // end.
    auto steps = [&] {
        QWidget* window = WindowOf(&dlg);
        ASSERT_NE(window, nullptr);
        // The window is activated and waited for, so the mouse and key events below reach its
        // widgets.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        std::vector<QLineEdit*> edits;
        for (UINT id : kStrengthControls) {
            edits.push_back(WidgetAs<QLineEdit>(dlg.GetDlgItem(id)));
            ASSERT_NE(edits.back(), nullptr) << id;
            EXPECT_FALSE(edits.back()->isEnabled()) << id;
        }
        // Box 4 is clicked with the real mouse. Afterwards only edit 4 may be enabled; the other
        // seven stay disabled.
        auto* box = WidgetAs<QCheckBox>(dlg.GetDlgItem(kApplyControls[4]));
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(edits[k]->isEnabled(), k == 4) << k;
        edits[4]->setFocus();
        edits[4]->selectAll();
        // selectAll first, so the typed "0" replaces the text. 0 is outside the accepted range, so
        // OK shows one message and keeps the dialog open.
        QTest::keyClicks(edits[4], QStringLiteral("0"));
        WidgetAs<QPushButton>(dlg.GetDlgItem(IDOK))->click();
        EXPECT_TRUE(dlg.IsCreated() && !dlg.IsEnded()) << "0 is refused";
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"1e-20 から 1e+20 までの数字を入力してください。"});
        SavePicture(window, "zuv2-dialog-member-strength-one-box");
        edits[4]->selectAll();
        // 455 is in range, so this OK ends the dialog with IDOK.
        QTest::keyClicks(edits[4], QStringLiteral("455"));
        WidgetAs<QPushButton>(dlg.GetDlgItem(IDOK))->click();
        ran = true;
    };
    EXPECT_EQ(RunModalSteps(dlg, steps), IDOK);
    EXPECT_TRUE(ran);
    // After the dialog ends, box 4's state and its value are in the dialog's members.
    EXPECT_EQ(dlg.m_bApply[4], 1);
    EXPECT_DOUBLE_EQ(dlg.m_dStrength[4], 455.0);
}

} // namespace
