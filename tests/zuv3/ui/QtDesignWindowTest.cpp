// The design-check window on Qt's offscreen platform: the sample built in
// the program, F5, the section check with its three rows confirmed in the
// real dialog, the window with its toolbar (a picture in the build folder),
// and the sheets printed to PDF: as many pages as the view counted, the
// footers "  n/  N" and the members' names read back with pdftotext.
#include "tests/zuv3/ui/QtSample.h"
#include "tests/zuv3/ui/QtSupport.h"
#include "tests/zuv3/ui/UiFixture.h"

#include "apps/zuv3/Zuv3Main.h"
#include "framework/base/File.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Print.h"
#include "tests/framework/qt/QtTestSupport.h"
#include "tests/framework/qtui/QtScrolling.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv3/support/DesignSampleModel.h"
#include "zuv3/ui/DesignWindow.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3App.h"
#include "zuv3/ui/ZUV3DocTarget.h"
#include "zuv_ui/DesignFrame.h"
#include "zuv_ui/DesignView.h"

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

using namespace zuv3ui;

namespace {

// Presses OK of the dialog once it shows (tries for a few seconds).
void PressOkWhenShown(int triesLeft = 100)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->isModal())
            continue;
        for (QPushButton* button : w->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("OK")) {
                button->click();
                return;
            }
    }
    if (triesLeft > 0)
        QTimer::singleShot(50, qApp, [triesLeft] { PressOkWhenShown(triesLeft - 1); });
    else
        ADD_FAILURE() << "the load-selection dialog did not show";
}

void CheckAndPrint(CZUV3App& app, const CString& folder)
{
    CZUV3Doc* doc = app.GetDocument();
    CMainFrame* frame = app.GetMainFrame();
    ASSERT_TRUE(doc && frame);
    BuildDesignSampleModel(*doc);
    doc->m_bBackup = FALSE;
    // A saved document: F5 asks for no file name.
    const CString path = folder + L"design-sample.zu3";
    ASSERT_TRUE(doc->OnSaveDocument(path));
    doc->SetPathName(path);
    frame->OnCommand(ID_CALC_STRESS, CN_COMMAND, nullptr);
    ASSERT_TRUE(doc->m_bResults);
    for (int r = 0; r < 3; ++r) {
        doc->m_DesignLoads.index[r] = r;
        doc->m_DesignLoads.kind[r] = r == 0 ? 0 : 1;
    }
    Later([] { PressOkWhenShown(); });
    frame->OnCommand(ID_DESIGN_CHECK, CN_COMMAND, nullptr);
    auto* design = dynamic_cast<CDesignFrame*>(app.GetDocTarget()->DesignWindow().GetDesignFrame());
    ASSERT_NE(design, nullptr);
    auto* view = dynamic_cast<CDesignView*>(design->Panes().front());
    ASSERT_NE(view, nullptr);
    QApplication::processEvents();
    SavePicture(WindowOf(design), "zuv3-design-window");

    PrinterSettings printer;
    printer.outputFile = folder + L"design.pdf";
    SetPrinterSettings(printer);
    ASSERT_TRUE(RunPrintJob(*view, true));
    SetPrinterSettings(PrinterSettings());
    const std::string pdf = printer.outputFile.ToUtf8();
    ASSERT_TRUE(CFile::Exists(printer.outputFile)) << pdf;
    const int pages = view->CountedPages();
    // Steel columns, beams, general members, RC columns, beams, joints and
    // steel joints.
    EXPECT_GE(pages, 7);
    EXPECT_EQ(PageCount(pdf), pages);
    bool ok = false;
    const QString text = RunTool("pdftotext", {"-raw", QString::fromStdString(pdf), "-"}, &ok);
    ASSERT_TRUE(ok);
    // The footers: pdftotext gives the blanks of "%3u/%3u" as it places
    // the words.
    for (int p = 1; p <= pages; ++p)
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|\\s)%1\\s*/\\s*%2(\\s|$)").arg(p).arg(pages))))
            << p << "\n" << text.left(400).toStdString();
    for (const char* name : {"C1", "G1", "P1", "RC1", "RG1"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(name))) << name;
    design->OnClose();
}

} // namespace

TEST(Zuv3DesignWindow, ChecksTheSampleAndPrintsItsSheetsToPdf)
{
    ScopedProfile profile;
    SetProgramFolder(ResourceFolder());
    TestFolder folder;
    ScriptedMessageBoxes boxes;
    bool ran = false;
    const int code = RunZuv3(*g_backend, {}, [&](CZUV3App& app) {
        ran = true;
        CheckAndPrint(app, folder.Path());
        if (CMainFrame* frame = app.GetMainFrame(); frame && frame->IsCreated()) {
            boxes.Plan(IDNO);
            frame->OnClose();
        }
    });
    SetProgramFolder(CString());
    EXPECT_TRUE(ran);
    EXPECT_EQ(code, 0);
}

namespace {

// The Qt widget of a design view's pane.
QAbstractScrollArea* ScrollAreaOf(CDesignView* view)
{
    QWidget* client = QtClientWidget(view);
    return client ? qobject_cast<QAbstractScrollArea*>(client->parentWidget()) : nullptr;
}

// The sample's design window: the vertical scroll bar shows whenever the
// sheets are taller than the pane, at every size the window takes; a click
// in the sheets, then the wheel and Page Down and Page Up scroll them.
void ScrollTheSheets(CZUV3App& app, const CString&)
{
    CZUV3Doc* doc = app.GetDocument();
    CMainFrame* frame = app.GetMainFrame();
    ASSERT_TRUE(doc && frame);
    frame->OnCommand(ID_CALC_STRESS, CN_COMMAND, nullptr);
    ASSERT_TRUE(doc->m_bResults);
    Later([] { PressOkWhenShown(); });
    frame->OnCommand(ID_DESIGN_CHECK, CN_COMMAND, nullptr);
    auto* design = dynamic_cast<CDesignFrame*>(app.GetDocTarget()->DesignWindow().GetDesignFrame());
    ASSERT_NE(design, nullptr);
    auto* view = dynamic_cast<CDesignView*>(design->Panes().front());
    QAbstractScrollArea* area = ScrollAreaOf(view);
    QWidget* window = WindowOf(design);
    ASSERT_TRUE(view && area && window);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    ExpectScrollsAsAnyView({window, area, [view] { return static_cast<int>(view->GetScrollPosition().y); },
                            [view] { return view->Extent().height; }});
    design->OnClose();
}

} // namespace

TEST(Zuv3DesignWindow, TheSheetsScrollWithTheBarTheWheelAndPageKeysAtEverySize)
{
    ScriptedMessageBoxes boxes;
    RunOnSample(boxes, ScrollTheSheets);
}
