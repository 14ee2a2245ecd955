// The whole program on Qt's offscreen platform: ZUV3 starts on a copy of the
// bundled sample, its menus show the update states, a focused pane's own
// keys win over the frame's, F5 goes through the command routing and stores
// results, and closing the frame ends the program with exit code 0 and no
// window or drawing object left. Started without a file, it opens the data
// title dialog first, unless the option SetTitle is off.
#include "tests/zuv3/ui/QtSupport.h"
#include "tests/zuv3/ui/UiFixture.h"

#include "apps/zuv3/Zuv3Main.h"
#include "framework/base/File.h"
#include "framework/ui/Resources.h"
#include "tests/support/TestFolder.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3App.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace zuv3ui;

namespace {

constexpr UINT kPaneKeys = 9480;
constexpr UINT kPaneSelectAll = 39001;

// A pane with a key table of its own, as the grid has: Ctrl+A is its own
// command there, while the frame's table gives Ctrl+A to "節点の追加".
class KeyPane : public CEmptyPaneView {
public:
    int ownCommands = 0;
    int OnCreate() override
    {
        LoadAccelTable(kPaneKeys);
        return CEmptyPaneView::OnCreate();
    }

protected:
    void DeclareCommands(CommandMap& map) override
    {
        CEmptyPaneView::DeclareCommands(map);
        map.On(kPaneSelectAll, [this] { ++ownCommands; });
    }
};

void Drive(CZUV3App& app, ScriptedMessageBoxes& boxes)
{
    CMainFrame* frame = app.GetMainFrame();
    CZUV3Doc* doc = app.GetDocument();
    ASSERT_TRUE(frame && doc);
    doc->m_bBackup = FALSE;
    auto* main = qobject_cast<QMainWindow*>(WindowOf(frame));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Sample3.zu3 - ZUV3"));
    SavePicture(main, "zuv3-main-window");

    // Update states as the File and Edit menus open.
    QMenu* file = OpenBarMenu(main, 0);
    EXPECT_TRUE(MenuItemEnabled(file, QStringLiteral("上書き保存")));
    EXPECT_TRUE(MenuItemEnabled(file, QStringLiteral("テキストのインポート")));
    EXPECT_FALSE(MenuItemEnabled(file, QStringLiteral("レポートファイルを開く"))) << "no results yet";
    EXPECT_TRUE(MenuItemEnabled(file, QStringLiteral("&1 Sample3.zu3")));
    EXPECT_FALSE(MenuItemEnabled(OpenBarMenu(main, 1), QStringLiteral("元に戻す")));

    // The focused pane's table wins: Ctrl+A is the pane's, not "節点の追加".
    auto* pane = dynamic_cast<KeyPane*>(frame->TreePane());
    ASSERT_NE(pane, nullptr);
    pane->SetFocus();
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(pane->ownCommands, 1);

    // F5 from the focused pane goes up to the frame's table, then through
    // the active view to the document.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_TRUE(doc->m_bResults);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(frame->IsWindowEnabled()) << "the progress window gave its owner back";
    EXPECT_TRUE(MenuItemEnabled(OpenBarMenu(main, 0), QStringLiteral("レポートファイルを開く")));
    SavePicture(main, "zuv3-main-window-results");
}

TEST(Zuv3Program, StartsOnTheSampleAnalysesItWithF5AndEndsCleanly)
{
    ScopedProfile profile;
    RegisterAccelerators(kPaneKeys, {{FVIRTKEY | FCONTROL, 'A', kPaneSelectAll}});
    SetProgramFolder(ResourceFolder());
    TestFolder folder;
    const CString sample = folder.Path() + L"Sample3.zu3";
    CFile::ReplaceWithCopy(sample, ResourceFolder() + L"samples/Sample3.zu3");
    ScriptedMessageBoxes boxes;
    const size_t windowsBefore = CWnd::LiveWindowCount();
    const long gdiBefore = GdiLiveObjectCount();

    CMainFrame::Panes().tree = [] { return std::make_unique<KeyPane>(); };
    bool ran = false;
    const int code = RunZuv3(*g_backend, {sample}, [&](CZUV3App& app) {
        ran = true;
        Drive(app, boxes);
        // Whatever the checks found, the frame closes and the program ends.
        if (CMainFrame* frame = app.GetMainFrame(); frame && frame->IsCreated()) {
            boxes.Plan(IDNO); // unsaved changes are not saved
            frame->OnClose();
        }
    });
    CMainFrame::Panes().tree = nullptr;
    SetProgramFolder(CString());
    EXPECT_TRUE(ran);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(CWnd::LiveWindowCount(), windowsBefore);
    EXPECT_EQ(GdiLiveObjectCount(), gdiBefore);
}

TEST(Zuv3Program, StartsWithoutAFileOnTheDataTitleDialogOnlyWithSetTitle)
{
    for (const bool setTitle : {true, false}) {
        SCOPED_TRACE(setTitle ? "SetTitle 1" : "SetTitle 0");
        ScopedProfile profile;
        ScopedProfile::ShowTitleAtNewDocument(setTitle);
        SetProgramFolder(ResourceFolder());
        ScriptedMessageBoxes boxes;

        // Watches for a modal dialog while the program starts: the user
        // types a project name into it and presses OK. The watch is a timer
        // of this scope, so none is left for the next test.
        QString dialogTitle;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QDialog* dialog = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* shown = qobject_cast<QDialog*>(window); shown && shown->isVisible())
                    dialog = shown;
            if (!dialog)
                return;
            watch.stop();
            dialogTitle = dialog->windowTitle();
            const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
            if (!edits.isEmpty())
                QTest::keyClicks(edits.front(), QStringLiteral("Warehouse"));
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("OK")) {
                    button->click();
                    break;
                }
            if (dialog->isVisible())
                dialog->close();
        });
        watch.start();

        bool ran = false;
        const int code = RunZuv3(*g_backend, {}, [&](CZUV3App& app) {
            ran = true;
            watch.stop();
            CZUV3Doc* doc = app.GetDocument();
            ASSERT_NE(doc, nullptr);
            EXPECT_EQ(dialogTitle, setTitle ? QStringLiteral("データタイトル") : QString());
            EXPECT_EQ(doc->m_ZUV.m_strProject == CString(L"Warehouse"), setTitle);
            EXPECT_EQ(doc->IsModified() != FALSE, setTitle) << "OK marks the new document modified";
            if (CMainFrame* frame = app.GetMainFrame(); frame && frame->IsCreated()) {
                if (doc->IsModified())
                    boxes.Plan(IDNO); // the typed title is not saved
                frame->OnClose();
            }
        });
        SetProgramFolder(CString());
        EXPECT_TRUE(ran);
        EXPECT_EQ(code, 0);
    }
}

} // namespace
