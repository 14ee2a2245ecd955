// The plane program's text viewer and small document dialogs on the Qt
// backend (offscreen) with its templates: a picture of each in the build
// folder for a reviewer, the output load case refusing a load number above
// the model's through its real widgets, and the label text taking Enter as a
// line break in the label's colour and face.
#include "tests/framework/qtui/QtPictures.h"
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/model/Label.h"
#include "zuv2/ui/InfoDlg.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv_ui/CombDlg.h"
#include "zuv_ui/DxfFileDlg.h"
#include "zuv_ui/EditDlg.h"
#include "zuv_ui/InputDlg.h"
#include "zuv_ui/LabelDlg.h"
#include "zuv_ui/StructDlg.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <vector>

using namespace zuv2;
using namespace zuv2::smalldlg;

namespace {

// Base SetUp runs first so the document exists. The plane templates and the shared dialogs under
// the plane's ids are then registered, so every dialog built in a test finds its layout.
class QtPlaneSmallDialogs : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RegisterPlaneDialogTemplates();
        zuvui::RegisterSharedDialogs(PlaneSharedDialogIds());
    }
    // Records the text of each message box a dialog shows. The refusal test compares Texts() with
    // the exact message expected.
    ScriptedMessageBoxes boxes;
};

// Each dialog lives in its own block, so it is destroyed before the next one is built.
// SaveModalPicture stores its image under the given name in the build folder.
TEST_F(QtPlaneSmallDialogs, PicturesOfEveryDialog)
{
    {
        CEditDlg dlg;
        // Lines are separated by \r\n, so the viewer picture shows several rows of a result table.
        dlg.m_strText = L"固有周期\r\n  次数      周期(秒)\r\n     1      0.4521\r\n     2      0.1387\r\n";
        dlg.m_nWidth = 480;
        dlg.m_nHeight = 240;
        SaveModalPicture(dlg, "zuv2-dialog-text-viewer");
    }
    {
        CInputDlg dlg;
        dlg.m_strPrompt = L"求める固有値の次数：    6以下";
        dlg.m_strUnit = L"次";
        dlg.m_strValue = L"3";
        SaveModalPicture(dlg, "zuv2-dialog-input");
    }
    {
        // Fill reads doc, so Frame(4) has to run before it for the picture to show a model.
        Frame(4);
        CInfoDlg dlg;
        dlg.Fill(doc);
        SaveModalPicture(dlg, "zuv2-dialog-info");
    }
    {
        CStructDlg dlg;
        dlg.m_strProject = L"倉庫新築工事";
        dlg.m_strFrame = L"Y1通り";
        dlg.m_nKind = 1;
        dlg.m_bShowAtStart = 1;
        SaveModalPicture(dlg, "zuv2-dialog-title");
    }
    {
        CDxfFileDlg dlg;
        dlg.m_strFile = L"/home/user/frame-Y1.dxf";
        SaveModalPicture(dlg, "zuv2-dialog-dxf");
    }
    {
        CCombDlg dlg;
        CombFields comb;
        comb.SetName(L"G+0.5S");
        comb.m_nLoad[1] = 1;
        comb.m_dFactor[1] = 0.5;
        dlg.FromComb(comb);
        // A limit of 1 keeps the load number 1 set in slot 1 within range, so the picture shows an
        // accepted state.
        dlg.m_nLoadLimit = 1;
        SaveModalPicture(dlg, "zuv2-dialog-output-load");
    }
    {
        CLabel label;
        label.SetText(L"凡例\r\n変位 (cm)");
        label.m_block.colour = RGB(0, 0, 200);
        CLabelDlg dlg;
        dlg.FromLabel(label);
        SaveModalPicture(dlg, "zuv2-dialog-label");
    }
}

// With a limit of 3, typing 4 and pressing OK must leave the dialog open, show the range message
// and keep the focus in the field. Typing 3 is then accepted.
TEST_F(QtPlaneSmallDialogs, TheOutputLoadCaseRefusesALoadNumberAboveTheModelsAndKeepsTheFocusThere)
{
    CombFields comb;
    bool ran = false;
    CCombDlg dlg;
    dlg.FromComb(comb);
    dlg.m_nLoadLimit = 3;
    // RunModalSteps runs these steps while the dialog's modal loop is live. The lambda captures by
    // reference, so the flag and dialog are the test's own.
    auto steps = [&] {
        QWidget* window = WindowOf(&dlg);
        ASSERT_NE(window, nullptr);
        // The window is activated and awaited first, so the focus and the typed keys reach this
        // dialog's widgets.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        auto* load = WidgetAs<QLineEdit>(dlg.GetDlgItem(kCombLoadControls[4]));
        auto* ok = WidgetAs<QPushButton>(dlg.GetDlgItem(IDOK));
        ASSERT_TRUE(load && ok);
        load->setFocus();
        // Selecting all makes the typed digit replace the field's content instead of appending to
        // it; a "0" would otherwise become "04".
        load->selectAll();
        QTest::keyClicks(load, QStringLiteral("4"));
        ok->click();
        // Created and not ended: the refusal kept the modal loop running.
        EXPECT_TRUE(dlg.IsCreated() && !dlg.IsEnded());
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"0 から 3 までの整数を入力してください。"});
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(kCombLoadControls[4]));
        SavePicture(window, "zuv2-dialog-output-load-refusal");
        load->selectAll();
        QTest::keyClicks(load, QStringLiteral("3"));
        ok->click();
        ran = true;
    };
    // The result is IDOK only from the second click, after the valid 3.
    EXPECT_EQ(RunModalSteps(dlg, steps), IDOK);
    // An ASSERT failing inside the lambda returns only from the lambda, so this flag shows that
    // every step ran.
    EXPECT_TRUE(ran);
    EXPECT_EQ(dlg.m_nLoad[4], 3);
}

// The label asks for a 20-point face, but the text box must show the label's colour at 12 points.
// At 96 dpi that is 12 × 96 / 72 = 16 pixels.
TEST_F(QtPlaneSmallDialogs, EnterInTheLabelTextBreaksTheLineAndTheTextShowsInTheLabelsColourAtTwelvePoints)
{
    CLabel label;
    label.SetText(L"通り芯");
    label.m_block.font.SetFaceName(L"ＭＳ 明朝");
    label.m_block.font.lfHeight = 200; // 20 points
    label.m_block.colour = RGB(200, 0, 0);
    CLabelDlg dlg;
    dlg.FromLabel(label);
    bool ran = false;
    auto steps = [&] {
        QWidget* window = WindowOf(&dlg);
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        auto* text = WidgetAs<QPlainTextEdit>(dlg.GetDlgItem(IDC_TEXT));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->palette().color(QPalette::Text), QColor(200, 0, 0));
        EXPECT_EQ(text->font().pixelSize(), 16) << "12 points at 96 dpi";
        text->setFocus();
        // Moving to the end puts the break after the existing text rather than at the caret's
        // first place.
        text->moveCursor(QTextCursor::End);
        // In this multi-line field Return inserts a break instead of acting as the default OK
        // button.
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, QStringLiteral("X1"));
        EXPECT_TRUE(dlg.IsCreated() && !dlg.IsEnded()) << "Enter does not close the dialog";
        SavePicture(window, "zuv2-dialog-label-two-lines");
        WidgetAs<QPushButton>(dlg.GetDlgItem(IDOK))->click();
        ran = true;
    };
    EXPECT_EQ(RunModalSteps(dlg, steps), IDOK);
    EXPECT_TRUE(ran);
    // The break typed in the widget is stored as \r\n in m_strText.
    EXPECT_EQ(dlg.m_strText, CString(L"通り芯\r\nX1"));
}

} // namespace
