// The plane design-check window on Qt's offscreen platform: the program
// with a frame of 21 steel columns analysed, the window opened on a run
// state, its picture in the build folder, and the steel columns printed to
// PDF through QPrinter: on A4 at 8 points three columns go across and one
// band of 50 lines fits a page, so the 21 columns take 7 pages, as many as
// the view counted, each with its footer "  n/  7"; the sheets scroll with
// the bar, the wheel and the page keys at every size of the window.
#include "apps/zuv2/Zuv2Main.h"
#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/qt/QtUiBackend.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Print.h"
#include "tests/framework/qt/QtTestSupport.h"
#include "tests/framework/qtui/QtPictures.h"
#include "tests/framework/qtui/QtScrolling.h"
#include "framework/qt/QtWindowPeers.h"
#include "tests/support/ScopedProfile.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv2/support/DesignWindowModel.h"
#include "tests/zuv2/support/PlaneAnalysis.h"
#include "zuv2/ui/DesignWindow.h"
#include "zuv2/ui/MainFrame.h"
#include "zuv2/ui/ZUV2App.h"
#include "zuv2/ui/ZUV2DocTarget.h"
#include "zuv_ui/DesignFrame.h"
#include "zuv_ui/DesignView.h"

#include <QApplication>
#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace zuv2;

// The frame of 21 steel columns analysed and the window opened on it
// through the window object; its frame and first pane.
void OpenOnSteelColumns(CZUV2App& app, PlaneDesignWindow& window, CDesignFrame*& frame, CDesignView*& view)
{
    CZUV2Doc* doc = app.GetDocument();
    ASSERT_NE(doc, nullptr);
    BuildPlaneDesignWindowModel(*doc, 20);
    ASSERT_TRUE(RunPlaneAnalysis(*doc).ok());
    DesignRunState run;
    run.sheet.rowName[0] = L"長期";
    run.bracing.resize(static_cast<size_t>(doc->GetRecordCount<CMemb>()));
    frame = dynamic_cast<CDesignFrame*>(window.OpenDesignWindow(run));
    ASSERT_NE(frame, nullptr);
    view = dynamic_cast<CDesignView*>(frame->Panes().front());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame->Records().List(DesignSheetKind::SteelColumn).size(), 21u); // and the BCP325T column
    QApplication::processEvents();
}

void PrintSteelColumns(CZUV2App& app, const CString& folder)
{
    PlaneDesignWindow window(*app.GetDocument(), *app.GetDocTarget());
    CDesignFrame* frame = nullptr;
    CDesignView* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenOnSteelColumns(app, window, frame, view));
    SavePicture(WindowOf(frame), "zuv2-design-window");

    // The steel columns alone.
    for (DesignSheetKind k : {DesignSheetKind::SteelBeam, DesignSheetKind::RcColumn, DesignSheetKind::RcBeam,
                              DesignSheetKind::SteelJoint, DesignSheetKind::RcJoint})
        view->ToggleKind(k);
    PrinterSettings printer;
    printer.outputFile = folder + L"design.pdf";
    SetPrinterSettings(printer);
    ASSERT_TRUE(RunPrintJob(*view, true));
    SetPrinterSettings(PrinterSettings());
    const std::string pdf = printer.outputFile.ToUtf8();
    ASSERT_TRUE(CFile::Exists(printer.outputFile)) << pdf;
    EXPECT_EQ(view->CountedPages(), 7);
    EXPECT_EQ(PageCount(pdf), view->CountedPages());
    bool ok = false;
    const QString text = RunTool("pdftotext", {"-raw", QString::fromStdString(pdf), "-"}, &ok);
    ASSERT_TRUE(ok);
    for (int p = 1; p <= 7; ++p)
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|\\s)%1\\s*/\\s*7(\\s|$)").arg(p))))
            << p << "\n"
            << text.left(400).toStdString();
    frame->OnClose();
}

// The sheets scroll as in any Qt view: the vertical bar shows whenever they
// are taller than the pane, at every size the window takes; a click in the
// sheets, then the wheel and Page Down and Page Up scroll them.
void ScrollSteelColumns(CZUV2App& app)
{
    PlaneDesignWindow window(*app.GetDocument(), *app.GetDocTarget());
    CDesignFrame* frame = nullptr;
    CDesignView* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenOnSteelColumns(app, window, frame, view));
    QWidget* client = QtClientWidget(view);
    auto* area = client ? qobject_cast<QAbstractScrollArea*>(client->parentWidget()) : nullptr;
    ASSERT_NE(area, nullptr);
    ExpectScrollsAsAnyView({WindowOf(frame), area, [view] { return static_cast<int>(view->GetScrollPosition().y); },
                            [view] { return view->Extent().height; }});
    frame->OnClose();
}

// The program without a document; drive runs in it, then it ends.
void RunProgram(const std::function<void(CZUV2App&)>& drive)
{
    ScopedProfile profile;
    SetProgramFolder(CString::FromUtf8(ZUV2_RESOURCE_DIR "/"));
    ScriptedMessageBoxes boxes;
    bool ran = false;
    const int code = RunZuv2(static_cast<QtUiBackend&>(GetUiBackend()), {}, [&](CZUV2App& app) {
        ran = true;
        app.GetDocument()->m_bBackup = FALSE;
        drive(app);
        if (CMainFrame* frame = app.GetMainFrame(); frame && frame->IsCreated()) {
            boxes.Plan(IDNO);
            frame->OnClose();
        }
    });
    SetProgramFolder(CString());
    EXPECT_TRUE(ran);
    EXPECT_EQ(code, 0);
}

} // namespace

TEST(Zuv2DesignWindow, PrintsTheSteelColumnsToPdfOnThePagesItCounted)
{
    TestFolder folder;
    RunProgram([&](CZUV2App& app) { PrintSteelColumns(app, folder.Path()); });
}

TEST(Zuv2DesignWindow, TheSheetsScrollWithTheBarTheWheelAndPageKeysAtEverySize)
{
    RunProgram(ScrollSteelColumns);
}
