// ZUV3's main window on Qt's offscreen platform, on a copy of its sample:
// keys of the program's tables typed into a modal dialog stay in the
// dialog; every popup of the menus is enabled when one of its items is; a
// file or an address the desktop's opener cannot open is told.
#include "tests/framework/qtui/QtModalKeys.h"
#include "tests/support/ScopedDesktopOpener.h"
#include "tests/zuv3/ui/QtSample.h"
#include "tests/zuv_ui/qt/AboutBoxLinks.h"
#include "tests/zuv_ui/qt/SectionBoxSteps.h"

#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/ZUV3DocTarget.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3App.h"
#include "zuv_ui/DesignFrame.h"
#include "zuv_ui/WindowIds.h"

#include <QMainWindow>

#include <functional>

using namespace zuv3ui;

namespace {

// Runs ZUV3 on a copy of its sample (RunOnSample) with a command recorder
// as its tree pane.
void RunOnZuv3Sample(const std::function<void(CZUV3App&, CMainFrame&, CommandRecorderPane&)>& steps)
{
    // Earlier tests of the process may have chosen a printer.
    ForgetPrinterSettings();
    ScriptedMessageBoxes boxes;
    CMainFrame::Panes().tree = [] { return std::make_unique<CommandRecorderPane>(); };
    RunOnSample(boxes, [&](CZUV3App& app, const CString&) {
        CMainFrame* frame = app.GetMainFrame();
        auto* recorder = frame ? dynamic_cast<CommandRecorderPane*>(frame->TreePane()) : nullptr;
        ASSERT_NE(recorder, nullptr);
        ActiveWindowOf(frame);
        steps(app, *frame, *recorder);
    });
    CMainFrame::Panes().tree = nullptr;
}

TEST(Zuv3MainWindow, KeysOfItsTablesTypedIntoAModalDialogsFieldStayInTheDialog)
{
    RunOnZuv3Sample([](CZUV3App&, CMainFrame& frame, CommandRecorderPane& recorder) {
        ExpectKeysStayInModalDialogs(frame, recorder, {zuvui::IDR_MAINFRAME, zuvui::IDR_GRIDKEYS, kDesignWindowResource},
                                     ID_ADD_NODE);
    });
}

TEST(Zuv3MainWindow, FileThenPrintRangeThenSetWithTheMouseReachesTheCommandWhileNothingCanBeCleared)
{
    RunOnZuv3Sample([](CZUV3App& app, CMainFrame& frame, CommandRecorderPane&) {
        auto* main = qobject_cast<QMainWindow*>(WindowOf(&frame));
        ExpectPopupsFollowTheirItems(main, 3);
        EXPECT_FALSE(app.GetDocument()->IsModified());
        EXPECT_TRUE(ClickMenuPath(main, {QStringLiteral("ファイル"), QStringLiteral("印刷範囲"), QStringLiteral("設定")}));
        EXPECT_TRUE(app.GetDocument()->IsModified()) << "設定 ran";
    });
}

TEST(Zuv3MainWindow, FileThenPrinterSetupWithTheMouseMakesTheChosenPageTheProgramsPrinter)
{
    RunOnZuv3Sample([](CZUV3App&, CMainFrame& frame, CommandRecorderPane&) {
        ExpectPrinterSetupMakesTheChoiceTheProgramsPrinter(qobject_cast<QMainWindow*>(WindowOf(&frame)));
    });
}

TEST(Zuv3MainWindow, ClosedMaximisedItReopensMaximised)
{
    ScopedProfile profile;
    SetProgramFolder(ResourceFolder());
    TestFolder folder;
    const CString sample = folder.Path() + L"Sample3.zu3";
    CFile::ReplaceWithCopy(sample, ResourceFolder() + L"samples/Sample3.zu3");
    ExpectTheMainWindowReopensAsItWasClosed([&](const std::function<void(CFrameWnd&)>& steps) {
        ScriptedMessageBoxes boxes;
        EXPECT_EQ(RunZuv3(*g_backend, {sample},
                          [&](CZUV3App& app) {
                              steps(*app.GetMainFrame());
                              boxes.Plan(IDNO);
                              WindowOf(app.GetMainFrame())->close(); // the close box
                          }),
                  0);
    });
    SetProgramFolder(CString());
}

// ファイル ▸ レポートファイルを開く after F5 (the HTML report): when the desktop's
// opener finds no application for the file, or there is no opener, the
// message names the program and the file.
TEST(Zuv3MainWindow, ReportFileThatNoApplicationOpensTellsWhichProgramAndWhichFile)
{
    RunOnZuv3Sample([](CZUV3App& app, CMainFrame& frame, CommandRecorderPane&) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        ASSERT_TRUE(app.GetDocument()->m_bResults);
        auto* main = qobject_cast<QMainWindow*>(WindowOf(&frame));
        const CString file = app.GetDocument()->GetOutputFileStem() + L".html";
        ExpectOpenerFailuresToBeTold(main, {QStringLiteral("ファイル"), QStringLiteral("レポートファイルを開く")}, file);
    });
}

// ヘルプ ▸ バージョン情報, then a link of the about box: when the desktop's
// opener finds no application for the address, or there is no opener, the
// message names the program and the address.
TEST(Zuv3MainWindow, AboutBoxLinkThatNoApplicationOpensTellsWhichProgramAndWhichAddress)
{
    RunOnZuv3Sample([](CZUV3App&, CMainFrame& frame, CommandRecorderPane&) {
        ExpectAboutBoxLinksToTellOpenerFailures(qobject_cast<QMainWindow*>(WindowOf(&frame)));
    });
}

// With two members selected: a section in use taken out with Ctrl+Delete
// (erased anyway), Ctrl+Z and Ctrl+Y twice, a section chosen in the toolbar's
// box and undone, File ▸ New. Only the choice asks to give the members a
// section; the box lists the document's sections after every step.
TEST(Zuv3MainWindow, OnlyTheUsersChoiceInTheSectionBoxAsksToGiveTheSelectedMembersASection)
{
    RunOnZuv3Sample([](CZUV3App& app, CMainFrame& frame, CommandRecorderPane&) {
        SectionBoxSteps<CSect, CMemb, &CMemb::m_nSection, CZUV3Doc>{
            frame, *app.GetDocument(), [&frame] { frame.Target().SetGridKind(CZUV3Doc::kGridSections); }}
            .Run();
    });
}

} // namespace
