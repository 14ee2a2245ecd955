// The whole plane program on Qt's offscreen platform: it starts on a copy of
// the bundled sample, F5 goes through the frame's keys and the command
// routing and stores results that the grid and the menus show, and closing
// the frame ends the program with exit code 0 and no window or drawing
// object left. Pictures of the main window go into the build folder.
#include "tests/zuv2/ui/qt/QtPlaneSample.h"

#include "framework/gdi/GdiObject.h"
#include "framework/gdi/RecordingDC.h"
#include "tests/framework/ui/TreeItemQueries.h"
#include "tests/zuv_ui/qt/PaneFitCheck.h"
#include "zuv_ui/GridView.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv2/ui/TView.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2DocTarget.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <string>

using namespace zuv2;
using namespace zuv2ui;

namespace {

void DrivePlaneProgram(CZUV2App& app, ScriptedMessageBoxes& boxes)
{
    CMainFrame* frame = app.GetMainFrame();
    CZUV2Doc* doc = app.GetDocument();
    ASSERT_TRUE(frame && doc);
    auto* main = qobject_cast<QMainWindow*>(WindowOf(frame));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Sample2.zu2 - ZUV2"));
    EXPECT_GT(doc->GetRecordCount<CMemb>(), 0);
    SavePicture(main, "zuv2-main-window");
    EXPECT_FALSE(MenuItemEnabled(OpenBarMenu(main, 0), QStringLiteral("レポートファイルを開く"))) << "no results yet";

    // F5 from the focused graphic view goes up to the frame's keys, then
    // through the active view to the document target.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_F5);
    EXPECT_TRUE(doc->m_bResults);
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front().ToUtf8();
    EXPECT_TRUE(frame->IsWindowEnabled()) << "the progress window gave its owner back";
    EXPECT_TRUE(MenuItemEnabled(OpenBarMenu(main, 0), QStringLiteral("レポートファイルを開く")));

    // The member stresses in the grid.
    app.GetDocTarget()->SetGridKind(CZUV2Doc::kGridStresses);
    QApplication::processEvents();
    CString cell;
    EXPECT_EQ(doc->GetGridCellText(0, 4, cell), 1);
    EXPECT_FALSE(cell.Trim().IsEmpty());
    SavePicture(main, "zuv2-main-window-results");
}

TEST(Zuv2Program, StartsOnTheSampleAnalysesItWithF5AndEndsCleanly)
{
    const size_t windowsBefore = CWnd::LiveWindowCount();
    const long gdiBefore = GdiLiveObjectCount();
    RunOnPlaneSample([](CZUV2App& app, ScriptedMessageBoxes& boxes) { DrivePlaneProgram(app, boxes); });
    EXPECT_EQ(CWnd::LiveWindowCount(), windowsBefore);
    EXPECT_EQ(GdiLiveObjectCount(), gdiBefore);
}

// The graphic view's drawing as the recording's text.
std::string RecordedView(CView& view)
{
    CRecordingDC dc(96, 96);
    view.OnDraw(&dc);
    return dc.GetText().ToUtf8();
}

// "なし" chosen in the tree with the mouse leaves the stress values on the
// members and draws no diagram.
TEST(Zuv2Program, ChoosingNoDiagramInTheTreeDrawsTheValuesWithoutADiagram)
{
    RunOnPlaneSample([](CZUV2App& app, ScriptedMessageBoxes& boxes) {
        CMainFrame* frame = app.GetMainFrame();
        CZUV2Doc* doc = app.GetDocument();
        ASSERT_TRUE(frame && doc);
        auto* tree = dynamic_cast<CTView*>(frame->TreePane());
        CView* view = frame->GraphicPane();
        ASSERT_TRUE(tree && view);
        QWidget* treeViewport = QtUiBackend::WidgetOf(tree);
        ASSERT_NE(treeViewport, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(treeViewport->window()));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_F5);
        ASSERT_TRUE(doc->m_bResults);
        ASSERT_TRUE(boxes.Texts().empty()) << boxes.Texts().front().ToUtf8();
        ASSERT_EQ(doc->m_ViewPos.m_nStressComponent, 2) << "the sample shows the moment diagram";
        const std::string moment = RecordedView(*view);

        HTREEITEM none = VisibleTreeItem(*tree, L"なし");
        ASSERT_NE(none, nullptr);
        tree->EnsureVisible(none);
        QApplication::processEvents();
        CRect row;
        ASSERT_TRUE(tree->GetItemRect(none, &row));
        QTest::mouseClick(treeViewport, Qt::LeftButton, {}, QPoint(60, row.top + row.Height() / 2));
        QApplication::processEvents();
        ASSERT_EQ(doc->m_ViewPos.m_nStressComponent, 3);
        const std::string chosen = RecordedView(*view);
        EXPECT_TRUE(chosen != moment) << "the moment diagram is still drawn";

        // The axial diagram of a case whose largest axial force is taken
        // as 0 draws nothing but the values.
        const double axial = doc->m_ZUV.maxForce[0];
        doc->m_ZUV.maxForce[0] = 0;
        doc->m_ViewPos.m_nStressComponent = 0;
        const std::string valuesOnly = RecordedView(*view);
        doc->m_ZUV.maxForce[0] = axial;
        doc->m_ViewPos.m_nStressComponent = 3;
        EXPECT_TRUE(chosen == valuesOnly) << "a diagram is drawn";
    });
}

// Every table of the analysed sample, at its default widths, shows its
// titles and its numbers whole at the grid font's real metrics (the
// rotations' exponents included).
TEST(Zuv2Program, EveryTableOfTheAnalysedSampleShowsItsTitlesAndNumbersWhole)
{
    RunOnPlaneSample([](CZUV2App& app, ScriptedMessageBoxes&) {
        CZUV2Doc* doc = app.GetDocument();
        auto* grid = dynamic_cast<CGridView*>(app.GetMainFrame()->GridPane());
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(WindowOf(app.GetMainFrame())));
        app.GetMainFrame()->OnCommand(ID_CALC_STRESS, CN_COMMAND, nullptr);
        QApplication::processEvents();
        ASSERT_TRUE(doc->m_bResults);
        for (int kind = 0; kind < CZUV2Doc::kGridNone; ++kind) {
            app.GetDocTarget()->SetGridKind(kind);
            QApplication::processEvents();
            const std::string table = "table " + std::to_string(kind);
            for (const std::string& cut : CutGridTexts(*grid, table.c_str()))
                ADD_FAILURE() << cut;
        }
    });
}

// In a pane of the default width every item of the tree shows whole, as
// the grid font's real metrics lay it out.
TEST(Zuv2Program, EveryTreeItemShowsWholeAtTheDefaultWidth)
{
    RunOnPlaneSample([](CZUV2App& app, ScriptedMessageBoxes&) {
        ASSERT_NE(app.GetMainFrame(), nullptr);
        ExpectTreePaneShowsItemsWhole(*app.GetMainFrame());
    });
}

} // namespace
