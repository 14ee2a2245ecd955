// The data grid on the member table of the 20 x 20 x 49 frame: one screen
// painted (1600 x 400 pixels, through the Qt device context into an image) at
// the top, the middle and the end of the table. A paint fetches the texts of
// the cells it shows only, so the time does not grow with the table.
#include "bench/BenchFrames.h"

#include "framework/headless/HeadlessBackend.h"
#include "framework/qt/QtDC.h"
#include "zuv_ui/GridView.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kWidth = 1600, kHeight = 400;

void BM_GridScreen(benchmark::State& state)
{
    HeadlessBackend ui;
    std::unique_ptr<CZUV3Doc> doc = bench::BuildFrame(20, 20, 49, false);
    doc->m_GridKind = CZUV3Doc::kGridMembers;
    CWnd parent;
    parent.Create(L"", WS_VISIBLE, CRect(0, 0, kWidth, kHeight), nullptr, 0);
    auto owned = std::make_unique<CGridView>(*doc);
    CGridView& grid = *owned;
    CDocument target;
    CCreateContext context;
    context.m_pCurrentDoc = &target;
    grid.Create(&parent, 1, CRect(0, 0, kWidth, kHeight), &context);
    CWnd::AdoptChild(&parent, std::move(owned));
    LOGFONT lf;
    lf.lfHeight = -12;
    lf.lfWeight = 400;
    lf.SetFaceName(L"MS Sans Serif");
    grid.SetGridFont(lf);
    grid.OnInitialUpdate();
    const int rows = grid.GetRowCount();
    // Arg: 0 the top, 1 the middle, 2 the last page.
    const int first = state.range(0) == 0 ? 1 : state.range(0) == 1 ? rows / 2 : rows - grid.GetPageRows();
    grid.SetScrollPos(SB_VERT, first);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        CQtDC dc(&image);
        grid.OnDraw(&dc);
    }
    state.counters["members"] = doc->m_ZUV.m_nMemb;
    state.counters["first_row"] = grid.GetFirstRow();
    parent.DestroyWindow();
}

BENCHMARK(BM_GridScreen)->Arg(0)->Arg(1)->Arg(2)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
