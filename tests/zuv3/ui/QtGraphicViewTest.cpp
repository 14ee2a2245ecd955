// The graphic view of the running program on Qt's offscreen platform: the
// real widget of the main frame's graphic pane gets a mouse click on a
// member of the sample, which selects it, and Page Down, which zooms in one
// step of the ladder.
#include "tests/zuv3/ui/QtSample.h"
#include "tests/zuv3/ui/QtSupport.h"
#include "tests/zuv3/ui/UiFixture.h"

#include "apps/zuv3/Zuv3Main.h"
#include "framework/base/File.h"
#include "framework/qt/QtWindowPeers.h"
#include "tests/support/TestFolder.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/ZUV3App.h"
#include "zuv3/view/ViewZoom.h"
#include "zuv3/view/ZUV3View.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>
#include <QWindow>
#include <QTest>

#include <cmath>

namespace {

// The middle of a displayed member inside the client area, at least 10
// units from every node; false when the picture has none.
bool FindMemberPoint(CZUV3Doc& doc, const CRect& client, int& member, CPoint& at)
{
    for (int m = 0; m < doc.m_ZUV.m_nMemb; ++m) {
        const CMemb& memb = *doc.m_MembArray[m];
        const CPoint a = doc.m_NodeArray[memb.m_nNodeI]->m_ptScreen, b = doc.m_NodeArray[memb.m_nNodeJ]->m_ptScreen;
        const CPoint mid((a.x + b.x) / 2, (a.y + b.y) / 2);
        if (!(memb.m_nFlags & 1) || !client.PtInRect(mid))
            continue;
        bool clear = true;
        for (int n = 0; n < doc.m_ZUV.m_nNode && clear; ++n) {
            const CPoint p = doc.m_NodeArray[n]->m_ptScreen;
            clear = std::hypot(double(p.x - mid.x), double(p.y - mid.y)) > 10;
        }
        if (clear) {
            member = m;
            at = mid;
            return true;
        }
    }
    return false;
}

void Drive(CZUV3App& app)
{
    CMainFrame* frame = app.GetMainFrame();
    CZUV3Doc* doc = app.GetDocument();
    ASSERT_TRUE(frame && doc);
    auto* view = dynamic_cast<CZUV3View*>(frame->GraphicPane());
    ASSERT_NE(view, nullptr) << "the graphic pane is the graphic view";
    QWidget* client = QtClientWidget(view);
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(WindowOf(frame)));
    client->repaint();
    QApplication::processEvents();

    doc->m_nPickMode = 1;
    CRect rect;
    view->GetClientRect(&rect);
    int member = -1;
    CPoint at;
    ASSERT_TRUE(FindMemberPoint(*doc, rect, member, at));
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, QPoint(at.x, at.y));
    QApplication::processEvents();
    EXPECT_TRUE(doc->m_MembArray[member]->m_bSelected) << "member " << member;
    for (int n = 0; n < doc->m_ZUV.m_nNode; ++n)
        EXPECT_FALSE(doc->m_NodeArray[n]->m_bSelected);
    SavePicture(WindowOf(frame), "zuv3-graphic-view-selection");

    const int scale = doc->m_ViewPos.m_nScale;
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QApplication::processEvents();
    EXPECT_EQ(doc->m_ViewPos.m_nScale, ZoomInStep(scale));
}

// A point of the client area at least 30 units from every node.
QPoint EmptySpot(CZUV3Doc& doc, const CRect& client)
{
    for (int y = client.top + 40; y < client.bottom - 40; y += 20)
        for (int x = client.left + 40; x < client.right - 40; x += 20) {
            bool clear = true;
            for (int n = 0; n < doc.m_ZUV.m_nNode && clear; ++n) {
                const CPoint p = doc.m_NodeArray[n]->m_ptScreen;
                clear = std::hypot(double(p.x - x), double(p.y - y)) > 30;
            }
            if (clear)
                return QPoint(x, y);
        }
    return QPoint(-1, -1);
}

// The button of a toolbar of the main window whose tip is the text.
QWidget* ToolButton(QMainWindow* main, const QString& tip)
{
    for (QToolBar* bar : main->findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (a->toolTip() == tip)
                return bar->widgetForAction(a);
    return nullptr;
}

void DoubleClickThenToolbar(CZUV3App& app)
{
    CMainFrame* frame = app.GetMainFrame();
    CZUV3Doc* doc = app.GetDocument();
    ASSERT_TRUE(frame && doc);
    auto* view = dynamic_cast<CZUV3View*>(frame->GraphicPane());
    ASSERT_NE(view, nullptr);
    QWidget* client = QtClientWidget(view);
    auto* main = qobject_cast<QMainWindow*>(WindowOf(frame));
    ASSERT_TRUE(client && main);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
    main->resize(1600, 1000); // every toolbar button shown
    client->repaint();
    QApplication::processEvents();
    ASSERT_EQ(doc->m_nPickMode, 0) << "the program starts drawing members";
    CRect rect;
    view->GetClientRect(&rect);
    const QPoint spot = EmptySpot(*doc, rect);
    ASSERT_GE(spot.x(), 0);
    QWidget* select = ToolButton(main, QStringLiteral("要素の選択"));
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(select->isVisible());
    const int nodes = doc->m_ZUV.m_nNode, members = doc->m_ZUV.m_nMemb;

    // Through the window system, as the mouse does: a double click on an
    // empty spot of the picture, then a click on "要素の選択".
    QWindow* window = main->windowHandle();
    QTest::mouseDClick(window, Qt::LeftButton, {}, client->mapTo(main, spot));
    QApplication::processEvents();
    QTest::mouseMove(window, select->mapTo(main, select->rect().center()));
    QTest::mouseClick(window, Qt::LeftButton, {}, select->mapTo(main, select->rect().center()));
    QApplication::processEvents();
    EXPECT_EQ(doc->m_ZUV.m_nNode, nodes) << "no node from the clicks";
    EXPECT_EQ(doc->m_ZUV.m_nMemb, members) << "no member from the clicks";
    EXPECT_EQ(doc->m_nPickMode, 1) << "the button chose the selection mode";
    EXPECT_EQ(view->GetDrag(), CZUV3View::Drag::None) << "no line left";

    // Back in member drawing, a line started and then the mode changed by
    // the button: the next click in the picture adds nothing.
    doc->m_nPickMode = 0;
    QTest::mouseClick(window, Qt::LeftButton, {}, client->mapTo(main, spot));
    QApplication::processEvents();
    EXPECT_EQ(view->GetDrag(), CZUV3View::Drag::Member);
    QTest::mouseClick(window, Qt::LeftButton, {}, select->mapTo(main, select->rect().center()));
    QApplication::processEvents();
    EXPECT_EQ(view->GetDrag(), CZUV3View::Drag::None);
    QTest::mouseClick(window, Qt::LeftButton, {}, client->mapTo(main, spot + QPoint(60, 0)));
    QApplication::processEvents();
    EXPECT_EQ(doc->m_ZUV.m_nNode, nodes);
    EXPECT_EQ(doc->m_ZUV.m_nMemb, members);
}

TEST(Zuv3GraphicView, ADoubleClickThenTheSelectionButtonAddsNoMemberAndChangesTheMode)
{
    ScriptedMessageBoxes boxes;
    RunOnSample(boxes, [](CZUV3App& app, const CString&) { DoubleClickThenToolbar(app); });
}

TEST(Zuv3GraphicView, TheRealWidgetSelectsAMemberByClickAndZoomsInWithPageDown)
{
    ScopedProfile profile;
    SetProgramFolder(ResourceFolder());
    TestFolder folder;
    const CString sample = folder.Path() + L"Sample3.zu3";
    CFile::ReplaceWithCopy(sample, ResourceFolder() + L"samples/Sample3.zu3");
    ScriptedMessageBoxes boxes;
    bool ran = false;
    const int code = RunZuv3(*g_backend, {sample}, [&](CZUV3App& app) {
        ran = true;
        Drive(app);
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
