// The running program on Qt's offscreen platform after the commands that
// show a window of their own: F5 (its progress window), File ▸ Open (the
// file dialog) and the HTML report, and after a right click on the tree.
// The graphic view stays the active view, so that printing and zooming stay
// offered and run; the file dialogs start
// in the document's folder, or in the documents folder for an untitled
// document, never in the program's working folder.
#include "tests/zuv3/ui/QtSample.h"
#include "tests/zuv3/ui/QtSupport.h"
#include "tests/zuv3/ui/UiFixture.h"

#include "apps/zuv3/Zuv3Main.h"
#include "framework/base/File.h"
#include "framework/ui/Print.h"
#include "tests/support/TestFolder.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/TView.h"
#include "zuv3/ui/ZUV3App.h"
#include "zuv3/view/ViewZoom.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>

#include <cstdlib>

namespace {

// The item of the frame's menus whose text starts so, its menu brought up
// to date as when it opens; null when there is none.
QAction* MenuItem(QMainWindow* main, const QString& text)
{
    std::vector<QMenu*> menus;
    for (QAction* a : main->menuBar()->actions())
        if (a->menu())
            menus.push_back(a->menu());
    while (!menus.empty()) {
        QMenu* menu = menus.back();
        menus.pop_back();
        Q_EMIT menu->aboutToShow();
        for (QAction* a : menu->actions()) {
            if (a->menu())
                menus.push_back(a->menu());
            else if (a->text().startsWith(text))
                return a;
        }
    }
    ADD_FAILURE() << "no menu item " << text.toStdString();
    return nullptr;
}

// Printing and zooming are offered, and zooming and the print preview run.
void CheckPrintAndZoom(CMainFrame& frame, CZUV3Doc& doc, QMainWindow* main, const char* after)
{
    QApplication::processEvents();
    EXPECT_EQ(frame.GetActiveView(), frame.GraphicPane()) << after;
    QAction* print = MenuItem(main, QStringLiteral("印刷(&P)"));
    QAction* preview = MenuItem(main, QStringLiteral("印刷プレビュー"));
    QAction* zoomIn = MenuItem(main, QStringLiteral("画面の拡大"));
    ASSERT_TRUE(print && preview && zoomIn) << after;
    EXPECT_TRUE(print->isEnabled()) << after;
    EXPECT_TRUE(preview->isEnabled()) << after;
    ASSERT_TRUE(zoomIn->isEnabled()) << after;
    const int scale = doc.m_ViewPos.m_nScale;
    zoomIn->trigger();
    EXPECT_EQ(doc.m_ViewPos.m_nScale, ZoomInStep(scale)) << after;
    preview->trigger();
    QApplication::processEvents();
    EXPECT_NE(GetPrintPreview(frame), nullptr) << after;
    if (GetPrintPreview(frame))
        EndPrintPreview(frame);
    QApplication::processEvents();
}

// When the window of a command (the progress window, a dialog) closes, the
// desktop gives the focus back to the pane that had it: the tree.
void FocusComesBackToTheTree(CMainFrame& frame)
{
    auto* widget = qobject_cast<QTreeWidget*>(QtUiBackend::WidgetOf(frame.TreePane())->parentWidget());
    ASSERT_NE(widget, nullptr);
    widget->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget->window()));
    widget->clearFocus();
    QApplication::processEvents();
    widget->setFocus(Qt::ActiveWindowFocusReason);
    QApplication::processEvents();
}

// Clicks the row of the tree's first item with the text, through the window
// system, as the user does before a command.
void ClickTreeRow(CMainFrame& frame, QMainWindow* main, const wchar_t* text, Qt::MouseButton button = Qt::LeftButton)
{
    auto* tree = dynamic_cast<CTView*>(frame.TreePane());
    ASSERT_NE(tree, nullptr);
    auto* widget = qobject_cast<QTreeWidget*>(QtUiBackend::WidgetOf(tree)->parentWidget());
    ASSERT_NE(widget, nullptr);
    const QList<QTreeWidgetItem*> found = widget->findItems(QString::fromWCharArray(text), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty());
    widget->scrollToItem(found.back());
    QApplication::processEvents();
    const QPoint at = widget->viewport()->mapTo(main, widget->visualItemRect(found.back()).center());
    QTest::mouseClick(main->windowHandle(), button, {}, at);
    QApplication::processEvents();
}

// Answers the next file dialog with the path after checking the folder it
// shows first.
void AnswerFileDialog(const QString& folder, const QString& path, bool& asked)
{
    Later([folder, path, &asked] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        asked = true;
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder).canonicalPath());
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
}

} // namespace

TEST(Zuv3Commands, AfterF5OpenAndAReportPrintAndZoomStayOfferedAndRun)
{
    ScriptedMessageBoxes boxes;
    std::vector<CString> opened;
    ProgramStartHandler previous = SetProgramStartHandler([&](const CString&, const std::vector<CString>& args) {
        opened.insert(opened.end(), args.begin(), args.end());
        return true;
    });
    RunOnSample(boxes, [&](CZUV3App& app, const CString& sample) {
        CMainFrame* frame = app.GetMainFrame();
        CZUV3Doc* doc = app.GetDocument();
        ASSERT_TRUE(frame && doc);
        auto* main = qobject_cast<QMainWindow*>(WindowOf(frame));
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
        CheckPrintAndZoom(*frame, *doc, main, "the start");

        // A right click on the tree leaves the graphic view the active one.
        ClickTreeRow(*frame, main, L"部材", Qt::RightButton);
        CheckPrintAndZoom(*frame, *doc, main, "a right click on the tree");

        // The user picks a table in the tree, then presses F5.
        ClickTreeRow(*frame, main, L"部材");
        QTest::keyClick(main->windowHandle(), Qt::Key_F5);
        QApplication::processEvents();
        EXPECT_TRUE(doc->m_bResults);
        FocusComesBackToTheTree(*frame);
        CheckPrintAndZoom(*frame, *doc, main, "F5");

        // The HTML report, written beside the document and opened.
        ClickTreeRow(*frame, main, L"部材");
        QAction* report = MenuItem(main, QStringLiteral("レポートファイルを開く"));
        ASSERT_NE(report, nullptr);
        report->trigger();
        QApplication::processEvents();
        const CString folder = sample.Left(sample.ReverseFind(L'/') + 1);
        EXPECT_EQ(opened, std::vector<CString>{folder + L"Sample3.html"});
        FocusComesBackToTheTree(*frame);
        CheckPrintAndZoom(*frame, *doc, main, "the report");

        // File ▸ Open: the dialog starts in the document's folder; the
        // changes are not saved.
        ClickTreeRow(*frame, main, L"部材");
        boxes.Plan(IDNO);
        bool asked = false;
        AnswerFileDialog(QString::fromWCharArray(folder.GetString()), QString::fromWCharArray(sample.GetString()), asked);
        QAction* open = MenuItem(main, QStringLiteral("開く"));
        ASSERT_NE(open, nullptr);
        open->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(asked);
        EXPECT_EQ(doc->GetPathName(), sample);
        FocusComesBackToTheTree(*frame);
        CheckPrintAndZoom(*frame, *doc, main, "File Open");
    });
    SetProgramStartHandler(previous);
}

TEST(Zuv3Commands, FileOpenOnAnUntitledDocumentStartsInTheDocumentsFolder)
{
    ScopedProfile profile;
    SetProgramFolder(ResourceFolder());
    TestFolder documents;
    ::setenv("XDG_DOCUMENTS_DIR", documents.Path().ToUtf8().c_str(), 1);
    ScriptedMessageBoxes boxes;
    bool ran = false;
    bool asked = false;
    const int code = RunZuv3(*g_backend, {}, [&](CZUV3App& app) {
        ran = true;
        CMainFrame* frame = app.GetMainFrame();
        ASSERT_NE(frame, nullptr);
        auto* main = qobject_cast<QMainWindow*>(WindowOf(frame));
        ASSERT_NE(main, nullptr);
        AnswerFileDialog(QString::fromWCharArray(documents.Path().GetString()), QString(), asked);
        QAction* open = MenuItem(main, QStringLiteral("開く"));
        ASSERT_NE(open, nullptr);
        open->trigger();
        QApplication::processEvents();
        if (frame->IsCreated()) {
            boxes.Plan(IDNO);
            frame->OnClose();
        }
    });
    ::unsetenv("XDG_DOCUMENTS_DIR");
    SetProgramFolder(CString());
    EXPECT_TRUE(ran);
    EXPECT_TRUE(asked);
    EXPECT_EQ(code, 0);
}
