// The section check of the plane program end to end on Qt's offscreen
// platform: the sample saved to a file and opened through File > Open, F5,
// the section check with a long-term and a seismic row chosen in the real
// dialog, and the design window printed through its print command to
// PDF: as many pages as the view counted, each with its own footer
// "%3u/%3u" (read back with pdftotext page by page); the window freed when
// it closes. Case names of Latin letters stay inside their cells of the
// sheets as the screen's fonts draw them.
#include "apps/zuv2/Zuv2Main.h"
#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/gdi/GdiObject.h"
#include "framework/gdi/RecordingDC.h"
#include "framework/qt/QtDC.h"
#include "framework/qt/QtUiBackend.h"
#include "framework/ui/CommonDialogs.h"
#include "tests/framework/qt/QtTestSupport.h"
#include "tests/framework/qtui/QtPictures.h"
#include "tests/support/ScopedProfile.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv2/ui/qt/QtPlaneSample.h"
#include "tests/zuv2/support/SectionCheckSampleModel.h"
#include "zuv2/model/Comb.h"
#include "zuv2/ui/DesignStressDlg.h"
#include "zuv2/ui/DesignWindow.h"
#include "zuv2/ui/MainFrame.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2App.h"
#include "zuv2/ui/ZUV2DocTarget.h"
#include "zuv_ui/DesignFrame.h"
#include "zuv_ui/DesignView.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace zuv2;
using namespace zuv2::planedesigndlg;

// Chooses a long-term and a seismic row in the load-selection dialog once
// it shows (tries for a few seconds): the count typed as 2, the second row's
// case and kind chosen in their lists, then OK.
void SectionCheckChooseRowsWhenShown(int triesLeft = 100)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        CWnd* dlg = w->isVisible() && w->isModal() ? QtUiBackend::WndOf(w) : nullptr;
        if (!dlg)
            continue;
        auto* count = WidgetAs<QLineEdit>(dlg->GetDlgItem(IDC_DESIGN_ROW_COUNT));
        auto* load = WidgetAs<QComboBox>(dlg->GetDlgItem(IDC_DESIGN_LOAD_FIRST + 1));
        auto* kind = WidgetAs<QComboBox>(dlg->GetDlgItem(IDC_DESIGN_KIND_FIRST));
        auto* ok = WidgetAs<QPushButton>(dlg->GetDlgItem(IDOK));
        ASSERT_TRUE(count && load && kind && ok);
        count->selectAll();
        QTest::keyClicks(count, "2");
        EXPECT_TRUE(load->isEnabled());
        load->setCurrentIndex(1);
        Q_EMIT load->activated(1);
        kind->setCurrentIndex(0); // seismic
        Q_EMIT kind->activated(0);
        ok->click();
        return;
    }
    if (triesLeft > 0)
        QTimer::singleShot(50, qApp, [triesLeft] { SectionCheckChooseRowsWhenShown(triesLeft - 1); });
    else
        ADD_FAILURE() << "the load-selection dialog did not show";
}

// Confirms the load-selection dialog with a click on OK once it shows
// (tries for a few seconds).
void SectionCheckConfirmWhenShown(int triesLeft = 100)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        CWnd* dlg = w->isVisible() && w->isModal() ? QtUiBackend::WndOf(w) : nullptr;
        if (auto* ok = dlg ? WidgetAs<QPushButton>(dlg->GetDlgItem(IDOK)) : nullptr) {
            QTest::mouseClick(ok, Qt::LeftButton);
            return;
        }
    }
    if (triesLeft > 0)
        QTimer::singleShot(50, qApp, [triesLeft] { SectionCheckConfirmWhenShown(triesLeft - 1); });
    else
        ADD_FAILURE() << "the load-selection dialog did not show";
}

// The texts of the design window's sheets shown at the view's scroll
// position that run over a column's rule when the screen's fonts draw
// them: each text's box, measured on a Qt device, against every vertical
// line drawn.
std::vector<std::string> TextsOverColumnRules(CDesignView& view, int& shownNames)
{
    CRect client;
    view.GetClientRect(&client);
    QImage image(client.Width(), client.Height(), QImage::Format_RGB32);
    CQtDC device(&image);
    CRecordingDC sheets(device);
    sheets.SetAttribDC(&device);
    view.OnDraw(&sheets);
    std::vector<CRect> rules;
    for (const CRecordingDC::Record& r : sheets.GetRecords())
        if (r.op == CRecordingDC::Op::Line && r.points[0].x == r.points[1].x)
            rules.emplace_back(r.points[0].x, std::min(r.points[0].y, r.points[1].y), r.points[0].x,
                               std::max(r.points[0].y, r.points[1].y));
    std::vector<std::string> over;
    for (const CRecordingDC::Record& r : sheets.GetRecords()) {
        if (r.op != CRecordingDC::Op::TextOut)
            continue;
        if (r.text.Find(L"WMAX") >= 0)
            ++shownNames;
        CFont font;
        font.CreateFontIndirect(&r.state.font);
        CFont* old = device.SelectObject(&font);
        CString inked(r.text); // blanks at the end draw nothing
        inked.TrimRight(L' ');
        const CSize extent = device.GetTextExtent(inked);
        device.SelectObject(old);
        const CRect box(r.points[0].x, r.points[0].y, r.points[0].x + extent.cx, r.points[0].y + extent.cy);
        for (const CRect& rule : rules) {
            if (rule.left > box.left && rule.left < box.right && rule.top < box.bottom && rule.bottom > box.top) {
                over.push_back("\"" + r.text.ToUtf8() + "\" runs " + std::to_string(box.right - rule.left) +
                               " past the rule at x " + std::to_string(rule.left));
                break;
            }
        }
    }
    return over;
}

void CheckAndPrintSample(CZUV2App& app, const CString& path, const CString& folder)
{
    CMainFrame* frame = app.GetMainFrame();
    ASSERT_NE(frame, nullptr);
    const OpenFileHandler previousOpen = SetOpenFileHandler([&](const SaveFileRequest&, CString& chosen) {
        chosen = path;
        return true;
    });
    frame->OnCommand(ID_FILE_OPEN, CN_COMMAND, nullptr);
    SetOpenFileHandler(previousOpen);
    CZUV2Doc* doc = app.GetDocument();
    ASSERT_EQ(doc->GetPathName(), path);
    doc->m_bBackup = FALSE;

    frame->OnCommand(zuv2ui::ID_CALC_STRESS, CN_COMMAND, nullptr);
    ASSERT_TRUE(doc->m_bResults);
    Later([] { SectionCheckChooseRowsWhenShown(); });
    frame->OnCommand(zuv2ui::ID_DESIGN_CHECK, CN_COMMAND, nullptr);
    auto* design = dynamic_cast<CDesignFrame*>(app.GetDocTarget()->DesignWindow().GetDesignFrame());
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->Records().run.sheet.rowCount, 2);
    EXPECT_TRUE(design->Records().run.sheet.IsSeismic(1));
    EXPECT_EQ(doc->m_DesignLoads.index[1], 1);
    auto* view = dynamic_cast<CDesignView*>(design->Panes().front());
    ASSERT_NE(view, nullptr);
    QApplication::processEvents();
    SavePicture(WindowOf(design), "zuv2-section-check-window");

    // The window's print command, the dialog confirmed.
    const PrintDialogHandler previousPrint = SetPrintDialogHandler([](PrintDialogRequest&) { return true; });
    PrinterSettings printer;
    printer.outputFile = folder + L"section-check.pdf";
    SetPrinterSettings(printer);
    design->OnCommand(ID_FILE_PRINT, CN_COMMAND, nullptr);
    SetPrinterSettings(PrinterSettings());
    SetPrintDialogHandler(previousPrint);
    const std::string pdf = printer.outputFile.ToUtf8();
    ASSERT_TRUE(CFile::Exists(printer.outputFile)) << pdf;
    const int pages = view->CountedPages();
    // Steel columns and beams, RC columns and beams, steel and RC joints:
    // each kind starts a page.
    EXPECT_GE(pages, 6);
    EXPECT_EQ(PageCount(pdf), pages);
    // pdftotext gives the blanks of "%3u/%3u" as it places the words.
    for (int p = 1; p <= pages; ++p) {
        bool ok = false;
        const QString page = QString::number(p);
        const QString text =
            RunTool("pdftotext", {"-raw", "-f", page, "-l", page, QString::fromStdString(pdf), "-"}, &ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|\\s)%1\\s*/\\s*%2(\\s|$)").arg(p).arg(pages))))
            << "page " << p << "\n"
            << text.left(400).toStdString();
    }

    design->OnClose();
    QApplication::processEvents();
    EXPECT_EQ(app.GetDocTarget()->DesignWindow().GetDesignFrame(), nullptr);
}

} // namespace

TEST(Zuv2SectionCheckEndToEnd, TheOpenedSampleIsCheckedAndPrintedOnThePagesItCounted)
{
    ScopedProfile profile;
    SetProgramFolder(CString::FromUtf8(TestPath(ZUV2_RESOURCE_DIR "/")));
    TestFolder folder;
    const CString path = folder.Path() + L"section-check.zu2";
    {
        CZUV2Doc built;
        built.OnNewDocument();
        BuildSectionCheckSampleModel(built);
        ASSERT_TRUE(built.OnSaveDocument(path));
    }
    ScriptedMessageBoxes boxes;
    bool ran = false;
    const int code = RunZuv2(static_cast<QtUiBackend&>(GetUiBackend()), {}, [&](CZUV2App& app) {
        ran = true;
        CheckAndPrintSample(app, path, folder.Path());
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front().ToUtf8();
        if (CMainFrame* frame = app.GetMainFrame(); frame && frame->IsCreated()) {
            boxes.Plan(IDNO);
            frame->OnClose();
        }
    });
    SetProgramFolder(CString());
    EXPECT_TRUE(ran);
    EXPECT_EQ(code, 0);
}

// The sample's seismic cases renamed with Latin capitals, F5 and F10 with
// the stored load rows confirmed: in the opened window every text of the
// sheets, the 加力方向 rows included, ends before the next column's rule.
TEST(Zuv2SectionCheckEndToEnd, LatinCaseNamesStayInsideTheirCellsOfTheSheets)
{
    RunOnPlaneSample([](CZUV2App& app, ScriptedMessageBoxes& boxes) {
        CZUV2Doc* doc = app.GetDocument();
        ASSERT_GE(doc->GetRecordCount<CComb>(), 3);
        doc->PeekRecord<CComb>(1)->SetName(L"EQX+WMAX");
        doc->PeekRecord<CComb>(2)->SetName(L"EQX-WMAX");
        QWidget* main = ActiveWindowOf(app.GetMainFrame());
        ASSERT_NE(main, nullptr);
        QTest::keyClick(main, Qt::Key_F5);
        ASSERT_TRUE(doc->m_bResults);
        // Without a window manager nothing gives the main window the
        // activation back when the progress window goes: the user clicks it.
        ActiveWindowOf(app.GetMainFrame());
        QApplication::processEvents();
        Later([] { SectionCheckConfirmWhenShown(); });
        QTest::keyClick(main, Qt::Key_F10);
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front().ToUtf8();
        auto* design = dynamic_cast<CDesignFrame*>(app.GetDocTarget()->DesignWindow().GetDesignFrame());
        ASSERT_NE(design, nullptr);
        ASSERT_EQ(design->Records().run.sheet.rowName[1], CString(L"EQX+WMAX"));
        auto* view = dynamic_cast<CDesignView*>(design->Panes().front());
        ASSERT_NE(view, nullptr);
        WindowOf(design)->resize(1600, 1000);
        QApplication::processEvents();
        // Every band, a client's height at a time.
        CRect client;
        view->GetClientRect(&client);
        ASSERT_GT(client.Height(), 100);
        int shownNames = 0;
        for (int y = 0; y < view->Extent().height; y += client.Height()) {
            view->ScrollToPosition(CPoint(0, y));
            for (const std::string& text : TextsOverColumnRules(*view, shownNames))
                ADD_FAILURE() << text;
        }
        EXPECT_GT(shownNames, 0) << "the renamed cases were drawn";
        design->OnClose();
        QApplication::processEvents();
    });
}
