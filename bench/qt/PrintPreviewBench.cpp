// The print preview of ZUV3's graphic view on a large building (the
// 20 x 20 x 49 frame: 20,000 nodes, 56,840 members) after its stress
// calculation, in a frame window on Qt's offscreen platform: opening the
// preview, its next page and closing it, each timed until the window is idle
// again, beside one full redraw of the view. The counters say how many pages
// the preview recorded and how often the view was painted.
#include "bench/BenchFrames.h"

#include "framework/qt/QtUiBackend.h"
#include "framework/ui/Print.h"
#include "framework/ui/WinApp.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/view/ViewZoom.h"
#include "zuv3/view/ZUV3View.h"
#include "zuv_ui/FrameResources.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

CFrameWnd* g_frame = nullptr;
CView* g_view = nullptr;
CZUV3Doc* g_doc = nullptr;

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};
PaintCounter g_paints;

// What the program does once the user's command has run: its events (the
// paints among them) and then the idle update.
void UntilIdle()
{
    QApplication::processEvents();
    RunIdleUpdate();
    QApplication::processEvents();
}

void Command(UINT id)
{
    g_frame->OnCommand(id, CN_COMMAND, nullptr);
    UntilIdle();
}

void OpenPreview() { Command(ID_FILE_PRINT_PREVIEW); }

CPreviewView* Preview() { return GetPrintPreview(*g_frame); }

// The pages the open preview has recorded.
int Recorded() { return Preview() ? static_cast<int>(Preview()->GetRecordedPageCount()) : 0; }

void Report(benchmark::State& state, int paints, int recorded)
{
    const double runs = static_cast<double>(state.iterations());
    state.counters["view_paints"] = paints / runs;
    state.counters["pages_recorded"] = recorded / runs;
}

void BM_FullRedraw(benchmark::State& state)
{
    int paints = 0;
    for (auto _ : state) {
        g_paints.paints = 0;
        RedrawCommand(*g_doc);
        UntilIdle();
        paints += g_paints.paints;
    }
    Report(state, paints, 0);
}

void BM_OpenPreview(benchmark::State& state)
{
    int recorded = 0;
    for (auto _ : state) {
        OpenPreview();
        state.PauseTiming();
        recorded += Recorded();
        if (!Preview()) {
            state.SkipWithError("no preview");
            break;
        }
        Command(AFX_ID_PREVIEW_CLOSE);
        state.ResumeTiming();
    }
    Report(state, 0, recorded);
}

void BM_NextPage(benchmark::State& state)
{
    int recorded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        OpenPreview();
        if (!Preview() || Preview()->GetPageCount() < 2) {
            state.SkipWithError("no preview of two pages");
            break;
        }
        const int before = Recorded();
        state.ResumeTiming();
        Command(AFX_ID_PREVIEW_NEXT);
        state.PauseTiming();
        recorded += Recorded() - before;
        Command(AFX_ID_PREVIEW_CLOSE);
        state.ResumeTiming();
    }
    Report(state, 0, recorded);
}

void BM_ClosePreview(benchmark::State& state)
{
    int paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        OpenPreview();
        if (!Preview()) {
            state.SkipWithError("no preview");
            break;
        }
        g_paints.paints = 0;
        state.ResumeTiming();
        Command(AFX_ID_PREVIEW_CLOSE);
        paints += g_paints.paints;
    }
    Report(state, paints, 0);
}

BENCHMARK(BM_FullRedraw)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenPreview)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NextPage)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClosePreview)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QtUiBackend backend(application);
    benchmark::Initialize(&argc, argv);
    std::unique_ptr<CZUV3Doc> doc = bench::BuildFrame(20, 20, 49, false);
    // ZUV_BENCH_KEEP=path keeps the building there, for a trial in the program.
    if (const char* keep = std::getenv("ZUV_BENCH_KEEP"))
        doc->OnSaveDocument(CString::FromUtf8(keep));
    doc->OnStressCalc();
    if (!doc->m_bResults) {
        std::fprintf(stderr, "the stress calculation failed\n");
        return 1;
    }
    // The gravity case shown with its loads, the values and the moment
    // diagram along each member, as after the calculation in the program.
    doc->AddComb(L"G", 0, 1.0);
    CViewPos& shown = doc->m_ViewPos;
    shown.m_nOutputLoad = doc->m_ZUV.m_nComb - 1;
    shown.m_nGroup[CViewPos::FrameGroup] |= 1;
    shown.m_nGroup[CViewPos::LoadGroup] |= 1 | (1 << 2);
    shown.m_nGroup[CViewPos::StressGroup] |= 1 | (1 << 3) | (1 << 10);
    shown.m_nStressComponent = 2;
    // The programs' preview toolbar (its page setup button is not used).
    zuvui::RegisterPreviewBar(ID_FILE_PAGE_SETUP);
    CDocument target;
    CFrameWnd frame;
    CCreateContext context;
    context.m_pCurrentDoc = &target;
    context.m_newView = [&doc] { return std::make_unique<CZUV3View>(*doc); };
    if (!frame.LoadFrame(9721, 0, nullptr, &context)) {
        std::fprintf(stderr, "no frame\n");
        return 1;
    }
    frame.InitialUpdateFrame();
    frame.MoveWindow(CRect(0, 0, 1600, 1000));
    g_frame = &frame;
    g_doc = doc.get();
    g_view = frame.GetActiveView();
    UntilIdle();
    FitAllCommand(*doc);
    UntilIdle();
    QtUiBackend::WidgetOf(g_view)->installEventFilter(&g_paints);
    UntilIdle();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frame.DestroyWindow();
    QApplication::processEvents();
    return 0;
}
