// Filling list-like controls on Qt widgets (offscreen): a combo box, a list
// box and a tree filled through the framework with n items, and ZUV2's text
// import of n section lines in its Qt main window (whose toolbar's section box
// shows every section), with Undo and Redo. Each item reaches its widget as
// one change, so the times grow in proportion to n.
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
#include "zuv2/model/Sect.h"
#include "zuv2/ui/MainFrame.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2App.h"
#include "zuv_ui/WindowIds.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>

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

void BM_TreeFill(benchmark::State& state)
{
    Host host;
    CTreeCtrl tree;
    tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT, CRect(10, 10, 200, 300), &host.wnd, 100);
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        tree.DeleteAllItems();
        // Roots with 99 children each; then the first root opened.
        HTREEITEM group = nullptr;
        for (int i = 0; i < n; ++i) {
            if (i % 100 == 0)
                group = tree.InsertItem(ItemText(i));
            else
                tree.InsertItem(ItemText(i), group);
        }
        tree.Expand(tree.GetRootItem(), TVE_EXPAND);
        QApplication::processEvents();
    }
    state.counters["items"] = tree.GetCount();
}

// ZUV2 on a copy of its sample; the import of n section lines, its Undo and
// its Redo, each timed to the section box showing its sections.
void BM_Zuv2SectionImport(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    ScopedProfile profile;
    const CString resources = CString::FromUtf8(ZUV2_RESOURCE_DIR "/");
    SetProgramFolder(resources);
    QTemporaryDir folder;
    const CString path = CString::FromUtf8(folder.path().toStdString() + "/");
    const CString sample = path + L"Sample2.zu2";
    CFile::ReplaceWithCopy(sample, resources + L"samples/Sample2.zu2");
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
    SetProgramFolder(CString());
}

BENCHMARK(BM_ComboBoxFill)->Arg(2500)->Arg(10000)->Arg(40000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListBoxFill)->Arg(2500)->Arg(10000)->Arg(40000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TreeFill)->Arg(2500)->Arg(10000)->Arg(40000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Zuv2SectionImport)->Arg(2500)->Arg(10000)->Arg(40000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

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
