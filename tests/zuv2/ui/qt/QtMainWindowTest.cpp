// ZUV2's main window on Qt's offscreen platform, on a copy of its sample:
// keys of the program's tables typed into a modal dialog stay in the
// dialog; every popup of the menus is enabled when one of its items is; a
// file or an address the desktop's opener cannot open is told.
#include "tests/framework/qtui/QtModalKeys.h"
#include "tests/support/ScopedDesktopOpener.h"
#include "tests/framework/qtui/QtTestWindows.h"
#include "tests/zuv_ui/qt/AboutBoxLinks.h"
#include "tests/zuv_ui/qt/SectionBoxSteps.h"

#include "apps/zuv2/Zuv2Main.h"
#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/qt/QtUiBackend.h"
#include "tests/support/ScopedProfile.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TestPaths.h"
#include "tests/zuv2/support/PlaneAnalysis.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Sect.h"
#include "zuv2/ui/DesignWindow.h"
#include "zuv2/ui/MainFrame.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2App.h"
#include "zuv2/ui/ZUV2DocTarget.h"
#include "zuv_ui/DesignFrame.h"
#include "zuv_ui/GridView.h"
#include "zuv_ui/WindowIds.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QTest>

#include <functional>
#include <string>

using namespace zuv2;
using namespace zuv2ui;

namespace {

CString MainWindowResourceFolder() { return CString::FromUtf8(TestPath(ZUV2_RESOURCE_DIR "/")); }

// Starts ZUV2 on a copy of its sample with a command recorder as the tree
// pane, runs the steps in the started program and closes it.
void RunOnZuv2Sample(const std::function<void(CZUV2App&, CMainFrame&, CommandRecorderPane&)>& steps)
{
    // Earlier tests of the process may have chosen a printer.
    ForgetPrinterSettings();
    ScopedProfile profile;
    SetProgramFolder(MainWindowResourceFolder());
    TestFolder folder;
    const CString sample = folder.Path() + L"Sample2.zu2";
    CFile::ReplaceWithCopy(sample, MainWindowResourceFolder() + L"samples/Sample2.zu2");
    ScriptedMessageBoxes boxes;

    CMainFrame::Panes().tree = [] { return std::make_unique<CommandRecorderPane>(); };
    bool ran = false;
    const int code = RunZuv2(static_cast<QtUiBackend&>(GetUiBackend()), {sample}, [&](CZUV2App& app) {
        ran = true;
        CMainFrame* frame = app.GetMainFrame();
        auto* recorder = frame ? dynamic_cast<CommandRecorderPane*>(frame->TreePane()) : nullptr;
        EXPECT_NE(recorder, nullptr);
        if (recorder) {
            app.GetDocument()->m_bBackup = FALSE;
            ActiveWindowOf(frame);
            steps(app, *frame, *recorder);
        }
        if (frame && frame->IsCreated()) {
            boxes.Plan(IDNO); // unsaved changes are not saved
            frame->OnClose();
        }
    });
    CMainFrame::Panes().tree = nullptr;
    SetProgramFolder(CString());
    EXPECT_TRUE(ran);
    EXPECT_EQ(code, 0);
}

TEST(Zuv2MainWindow, KeysOfItsTablesTypedIntoAModalDialogsFieldStayInTheDialog)
{
    RunOnZuv2Sample([](CZUV2App&, CMainFrame& frame, CommandRecorderPane& recorder) {
        ExpectKeysStayInModalDialogs(frame, recorder, {zuvui::IDR_MAINFRAME, zuvui::IDR_GRIDKEYS, kDesignWindowResource},
                                     ID_ADD_NODE);
    });
}

TEST(Zuv2MainWindow, FileThenPrintRangeThenSetWithTheMouseReachesTheCommandWhileNothingCanBeCleared)
{
    RunOnZuv2Sample([](CZUV2App& app, CMainFrame& frame, CommandRecorderPane&) {
        auto* main = qobject_cast<QMainWindow*>(WindowOf(&frame));
        ExpectPopupsFollowTheirItems(main, 3);
        EXPECT_FALSE(app.GetDocument()->IsModified());
        EXPECT_TRUE(ClickMenuPath(main, {QStringLiteral("ファイル"), QStringLiteral("印刷範囲"), QStringLiteral("設定")}));
        EXPECT_TRUE(app.GetDocument()->IsModified()) << "設定 ran";
    });
}

TEST(Zuv2MainWindow, FileThenPrinterSetupWithTheMouseMakesTheChosenPageTheProgramsPrinter)
{
    RunOnZuv2Sample([](CZUV2App&, CMainFrame& frame, CommandRecorderPane&) {
        ExpectPrinterSetupMakesTheChoiceTheProgramsPrinter(qobject_cast<QMainWindow*>(WindowOf(&frame)));
    });
}

// The design-check window's printer setup is the application's too.
TEST(Zuv2MainWindow, PrinterSetupFromTheDesignCheckWindowsFileMenuWithTheMouseMakesTheChosenPageTheProgramsPrinter)
{
    RunOnZuv2Sample([](CZUV2App& app, CMainFrame&, CommandRecorderPane&) {
        CZUV2Doc& doc = *app.GetDocument();
        ASSERT_TRUE(RunPlaneAnalysis(doc).ok());
        PlaneDesignWindow window(doc, *app.GetDocTarget());
        DesignRunState run;
        run.bracing.resize(static_cast<size_t>(doc.GetRecordCount<CMemb>()));
        CFrameWnd* design = window.OpenDesignWindow(run);
        ASSERT_NE(design, nullptr);
        ExpectPrinterSetupMakesTheChoiceTheProgramsPrinter(qobject_cast<QMainWindow*>(ActiveWindowOf(design)));
        design->OnClose();
    });
}

TEST(Zuv2MainWindow, ClosedMaximisedItReopensMaximised)
{
    ScopedProfile profile;
    SetProgramFolder(MainWindowResourceFolder());
    TestFolder folder;
    const CString sample = folder.Path() + L"Sample2.zu2";
    CFile::ReplaceWithCopy(sample, MainWindowResourceFolder() + L"samples/Sample2.zu2");
    ExpectTheMainWindowReopensAsItWasClosed([&](const std::function<void(CFrameWnd&)>& steps) {
        ScriptedMessageBoxes boxes;
        EXPECT_EQ(RunZuv2(static_cast<QtUiBackend&>(GetUiBackend()), {sample},
                          [&](CZUV2App& app) {
                              steps(*app.GetMainFrame());
                              boxes.Plan(IDNO);
                              WindowOf(app.GetMainFrame())->close(); // the close box
                          }),
                  0);
    });
    SetProgramFolder(CString());
}

// ファイル ▸ 応力表ファイルを開く after F5 (the stress table): when the desktop's
// opener finds no application for the file, or there is no opener, the
// message names the program and the file.
TEST(Zuv2MainWindow, StressTableFileThatNoApplicationOpensTellsWhichProgramAndWhichFile)
{
    RunOnZuv2Sample([](CZUV2App& app, CMainFrame& frame, CommandRecorderPane&) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        ASSERT_TRUE(app.GetDocument()->m_bResults);
        auto* main = qobject_cast<QMainWindow*>(WindowOf(&frame));
        const CString file = app.GetDocument()->GetOutputFileStem() + L".csv";
        app.GetDocument()->m_strSectionEditor = L"xdg-open"; // the table's program: the desktop's opener
        ExpectOpenerFailuresToBeTold(main, {QStringLiteral("ファイル"), QStringLiteral("応力表ファイルを開く")}, file);
    });
}

// ヘルプ ▸ バージョン情報, then a link of the about box: when the desktop's
// opener finds no application for the address, or there is no opener, the
// message names the program and the address.
TEST(Zuv2MainWindow, AboutBoxLinkThatNoApplicationOpensTellsWhichProgramAndWhichAddress)
{
    RunOnZuv2Sample([](CZUV2App&, CMainFrame& frame, CommandRecorderPane&) {
        ExpectAboutBoxLinksToTellOpenerFailures(qobject_cast<QMainWindow*>(WindowOf(&frame)));
    });
}

// A section row taken out with Ctrl+Delete in the grid, the deletion undone
// with Ctrl+Z and redone with Ctrl+Y, then the batch creation of materials
// and sections with its erase box ticked: after each the toolbar's section
// box lists exactly the document's sections (the first shown after a
// deletion).
TEST(Zuv2MainWindow, SectionsDeletedInTheGridUndoneRedoneOrErasedByTheBatchLeaveTheToolbarsSectionBox)
{
    RunOnZuv2Sample([](CZUV2App& app, CMainFrame& frame, CommandRecorderPane&) {
        CZUV2Doc& doc = *app.GetDocument();
        // An unused section at the end, so that no question comes up.
        ASSERT_NE(doc.AddSect(CSect(L"C99", 100.0, 50.0, 1000.0)), nullptr);
        const int sections = doc.GetRecordCount<CSect>();
        auto* box = qobject_cast<QComboBox*>(QtUiBackend::WidgetOf(frame.Combo(ID_COMBO_SECTION)));
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(SectionBoxMismatch<CSect>(*box, doc), "");
        ASSERT_EQ(box->currentText().toStdString(), std::to_string(sections) + ";C99");

        auto* grid = dynamic_cast<CGridView*>(frame.GridPane());
        ASSERT_NE(grid, nullptr);
        app.GetDocTarget()->SetGridKind(CZUV2Doc::kGridSections);
        frame.InnerSplitter().SetRowInfo(0, 60, 10);
        frame.InnerSplitter().RecalcLayout();
        QApplication::processEvents();
        QWidget* viewport = QtUiBackend::WidgetOf(grid);
        ASSERT_NE(viewport, nullptr);
        const CRect cell = grid->GetCellRect(CSect::kColName, sections);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
        ASSERT_EQ(grid->GetAnchorRow(), sections);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
        QApplication::processEvents();
        ASSERT_EQ(doc.GetRecordCount<CSect>(), sections - 1);
        EXPECT_EQ(SectionBoxMismatch<CSect>(*box, doc), "") << "after Ctrl+Delete";
        EXPECT_EQ(box->currentText().toStdString(), "1;C1");
        EXPECT_EQ(doc.m_nCurSect, 0);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QApplication::processEvents();
        ASSERT_EQ(doc.GetRecordCount<CSect>(), sections);
        EXPECT_EQ(SectionBoxMismatch<CSect>(*box, doc), "") << "after Ctrl+Z";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QApplication::processEvents();
        ASSERT_EQ(doc.GetRecordCount<CSect>(), sections - 1);
        EXPECT_EQ(SectionBoxMismatch<CSect>(*box, doc), "") << "after Ctrl+Y";
        EXPECT_EQ(doc.m_nCurSect, 0);

        // The batch with only its erase box ticked: the unused section goes,
        // the sections in use are kept (the first answer of each question).
        ASSERT_NE(doc.AddSect(CSect(L"C99", 100.0, 50.0, 1000.0)), nullptr);
        const CommandDialogs installed = GetCommandDialogs();
        CommandDialogs dialogs = installed;
        dialogs.askMaterialsAndSections = [](MaterialSectionInput& input) {
            input = MaterialSectionInput();
            input.eraseSections = true;
            return true;
        };
        SetCommandDialogs(dialogs);
        EXPECT_TRUE(ClickMenuPath(qobject_cast<QMainWindow*>(WindowOf(&frame)),
                                  {QStringLiteral("ツール"), QStringLiteral("材料・断面一括作成")}));
        QApplication::processEvents();
        SetCommandDialogs(installed);
        EXPECT_EQ(doc.FindSectByName(L"C99"), -1);
        EXPECT_GT(doc.GetRecordCount<CSect>(), 0);
        EXPECT_EQ(SectionBoxMismatch<CSect>(*box, doc), "") << "after the batch erased sections";
    });
}

// With two members selected: a section in use taken out with Ctrl+Delete
// (erased anyway), Ctrl+Z and Ctrl+Y twice, a section chosen in the toolbar's
// box and undone, File ▸ New. Only the choice asks to give the members a
// section; the box lists the document's sections after every step.
TEST(Zuv2MainWindow, OnlyTheUsersChoiceInTheSectionBoxAsksToGiveTheSelectedMembersASection)
{
    RunOnZuv2Sample([](CZUV2App& app, CMainFrame& frame, CommandRecorderPane&) {
        SectionBoxSteps<CSect, CMemb, &CMemb::section, CZUV2Doc>{
            frame, *app.GetDocument(), [&app] { app.GetDocTarget()->SetGridKind(CZUV2Doc::kGridSections); }}
            .Run();
    });
}

} // namespace
