// The graphic view of the running program on Qt's offscreen platform: the
// real widget of the main frame's graphic pane gets a mouse click on a
// member of the sample, which selects it, and Page Down, which zooms in one
// step of the ladder.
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

#include <QMainWindow>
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
