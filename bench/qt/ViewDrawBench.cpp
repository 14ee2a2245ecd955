// The graphic view on large frames: a full drawing pass and a sketch pass
// (member lines only, as while the view is turned or panned) of the
// 17 x 17 x 16 frame after its stress calculation, with the member loads of
// the gravity case and its bending moment diagram, into a 1600 x 1000 image
// at 96 dpi; and a click pick on the 20 x 20 x 49 frame. The view is the
// program's own class on the headless window system, drawing through the Qt
// device context.
#include "bench/BenchFrames.h"

#include "framework/headless/HeadlessBackend.h"
#include "framework/qt/QtDC.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/view/ViewZoom.h"
#include "zuv3/view/ZUV3View.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kWidth = 1600, kHeight = 1000;

// A view of the document in a window of the image's size, the model fitted.
struct ViewOf {
    explicit ViewOf(CZUV3Doc& doc)
    {
        parent.Create(L"", 0, CRect(0, 0, kWidth, kHeight), nullptr, 0);
        view = new CZUV3View(doc);
        CCreateContext context;
        context.m_pCurrentDoc = &target;
        view->Create(&parent, 1, CRect(0, 0, kWidth, kHeight), &context);
        view->OnInitialUpdate();
        doc.m_OutputDpi[0] = doc.m_OutputDpi[1] = 96;
        doc.m_rcVisible = CRect(0, 0, kWidth, kHeight);
        FitAll(doc);
    }
    ~ViewOf() { parent.DestroyWindow(); }
    HeadlessBackend ui;
    CDocument target;
    CWnd parent;
    CZUV3View* view = nullptr;
};

// detailed: the moment diagram along each member with its loads taken into
// account (the display's default), else the straight end-force diagram.
std::unique_ptr<CZUV3Doc> AnalysedFrame(bool detailed)
{
    std::unique_ptr<CZUV3Doc> doc = bench::BuildFrame(17, 17, 16, true);
    doc->OnStressCalc();
    if (!doc->m_bResults)
        return nullptr;
    doc->AddComb(L"G", 0, 1.0);
    CViewPos& view = doc->m_ViewPos;
    view.m_nOutputLoad = doc->m_ZUV.m_nComb - 1;
    view.m_nGroup[CViewPos::FrameGroup] |= 1;
    view.m_nGroup[CViewPos::LoadGroup] |= 1 | (1 << 2);
    view.m_nGroup[CViewPos::StressGroup] |= 1 | (1 << 3);
    view.m_nStressComponent = 2;
    if (detailed)
        view.m_nGroup[CViewPos::StressGroup] |= 1 << 10;
    else
        view.m_nGroup[CViewPos::StressGroup] &= ~(1 << 10);
    return doc;
}

void DrawPasses(benchmark::State& state, bool sketch)
{
    std::unique_ptr<CZUV3Doc> doc = AnalysedFrame(state.range(0) != 0);
    if (!doc) {
        state.SkipWithError("the stress calculation failed");
        return;
    }
    ViewOf v(*doc);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    for (auto _ : state) {
        state.PauseTiming();
        image.fill(Qt::white);
        // A thumb track to the angle shown: the sketch until the scroll ends.
        if (sketch)
            v.view->DispatchScroll(SB_VERT, SB_THUMBTRACK, doc->m_ViewPos.m_nTilt);
        state.ResumeTiming();
        CQtDC dc(&image);
        v.view->OnDraw(&dc);
    }
    state.counters["nodes"] = doc->m_ZUV.m_nNode;
    state.counters["members"] = doc->m_ZUV.m_nMemb;
    state.counters["scale"] = doc->m_ViewPos.m_nScale;
    // What a pass draws, from a recording of one.
    if (sketch)
        v.view->DispatchScroll(SB_VERT, SB_THUMBTRACK, doc->m_ViewPos.m_nTilt);
    const std::unique_ptr<CRecordingDC> recording = v.ui.Paint(*v.view);
    double texts = 0, calls = 0;
    for (const CRecordingDC::Record& r : recording->GetRecords()) {
        texts += r.op == CRecordingDC::Op::TextOut || r.op == CRecordingDC::Op::DrawText;
        ++calls;
    }
    state.counters["texts"] = texts;
    state.counters["calls"] = calls;
}

void BM_FullPass(benchmark::State& state) { DrawPasses(state, false); }
void BM_SketchPass(benchmark::State& state) { DrawPasses(state, true); }

void BM_ClickPick(benchmark::State& state)
{
    std::unique_ptr<CZUV3Doc> doc = bench::BuildFrame(20, 20, 49, false);
    ViewOf v(*doc);
    RecomputeExtents(*doc);
    doc->m_nPickMode = 1;
    // A click on the middle of the first beam of the top storey.
    const CMemb* beam = doc->m_MembArray[doc->m_ZUV.m_nMemb - 1];
    const CPoint a = doc->m_NodeArray[beam->m_nNodeI]->m_ptScreen, b = doc->m_NodeArray[beam->m_nNodeJ]->m_ptScreen;
    const CPoint at((a.x + b.x) / 2, (a.y + b.y) / 2);
    for (auto _ : state) {
        v.ui.Mouse(*v.view, CWnd::MouseAction::LButtonDown, at, MK_LBUTTON);
        v.ui.Mouse(*v.view, CWnd::MouseAction::LButtonUp, at, 0);
    }
    int selected = 0;
    doc->ForEachRecord<CMemb>([&](CMemb& m, int) { selected += m.m_bSelected; });
    state.counters["selected"] = selected;
    state.counters["nodes"] = doc->m_ZUV.m_nNode;
    state.counters["members"] = doc->m_ZUV.m_nMemb;
}

BENCHMARK(BM_FullPass)->Arg(1)->Arg(0)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SketchPass)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClickPick)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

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
