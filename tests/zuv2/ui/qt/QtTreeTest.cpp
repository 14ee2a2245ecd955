// The plane program's tree pane in a frame of the Qt backend on the
// offscreen platform: the widget shows the groups, the output load cases
// and the tables with their icons, a click on a row acts on that row's
// item, and its picture stays in the build folder for a reviewer.
#include "tests/support/TestPaths.h"
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/qt/QtUiBackend.h"
#include "framework/ui/Frame.h"
#include "framework/ui/Resources.h"
#include "tests/framework/ui/TreeItemQueries.h"
#include "zuv2/model/ViewPos.h"
#include "zuv2/ui/TView.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace zuv2;

// SetUp registers the menu under this id and LoadFrame loads the frame with it, so the two must
// agree.
constexpr UINT kPlaneTreeFrame = 129;

// The document gets two nodes, one member and two output load cases, with the second case
// selected. The view factory builds a CTView whose callback sets the grid kind, selects its table
// item and refreshes the grids; that callback is what a table row click reaches.
class QtPlaneTree : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        Node(0, 0);
        Node(60000, 0);
        Memb(0, 1);
        doc.AddComb(L"G+P", 0, 1.0);
        doc.AddComb(L"G+P+E", 0, 1.0);
        // Case 1 is "G+P+E"; the test later clicks "G+P" and expects 0.
        doc.m_ViewPos.m_nOutputLoad = 1;
        // The menu must exist before LoadFrame reads it by the frame id.
        RegisterMenu(kPlaneTreeFrame, {MenuPopup(L"表示(&V)", {MenuItem(L"再描画", 32793)})});
        CCreateContext context;
        context.m_pCurrentDoc = &target;
        // The frame takes ownership of the returned view; tree keeps only a raw pointer, valid
        // until the frame is destroyed.
        context.m_newView = [this] {
            auto v = std::make_unique<CTView>(doc, [this](int kind, int hint) {
                doc.m_GridKind = kind;
                doc.SelectTableItem(kind);
                doc.RefreshGrids(hint);
            });
            tree = v.get();
            return v;
        };
        ASSERT_TRUE(frame.LoadFrame(kPlaneTreeFrame, 0, nullptr, &context));
        frame.InitialUpdateFrame();
        frame.MoveWindow(CRect(0, 0, 260, 820));
        ASSERT_NE(tree, nullptr);
        // The case rows and item states are filled only after the frame and view exist.
        // processEvents lets the widget lay them out.
        doc.RefreshOutputLoadTree(doc.m_ViewPos.m_nOutputLoad);
        doc.UpdateTreeItemStates();
        QApplication::processEvents();
    }
    // The frame and its view go first, and pending events are delivered, before the base fixture
    // tears down the document they refer to.
    void TearDown() override
    {
        frame.DestroyWindow();
        QApplication::processEvents();
        DocumentFixture::TearDown();
    }
    HTREEITEM Item(const wchar_t* text) const { return VisibleTreeItem(*tree, text); }
    // Clicks the item's row in the widget, as the user does.
    void ClickRow(QTreeWidget* widget, HTREEITEM item)
    {
        ASSERT_NE(item, nullptr);
        tree->EnsureVisible(item);
        QApplication::processEvents();
        CRect row;
        ASSERT_TRUE(tree->GetItemRect(item, &row));
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, QPoint(60, row.top + row.Height() / 2));
        QApplication::processEvents();
    }

    CDocument target;
    CFrameWnd frame;
    CTView* tree = nullptr;
};

TEST_F(QtPlaneTree, ShowsTheTablesAndCasesAndActsOnTheRowClicked)
{
    QWidget* viewport = QtUiBackend::WidgetOf(tree);
    ASSERT_NE(viewport, nullptr);
    // The backend's widget for the view is the viewport; its parent is the QTreeWidget holding the
    // items.
    auto* widget = qobject_cast<QTreeWidget*>(viewport->parentWidget());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(widget->window()));

    // Five groups: index 0 holds the two cases added in SetUp, index 2 holds 13 tables and index 4
    // holds five.
    ASSERT_EQ(widget->topLevelItemCount(), 5);
    EXPECT_EQ(widget->topLevelItem(0)->text(0), QStringLiteral("出力荷重"));
    ASSERT_EQ(widget->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(widget->topLevelItem(0)->child(1)->text(0), QStringLiteral("G+P+E"));
    EXPECT_EQ(widget->topLevelItem(2)->childCount(), 13);
    EXPECT_EQ(widget->topLevelItem(4)->childCount(), 5);
    EXPECT_EQ(widget->topLevelItem(4)->child(4)->text(0), QStringLiteral("部材耐力"));
    for (int i = 0; i < widget->topLevelItem(2)->childCount(); ++i)
        EXPECT_FALSE(widget->topLevelItem(2)->child(i)->icon(0).isNull()) << i;
    // Filled and empty tables show different icons.
    EXPECT_NE(widget->topLevelItem(2)->child(0)->icon(0).pixmap(16, 15).toImage(),
              widget->topLevelItem(2)->child(2)->icon(0).pixmap(16, 15).toImage());

    ClickRow(widget, Item(L"部材"));
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMembers);
    EXPECT_EQ(widget->currentItem()->text(0), QStringLiteral("部材"));
    ClickRow(widget, Item(L"G+P"));
    EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, 0);
    // Clicking "荷重図" toggles bit 0 of group 1, so the value after is before ^ 1.
    const int32_t before = doc.m_ViewPos.m_nGroup[1];
    ClickRow(widget, Item(L"荷重図"));
    EXPECT_EQ(doc.m_ViewPos.m_nGroup[1], before ^ 1);
    ClickRow(widget, Item(L"Ｑ図"));
    EXPECT_EQ(doc.m_ViewPos.m_nStressComponent, 1);

    // The tree is scrolled back to its root so the saved picture starts at the top.
    tree->EnsureVisible(tree->GetRootItem());
    QApplication::processEvents();
    const QPixmap picture = widget->window()->grab();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QString::fromStdString(TestPath(ZUV_TEST_OUTPUT_DIR "/zuv2-tree.png"))));
}

} // namespace
