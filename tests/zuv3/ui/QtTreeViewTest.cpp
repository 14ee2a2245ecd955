// The tree pane of the program on Qt's offscreen platform: it shows the
// bundled sample's output load cases and tables, a click on a row acts on
// the item the tree means by it, and a picture of it goes into the build
// folder for a reviewer.
#include "tests/zuv3/ui/QtSample.h"
#include "tests/zuv3/ui/QtSupport.h"
#include "tests/zuv3/ui/UiFixture.h"
#include "tests/zuv_ui/qt/PaneFitCheck.h"

#include "apps/zuv3/Zuv3Main.h"
#include "framework/base/File.h"
#include "tests/support/TestFolder.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/TView.h"
#include "zuv3/ui/ZUV3App.h"

#include <QMainWindow>
#include <QTest>

#include <algorithm>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWheelEvent>

namespace {

// The first visible item with the text.
HTREEITEM FindItem(const CTView& tree, const wchar_t* text)
{
    for (HTREEITEM i = tree.GetRootItem(); i; i = tree.GetNextVisibleItem(i))
        if (tree.GetItemText(i) == text)
            return i;
    return nullptr;
}

// Clicks the item's row in the widget, as the user does.
void ClickRow(CTView& tree, QWidget* viewport, HTREEITEM item)
{
    ASSERT_NE(item, nullptr);
    tree.EnsureVisible(item);
    QApplication::processEvents();
    CRect row;
    ASSERT_TRUE(tree.GetItemRect(item, &row));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(60, row.top + row.Height() / 2));
}

void DriveTree(CZUV3App& app)
{
    CMainFrame* frame = app.GetMainFrame();
    CZUV3Doc* doc = app.GetDocument();
    ASSERT_TRUE(frame && doc);
    auto* main = qobject_cast<QMainWindow*>(WindowOf(frame));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
    auto* tree = dynamic_cast<CTView*>(frame->TreePane());
    ASSERT_NE(tree, nullptr);
    QWidget* viewport = QtUiBackend::WidgetOf(tree);
    ASSERT_NE(viewport, nullptr);
    auto* widget = qobject_cast<QTreeWidget*>(viewport->parentWidget());
    ASSERT_NE(widget, nullptr);

    // The widget shows the tree's groups, the sample's cases and its tables.
    ASSERT_EQ(widget->topLevelItemCount(), 5);
    EXPECT_EQ(widget->topLevelItem(0)->text(0), QStringLiteral("出力荷重"));
    HTREEITEM loads = tree->GetRootItem();
    int cases = 0;
    for (HTREEITEM c = tree->GetChildItem(loads); c; c = tree->GetNextSiblingItem(c))
        ++cases;
    EXPECT_EQ(cases, doc->GetRecordCount<CComb>());
    EXPECT_EQ(widget->topLevelItem(0)->childCount(), cases);
    EXPECT_EQ(widget->topLevelItem(2)->child(1)->text(0), QStringLiteral("部材"));
    EXPECT_FALSE(widget->topLevelItem(2)->child(0)->icon(0).isNull());

    // "部材": the grid's table is the member table, the graphic view stays
    // the active one.
    ClickRow(*tree, viewport, FindItem(*tree, L"部材"));
    EXPECT_EQ(doc->m_GridKind, 1);
    EXPECT_EQ(frame->GetActiveView(), frame->GraphicPane());
    EXPECT_EQ(widget->currentItem()->text(0), QStringLiteral("部材"));
    // "Ｍ値" turns bit 3 of the stress word over.
    const int32_t before = doc->m_ViewPos.m_nGroup[3];
    ClickRow(*tree, viewport, FindItem(*tree, L"Ｍ値"));
    EXPECT_EQ(doc->m_ViewPos.m_nGroup[3], before ^ 0b1000);
    // "Ｑ図" is the diagram kind.
    ClickRow(*tree, viewport, FindItem(*tree, L"Ｑ図"));
    EXPECT_EQ(doc->m_ViewPos.m_nStressComponent, 1);

    tree->EnsureVisible(tree->GetRootItem());
    SavePicture(widget, "zuv3-tree");
}

// The rows the widget shows whole now, top to bottom: where it paints each
// and the tree's item it stands for (the peer keeps the handle with the row).
// A row may run on past the pane's right edge (its text is whole, the tree
// scrolls sideways).
std::vector<std::pair<QRect, HTREEITEM>> ShownRows(QTreeWidget* widget)
{
    std::vector<std::pair<QRect, HTREEITEM>> rows;
    const QRect area = widget->viewport()->rect();
    for (QTreeWidgetItemIterator it(widget); *it; ++it) {
        const QRect r = widget->visualItemRect(*it);
        if (r.isValid() && r.top() >= area.top() && r.bottom() <= area.bottom() && r.left() < area.right())
            rows.emplace_back(r, reinterpret_cast<HTREEITEM>((*it)->data(0, Qt::UserRole).value<quintptr>()));
    }
    return rows;
}

// Clicks the centre of every row the widget shows and checks that the item
// of that row is the one acted on, and that the click leaves the scrolling
// as it was.
void ClickEveryShownRow(CTView& tree, QTreeWidget* widget, CZUV3Doc& doc, const char* when)
{
    const std::vector<std::pair<QRect, HTREEITEM>> rows = ShownRows(widget);
    ASSERT_GE(rows.size(), 10u) << when;
    const int scroll = widget->verticalScrollBar()->value();
    for (const auto& [rect, item] : rows) {
        const std::string what = std::string(when) + ": " + tree.GetItemText(item).ToUtf8();
        ASSERT_TRUE(tree.IsItem(item)) << what;
        const bool checked = tree.GetCheck(item) != FALSE;
        int image = 0, selected = 0;
        tree.GetItemImage(item, image, selected);
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                          QPoint(std::min(rect.center().x(), widget->viewport()->width() / 2), rect.center().y()));
        QApplication::processEvents();
        EXPECT_EQ(tree.GetSelectedItem(), item) << what;
        int after = 0;
        tree.GetItemImage(item, after, selected);
        switch (image) {
        case CTView::kSwitchOff:
        case CTView::kSwitchOn: EXPECT_NE(tree.GetCheck(item) != FALSE, checked) << what; break;
        case CTView::kDiagramOff:
        case CTView::kDiagramOn: EXPECT_EQ(after, CTView::kDiagramOn) << what; break;
        case CTView::kLoadOff:
        case CTView::kLoadOn: EXPECT_EQ(after, CTView::kLoadOn) << what; break;
        case CTView::kTableEmpty:
        case CTView::kTableFilled:
            EXPECT_EQ(doc.m_GridKind, static_cast<int>(tree.GetItemData(item)) - CTView::kTableData) << what;
            break;
        default: break;
        }
        EXPECT_EQ(widget->verticalScrollBar()->value(), scroll) << what << ": the click scrolled the tree";
        EXPECT_EQ(widget->visualItemRect(widget->currentItem()), rect) << what;
    }
}

void ClickEveryRow(CZUV3App& app)
{
    CMainFrame* frame = app.GetMainFrame();
    CZUV3Doc* doc = app.GetDocument();
    ASSERT_TRUE(frame && doc);
    auto* main = qobject_cast<QMainWindow*>(WindowOf(frame));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
    auto* tree = dynamic_cast<CTView*>(frame->TreePane());
    ASSERT_NE(tree, nullptr);
    auto* widget = qobject_cast<QTreeWidget*>(QtUiBackend::WidgetOf(tree)->parentWidget());
    ASSERT_NE(widget, nullptr);
    QApplication::processEvents();
    // The tree opens on its selected row (the table the grid shows), at its
    // top or scrolled just far enough to show that row.
    const QRect selected = widget->visualItemRect(widget->currentItem());
    EXPECT_TRUE(widget->viewport()->rect().contains(selected));
    EXPECT_TRUE(widget->verticalScrollBar()->value() == 0 ||
                selected.bottom() + selected.height() > widget->viewport()->rect().bottom());
    EXPECT_EQ(tree->GetScrollRow(), widget->verticalScrollBar()->value());

    // A window too low for every row: the tree scrolls.
    main->resize(1000, 560);
    QApplication::processEvents();
    ClickEveryShownRow(*tree, widget, *doc, "at the top");

    // The wheel scrolls the rows; the tree keeps the scrolling and a click
    // acts on the row under it.
    const QPoint inside = widget->viewport()->rect().center();
    QWheelEvent wheel(inside, widget->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -360), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget->viewport(), &wheel);
    QApplication::processEvents();
    const int scrolled = widget->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    EXPECT_EQ(tree->GetScrollRow(), scrolled);
    ClickEveryShownRow(*tree, widget, *doc, "scrolled");
    EXPECT_EQ(widget->verticalScrollBar()->value(), scrolled);
}

// In a pane of the default width every item of the tree shows whole, as
// the grid font's real metrics lay it out.
TEST(Zuv3TreePane, EveryItemShowsWholeAtTheDefaultWidth)
{
    ScriptedMessageBoxes boxes;
    RunOnSample(boxes, [](CZUV3App& app, const CString&) {
        ASSERT_NE(app.GetMainFrame(), nullptr);
        ExpectTreePaneShowsItemsWhole(*app.GetMainFrame());
    });
}

} // namespace

TEST(Zuv3TreePane, ClickingEveryShownRowScrolledOrNotActsOnThatRow)
{
    ScriptedMessageBoxes boxes;
    RunOnSample(boxes, [](CZUV3App& app, const CString&) { ClickEveryRow(app); });
}

TEST(Zuv3TreePane, ShowsTheSampleAndActsOnTheRowClicked)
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
        app.GetDocument()->m_bBackup = FALSE;
        DriveTree(app);
        if (CMainFrame* frame = app.GetMainFrame(); frame && frame->IsCreated()) {
            boxes.Plan(IDNO); // the display changes are not saved
            frame->OnClose();
        }
    });
    SetProgramFolder(CString());
    EXPECT_TRUE(ran);
    EXPECT_EQ(code, 0);
}
