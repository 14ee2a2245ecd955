// The plane program on its sample on Qt's offscreen platform: after F5 a
// click selects a column, whose values then stand where they stood, on the
// pink background, in the main window's picture.
#include "tests/zuv2/ui/qt/QtPlaneSample.h"

#include "framework/qt/QtWindowPeers.h"
#include "tests/framework/qt/QtTestSupport.h"
#include "tests/framework/qtui/QtTestWindows.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace zuv2;

namespace {

// The middle of a column wholly inside the area; false when there is none.
bool FindColumn(CZUV2Doc& doc, const CRect& area, CPoint& at)
{
    bool found = false;
    doc.ForEachRecord<CMemb>([&](CMemb& memb, int) {
        CPoint a, b;
        if (found || !memb.IsVisible(doc) || !memb.GetScreenEnds(doc, a, b))
            return;
        if (a.x == b.x && std::abs(a.y - b.y) > 50 && area.PtInRect(a) && area.PtInRect(b)) {
            at = CPoint(a.x, (a.y + b.y) / 2);
            found = true;
        }
    });
    return found;
}

void SelectAColumnAfterF5(CZUV2App& app, ScriptedMessageBoxes& boxes)
{
    CMainFrame* frame = app.GetMainFrame();
    CZUV2Doc* doc = app.GetDocument();
    ASSERT_TRUE(frame && doc);
    CView* view = frame->GraphicPane();
    QWidget* client = QtClientWidget(view);
    QWidget* main = WindowOf(frame);
    ASSERT_TRUE(view && client && main);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
    main->resize(1600, 1000);
    QApplication::processEvents();
    client->setFocus();
    QTest::keyClick(client, Qt::Key_F5);
    ASSERT_TRUE(doc->m_bResults);
    ASSERT_TRUE(boxes.Texts().empty()) << boxes.Texts().front().ToUtf8();
    doc->m_ViewPos.SetDisplayMode(35); // the moments alone
    client->repaint();
    QApplication::processEvents();
    const QImage before = main->grab().toImage();

    doc->m_nMouseMode = 1; // selection
    CRect rect;
    view->GetClientRect(&rect);
    rect.DeflateRect(40, 40);
    CPoint at;
    ASSERT_TRUE(FindColumn(*doc, rect, at));
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, QPoint(at.x, at.y));
    QApplication::processEvents();
    ASSERT_GT(doc->m_nSelMemb, 0);
    const QImage after = main->grab().toImage();
    SavePicture(main, "zuv2-selected-member-values");

    ExpectTextKeptOnBackground(before, after, qRgb(255, 200, 200),
                               QRect(client->mapTo(main, QPoint(0, 0)), client->size()));
}

TEST(Zuv2GraphicView, F5ThenAClickOnAColumnShowsItsValuesInPlaceOnPink)
{
    RunOnPlaneSample([](CZUV2App& app, ScriptedMessageBoxes& boxes) { SelectAColumnAfterF5(app, boxes); });
}

} // namespace
