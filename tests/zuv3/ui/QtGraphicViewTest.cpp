// The graphic view of the running program on Qt's offscreen platform: the
// real widget of the main frame's graphic pane gets a mouse click on a
// member of the sample, which selects it, and Page Down, which zooms in one
// step of the ladder; after F5 a selected beam's values stand where they
// stood, on the pink background, in the main window's picture.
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
#include "tests/framework/qt/QtTestSupport.h"
#include "tests/framework/qtui/QtScrolling.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QMainWindow>
#include <QToolBar>
#include <QWindow>
#include <QTest>

#include <cmath>

namespace {

// The middle of a displayed member inside the client area, at least 10
// units from every node (of a beam wholly inside it, when asked); false when
// the picture has none.
bool FindMemberPoint(CZUV3Doc& doc, const CRect& client, int& member, CPoint& at, bool wholeBeam = false)
{
    for (int m = 0; m < doc.m_ZUV.m_nMemb; ++m) {
        const CMemb& memb = *doc.m_MembArray[m];
        const CPoint a = doc.m_NodeArray[memb.m_nNodeI]->m_ptScreen, b = doc.m_NodeArray[memb.m_nNodeJ]->m_ptScreen;
        const CPoint mid((a.x + b.x) / 2, (a.y + b.y) / 2);
        if (!(memb.m_nFlags & 1) || !client.PtInRect(mid))
            continue;
        if (wholeBeam && (!client.PtInRect(a) || !client.PtInRect(b) || 2 * std::abs(a.y - b.y) > std::abs(a.x - b.x)))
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

// The running program's graphic view, its client widget and the main
// window, shown at 1600 x 1000 (every toolbar button shown).
struct ShownView {
    CZUV3Doc* doc = nullptr;
    CZUV3View* view = nullptr;
    QWidget* client = nullptr;
    QMainWindow* main = nullptr;
};
void ShowView(CZUV3App& app, ShownView& v)
{
    CMainFrame* frame = app.GetMainFrame();
    v.doc = app.GetDocument();
    ASSERT_TRUE(frame && v.doc);
    v.view = dynamic_cast<CZUV3View*>(frame->GraphicPane());
    ASSERT_NE(v.view, nullptr);
    v.client = QtClientWidget(v.view);
    v.main = qobject_cast<QMainWindow*>(WindowOf(frame));
    ASSERT_TRUE(v.client && v.main);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(v.main));
    v.main->resize(1600, 1000);
    QApplication::processEvents();
}

void DoubleClickThenToolbar(CZUV3App& app)
{
    ShownView shown;
    ASSERT_NO_FATAL_FAILURE(ShowView(app, shown));
    auto [doc, view, client, main] = shown;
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

// After F5, a click selects a member: its values stay where they stood, on
// the pink background, in the main window's picture.
void SelectAMemberAfterF5(CZUV3App& app, ScriptedMessageBoxes& boxes)
{
    ShownView shown;
    ASSERT_NO_FATAL_FAILURE(ShowView(app, shown));
    auto [doc, view, client, main] = shown;
    client->setFocus();
    QTest::keyClick(client, Qt::Key_F5);
    ASSERT_TRUE(doc->m_bResults);
    ASSERT_TRUE(boxes.Texts().empty()) << boxes.Texts().front().ToUtf8();
    doc->m_ViewPos.SetDisplayMode(35); // the moments alone, values along the members
    client->repaint();
    QApplication::processEvents();
    const QImage before = main->grab().toImage();

    // A beam wholly in the picture: its values run along it, turned.
    doc->m_nPickMode = 1;
    CRect rect;
    view->GetClientRect(&rect);
    rect.DeflateRect(60, 60);
    int member = -1;
    CPoint at;
    ASSERT_TRUE(FindMemberPoint(*doc, rect, member, at, true));
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, QPoint(at.x, at.y));
    QApplication::processEvents();
    ASSERT_TRUE(doc->m_MembArray[member]->m_bSelected);
    const QImage after = main->grab().toImage();
    SavePicture(main, "zuv3-selected-member-values");

    ExpectTextKeptOnBackground(before, after, qRgb(255, 200, 200), QRect(client->mapTo(main, QPoint(0, 0)), client->size()));
}

// One click in the trough or on an arrow of a bar turns the view, and the
// whole drawing follows when the button is released.
void ClickTheTurningBars(CZUV3App& app)
{
    ShownView shown;
    ASSERT_NO_FATAL_FAILURE(ShowView(app, shown));
    auto [doc, view, client, main] = shown;
    auto* host = qobject_cast<QAbstractScrollArea*>(client->parentWidget());
    ASSERT_NE(host, nullptr);
    for (int bar : {SB_HORZ, SB_VERT}) {
        QScrollBar* sb = bar == SB_HORZ ? host->horizontalScrollBar() : host->verticalScrollBar();
        ASSERT_TRUE(sb->isVisible());
        const int& angle = bar == SB_HORZ ? doc->m_ViewPos.m_nPlan : doc->m_ViewPos.m_nTilt;
        for (QStyle::SubControl part : {QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubLine}) {
            SCOPED_TRACE(testing::Message() << "bar " << bar << ", part " << part);
            const int before = angle;
            const QRect at = ScrollBarPart(sb, part);
            ASSERT_FALSE(at.isEmpty());
            PressAndRelease(sb, at.center());
            QApplication::processEvents();
            EXPECT_NE(angle, before) << "the view turned";
            EXPECT_FALSE(view->IsSketch()) << "the whole drawing follows";
        }
    }
    SavePicture(main, "zuv3-turned-by-bar-clicks");
}

TEST(Zuv3GraphicView, AClickInTheTroughOrOnAnArrowOfABarEndsInTheWholeDrawing)
{
    ScriptedMessageBoxes boxes;
    RunOnSample(boxes, [](CZUV3App& app, const CString&) { ClickTheTurningBars(app); });
}

TEST(Zuv3GraphicView, F5ThenAClickOnAMemberShowsItsValuesInPlaceOnPink)
{
    ScriptedMessageBoxes boxes;
    RunOnSample(boxes, [&](CZUV3App& app, const CString&) { SelectAMemberAfterF5(app, boxes); });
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
