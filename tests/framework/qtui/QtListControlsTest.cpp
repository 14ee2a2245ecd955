// Combo boxes, list boxes and trees on Qt widgets (offscreen): after every
// fill, insertion, deletion and reset the widget holds exactly the control's
// items, selection and edit text; a change of one item changes one row of the
// widget's model (a refill would change every row, so that filling n items
// took time in n squared); programmatic changes notify nobody, a choice of
// the user still does.
#include "framework/qt/QtString.h"
#include "framework/qt/QtUiBackend.h"
#include "framework/ui/Controls.h"
#include "framework/ui/TreeCtrl.h"
#include "tests/support/CStringPrinter.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// A window holding the controls; it records the notifications they send.
class ListHost : public CWnd {
public:
    std::vector<int> codes;
    BOOL OnCommand(UINT id, int code, CWnd* control) override
    {
        if (control)
            codes.push_back(code);
        return CWnd::OnCommand(id, code, control);
    }
};

// The rows a model gained and lost, its resets and the rows whose data it
// changed, while it is watched
// (the connections go with the watcher).
struct RowChanges {
    int inserted = 0;
    int removed = 0;
    int resets = 0;
    int changed = 0;
    QObject watching;
    void Watch(QAbstractItemModel* model)
    {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &watching,
                         [this](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &watching,
                         [this](const QModelIndex&, int first, int last) { removed += last - first + 1; });
        QObject::connect(model, &QAbstractItemModel::modelReset, &watching, [this] { ++resets; });
        QObject::connect(model, &QAbstractItemModel::dataChanged, &watching,
                         [this](const QModelIndex& first, const QModelIndex& last) { changed += last.row() - first.row() + 1; });
    }
    void Clear() { inserted = removed = resets = changed = 0; }
};

// One step: what it does, and the rows it may insert and remove (-1: a
// reset, whose rows are not counted).
template <class Control>
struct ListStep {
    const char* name;
    std::function<void(Control&)> run;
    int inserted;
    int removed;
};

CString ItemText(const wchar_t* stem, int i) { return CString::Formatted(L"%ls %d", stem, i); }

class QtListControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(L"", WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
        QApplication::processEvents();
    }
    void TearDown() override
    {
        host.DestroyWindow();
        QApplication::processEvents();
    }
    template <class Control, class Check>
    void RunSteps(Control& control, QAbstractItemModel* model, const std::vector<ListStep<Control>>& steps, Check check,
                  const std::vector<int>& notifications = {})
    {
        RowChanges changes;
        changes.Watch(model);
        for (const ListStep<Control>& step : steps) {
            SCOPED_TRACE(step.name);
            changes.Clear();
            step.run(control);
            // What the widget shows at the next turn of the event loop.
            QApplication::processEvents();
            check();
            if (step.inserted >= 0) {
                EXPECT_EQ(changes.inserted, step.inserted);
                EXPECT_EQ(changes.removed, step.removed);
                EXPECT_EQ(changes.resets, 0);
            }
        }
        // Only those the control itself sends for the steps.
        EXPECT_EQ(host.codes, notifications);
        host.codes.clear();
    }
    ListHost host;
};

template <class Control>
void FillNumbered(Control& c, int n)
{
    for (int i = 0; i < n; ++i)
        c.AddString(ItemText(L"item", i));
}

template <class Control>
std::vector<ListStep<Control>> ListSteps()
{
    return {
        {"fill", [](Control& c) { FillNumbered(c, 40); }, 40, 0},
        {"insert at the front", [](Control& c) { c.InsertString(0, L"front"); }, 1, 0},
        {"insert in the middle", [](Control& c) { c.InsertString(20, L"middle"); }, 1, 0},
        {"append by index", [](Control& c) { c.InsertString(-1, L"end"); }, 1, 0},
        {"delete the first", [](Control& c) { c.DeleteString(0); }, 0, 1},
        {"delete the last", [](Control& c) { c.DeleteString(static_cast<UINT>(c.GetCount() - 1)); }, 0, 1},
        {"reset", [](Control& c) { c.ResetContent(); }, -1, -1},
        {"fill again", [](Control& c) { FillNumbered(c, 5); }, 5, 0},
    };
}

TEST_F(QtListControlsTest, AComboBoxShowsItsItemsChoiceAndEditTextAfterEveryChangeOfOneRowEach)
{
    for (DWORD style : {DWORD(CBS_DROPDOWNLIST), DWORD(CBS_DROPDOWN), DWORD(CBS_DROPDOWNLIST | CBS_SORT)}) {
        SCOPED_TRACE(style);
        CComboBox combo;
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 200, 200), &host, 100));
        auto* box = qobject_cast<QComboBox*>(QtUiBackend::WidgetOf(&combo));
        ASSERT_NE(box, nullptr);
        auto check = [&] {
            ASSERT_EQ(box->count(), combo.GetCount());
            for (int i = 0; i < combo.GetCount(); ++i)
                ASSERT_EQ(FromQString(box->itemText(i)), combo.GetLBTextValue(i)) << i;
            EXPECT_EQ(box->currentIndex(), combo.GetCurSel());
            if (box->isEditable())
                EXPECT_EQ(FromQString(box->lineEdit()->text()), combo.GetWindowTextValue());
        };
        std::vector<ListStep<CComboBox>> steps = ListSteps<CComboBox>();
        steps.insert(steps.begin() + 1,
                     {
                         {"choose", [](CComboBox& c) { c.SetCurSel(10); }, 0, 0},
                         {"insert before the choice", [](CComboBox& c) { c.InsertString(2, L"before"); }, 1, 0},
                         {"insert after the choice", [](CComboBox& c) { c.InsertString(30, L"after"); }, 1, 0},
                         {"item data moves with its item",
                          [](CComboBox& c) {
                              c.SetItemData(5, 77);
                              c.InsertString(0, L"data");
                              EXPECT_EQ(c.GetItemData(6), 77u);
                          },
                          1, 0},
                         {"delete the choice", [](CComboBox& c) { c.DeleteString(static_cast<UINT>(c.GetCurSel())); }, 0, 1},
                         {"a typed text stays while items come",
                          [](CComboBox& c) {
                              c.SetWindowText(L"typed");
                              c.AddString(L"late");
                              c.InsertString(0, L"early");
                          },
                          2, 0},
                         {"choose again", [](CComboBox& c) { c.SetCurSel(3); }, 0, 0},
                     });
        RunSteps(combo, box->model(), steps, check);
        if (style & CBS_SORT)
            for (int i = 1; i < combo.GetCount(); ++i)
                EXPECT_LE(combo.GetLBTextValue(i - 1).CompareNoCase(combo.GetLBTextValue(i)), 0);
        // The user's choice reaches the control at the row it shows.
        combo.SetCurSel(-1);
        emit box->activated(3);
        EXPECT_EQ(combo.GetCurSel(), 3);
        EXPECT_EQ(host.codes, std::vector<int>{CBN_SELCHANGE});
        host.codes.clear();
        combo.DestroyWindow();
    }
}

TEST_F(QtListControlsTest, AListBoxShowsItsItemsAndSelectionAfterEveryChangeOfOneRowEach)
{
    for (DWORD style : {DWORD(0), DWORD(LBS_EXTENDEDSEL), DWORD(LBS_SORT)}) {
        SCOPED_TRACE(style);
        CListBox list;
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 200, 200), &host, 101));
        auto* widget = qobject_cast<QListWidget*>(QtUiBackend::WidgetOf(&list));
        ASSERT_NE(widget, nullptr);
        auto check = [&] {
            ASSERT_EQ(widget->count(), list.GetCount());
            for (int i = 0; i < list.GetCount(); ++i) {
                ASSERT_EQ(FromQString(widget->item(i)->text()), list.GetTextValue(i)) << i;
                EXPECT_EQ(widget->item(i)->isSelected(), list.IsSelected(i)) << i;
            }
        };
        const bool multiple = list.IsMultipleSelection();
        std::vector<ListStep<CListBox>> steps = ListSteps<CListBox>();
        steps.insert(steps.begin() + 1,
                     {
                         {"select",
                          [multiple](CListBox& c) {
                              if (multiple) {
                                  for (int i = 10; i < 20; ++i)
                                      c.SetSel(i);
                              } else {
                                  c.SetCurSel(12);
                              }
                          },
                          0, 0},
                         {"insert before the selection", [](CListBox& c) { c.InsertString(2, L"before"); }, 1, 0},
                         {"insert within the selection", [](CListBox& c) { c.InsertString(15, L"within"); }, 1, 0},
                         {"item data moves with its item",
                          [](CListBox& c) {
                              c.SetItemData(5, 77);
                              c.InsertString(0, L"data");
                              EXPECT_EQ(c.GetItemData(6), 77u);
                          },
                          1, 0},
                         {"delete a selected item", [](CListBox& c) { c.DeleteString(14); }, 0, 1},
                     });
        RunSteps(list, widget->model(), steps, check);
        // The user's selection reaches the control at the row it shows.
        widget->clearSelection();
        host.codes.clear();
        widget->item(3)->setSelected(true);
        EXPECT_TRUE(list.IsSelected(3));
        EXPECT_EQ(list.GetSelectedIndexes(), std::vector<int>{3});
        EXPECT_FALSE(host.codes.empty());
        for (int code : host.codes)
            EXPECT_EQ(code, LBN_SELCHANGE);
        host.codes.clear();
        list.DestroyWindow();
    }
}

// The rows of a tree item and its children, depth first, with their texts.
void ShownItems(QTreeWidgetItem* row, std::wstring& out)
{
    out += FromQString(row->text(0)).GetString();
    out += row->isExpanded() && row->childCount() > 0 ? L"+" : L"";
    out += L"(";
    for (int i = 0; i < row->childCount(); ++i)
        ShownItems(row->child(i), out);
    out += L")";
}

void TreeItems(const CTreeCtrl& tree, HTREEITEM first, std::wstring& out)
{
    for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) {
        out += tree.GetItemText(item).GetString();
        out += (tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) && tree.ItemHasChildren(item) ? L"+" : L"";
        out += L"(";
        TreeItems(tree, tree.GetChildItem(item), out);
        out += L")";
    }
}

TEST_F(QtListControlsTest, ATreeShowsItsItemsAndCaretAfterEveryChangeOfOneRowEach)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT, CRect(10, 10, 300, 300), &host, 102));
    QWidget* viewport = QtUiBackend::WidgetOf(&tree);
    ASSERT_NE(viewport, nullptr);
    auto* widget = qobject_cast<QTreeWidget*>(viewport->parentWidget());
    ASSERT_NE(widget, nullptr);
    auto check = [&] {
        std::wstring shown, held;
        for (int i = 0; i < widget->topLevelItemCount(); ++i)
            ShownItems(widget->topLevelItem(i), shown);
        TreeItems(tree, tree.GetRootItem(), held);
        EXPECT_EQ(shown, held);
        QTreeWidgetItem* current = widget->currentItem();
        HTREEITEM caret = tree.GetSelectedItem();
        EXPECT_EQ(current ? FromQString(current->text(0)) : CString(), caret ? tree.GetItemText(caret) : CString());
    };
    HTREEITEM group = nullptr;
    HTREEITEM chosen = nullptr;
    HTREEITEM after = nullptr;
    std::vector<ListStep<CTreeCtrl>> steps = {
        {"a first root", [&](CTreeCtrl& t) { group = t.InsertItem(L"group"); }, -1, -1},
        {"fill", [](CTreeCtrl& t) {
             for (int i = 0; i < 40; ++i)
                 t.InsertItem(ItemText(L"root", i));
         }, 40, 0},
        {"children", [&](CTreeCtrl& t) {
             for (int i = 0; i < 10; ++i)
                 t.InsertItem(ItemText(L"child", i), group);
         }, 10, 0},
        {"expand", [&](CTreeCtrl& t) { t.Expand(group, TVE_EXPAND); }, 0, 0},
        {"choose", [&](CTreeCtrl& t) { chosen = t.GetChildItem(group); t.SelectItem(chosen); }, 0, 0},
        {"insert first", [&](CTreeCtrl& t) { t.InsertItem(L"first", TVI_ROOT, TVI_FIRST); }, 1, 0},
        {"insert after a child", [&](CTreeCtrl& t) { after = t.InsertItem(L"after", group, chosen); }, 1, 0},
        {"insert under a child", [&](CTreeCtrl& t) { t.InsertItem(L"grandchild", after); }, 1, 0},
        {"delete a root", [&](CTreeCtrl& t) { t.DeleteItem(t.GetNextSiblingItem(group)); }, 0, 1},
        {"delete a parent with its child", [&](CTreeCtrl& t) { t.DeleteItem(after); }, 0, 1},
        {"delete all", [](CTreeCtrl& t) { t.DeleteAllItems(); }, -1, -1},
        {"fill again", [](CTreeCtrl& t) {
             for (int i = 0; i < 5; ++i)
                 t.InsertItem(ItemText(L"again", i));
         }, -1, -1},
    };
    // The caret chosen, and cleared with every item.
    RunSteps(tree, widget->model(), steps, check, {TVN_SELCHANGED, TVN_SELCHANGED});
    // The width the rows need is measured when the tree asks for it.
    const int narrow = tree.GetShownContentWidth();
    tree.InsertItem(L"an item whose text is far wider than any of the others");
    EXPECT_GT(tree.GetShownContentWidth(), narrow);
}

// ---- any mix of changes ----

// Random steps over a control, the same on every run.
struct Dice {
    std::mt19937 engine{20261218};
    int Below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(engine); }
    bool OneIn(int n) { return Below(n) == 0; }
};

// The rows a list widget's selection covers, in order.
std::vector<int> SelectedRows(QListWidget* widget)
{
    std::vector<int> rows;
    for (const QItemSelectionRange& range : widget->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    return rows;
}

TEST_F(QtListControlsTest, AListBoxShowsItsItemsAndSelectionAfterAnyMixOfChanges)
{
    for (DWORD style : {DWORD(0), DWORD(LBS_EXTENDEDSEL), DWORD(LBS_MULTIPLESEL), DWORD(LBS_SORT | LBS_EXTENDEDSEL)}) {
        SCOPED_TRACE(style);
        CListBox list;
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 200, 200), &host, 101));
        auto* widget = qobject_cast<QListWidget*>(QtUiBackend::WidgetOf(&list));
        ASSERT_NE(widget, nullptr);
        RowChanges changes;
        changes.Watch(widget->model());
        int selections = 0;
        QObject::connect(widget->selectionModel(), &QItemSelectionModel::selectionChanged, &changes.watching,
                         [&selections] { ++selections; });
        Dice dice;
        FillNumbered(list, 60);
        int made = 60;
        for (int round = 0; round < 40; ++round) {
            SCOPED_TRACE(round);
            changes.Clear();
            selections = 0;
            int rowsChanged = 0;
            for (int step = 0; step < 25; ++step) {
                const int n = list.GetCount();
                switch (dice.Below(8)) {
                case 0: list.InsertString(dice.Below(n + 1), ItemText(L"new", made++)); ++rowsChanged; break;
                case 1: list.AddString(ItemText(L"added", made++)); ++rowsChanged; break;
                case 2:
                    if (n > 0 && list.DeleteString(static_cast<UINT>(dice.Below(n))) != LB_ERR)
                        ++rowsChanged;
                    break;
                case 3: list.SetSel(dice.OneIn(10) ? -1 : dice.Below(n), dice.OneIn(3) ? FALSE : TRUE); break;
                case 4: list.SetCurSel(dice.OneIn(10) ? -1 : dice.Below(n)); break;
                case 5: list.SetTopIndex(dice.Below(n)); break;
                default:
                    for (int i = dice.Below(n), k = 0; k < 6 && i < n; ++k, i += 2)
                        list.SetSel(i, TRUE);
                    break;
                }
            }
            // Shown when the widget paints, or at the next turn of the loop.
            if (round % 2 == 0)
                widget->viewport()->repaint();
            else
                QApplication::processEvents();
            ASSERT_EQ(widget->count(), list.GetCount());
            for (int i = 0; i < list.GetCount(); ++i)
                ASSERT_EQ(FromQString(widget->item(i)->text()), list.GetTextValue(i)) << i;
            EXPECT_EQ(SelectedRows(widget), list.GetSelectedIndexes());
            if (!list.IsMultipleSelection() && list.GetCurSel() >= 0)
                EXPECT_TRUE(widget->item(list.GetCurSel())->isSelected());
            // Each item change is one row; the selections of a round are
            // shown at once (cleared, then set), never item by item.
            EXPECT_EQ(changes.inserted + changes.removed, rowsChanged);
            EXPECT_EQ(changes.resets, 0);
            EXPECT_LE(selections, 2 + rowsChanged);
        }
        EXPECT_TRUE(host.codes.empty()) << "programmatic changes notify nobody";
        // The user's Ctrl+click adds to a selection the program made.
        if (style & LBS_EXTENDEDSEL) {
            list.SetSel(-1, FALSE);
            list.SetSel(1);
            list.SetSel(3);
            QApplication::processEvents();
            widget->scrollToItem(widget->item(5));
            QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              widget->visualItemRect(widget->item(5)).center());
            EXPECT_EQ(list.GetSelectedIndexes(), (std::vector<int>{1, 3, 5}));
            EXPECT_FALSE(host.codes.empty());
            host.codes.clear();
        }
        list.DestroyWindow();
    }
}

TEST_F(QtListControlsTest, AComboBoxShowsItsItemsChoiceAndTextAfterAnyMixOfChanges)
{
    for (DWORD style : {DWORD(CBS_DROPDOWNLIST), DWORD(CBS_DROPDOWN)}) {
        SCOPED_TRACE(style);
        CComboBox combo;
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 200, 200), &host, 100));
        auto* box = qobject_cast<QComboBox*>(QtUiBackend::WidgetOf(&combo));
        ASSERT_NE(box, nullptr);
        RowChanges changes;
        changes.Watch(box->model());
        Dice dice;
        FillNumbered(combo, 50);
        int made = 50;
        for (int step = 0; step < 600; ++step) {
            SCOPED_TRACE(step);
            changes.Clear();
            const int n = combo.GetCount();
            int rows = 0;
            const QString prefix = box->completer() ? box->completer()->completionPrefix() : QString();
            bool chosen = false;
            switch (dice.Below(6)) {
            case 0: combo.InsertString(dice.Below(n + 1), ItemText(L"new", made++)); rows = 1; break;
            case 1:
                if (n > 0)
                    rows = combo.DeleteString(static_cast<UINT>(dice.Below(n))) != CB_ERR;
                break;
            case 2: combo.SetWindowText(ItemText(L"typed", step)); break;
            default:
                combo.SetCurSel(dice.OneIn(8) ? -1 : dice.Below(n));
                chosen = true;
                break;
            }
            ASSERT_EQ(box->count(), combo.GetCount());
            for (int i = 0; i < combo.GetCount(); ++i)
                ASSERT_EQ(FromQString(box->itemText(i)), combo.GetLBTextValue(i)) << i;
            EXPECT_EQ(box->currentIndex(), combo.GetCurSel());
            if (box->isEditable())
                EXPECT_EQ(FromQString(box->lineEdit()->text()), combo.GetWindowTextValue());
            EXPECT_EQ(changes.inserted + changes.removed, rows);
            EXPECT_EQ(changes.resets, 0);
            // A choice made by the program searches no completions (which
            // looks at every item).
            if (QCompleter* completer = box->completer(); completer && chosen)
                ASSERT_EQ(completer->completionPrefix(), prefix);
        }
        EXPECT_TRUE(host.codes.empty());
        combo.DestroyWindow();
    }
}

// The colour of each of the tree's images, and the image an icon shows.
const QColor kImageColours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

int ImageShown(const QIcon& icon)
{
    if (icon.isNull())
        return -1;
    const QColor centre = icon.pixmap(QSize(12, 12)).toImage().pixelColor(6, 6);
    for (int i = 0; i < 4; ++i)
        if (centre == kImageColours[i])
            return i;
    return -2;
}

// Four square images of the given side, each of one of those colours.
void MakeColourImages(CImageList& images, int side = 12)
{
    images.Create(side, side, RGB(255, 0, 255));
    std::vector<COLORREF> pixels;
    for (int y = 0; y < side; ++y)
        for (const QColor& c : kImageColours)
            for (int x = 0; x < side; ++x)
                pixels.push_back(RGB(c.red(), c.green(), c.blue()));
    CBitmap strip;
    strip.CreateBitmap(4 * side, side, pixels.data());
    images.Add(strip);
}

TEST_F(QtListControlsTest, ATreeShowsItsItemsImagesCaretAndScrollRowAfterAnyMixOfChanges)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS,
                            CRect(10, 10, 300, 300), &host, 102));
    CImageList images;
    MakeColourImages(images);
    tree.SetImageList(&images);
    QWidget* viewport = QtUiBackend::WidgetOf(&tree);
    ASSERT_NE(viewport, nullptr);
    auto* widget = qobject_cast<QTreeWidget*>(viewport->parentWidget());
    ASSERT_NE(widget, nullptr);

    std::vector<HTREEITEM> items;
    Dice dice;
    int made = 0;
    auto any = [&]() -> HTREEITEM { return items.empty() ? nullptr : items[static_cast<size_t>(dice.Below(static_cast<int>(items.size())))]; };
    auto forget = [&](HTREEITEM gone) {
        // The item and its descendants: those no longer in the tree.
        items.erase(std::remove_if(items.begin(), items.end(), [&](HTREEITEM h) { return h == gone || !tree.IsItem(h); }),
                    items.end());
    };
    for (int i = 0; i < 30; ++i)
        items.push_back(tree.InsertItem(ItemText(L"item", made++), dice.Below(4), dice.Below(4)));
    RowChanges changes;
    changes.Watch(widget->model());
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        changes.Clear();
        // Rows whose text or image a step may change: the item's own, and
        // the former and the new caret's.
        int updates = 0;
        for (int step = 0; step < 12; ++step) {
            switch (dice.Below(9)) {
            case 0: {
                HTREEITEM parent = dice.OneIn(3) ? TVI_ROOT : any();
                HTREEITEM after = dice.OneIn(2) ? TVI_LAST : dice.OneIn(2) ? TVI_FIRST : tree.GetChildItem(parent);
                items.push_back(tree.InsertItem(ItemText(L"item", made++), dice.Below(4), dice.Below(4), parent, after));
                break;
            }
            case 1:
                if (HTREEITEM gone = any(); gone && dice.OneIn(2)) {
                    tree.DeleteItem(gone);
                    forget(gone);
                    updates += 2;
                }
                break;
            case 2:
                if (HTREEITEM h = any()) {
                    tree.SetItemText(h, ItemText(L"text", made++));
                    ++updates;
                }
                break;
            case 3:
                if (HTREEITEM h = any()) {
                    tree.SetItemImage(h, dice.Below(4), dice.Below(4));
                    ++updates;
                }
                break;
            case 4:
            case 5:
                if (HTREEITEM h = any()) {
                    tree.Expand(h, dice.OneIn(3) ? TVE_COLLAPSE : TVE_TOGGLE);
                    updates += 2;
                }
                break;
            case 6:
                tree.SelectItem(dice.OneIn(6) ? nullptr : any());
                updates += 2;
                break;
            case 7: tree.SetScrollRow(dice.Below(60)); break;
            default:
                if (HTREEITEM h = any())
                    tree.SetCheck(h, dice.OneIn(2));
                break;
            }
        }
        QApplication::processEvents();
        std::wstring shown, held;
        for (int i = 0; i < widget->topLevelItemCount(); ++i)
            ShownItems(widget->topLevelItem(i), shown);
        TreeItems(tree, tree.GetRootItem(), held);
        ASSERT_EQ(shown, held);
        EXPECT_EQ(tree.GetCount(), static_cast<UINT>(items.size()));
        // Every row shows its item's image, the caret its selected one.
        QTreeWidgetItemIterator row(widget);
        for (HTREEITEM item = tree.GetRootItem(); item && *row; ++row) {
            int image = 0, selected = 0;
            tree.GetItemImage(item, image, selected);
            EXPECT_EQ(ImageShown((*row)->icon(0)), item == tree.GetSelectedItem() ? selected : image)
                << tree.GetItemText(item).ToUtf8();
            // The next item depth first, as the iterator walks the rows.
            if (HTREEITEM child = tree.GetChildItem(item)) {
                item = child;
                continue;
            }
            while (item && !tree.GetNextSiblingItem(item))
                item = tree.GetParentItem(item);
            if (item)
                item = tree.GetNextSiblingItem(item);
        }
        QTreeWidgetItem* current = widget->currentItem();
        HTREEITEM caret = tree.GetSelectedItem();
        EXPECT_EQ(current ? FromQString(current->text(0)) : CString(), caret ? tree.GetItemText(caret) : CString());
        EXPECT_EQ(widget->verticalScrollBar()->value(), tree.GetScrollRow());
        // The rows the tree counts are those it shows: the scroll row stops
        // where the last row fills the view.
        int visible = 0;
        for (HTREEITEM h = tree.GetRootItem(); h; h = tree.GetNextVisibleItem(h))
            ++visible;
        CRect client;
        tree.GetClientRect(&client);
        const int scrolled = tree.GetScrollRow();
        tree.SetScrollRow(1 << 20);
        EXPECT_EQ(tree.GetScrollRow(), std::max(0, visible - std::max(1, client.Height() / tree.GetItemHeight())));
        tree.SetScrollRow(scrolled);
        // A change of one item changes its row only.
        EXPECT_LE(changes.changed, updates);
    }
}

// The widget gives every row the height of its first: a first row of
// another height (a text in another script, an image more or less, another
// first item) changes every row's, and the tree's rows follow, so that the
// scroll row, a hit test and a click mean the row the widget shows.
TEST_F(QtListControlsTest, ATreesRowsKeepTheWidgetsHeightWhenItsFirstRowChanges)
{
    struct Case {
        const char* name;
        const wchar_t* first; // the first item's text before the change
        std::function<void(CTreeCtrl&)> change;
    };
    CImageList tall;
    MakeColourImages(tall, 32);
    CFont big;
    LOGFONT lf{};
    lf.lfHeight = -24;
    big.CreateFontIndirect(&lf);
    const Case cases[] = {
        {"a first item renamed from Japanese to Latin", L"柱0",
         [](CTreeCtrl& t) { t.SetItemText(t.GetRootItem(), L"item0"); }},
        {"a first item renamed from Latin to Japanese", L"item 0",
         [](CTreeCtrl& t) { t.SetItemText(t.GetRootItem(), L"柱0"); }},
        {"a Japanese first item deleted", L"柱0", [](CTreeCtrl& t) { t.DeleteItem(t.GetRootItem()); }},
        {"a Japanese first item inserted", L"item 0", [](CTreeCtrl& t) { t.InsertItem(L"柱", TVI_ROOT, TVI_FIRST); }},
        // An image beyond the list shows none.
        {"a first item's image taken away", L"item 0", [](CTreeCtrl& t) { t.SetItemImage(t.GetRootItem(), 9, 9); }},
        {"taller images", L"item 0", [&tall](CTreeCtrl& t) { t.SetImageList(&tall); }},
        {"a larger font", L"item 0", [&big](CTreeCtrl& t) { t.SetFont(&big); }},
    };
    // Without images, with images lower than a line of text, and higher.
    for (int side : {0, 12, 32}) {
        CImageList images;
        if (side)
            MakeColourImages(images, side);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", images of " + std::to_string(side));
            CTreeCtrl tree;
            ASSERT_TRUE(
                tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT, CRect(0, 0, 300, 300), &host, 102));
            if (side)
                tree.SetImageList(&images);
            auto* widget = qobject_cast<QTreeWidget*>(QtUiBackend::WidgetOf(&tree)->parentWidget());
            ASSERT_NE(widget, nullptr);
            tree.InsertItem(c.first);
            for (int i = 1; i < 14; ++i)
                tree.InsertItem(ItemText(L"item", i));
            QApplication::processEvents();
            c.change(tree);
            QApplication::processEvents();
            // The rows the tree and the widget show, item by item.
            auto expectSameRows = [&](const char* when) {
                SCOPED_TRACE(when);
                EXPECT_EQ(tree.GetScrollRow(), widget->verticalScrollBar()->value());
                QTreeWidgetItem* top = widget->itemAt(QPoint(5, 1));
                EXPECT_EQ(tree.GetItemText(tree.GetFirstVisibleItem()), top ? FromQString(top->text(0)) : CString());
                // The item under the middle of each row shown (of the part
                // shown, for the last).
                std::vector<CString> shown, hit;
                const QRect viewport = widget->viewport()->rect();
                for (QTreeWidgetItem* row = top; row; row = widget->itemBelow(row)) {
                    const QRect rect = widget->visualItemRect(row).intersected(viewport);
                    if (rect.isEmpty())
                        break;
                    shown.push_back(FromQString(row->text(0)));
                    hit.push_back(tree.GetItemText(tree.HitTest(CPoint(40, rect.center().y()))));
                }
                EXPECT_EQ(hit, shown);
                // A click on the second row shown makes its item the caret.
                if (QTreeWidgetItem* second = top ? widget->itemBelow(top) : nullptr) {
                    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                                      QPoint(40, widget->visualItemRect(second).center().y()));
                    QApplication::processEvents();
                    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), FromQString(second->text(0)));
                }
            };
            expectSameRows("at the top");
            tree.SetScrollRow(1 << 20);
            QApplication::processEvents();
            expectSameRows("scrolled to the end");
            // The last item scrolled into view is shown whole.
            tree.SetScrollRow(0);
            HTREEITEM last = tree.GetRootItem();
            while (tree.GetNextSiblingItem(last))
                last = tree.GetNextSiblingItem(last);
            tree.EnsureVisible(last);
            QApplication::processEvents();
            QTreeWidgetItem* lastRow = widget->topLevelItem(widget->topLevelItemCount() - 1);
            EXPECT_TRUE(widget->viewport()->rect().contains(widget->visualItemRect(lastRow)));
            expectSameRows("the last item scrolled into view");
            tree.DestroyWindow();
        }
    }
}

// Items that come and go one by one, each the caret when it comes or goes,
// leave the widget to lay its rows out again once the changes stop: laid
// out at each change (to show the current row), n changes took time in n
// squared. The widget's scroll range follows each layout that changes the
// number of rows.
TEST_F(QtListControlsTest, ATreesWidgetLaysItsRowsOutOnceAfterItemsComeAndGoOneByOne)
{
    struct Case {
        const char* name;
        std::function<void(CTreeCtrl&, std::vector<HTREEITEM>&)> change;
    };
    const Case cases[] = {
        {"deleted from the last",
         [](CTreeCtrl& t, std::vector<HTREEITEM>& roots) {
             for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
                 t.SelectItem(*root);
                 t.DeleteItem(*root);
             }
         }},
        {"deleted from the first",
         [](CTreeCtrl& t, std::vector<HTREEITEM>& roots) {
             for (HTREEITEM root : roots) {
                 t.SelectItem(root);
                 t.DeleteItem(root);
             }
         }},
        {"inserted at the front",
         [](CTreeCtrl& t, std::vector<HTREEITEM>&) {
             for (int i = 0; i < 100; ++i)
                 t.SelectItem(t.InsertItem(ItemText(L"new", i), TVI_ROOT, TVI_FIRST));
         }},
        {"inserted at the end",
         [](CTreeCtrl& t, std::vector<HTREEITEM>&) {
             for (int i = 0; i < 100; ++i)
                 t.SelectItem(t.InsertItem(ItemText(L"new", i)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTreeCtrl tree;
        ASSERT_TRUE(
            tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT, CRect(0, 0, 300, 300), &host, 102));
        auto* widget = qobject_cast<QTreeWidget*>(QtUiBackend::WidgetOf(&tree)->parentWidget());
        ASSERT_NE(widget, nullptr);
        std::vector<HTREEITEM> roots;
        for (int i = 0; i < 100; ++i) {
            roots.push_back(tree.InsertItem(ItemText(L"root", i)));
            tree.InsertItem(ItemText(L"child", i), roots.back());
        }
        QApplication::processEvents();
        int layouts = 0;
        QObject counting;
        QObject::connect(widget->verticalScrollBar(), &QScrollBar::rangeChanged, &counting, [&layouts] { ++layouts; });
        c.change(tree, roots);
        EXPECT_LE(layouts, 1);
        // Then it shows the tree's caret and scroll row.
        QApplication::processEvents();
        QTreeWidgetItem* current = widget->currentItem();
        HTREEITEM caret = tree.GetSelectedItem();
        EXPECT_EQ(current ? FromQString(current->text(0)) : CString(), caret ? tree.GetItemText(caret) : CString());
        EXPECT_EQ(widget->verticalScrollBar()->value(), tree.GetScrollRow());
        tree.DestroyWindow();
    }
}

} // namespace
