// The plane design-check window on Qt's offscreen platform: the program
// with a frame of 21 steel columns analysed, the window opened on a run
// state, its picture in the build folder, and the steel columns printed to
// PDF through QPrinter: on A4 at 8 points three columns go across and one
// band of 50 lines fits a page, so the 21 columns take 7 pages, as many as
// the view counted, each with its footer "  n/  7".
#include "apps/zuv2/Zuv2Main.h"
#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/qt/QtUiBackend.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Print.h"
#include "tests/framework/qt/QtTestSupport.h"
#include "tests/framework/qtui/QtPictures.h"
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

#include <gtest/gtest.h>

namespace {

using namespace zuv2;

void PrintSteelColumns(CZUV2App& app, const CString& folder)
{
    CZUV2Doc* doc = app.GetDocument();
    ASSERT_NE(doc, nullptr);
    BuildPlaneDesignWindowModel(*doc, 20);
    ASSERT_TRUE(RunPlaneAnalysis(*doc).ok());
    PlaneDesignWindow window(*doc, *app.GetDocTarget());
    DesignRunState run;
    run.sheet.rowName[0] = L"長期";
    run.bracing.resize(static_cast<size_t>(doc->GetRecordCount<CMemb>()));
    auto* frame = dynamic_cast<CDesignFrame*>(window.OpenDesignWindow(run));
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CDesignView*>(frame->Panes().front());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame->Records().List(DesignSheetKind::SteelColumn).size(), 21u); // and the BCP325T column
    QApplication::processEvents();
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

} // namespace

TEST(Zuv2DesignWindow, PrintsTheSteelColumnsToPdfOnThePagesItCounted)
{
    ScopedProfile profile;
    SetProgramFolder(CString::FromUtf8(ZUV2_RESOURCE_DIR "/"));
    TestFolder folder;
    ScriptedMessageBoxes boxes;
    bool ran = false;
    const int code = RunZuv2(static_cast<QtUiBackend&>(GetUiBackend()), {}, [&](CZUV2App& app) {
        ran = true;
        app.GetDocument()->m_bBackup = FALSE;
        PrintSteelColumns(app, folder.Path());
        if (CMainFrame* frame = app.GetMainFrame(); frame && frame->IsCreated()) {
            boxes.Plan(IDNO);
            frame->OnClose();
        }
    });
    SetProgramFolder(CString());
    EXPECT_TRUE(ran);
    EXPECT_EQ(code, 0);
}
