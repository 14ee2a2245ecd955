// The DXF export of the 17 x 17 x 16 frame after its stress calculation:
// the frame, its loads (the gravity case with its member loads) and the
// bending moment diagram of that case written to a file, with the detailed
// diagrams (argument 1) and with the end-force diagrams (argument 0). Reports the time
// of the whole export, of its drawing into the writer and of writing the
// file, and the file's size.
#include "BenchFrames.h"

#include "framework/base/File.h"
#include "zuv3/view/dxf/DxfExport.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

void BM_DxfExport(benchmark::State& state)
{
    std::unique_ptr<CZUV3Doc> doc = bench::BuildFrame(17, 17, 16, true);
    doc->OnStressCalc();
    if (!doc->m_bResults) {
        state.SkipWithError("the stress calculation failed");
        return;
    }
    doc->AddComb(L"G", 0, 1.0);
    CViewPos& view = doc->m_ViewPos;
    view.m_nOutputLoad = doc->m_ZUV.m_nComb - 1;
    view.m_nGroup[CViewPos::FrameGroup] |= 1 | (1 << 9) | (1 << 10) | (1 << 14);
    view.m_nGroup[CViewPos::LoadGroup] |= 1 | (1 << 2);
    view.m_nGroup[CViewPos::StressGroup] |= 1 | (1 << 3);
    view.m_nStressComponent = 2;
    // Argument 1: the detailed diagrams (member loads taken into account),
    // as the display's defaults have them; 0: the end-force diagrams.
    if (state.range(0))
        view.m_nGroup[CViewPos::StressGroup] |= 1 << 10;
    else
        view.m_nGroup[CViewPos::StressGroup] &= ~(1 << 10);
    const CString path = CreateTempFile(L"~Z3dxf", L".dxf");
    bool ok = true;
    double draw = 0, write = 0;
    for (auto _ : state) {
        // WriteDxf's two parts, timed apart.
        const auto t0 = std::chrono::steady_clock::now();
        CDxfFile dxf;
        DrawDxf(*doc, dxf);
        const auto t1 = std::chrono::steady_clock::now();
        ok = ok && dxf.WriteFile(path).Ok();
        const auto t2 = std::chrono::steady_clock::now();
        draw += std::chrono::duration<double>(t1 - t0).count();
        write += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["draw_s"] = draw / double(state.iterations());
    state.counters["write_s"] = write / double(state.iterations());
    if (!ok)
        state.SkipWithError("the export failed");
    state.counters["nodes"] = doc->m_ZUV.m_nNode;
    state.counters["members"] = doc->m_ZUV.m_nMemb;
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path.ToUtf8())) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = bench::PeakMegabytes();
    CFile::Remove(path);
}
BENCHMARK(BM_DxfExport)->Arg(1)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
