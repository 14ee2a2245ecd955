// Filling and changing list-like controls on Qt widgets (offscreen), one
// call per item through the framework: a combo box, a list box and a tree
// filled with n items; a list box's selection of every other item, the
// current item of a list box and of a combo box moved over every item, a
// tree's text, image and deletion of every item (its roots also from the
// last, with the caret on them or elsewhere, and its texts and images also
// from the last); ZUV2's text import of n
// section lines in its Qt main window (whose toolbar's section box shows
// every section), with Undo and Redo, and its equal-displacement dialog
// opened on a frame of n selected nodes. Each change reaches its widget on
// its own (or with the others of its turn of the event loop), so the times
// grow in proportion to n.
#include "apps/zuv2/Zuv2Main.h"
#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/qt/QtUiBackend.h"
#include "framework/ui/Controls.h"
#include "framework/ui/TreeCtrl.h"
#include "tests/support/ScopedProfile.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/ui/MainFrame.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2App.h"
#include "zuv_ui/WindowIds.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

namespace {

QtUiBackend* g_backend = nullptr;

CString ItemText(int i) { return CString::Formatted(L"S%d", i); }

// A window holding the control under test, shown.
struct Host {
    CWnd wnd;
    Host() { wnd.Create(L"", WS_VISIBLE, CRect(0, 0, 400, 400), nullptr, 0); }
    ~Host()
    {
        wnd.DestroyWindow();
        QApplication::processEvents();
    }
};

template <class Control>
void FillList(benchmark::State& state, DWORD style)
{
    Host host;
    Control control;
    control.Create(WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 200, 300), &host.wnd, 100);
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        control.ResetContent();
        for (int i = 0; i < n; ++i)
            control.AddString(ItemText(i));
        control.SetCurSel(n / 2);
        QApplication::processEvents();
    }
    state.counters["items"] = control.GetCount();
    state.counters["widget_items"] = static_cast<double>(
        QtUiBackend::WidgetOf(&control)->property("count").toInt());
}

void BM_ComboBoxFill(benchmark::State& state) { FillList<CComboBox>(state, CBS_DROPDOWN); }
void BM_ListBoxFill(benchmark::State& state) { FillList<CListBox>(state, 0); }

// Until the widgets are idle: work put off to the next turn of the event
// loop may put off more (a layout, then a paint), which would else be timed
// with the next change.
void Settle()
{
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();
}

// A tree of n items in groups of the given size: a root and its children
// (closed). Answers the last root.
HTREEITEM FillGroups(CTreeCtrl& tree, int n, int size)
{
    tree.DeleteAllItems();
    HTREEITEM group = nullptr;
    for (int i = 0; i < n; ++i) {
        if (i % size == 0)
            group = tree.InsertItem(ItemText(i));
        else
            tree.InsertItem(ItemText(i), group);
    }
    return group;
}

// A tree of n items: roots with 99 children each, the first root open.
void FillTree(CTreeCtrl& tree, int n)
{
    FillGroups(tree, n, 100);
    tree.Expand(tree.GetRootItem(), TVE_EXPAND);
    Settle();
}

void BM_TreeFill(benchmark::State& state)
{
    Host host;
    CTreeCtrl tree;
    tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT, CRect(10, 10, 200, 300), &host.wnd, 100);
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state)
        FillTree(tree, n);
    state.counters["items"] = tree.GetCount();
}

// ZUV2's program folder and a copy of its sample in a folder of its own.
struct Zuv2Sample {
    ScopedProfile profile;
    QTemporaryDir folder;
    CString path = CString::FromUtf8(folder.path().toStdString() + "/");
    CString sample = path + L"Sample2.zu2";
    Zuv2Sample()
    {
        const CString resources = CString::FromUtf8(ZUV2_RESOURCE_DIR "/");
        SetProgramFolder(resources);
        CFile::ReplaceWithCopy(sample, resources + L"samples/Sample2.zu2");
    }
    ~Zuv2Sample() { SetProgramFolder(CString()); }
};

// ZUV2 on a copy of its sample; the import of n section lines, its Undo and
// its Redo, each timed to the section box showing its sections.
void BM_Zuv2SectionImport(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Zuv2Sample copy;
    const CString& path = copy.path;
    const CString& sample = copy.sample;
    QTemporaryDir& folder = copy.folder;
    {
        std::ofstream text((folder.path() + QStringLiteral("/sections.csv")).toStdString());
        text << "Section\n";
        for (int i = 1; i <= n; ++i)
            text << i << ",S" << i << "\n";
    }
    for (auto _ : state) {
        double import = 0, undo = 0, redo = 0;
        int shown = 0, sections = 0;
        RunZuv2(*g_backend, {sample}, [&](zuv2::CZUV2App& app) {
            zuv2::CMainFrame* frame = app.GetMainFrame();
            zuv2::CZUV2Doc* doc = app.GetDocument();
            doc->m_bBackup = FALSE;
            // The file chosen in place of the program's file dialog.
            zuv2::CommandDialogs dialogs = zuv2::GetCommandDialogs();
            dialogs.askImportFile = [&path](CString& file) {
                file = path + L"sections.csv";
                return true;
            };
            zuv2::SetCommandDialogs(dialogs);
            QApplication::processEvents();
            const auto timed = [&](UINT command) {
                const auto start = std::chrono::steady_clock::now();
                frame->OnCommand(command, CN_COMMAND, nullptr);
                QApplication::processEvents();
                return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            };
            import = timed(zuv2ui::ID_FILE_IMPORT_TEXT);
            undo = timed(ID_EDIT_UNDO);
            redo = timed(ID_EDIT_REDO);
            sections = doc->GetRecordCount<zuv2::CSect>();
            if (auto* box = qobject_cast<QComboBox*>(QtUiBackend::WidgetOf(frame->Combo(zuvui::ID_COMBO_SECTION))))
                shown = box->count();
            doc->SetModifiedFlag(FALSE);
            frame->OnClose();
        });
        state.SetIterationTime(import + undo + redo);
        state.counters["import_s"] = import;
        state.counters["undo_s"] = undo;
        state.counters["redo_s"] = redo;
        state.counters["sections"] = sections;
        state.counters["box_items"] = shown;
    }
}

double SecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    // What the widget shows at the next turn of the event loop.
    QApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class Control>
void Fill(Control& control, int n)
{
    control.ResetContent();
    for (int i = 0; i < n; ++i)
        control.AddString(ItemText(i));
    QApplication::processEvents();
}

void BM_ListBoxSelectEveryOther(benchmark::State& state)
{
    Host host;
    CListBox list;
    list.Create(WS_CHILD | WS_VISIBLE | LBS_EXTENDEDSEL, CRect(10, 10, 200, 300), &host.wnd, 100);
    const int n = static_cast<int>(state.range(0));
    Fill(list, n);
    auto* widget = static_cast<QListWidget*>(QtUiBackend::WidgetOf(&list));
    for (auto _ : state) {
        list.SetSel(-1, FALSE);
        QApplication::processEvents();
        state.SetIterationTime(SecondsOf([&] {
            for (int i = 0; i < n; i += 2)
                list.SetSel(i, TRUE);
        }));
    }
    state.counters["selected"] = list.GetSelCount();
    state.counters["widget_selected"] = static_cast<double>(widget->selectionModel()->selectedIndexes().size());
}

template <class Control>
void MoveCurrent(benchmark::State& state, Control& control, QWidget* widget)
{
    const int n = static_cast<int>(state.range(0));
    Fill(control, n);
    for (auto _ : state)
        state.SetIterationTime(SecondsOf([&] {
            for (int i = 0; i < n; ++i)
                control.SetCurSel(i);
        }));
    state.counters["current"] = control.GetCurSel();
    if (auto* box = qobject_cast<QComboBox*>(widget))
        state.counters["widget_current"] = box->currentIndex();
    else if (auto* list = qobject_cast<QListWidget*>(widget))
        state.counters["widget_current"] = list->selectionModel()->selectedIndexes().value(0).row();
}

void BM_ListBoxCurSel(benchmark::State& state)
{
    Host host;
    CListBox list;
    list.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 300), &host.wnd, 100);
    MoveCurrent(state, list, QtUiBackend::WidgetOf(&list));
}

void BM_ComboBoxCurSel(benchmark::State& state)
{
    Host host;
    CComboBox combo;
    combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(10, 10, 200, 300), &host.wnd, 100);
    MoveCurrent(state, combo, QtUiBackend::WidgetOf(&combo));
}

// Every item of the tree, parents before their children.
void ForEachItem(CTreeCtrl& tree, const std::function<void(HTREEITEM)>& visit)
{
    for (HTREEITEM root = tree.GetRootItem(); root; root = tree.GetNextSiblingItem(root)) {
        visit(root);
        for (HTREEITEM child = tree.GetChildItem(root); child; child = tree.GetNextSiblingItem(child))
            visit(child);
    }
}

// The tree's image list: two images of 16 by 16 pixels.
struct TreeImages {
    CImageList list;
    TreeImages()
    {
        list.Create(16, 16, RGB(255, 0, 255));
        std::vector<COLORREF> pixels(32 * 16, RGB(0, 0, 255));
        CBitmap strip;
        strip.CreateBitmap(32, 16, pixels.data());
        list.Add(strip);
    }
};

// A tree of n items: n/2 roots with one child each, all shown (the
// children closed), the caret on the last root and the view scrolled to it.
void FillPairs(CTreeCtrl& tree, int n)
{
    tree.SelectItem(FillGroups(tree, n, 2));
    Settle();
}

void TreeBench(benchmark::State& state, const std::function<void(CTreeCtrl&)>& change,
               void (*fill)(CTreeCtrl&, int) = FillTree)
{
    Host host;
    CTreeCtrl tree;
    tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT, CRect(10, 10, 200, 300), &host.wnd, 100);
    TreeImages images;
    tree.SetImageList(&images.list);
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        fill(tree, n);
        state.SetIterationTime(SecondsOf([&] { change(tree); }));
    }
    state.counters["items_left"] = tree.GetCount();
}

void BM_TreeSetItemText(benchmark::State& state)
{
    TreeBench(state, [](CTreeCtrl& tree) {
        int i = 0;
        ForEachItem(tree, [&](HTREEITEM item) { tree.SetItemText(item, ItemText(++i) + L" changed"); });
    });
}

void BM_TreeSetItemImage(benchmark::State& state)
{
    TreeBench(state, [](CTreeCtrl& tree) { ForEachItem(tree, [&](HTREEITEM item) { tree.SetItemImage(item, 1, 1); }); });
}

// One by one from the first: each root's children, then the root.
void BM_TreeDeleteItem(benchmark::State& state)
{
    TreeBench(state, [](CTreeCtrl& tree) {
        while (HTREEITEM root = tree.GetRootItem()) {
            while (HTREEITEM child = tree.GetChildItem(root))
                tree.DeleteItem(child);
            tree.DeleteItem(root);
        }
    });
}

HTREEITEM LastRoot(CTreeCtrl& tree)
{
    HTREEITEM last = tree.GetRootItem();
    while (HTREEITEM next = tree.GetNextSiblingItem(last))
        last = next;
    return last;
}

// The roots of FillPairs' tree deleted with their children one by one,
// from the last (range 1 is 1) or from the first. The caret (range 2) is
// first on the first root (0) or on the last (1), with the view scrolled
// to it, or it is on each root when it is deleted (2: chosen before).
void BM_TreeDeleteRoots(benchmark::State& state)
{
    const bool fromLast = state.range(1) != 0;
    const int caret = static_cast<int>(state.range(2));
    const bool caretOnEach = caret == 2;
    TreeBench(
        state,
        [fromLast, caret, caretOnEach](CTreeCtrl& tree) {
            tree.SelectItem(caret == 0 ? tree.GetRootItem() : LastRoot(tree));
            HTREEITEM root = fromLast ? LastRoot(tree) : tree.GetRootItem();
            while (root) {
                HTREEITEM next = fromLast ? tree.GetPrevSiblingItem(root) : tree.GetNextSiblingItem(root);
                if (caretOnEach)
                    tree.SelectItem(root);
                tree.DeleteItem(root);
                root = next;
            }
        },
        FillPairs);
}

// A pass of SetItemText, then one of SetItemImage, over every item of
// FillPairs' tree, from the first (range 1 is 0) or from the last, each
// pass followed by a turn of the event loop.
void BM_TreeTextAndImagePasses(benchmark::State& state)
{
    const bool fromLast = state.range(1) != 0;
    TreeBench(
        state,
        [fromLast](CTreeCtrl& tree) {
            std::vector<HTREEITEM> items;
            ForEachItem(tree, [&](HTREEITEM item) { items.push_back(item); });
            if (fromLast)
                std::reverse(items.begin(), items.end());
            int i = 0;
            for (HTREEITEM item : items)
                tree.SetItemText(item, ItemText(++i) + L" changed");
            QApplication::processEvents();
            for (HTREEITEM item : items)
                tree.SetItemImage(item, 1, 1);
            QApplication::processEvents();
        },
        FillPairs);
}

// ZUV2 on a copy of its sample with a frame of side by side nodes generated
// beside it and selected; the equal-displacement command's dialog timed
// from the command to the dialog shown with its nodes chosen, then
// cancelled.
void BM_Zuv2EqualDisplacementDialog(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    Zuv2Sample copy;
    const CString& sample = copy.sample;
    for (auto _ : state) {
        double opened = 0;
        int selected = 0, listed = 0, shownSelected = 0;
        RunZuv2(*g_backend, {sample}, [&](zuv2::CZUV2App& app) {
            zuv2::CMainFrame* frame = app.GetMainFrame();
            zuv2::CZUV2Doc* doc = app.GetDocument();
            doc->m_bBackup = FALSE;
            zuv2::CommandDialogs dialogs = zuv2::GetCommandDialogs();
            dialogs.askFrameGeneration = [side](FrameGenerationInput& input) {
                input.spans[0] = CString::Formatted(L"600*%d", side - 1);
                input.spans[2] = CString::Formatted(L"400*%d", side - 1);
                input.base[0] = 5000;
                input.eraseExisting = false;
                input.makeMembers = true;
                return true;
            };
            zuv2::SetCommandDialogs(dialogs);
            const int before = doc->GetRecordCount<zuv2::CNode>();
            frame->OnCommand(zuv2ui::ID_TOOL_GENERATE_FRAME, CN_COMMAND, nullptr);
            for (int i = before; i < doc->GetRecordCount<zuv2::CNode>(); ++i)
                doc->PeekRecord<zuv2::CNode>(i)->SetSelected(TRUE);
            doc->UpdateSelectionFlags();
            selected = doc->GetRecordCount<zuv2::CNode>() - before;
            QApplication::processEvents();
            const auto start = std::chrono::steady_clock::now();
            // Looks for the dialog at every turn of the event loop until it
            // is up.
            std::function<void()> whenShown = [&] {
                QDialog* dialog = nullptr;
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (auto* shown = qobject_cast<QDialog*>(window); shown && shown->isVisible())
                        dialog = shown;
                if (!dialog) {
                    QTimer::singleShot(0, whenShown);
                    return;
                }
                QApplication::processEvents();
                dialog->repaint();
                opened = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                if (auto* list = dialog->findChild<QListWidget*>()) {
                    listed = list->count();
                    shownSelected = static_cast<int>(list->selectionModel()->selectedIndexes().size());
                }
                dialog->close();
            };
            QTimer::singleShot(0, whenShown);
            frame->OnCommand(zuv2ui::ID_ADD_GROUP, CN_COMMAND, nullptr);
            doc->SetModifiedFlag(FALSE);
            frame->OnClose();
        });
        state.SetIterationTime(opened);
        state.counters["open_s"] = opened;
        state.counters["nodes_selected"] = selected;
        state.counters["list_items"] = listed;
        state.counters["list_selected"] = shownSelected;
    }
}

BENCHMARK(BM_ComboBoxFill)->Arg(2500)->Arg(10000)->Arg(40000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListBoxFill)->Arg(2500)->Arg(10000)->Arg(40000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TreeFill)->Arg(2500)->Arg(10000)->Arg(40000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Zuv2SectionImport)->Arg(2500)->Arg(10000)->Arg(40000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

#define ZUV_ITEMS_BENCH(name) \
    BENCHMARK(name)->Arg(2500)->Arg(10000)->Arg(40000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime()
ZUV_ITEMS_BENCH(BM_ListBoxSelectEveryOther);
ZUV_ITEMS_BENCH(BM_ListBoxCurSel);
ZUV_ITEMS_BENCH(BM_ComboBoxCurSel);
ZUV_ITEMS_BENCH(BM_TreeSetItemText);
ZUV_ITEMS_BENCH(BM_TreeSetItemImage);
ZUV_ITEMS_BENCH(BM_TreeDeleteItem);
#define ZUV_TREE_ORDER_BENCH(name, ...)                                                                                \
    BENCHMARK(name)                                                                                                    \
        ->ArgsProduct({{2500, 10000, 40000}, __VA_ARGS__})                                                             \
        ->Iterations(1)                                                                                                \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseManualTime()
ZUV_TREE_ORDER_BENCH(BM_TreeDeleteRoots, {1, 0}, {1, 0, 2})->ArgNames({"items", "from_last", "caret"});
ZUV_TREE_ORDER_BENCH(BM_TreeTextAndImagePasses, {0, 1})->ArgNames({"items", "from_last"});
// 61 by 61 nodes (3,721) and 100 by 100 (10,000).
BENCHMARK(BM_Zuv2EqualDisplacementDialog)->Arg(61)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QtUiBackend backend(app);
    g_backend = &backend;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
